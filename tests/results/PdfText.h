// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads back the text of the PDF files Qt's printer writes, page by page, so
// tests can look at what was printed without a viewer.
#include <QString>
#include <QStringList>

#include <vector>

// Every page's text lines, top to bottom; glyphs of one line are joined, and
// blanks and tabs between them read as one space. An unreadable file gives
// no pages.
std::vector<QStringList> pdfPageLines(const QString& fileName);
