#pragma once
#include "SheetResult.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The parts of reading a spreadsheet that need no outside library: telling
// the format by the bytes, and passing a result from the reader process to
// the program.
namespace SheetFormat {

// The format by our own look at the bytes: a ZIP package is OpenDocument or
// Office Open XML by what it holds, anything else text (tab separated when
// the name says so) unless it holds NUL bytes; Unknown otherwise.
SheetReader::Format detect(const QByteArray& bytes, const QString& fileName);

// Separated text (Csv or Tsv) read by our own bounded reader, with the
// limits a workbook has: no outside library is met, so it needs no reader
// process.
SheetReader::Result readSeparated(const QByteArray& bytes, SheetReader::Format format);

// A result as the reader process writes it: a length before every part.
QByteArray encode(const SheetReader::Result& result);
// The result back, or nothing when the bytes are not one whole result.
std::optional<SheetReader::Result> decode(const QByteArray& bytes);

} // namespace SheetFormat
