// SPDX-License-Identifier: GPL-3.0-or-later
// The options window on its own: loading, the boxes, hover texts, Done,
// Help and About, driven with real mouse clicks and keys.
#include "Fsrs.h"
#include "OptionTable.h"
#include "OptionsTestKit.h"
#include "Password.h"
#include "QuizFile.h"
#include "ReviewSchedule.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmOptions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

// Rows are named by their key in test output.
void PrintTo(const OptionRow& row, std::ostream* os)
{
    *os << row.key;
}

namespace {
const QString kMsg = QStringLiteral("Cramdeck");

// A row without a control has no widget, so that is tested first. A true result also tells callers
// that field holds a bool Settings::*; std::get for that type would throw on a row of another
// kind.
bool isCheckBoxRow(const OptionRow& row)
{
    return row.control && optionControl(row) == OptionControl::CheckBox;
}

// Tests put their settings and roster into module1() after SetUp, then call open(), and the window
// loads from there. What the user does is checked both in the widgets, through get(), and in the
// shared settings.
class OptionsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        module1().reset();
        module1().settings.strProgramDir = dir.path();
        module1().settings.strQuizDir = dir.path();
    }
    void TearDown() override
    {
        ui::resetModals();
        win.reset();
    }
    frmOptions* open()
    {
        // A second call builds the new window before the assignment deletes the old one; pointers
        // taken with get() from the old window dangle afterwards.
        win = std::make_unique<frmOptions>(nullptr);
        win->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(win.get()));
        return win.get();
    }
    template <class T> T* get(const char* name) { return ui::child<T>(win.get(), QString::fromLatin1(name)); }

    TempStartDir dir;
    std::unique_ptr<frmOptions> win;
};

struct FlagSet {
    // The order matters: the brace lists below fill the flags by position, and the digits of the
    // test names follow it.
    bool overUnder, reverse, mix, track, force, stop, lock;
};
void PrintTo(const FlagSet& f, std::ostream* os)
{
    *os << "overUnder " << f.overUnder << " reverse " << f.reverse << " mix " << f.mix << " track " << f.track
        << " force " << f.force << " stop " << f.stop << " lock " << f.lock;
}

class OptionsLoading : public OptionsWindow, public ::testing::WithParamInterface<FlagSet> {};

TEST_P(OptionsLoading, ShowsTheFlagsAndWritesNothingElse)
{
    const FlagSet& f = GetParam();
    Settings& s = module1().settings;
    s.boolOverUnder = f.overUnder;
    s.boolReverseQA = f.reverse;
    s.boolMixOrder = f.mix;
    s.boolTrackMistakes = f.track;
    s.boolForceAnswerBox = f.force;
    s.boolStopDone = f.stop;
    s.boolLockEditor = f.lock;
    module1().roster.strStudent[7] = QStringLiteral("Gus");
    module1().roster.intStudent = 7;
    const Settings before = s;

    open();
    EXPECT_EQ(get<QRadioButton>("optOverUnder")->isChecked(), f.overUnder);
    EXPECT_EQ(get<QRadioButton>("optSideBySide")->isChecked(), !f.overUnder);
    EXPECT_EQ(get<QCheckBox>("chkReverseQA")->isChecked(), f.reverse);
    EXPECT_EQ(get<QCheckBox>("chkRandom")->isChecked(), f.mix);
    EXPECT_EQ(get<QCheckBox>("chkTrackMistakes")->isChecked(), f.track);
    EXPECT_EQ(get<QCheckBox>("chkForceAnswerBox")->isChecked(), f.force);
    EXPECT_EQ(get<QCheckBox>("chkStopDone")->isChecked(), f.stop);
    EXPECT_EQ(get<QCheckBox>("chkLockEditor")->isChecked(), f.lock);
    // Compares the whole struct, which also catches a setting outside the seven that filling the
    // boxes would have written back.
    EXPECT_EQ(s, before);

    auto* students = get<QComboBox>("cboStudents");
    ASSERT_EQ(students->count(), kStudentSlots);
    // An entry's index is its slot number, so free slots are listed too and nothing may be sorted
    // or left out.
    for (int i = 0; i < kStudentSlots; ++i)
        EXPECT_EQ(students->itemText(i), module1().roster.strStudent[size_t(i)]);
    EXPECT_EQ(students->currentIndex(), 7);
    EXPECT_EQ(students->currentText(), QStringLiteral("Gus"));
    EXPECT_EQ(get<QComboBox>("cboClear")->count(), 4);
    EXPECT_EQ(get<QComboBox>("cboClear")->currentIndex(), 0);
    EXPECT_TRUE(get<QLineEdit>("txtPassword")->text().isEmpty());
    EXPECT_TRUE(ui::labelText(win.get(), QStringLiteral("lblOptions")).isEmpty());
}

