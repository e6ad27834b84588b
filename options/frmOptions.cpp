// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmOptions.h"

#include "Translations.h"

#include "ClearTracking.h"
#include "MessageWindow.h"
#include "OptionTable.h"
#include "Roster.h"
#include "SharedOperations.h"
#include "Translations.h"
#include "frmAbout.h"
#include "frmAddStudent.h"
#include "frmChangePassword.h"
#include "frmDel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <type_traits>

#include "SharedState.h"
#include "frmResults.h"

namespace {
// These texts are only marked for translation here and go through tr() when shown, since no
// translator is installed yet while constants are set up. The context must stay "frmOptions", the
// one frmOptions::tr() looks in.
constexpr char kHelpError[] = QT_TRANSLATE_NOOP("frmOptions", "Error Loading Help File!");
constexpr char kPasswordNotice[] =
    QT_TRANSLATE_NOOP("frmOptions", "When you exit Options the Password will be enabled.");
constexpr char kPasswordDeleted[] = QT_TRANSLATE_NOOP("frmOptions", "Password Deleted!");

// The name of the label in front of an option's field, kept for the
// program's life as the window kit keeps names.
const char* labelNameFor(const char* control)
{
    // Swaps the three-letter prefix for "lbl", so "txtSteps" gives "lblSteps"; a control name must
    // have at least three characters. The map is static and its nodes never move, so a returned
    // pointer stays valid however many names are added later.
    static std::map<std::string, std::string> names;
    std::string& name = names[control];
    if (name.empty())
        name = "lbl" + std::string(control + 3);
    return name.c_str();
}

// Writes the fewest digits that read back as the same number, with a point for the decimals in any
// locale, so the commas can only be separators: 0.4 and 1.5 give "0.4, 1.5". An empty list gives
// an empty text.
QString listText(const QList<double>& values)
{
    QStringList parts;
    for (const double d : values)
        parts << QString::number(d, 'g', QLocale::FloatingPointShortest);
    return parts.join(QStringLiteral(", "));
}

} // namespace

