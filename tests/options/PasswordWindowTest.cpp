// SPDX-License-Identifier: GPL-3.0-or-later
// The options password on the real window: its whole life as a table of
// keystrokes, and what stays usable under the lock.
#include "OptionTable.h"
#include "OptionsTestKit.h"
#include "Password.h"
#include "SettingsFile.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives frmOptions with key events and clicks to test how its password is set, asked for and
// deleted. kLife holds one step per row: run() performs it, lockState() reads the result off the
// controls, and settingsLine12() writes the settings file and reads the password line back.
// Window, typed text and stored hash carry over from row to row, so a row cannot be moved or
// dropped alone. The remaining tests each start from their own password state. Settings and roster
// live in the shared module1(), which SetUp resets before each test.
enum class Do { Open, Keys, Backspace, Leave, Done, Delete, CancelDelete };
// Pending means a password is stored but boolIsPassword() is still false, so nothing is locked
// until the window is opened again. Unlocked has the same controls enabled, but boolIsPassword()
// is true because the stored password has been typed correctly. No row expects Mixed, so a
// half-applied lock fails whichever row it appears in.
enum class Lock { NoPassword, Pending, Locked, Unlocked, Closed, Mixed };

// Lets a failed row print "locked" against "unlocked" instead of two bare enum numbers.
const char* lockName(Lock l)
{
    switch (l) {
    case Lock::NoPassword:
        return "no password";
    case Lock::Pending:
        return "pending";
    case Lock::Locked:
        return "locked";
    case Lock::Unlocked:
        return "unlocked";
    case Lock::Closed:
        return "closed";
    case Lock::Mixed:
        return "mixed";
    }
    // The switch has no default, so only a value outside the enumerators gets here.
    return "?";
}

// The checks run once per row, after its last key. To test the state between two letters, give
// each its own row, as "d", "o", "g" do; "og" in one row is checked only as "dog".
struct Step {
    Do act;
    const char* text; // keys typed, or the entry given to Delete Password
    Lock expect;
    const char* message;  // the one message this step shows, if any
    // While a stored password is being asked for, this stays "dog" whatever the box holds: those
    // keys are compared with the password and must not replace it.
    const char* password; // the text strPassword must be the hash of; null: none stored
};

constexpr char kNotice[] = "When you exit Options the Password will be enabled.";
constexpr char kDeleted[] = "Password Deleted!";

// The box text builds up within one opening. After the second Open, "d" and "do" stay locked,
// "dog" unlocks, "dogs" locks again, and one Backspace returns to "dog" and unlocks. The next Open
// starts with an empty box, so "DOG" is the whole entry there and fails on case alone.
const Step kLife[] = {
    {Do::Open, "", Lock::NoPassword, nullptr, nullptr},
    // No password yet: a wrong entry deletes nothing, the empty one "deletes" it.
    {Do::Delete, "zz", Lock::NoPassword, nullptr, nullptr},
    {Do::Delete, "", Lock::NoPassword, kDeleted, nullptr},
    // The notice waits until the box is left or Done is pressed.
    {Do::Keys, "c", Lock::Pending, nullptr, "c"},
    {Do::Keys, "a", Lock::Pending, nullptr, "ca"},
    {Do::Backspace, "", Lock::Pending, nullptr, "c"},
    {Do::Backspace, "", Lock::NoPassword, nullptr, nullptr},
    {Do::Keys, "d", Lock::Pending, nullptr, "d"},
    {Do::Keys, "og", Lock::Pending, nullptr, "dog"},
    {Do::Done, "", Lock::Closed, kNotice, "dog"},
    {Do::Open, "", Lock::Locked, nullptr, "dog"},
    {Do::Keys, "d", Lock::Locked, nullptr, "dog"},
    {Do::Keys, "o", Lock::Locked, nullptr, "dog"},
    {Do::Keys, "g", Lock::Unlocked, nullptr, "dog"},
    {Do::Keys, "s", Lock::Locked, nullptr, "dog"},
    {Do::Backspace, "", Lock::Unlocked, nullptr, "dog"},
    {Do::Done, "", Lock::Closed, nullptr, "dog"},
    {Do::Open, "", Lock::Locked, nullptr, "dog"},
    {Do::Keys, "DOG", Lock::Locked, nullptr, "dog"},
    {Do::CancelDelete, "dog", Lock::Locked, nullptr, "dog"},
    {Do::Delete, "Dog", Lock::Locked, nullptr, "dog"},
    {Do::Delete, "dog", Lock::NoPassword, kDeleted, nullptr},
    // A new password in the same opening: the first notice of this opening.
    {Do::Keys, "x", Lock::Pending, nullptr, "x"},
    {Do::Leave, "", Lock::Pending, kNotice, "x"},
    // Shown once in an opening, however often the box is left.
    {Do::Keys, "y", Lock::Pending, nullptr, "xy"},
    {Do::Leave, "", Lock::Pending, nullptr, "xy"},
    {Do::Delete, "xy", Lock::NoPassword, kDeleted, nullptr},
    {Do::Done, "", Lock::Closed, nullptr, nullptr},
    {Do::Open, "", Lock::NoPassword, nullptr, nullptr},
};

