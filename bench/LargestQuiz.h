// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The largest quiz the program makes: 100 lists of 99 question cards, 2 KB
// of RTF a side, about 40 MB as a file.
#include "QuizDocument.h"

#include <QByteArray>

inline QByteArray largestQuizSide(int i, int j, char which)
{
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 MS Sans Serif;}}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs17 ";
    rtf += which;
    rtf += QByteArray::number(i) + "/" + QByteArray::number(j) + " ";
    while (rtf.size() < 2040)
        rtf += "caf\\'e9 au lait ";
    rtf.truncate(2040);
    return rtf + "\\par\r\n}";
}

inline QuizDocument largestQuiz()
{
    QuizDocument doc;
    newQuizDocument(doc);
    for (int i = 0; i < 100; ++i) {
        addQuizList(doc, QStringLiteral("List %1").arg(i));
        doc.intList = int16_t(i);
        for (int j = 1; j <= 99; ++j) {
            appendCard(doc);
            Card& c = doc.card(i, j);
            c.varQuestion = largestQuizSide(i, j, 'Q');
            c.varAnswer = largestQuizSide(i, j, 'A');
        }
    }
    return doc;
}