// Works in a fixed order: lay out the table from top to bottom, build the controls, tie each
// option row to its control, connect the handlers, fill the languages, then load the settings. The
// control pointers are unset until build() has run, and load() relies on the handlers being
// connected.
frmOptions::frmOptions(QWidget* owner) : CramdeckDialog(owner, tr("Cramdeck Options"), 7800, 5520)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowIcon(cramdeckIcon(QStringLiteral("options")));

    using namespace kit;
    std::vector<Control> table = {
        {.name = "cmdOkay",
         .kind = Kind::PictureButton,
         .caption = QT_TR_NOOP("&Done"),
         .place = {120, 120},
         .hint = QT_TR_NOOP("I like it like that!"),
         .icon = "done",
         .into = cmdOkay},
        {.name = "cmdAbout",
         .kind = Kind::PictureButton,
         .caption = QT_TR_NOOP("&About"),
         .place = {120, 960},
         .hint = QT_TR_NOOP("About Cramdeck."),
         .icon = "about",
         .into = cmdAbout},
        {.name = "cmdHelp",
         .kind = Kind::PictureButton,
         .caption = QT_TR_NOOP("&Help"),
         .place = {120, 1800},
         .icon = "help",
         .into = cmdHelp},
        {.name = "lblOptions", .kind = Kind::HintLabel, .place = {1140, 120, 6540, 540}, .into = lblOptions},
        {.name = "frmQuizStyle",
         .kind = Kind::Frame,
         .caption = QT_TR_NOOP("Qui&z Style"),
         .place = {1140, 660, 2400, 1140},
         .hint = QT_TR_NOOP("How do you want the Question and Answer Boxes displayed?"),
         .accessible = QT_TR_NOOP("Quiz Style"),
         .into = frmQuizStyle},
        {.name = "optOverUnder",
         .kind = Kind::OptionButton,
         .caption = QT_TR_NOOP("&Over/Under"),
         .place = {120, 300, 2160, 270},
         .parent = "frmQuizStyle",
         .into = optOverUnder},
        {.name = "optSideBySide",
         .kind = Kind::OptionButton,
         .caption = QT_TR_NOOP("&Side by Side"),
         .place = {120, 780, 2160, 270},
         .parent = "frmQuizStyle",
         .into = optSideBySide},
    };
    // The option rows come from the option table, down two columns: the quiz
    // rules beside the quiz style, the teacher's rules under the password.
    const auto rowsFor = [](OptionPlace place) {
        // The rows carry no place, which addColumn() works out, and no .into pointer: their
        // controls are found again by name after build().
        std::vector<Control> rows;
        for (const OptionRow& row : optionTable())
            if (row.place == place)
                rows.push_back(
                    {.name = row.control, .kind = Kind::CheckBox, .caption = row.caption, .hint = row.hint});
        return rows;
    };
    const int quizEnd =
        addColumn(table, {.left = 3720, .top = 720, .width = 3960}, rowsFor(OptionPlace::QuizRules));
    // The quiz style frame ends at 660 + 1140 = 1800, so the line below must clear both that and
    // the rules beside it. With quizEnd at 1500 the line lies at 1860; with quizEnd at 2100 it
    // moves down to 2160, and the password row and the teacher's rules move with it.
    const int rules = std::max(1800, quizEnd); // the foot of the quiz style and its rules
    table.push_back({.name = "Line1", .kind = Kind::Line, .place = {1140, rules + 60, 6540, 30}});
    table.push_back({.name = "Label1",
                     .kind = Kind::Label,
                     .caption = QT_TR_NOOP("&Password"),
                     .place = {1140, rules + 240, 1020, 300},
                     .buddy = "txtPassword",
                     .into = Label1});
    table.push_back({.name = "txtPassword",
                     .kind = Kind::PasswordBox,
                     .place = {2160, rules + 180, 2820, 420},
                     .hint = QT_TR_NOOP("Enter Password for protecting Advanced Features."),
                     .accessible = QT_TR_NOOP("Password"),
                     .boldPoints = 12,
                     .into = txtPassword});
    table.push_back({.name = "cmdNewPassword",
                     .kind = Kind::Button,
                     .caption = QT_TR_NOOP("De&lete Password"),
                     .place = {5100, rules + 180, 2580, 420},
                     .hint = QT_TR_NOOP("Clear the current Password."),
                     .into = cmdNewPassword});
    int foot = addColumn(table, {.left = 1140, .top = rules + 720, .width = 6540},
                         rowsFor(OptionPlace::TeacherRules));
    // The spaced repetition options: a caption and its field on each line,
    // in a group under the teacher's rules that the password locks too.
    std::vector<Control> captions, fields;
    for (const OptionRow& row : optionTable()) {
        if (row.place != OptionPlace::Reviews)
            continue;
        captions.push_back({.name = labelNameFor(row.control),
                            .kind = Kind::Label,
                            .caption = row.caption,
                            .parent = "frmReviews",
                            .buddy = row.control});
        Control field{.name = row.control, .kind = Kind::TextBox, .hint = row.hint, .parent = "frmReviews"};
        // A number gets a spin box in place of the plain text field. The binding loop below
        // recognises it by its class, so this choice and the type of the row's field must agree.
        if (optionControl(row) == OptionControl::NumberBox)
            field.make = [](QWidget* parent) -> QWidget* { return new QDoubleSpinBox(parent); };
        fields.push_back(std::move(field));
    }
    const int reviewsTop = foot + 60;
    // Kept as an index because adding the fields can move the vector's storage, which would leave
    // a pointer or reference dangling. The frame goes in before its children, with height 0 until
    // their end is known.
    const size_t frameAt = table.size();
    table.push_back({.name = "frmReviews",
                     .kind = Kind::Frame,
                     .caption = QT_TRANSLATE_NOOP("frmOptions", "Spaced Repetition"),
                     .place = {1140, reviewsTop, 6540, 0},
                     .accessible = QT_TRANSLATE_NOOP("frmOptions", "Spaced Repetition")});
    addColumn(table, {.left = 120, .top = 330, .width = 2640, .pitch = 420, .rowHeight = 300}, captions);
    const int reviewsEnd =
        addColumn(table, {.left = 2820, .top = 300, .width = 3600, .pitch = 420, .rowHeight = 360}, fields);
    table[frameAt].place.height = reviewsEnd + 60;
    // The children are placed relative to the frame, so reviewsEnd has to be added to the frame's
    // own top. With reviewsTop at 4000 and reviewsEnd at 1500 the frame is 1560 high and the foot
    // comes to 5560.
    foot = reviewsTop + reviewsEnd + 60;
    const std::vector<Control> below = {
        {.name = "lblStudentName",
         .kind = Kind::Label,
         .caption = QT_TR_NOOP("Student &Name"),
         .place = {1140, foot + 60, 3000, 270},
         .hint = QT_TR_NOOP("Select current Student in box below."),
         .buddy = "cboStudents",
         .into = lblStudentName},
        {.name = "cboStudents",
         .kind = Kind::ComboBox,
         .place = {1140, foot + 360, 6540, 380},
         .accessible = QT_TR_NOOP("Student Name"),
         .into = cboStudents},
        {.name = "cboClear",
         .kind = Kind::ComboBox,
         .place = {120, foot + 900, 7560, 380},
         .accessible = QT_TR_NOOP("Clear Mistake Tracking"),
         .into = cboClear},
        {.name = "cmdViewResults",
         .kind = Kind::Button,
         .caption = QT_TR_NOOP("&View Quiz Results"),
         .place = {120, foot + 1380, 2340, 420},
         .hint = QT_TR_NOOP("See a list of Student Scores on Quizzes."),
         .into = cmdViewResults},
        {.name = "cmdNewStudent",
         .kind = Kind::Button,
         .caption = QT_TR_NOOP("Add N&ew Student"),
         .place = {2580, foot + 1380, 2220, 420},
         .hint = QT_TR_NOOP("Add a New Student to Open: slot in Student List."),
         .into = cmdNewStudent},
        {.name = "cmdRemoveStudent",
         .kind = Kind::Button,
         .caption = QT_TR_NOOP("&Remove Student"),
         .place = {4920, foot + 1380, 2040, 420},
         .hint = QT_TR_NOOP("Remove current Student from list of Students."),
         .into = cmdRemoveStudent},
        {.name = "cmdGoClear",
         .kind = Kind::Button,
         .caption = QT_TR_NOOP("&Clear"),
         .place = {7020, foot + 1380, 660, 420},
         .hint = QT_TR_NOOP("Select Mistake Tracking to clear and press Me."),
         .into = cmdGoClear},
        // The language of the windows, a choice of the catalogs built in.
        {.name = "lblLanguage",
         .kind = Kind::Label,
         .caption = QT_TRANSLATE_NOOP("frmOptions", "Language"),
         .place = {120, foot + 1980, 1980, 300},
         .buddy = "cboLanguage"},
        {.name = "cboLanguage",
         .kind = Kind::DropDown,
         .place = {2160, foot + 1920, 3600, 380},
         .hint = QT_TRANSLATE_NOOP("frmOptions",
                                   "Choose the Language of Cramdeck. It changes at the next Start."),
         .accessible = QT_TRANSLATE_NOOP("frmOptions", "Language"),
         .into = cboLanguage},
    };
    table.insert(table.end(), below.begin(), below.end());
    build(this, table);
    // The height follows the option rows and replaces the one given to the base class. The
    // language box ends at foot + 1920 + 380 = foot + 2300, which leaves a margin of 160. A
    // control added further down needs a larger figure here.
    setFixedSize(twips(7800), twips(foot + 2460));
    setDefaultButton(cmdOkay);
    txtPassword->setMaxLength(kMaxPasswordLength);

    // The handlers below keep a reference to these settings and write into them directly, so there
    // is no copy to apply at Done and nothing to roll back when the window closes another way.
    Settings& s = module1().settings;
    for (const OptionRow& row : optionTable()) {
        if (!row.control)
            continue;
        // A row that names a control must have been laid out above. A new OptionPlace without a
        // column of its own ends here in qFatal(), at the first opening of the window.
        QWidget* control = findChild<QWidget*>(QString::fromLatin1(row.control));
        if (!control)
            qFatal("frmOptions: option %s has no control", row.key);
        // Keeps the address of the row, so the option table must stay in place for as long as the
        // window lives.
        m_optionBoxes.push_back({&row, control});
        auto* box = qobject_cast<QCheckBox*>(control);
        auto* number = qobject_cast<QDoubleSpinBox*>(control);
        auto* list = qobject_cast<QLineEdit*>(control);
        // Each branch needs both the right field type and the right control class. A row whose two
        // halves disagree, such as a bool shown in a text field, falls through to qFatal() instead
        // of staying silently unconnected.
        if (auto* flag = std::get_if<bool Settings::*>(&row.field); flag && box) {
            connect(box, &QCheckBox::toggled, box, [&s, member = *flag](bool on) { s.*member = on; });
        } else if (auto* real = std::get_if<double Settings::*>(&row.field); real && number) {
            // Range and decimals are set before the handler is connected. A new spin box holds 0,
            // so a minimum of 1 moves it to 1 at once, and a handler already connected would write
            // that over the stored value.
            number->setRange(row.minimum, row.maximum);
            number->setDecimals(row.decimals);
            // One step changes the last decimal shown: 2 decimals give a step of 0.01.
            number->setSingleStep(std::pow(10.0, -row.decimals));
            connect(number, &QDoubleSpinBox::valueChanged, number,
                    [&s, member = *real](double v) { s.*member = v; });
        } else if (auto* whole = std::get_if<int Settings::*>(&row.field); whole && number) {
            number->setRange(row.minimum, row.maximum);
            number->setDecimals(0);
            connect(number, &QDoubleSpinBox::valueChanged, number,
                    [&s, member = *whole](double v) { s.*member = int(std::lround(v)); });
        } else if (auto* values = std::get_if<QList<double> Settings::*>(&row.field);
                   values && list && row.check) {
            // Stored at Done once right: while it is typed, a part of a list
            // can be a right list of its own (an older set of 17 or 19).
        } else {
            qFatal("frmOptions: option %s does not fit its control", row.key);
        }
        if (!box)
            kit::setAccessibleName(control,
                                   plainCaption(QCoreApplication::translate("frmOptions", row.caption)));
    }
    // One click toggles both buttons, one on and one off. Only the button that goes on writes the
    // flag, so the result does not depend on which signal comes first.
    connect(optOverUnder, &QRadioButton::toggled, this, [&s](bool on) {
        if (on)
            s.boolOverUnder = true;
    });
    connect(optSideBySide, &QRadioButton::toggled, this, [&s](bool on) {
        if (on)
            s.boolOverUnder = false;
    });

    connect(cmdOkay, &QPushButton::clicked, this, &frmOptions::cmdOkay_Click);
    connect(cmdAbout, &QPushButton::clicked, this, [this] {
        frmAbout about(this);
        about.exec();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { openProgramHelp(this); });
    connect(cmdViewResults, &QPushButton::clicked, this, &frmOptions::cmdViewResults_Click);
    connect(txtPassword, &QLineEdit::textChanged, this, &frmOptions::txtPassword_Change);
    // The notice waits until the teacher leaves the box: a window shown at a
    // keystroke would take the keys typed after it.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // A null new focus means that the program itself lost it, and another window means that a
        // dialog opened; neither counts as leaving the box. The call is queued so that the focus
        // change is complete before a message can open.
        if (old == txtPassword && now && now->window() == this)
            QMetaObject::invokeMethod(this, &frmOptions::passwordBoxLeft, Qt::QueuedConnection);
    });
    connect(cmdNewPassword, &QPushButton::clicked, this, &frmOptions::cmdNewPassword_Click);
    connect(cmdNewStudent, &QPushButton::clicked, this, &frmOptions::cmdNewStudent_Click);
    connect(cmdRemoveStudent, &QPushButton::clicked, this, &frmOptions::cmdRemoveStudent_Click);
    connect(cmdGoClear, &QPushButton::clicked, this, &frmOptions::cmdGoClear_Click);
    // Listens to textEdited, which only the user's typing sends. The handler sets the text itself
    // and would call itself again through textChanged.
    connect(cboClear->lineEdit(), &QLineEdit::textEdited, this, &frmOptions::cboClear_Change);

    // Each language by its own name, so that a teacher finds theirs whatever
    // the windows speak now.
    cboLanguage->addItem(tr("The Desktop's Language"), QString());
    QList<QPair<QString, QString>> languages;
    for (const QString& language : Translations::availableLanguages())
        languages.append({Translations::nativeName(language), language});
    std::sort(languages.begin(), languages.end(),
              [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    for (const auto& [name, language] : languages)
        cboLanguage->addItem(name, language);
    // Connected only after the box is filled: the first item added moves the index from -1 to 0,
    // which would otherwise overwrite the stored language.
    connect(cboLanguage, &QComboBox::currentIndexChanged, this,
            [this, &s](int i) { s.strLanguage = cboLanguage->itemData(i).toString(); });

    load();
    cmdOkay->setFocus();
}

// The focus moves while the window's controls are taken down: the watch
// must not see this window half destroyed.
frmOptions::~frmOptions()
{
    disconnect(m_focusWatch);
}

void frmOptions::load()
{
    const Module1& m = module1();
    const Settings& s = m.settings;
    // Checking a box writes its flag back through its handler, as a click would.
    for (const auto& [row, control] : m_optionBoxes) {
        // Boxes start unchecked, so only flags that are set need a call; a cleared flag already
        // matches its box.
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            if (s.*std::get<bool Settings::*>(row->field))
                box->setChecked(true);
            continue;
        }
        // Shown as stored: a box must not round the value and write it back.
        const QSignalBlocker quiet(control);
        const OptionValue v = optionValue(*row, s);
        if (auto* number = qobject_cast<QDoubleSpinBox*>(control))
            number->setValue(std::holds_alternative<int>(v) ? double(std::get<int>(v)) : std::get<double>(v));
        else if (auto* list = qobject_cast<QLineEdit*>(control))
            list->setText(listText(std::get<QList<double>>(v)));
    }
    {
        const QSignalBlocker quiet(cboLanguage);
        cboLanguage->setCurrentIndex(std::max(0, cboLanguage->findData(s.strLanguage)));
    }
    if (s.boolOverUnder)
        optOverUnder->setChecked(true);
    else
        optSideBySide->setChecked(true);

    // The lock has to know the stored password before the controls are set: with one in force, the
    // advanced controls start disabled.
    m_lock.open(s.strPassword);
    setAdvancedFeatures(!m_lock.boolIsPassword());

    // Free slots are listed too, so an index in the box is also the slot number in the roster.
    // Leaving one out or sorting the names would make the handlers act on the wrong student.
    for (size_t i = 0; i < m.roster.strStudent.size(); ++i)
        cboStudents->addItem(m.roster.shownName(i));
    cboStudents->setCurrentIndex(m.roster.intStudent);
}