// All off, all on, and two alternating patterns that are each other's opposite. In the alternating
// ones neighbouring flags differ, so two neighbours wired to each other's boxes would fail.
INSTANTIATE_TEST_SUITE_P(Flags, OptionsLoading,
                         ::testing::Values(FlagSet{false, false, false, false, false, false, false},
                                           FlagSet{true, true, true, true, true, true, true},
                                           FlagSet{true, false, true, false, true, false, true},
                                           FlagSet{false, true, false, true, false, true, false}),
                         [](const auto& info) {
                             const FlagSet& f = info.param;
                             std::string n;
                             // Builds a name such as 1010101 for the third set, one digit per
                             // flag, which is unique and holds no characters GoogleTest forbids.
                             for (bool b : {f.overUnder, f.reverse, f.mix, f.track, f.force, f.stop, f.lock})
                                 n += b ? '1' : '0';
                             return n;
                         });

class OptionRowLoading : public OptionsWindow, public ::testing::WithParamInterface<OptionRow> {};

// Each option of the table, turned the other way alone, is what its box shows
// when the window opens; every other box shows its default.
TEST_P(OptionRowLoading, ItsBoxShowsTheOptionAlone)
{
    const OptionRow& flagRow = GetParam();
    Settings& s = module1().settings;
    // Turns the option away from its default, so one that defaults to false becomes true. Both
    // std::get calls need a bool row, which the filter in the instantiation guarantees.
    s.*std::get<bool Settings::*>(flagRow.field) = !std::get<bool>(flagRow.byDefault);
    const Settings before = s;
    open();
    for (const OptionRow& row : optionTable())
        if (isCheckBoxRow(row))
            EXPECT_EQ(get<QCheckBox>(row.control)->isChecked(), s.*std::get<bool Settings::*>(row.field))
                << row.control;
    EXPECT_EQ(s, before);
}

// The lambda is called on the spot and yields the check box rows alone. Each row's key becomes the
// test name, so keys have to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, OptionRowLoading, ::testing::ValuesIn([] {
                             std::vector<OptionRow> shown;
                             for (const OptionRow& row : optionTable())
                                 if (isCheckBoxRow(row))
                                     shown.push_back(row);
                             return shown;
                         }()),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(OptionsWindow, EveryBoxWritesItsFlagAtTheClick)
{
    Settings& s = module1().settings;
    std::vector<std::pair<const char*, bool Settings::*>> boxes;
    for (const OptionRow& row : optionTable())
        if (isCheckBoxRow(row))
            boxes.push_back({row.control, std::get<bool Settings::*>(row.field)});
    // Adding a check box row to the table means changing this count; it also stops the test if the
    // filter finds too few rows.
    ASSERT_EQ(boxes.size(), 9u);
    open();
    for (const auto& [name, flag] : boxes) {
        // Two rounds cover switching on and switching off, and leave the flag as it was for the
        // next box.
        for (int round = 0; round < 2; ++round) {
            const Settings before = s;
            ui::click(win.get(), QString::fromLatin1(name));
            EXPECT_EQ(s.*flag, !(before.*flag)) << name;
            EXPECT_EQ(get<QCheckBox>(name)->isChecked(), s.*flag) << name;
            Settings expected = before;
            expected.*flag = s.*flag;
            EXPECT_EQ(s, expected) << name << " changed another flag";
        }
    }
    // The two radio buttons share boolOverUnder, and each sets its own value instead of toggling:
    // Side by Side gives false, Over/Under true.
    ui::click(win.get(), QStringLiteral("optSideBySide"));
    EXPECT_FALSE(s.boolOverUnder);
    ui::click(win.get(), QStringLiteral("optOverUnder"));
    EXPECT_TRUE(s.boolOverUnder);
}

