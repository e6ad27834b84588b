// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListMetadata.h"
#include "SharedState.h"
#include "Ui.h"
#include "WindowKit.h"
#include "frmNewList.h"
#include "frmRenameList.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// These titles tell ui::expectModal which window a queued handler belongs to, so they have to
// agree with the titles the two dialogs set.
const QString kNewTitle = QStringLiteral("New Quiz List");
const QString kRenameTitle = QStringLiteral("Rename Quiz List");
const QString kDuplicate = QStringLiteral("You already have a List with that Name.");

// A saved document with two lists whose names differ from their neighbours
// only in letter case and blanks.
void twoListDocument()
{
    QuizDocument& doc = module1().doc;
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("French"));
    // The trailing blank is part of the name. It lets the rows tell "Verbs " (a duplicate) from
    // "Verbs" (a new name).
    addQuizList(doc, QStringLiteral("Verbs "));
    doc.boolNewFile = false;
    // Cleared last, so that a true boolModified after a test's action can only come from that
    // action. Lists count from 0, so intLastList() is 1 here.
    doc.boolModified = false;
}

// Builds a handler for ui::expectModal that runs later, when the window is up. The text is
// captured by value because the argument may be gone by then; button is kept as a bare pointer, so
// pass a string literal.
std::function<void(QWidget*)> typeAndPress(const QString& text, const char* button)
{
    return [text, button](QWidget* w) {
        ui::type(w, QStringLiteral("txtName"), text);
        ui::click(w, QString::fromLatin1(button));
    };
}

} // namespace

// One name typed into the new-list window, read as Latin-1, and whether the document takes it.
struct NameCase {
    const char* typed;
    bool accepted;
};

class NewListName : public ::testing::TestWithParam<NameCase> {};

// Handlers are queued in the order the windows come up. An accepted name needs one; a refused name
// needs three: the name window, the message, and the name window again, still holding the text.
TEST_P(NewListName, ExactDuplicateIsRefusedEverythingElseIsAdded)
{
    twoListDocument();
    const NameCase c = GetParam();
    const QString typed = QString::fromLatin1(c.typed);
    QString seen;
    QString leftInBox;
    ui::expectModal(kNewTitle, typeAndPress(typed, "cmdOK"));
    if (!c.accepted) {
        ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
        // The window stays open with the text as typed; the user gives up.
        ui::expectModal(kNewTitle, [&](QWidget* w) {
            leftInBox = ui::child<QLineEdit>(w, QStringLiteral("txtName"))->text();
            ui::click(w, QStringLiteral("cmdCancel"));
        });
    }
    // Blocks until the queued handlers have closed the window. verifyModals then checks that the
    // expected windows did appear.
    const bool ok = askNewList(nullptr);
    ui::verifyModals();

    const QuizDocument& doc = module1().doc;
    EXPECT_EQ(ok, c.accepted);
    if (c.accepted) {
        // The two starting lists are 0 and 1, so the added one is 2. The check is fatal because
        // list(2) is read next.
        ASSERT_EQ(doc.intLastList(), 2);
        EXPECT_EQ(doc.list(2).strListName, typed);
        EXPECT_EQ(doc.list(2).intLastCard(), 0);
        EXPECT_TRUE(doc.boolModified);
    } else {
        EXPECT_EQ(seen, kDuplicate);
        EXPECT_EQ(leftInBox, typed);
        EXPECT_EQ(doc.intLastList(), 1);
        EXPECT_FALSE(doc.boolModified);
    }
}

// The comparison is exact: "French" and "Verbs " are refused, while a change of case, an added
// blank or a dropped blank makes a new name. Three blanks alone count as a name too.
INSTANTIATE_TEST_SUITE_P(Rule, NewListName,
                         ::testing::Values(NameCase{"French", false}, NameCase{"Verbs ", false},
                                           NameCase{"french", true}, NameCase{"FRENCH", true},
                                           NameCase{"French ", true}, NameCase{" French", true},
                                           NameCase{"Verbs", true}, NameCase{"   ", true},
                                           NameCase{"Geography", true}));

TEST(NewList, FirstListOfAnEmptyDocumentIsAlwaysNew)
{
    // A document without lists has intLastList() at -1, so the first list added lands at 0.
    newQuizDocument(module1().doc);
    ui::expectModal(kNewTitle, [](QWidget* w) {
        ui::type(w, QStringLiteral("txtName"), QStringLiteral("Capitals"));
        ui::key(ui::findNamed(w, QStringLiteral("txtName")), Qt::Key_Return); // Enter is Okay
    });
    EXPECT_TRUE(askNewList(nullptr));
    ui::verifyModals();
    ASSERT_EQ(module1().doc.intLastList(), 0);
    EXPECT_EQ(module1().doc.list(0).strListName, QStringLiteral("Capitals"));
}