// Called at opening, when the password box changes the lock, and after the password is deleted.
// The refill drops whatever was chosen or typed in cboClear and goes back to its first entry. The
// password box and its delete button are not switched here.
void frmOptions::setAdvancedFeatures(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cmdViewResults, cmdNewStudent, cmdRemoveStudent})
        w->setEnabled(enabled);
    for (const auto& [row, box] : m_optionBoxes)
        if (row->locked)
            box->setEnabled(enabled);
    cboClear->clear();
    cboClear->addItems(clearChoiceTexts(enabled));
    cboClear->setCurrentIndex(0);
}

// The box can be typed into, and its index may stay on a slot while the text says something else.
// Both texts are therefore passed on, and callers treat a negative result as no student.
int frmOptions::selectedStudentSlot() const
{
    const int i = cboStudents->currentIndex();
    return selectedSlot(i, cboStudents->currentText(), cboStudents->itemText(i));
}

void frmOptions::showPasswordNotice()
{
    if (m_lock.takeNotice(module1().settings.strPassword))
        showMessage(tr(kPasswordNotice), this);
}

void frmOptions::passwordBoxLeft()
{
    // Ends the wait started below once the window has closed; a window already destroyed cancels
    // the timer, as it is the timer's context.
    if (!isVisible())
        return;
    // Not while another window is on top or a button is held: the click that
    // took the focus away finishes first (Done then says it itself).
    QWidget* top = QApplication::activeModalWidget();
    if ((top && top != this) || QGuiApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(50, this, &frmOptions::passwordBoxLeft);
        return;
    }
    showPasswordNotice();
}

