// SPDX-License-Identifier: GPL-3.0-or-later
// Adding and removing students through the options window.
#include "OptionsTestKit.h"
#include "Program.h"
#include "QuizFile.h"
#include "SettingsExtra.h"
#include "SettingsFile.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmOptions.h"

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Drives the student list of frmOptions: naming a free slot, refusing bad or taken names, and
// freeing a slot. Each test picks an entry in cboStudents, sets up a handler for the dialog it
// expects, clicks the button, and then compares the roster in module1() with the window. A quiz
// with known mistake marks is open throughout, so expectMarks() can show which slot's marks were
// reset. The last test follows one name through both settings files and back into a new window.
const QString kMsg = QStringLiteral("Cramdeck");

class RosterWindow : public ::testing::Test {
protected:
    // Leaves slot 1 as "Ann", slot 3 as "Bob " with a trailing blank, the other slots free as
    // "Open:", and student 0 current. Tests rely on that 0 to see that a refused or cancelled
    // action did not move the current student. The quiz lies in the temporary directory, so Done
    // can save it there.
    void SetUp() override
    {
        module1().reset();
        module1().settings.strProgramDir = dir.path();
        StudentRoster& r = module1().roster;
        r.strStudent[1] = QStringLiteral("Ann");
        r.strStudent[3] = QStringLiteral("Bob ");
        openMarkedQuiz(dir.file(QStringLiteral("quiz.cdk")), 0);
    }
    void TearDown() override
    {
        ui::resetModals();
        win.reset();
    }
    // Called after a test has changed the roster, document or settings, so that the window is
    // built from the prepared state.
    void open()
    {
        win = std::make_unique<frmOptions>(nullptr);
        win->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(win.get()));
    }
    // Every mark is the pattern's, except slot `reset` of question cards.
    void expectMarks(int reset)
    {
        const QuizDocument& doc = module1().doc;
        // intLastList and intLastCard are last indexes, not counts, hence the <= in both loops.
        for (int i = 0; i <= doc.intLastList(); ++i)
            for (int j = 0; j <= doc.list(i).intLastCard(); ++j) {
                const QByteArray& m = doc.card(i, j).strMistakes.bytes;
                // Guards the indexing below: a short mark string ends this helper before it is
                // read past its end.
                ASSERT_EQ(m.size(), kStudentSlots);
                for (int k = 0; k < kStudentSlots; ++k)
                    EXPECT_EQ(m[k], (j >= 1 && k == reset) ? 'N' : patternMark(i, j, k))
                        << "list " << i << " card " << j << " slot " << k;
            }
    }
    // Builds the handler for the New Student dialog. Name and key are captured by value, because
    // the handler runs later, when the temporary string passed in is already gone. With Escape the
    // name is still typed first, so a cancel has something to throw away.
    static std::function<void(QWidget*)> enterName(const QString& name, Qt::Key k = Qt::Key_Return)
    {
        return [name, k](QWidget* w) {
            ui::type(w, QStringLiteral("txtName"), name);
            ui::key(w->focusWidget(), k);
        };
    }

    // Like typing, also for characters no key of the test keyboard has: they
    // come as the text of a key event, the way an input method sends them.
    static void typeName(QWidget* dialog, const QString& name)
    {
        auto* box = ui::child<QLineEdit>(dialog, QStringLiteral("txtName"));
        box->setFocus();
        // The previous refused name may still be in the box; selecting it makes the new text
        // replace it instead of being added to it.
        box->selectAll();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, name);
        // A key event without text would insert nothing and leave the old name, so for an empty
        // name the selection is deleted.
        if (name.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QApplication::sendEvent(box, &press);
    }

    TempStartDir dir;
    std::unique_ptr<frmOptions> win;
};

