// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmOptions.h"

#include "ClearTracking.h"
#include "MessageWindow.h"
#include "Roster.h"
#include "SharedOperations.h"
#include "frmAbout.h"
#include "frmAddStudent.h"
#include "frmChangePassword.h"
#include "frmDel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>

#include <type_traits>

#include "SharedState.h"
#include "frmResults.h"

namespace {
constexpr char kHelpError[] = "Error Loading Help File!";
constexpr char kPasswordNotice[] = "When you exit Options the Password will be enabled.";
constexpr char kPasswordDeleted[] = "Password Deleted!";

} // namespace

frmOptions::frmOptions(QWidget* owner) : CramdeckDialog(owner, QStringLiteral("Cramdeck Options"), 7800, 5520)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowIcon(cramdeckIcon(QStringLiteral("options")));

    using namespace kit;
    build(this, {
                    {.name = "cmdOkay",
                     .kind = Kind::PictureButton,
                     .caption = "&Done",
                     .place = {120, 120},
                     .hint = "I like it like that!",
                     .icon = "done",
                     .into = cmdOkay},
                    {.name = "cmdAbout",
                     .kind = Kind::PictureButton,
                     .caption = "&About",
                     .place = {120, 960},
                     .hint = "About Cramdeck.",
                     .icon = "about",
                     .into = cmdAbout},
                    {.name = "cmdHelp",
                     .kind = Kind::PictureButton,
                     .caption = "&Help",
                     .place = {120, 1800},
                     .icon = "help",
                     .into = cmdHelp},
                    {.name = "lblOptions",
                     .kind = Kind::HintLabel,
                     .place = {1140, 120, 6540, 540},
                     .into = lblOptions},
                    {.name = "frmQuizStyle",
                     .kind = Kind::Frame,
                     .caption = "Qui&z Style",
                     .place = {1140, 660, 2400, 1140},
                     .hint = "How do you want the Question and Answer Boxes displayed?",
                     .accessible = "Quiz Style",
                     .into = frmQuizStyle},
                    {.name = "optOverUnder",
                     .kind = Kind::OptionButton,
                     .caption = "&Over/Under",
                     .place = {120, 300, 2160, 270},
                     .parent = "frmQuizStyle",
                     .into = optOverUnder},
                    {.name = "optSideBySide",
                     .kind = Kind::OptionButton,
                     .caption = "&Side by Side",
                     .place = {120, 780, 2160, 270},
                     .parent = "frmQuizStyle",
                     .into = optSideBySide},
                    {.name = "chkReverseQA",
                     .kind = Kind::CheckBox,
                     .caption = "Reverse &Question && Answer",
                     .place = {3720, 720, 3960, 300},
                     .hint = "Check this box if you want to see the Answers first.",
                     .into = chkReverseQA},
                    {.name = "chkRandom",
                     .kind = Kind::CheckBox,
                     .caption = "&Mix Order of Questions",
                     .place = {3720, 1080, 3960, 300},
                     .hint = "Mix the Questions up or standard order.",
                     .into = chkRandom},
                    {.name = "chkTrackMistakes",
                     .kind = Kind::CheckBox,
                     .caption = "&Track Mistakes in Quizzes",
                     .place = {3720, 1440, 3960, 300},
                     .hint = "Check this box to turn Mistake Tracking on while you do Quizzes.",
                     .into = chkTrackMistakes},
                    {.name = "Line1", .kind = Kind::Line, .place = {1140, 1860, 6540, 30}},
                    {.name = "Label1",
                     .kind = Kind::Label,
                     .caption = "&Password",
                     .place = {1140, 2040, 1020, 300},
                     .buddy = "txtPassword",
                     .into = Label1},
                    {.name = "txtPassword",
                     .kind = Kind::PasswordBox,
                     .place = {2160, 1980, 2820, 420},
                     .hint = "Enter Password for protecting Advanced Features.",
                     .accessible = "Password",
                     .boldPoints = 12,
                     .into = txtPassword},
                    {.name = "cmdNewPassword",
                     .kind = Kind::Button,
                     .caption = "De&lete Password",
                     .place = {5100, 1980, 2580, 420},
                     .hint = "Clear the current Password.",
                     .into = cmdNewPassword},
                    {.name = "chkLockEditor",
                     .kind = Kind::CheckBox,
                     .caption = "&Lock Editor",
                     .place = {1140, 2520, 6540, 300},
                     .hint = "Enables/Disables saving in the Editor.",
                     .into = chkLockEditor},
                    {.name = "chkStopDone",
                     .kind = Kind::CheckBox,
                     .caption = "Stop Done and Ne&xt Until Quiz Is Complete",
                     .place = {1140, 2880, 6540, 300},
                     .hint = "Disable exiting Quiz until all Questions have been answered.",
                     .into = chkStopDone},
                    {.name = "chkForceAnswerBox",
                     .kind = Kind::CheckBox,
                     .caption = "&Force Use of Answer Box and Auto Advance",
                     .place = {1140, 3240, 6540, 300},
                     .hint = "Force use of Type-In Answer Box during Quiz.",
                     .into = chkForceAnswerBox},
                    {.name = "lblStudentName",
                     .kind = Kind::Label,
                     .caption = "Student &Name",
                     .place = {1140, 3660, 3000, 270},
                     .hint = "Select current Student in box below.",
                     .buddy = "cboStudents",
                     .into = lblStudentName},
                    {.name = "cboStudents",
                     .kind = Kind::ComboBox,
                     .place = {1140, 3960, 6540, 380},
                     .accessible = "Student Name",
                     .into = cboStudents},
                    {.name = "cboClear",
                     .kind = Kind::ComboBox,
                     .place = {120, 4500, 7560, 380},
                     .accessible = "Clear Mistake Tracking",
                     .into = cboClear},
                    {.name = "cmdViewResults",
                     .kind = Kind::Button,
                     .caption = "&View Quiz Results",
                     .place = {120, 4980, 2340, 420},
                     .hint = "See a list of Student Scores on Quizzes.",
                     .into = cmdViewResults},
                    {.name = "cmdNewStudent",
                     .kind = Kind::Button,
                     .caption = "Add N&ew Student",
                     .place = {2580, 4980, 2220, 420},
                     .hint = "Add a New Student to Open: slot in Student List.",
                     .into = cmdNewStudent},
                    {.name = "cmdRemoveStudent",
                     .kind = Kind::Button,
                     .caption = "&Remove Student",
                     .place = {4920, 4980, 2040, 420},
                     .hint = "Remove current Student from list of Students.",
                     .into = cmdRemoveStudent},
                    {.name = "cmdGoClear",
                     .kind = Kind::Button,
                     .caption = "&Clear",
                     .place = {7020, 4980, 660, 420},
                     .hint = "Select Mistake Tracking to clear and press Me.",
                     .into = cmdGoClear},
                });
    setDefaultButton(cmdOkay);
    txtPassword->setMaxLength(kMaxPasswordLength);

    Settings& s = module1().settings;
    const auto flag = [](QCheckBox* box, bool& f) {
        connect(box, &QCheckBox::toggled, box, [&f](bool on) { f = on; });
    };
    flag(chkReverseQA, s.boolReverseQA);
    flag(chkRandom, s.boolMixOrder);
    flag(chkTrackMistakes, s.boolTrackMistakes);
    flag(chkLockEditor, s.boolLockEditor);
    flag(chkStopDone, s.boolStopDone);
    flag(chkForceAnswerBox, s.boolForceAnswerBox);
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
    connect(cmdNewPassword, &QPushButton::clicked, this, &frmOptions::cmdNewPassword_Click);
    connect(cmdNewStudent, &QPushButton::clicked, this, &frmOptions::cmdNewStudent_Click);
    connect(cmdRemoveStudent, &QPushButton::clicked, this, &frmOptions::cmdRemoveStudent_Click);
    connect(cmdGoClear, &QPushButton::clicked, this, &frmOptions::cmdGoClear_Click);
    connect(cboClear->lineEdit(), &QLineEdit::textEdited, this, &frmOptions::cboClear_Change);

    load();
    cmdOkay->setFocus();
}

