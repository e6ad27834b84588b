// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace rtf {

// Compact ASCII RTF of the whole document: \ansicpg1252, a font and colour
// table with only what is used, \'hh for Windows-1252 characters and \uN?
// for the others. Every paragraph ends in \par, the last one included.
QByteArray writeDocument(const QTextDocument* doc);

// The same for the characters from..to of doc (document positions).
QByteArray writeRange(const QTextDocument* doc, int from, int to);

// The font of a new rich-text box: what a side typed without any
// formatting is written in.
inline constexpr char kBoxFontName[] = "MS Sans Serif";
inline constexpr double kBoxFontPoints = 8;

// Plain text as writeDocument writes it for a document holding only that
// text in the given font: each LF starts a new paragraph.
QByteArray writePlainText(const QString& text, const QString& family = QString::fromLatin1(kBoxFontName),
                          double points = kBoxFontPoints);

} // namespace rtf