TEST_F(RosterWindow, AddNamesTheFreeSlotAndResetsOnlyItsMarks)
{
    open();
    chooseEntry(win->cboStudents, 5);
    ui::expectModal(QStringLiteral("New Student"), enterName(QStringLiteral("Cleo")));
    ui::click(win.get(), QStringLiteral("cmdNewStudent"));
    ui::verifyModals();
    EXPECT_EQ(module1().roster.strStudent[5], QStringLiteral("Cleo"));
    EXPECT_EQ(win->cboStudents->itemText(5), QStringLiteral("Cleo"));
    // The renamed entry must also stay selected, for changing an item's text could lose the
    // selection or leave old text in the edit field.
    EXPECT_EQ(win->cboStudents->currentIndex(), 5);
    EXPECT_EQ(win->cboStudents->currentText(), QStringLiteral("Cleo"));
    EXPECT_EQ(module1().roster.intStudent, 5);
    expectMarks(5);
    EXPECT_TRUE(module1().doc.boolModified) << "the reset must be saved";

    // Done saves the quiz, so the new student starts clean on disk too.
    ui::click(win.get(), QStringLiteral("cmdOkay"));
    EXPECT_FALSE(win->isVisible());
    // Read into a separate document, so the check sees what was saved and not the copy in memory.
    QuizDocument onDisk;
    ASSERT_EQ(readQuizFile(module1().doc.strQuizFile, onDisk).code, QuizRead::Ok);
    for (int i = 0; i <= onDisk.intLastList(); ++i)
        for (int j = 1; j <= onDisk.list(i).intLastCard(); ++j)
            EXPECT_TRUE(onDisk.card(i, j).strMistakes.isClear(5)) << "list " << i << " card " << j;
}

TEST_F(RosterWindow, CancelledAddStillResetsTheSlotsMarks)
{
    open();
    chooseEntry(win->cboStudents, 6);
    ui::expectModal(QStringLiteral("New Student"), enterName(QStringLiteral("Dee"), Qt::Key_Escape));
    ui::click(win.get(), QStringLiteral("cmdNewStudent"));
    ui::verifyModals();
    // Cancelling only prevents the naming: the slot stays free, yet it has become the current
    // student and its marks are cleared.
    EXPECT_EQ(module1().roster.strStudent[6], QStringLiteral("Open:"));
    EXPECT_EQ(win->cboStudents->currentText(), QStringLiteral("Open:"));
    EXPECT_EQ(module1().roster.intStudent, 6);
    expectMarks(6);
    EXPECT_TRUE(module1().doc.boolModified) << "the slot's reset is saved after a cancel too";
}

TEST_F(RosterWindow, WithNoListSelectedAddingChangesNoMarks)
{
    // Set before the window opens. The name is still stored in slot 8, but without a selected list
    // no card's marks are touched, the new student's slot included.
    module1().doc.boolListSelected = false;
    open();
    chooseEntry(win->cboStudents, 8);
    ui::expectModal(QStringLiteral("New Student"), enterName(QStringLiteral("Eve")));
    ui::click(win.get(), QStringLiteral("cmdNewStudent"));
    ui::verifyModals();
    EXPECT_EQ(module1().roster.strStudent[8], QStringLiteral("Eve"));
    expectMarks(-1);
}