TEST_F(OptionsWindow, CaptionsShowOneAmpersandAndEveryControlHasAReadableName)
{
    open();
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Cramdeck Options"));
    // In a Qt caption && shows one ampersand and a single & marks the access key, so this reads
    // Reverse Question & Answer with Q as its key.
    EXPECT_EQ(get<QCheckBox>("chkReverseQA")->text(), QStringLiteral("Reverse &Question && Answer"));
    const std::pair<const char*, const char*> names[] = {
        {"cmdOkay", "Done"},
        {"cmdAbout", "About"},
        {"cmdHelp", "Help"},
        {"optOverUnder", "Over/Under"},
        {"optSideBySide", "Side by Side"},
        {"chkReverseQA", "Reverse Question & Answer"},
        {"chkRandom", "Mix Order of Questions"},
        {"chkTrackMistakes", "Track Mistakes in Quizzes"},
        {"txtPassword", "Password"},
        {"cmdNewPassword", "Delete Password"},
        {"chkLockEditor", "Lock Editor"},
        {"chkStopDone", "Stop Done and Next Until Quiz Is Complete"},
        {"chkForceAnswerBox", "Force Use of Answer Box and Auto Advance"},
        {"cmdGoClear", "Clear"},
        {"cmdViewResults", "View Quiz Results"},
        {"cmdNewStudent", "Add New Student"},
        {"cmdRemoveStudent", "Remove Student"},
    };
    std::vector<std::pair<const char*, QString>> all;
    for (const auto& [name, readable] : names)
        all.push_back({name, QString::fromLatin1(readable)});
    // Table rows are added with their own captions. A control that is also in the list above is
    // then checked twice, against the literal text and against the table.
    for (const OptionRow& row : optionTable())
        if (row.control)
            all.push_back({row.control, plainCaption(QString::fromUtf8(row.caption))});
    for (const auto& [name, readable] : all) {
        QWidget* w = ui::findNamed(win.get(), QString::fromLatin1(name));
        ASSERT_TRUE(w);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(a) << name;
        EXPECT_EQ(a->text(QAccessible::Name), readable) << name;
    }
    // Editable combo boxes report their text as their name here; theirs is
    // set on the widget, and the student box is labelled by its caption.
    EXPECT_EQ(get<QComboBox>("cboStudents")->accessibleName(), QStringLiteral("Student Name"));
    EXPECT_EQ(get<QComboBox>("cboClear")->accessibleName(), QStringLiteral("Clear Mistake Tracking"));
    EXPECT_EQ(get<QLabel>("lblStudentName")->buddy(), get<QComboBox>("cboStudents"));
    EXPECT_EQ(get<QLabel>("Label1")->buddy(), get<QLineEdit>("txtPassword"));
}

