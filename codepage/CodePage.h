// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// Texts in files are stored in Windows-1252. The decoder maps every byte to a
// character and the encoder maps those characters back, so bytes survive a
// load and save unchanged.
namespace CodePage {
QString toUnicode(const QByteArray& bytes);
// Characters without a place in the code page become '?'.
QByteArray fromUnicode(const QString& text);
// True when every character of text has a place in the code page.
bool canEncode(const QString& text);
// The code page byte for one character, or -1 when it has none.
int byteFor(QChar c);
} // namespace CodePage
