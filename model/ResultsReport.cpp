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
    r.pieces.push_back({doc.strQuizFile + kLf + kCr});
    for (int i = 0; i <= doc.intLastList(); ++i) {
        const QuizList& list = doc.list(i);
        r.pieces.push_back({kLf + list.strListName + kLf, true});
        const int n = list.intLastCard();
        if (n <= 0) {
            r.pieces.push_back({QString::fromLatin1(kNoQuestions) + kLf});
            continue;
        }
        for (int j = 0; j < kStudentSlots; ++j) {
            const QString& name = roster.strStudent[size_t(j)];
            if (StudentRoster::isOpen(name))
                continue;
            r.pieces.push_back({name + kTab});
            const int m = questionsRight(list, j);
            r.pieces.push_back({QString::number(m) + QStringLiteral(" of ") + QString::number(n) +
                                kTab + QString::number(wholePercent(m, n)) + QLatin1Char('%') +
                                kLf});
        }
    }
    return r;
}
