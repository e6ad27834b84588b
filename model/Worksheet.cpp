// SPDX-License-Identifier: GPL-3.0-or-later
#include "Worksheet.h"

#include "CodePage.h"
#include "QuizDocument.h"
#include "RtfReader.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <utility>
#include <vector>

namespace Worksheet {

namespace {

// The smallest text on a sheet: what a student reads at arm's length, the
// size of the card numbers.
constexpr double kTextPoints = 12;
// Ruled lines to write an answer on, each one and a half lines high.
constexpr int kWritingLines = 3;

QTextCharFormat numberFormat()
{
    QTextCharFormat f;
    f.setFontPointSize(kTextPoints);
    return f;
}

// Text of a card set smaller than the sheet's size is raised to it; larger
// text keeps its own size. Text without a size of its own takes the sheet's.
void raiseSmallText(QTextDocument* doc, int from, int to)
{
    // The runs are found first: changing a format splits and merges the
    // fragments being walked.
    std::vector<std::pair<int, int>> small;
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            if (frag.isValid() && !f.isImageFormat() && f.hasProperty(QTextFormat::FontPointSize) &&
                f.fontPointSize() < kTextPoints)
                small.emplace_back(frag.position(), frag.position() + frag.length());
        }
    }
    QTextCharFormat bigger;
    bigger.setFontPointSize(kTextPoints);
    QTextCursor c(doc);
    for (const auto& [start, end] : small) {
        const int a = std::max(start, from);
        const int b = std::min(end, to);
        if (a >= b)
            continue;
        c.setPosition(a);
        c.setPosition(b, QTextCursor::KeepAnchor);
        c.mergeCharFormat(bigger);
    }
}

void insertSide(QTextCursor& at, const QByteArray& side)
{
    const int from = at.position();
    if (rtf::looksLikeRtf(side)) {
        // The reader takes the side's last paragraph mark as its end.
        rtf::readInto(side, at);
    } else {
        at.insertText(CodePage::toUnicode(side));
    }
    raiseSmallText(at.document(), from, at.position());
}

// Empty ruled lines in a cell, for the student's answer.
void writingSpace(QTextCursor at)
{
    QTextBlockFormat line;
    line.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    line.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    at.setBlockFormat(line);
    for (int i = 1; i < kWritingLines; ++i)
        at.insertBlock(line);
}

void heading(QTextCursor& at, const QString& title, const QString& file)
{
    QTextCharFormat big;
    big.setFontPointSize(16);
    big.setFontWeight(QFont::Bold);
    at.setCharFormat(big);
    at.insertText(title);
    QTextCharFormat small;
    small.setFontPointSize(10);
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
    bold.setFontPointSize(kTextPoints);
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
    // The file's name tells the sheets apart; its folder says nothing on paper.
    const QString fileName = QFileInfo(doc.strQuizFile).fileName();
    heading(at, l.strListName, fileName);

    // The table of questions and answers, or the questions with an empty
    // column to write the answers in.
    const bool withAnswers = kind == Kind::Table;
    QTextTable* table =
        at.insertTable(n + 1, 3,
                       tableFormat({QTextLength(QTextLength::PercentageLength, 6),
                                    QTextLength(QTextLength::PercentageLength, withAnswers ? 47 : 44),
                                    QTextLength(QTextLength::PercentageLength, withAnswers ? 47 : 50)}));
    headerCell(table, 1, QCoreApplication::translate("Cramdeck", "Question"));
    headerCell(table, 2, QCoreApplication::translate("Cramdeck", "Answer"));
    for (int j = 1; j <= n; ++j) {
        QTextCursor c = table->cellAt(j, 0).firstCursorPosition();
        c.insertText(QString::number(j), numberFormat());
        c = table->cellAt(j, 1).firstCursorPosition();
        insertSide(c, l.cards[size_t(j)].varQuestion);
        c = table->cellAt(j, 2).firstCursorPosition();
        if (withAnswers)
            insertSide(c, l.cards[size_t(j)].varAnswer);
        else
            writingSpace(c);
    }
    if (withAnswers)
        return out;

    // The key starts a page of its own, after everything else.
    at.movePosition(QTextCursor::End);
    QTextBlockFormat pageBreak;
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    at.insertBlock(pageBreak, QTextCharFormat());
    heading(at, l.strListName + QStringLiteral(": ") + Msg::tr(kAnswerKeyTitle), fileName);
    QTextTable* key = at.insertTable(n + 1, 2,
                                     tableFormat({QTextLength(QTextLength::PercentageLength, 6),
                                                  QTextLength(QTextLength::PercentageLength, 94)}));
    headerCell(key, 1, QCoreApplication::translate("Cramdeck", "Answer"));
    for (int j = 1; j <= n; ++j) {
        QTextCursor c = key->cellAt(j, 0).firstCursorPosition();
        c.insertText(QString::number(j), numberFormat());
        c = key->cellAt(j, 1).firstCursorPosition();
        insertSide(c, l.cards[size_t(j)].varAnswer);
    }
    return out;
}

} // namespace Worksheet
