// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageWindow.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmDel.h"
#include "frmMain.h"

#include <QFile>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
// Drives the confirm dialog and the main window with key presses, clicks, hovers and native close
// requests, and checks answers, layout, hint texts and openers. Counters stand in for the openers,
// so a pressed button shows up as a number while the test runs on. A modal call does not return
// until its window closes, so the handler that answers it is registered before the call. The
// selection, the editor lock and the program folder are read from the state behind module1(),
// which the tests write directly before they act.
const QString kMsg = QStringLiteral("Cramdeck");
}

TEST(ConfirmDialog, EnterAnswersYesAndEscapeAnswersNo)
{
    QString seen;
    ui::expectModal(QStringLiteral("Confirm Delete"),
                    ui::pressKey(Qt::Key_Return, &seen, QStringLiteral("lblYN")));
    EXPECT_TRUE(confirmDelete(twoLines("Are you sure you want", "to delete this one?"), nullptr));
    ui::verifyModals();
    // twoLines joins its two parts with one newline, and the label shows exactly that.
    EXPECT_EQ(seen, QStringLiteral("Are you sure you want\nto delete this one?"));

    // An earlier yes does not leak into the next answer.
    ui::expectModal(QStringLiteral("Confirm Delete"), ui::pressKey(Qt::Key_Escape));
    EXPECT_FALSE(confirmDelete(QStringLiteral("Are you sure you wish to Remove this Student?"), nullptr));
    ui::verifyModals();
}

namespace {
// Counts how often each opener ran. Assigning Opened{} sets all five back to zero between cases.
struct Opened {
    int loader = 0, quiz = 0, editor = 0, options = 0, ended = 0;
};

// The closures hold a reference to o, so o has to outlive the window that keeps them; the tests
// declare it before their frmMain for that reason.
frmMain::Openers recording(Opened& o)
{
    frmMain::Openers op;
    op.openLoader = [&o](QWidget*) { ++o.loader; };
    op.openQuiz = [&o](QWidget*) { ++o.quiz; };
    op.openEditor = [&o](QWidget*) { ++o.editor; };
    op.openOptions = [&o](QWidget*) { ++o.options; };
    op.endProgram = [&o] { ++o.ended; };
    return op;
}
} // namespace

TEST(MainWindow, ButtonsCaptionsAndPlaces)
{
    frmMain w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Cramdeck"));
    EXPECT_EQ(w.size(), QSize(twips(4644), twips(4428)));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    const char* names[] = {"cmdList", "cmdQuiz", "cmdEdit", "cmdOptions", "cmdQuit"};
    const char* captions[] = {"&Open", "&Begin", "&Edit", "&Options", "&Quit"};
    const char* labels[] = {"lblList", "lblQuiz", "lblEdit", "lblOptions", "lblQuit"};
    for (int i = 0; i < 5; ++i) {
        auto* b = ui::child<QPushButton>(&w, QString::fromLatin1(names[i]));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromLatin1(captions[i]));
        // Rows are 840 twips apart but a button is 852 high, so neighbours overlap by 12: the
        // first ends at 972, the second starts at 960.
        EXPECT_EQ(b->geometry(), twipsRect(120, 120 + 840 * i, 852, 852));
        EXPECT_TRUE(b->isEnabled());
        EXPECT_TRUE(b->font().bold());
        auto* l = ui::child<QLabel>(&w, QString::fromLatin1(labels[i]));
        ASSERT_NE(l, nullptr);
        // Each label sits centred beside its button: it starts 120 twips lower and, at 612 high,
        // ends 120 higher.
        EXPECT_EQ(l->geometry(), twipsRect(1200, 240 + 840 * i, 3252, 612));
        EXPECT_TRUE(l->text().isEmpty());
    }
    EXPECT_TRUE(w.cmdList->isDefault());
}

TEST(MainWindow, EnterOpensAndEscapeQuitsAndAccessKeysWork)
{
    TempStartDir dir;
    Opened o;
    frmMain w;
    w.setOpeners(recording(o));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The key goes to the window and not to a button, so it is the dialog's default button,
    // cmdList, that answers.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(o.loader, 1);
    // Without a chosen list the Begin button opens nothing and the count below would stay 0.
    module1().doc.boolListSelected = true;
    QTest::keyClick(&w, Qt::Key_B, Qt::AltModifier);
    // An access key presses its button with a short animation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return o.quiz == 1; }, 2000));
    // Quitting writes cramdeck.ini into this folder, so it has to be set before Escape is sent.
    module1().settings.strProgramDir = dir.path();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(o.ended, 1);
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("cramdeck.ini"))));
}

