// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print system of the test's own: a CUPS daemon in a temporary folder with
// one cups-pdf queue, which turns every job into a PDF file as a real printer
// would print it (through CUPS's filters and Ghostscript).
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class CupsQueue {
public:
    static constexpr char kPrinter[] = "CramdeckPDF";

    // Why CUPS cannot run here, or empty when it can.
    static QString whyNot();

    ~CupsQueue();
    // Starts the daemon, adds the queue and points this process's print
    // system at it; false with the reason in error.
    bool start(QString* error);

    // The PDF files the queue has written so far.
    QStringList pdfs() const;
    // Waits until count files beyond those in before are complete; returns
    // them, oldest first (fewer when the time ran out).
    QStringList waitForNew(const QStringList& before, int count, int timeoutMs = 60000) const;

    QString log() const;

private:
    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_outDir;
    QString m_instanceConf; // the cups-pdf settings of this run's instance
    mutable QStringList m_made;
};

// The text a reader sees on the pages of a printed PDF, read off the pages
// as images: a printer's PDF keeps the look of the text, not its characters.
// Blanks and tabs read as one space; empty lines are dropped.
QStringList readPrintedLines(const QString& pdf, QString* error);
