// SPDX-License-Identifier: GPL-3.0-or-later
// A card side the author only looks at is saved exactly as it was read,
// including what the boxes cannot show: loading, caret moves, selections,
// focus changes, the toolbar following the caret and every way of stepping
// between cards and lists leave its bytes alone.
#include "EditorTestSupport.h"
#include "QuizFile.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct SideRow {
    const char* name;
    QByteArray question;
    QByteArray answer;
};

// Each side also carries formatting the toolbar lists show but do not hold
// exactly (11 and 72 points, a colour outside the table), so a list that
// wrote back what it shows would change the side.
const SideRow kSides[] = {
    {"Picture",
     "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}{\\colortbl;\\red10\\green20\\blue30;}"
     "{\\pict\\pngblip\\picw20\\pich20 89504e470d0a1a0a}\\par\\cf1\\fs22 What animal?\\par}",
     "{\\rtf1\\ansi{\\pict\\wmetafile8\\picw100\\pich100 010009000003}\\par\\fs144 A cat\\par}"},
    {"Table",
     "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Serif;}}\\trowd\\cellx1500\\cellx3000\\intbl\\fs22 "
     "Paris\\cell\\intbl France\\cell\\row\\pard\\par}",
     "{\\rtf1\\ansi\\trowd\\cellx2000\\intbl\\fs144 Rome\\cell\\row\\pard Italy\\par}"},
    {"UnknownDestination",
     "{\\rtf1\\ansi{\\*\\cramdeckunknown kept as it is}{\\fonttbl{\\f0 DejaVu Sans;}}"
     "{\\mysterydest read as text}\\f0\\fs22 Hello\\par}",
     "{\\rtf1\\ansi{\\*\\generator Some Writer 1.0;}{\\*\\themedata 0a0b0c}\\fs144 World\\par}"},
};

void PrintTo(const SideRow& row, std::ostream* os)
{
    *os << row.name;
}

class UntouchedSides : public EditorFixture, public ::testing::WithParamInterface<SideRow> {
protected:
    // Two lists, the first with three questions; every side of every card
    // is the row's kind, each with its own text so that a side moved onto
    // another card shows.
    void SetUp() override
    {
        EditorFixture::SetUp();
        QuizDocument& doc = module1().doc;
        addQuestions(3);
        addQuizList(doc, QStringLiteral("Rivers"));
        for (QuizList& l : doc.lists) {
            for (size_t j = 0; j < l.cards.size(); ++j) {
                const QByteArray tag =
                    "{\\*\\cardtag " + l.strListName.toLatin1() + QByteArray::number(j) + "}";
                l.cards[j].varQuestion = withTag(GetParam().question, tag);
                l.cards[j].varAnswer = withTag(GetParam().answer, tag);
            }
        }
        ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
        doc.boolNewFile = false;
        doc.boolModified = false;
        before = fileBytes();
        ASSERT_FALSE(before.isEmpty());
    }

    static QByteArray withTag(QByteArray side, const QByteArray& tag)
    {
        return side.insert(side.indexOf("\\ansi") + 5, tag);
    }
    QByteArray fileBytes() const
    {
        QFile f(module1().doc.strQuizFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A key that presses a button by its access key while a box has the
    // focus; the button answers a moment later.
    void press(QWidget* w, Qt::Key k, const QString& captionEnd)
    {
        QTest::keyClick(w, k, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return caption().endsWith(captionEnd); }, 2000))
            << "after Alt+" << QKeySequence(k).toString().toStdString() << ": " << caption().toStdString();
    }