TEST(MainWindow, BeginAndEditFollowTheSelectionAndTheLock)
{
    Opened o;
    frmMain w;
    w.setOpeners(recording(o));
    w.show();
    Module1& m = module1();
    struct Row {
        bool selected, locked;
        int quiz, editor;
        const char* quizText;
        const char* editText;
    };
    // All four combinations: Begin depends on the selection alone, Edit needs a selection and no
    // lock, and the lock's hint wins when both stand in the way.
    const Row rows[] = {
        {false, false, 0, 0, "First Open a Quiz.", "First Open a Quiz."},
        {true, false, 1, 1, "Quiz yourself on the Quiz List you've selected.", "Edit the current Quiz List."},
        {true, true, 1, 0, "Quiz yourself on the Quiz List you've selected.", "Editor Locked."},
        {false, true, 0, 0, "First Open a Quiz.", "Editor Locked."},
    };
    for (const Row& r : rows) {
        // Assigned in place, because the window's openers hold a reference to this very object.
        o = Opened{};
        m.doc.boolListSelected = r.selected;
        m.settings.boolLockEditor = r.locked;
        ui::click(&w, QStringLiteral("cmdQuiz"));
        ui::click(&w, QStringLiteral("cmdEdit"));
        EXPECT_EQ(o.quiz, r.quiz);
        EXPECT_EQ(o.editor, r.editor);
        ui::hover(&w, QStringLiteral("cmdQuiz"));
        EXPECT_EQ(ui::labelText(&w, QStringLiteral("lblQuiz")), QString::fromLatin1(r.quizText));
        ui::hover(&w, QStringLiteral("cmdEdit"));
        EXPECT_EQ(ui::labelText(&w, QStringLiteral("lblEdit")), QString::fromLatin1(r.editText));
        // Holds only after the hover over cmdEdit, since moving there is what empties the quiz
        // label.
        EXPECT_TRUE(ui::labelText(&w, QStringLiteral("lblQuiz")).isEmpty());
    }
}

TEST(MainWindow, HoverTextsMoveBetweenLabelsAndClearOverTheBareWindow)
{
    frmMain w;
    w.show();
    const std::pair<const char*, const char*> rows[] = {
        {"cmdList", "Open a Quiz List. (Do this first)"},
        {"cmdOptions", "Modify Cramdeck options."},
        {"cmdQuit", "Your brain is full, better quit."},
    };
    const QString labelFor[] = {QStringLiteral("lblList"), QStringLiteral("lblOptions"),
                                QStringLiteral("lblQuit")};
    for (int i = 0; i < 3; ++i) {
        ui::hover(&w, QString::fromLatin1(rows[i].first));
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(ui::labelText(&w, labelFor[j]),
                      j == i ? QString::fromLatin1(rows[i].second) : QString());
    }
    // An empty name hovers the window itself. The labels end at 4452 of 4644 twips across, so a
    // point five pixels from the corner lies outside them.
    ui::hover(&w, QString(), QPoint(w.width() - 5, w.height() - 5));
    for (const QString& l : labelFor)
        EXPECT_TRUE(ui::labelText(&w, l).isEmpty());
}

// The window manager's close (the title bar's button, Alt+F4) reaches the
// window as a close of its native window, as here.
TEST(MainWindow, TheWindowManagersCloseRunsQuit)
{
    TempStartDir dir;
    Opened o;
    frmMain w;
    w.setOpeners(recording(o));
    w.show();
    // windowHandle() is null until the native window exists.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    module1().settings.strProgramDir = dir.path();
    w.windowHandle()->close();
    EXPECT_EQ(o.ended, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("cramdeck.ini"))));
}

TEST(MainWindow, TheWindowManagersCloseWaitsWhileAnotherWindowIsOpen)
{
    TempStartDir dir;
    Opened o;
    frmMain w;
    w.setOpeners(recording(o));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    module1().settings.strProgramDir = dir.path();
    ui::expectModal(QStringLiteral("Confirm Delete"), [&](QWidget* confirm) {
        w.windowHandle()->close();
        // Lets events run for a moment, so that a quit that was merely queued would show up in the
        // checks below.
        QTest::qWait(50);
        EXPECT_EQ(o.ended, 0);
        EXPECT_TRUE(w.isVisible());
        ui::key(confirm, Qt::Key_Escape);
    });
    confirmDelete(QStringLiteral("Are you sure you wish to Remove this Student?"), &w);
    ui::verifyModals();
    // The close request is dropped and not kept for later: with the dialog gone the program still
    // runs and no settings file was written.
    EXPECT_EQ(o.ended, 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("cramdeck.ini"))));
}
