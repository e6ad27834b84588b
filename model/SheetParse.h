#pragma once
#include "SheetResult.h"

#include <QByteArray>
#include <QString>

// Reads a spreadsheet's bytes in this process, with the libraries it takes.
// The program never calls it itself: it runs in the reader process
// (SheetReaderMain.cpp), where a fault of a library cannot reach the
// program's own work, and in the fuzzers.
namespace SheetParse {

// The first sheet's rows: its first two columns, at most the rows a quiz
// can take, and no cell longer than any card side can be.
SheetReader::Result read(const QByteArray& bytes, const QString& fileName);

} // namespace SheetParse
