#pragma once
#include "QuizDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The byte-level quiz file reader and writer; no windows here.

enum class QuizRead {
    Ok,            // read completely, trailer in place
    TrailerWrong,  // opened, but the data did not end where it should
    CannotOpen,    // the file could not be opened for reading
    Invalid,       // not a quiz file
};

struct QuizReadResult {
    QuizRead code = QuizRead::Invalid;
    QStringList entries; // one loader entry per list read, also before a failure
    bool colourOutOfRange = false; // a colour index outside 0..7 was met
};

// Fills doc's lists and intMaxCards from bytes. Flags and the selection are
// left alone.
QuizReadResult parseQuizFile(const QByteArray& bytes, QuizDocument& doc);
QuizReadResult readQuizFile(const QString& path, QuizDocument& doc);

enum class QuizWrite { Ok, TooLong, Failed };

// The whole document as a file; recomputes doc.intMaxCards as it goes.
// TooLong when a card side does not fit its 16-bit count.
QuizWrite formatQuizFile(QuizDocument& doc, QByteArray& out);
// Writes strQuizFile through strQuizFile + ".tmp"; the old file is replaced
// only by the final rename. A document that is not new must still find its
// file on disk.
QuizWrite writeQuizFile(QuizDocument& doc);

// The loader's entry for a list: "Name (N Questions)".
QString loaderEntry(const QString& name, int lastCard);