TEST_F(RosterWindow, RefusedNamesKeepTheDialogOpenUntilOneIsAccepted)
{
    struct Refusal {
        const char* name; // UTF-8
        const char* message;
    };
    // Tried in order within one opening of the dialog. A null message means the name is refused
    // without a word, as the empty one is. "Олександр" would be stored as "Oleksandr" and "Ȧnn" as
    // "Ann", so both collide with names already in the roster although the typed letters differ.
    const Refusal refusals[] = {
        {"", nullptr},
        {"Open:", "You cannot name a Student 'Open:'"},
        {"Ann", "There is already a Student with that name."},
        {"Bob ", "There is already a Student with that name."},
        // Stored in cramdeck.ini as a name that is there already.
        {"Олександр", "There is already a Student with that name."},
        {"Ȧnn", "There is already a Student with that name."},
    };
    // Puts the readable form of the Cyrillic name into the roster, so that refusal has something
    // to collide with.
    module1().roster.strStudent[5] = QStringLiteral("Oleksandr");
    open();
    chooseEntry(win->cboStudents, 2);
    std::vector<QString> seen;
    std::vector<bool> stayedOpen;
    // The whole sequence runs inside this one handler. Each refused click on cmdOK opens a message
    // window on top of the dialog, which is answered by the handlers set up below before the loop
    // goes on.
    ui::expectModal(QStringLiteral("New Student"), [&](QWidget* w) {
        for (const Refusal& r : refusals) {
            typeName(w, QString::fromUtf8(r.name));
            ui::click(w, QStringLiteral("cmdOK"));
            stayedOpen.push_back(w->isVisible());
        }
        // Differs from "Bob " only by the trailing blank: a new name.
        ui::type(w, QStringLiteral("txtName"), QStringLiteral("Bob"));
        ui::click(w, QStringLiteral("cmdOK"));
    });
    // One handler for each refusal that has a message: five for the six names.
    for (const Refusal& r : refusals)
        if (r.message)
            ui::expectModal(kMsg, [&seen](QWidget* w) {
                seen.push_back(ui::labelText(w, QStringLiteral("lblMsg")));
                ui::click(w, QStringLiteral("cmdOkay"));
            });
    ui::click(win.get(), QStringLiteral("cmdNewStudent"));
    ui::verifyModals();

    std::vector<QString> expected;
    for (const Refusal& r : refusals)
        if (r.message)
            expected.push_back(QString::fromLatin1(r.message));
    EXPECT_EQ(seen, expected);
    // One entry per refused name, the silent one included: after every refusal the dialog must
    // still be showing.
    EXPECT_EQ(stayedOpen, std::vector<bool>(std::size(refusals), true));
    // "Bob" goes into the chosen slot 2 beside "Bob " in slot 3, so names are compared with their
    // trailing blanks.
    EXPECT_EQ(module1().roster.strStudent[2], QStringLiteral("Bob"));
    EXPECT_EQ(module1().roster.strStudent[3], QStringLiteral("Bob "));
}

struct NamedSlotCase {
    int entry;
    const char* typed; // null: the entry as selected
};
// GoogleTest finds this by argument type, so it must stay in the same namespace as NamedSlotCase.
// A failure then shows the entry and typed text instead of raw bytes.
void PrintTo(const NamedSlotCase& c, std::ostream* os)
{
    *os << "entry " << c.entry << (c.typed ? " typed over with \"" + std::string(c.typed) + "\"" : "");
}

// Reuses the fixture's roster and quiz, with one NamedSlotCase per run.
class AddOnNamedSlot : public RosterWindow, public ::testing::WithParamInterface<NamedSlotCase> {};

TEST_P(AddOnNamedSlot, IsRefusedAndNoNamedSlotIsOverwritten)
{
    const NamedSlotCase& c = GetParam();
    open();
    chooseEntry(win->cboStudents, c.entry);
    if (c.typed)
        typeOver(win->cboStudents, QString::fromLatin1(c.typed));
    // Two catchers: one for the refusal, one for the New Student dialog. A dialog that opened by
    // mistake would be recorded by the second and fail the check.
    MessageCatcher messages;
    MessageCatcher dialogs("frmAddStudent", "cmdCancel", "lblRename");
    ui::click(win.get(), QStringLiteral("cmdNewStudent"));
    EXPECT_EQ(messages.take(), QStringList{"There is a Student\nin that spot!"});
    EXPECT_TRUE(dialogs.take().isEmpty()) << "no name was asked for";
    EXPECT_EQ(module1().roster.strStudent[1], QStringLiteral("Ann"));
    EXPECT_EQ(module1().roster.strStudent[3], QStringLiteral("Bob "));
    // The refusal comes before the choice is taken over, so student 0 is still current although
    // another entry was selected.
    EXPECT_EQ(module1().roster.intStudent, 0);
    expectMarks(-1);
}