// Goes through the fields in table order and stops at the first wrong one. If the second of three
// lists is wrong, the first is already stored and the third is not yet looked at; the next Done
// starts again from the first.
bool frmOptions::listFieldsAreRight()
{
    for (const auto& [row, control] : m_optionBoxes) {
        auto* list = qobject_cast<QLineEdit*>(control);
        if (!list || !row->check)
            continue;
        const ListCheck c = row->check(list->text());
        if (c.message.isEmpty()) {
            setOptionValue(*row, module1().settings, c.values);
            continue;
        }
        showMessage(c.message, this);
        list->setFocus();
        return false;
    }
    return true;
}

// The lists are checked first, so a wrong one stops Done before the notice and the save. The
// student check comes after them and can still keep the window open; pressing Done again then
// repeats the whole sequence.
void frmOptions::cmdOkay_Click()
{
    if (!listFieldsAreRight())
        return;
    showPasswordNotice();
    saveQuizFile();
    Module1& m = module1();
    const int slot = selectedStudentSlot();
    // Text typed over the box selects no student.
    if (m.settings.boolTrackMistakes &&
        (cboStudents->currentText() == QLatin1String(kOpenSlot) || slot < 0)) {
        showMessage(Msg::tr(Msg::SelectStudent), this);
        return;
    }
    // Reached with no slot only when mistakes are not tracked; the roster then keeps the student
    // it had.
    if (slot >= 0)
        m.roster.intStudent = int16_t(slot);
    closeWindow();
}