TEST(NewList, EmptyNameDoesNothingAndCancelAddsNothing)
{
    twoListDocument();
    // Both flags start at the opposite of what is expected, so a handler that did not run would
    // fail the checks below.
    bool stillOpen = false;
    bool messageShown = true;
    ui::expectModal(kNewTitle, [&](QWidget* w) {
        ui::click(w, QStringLiteral("cmdOK"));
        // Gives a message window time to come up, so that its absence means something.
        QTest::qWait(100);
        // Being visible is not enough: a message on top would leave this window visible but take
        // over as the active modal widget.
        stillOpen = w->isVisible() && QApplication::activeModalWidget() == w;
        messageShown = QApplication::activeModalWidget() != w;
        // Escape is Cancel, even with text typed.
        ui::type(w, QStringLiteral("txtName"), QStringLiteral("Unwanted"));
        ui::key(ui::findNamed(w, QStringLiteral("txtName")), Qt::Key_Escape);
    });
    EXPECT_FALSE(askNewList(nullptr));
    ui::verifyModals();
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(messageShown);
    EXPECT_EQ(module1().doc.intLastList(), 1);
    EXPECT_FALSE(module1().doc.boolModified);
}

// Unlike the new-list window, renaming has no duplicate or empty check: "Verbs " is taken although
// list 1 has that name, and so is an empty name. Retyping "French" still marks the document as
// modified.
TEST(RenameList, OpensWithTheCurrentNameAndTakesAnythingTyped)
{
    const char* names[] = {"Spanish", "", "Verbs ", "French"};
    for (const char* typed : names) {
        SCOPED_TRACE(typed);
        // Rebuilt for each row, because the row before has renamed list 0 and set boolModified.
        twoListDocument();
        module1().doc.intList = 0;
        QString shown;
        ui::expectModal(kRenameTitle, [&](QWidget* w) {
            shown = ui::child<QLineEdit>(w, QStringLiteral("txtName"))->text();
            ui::type(w, QStringLiteral("txtName"), QString::fromLatin1(typed));
            // An empty string sends no characters, so a key has to clear the box. One Backspace
            // removes all six letters of "French" only if they are selected at that point.
            if (!*typed)
                ui::key(ui::findNamed(w, QStringLiteral("txtName")), Qt::Key_Backspace);
            ui::key(ui::findNamed(w, QStringLiteral("txtName")), Qt::Key_Return);
        });
        EXPECT_TRUE(renameCurrentList(nullptr));
        ui::verifyModals();
        EXPECT_EQ(shown, QStringLiteral("French"));
        EXPECT_EQ(module1().doc.list(0).strListName, QString::fromLatin1(typed));
        EXPECT_EQ(module1().doc.list(1).strListName, QStringLiteral("Verbs "));
        EXPECT_TRUE(module1().doc.boolModified);
    }
}

TEST(RenameList, CancelChangesNothing)
{
    twoListDocument();
    // The rename works on the list intList points to, here "Verbs ".
    module1().doc.intList = 1;
    ui::expectModal(kRenameTitle, typeAndPress(QStringLiteral("Other"), "cmdCancel"));
    EXPECT_FALSE(renameCurrentList(nullptr));
    ui::verifyModals();
    EXPECT_EQ(module1().doc.list(1).strListName, QStringLiteral("Verbs "));
    EXPECT_FALSE(module1().doc.boolModified);
}

// A list name the quiz file's code page lacks is taken in both dialogs: the
// file keeps a readable form, the name itself is kept beside it.
struct OutsideCase {
    // "New" or "Rename": picks the window, the call and the list index to check.
    const char* dialog;
    const char* typed;  // UTF-8
    const char* stored; // in the quiz file
};

// GoogleTest finds this overload by argument lookup and uses it to print a failing row; otherwise
// the struct would be shown as raw bytes.
void PrintTo(const OutsideCase& c, std::ostream* os)
{
    *os << c.dialog << " " << c.typed;
}

class ListNameOutsideCodePage : public ::testing::TestWithParam<OutsideCase> {};

// Runs the same input through either dialog and then checks two names: strListName has the form
// for the quiz file, while shownListName gives back what was typed.
TEST_P(ListNameOutsideCodePage, IsTakenAndStoredInItsReadableForm)
{
    const OutsideCase c = GetParam();
    // Wrapped in a QByteArray so that the contents are compared, not the pointers.
    const bool isNew = QByteArray(c.dialog) == "New";
    twoListDocument();
    module1().doc.intList = 1;
    const QString title = isNew ? kNewTitle : kRenameTitle;
    const QString typed = QString::fromUtf8(c.typed);
    ui::expectModal(title, [&](QWidget* w) {
        auto* box = ui::child<QLineEdit>(w, QStringLiteral("txtName"));
        box->setFocus();
        // With everything selected, the incoming text replaces the old name instead of being
        // inserted into it.
        box->selectAll();
        // Typed as an input method sends it: text without a key of its own.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &press);
        ui::key(box, Qt::Key_Return);
    });
    const bool ok = isNew ? askNewList(nullptr) : renameCurrentList(nullptr);
    ui::verifyModals();
    EXPECT_TRUE(ok);
    const QuizDocument& doc = module1().doc;
    // A new list is appended after lists 0 and 1; a rename changes list 1, set as current above.
    const int list = isNew ? 2 : 1;
    EXPECT_EQ(doc.list(list).strListName, QString::fromUtf8(c.stored));
    EXPECT_EQ(shownListName(doc, list), typed);
    EXPECT_TRUE(doc.boolModified);
}

