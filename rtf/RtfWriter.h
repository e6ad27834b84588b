#pragma once
#include <QByteArray>

class QTextDocument;

namespace rtf {

// Compact ASCII RTF of the whole document: \ansicpg1252, a font and colour
// table with only what is used, \'hh for Windows-1252 characters and \uN?
// for the others. Every paragraph ends in \par, the last one included.
QByteArray writeDocument(const QTextDocument* doc);

// The same for the characters from..to of doc (document positions).
QByteArray writeRange(const QTextDocument* doc, int from, int to);

} // namespace rtf
