// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <utility>
#include <vector>

// The cards every fixture made from the word list holds, in order; its
// heading row and its empty row are not cards.
inline std::vector<std::pair<QString, QString>> wordListCards()
{
    return {
        {QStringLiteral("Capital of France?"), QStringLiteral("Paris")},
        {QStringLiteral("Two-line\nquestion"), QStringLiteral("First line\nSecond line")},
        {QString::fromUtf8("Caf\u00e9 \"cr\u00e8me\""),
         QString::fromUtf8("\u20ac 5 \u2013 \u201cquoted\u201d")},
        {QStringLiteral("a, b; c"), QStringLiteral("semi; colon, comma")},
        {QStringLiteral("42"), QStringLiteral("3.5")},
        {QStringLiteral("Only a question"), QString()},
    };
}

// The fixture with characters beyond Windows-1252, and no heading.
inline std::vector<std::pair<QString, QString>> unicodeCards()
{
    return {
        {QString::fromUtf8("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1"),
         QString::fromUtf8("\u0391\u03b8\u03ae\u03bd\u03b1")},
        {QString::fromUtf8("\u65e5\u672c"), QString::fromUtf8("\u6771\u4eac")},
    };
}
