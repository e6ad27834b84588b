// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "QuizDocument.h"
#include "ResultsTable.h"
#include "StudentRoster.h"

#include <QString>

#include "MsgText.h"
#include <vector>

// The results report as the results window writes it into its box: pieces of
// plain text inserted one after another at the caret, list names bold. Kept
// free of widgets so the report can be checked without a window.
struct ReportPiece {
    QString text;
    bool bold = false;
    bool operator==(const ReportPiece&) const = default;
};

struct ResultsReport {
    // The font of the whole box, and the tab stops set before any text.
    QString fontName;
    double fontSize = 0;
    std::vector<int> tabStopsTwips;
    std::vector<ReportPiece> pieces;
};

inline constexpr char kNoQuizOpen[] = QT_TRANSLATE_NOOP("Cramdeck", "There is no Quiz Open.");
inline constexpr char kNoQuestions[] = QT_TRANSLATE_NOOP("Cramdeck", "No Questions");
inline constexpr char kReportFont[] = "Times New Roman";

// The table as the report shows it, under the quiz file's path.
ResultsReport renderResultsReport(const QString& quizFile, const ResultsTable& table);
// Every named student's score on every list of the open document; a single
// line when no quiz is open.
ResultsReport buildResultsReport(const QuizDocument& doc, const StudentRoster& roster);
