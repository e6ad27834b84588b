// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SheetResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads the first sheet of a spreadsheet file: OpenDocument (.ods) and
// Office Open XML (.xlsx) by their content, anything else as separated text.
// A workbook is read by a reader process of its own (cramdeck-sheet-reader)
// with a memory and a time limit: a file that crashes the workbook library,
// makes it loop or take all memory is "Unreadable", and the program goes on.
// Separated text is read in the program by our own bounded reader.
namespace SheetReader {

// The format of the bytes; the name's extension only tells tab separated
// text from other text.
Format detect(const QByteArray& bytes, const QString& fileName);

Result readBytes(const QByteArray& bytes, const QString& fileName);
Result readFile(const QString& path);

// What the reader process may use.
constexpr int kSeconds = 20;
constexpr long long kMemoryBytes = 1LL << 30;
// The most a result may take on its way back (rows a quiz can take, with
// long cells).
constexpr qsizetype kMaxResultBytes = qsizetype(128) << 20;

// Tests: another program in the reader's place (args come before the file
// name), and its time limit; an empty program restores the reader.
void setReaderForTests(const QString& program, const QStringList& args = {}, int seconds = kSeconds);

} // namespace SheetReader