class PasswordWindow : public ::testing::Test {
protected:
    // module1() is shared by every test, so it is reset before a test adds its own settings. The
    // program directory then points at the temporary one, which is where settingsLine12() writes.
    void SetUp() override
    {
        module1().reset();
        module1().settings.strProgramDir = dir.path();
    }
    void TearDown() override
    {
        ui::resetModals();
        win.reset();
    }
    // Tests that need a stored password or a student put it into module1() before calling this. On
    // a repeated call the new window is built before the assignment destroys the old one; in kLife
    // each earlier window has been closed by Done by then.
    void open()
    {
        win = std::make_unique<frmOptions>(nullptr);
        win->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(win.get()));
    }
    // Needed before keys that go to whichever widget has the focus, and before leaving the box by
    // Tab. Activation is waited for first because a widget only gets keyboard focus inside the
    // active window.
    void focusPasswordBox()
    {
        win->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(win.get()));
        win->txtPassword->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([this] { return win->txtPassword->hasFocus(); }));
    }
    QWidget* named(const char* n) { return ui::findNamed(win.get(), QString::fromLatin1(n)); }

    // Judges the lock by what the user could do: how many of the advanced controls are enabled and
    // how many clear choices are offered. Every state needs all its signs to agree, and anything
    // in between is Mixed.
    Lock lockState()
    {
        // Comes first because the controls are looked up through win, and a window that Done has
        // closed still exists but is no longer visible.
        if (!win || !win->isVisible())
            return Lock::Closed;
        // These three buttons have the lock in common with the options marked locked in
        // optionTable(), so a newly locked row there is counted here without a change.
        std::vector<const char*> advanced = {"cmdViewResults", "cmdNewStudent", "cmdRemoveStudent"};
        for (const OptionRow& row : optionTable())
            if (row.locked)
                advanced.push_back(row.control);
        const int all = int(advanced.size());
        int enabled = 0;
        for (const char* a : advanced)
            enabled += named(a)->isEnabled() ? 1 : 0;
        const int choices = win->cboClear->count();
        const bool stored = !module1().settings.strPassword.isEmpty();
        // All controls are usable and no password is being asked for, so only the stored hash
        // tells a password just typed from none at all.
        if (enabled == all && choices == 4 && !win->boolIsPassword())
            return stored ? Lock::Pending : Lock::NoPassword;
        if (stored && win->boolIsPassword() && enabled == all && choices == 4)
            return Lock::Unlocked;
        // Locked means not one advanced control is enabled and a single clear choice is left. If
        // even one control stayed enabled, the result would be Mixed.
        if (stored && win->boolIsPassword() && enabled == 0 && choices == 1)
            return Lock::Locked;
        return Lock::Mixed;
    }

    // Line 12 of the settings file as Quit would write it now.
    QByteArray settingsLine12()
    {
        const Module1& m = module1();
        EXPECT_TRUE(writeSettingsFile(dir.path(), m.settings, m.roster.strStudent));
        QFile f(dir.file(QString::fromLatin1(kSettingsFileName)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        return lines.size() > 11 ? lines[11].chopped(1) : QByteArray();
    }

    void run(const Step& s)
    {
        switch (s.act) {
        case Do::Open:
            open();
            break;
        case Do::Keys:
            // Keys are sent straight to the box, so these rows work even after a Leave row has
            // moved the focus away.
            QTest::keyClicks(win->txtPassword, QString::fromLatin1(s.text));
            break;
        case Do::Backspace:
            QTest::keyClick(win->txtPassword, Qt::Key_Backspace);
            break;
        case Do::Leave:
            // Tab on to the next control, then let the queued notice come.
            focusPasswordBox();
            ui::key(win->txtPassword, Qt::Key_Tab);
            // The notice is queued, not shown during the key press. Without this pause it could
            // turn up in the next row, where it is not expected.
            QTest::qWait(200);
            break;
        case Do::Done:
            ui::click(win.get(), QStringLiteral("cmdOkay"));
            break;
        case Do::Delete:
        case Do::CancelDelete: {
            QString prompt;
            const bool cancel = s.act == Do::CancelDelete;
            const QString entry = QString::fromLatin1(s.text);
            // The handler is set up before the click that opens the dialog. It takes prompt by
            // reference, so prompt may only be read after verifyModals(); had the handler not run,
            // prompt would be empty and the comparison below would fail.
            ui::expectModal(QStringLiteral("Delete Password"), [&prompt, cancel, entry](QWidget* w) {
                prompt = ui::labelText(w, QStringLiteral("lblPasswordText"));
                ui::type(w, QStringLiteral("txtPassword"), entry);
                // Sent to the focused widget, as from a keyboard, so Return and Escape must work
                // from the entry box itself.
                ui::key(w->focusWidget(), cancel ? Qt::Key_Escape : Qt::Key_Return);
            });
            ui::click(win.get(), QStringLiteral("cmdNewPassword"));
            ui::verifyModals();
            EXPECT_EQ(prompt, QStringLiteral("Enter Old Password."));
            break;
        }
        }
    }

    // Declared before win, so the directory is destroyed after the window.
    TempStartDir dir;
    std::unique_ptr<frmOptions> win;
};

TEST_F(PasswordWindow, WholeLifeKeystrokeByKeystroke)
{
    // Lives through the whole loop. Each take() must return just the messages since the one
    // before, so a late or repeated notice is charged to the row where it appears.
    MessageCatcher messages;
    int row = 0;
    for (const Step& s : kLife) {
        SCOPED_TRACE(::testing::Message() << "row " << row++ << " (" << s.text << ")");
        run(s);
        // A row without a message expects an empty list, so an unwanted message fails just as a
        // missing one does.
        const QStringList expected = s.message ? QStringList{QString::fromLatin1(s.message)} : QStringList{};
        EXPECT_EQ(messages.take(), expected);
        EXPECT_STREQ(lockName(lockState()), lockName(s.expect));

        // The message tells a deletion that worked from a refused one: after "Dog" is refused, the
        // box may keep its text.
        if (s.act == Do::Delete && s.message) {
            EXPECT_TRUE(win->txtPassword->text().isEmpty()) << "a deleted password empties the box";
        }

        const QString& stored = module1().settings.strPassword;
        const QByteArray line = settingsLine12();
        if (!s.password) {
            EXPECT_TRUE(stored.isEmpty());
            EXPECT_EQ(line, QByteArray("\"\""));
            continue;
        }
        const QString pw = QString::fromLatin1(s.password);
        // An argon2id string contains a salt, so the stored text is checked through
        // passwordMatches() and not against a fixed value.
        EXPECT_TRUE(passwordMatches(pw, stored)) << stored.toStdString();
        EXPECT_TRUE(line.startsWith("\"$argon2id$")) << line.constData();
        // The file must carry the same hash that is in memory, in quotes; the next check makes
        // sure the typed password itself is not what was written.
        EXPECT_EQ(line, "\"" + stored.toLatin1() + "\"");
        EXPECT_NE(line, "\"" + pw.toLatin1() + "\"");
    }
}

TEST_F(PasswordWindow, DeletedPasswordEmptiesTheBoxAndBringsBackEveryChoice)
{
    // Stored before open(), so the window comes up locked rather than pending.
    module1().settings.strPassword = *hashPassword(QStringLiteral("key"));
    open();
    QTest::keyClicks(win->txtPassword, QStringLiteral("ke"));
    // "ke" is one letter short of "key", so the lock still holds. Without this check, the four
    // choices expected below could have been there all along.
    ASSERT_EQ(win->cboClear->count(), 1);
    MessageCatcher messages;
    ui::expectModal(QStringLiteral("Delete Password"), [](QWidget* w) {
        ui::type(w, QStringLiteral("txtPassword"), QStringLiteral("key"));
        // Confirms with the button, where the keystroke table uses Return.
        ui::click(w, QStringLiteral("cmdOK"));
    });
    ui::click(win.get(), QStringLiteral("cmdNewPassword"));
    ui::verifyModals();
    EXPECT_EQ(messages.take(), QStringList{kDeleted});
    EXPECT_TRUE(win->txtPassword->text().isEmpty());
    EXPECT_EQ(win->cboClear->count(), 4);
    EXPECT_EQ(win->cboClear->currentIndex(), 0);
    EXPECT_TRUE(module1().settings.strPassword.isEmpty());
    EXPECT_FALSE(win->boolIsPassword());
}

// A teacher typing a new password at an ordinary speed: every key reaches the
// box, and the notice comes when the box is left, so the password is the whole
// text typed, never its first letter.
TEST_F(PasswordWindow, APasswordTypedAtOnceKeepsEveryKeyAndTheNoticeComesOnLeaving)
{
    open();
    focusPasswordBox();
    MessageCatcher messages;
    // Gets no widget to type into, so the box must already have the focus.
    ui::typeAhead(QStringLiteral("tiger7"));
    EXPECT_EQ(win->txtPassword->text(), QStringLiteral("tiger7"));
    EXPECT_TRUE(passwordMatches(QStringLiteral("tiger7"), module1().settings.strPassword));
    // Gives a notice wrongly queued by a keystroke time to appear before the check.
    QTest::qWait(100);
    EXPECT_TRUE(messages.take().isEmpty()) << "no window while typing";

    // Tab to the next control: the notice, in its own words, once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Collects until the first message arrives or three seconds pass. The wait's own result is
    // ignored, because after a timeout the list is still empty and the comparison below fails and
    // shows it.
    QStringList seen;
    (void)QTest::qWaitFor(
        [&] {
            seen += messages.take();
            return !seen.isEmpty();
        },
        3000);
    EXPECT_EQ(seen, QStringList{kNotice});
    EXPECT_EQ(win->txtPassword->text(), QStringLiteral("tiger7"));

    // Keys typed after the notice go on reaching the box.
    focusPasswordBox();
    // The new keys must be added after "tiger7"; if regaining the focus had selected the old text,
    // they would replace it.
    ui::typeAhead(QStringLiteral("!x"));
    EXPECT_EQ(win->txtPassword->text(), QStringLiteral("tiger7!x"));
    EXPECT_TRUE(passwordMatches(QStringLiteral("tiger7!x"), module1().settings.strPassword));
    ui::click(win.get(), QStringLiteral("cmdOkay"));
    EXPECT_FALSE(win->isVisible());
    EXPECT_TRUE(messages.take().isEmpty()) << "the notice came once in this opening";
}

TEST_F(PasswordWindow, SixteenthCharacterCannotBeTyped)
{
    open();
    MessageCatcher messages;
    // Seventeen letters are typed. The first fifteen, a to o, are kept, p and q are dropped, and
    // the stored hash must belong to those fifteen.
    QTest::keyClicks(win->txtPassword, QStringLiteral("abcdefghijklmnopq"));
    EXPECT_EQ(win->txtPassword->text(), QStringLiteral("abcdefghijklmno"));
    EXPECT_TRUE(passwordMatches(QStringLiteral("abcdefghijklmno"), module1().settings.strPassword));
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_EQ(win->txtPassword->displayText(), QString(15, QLatin1Char('*')));
}

TEST_F(PasswordWindow, UnderTheLockAStudentKeepsTheQuizRulesAndTheFirstClearChoice)
{
    Settings& s = module1().settings;
    s.strPassword = *hashPassword(QStringLiteral("pw"));
    s.boolStopDone = true;
    // Gives the Done step at the end a named student to choose. Mistake tracking is switched on
    // along the way, and with it Done asks for one.
    module1().roster.strStudent[2] = QStringLiteral("Ann");
    open();
    auto* stop = ui::child<QCheckBox>(win.get(), QStringLiteral("chkStopDone"));
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(stop->isChecked()) << "a disabled box still shows its value";

    ui::click(win.get(), QStringLiteral("chkStopDone"));
    ui::click(win.get(), QStringLiteral("chkLockEditor"));
    EXPECT_TRUE(s.boolStopDone);
    EXPECT_FALSE(s.boolLockEditor);
    // Every option the table locks, the lenient grading among them.
    for (const OptionRow& row : optionTable()) {
        if (!row.locked)
            continue;
        // A copy of all settings, so a click on a locked control that changes some other field is
        // caught as well.
        const Settings before = s;
        ui::click(win.get(), QString::fromLatin1(row.control));
        EXPECT_EQ(s, before) << row.key;
        EXPECT_FALSE(named(row.control)->isEnabled()) << row.key;
    }

    // These controls stay usable under the lock. Their names do not match the fields they are
    // checked through: chkRandom goes with boolMixOrder and optSideBySide with boolOverUnder.
    ui::click(win.get(), QStringLiteral("chkReverseQA"));
    ui::click(win.get(), QStringLiteral("chkRandom"));
    ui::click(win.get(), QStringLiteral("chkTrackMistakes"));
    ui::click(win.get(), QStringLiteral("optSideBySide"));
    EXPECT_TRUE(s.boolReverseQA);
    EXPECT_FALSE(s.boolMixOrder);
    EXPECT_TRUE(s.boolTrackMistakes);
    EXPECT_FALSE(s.boolOverUnder);
    for (const char* usable :
         {"cmdGoClear", "cmdNewPassword", "txtPassword", "cboStudents", "cmdHelp", "cmdAbout", "cmdOkay"})
        EXPECT_TRUE(ui::findNamed(win.get(), QString::fromLatin1(usable))->isEnabled()) << usable;
    ASSERT_EQ(win->cboClear->count(), 1);
    EXPECT_EQ(win->cboClear->itemText(0), QStringLiteral("Clear Tracking for This Student in Current List."));

    // Every keystroke refills the clear choices and selects the first.
    QTest::keyClicks(win->txtPassword, QStringLiteral("pw"));
    ASSERT_EQ(win->cboClear->count(), 4);
    // Moves off the first entry, since an index of 0 after the next keystrokes would otherwise
    // prove nothing.
    chooseEntry(win->cboClear, 2);
    // "pw" becomes "p" and then "pw" again, so the list shrinks and refills and the earlier choice
    // of entry 2 is lost.
    QTest::keyClick(win->txtPassword, Qt::Key_Backspace);
    QTest::keyClicks(win->txtPassword, QStringLiteral("w"));
    EXPECT_EQ(win->cboClear->count(), 4);
    EXPECT_EQ(win->cboClear->currentIndex(), 0);

    // The current student can still be chosen.
    chooseEntry(win->cboStudents, 2);
    // Choosing an entry does not by itself change intStudent; Done takes the choice over.
    QTest::keyClick(win->cmdOkay, Qt::Key_Return);
    EXPECT_EQ(module1().roster.intStudent, 2);
}

} // namespace
