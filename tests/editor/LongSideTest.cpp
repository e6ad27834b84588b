// SPDX-License-Identifier: GPL-3.0-or-later
// A side too long for the quiz file: the author hears of it at the card,
// stays there to shorten it, and the rest of the document is still saved.
#include "EditorTestSupport.h"
#include "QuizFile.h"

#include <QClipboard>

#include <gtest/gtest.h>

namespace {

struct LongRow {
    const char* name;
    bool question;
    const char* message;
};

void PrintTo(const LongRow& row, std::ostream* os)
{
    *os << row.name;
}

class LongSide : public EditorFixture, public ::testing::WithParamInterface<LongRow> {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        addQuestions(2);
        addQuizList(module1().doc, QStringLiteral("Rivers"));
    }
    const char* sideBox() const { return GetParam().question ? "rtbA" : "rtbB"; }
    QByteArray storedSide(const QuizDocument& doc, int card) const
    {
        return GetParam().question ? doc.card(0, card).varQuestion : doc.card(0, card).varAnswer;
    }
    // Pastes more text than a side of the file can hold.
    void pasteTooMuch()
    {
        QApplication::clipboard()->setText(QString(kMaxSideBytes + 100, QLatin1Char('x')));
        focusBox(sideBox());
        QTest::keyClick(edit(sideBox()), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(edit(sideBox()), Qt::Key_V, Qt::ControlModifier);
        ASSERT_GT(box(sideBox())->TextRTF().size(), kMaxSideBytes);
    }
    // Runs step and expects the refusal, leaving the author on card 1 in
    // the long side.
    void expectRefusal(const char* what, const std::function<void()>& step)
    {
        QString seen;
        ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
        step();
        ui::verifyModals();
        // The test platform does not give the editor back its activation.
        win->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(win.get()));
        EXPECT_EQ(seen, QString::fromLatin1(GetParam().message)) << what;
        EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Cities 1 of 2")) << what;
        EXPECT_TRUE(focusReturnsTo(sideBox())) << what;
        EXPECT_GT(box(sideBox())->Text().size(), kMaxSideBytes) << what << ": the text typed is kept";
        EXPECT_TRUE(win->isVisible()) << what;
    }
};

TEST_P(LongSide, TheAuthorIsToldAtTheCardAndTheRestIsSaved)
{
    open();
    ui::expectModal(QStringLiteral("Rename Quiz List"), [](QWidget* w) {
        ui::type(w, QStringLiteral("txtName"), QStringLiteral("Cities"));
        ui::click(w, QStringLiteral("cmdOK"));
    });
    ui::click(win.get(), QStringLiteral("cmdRename"));
    ui::verifyModals();
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    ui::click(win.get(), QStringLiteral("cmdNext"));
    const QByteArray before = storedSide(module1().doc, 1);
    typeIn(GetParam().question ? "rtbB" : "rtbA", QStringLiteral(" other side"));
    pasteTooMuch();

    expectRefusal("Alt+N", [this] { QTest::keyClick(edit(sideBox()), Qt::Key_N, Qt::AltModifier); });
    expectRefusal("Previous", [this] { ui::click(win.get(), QStringLiteral("cmdPrevious")); });
    expectRefusal("Next List", [this] { ui::click(win.get(), QStringLiteral("cmdNextList")); });
    EXPECT_EQ(module1().doc.intList, 0);

    // Done saves everything but the long side, and the editor stays open.
    expectRefusal("Done", [this] { ui::click(win.get(), QStringLiteral("cmdDone")); });
    QuizDocument back;
    ASSERT_EQ(readQuizFile(module1().doc.strQuizFile, back).code, QuizRead::Ok);
    EXPECT_EQ(back.list(0).strListName, QStringLiteral("Cities"));
    EXPECT_EQ(storedSide(back, 1), before);
    const QByteArray other = GetParam().question ? back.card(0, 1).varAnswer : back.card(0, 1).varQuestion;
    EXPECT_TRUE(plainText(other).contains(QStringLiteral("other side")));
    EXPECT_FALSE(module1().doc.boolModified);
    // So does the save key.
    expectRefusal("Ctrl+S", [this] { QTest::keyClick(edit(sideBox()), Qt::Key_S, Qt::ControlModifier); });

    // Shortened, the side is stored and Done closes.
    focusBox(sideBox());
    QTest::keyClick(edit(sideBox()), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit(sideBox()), QStringLiteral("short"));
    ui::click(win.get(), QStringLiteral("cmdDone"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !win->isVisible(); }, 2000));
    ASSERT_EQ(readQuizFile(module1().doc.strQuizFile, back).code, QuizRead::Ok);
    EXPECT_EQ(plainText(storedSide(back, 1)).trimmed(), QStringLiteral("short"));
}

INSTANTIATE_TEST_SUITE_P(Sides, LongSide,
                         ::testing::Values(LongRow{"Question", true,
                                                   "Question too long!\nPlease shorten it."},
                                           LongRow{"Answer", false, "Answer too long!\nPlease shorten it."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
