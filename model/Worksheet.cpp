// SPDX-License-Identifier: GPL-3.0-or-later
#include "Worksheet.h"

#include "CodePage.h"
#include "QuizDocument.h"
#include "RtfReader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace Worksheet {

namespace {

constexpr double kTextPoints = 11;

void insertSide(QTextCursor& at, const QByteArray& side)
{
    if (rtf::looksLikeRtf(side)) {
        // The reader takes the side's last paragraph mark as its end.
        rtf::readInto(side, at);
        return;
    }
    at.insertText(CodePage::toUnicode(side));
}

void heading(QTextCursor& at, const QString& title, const QString& file)
{
    QTextCharFormat big;
    big.setFontPointSize(16);
    big.setFontWeight(QFont::Bold);
    at.setCharFormat(big);
    at.insertText(title);
    QTextCharFormat small;
    small.setFontPointSize(9);
    at.insertBlock(QTextBlockFormat(), small);
    at.insertText(file);
    QTextBlockFormat gap;
    gap.setBottomMargin(6);
    at.insertBlock(gap, QTextCharFormat());
}

QTextTableFormat tableFormat(const QList<QTextLength>& widths)
{
    QTextTableFormat f;
    f.setColumnWidthConstraints(widths);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    f.setCellPadding(4);
    f.setCellSpacing(0);
    f.setBorder(0.5);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderCollapse(true);
    f.setHeaderRowCount(1);
    return f;
}

void headerCell(QTextTable* table, int col, const QString& text)
{
    QTextCursor c = table->cellAt(0, col).firstCursorPosition();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(text, bold);
}

} // namespace

std::unique_ptr<QTextDocument> build(const QuizDocument& doc, int list, Kind kind)
{
    auto out = std::make_unique<QTextDocument>();
    QFont base = out->defaultFont();
    base.setPointSizeF(kTextPoints);
    out->setDefaultFont(base);
    const QuizList& l = doc.list(list);
    const int n = l.intLastCard();
    QTextCursor at(out.get());
    heading(at, l.strListName, doc.strQuizFile);

    // The table of questions and answers, or the questions with an empty
    // column to write the answers in.
    const bool withAnswers = kind == Kind::Table;
    QTextTable* table =
        at.insertTable(n + 1, 3,
                       tableFormat({QTextLength(QTextLength::PercentageLength, 6),
                                    QTextLength(QTextLength::PercentageLength, withAnswers ? 47 : 54),
                                    QTextLength(QTextLength::PercentageLength, withAnswers ? 47 : 40)}));
    headerCell(table, 1, QStringLiteral("Question"));
    headerCell(table, 2, QStringLiteral("Answer"));
    for (int j = 1; j <= n; ++j) {
        QTextCursor c = table->cellAt(j, 0).firstCursorPosition();
        c.insertText(QString::number(j));
        c = table->cellAt(j, 1).firstCursorPosition();
        insertSide(c, l.cards[size_t(j)].varQuestion);
        if (withAnswers) {
            c = table->cellAt(j, 2).firstCursorPosition();
            insertSide(c, l.cards[size_t(j)].varAnswer);
        }
    }
    if (withAnswers)
        return out;

    // The key starts a page of its own, after everything else.
    at.movePosition(QTextCursor::End);
    QTextBlockFormat pageBreak;
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    at.insertBlock(pageBreak, QTextCharFormat());
    heading(at, l.strListName + QStringLiteral(": ") + QString::fromLatin1(kAnswerKeyTitle), doc.strQuizFile);
    QTextTable* key = at.insertTable(n + 1, 2,
                                     tableFormat({QTextLength(QTextLength::PercentageLength, 6),
                                                  QTextLength(QTextLength::PercentageLength, 94)}));
    headerCell(key, 1, QStringLiteral("Answer"));
    for (int j = 1; j <= n; ++j) {
        QTextCursor c = key->cellAt(j, 0).firstCursorPosition();
        c.insertText(QString::number(j));
        c = key->cellAt(j, 1).firstCursorPosition();
        insertSide(c, l.cards[size_t(j)].varAnswer);
    }
    return out;
}

} // namespace Worksheet
