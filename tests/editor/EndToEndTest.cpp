// From an empty quiz to a file on disk and back: three cards written and
// formatted in the editor come back with their text and formatting.
#include "EditorTestSupport.h"
#include "Program.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using EndToEnd = EditorFixture;

// One character range of a stored side, read back through a rich-text box.
struct Side {
    explicit Side(const QByteArray& rtf) : b(QStringLiteral("check")) { b.setTextRTF(rtf); }
    RichTextBox& range(int start, int length)
    {
        b.setSelStart(start);
        b.setSelLength(length);
        return b;
    }
    QString text() const { return b.Text().trimmed(); }
    RichTextBox b;
};

TEST_F(EndToEnd, ThreeFormattedCardsSurviveDoneAndALoad)
{
    const QString path = module1().doc.strQuizFile;
    open();

    // Card 1: a bold question; a red answer on yellow.
    ui::click(win.get(), QStringLiteral("cmdNext"));
    typeIn("rtbA", QStringLiteral("Paris"));
    selectAll("rtbA");
    ui::click(win.get(), QStringLiteral("cmdBold"));
    typeIn("rtbB", QStringLiteral("France"));
    selectAll("rtbB");
    choose("cboFontColor", 1);
    choose("cboBackGround", 5);

    // Card 2: a 20-point italic question; a centred answer.
    ui::click(win.get(), QStringLiteral("cmdNext"));
    typeIn("rtbA", QStringLiteral("Rome"));
    selectAll("rtbA");
    choose("cboFontSize", 6);
    ui::click(win.get(), QStringLiteral("cmdItalics"));
    typeIn("rtbB", QStringLiteral("Italy"));
    selectAll("rtbB");
    ui::click(win.get(), QStringLiteral("cmdCenter"));

    // Card 3: a question in another font, on green, with a letter outside
    // plain ASCII; an underlined word in the answer.
    ui::click(win.get(), QStringLiteral("cmdNext"));
    typeIn("rtbA", QStringLiteral("Z"));
    // A key whose text is outside ASCII, as a German keyboard sends it.
    QTest::sendKeyEvent(QTest::Click, edit("rtbA"), Qt::Key_Udiaeresis, QStringLiteral("\u00fc"), Qt::NoModifier);
    typeIn("rtbA", QStringLiteral("rich"));
    selectAll("rtbA");
    const int serif = list("cboFontName")->findText(QStringLiteral("DejaVu Serif"));
    ASSERT_GE(serif, 0);
    choose("cboFontName", serif);
    choose("cboBackGround", 3);
    typeIn("rtbB", QStringLiteral("Swiss city"));
    selectFromStart("rtbB", 5);
    ui::click(win.get(), QStringLiteral("cmdUnderline"));

    ui::click(win.get(), QStringLiteral("cmdDone"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !win->isVisible(); }, 2000));
    ASSERT_TRUE(QFile::exists(path));

    // Load the file afresh.
    module1().doc = QuizDocument{};
    module1().doc.strQuizFile = path;
    const QuizLoadOutcome loaded = loadQuizFile(nullptr);
    ASSERT_TRUE(loaded.opened);
    EXPECT_EQ(loaded.entries, QStringList{QStringLiteral("Capitals (3 Questions)")});
    const QuizDocument& doc = module1().doc;
    ASSERT_EQ(doc.list(0).intLastCard(), 3);

    Side q1(doc.card(0, 1).varQuestion), a1(doc.card(0, 1).varAnswer);
    EXPECT_EQ(q1.text(), QStringLiteral("Paris"));
    EXPECT_EQ(q1.range(0, 5).SelBold(), true);
    EXPECT_EQ(a1.text(), QStringLiteral("France"));
    EXPECT_EQ(a1.range(0, 6).SelColor(), 0x0000FF);
    EXPECT_EQ(a1.range(0, 6).SelBold(), false);
    EXPECT_EQ(doc.card(0, 1).intColorA, 7);
    EXPECT_EQ(doc.card(0, 1).intColorB, 5);

    Side q2(doc.card(0, 2).varQuestion), a2(doc.card(0, 2).varAnswer);
    EXPECT_EQ(q2.text(), QStringLiteral("Rome"));
    EXPECT_EQ(q2.range(0, 4).SelFontSize(), 20.0);
    EXPECT_EQ(q2.range(0, 4).SelItalic(), true);
    EXPECT_EQ(a2.text(), QStringLiteral("Italy"));
    EXPECT_EQ(a2.range(0, 5).SelAlignment(), 2);

    Side q3(doc.card(0, 3).varQuestion), a3(doc.card(0, 3).varAnswer);
    EXPECT_EQ(q3.text(), QStringLiteral("Z\u00fcrich"));
    EXPECT_EQ(q3.range(0, 6).SelFontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(doc.card(0, 3).intColorA, 3);
    EXPECT_EQ(a3.text(), QStringLiteral("Swiss city"));
    EXPECT_EQ(a3.range(0, 5).SelUnderline(), true);
    EXPECT_EQ(a3.range(6, 4).SelUnderline(), false);

    // The info card was stored as it was shown.
    EXPECT_EQ(Side(doc.card(0, 0).varQuestion).text(), QStringLiteral("Put info/instructions here."));
}

} // namespace
