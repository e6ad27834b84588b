// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard gets the hints the mouse gets: Tab and the access keys show a
// control's hint in the window's label; clicks and the window's first focus
// keep the mouse rules; a hint is also the control's description, kept up
// to date as the state it reads changes.
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmMain.h"
#include "frmOpen.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>

#include <memory>

namespace {

class KeyboardHints : public ::testing::Test {
protected:
    template <class W> W* show(std::unique_ptr<W> w)
    {
        W* raw = w.get();
        window = std::move(w);
        // Shown as the program shows it, so its access keys are live.
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return raw;
    }
    QString label(const char* name) { return ui::labelText(window.get(), QString::fromLatin1(name)); }
    QString labelName(const char* name)
    {
        auto* l = ui::child<QLabel>(window.get(), QString::fromLatin1(name));
        return QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name);
    }
    QString description(QWidget* w)
    {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    }

    TempStartDir dir;
    std::unique_ptr<QDialog> window;
};

TEST_F(KeyboardHints, TabShowsTheHintOfTheFocusedButtonInItsOwnLabel)
{
    auto* main = show(std::make_unique<frmMain>());
    EXPECT_TRUE(label("lblList").isEmpty()) << "the first focus shows nothing";
    QTest::keyClick(main->cmdList, Qt::Key_Tab);
    ASSERT_TRUE(main->cmdQuiz->hasFocus());
    EXPECT_EQ(label("lblQuiz"), QStringLiteral("First Open a Quiz."));
    EXPECT_EQ(labelName("lblQuiz"), QStringLiteral("First Open a Quiz.")) << "the label is read by its text";
    QTest::keyClick(main->cmdQuiz, Qt::Key_Tab);
    EXPECT_EQ(label("lblEdit"), QStringLiteral("First Open a Quiz."));
    EXPECT_TRUE(label("lblQuiz").isEmpty()) << "as with the mouse, the other labels empty";
    EXPECT_EQ(labelName("lblQuiz"), QStringLiteral("Hint"));
    QTest::keyClick(main->cmdEdit, Qt::Key_Backtab);
    EXPECT_EQ(label("lblQuiz"), QStringLiteral("First Open a Quiz."));
}

TEST_F(KeyboardHints, AClickOrAFocusFromCodeShowsNoHint)
{
    auto* main = show(std::make_unique<frmMain>());
    main->cmdEdit->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(label("lblEdit").isEmpty());
    // Pressing the mouse on a button focuses it; only moving over it hints.
    QTest::mousePress(main->cmdQuit, Qt::LeftButton, Qt::NoModifier, QPoint(-1000, -1000));
    QTest::mouseRelease(main->cmdQuit, Qt::LeftButton, Qt::NoModifier, QPoint(-1000, -1000));
    EXPECT_TRUE(label("lblQuit").isEmpty());
}

TEST_F(KeyboardHints, DescriptionsFollowTheStateTheHintsRead)
{
    Module1& m = module1();
    auto* main = show(std::make_unique<frmMain>());
    EXPECT_EQ(description(main->cmdQuiz), QStringLiteral("First Open a Quiz."));
    EXPECT_EQ(description(main->cmdEdit), QStringLiteral("First Open a Quiz."));
    // A list chosen and the editor locked elsewhere, while the window waited.
    m.doc.boolListSelected = true;
    m.settings.boolLockEditor = true;
    QTest::keyClick(main->cmdList, Qt::Key_Tab);
    EXPECT_EQ(description(main->cmdQuiz), QStringLiteral("Quiz yourself on the Quiz List you've selected."));
    EXPECT_EQ(description(main->cmdEdit), QStringLiteral("Editor Locked."));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(main->cmdList)->text(QAccessible::Name),
              QStringLiteral("Open quiz"));
}

TEST_F(KeyboardHints, TheLoaderShowsTheKeyboardHintInItsOneLabel)
{
    auto* loader = show(std::make_unique<frmOpen>(nullptr));
    QTest::keyClick(loader->cmdOpenFile, Qt::Key_Tab);
    QTest::keyClick(loader->cmdNewFile, Qt::Key_Tab);
    ASSERT_TRUE(loader->cmdOpenList->hasFocus());
    EXPECT_EQ(label("lblQuizFile"), QStringLiteral("Open a Quiz first."));
    EXPECT_EQ(labelName("lblQuizFile"), QStringLiteral("Open a Quiz first."));
    EXPECT_EQ(description(loader->lstListnames), QStringLiteral("Open a Quiz first."));
    EXPECT_NE(QAccessible::queryAccessibleInterface(loader->cmdOpenFile)->text(QAccessible::Name),
              QAccessible::queryAccessibleInterface(loader->cmdOpenList)->text(QAccessible::Name));
}

} // namespace