// Slots 1 and 3 hold students. Slot 5 is free, but "Zed" in the edit field is not the text
// "Open:", so it counts as taken. "Open: " with a trailing blank is refused for the same reason.
INSTANTIATE_TEST_SUITE_P(Cases, AddOnNamedSlot,
                         ::testing::Values(NamedSlotCase{1, nullptr}, NamedSlotCase{3, nullptr},
                                           NamedSlotCase{5, "Zed"}, NamedSlotCase{3, "Open: "}),
                         [](const auto& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, so the typed text cannot be used. Entry 3 occurs
                             // twice, and the case index keeps the two apart: Entry3 and
                             // Entry3_TypedOver3.
                             return "Entry" + std::to_string(info.param.entry) +
                                    (info.param.typed ? "_TypedOver" + std::to_string(info.index) : "");
                         });

TEST_F(RosterWindow, TypingAnEntrysExactTextSelectsThatEntry)
{
    // "Open:" typed over a named student and left selects the first free
    // slot, so the new name goes there and the named slot keeps its student.
    open();
    chooseEntry(win->cboStudents, 3);
    typeOver(win->cboStudents, QStringLiteral("Open:"));
    ui::expectModal(QStringLiteral("New Student"), enterName(QStringLiteral("Finn")));
    ui::click(win.get(), QStringLiteral("cmdNewStudent"));
    ui::verifyModals();
    // Slot 0 is the first "Open:" in the list, ahead of Ann in slot 1, so the exact text moves the
    // choice there from entry 3.
    EXPECT_EQ(module1().roster.strStudent[0], QStringLiteral("Finn"));
    EXPECT_EQ(module1().roster.strStudent[3], QStringLiteral("Bob "));
    EXPECT_EQ(module1().roster.intStudent, 0);
    EXPECT_EQ(win->cboStudents->currentIndex(), 0);
}

TEST_F(RosterWindow, RemoveFreesTheSlotAfterYesAndLeavesItsMarks)
{
    // Needed for the last part: only with mistake tracking on does Done object to a current slot
    // without a student.
    module1().settings.boolTrackMistakes = true;
    open();
    chooseEntry(win->cboStudents, 3);
    QString question;
    // Escape answers no. The name must stay, and the current student must still be 0 although
    // entry 3 is selected.
    ui::expectModal(QStringLiteral("Confirm Delete"), ui::pressKey(Qt::Key_Escape));
    ui::click(win.get(), QStringLiteral("cmdRemoveStudent"));
    ui::verifyModals();
    EXPECT_EQ(module1().roster.strStudent[3], QStringLiteral("Bob "));
    EXPECT_EQ(module1().roster.intStudent, 0);

    ui::expectModal(QStringLiteral("Confirm Delete"),
                    ui::pressKey(Qt::Key_Return, &question, QStringLiteral("lblYN")));
    ui::click(win.get(), QStringLiteral("cmdRemoveStudent"));
    ui::verifyModals();
    EXPECT_EQ(question, QStringLiteral("Are you sure you wish to Remove this Student?"));
    EXPECT_EQ(module1().roster.strStudent[3], QStringLiteral("Open:"));
    EXPECT_EQ(win->cboStudents->itemText(3), QStringLiteral("Open:"));
    EXPECT_EQ(win->cboStudents->currentIndex(), 3);
    EXPECT_EQ(module1().roster.intStudent, 3);
    // Unlike adding, removing resets no marks and leaves the quiz unmodified. The old marks stay
    // in the slot until a student is added there, when the add resets them.
    expectMarks(-1);
    EXPECT_FALSE(module1().doc.boolModified);

    // The freed slot is now current, so Done wants a named student.
    QString seen;
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    ui::click(win.get(), QStringLiteral("cmdOkay"));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("For Mistake Tracking to work you must select a Student."));

    // Removing a free slot asks as well and leaves it free.
    chooseEntry(win->cboStudents, 7);
    ui::expectModal(QStringLiteral("Confirm Delete"), ui::pressKey(Qt::Key_Return));
    ui::click(win.get(), QStringLiteral("cmdRemoveStudent"));
    ui::verifyModals();
    EXPECT_EQ(module1().roster.strStudent[7], QStringLiteral("Open:"));
    // The freed or already free slot becomes current once the question is answered with yes, even
    // though no name changed here.
    EXPECT_EQ(module1().roster.intStudent, 7);
}