void frmOptions::cmdViewResults_Click()
{
    frmResults results(this);
    results.exec();
}

void frmOptions::txtPassword_Change()
{
    // The step may hold no value, which means that this keystroke leaves the lock as it was.
    // Calling setAdvancedFeatures() regardless would reset the choice in cboClear at each letter
    // typed.
    const PasswordLock::Step step = m_lock.change(txtPassword->text(), module1().settings.strPassword);
    if (step.advancedEnabled)
        setAdvancedFeatures(*step.advancedEnabled);
}

void frmOptions::cmdNewPassword_Click()
{
    Module1& m = module1();
    if (!askOldPassword(this, tr("Enter Old Password.")))
        return;
    // Comes after the question, which compares against the stored password. Clearing the box at
    // the end runs txtPassword_Change() again if it held text, and by then the deletion is done.
    m_lock.deletePassword(m.settings.strPassword);
    showMessage(tr(kPasswordDeleted), this);
    setAdvancedFeatures(true);
    txtPassword->clear();
}

void frmOptions::cmdNewStudent_Click()
{
    Module1& m = module1();
    // The test below checks for a negative slot before it looks into the roster; turned into
    // size_t, -1 would become a huge index.
    const int slot = selectedStudentSlot();
    // Only a free slot that is really selected takes a new name; text typed
    // over the box never lets a named slot be overwritten.
    if (cboStudents->currentText() != QLatin1String(kOpenSlot) || slot < 0 ||
        !StudentRoster::isOpen(m.roster.strStudent[size_t(slot)])) {
        showMessage(twoLines(Msg::StudentThere1, Msg::StudentThere2), this);
        return;
    }
    m.roster.intStudent = int16_t(slot);
    askNewStudent(this, slot);
    const QString name = m.roster.shownName(size_t(slot));
    cboStudents->setItemText(slot, name);
    // Does nothing when the slot is already the current one, so the edit text is set separately to
    // show the new name either way.
    cboStudents->setCurrentIndex(slot);
    cboStudents->setEditText(name);
    // The slot may have belonged to someone else while this quiz was made.
    if (m.doc.boolListSelected)
        resetSlotMarks(m.doc, slot);
}