void frmOptions::load()
{
    const Module1& m = module1();
    const Settings& s = m.settings;
    // Checking a box writes its flag back through its handler, as a click would.
    if (s.boolForceAnswerBox)
        chkForceAnswerBox->setChecked(true);
    if (s.boolStopDone)
        chkStopDone->setChecked(true);
    if (s.boolOverUnder)
        optOverUnder->setChecked(true);
    else
        optSideBySide->setChecked(true);
    if (s.boolReverseQA)
        chkReverseQA->setChecked(true);
    if (s.boolMixOrder)
        chkRandom->setChecked(true);
    if (s.boolLockEditor)
        chkLockEditor->setChecked(true);
    if (s.boolTrackMistakes)
        chkTrackMistakes->setChecked(true);

    m_lock.open(s.strPassword);
    setAdvancedFeatures(!m_lock.boolIsPassword());

    for (const QString& name : m.roster.strStudent)
        cboStudents->addItem(name);
    cboStudents->setCurrentIndex(m.roster.intStudent);
}

void frmOptions::setAdvancedFeatures(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{chkLockEditor, cmdViewResults, cmdNewStudent,
                                                      cmdRemoveStudent, chkForceAnswerBox, chkStopDone})
        w->setEnabled(enabled);
    cboClear->clear();
    cboClear->addItems(clearChoiceTexts(enabled));
    cboClear->setCurrentIndex(0);
}

