// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct QuizDocument;
struct QuizList;
struct StudentRoster;
class ResultsTable;

// Lists and results as comma separated text for spreadsheets and mark books.
namespace CsvExport {

// The plain text a card side shows: RTF read as the box reads it, any other
// text as code page bytes; paragraphs and line breaks as LF.
QString sidePlainText(const QByteArray& side);

// One record: fields with a comma, quote or line break are quoted, quotes
// doubled; ended by CR LF.
QByteArray record(const QStringList& fields);

// A heading "Question,Answer", then one row per question card (card 0, the
// info card, is not a question). With bom, a UTF-8 byte order mark first,
// which spreadsheet programs take as the sign of UTF-8.
QByteArray listCsv(const QuizList& list, bool bom);

// A heading "Student" and the list names, then one row per named student
// with the score on each list as a percentage; a list without questions
// leaves its cell empty.
QByteArray resultsCsv(const ResultsTable& table, bool bom);
// The same for the table of doc and roster.
QByteArray resultsCsv(const QuizDocument& doc, const StudentRoster& roster, bool bom);

} // namespace CsvExport
