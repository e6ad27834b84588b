// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SheetRows.h"

#include <QByteArray>
#include <QString>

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

// Records and fields. A field in double quotes may hold the separator, line
// breaks and doubled quotes; outside quotes CR LF, LF and CR end a record.
SheetRows parse(QStringView text, QChar delimiter);

// decode, then parse with the given delimiter, or the detected one when it
// is null.
SheetRows read(const QByteArray& bytes, QChar delimiter = QChar());

} // namespace CsvReader