// Frees the slot without closing the gap: after slot 2 is removed, the student in slot 3 is still
// in slot 3. The slot number is what the box and the quiz's marks go by, so the lists must not
// shrink.
void frmOptions::cmdRemoveStudent_Click()
{
    Module1& m = module1();
    // Text typed over the box names no slot, so there is nothing to remove.
    const int slot = selectedStudentSlot();
    if (slot < 0)
        return;
    if (!confirmDelete(Msg::tr(Msg::RemoveStudent), this))
        return;
    m.roster.intStudent = int16_t(slot);
    // The two roster entries change together: the slot gets the marker for a free one, which
    // cmdNewStudent_Click() looks for, and the name kept beside it is emptied.
    m.roster.strStudent[size_t(slot)] = QString::fromLatin1(kOpenSlot);
    m.roster.studentName[size_t(slot)].clear();
    cboStudents->setItemText(slot, QString::fromLatin1(kOpenSlot));
    cboStudents->setCurrentIndex(slot);
    cboStudents->setEditText(QString::fromLatin1(kOpenSlot));
}

void frmOptions::cmdGoClear_Click()
{
    Module1& m = module1();
    if (!m.doc.boolListSelected) {
        showMessage(twoLines(Msg::NoQuiz1, Msg::NoQuiz2), this);
        return;
    }
    if (!confirmDelete(Msg::tr(Msg::ClearQuestion), this))
        return;
    // Read after the confirmation, from a box that can also hold typed text, hence the same lookup
    // as for students. The student passed along is the roster's current one, not the selection in
    // cboStudents.
    const int i = cboClear->currentIndex();
    clearMistakeMarks(m.doc, selectedSlot(i, cboClear->currentText(), cboClear->itemText(i)),
                      m.roster.intStudent);
}

// With boolLockEditor set, typing is undone at once and the box works as a plain list, back on its
// first entry. Choosing an entry is not affected.
void frmOptions::cboClear_Change()
{
    if (!module1().settings.boolLockEditor)
        return;
    cboClear->setCurrentIndex(0);
    cboClear->setEditText(cboClear->itemText(0));
}

// Only a viewer that cannot be started is reported. Once it runs it is on its own, so a help file
// it fails to open goes unnoticed here. The path is a single argument, so spaces in it do no harm.
void openHelp(QWidget* owner, const QString& viewer, const QString& helpFile)
{
    if (!QProcess::startDetached(viewer, {helpFile}))
        showMessage(frmOptions::tr(kHelpError), owner);
}

void openProgramHelp(QWidget* owner)
{
    openHelp(owner, QCoreApplication::applicationDirPath() + QStringLiteral("/cramdeck-help"),
             module1().settings.strProgramDir + QStringLiteral("/cramdeck.hlp"));
}
