// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SheetRows.h"

#include <QByteArray>
#include <QString>

#include <limits>

// Comma, semicolon and tab separated text as spreadsheet programs export it.
namespace CsvReader {

enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };

// Text from the bytes: a byte order mark decides; without one the bytes are
// UTF-8 when they are valid UTF-8, else Windows-1252 (which takes any byte).
QString decode(const QByteArray& bytes, Encoding* found = nullptr);

// The separator of text: the one of tab, semicolon and comma that appears in
// the most of the first records outside quotes, then the one that gives the
// same number of fields in the most of them; tab, semicolon, comma on a tie.
QChar detectDelimiter(QStringView text);

// How much of a file is kept: the first columns of the first records.
// Records past these are left out, and those with text among them counted.
struct Bounds {
    qsizetype columns = std::numeric_limits<qsizetype>::max();
    long records = std::numeric_limits<long>::max(); // empty ones too
    long recordsWithText = std::numeric_limits<long>::max();
    long* notKept = nullptr; // records with text left out, when given
};

// Records and fields. A field in double quotes may hold the separator, line
// breaks and doubled quotes; outside quotes CR LF, LF and CR end a record.
// Empty records after the last one with text are not kept.
SheetRows parse(QStringView text, QChar delimiter, const Bounds& bounds = {});

// decode, then parse with the given delimiter, or the detected one when it
// is null.
SheetRows read(const QByteArray& bytes, QChar delimiter = QChar(), const Bounds& bounds = {});

} // namespace CsvReader
