// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsReport.h"

namespace {
constexpr QChar kTab(9);
constexpr QChar kLf(10);
constexpr QChar kCr(13);
constexpr int kInch = 1440;
} // namespace

int questionsRight(const QuizList& list, int slot)
{
    int right = 0;
    for (int c = 1; c <= list.intLastCard(); ++c) {
        if (list.cards[size_t(c)].strMistakes.isClear(slot))
            ++right;
    }
    return right;
}

int wholePercent(int m, int n)
{
    // Counts are 16-bit, so the product fits in an int.
    return m * 100 / n;
}

ResultsReport buildResultsReport(const QuizDocument& doc, const StudentRoster& roster)
{
    ResultsReport r;
    r.fontName = QString::fromLatin1(kReportFont);
    if (!doc.boolFileOpen) {
        r.fontSize = 12;
        r.pieces.push_back({QString::fromLatin1(kNoQuizOpen)});
        return r;
    }
    r.fontSize = 10;
    r.tabStopsTwips = {kInch, 2 * kInch};
    int named = 0;
    for (const QString& name : roster.strStudent)
        named += StudentRoster::isOpen(name) ? 0 : 1;
    r.pieces.reserve(size_t(1 + (doc.intLastList() + 1) * (1 + 2 * named)));
    r.pieces.push_back({doc.strQuizFile + kLf + kCr});
    for (int i = 0; i <= doc.intLastList(); ++i) {
        const QuizList& list = doc.list(i);
        r.pieces.push_back({kLf + list.strListName + kLf, true});
        const int n = list.intLastCard();
        if (n <= 0) {
            r.pieces.push_back({QString::fromLatin1(kNoQuestions) + kLf});
            continue;
        }
        const QString ofN = QStringLiteral(" of ") + QString::number(n) + kTab;
        for (int j = 0; j < kStudentSlots; ++j) {
            const QString& name = roster.strStudent[size_t(j)];
            if (StudentRoster::isOpen(name))
                continue;
            r.pieces.push_back({name + kTab});
            const int m = questionsRight(list, j);
            QString score;
            score.reserve(ofN.size() + 12);
            score += QString::number(m);
            score += ofN;
            score += QString::number(wholePercent(m, n));
            score += QLatin1Char('%');
            score += kLf;
            r.pieces.push_back({std::move(score)});
        }
    }
    return r;
}