    // Caret moves and selections of every kind in one box.
    void lookAround(const char* name)
    {
        focusBox(name);
        QTextEdit* e = edit(name);
        for (auto [k, m] : {std::pair{Qt::Key_Home, Qt::ControlModifier},
                            {Qt::Key_Right, Qt::NoModifier},
                            {Qt::Key_Down, Qt::NoModifier},
                            {Qt::Key_End, Qt::NoModifier},
                            {Qt::Key_Home, Qt::ShiftModifier},
                            {Qt::Key_Left, Qt::NoModifier},
                            {Qt::Key_Right, Qt::ShiftModifier},
                            {Qt::Key_Right, Qt::ShiftModifier},
                            {Qt::Key_End, Qt::ControlModifier},
                            {Qt::Key_Up, Qt::ShiftModifier},
                            {Qt::Key_A, Qt::ControlModifier},
                            {Qt::Key_C, Qt::ControlModifier},
                            {Qt::Key_Home, Qt::ControlModifier}})
            QTest::keyClick(e, k, m);
        // The mouse too: a click into the text and a drag across it.
        QTest::mouseClick(e->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 8));
        QTest::mousePress(e->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QTest::mouseMove(e->viewport(), QPoint(60, 30));
        QTest::mouseRelease(e->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
    }

    QByteArray before;
};

TEST_P(UntouchedSides, LookingAndSteppingLeaveTheFileAsItWas)
{
    open(); // the info card, shown at open
    lookAround("rtbA");
    QTest::keyClick(edit("rtbA"), Qt::Key_Tab); // focus moves by key
    EXPECT_TRUE(edit("rtbB")->hasFocus());
    lookAround("rtbB");
    // A list opened and closed again without a choice.
    auto* size = list("cboFontSize");
    QTest::mouseClick(size, Qt::LeftButton, Qt::NoModifier, size->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([size] { return size->view()->isVisible(); }, 2000));
    QTest::keyClick(size->view(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([size] { return !size->view()->isVisible(); }, 2000));
    // The test platform leaves the closed list active; a desktop gives the
    // window back.
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    focusBox("rtbB");

    press(edit("rtbB"), Qt::Key_N, QStringLiteral("1 of 3")); // Next from the answer box
    lookAround("rtbB");
    lookAround("rtbA");
    press(edit("rtbA"), Qt::Key_N, QStringLiteral("2 of 3")); // Next from the question box
    ui::click(win.get(), QStringLiteral("cmdNext"));
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 3 of 3"));
    lookAround("rtbA");
    press(edit("rtbA"), Qt::Key_P, QStringLiteral("2 of 3"));
    focusBox("rtbB");
    press(edit("rtbB"), Qt::Key_P, QStringLiteral("1 of 3"));
    ui::click(win.get(), QStringLiteral("cmdPrevious"));
    ui::click(win.get(), QStringLiteral("cmdPrevious")); // round to the last card
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 3 of 3"));
    // The save key stores and writes in between.
    QTest::keyClick(edit("rtbA"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileBytes(), before) << "after Ctrl+S";

    ui::click(win.get(), QStringLiteral("cmdNextList"));
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Rivers 0 of 0"));
    lookAround("rtbB");
    lookAround("rtbA");
    press(edit("rtbA"), Qt::Key_L, QStringLiteral("Capitals 0 of 3"));

    ui::click(win.get(), QStringLiteral("cmdDone"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !win->isVisible(); }, 2000));
    EXPECT_FALSE(module1().doc.boolModified); // Done did write
    const QByteArray after = fileBytes();
    EXPECT_EQ(after, before);
    // Side by side, so a failure names the side that changed.
    QuizDocument back;
    ASSERT_EQ(parseQuizFile(after, back).code, QuizRead::Ok);
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= back.list(i).intLastCard(); ++j) {
            EXPECT_EQ(back.card(i, j).varQuestion, module1().doc.card(i, j).varQuestion);
            const QByteArray tag =
                "\\cardtag " + back.list(i).strListName.toLatin1() + QByteArray::number(j) + "}";
            EXPECT_TRUE(back.card(i, j).varQuestion.contains(tag)) << "question " << i << "/" << j;
            EXPECT_TRUE(back.card(i, j).varAnswer.contains(tag)) << "answer " << i << "/" << j;
        }
}

// A real edit still reaches the file, on the side edited only.
TEST_P(UntouchedSides, AnEditChangesOnlyTheSideEdited)
{
    open();
    press(edit("rtbA"), Qt::Key_N, QStringLiteral("1 of 3"));
    typeIn("rtbB", QStringLiteral("typed"));
    ui::click(win.get(), QStringLiteral("cmdDone"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !win->isVisible(); }, 2000));
    QuizDocument back;
    ASSERT_EQ(readQuizFile(module1().doc.strQuizFile, back).code, QuizRead::Ok);
    QuizDocument original;
    ASSERT_EQ(parseQuizFile(before, original).code, QuizRead::Ok);
    EXPECT_EQ(back.card(0, 1).varQuestion, original.card(0, 1).varQuestion);
    EXPECT_NE(back.card(0, 1).varAnswer, original.card(0, 1).varAnswer);
    EXPECT_TRUE(plainText(back.card(0, 1).varAnswer).contains(QStringLiteral("typed")));
    for (int j : {0, 2, 3}) {
        EXPECT_EQ(back.card(0, j).varQuestion, original.card(0, j).varQuestion) << j;
        EXPECT_EQ(back.card(0, j).varAnswer, original.card(0, j).varAnswer) << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, UntouchedSides, ::testing::ValuesIn(kSides),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