int frmOptions::selectedStudentSlot() const
{
    const int i = cboStudents->currentIndex();
    return selectedSlot(i, cboStudents->currentText(), cboStudents->itemText(i));
}

void frmOptions::cmdOkay_Click()
{
    saveQuizFile();
    Module1& m = module1();
    const int slot = selectedStudentSlot();
    // Text typed over the box selects no student.
    if (m.settings.boolTrackMistakes &&
        (cboStudents->currentText() == QLatin1String(kOpenSlot) || slot < 0)) {
        showMessage(QString::fromLatin1(Msg::SelectStudent), this);
        return;
    }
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
    const PasswordLock::Step step = m_lock.change(txtPassword->text(), module1().settings.strPassword);
    if (step.showNotice)
        showMessage(QString::fromLatin1(kPasswordNotice), this);
    if (step.advancedEnabled)
        setAdvancedFeatures(*step.advancedEnabled);
}

void frmOptions::cmdNewPassword_Click()
{
    Module1& m = module1();
    if (!askOldPassword(this, QStringLiteral("Enter Old Password.")))
        return;
    m_lock.deletePassword(m.settings.strPassword);
    showMessage(QString::fromLatin1(kPasswordDeleted), this);
    setAdvancedFeatures(true);
    txtPassword->clear();
}

void frmOptions::cmdNewStudent_Click()
{
    Module1& m = module1();
    const int slot = selectedStudentSlot();
    // Only a free slot that is really selected takes a new name; text typed
    // over the box never lets a named slot be overwritten.
    if (cboStudents->currentText() != QLatin1String(kOpenSlot) || slot < 0 ||
        !StudentRoster::isOpen(m.roster.strStudent[size_t(slot)])) {
        showMessage(twoLines(Msg::StudentThere1, Msg::StudentThere2), this);
        return;
    }
    m.roster.intStudent = int16_t(slot);
    {
        frmAddStudent dlg(this);
        dlg.exec();
    }
    const QString name = m.roster.strStudent[size_t(slot)];
    cboStudents->setItemText(slot, name);
    cboStudents->setCurrentIndex(slot);
    cboStudents->setEditText(name);
    // The slot may have belonged to someone else while this quiz was made.
    if (m.doc.boolListSelected)
        resetSlotMarks(m.doc, slot);
}

void frmOptions::cmdRemoveStudent_Click()
{
    Module1& m = module1();
    // Text typed over the box names no slot, so there is nothing to remove.
    const int slot = selectedStudentSlot();
    if (slot < 0)
        return;
    if (!confirmDelete(QString::fromLatin1(Msg::RemoveStudent), this))
        return;
    m.roster.intStudent = int16_t(slot);
    m.roster.strStudent[size_t(slot)] = QString::fromLatin1(kOpenSlot);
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
    if (!confirmDelete(QString::fromLatin1(Msg::ClearQuestion), this))
        return;
    const int i = cboClear->currentIndex();
    clearMistakeMarks(m.doc, selectedSlot(i, cboClear->currentText(), cboClear->itemText(i)),
                      m.roster.intStudent);
}

void frmOptions::cboClear_Change()
{
    if (!module1().settings.boolLockEditor)
        return;
    cboClear->setCurrentIndex(0);
    cboClear->setEditText(cboClear->itemText(0));
}

void openHelp(QWidget* owner, const QString& viewer, const QString& helpFile)
{
    if (!QProcess::startDetached(viewer, {helpFile}))
        showMessage(QString::fromLatin1(kHelpError), owner);
}

void openProgramHelp(QWidget* owner)
{
    openHelp(owner, QCoreApplication::applicationDirPath() + QStringLiteral("/cramdeck-help"),
             module1().settings.strProgramDir + QStringLiteral("/cramdeck.hlp"));
}
