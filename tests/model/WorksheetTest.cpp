// The printable worksheet as a document: text a student can read beside its
// number, room to write the answer, and the quiz named by its file alone.
#include "Worksheet.h"

#include "QuizDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace Worksheet {
void PrintTo(Kind k, std::ostream* os)
{
    *os << (k == Kind::Table ? "Table" : "AnswerKey");
}
} // namespace Worksheet

namespace {

// Card sides in the sizes cards are made with: 8 point (the size the sheet
// used to print), 10, none of its own, 24 point, plain text.
const QByteArray kEight = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs16 Eight point\\par}";
const QByteArray kTen = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Ten point\\par}";
const QByteArray kNoSize = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 No size\\par}";
const QByteArray kLarge = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs48 Large\\fs12  small\\par}";
const QByteArray kPlain = "Plain text";

QuizDocument quiz()
{
    QuizDocument d;
    d.strQuizFile = QStringLiteral("/home/teacher/Quizzes/Year 7/geo.cdk");
    d.boolFileOpen = true;
    QuizList l;
    l.strListName = QStringLiteral("Capitals");
    l.cards.resize(4);
    l.cards[1].varQuestion = kEight;
    l.cards[1].varAnswer = kTen;
    l.cards[2].varQuestion = kNoSize;
    l.cards[2].varAnswer = kLarge;
    l.cards[3].varQuestion = kPlain;
    l.cards[3].varAnswer = kPlain;
    d.lists.push_back(l);
    return d;
}

// The size every run of text prints at, with the text.
struct Run {
    QString text;
    qreal points;
};
std::vector<Run> runs(const QTextDocument& doc)
{
    std::vector<Run> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const qreal pt = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize()
                                                                       : doc.defaultFont().pointSizeF();
            out.push_back({it.fragment().text(), pt});
        }
    return out;
}

qreal sizeOf(const QTextDocument& doc, const QString& text)
{
    for (const Run& r : runs(doc))
        if (r.text.contains(text))
            return r.points;
    ADD_FAILURE() << "no text " << text.toStdString();
    return 0;
}

std::vector<QTextTable*> tables(QTextDocument& doc)
{
    std::vector<QTextTable*> out;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            out.push_back(t);
    return out;
}

class WorksheetKinds : public ::testing::TestWithParam<Worksheet::Kind> {};

TEST_P(WorksheetKinds, CardTextIsAtLeastTwelvePointAndLargerTextKeepsItsSize)
{
    const auto sheet = Worksheet::build(quiz(), 0, GetParam());
    // Every run in the tables: card text, numbers and column heads.
    for (QTextTable* t : tables(*sheet))
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cell = t->cellAt(r, c);
                for (auto it = cell.begin(); !it.atEnd(); ++it)
                    for (auto f = it.currentBlock().begin(); !f.atEnd(); ++f) {
                        const QTextCharFormat fmt = f.fragment().charFormat();
                        const qreal pt = fmt.hasProperty(QTextFormat::FontPointSize)
                                             ? fmt.fontPointSize()
                                             : sheet->defaultFont().pointSizeF();
                        EXPECT_GE(pt, 12) << f.fragment().text().toStdString();
                    }
            }
    EXPECT_EQ(sizeOf(*sheet, QStringLiteral("Eight point")), 12);
    EXPECT_EQ(sizeOf(*sheet, QStringLiteral("No size")), 12);
    EXPECT_EQ(sizeOf(*sheet, QStringLiteral("Plain text")), 12);
    EXPECT_EQ(sizeOf(*sheet, QStringLiteral("Large")), 24);
    EXPECT_EQ(sizeOf(*sheet, QStringLiteral("small")), 12);
    // The numbers beside the cards are twelve point as well.
    QTextTable* first = tables(*sheet).front();
    const QTextTableCell number = first->cellAt(2, 0);
    const QTextCharFormat numberFormat = number.firstCursorPosition().block().begin().fragment().charFormat();
    EXPECT_EQ(number.firstCursorPosition().block().text(), QStringLiteral("2"));
    EXPECT_EQ(numberFormat.fontPointSize(), 12);
}

TEST_P(WorksheetKinds, NamesTheQuizByItsFileNotItsFolder)
{
    const auto sheet = Worksheet::build(quiz(), 0, GetParam());
    const QString text = sheet->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("geo.cdk")));
    EXPECT_FALSE(text.contains(QStringLiteral("Quizzes"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("/home"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, WorksheetKinds,
                         ::testing::Values(Worksheet::Kind::Table, Worksheet::Kind::AnswerKey),
                         [](const auto& info) {
                             return info.param == Worksheet::Kind::Table ? "Table" : "AnswerKey";
                         });

// The ruled blocks of a cell.
int ruledLines(const QTextTableCell& cell)
{
    int n = 0;
    for (auto it = cell.begin(); !it.atEnd(); ++it)
        if (it.currentBlock().blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            ++n;
    return n;
}

TEST(Worksheet, QuestionsOnlySheetGivesEveryQuestionRuledSpaceToWriteIn)
{
    const auto sheet = Worksheet::build(quiz(), 0, Worksheet::Kind::AnswerKey);
    sheet->setPageSize(QSizeF(794, 1123)); // A4 at 96 dpi, as the printer lays it out
    QTextTable* questions = tables(*sheet).front();
    const QList<QTextLength> widths = questions->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    // The answer column is at least as wide as the question column.
    EXPECT_GE(widths[2].rawValue(), widths[1].rawValue());

    const qreal line = QFontMetricsF(sheet->defaultFont()).lineSpacing();
    QAbstractTextDocumentLayout* layout = sheet->documentLayout();
    for (int r = 1; r < questions->rows(); ++r) {
        const QTextTableCell answer = questions->cellAt(r, 2);
        EXPECT_GE(ruledLines(answer), 3) << "row " << r;
        EXPECT_TRUE(answer.firstCursorPosition().block().text().isEmpty());
        // Room for a few lines of handwriting, whatever the question's size.
        const QRectF top = layout->blockBoundingRect(answer.firstCursorPosition().block());
        const QRectF bottom = layout->blockBoundingRect(answer.lastCursorPosition().block());
        EXPECT_GE(bottom.bottom() - top.top(), 3 * line) << "row " << r;
    }
    // The answer key and the sheet with answers are not ruled.
    for (QTextTable* t : {tables(*sheet).back()})
        for (int r = 1; r < t->rows(); ++r)
            EXPECT_EQ(ruledLines(t->cellAt(r, 1)), 0);
    const auto withAnswers = Worksheet::build(quiz(), 0, Worksheet::Kind::Table);
    QTextTable* table = tables(*withAnswers).front();
    for (int r = 1; r < table->rows(); ++r)
        EXPECT_EQ(ruledLines(table->cellAt(r, 2)), 0);
}

} // namespace
