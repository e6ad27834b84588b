// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvExport.h"

#include "CodePage.h"
#include "Module1.h"
#include "ResultsTable.h"
#include "RtfReader.h"

#include <QTextDocument>

namespace CsvExport {

namespace {
// Turns card lists and result tables into CSV bytes in UTF-8. Both exports build each row as a
// list of strings and hand it to record, the one place where quoting and line ends are done, so a
// cell may hold commas, quotes or line breaks. Card sides pass through sidePlainText first, which
// brings RTF and code page bytes to the same plain form.
constexpr char kBom[] = "\xEF\xBB\xBF";
}

QString sidePlainText(const QByteArray& side)
{
    if (!rtf::looksLikeRtf(side))
        return CodePage::toUnicode(side);
    QTextDocument doc;
    rtf::readDocument(side, &doc);
    QString text = doc.toPlainText();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QByteArray record(const QStringList& fields)
{
    QByteArray out;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        const QString& f = fields[i];
        const bool quote = f.contains(QLatin1Char(',')) || f.contains(QLatin1Char('"')) ||
                           f.contains(QLatin1Char('\n')) || f.contains(QLatin1Char('\r'));
        if (!quote) {
            out += f.toUtf8();
            continue;
        }
        QString q = f;
        // Inner quotes are doubled before the outer pair is added, so the outer pair stays single:
        // a "b" becomes "a ""b""".
        q.replace(QLatin1String("\""), QLatin1String("\"\""));
        out += '"' + q.toUtf8() + '"';
    }
    out += "\r\n";
    return out;
}

QByteArray listCsv(const QuizList& list, bool bom)
{
    QByteArray out = bom ? QByteArray(kBom) : QByteArray();
    out += record({QStringLiteral("Question"), QStringLiteral("Answer")});
    // A list without cards skips the loop and yields the heading alone.
    for (size_t j = 1; j < list.cards.size(); ++j)
        out += record({sidePlainText(list.cards[j].varQuestion), sidePlainText(list.cards[j].varAnswer)});
    return out;
}

QByteArray resultsCsv(const ResultsTable& table, bool bom)
{
    QByteArray out = bom ? QByteArray(kBom) : QByteArray();
    QStringList heading{QStringLiteral("Student")};
    for (const ResultsList& l : table.lists())
        heading.append(l.name);
    out += record(heading);
    for (const StudentResults& s : table.students()) {
        QStringList row{s.name};
        for (const ListScore& score : s.scores) {
            const std::optional<int> p = score.percent();
            // A missing percentage still appends an empty string; otherwise the scores after it
            // would move one column to the left.
            row.append(p ? QString::number(*p) + QLatin1Char('%') : QString());
        }
        out += record(row);
    }
    return out;
}

QByteArray resultsCsv(const QuizDocument& doc, const StudentRoster& roster, bool bom)
{
    return resultsCsv(ResultsTable::build(doc, roster), bom);
}

} // namespace CsvExport