INSTANTIATE_TEST_SUITE_P(Names, ListNameOutsideCodePage,
                         ::testing::Values(OutsideCase{"New", "\u0416\u0443\u043a", "Zhuk"},
                                           OutsideCase{"Rename", "\u0416\u0443\u043a", "Zhuk"},
                                           OutsideCase{"New", "\u0141\u00f3d\u017a", "L\u00f3dz"},
                                           OutsideCase{"Rename", "\u0422\u0432\u0430\u0440\u0438\u043d\u0438",
                                                       "Tvaryny"},
                                           OutsideCase{"New", "Quiz \U0001F600", "Quiz ?"},
                                           OutsideCase{"Rename", "\u6587\u4ef6", "??"}));

// Two names the file would keep alike: the second is refused as a duplicate.
TEST(NewListName, ANameStoredLikeAnExistingListIsRefused)
{
    twoListDocument();
    // Typed in Latin letters, this is exactly the stored form of the Cyrillic name entered below,
    // although the two look different on screen.
    addQuizList(module1().doc, QStringLiteral("Zhuk"));
    // Reset after the extra list, so that the last check speaks for the refused name alone.
    module1().doc.boolModified = false;
    QString seen;
    ui::expectModal(kNewTitle, typeAndPress(QString::fromUtf8("\u0416\u0443\u043a"), "cmdOK"));
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    ui::expectModal(kNewTitle, [](QWidget* w) { ui::click(w, QStringLiteral("cmdCancel")); });
    EXPECT_FALSE(askNewList(nullptr));
    ui::verifyModals();
    EXPECT_EQ(seen, kDuplicate);
    EXPECT_EQ(module1().doc.intLastList(), 2);
    EXPECT_FALSE(module1().doc.boolModified);
}

// Runs one set of checks over both name windows. They are shown without blocking, so the test can
// hover and measure directly and needs no queued handlers.
TEST(ListNameWindows, HoverTextsLayoutAndKeyboard)
{
    twoListDocument();
    struct Window {
        QString label;
        QString boxHover;
        int width, height;
    };
    frmNewList fresh(nullptr);
    frmRenameList rename(nullptr);
    const std::pair<CramdeckDialog*, Window> windows[] = {
        {&fresh, {QStringLiteral("lblNewQuiz"), QStringLiteral("Type new List name here."), 5892, 1896}},
        {&rename, {QStringLiteral("lblRename"), QStringLiteral("Type new List Name here."), 5904, 1908}},
    };
    for (const auto& [w, expected] : windows) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        w->show();
        // Fatal, since hovering and geometry mean little before the window is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        EXPECT_EQ(w->size(), QSize(twips(expected.width), twips(expected.height)));
        const struct {
            const char* control;
            QString text;
        } hovers[] = {{"cmdOK", QStringLiteral("I like it like that!")},
                      {"cmdCancel", QStringLiteral("Forget it.")},
                      {"txtName", expected.boxHover}};
        for (const auto& h : hovers) {
            ui::hover(w, QString::fromLatin1(h.control));
            EXPECT_EQ(ui::labelText(w, expected.label), h.text) << h.control;
        }
        // Three pixels inside the bottom right corner no control is under the pointer, so the hint
        // label has to empty.
        ui::hover(w, QString(), QPoint(w->width() - 3, w->height() - 3));
        EXPECT_EQ(ui::labelText(w, expected.label), QString());

        auto* ok = ui::child<QPushButton>(w, QStringLiteral("cmdOK"));
        auto* cancel = ui::child<QPushButton>(w, QStringLiteral("cmdCancel"));
        EXPECT_EQ(ok->text(), QStringLiteral("&Okay"));
        EXPECT_EQ(cancel->text(), QStringLiteral("&Cancel"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(ok->geometry(), twipsRect(120, 120, 852, 852));
        EXPECT_EQ(cancel->geometry(), twipsRect(120, 960, 852, 852));
        EXPECT_EQ(ui::findNamed(w, QStringLiteral("txtName"))->geometry(), twipsRect(1080, 960, 4692, 288));
        EXPECT_EQ(ui::findNamed(w, expected.label)->geometry(), twipsRect(1080, 240, 4692, 612));
        // Every control is reached from the keyboard.
        for (QWidget* c : {static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel),
                           ui::findNamed(w, QStringLiteral("txtName"))})
            EXPECT_NE(c->focusPolicy() & Qt::TabFocus, 0) << c->objectName().toStdString();
        // Hidden before the next window is shown, so that the two do not compete for the pointer.
        w->hide();
    }
}
