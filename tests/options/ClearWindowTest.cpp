// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing mistake marks through the options window, checked character by
// character against a quiz of several lists.
#include "OptionsTestKit.h"
#include "QuizFile.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmOptions.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Clears mistake marks through a real options window and compares every mark in the shared
// document with the one patternMark gives. A test opens the marked quiz with one list selected,
// picks an entry in cboClear, presses Clear and answers the confirmation, and then passes
// expectMarks a predicate naming the marks that should have become 'N'. The window and the checks
// meet in module1(), which outlives a test, so SetUp resets it, and settings a test needs are made
// before open().
constexpr int kCurrent = 5;  // intStudent
// Differs from kCurrent, so a clear that went by the box's selection would wipe slot 9 instead of
// 5 and be caught.
constexpr int kSelected = 9; // merely selected in the student box

class ClearWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        module1().reset();
        module1().settings.strProgramDir = dir.path();
        module1().roster.intStudent = kCurrent;
    }
    void TearDown() override
    {
        ui::resetModals();
        win.reset();
    }
    void open(int list)
    {
        openMarkedQuiz(path(), list);
        win = std::make_unique<frmOptions>(nullptr);
        win->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(win.get()));
    }
    QString path() const { return dir.file(QStringLiteral("quiz.cdk")); }
    // Clicks Clear and answers the confirmation with key; returns the question.
    QString clearWith(Qt::Key key)
    {
        QString question;
        // Registered before the click, because the confirmation is modal and has to be answered
        // while the click on cmdGoClear is still being handled.
        ui::expectModal(QStringLiteral("Confirm Delete"),
                        ui::pressKey(key, &question, QStringLiteral("lblYN")));
        ui::click(win.get(), QStringLiteral("cmdGoClear"));
        ui::verifyModals();
        return question;
    }
    // cleared gets list, card and slot. Card 0 keeps its pattern mark whatever cleared returns,
    // and both upper bounds are last indexes, so the loops include them.
    void expectMarks(const QuizDocument& doc, const std::function<bool(int, int, int)>& cleared)
    {
        for (int i = 0; i <= doc.intLastList(); ++i)
            for (int j = 0; j <= doc.list(i).intLastCard(); ++j) {
                const QByteArray& m = doc.card(i, j).strMistakes.bytes;
                // Guards the indexing below. A failure leaves only this helper, not the test that
                // called it.
                ASSERT_EQ(m.size(), kStudentSlots);
                for (int k = 0; k < kStudentSlots; ++k)
                    EXPECT_EQ(m[k], (j >= 1 && cleared(i, j, k)) ? 'N' : patternMark(i, j, k))
                        << "list " << i << " card " << j << " slot " << k;
            }
    }

    TempStartDir dir;
    std::unique_ptr<frmOptions> win;
};

struct ChoiceCase {
    int choice;
    int list;
};
void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << "choice " << c.choice << " in list " << c.list;
}

class ClearChoice : public ClearWindow, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ClearChoice, ClearsExactlyItsMarksForTheCurrentStudent)
{
    const ChoiceCase& c = GetParam();
    open(c.list);
    // Selecting a student without Done does not change whose marks go.
    chooseEntry(win->cboStudents, kSelected);
    chooseEntry(win->cboClear, c.choice);
    EXPECT_EQ(clearWith(Qt::Key_Return),
              QStringLiteral("Are you sure you want to clear Mistake Tracking information?"));
    // Choices 0 to 3 are the four combinations: 0 is one student in one list, 1 one student in all
    // lists, 2 all students in one list, 3 everything. With choice 2 in list 0, each slot of cards
    // 1 and up in list 0 is expected cleared and the other lists untouched.
    const bool oneList = c.choice == 0 || c.choice == 2;
    const bool oneStudent = c.choice == 0 || c.choice == 1;
    expectMarks(module1().doc, [&](int i, int, int k) {
        return (!oneList || i == c.list) && (!oneStudent || k == kCurrent);
    });
    EXPECT_TRUE(module1().doc.boolModified);