// Every option row's access key leads to its box alone; the window's one
// shared letter (L: Delete Password and Lock Editor) stays as it always was.
TEST_F(OptionsWindow, AccessKeysOfTheOptionRowsAreTheirsAlone)
{
    open();
    // Maps each lower-case access letter to the object names of the widgets that claim it.
    QMap<QChar, QStringList> owners;
    // Buttons and group boxes own their letter; a label counts only if it has a buddy, since
    // otherwise its letter leads nowhere.
    for (QWidget* w : win->findChildren<QWidget*>()) {
        QString caption;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            caption = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            caption = g->title();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            caption = l->text();
        // Doubled ampersands are removed first, so indexOf finds the access key and not a literal
        // ampersand: Reverse &Question && Answer gives q. A trailing & with nothing after it is
        // skipped.
        const qsizetype amp = caption.replace(QStringLiteral("&&"), QString()).indexOf(u'&');
        if (amp >= 0 && amp + 1 < caption.size())
            owners[caption[amp + 1].toLower()] << w->objectName();
    }
    for (const OptionRow& row : optionTable()) {
        if (!row.control)
            continue;
        QString caption = QString::fromUtf8(row.caption);
        // Depends on the C++17 rule that the subscripted expression is evaluated before the index,
        // so indexOf searches the caption after replace() has changed it.
        const QChar key =
            caption.replace(QStringLiteral("&&"), QString())[caption.indexOf(u'&') + 1].toLower();
        // A field's access key is its caption's, which leads to it.
        const QString owner = isCheckBoxRow(row)
                                  ? QString::fromLatin1(row.control)
                                  : QStringLiteral("lbl") + QString::fromLatin1(row.control).mid(3);
        // L is shared by two controls, so for it the number of owners is checked and not the name.
        if (key == u'l')
            EXPECT_EQ(owners[key].size(), 2) << row.control;
        else
            EXPECT_EQ(owners[key], QStringList{owner}) << row.control;
        // The label must lead to the field: for txtDesiredRetention the owner is
        // lblDesiredRetention, and its buddy has to be the spin box.
        if (!isCheckBoxRow(row)) {
            EXPECT_EQ(get<QLabel>(owner.toLatin1().constData())->buddy(), get<QWidget>(row.control));
        }
    }
    // Alt and the letter of a new option moves the focus to its box.
    auto* slip = get<QCheckBox>("chkAcceptSlip");
    // Qt delivers Alt shortcuts only to the active window, so the keys below wait for activation.
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    QTest::keyClick(win.get(), Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(slip->hasFocus());
    QTest::keyClick(win.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(get<QLineEdit>("txtSchedulerParameters")->hasFocus());
    QTest::keyClick(win.get(), Qt::Key_G, Qt::AltModifier);
    // The field is a spin box, so focus on a widget inside it is accepted too.
    EXPECT_TRUE(get<QWidget>("txtDesiredRetention")->isAncestorOf(QApplication::focusWidget()));
}

// The option boxes stand one under the other, inside the window, none over
// another control.
TEST_F(OptionsWindow, TheOptionRowsAreLaidOutInTheirColumns)
{
    open();
    std::vector<QWidget*> boxes;
    for (const OptionRow& row : optionTable())
        if (isCheckBoxRow(row))
            boxes.push_back(get<QCheckBox>(row.control));
    const QRect inside = win->rect();
    for (QWidget* w : win->findChildren<QWidget*>()) {
        // geometry() is relative to the parent, so only direct children can be compared with the
        // window's rectangle. Hidden and unnamed widgets are passed over.
        if (w->parentWidget() != win.get() || !w->isVisible() || w->objectName().isEmpty())
            continue;
        EXPECT_TRUE(inside.contains(w->geometry())) << w->objectName().toStdString();
        for (QWidget* box : boxes)
            if (box != w)
                EXPECT_FALSE(box->geometry().intersects(w->geometry()))
                    << box->objectName().toStdString() << " over " << w->objectName().toStdString();
    }
}

TEST_F(OptionsWindow, TabReachesEveryControl)
{
    open();
    const QStringList controls = {"cmdOkay",           "cmdAbout",
                                  "cmdHelp",           "frmQuizStyle",
                                  "chkReverseQA",      "chkRandom",
                                  "chkTrackMistakes",  "txtPassword",
                                  "cmdNewPassword",    "chkLockEditor",
                                  "chkStopDone",       "chkForceAnswerBox",
                                  "chkIgnoreCase",     "chkIgnoreAccents",
                                  "chkAcceptSlip",     "cboStudents",
                                  "cboClear",          "cmdGoClear",
                                  "cmdViewResults",    "cmdNewStudent",
                                  "cmdRemoveStudent",  "txtDesiredRetention",
                                  "txtNewCardsPerDay", "txtSchedulerParameters"};
    QSet<QString> reached;
    win->cmdOkay->setFocus();
    // 40 presses leave room beyond the 24 names listed, since one name can take several stops. The
    // current focus is recorded before Tab is sent, so cmdOkay counts.
    for (int i = 0; i < 40; ++i) {
        // Climbs from the focus widget towards the window, because a listed name may belong to a
        // container: focus on a child of frmQuizStyle counts as reaching frmQuizStyle.
        for (QWidget* w = QApplication::focusWidget(); w && w != win.get(); w = w->parentWidget())
            if (controls.contains(w->objectName()))
                reached.insert(w->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const QString& c : controls)
        EXPECT_TRUE(reached.contains(c)) << c.toStdString();
}

// Each hover must put its text into lblOptions, and the quiet controls must leave that text
// standing; moving off them all empties it.
TEST_F(OptionsWindow, HoverTextsAndTheControlsThatLeaveThemStanding)
{
    open();
    const std::pair<const char*, const char*> hovers[] = {
        {"cmdOkay", "I like it like that!"},
        {"cmdAbout", "About Cramdeck."},
        {"frmQuizStyle", "How do you want the Question and Answer Boxes displayed?"},
        {"chkReverseQA", "Check this box if you want to see the Answers first."},
        {"chkRandom", "Mix the Questions up or standard order."},
        {"chkTrackMistakes", "Check this box to turn Mistake Tracking on while you do Quizzes."},
        {"txtPassword", "Enter Password for protecting Advanced Features."},
        {"cmdNewPassword", "Clear the current Password."},
        {"chkLockEditor", "Enables/Disables saving in the Editor."},
        {"chkStopDone", "Disable exiting Quiz until all Questions have been answered."},
        {"chkForceAnswerBox", "Force use of Type-In Answer Box during Quiz."},
        {"lblStudentName", "Select current Student in box below."},
        {"cmdGoClear", "Select Mistake Tracking to clear and press Me."},
        {"cmdViewResults", "See a list of Student Scores on Quizzes."},
        {"cmdNewStudent", "Add a New Student to Open: slot in Student List."},
        {"cmdRemoveStudent", "Remove current Student from list of Students."},
    };
    std::vector<std::pair<const char*, const char*>> rows(std::begin(hovers), std::end(hovers));
    // The options of the table that were not in the window's first layout.
    for (const OptionRow& row : optionTable())
        if (row.control && std::none_of(std::begin(hovers), std::end(hovers),
                                        [&row](const auto& h) { return qstrcmp(h.first, row.control) == 0; }))
            rows.push_back({row.control, row.hint});
    // Six controls of the table have no entry in hovers. Another row with a control raises this
    // number unless its text is listed above.
    EXPECT_EQ(rows.size(), std::size(hovers) + 6);
    const char* silent[] = {"cmdHelp",       "Label1",      "lblOptions", "optOverUnder",
                            "optSideBySide", "cboStudents", "cboClear"};
    for (const auto& [name, text] : rows) {
        ui::hover(win.get(), QString::fromUtf8(name));
        EXPECT_EQ(ui::labelText(win.get(), QStringLiteral("lblOptions")), QString::fromUtf8(text)) << name;
        for (const char* quiet : silent) {
            ui::hover(win.get(), QString::fromLatin1(quiet));
            EXPECT_EQ(ui::labelText(win.get(), QStringLiteral("lblOptions")).toStdString(), text)
                << quiet << " after " << name;
        }
        ui::hover(win.get(), QString());
        EXPECT_TRUE(ui::labelText(win.get(), QStringLiteral("lblOptions")).isEmpty()) << name;
    }
}

// Done saves the quiz first and checks the student afterwards. With tracking on and an unnamed
// slot selected it refuses, yet the file is written, the clicked flags stay and the student is
// unchanged.
TEST_F(OptionsWindow, RefusedDoneHasAlreadySavedAndKeepsTheChangedFlags)
{
    const QString path = dir.file(QStringLiteral("words.cdk"));
    openMarkedQuiz(path, 0);
    QuizDocument& doc = module1().doc;
    doc.list(0).strListName = QStringLiteral("Changed words");
    doc.boolModified = true;
    module1().roster.strStudent[4] = QStringLiteral("Ann");
    // Slot 2 was given no name, which is what makes Done refuse.
    module1().roster.intStudent = 2;

    open();
    ui::click(win.get(), QStringLiteral("chkTrackMistakes"));
    ui::click(win.get(), QStringLiteral("chkReverseQA"));
    QString seen;
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    ui::click(win.get(), QStringLiteral("cmdOkay"));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("For Mistake Tracking to work you must select a Student."));
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(module1().roster.intStudent, 2);
    EXPECT_TRUE(module1().settings.boolTrackMistakes);
    EXPECT_TRUE(module1().settings.boolReverseQA);
    // Already false although the window is still open: the save came before the refusal.
    EXPECT_FALSE(doc.boolModified);
    QuizDocument onDisk;
    ASSERT_EQ(readQuizFile(path, onDisk).code, QuizRead::Ok);
    EXPECT_EQ(onDisk.list(0).strListName, QStringLiteral("Changed words"));

    // Choosing a named student lets Done through and makes it current.
    chooseEntry(get<QComboBox>("cboStudents"), 4);
    ui::click(win.get(), QStringLiteral("cmdOkay"));
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(module1().roster.intStudent, 4);
}

// Without tracking an unnamed slot is accepted, so slot 6 becomes current although nobody is
// entered there.
TEST_F(OptionsWindow, DoneWithoutTrackingMakesASelectedFreeSlotCurrent)
{
    open();
    chooseEntry(get<QComboBox>("cboStudents"), 6);
    // Escape has no button to reach; Enter anywhere presses Done.
    QTest::keyClick(get<QLineEdit>("txtPassword"), Qt::Key_Escape);
    EXPECT_TRUE(win->isVisible());
    QTest::keyClick(get<QLineEdit>("txtPassword"), Qt::Key_Return);
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(module1().roster.intStudent, 6);
}

// typed goes over the selected entry in the student box; refused says whether Done must object and
// leave the window open.
struct TypedOverCase {
    bool tracking;
    const char* typed;
    bool refused;
};
void PrintTo(const TypedOverCase& c, std::ostream* os)
{
    *os << (c.tracking ? "tracking, " : "no tracking, ") << '"' << c.typed << '"';
}

class TypedOverStudentBox : public OptionsWindow, public ::testing::WithParamInterface<TypedOverCase> {};

TEST_P(TypedOverStudentBox, DoneKeepsTheCurrentStudent)
{
    const TypedOverCase& c = GetParam();
    module1().roster.strStudent[1] = QStringLiteral("Ann");
    module1().roster.strStudent[3] = QStringLiteral("Bob");
    module1().roster.intStudent = 1;
    module1().settings.boolTrackMistakes = c.tracking;
    open();
    // Selects Bob first, so both the earlier selection and the typed text are wrong answers; slot
    // 1 has to stay current.
    chooseEntry(get<QComboBox>("cboStudents"), 3);
    typeOver(get<QComboBox>("cboStudents"), QString::fromLatin1(c.typed));
    // A catcher instead of expectModal, because half the cases expect no message and the same code
    // has to serve both.
    MessageCatcher messages;
    ui::click(win.get(), QStringLiteral("cmdOkay"));
    const QStringList seen = messages.take();
    if (c.refused) {
        EXPECT_EQ(seen, QStringList{"For Mistake Tracking to work you must select a Student."});
        EXPECT_TRUE(win->isVisible());
    } else {
        EXPECT_TRUE(seen.isEmpty());
        EXPECT_FALSE(win->isVisible());
    }
    EXPECT_EQ(module1().roster.intStudent, 1) << "typed text selects no student";
}

// With tracking on, typed text is refused; without it, Done closes the window. bob differs from
// the entry Bob only in case and Bo is its beginning, and neither may count as choosing it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedOverStudentBox,
    ::testing::Values(TypedOverCase{true, "Zed", true}, TypedOverCase{false, "Zed", false},
                      TypedOverCase{true, "bob", true}, TypedOverCase{false, "Bo", false}),
    [](const auto& info) {
        return std::string(info.param.tracking ? "Tracking_" : "NoTracking_") + info.param.typed;
    });

TEST_F(OptionsWindow, HelpWithoutAViewerSaysSoAndChangesNothing)
{
    open();
    // Changes a setting first, so that a reload or reset during the failed help call would show in
    // the comparison.
    ui::click(win.get(), QStringLiteral("chkRandom"));
    const Settings before = module1().settings;
    QString seen;
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    // The test program has no help viewer beside it.
    ui::click(win.get(), QStringLiteral("cmdHelp"));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Error Loading Help File!"));
    EXPECT_EQ(module1().settings, before);
    EXPECT_TRUE(win->isVisible());

    ui::expectModal(kMsg, ui::pressOkay(&seen));
    openHelp(win.get(), dir.file(QStringLiteral("no such viewer")), dir.file(QStringLiteral("cramdeck.hlp")));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Error Loading Help File!"));
}

TEST_F(OptionsWindow, HelpPassesTheHelpFileAsOneArgument)
{
    // A stand-in viewer that writes down the arguments it was given.
    const QString viewer = dir.file(QStringLiteral("viewer.sh"));
    const QString out = dir.file(QStringLiteral("args.txt"));
    {
        // Closed at the end of this scope, so the script is complete on disk before it is started.
        QFile f(viewer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Prints the argument count and then each argument, each followed by a bar. Writing to a
        // temporary name and moving it means the output file appears complete, so waiting for it
        // to exist is enough.
        f.write("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" '" + out.toUtf8() +
                "'\n");
    }
    QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Blanks, quotes, $HOME and a semicolon would be split or expanded if the path went through a
    // shell. The file need not exist, since the script only prints its name.
    const QString helpFile = dir.path() + QStringLiteral("/my \"quiz\" $HOME; dir/cramdeck.hlp");
    MessageCatcher messages;
    openHelp(nullptr, viewer, helpFile);
    // The viewer runs as a process of its own, so the result is waited for, at most five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out); }, 5000));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("1|") + helpFile + QStringLiteral("|"));
    EXPECT_TRUE(messages.take().isEmpty());
}

TEST_F(OptionsWindow, AboutShowsTitleVersionAndIcon)
{
    open();
    QString title, version;
    bool hasIcon = false;
    // The handler runs while the About window is open, so the texts are copied out for checking
    // after it has closed.
    ui::expectModal(QStringLiteral("About Cramdeck"), [&](QWidget* w) {
        title = ui::labelText(w, QStringLiteral("lblTitle"));
        version = ui::labelText(w, QStringLiteral("lblVersion"));
        auto* pic = ui::child<QLabel>(w, QStringLiteral("Picture1"));
        hasIcon = pic && !pic->pixmap().isNull();
        // Return closes the modal window; until then the click on cmdAbout does not come back.
        ui::key(w->focusWidget(), Qt::Key_Return);
    });
    ui::click(win.get(), QStringLiteral("cmdAbout"));
    ui::verifyModals();
    EXPECT_EQ(title, QStringLiteral("Cramdeck"));
    EXPECT_EQ(version, QStringLiteral("Version 1.0.3"));
    // The label and the application version are checked separately, so a new version number has to
    // be changed in both lines.
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.0.3"));
    EXPECT_TRUE(hasIcon);
    EXPECT_TRUE(win->isVisible());
}

TEST_F(OptionsWindow, ViewQuizResultsShowsTheResultsOverTheOptions)
{
    openMarkedQuiz(dir.file(QStringLiteral("quiz.cdk")), 0);
    open();
    QWidget* owner = nullptr;
    ui::expectModal(QStringLiteral("Cramdeck Quiz Results"), [&owner](QWidget* w) {
        // Read while the results window is up, as it may be gone once the click returns;
        // afterwards only the pointer value is compared.
        owner = w->parentWidget();
        ui::click(w, QStringLiteral("cmdOkay"));
    });
    ui::click(win.get(), QStringLiteral("cmdViewResults"));
    ui::verifyModals();
    EXPECT_EQ(owner, win.get());
    EXPECT_TRUE(win->isVisible());
}

} // namespace

// The spaced repetition options typed as a teacher types them: a parameter
// list of the wrong length is refused at Done with the teacher's text kept,
// the right one is stored as it is typed and reaches the scheduler.
TEST_F(OptionsWindow, SchedulerParametersAreCheckedAtDoneAndStoredWhenRight)
{
    Settings& s = module1().settings;
    open();
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    auto* field = get<QLineEdit>("txtSchedulerParameters");
    EXPECT_TRUE(field->text().isEmpty()) << "the defaults";
    QTest::keyClick(win.get(), Qt::Key_U, Qt::AltModifier);
    ASSERT_TRUE(field->hasFocus());

    QStringList values;
    // QString::number gives up to six significant digits, and the same texts are expected back
    // when the window is reopened.
    for (const double w : fsrs::kDefaultParameters)
        values << QString::number(w);
    // Gives the fourth value a known number, which is followed into the settings and the scheduler
    // options below.
    values[3] = QStringLiteral("5.5");
    const QString twenty = values.mid(0, 20).join(QStringLiteral(", "));
    QTest::keyClicks(field, twenty);
    QString seen;
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    // Return in the field presses Done, so the refusal appears during this key press and the
    // expectation has to be in place before it.
    QTest::keyClick(field, Qt::Key_Return);
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Paste 21 Parameters separated by Commas or Spaces, not 20."));
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(field->text(), twenty) << "the teacher's text stays";
    EXPECT_EQ(win->focusWidget(), field) << "back in the field";
    EXPECT_TRUE(s.dblSchedulerParameters.isEmpty()) << "nothing wrong is stored";

    // A word where a number belongs is named.
    QTest::keyClicks(field, QStringLiteral(" x0.15"));
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    ui::click(win.get(), QStringLiteral("cmdOkay"));
    ui::verifyModals();
    // The kept text ends at the twentieth value, so what was typed after the blank is counted as
    // the twenty-first.
    EXPECT_EQ(seen, QStringLiteral("Parameter 21 is not a Number: x0.15"));
    EXPECT_TRUE(win->isVisible());

    // Replaces the refused text. This time blanks separate the values, where commas did before.
    field->selectAll();
    QTest::keyClicks(field, values.join(QStringLiteral(" ")));
    // The message windows may have taken the activation, and the access keys below need it back.
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));

    // The retention and the new cards a day by their access keys.
    QTest::keyClick(win.get(), Qt::Key_G, Qt::AltModifier);
    // Selects the old number, so the typed one replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0.8"));
    // Stored while typing, before Done is pressed.
    EXPECT_DOUBLE_EQ(s.dblDesiredRetention, 0.8);
    QTest::keyClick(win.get(), Qt::Key_Y, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    EXPECT_EQ(s.intNewCardsPerDay, 3);
    ui::click(win.get(), QStringLiteral("cmdOkay"));
    EXPECT_FALSE(win->isVisible());
    ASSERT_EQ(s.dblSchedulerParameters.size(), fsrs::kParameterCount);
    EXPECT_EQ(s.dblSchedulerParameters[3], 5.5);
    EXPECT_EQ(reviewOptionsFrom(s).w[3], 5.5) << "what the quiz and the charts schedule with";
    EXPECT_EQ(reviewOptionsFrom(s).desiredRetention, 0.8);
    EXPECT_EQ(reviewOptionsFrom(s).newCardsPerDay, 3);

    // Opened again, the fields show what is stored.
    open();
    // Shown with commas although the values were typed with blanks, so the text is built from the
    // stored numbers.
    EXPECT_EQ(get<QLineEdit>("txtSchedulerParameters")->text(), values.join(QStringLiteral(", ")));
    EXPECT_DOUBLE_EQ(get<QDoubleSpinBox>("txtDesiredRetention")->value(), 0.8);
}

// Under the password the spaced repetition fields are locked like the other
// teacher's options, and show what is stored.
TEST_F(OptionsWindow, TheReviewFieldsAreLockedByThePassword)
{
    Settings& s = module1().settings;
    // The settings keep a hash and not the password itself. It has to be there before open(), as
    // the fields are expected locked from the start.
    s.strPassword = *hashPassword(QStringLiteral("pw"));
    s.dblDesiredRetention = 0.85;
    open();
    for (const char* name : {"txtDesiredRetention", "txtNewCardsPerDay", "txtSchedulerParameters"})
        EXPECT_FALSE(get<QWidget>(name)->isEnabled()) << name;
    EXPECT_DOUBLE_EQ(get<QDoubleSpinBox>("txtDesiredRetention")->value(), 0.85);
    // The fields unlock with the typing alone; no Return or Done follows.
    QTest::keyClicks(win->txtPassword, QStringLiteral("pw"));
    for (const char* name : {"txtDesiredRetention", "txtNewCardsPerDay", "txtSchedulerParameters"})
        EXPECT_TRUE(get<QWidget>(name)->isEnabled()) << name;
}