// "Zed" matches no entry, so it is unclear whom to remove: no question is asked, and neither Ann
// nor the current student changes.
TEST_F(RosterWindow, RemoveWithTypedOverTextRemovesNobody)
{
    open();
    chooseEntry(win->cboStudents, 1);
    typeOver(win->cboStudents, QStringLiteral("Zed"));
    MessageCatcher confirmations("frmDel", "cmdYes", "lblYN");
    ui::click(win.get(), QStringLiteral("cmdRemoveStudent"));
    EXPECT_TRUE(confirmations.take().isEmpty());
    EXPECT_EQ(module1().roster.strStudent[1], QStringLiteral("Ann"));
    EXPECT_EQ(module1().roster.intStudent, 0);
}

} // namespace

// A name outside cramdeck.ini's code page, typed into the New Student window:
// the roster shows it, cramdeck.ini keeps its readable form byte for byte
// and the second settings file the name itself.
TEST_F(RosterWindow, ANameOutsideTheCodePageIsShownAndStoredReadable)
{
    const QString lukasz = QString::fromUtf8("Łukasz Żółć");
    open();
    chooseEntry(win->cboStudents, 12);
    ui::expectModal(QStringLiteral("New Student"), [&lukasz](QWidget* w) {
        ui::type(w, QStringLiteral("txtName"), lukasz);
        auto* box = ui::child<QLineEdit>(w, QStringLiteral("txtName"));
        // Makes sure the box took the name unchanged, so a wrong name further on comes from
        // storing it and not from typing it.
        EXPECT_EQ(box->text(), lukasz);
        ui::key(box, Qt::Key_Return);
    });
    ui::click(win.get(), QStringLiteral("cmdNewStudent"));
    ui::verifyModals();
    EXPECT_EQ(win->cboStudents->itemText(12), lukasz);
    // strStudent holds the readable form: Ł, Ż, ł and ć lose their marks, while ó stays because
    // the code page has it. The window shows the full name instead, which is kept separately.
    EXPECT_EQ(module1().roster.strStudent[12], QString::fromUtf8("Lukasz Zólc"));

    ASSERT_TRUE(writeSettings(module1()));
    QFile ini(dir.file(QString::fromLatin1(kSettingsFileName)));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = ini.readAll().split('\n');
    // The last line also ends in a line feed, so the split gives one more, empty piece.
    ASSERT_EQ(lines.size(), kSettingsLines + 1);
    // The student names are the last kStudentSlots lines, so slot 12 is counted from where that
    // block begins. The carriage return stays because the split removes only line feeds. The
    // escape \xF3 ends before the l, which is no hex digit, so it gives the single byte for ó.
    EXPECT_EQ(lines[kSettingsLines - kStudentSlots + 12], QByteArray("\"Lukasz Z\xF3lc\"\r"));
    QFile extra(dir.file(QString::fromLatin1(kExtraSettingsFileName)));
    ASSERT_TRUE(extra.open(QIODevice::ReadOnly));
    // Here the same slot is written in UTF-8 under its number, with plain line feeds, so the real
    // spelling survives.
    EXPECT_TRUE(extra.readAll().contains("[Students]\n12=\"" + lukasz.toUtf8() + "\"\n"));

    // Read back at the next start, the options window shows the real name.
    win.reset();
    const SettingsReadResult r = readSettingsFile(dir.path());
    ASSERT_EQ(r.code, SettingsRead::Ok);
    // Empties the roster first, so the name shown below can only come from the files.
    module1().roster.clear();
    module1().roster.strStudent = r.values.students;
    // Both forms must be put back: strStudent alone would bring up only "Lukasz Zólc" in the
    // window.
    module1().roster.studentName = r.values.studentNames;
    open();
    EXPECT_EQ(win->cboStudents->itemText(12), lukasz);
}