    // Done writes the cleared marks.
    ui::click(win.get(), QStringLiteral("cmdOkay"));
    QuizDocument onDisk;
    ASSERT_EQ(readQuizFile(path(), onDisk).code, QuizRead::Ok);
    for (int i = 0; i <= onDisk.intLastList(); ++i)
        for (int j = 1; j <= onDisk.list(i).intLastCard(); ++j)
            EXPECT_EQ(onDisk.card(i, j).strMistakes, module1().doc.card(i, j).strMistakes);
    EXPECT_FALSE(module1().doc.boolModified);
}

// Choices 0 and 2 depend on the selected list and run with two lists; for 1 and 3 one list is
// enough. List 1 has its own test below.
INSTANTIATE_TEST_SUITE_P(Choices, ClearChoice,
                         ::testing::Values(ChoiceCase{0, 0}, ChoiceCase{0, 2}, ChoiceCase{1, 2},
                                           ChoiceCase{2, 0}, ChoiceCase{2, 2}, ChoiceCase{3, 0}),
                         [](const auto& info) {
                             return "Choice" + std::to_string(info.param.choice) + "_List" +
                                    std::to_string(info.param.list);
                         });

TEST_F(ClearWindow, InfoCardOnlyListClearsNothingButMarksTheQuizChanged)
{
    open(1);
    for (int choice : {0, 2}) {
        // Reset in each round, or the second would pass on the flag left by the first.
        module1().doc.boolModified = false;
        chooseEntry(win->cboClear, choice);
        clearWith(Qt::Key_Return);
        expectMarks(module1().doc, [](int, int, int) { return false; });
        EXPECT_TRUE(module1().doc.boolModified) << choice;
    }
}

TEST_F(ClearWindow, AnsweredNoChangesNothing)
{
    open(0);
    // The widest choice, so a clear that slipped through would change marks everywhere.
    chooseEntry(win->cboClear, 3);
    clearWith(Qt::Key_Escape);
    expectMarks(module1().doc, [](int, int, int) { return false; });
    EXPECT_FALSE(module1().doc.boolModified);
}

TEST_F(ClearWindow, NoListSelectedSaysSoWithoutAsking)
{
    open(0);
    module1().doc.boolListSelected = false;
    MessageCatcher messages;
    // Would press Yes on a confirmation, so an unexpected one shows up in take() instead of
    // blocking the click.
    MessageCatcher confirmations("frmDel", "cmdYes", "lblYN");
    ui::click(win.get(), QStringLiteral("cmdGoClear"));
    EXPECT_EQ(messages.take(), QStringList{"You do not have\na Quiz file Open."});
    EXPECT_TRUE(confirmations.take().isEmpty());
    expectMarks(module1().doc, [](int, int, int) { return false; });
    EXPECT_FALSE(module1().doc.boolModified);
}

TEST_F(ClearWindow, TypedOverChoiceClearsNothingYetMarksTheQuizChanged)
{
    open(0);
    // Picked first, so falling back on the last valid choice would wipe marks and fail.
    chooseEntry(win->cboClear, 3);
    typeOver(win->cboClear, QStringLiteral("Clear everything"));
    clearWith(Qt::Key_Return);
    expectMarks(module1().doc, [](int, int, int) { return false; });
    EXPECT_TRUE(module1().doc.boolModified);
}

TEST_F(ClearWindow, LockedEditorSnapsTheChoiceBack)
{
    module1().settings.boolLockEditor = true;
    open(0);
    chooseEntry(win->cboClear, 2);
    QTest::keyClick(win->cboClear->lineEdit(), Qt::Key_X);
    EXPECT_EQ(win->cboClear->currentIndex(), 0);
    EXPECT_EQ(win->cboClear->currentText(),
              QStringLiteral("Clear Tracking for This Student in Current List."));
    // What is cleared then is the first choice.
    clearWith(Qt::Key_Return);
    expectMarks(module1().doc, [](int i, int, int k) { return i == 0 && k == kCurrent; });
}

} // namespace
