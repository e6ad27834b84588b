// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsReport.h"

namespace {
constexpr QChar kTab(9);
constexpr QChar kLf(10);
constexpr QChar kCr(13);
// Twips, of which 1440 make an inch, so the tab stops set below fall at one and two inches.
constexpr int kInch = 1440;
} // namespace

ResultsReport renderResultsReport(const QString& quizFile, const ResultsTable& table)
{
    ResultsReport r;
    r.fontName = QString::fromLatin1(kReportFont);
    r.fontSize = 10;
    r.tabStopsTwips = {kInch, 2 * kInch};
    const std::vector<ResultsList>& lists = table.lists();
    const std::vector<StudentResults>& students = table.students();
    r.pieces.reserve(1 + lists.size() * (1 + 2 * students.size()));
    // The line feed comes before the carriage return here; headings and score rows end in a line
    // feed alone.
    r.pieces.push_back({quizFile + kLf + kCr});
    for (size_t i = 0; i < lists.size(); ++i) {
        r.pieces.push_back({kLf + lists[i].name + kLf, true});
        // Such a list gets one line in place of a row per student, so no percentage is asked of
        // it.
        if (lists[i].questions <= 0) {
            r.pieces.push_back({Msg::tr(kNoQuestions) + kLf});
            continue;
        }
        const QString ofN =
            QCoreApplication::translate("Cramdeck", " of ") + QString::number(lists[i].questions) + kTab;
        for (const StudentResults& s : students) {
            // One index serves both vectors: ResultsTable::build gives each student one score per
            // list, in list order.
            const ListScore& score = s.scores[i];
            r.pieces.push_back({s.name + kTab});
            QString row;
            row.reserve(ofN.size() + 12);
            row += QString::number(score.clear);
            row += ofN;
            row += QString::number(score.percent().value_or(0));
            row += QLatin1Char('%');
            row += kLf;
            r.pieces.push_back({std::move(row)});
        }
    }
    return r;
}

ResultsReport buildResultsReport(const QuizDocument& doc, const StudentRoster& roster)
{
    // Tested before the table is built, so the lists are not read without an open quiz; the lone
    // line gets 12 points and no tab stops.
    if (!doc.boolFileOpen) {
        ResultsReport r;
        r.fontName = QString::fromLatin1(kReportFont);
        r.fontSize = 12;
        r.pieces.push_back({Msg::tr(kNoQuizOpen)});
        return r;
    }
    return renderResultsReport(doc.strQuizFile, ResultsTable::build(doc, roster));
}
