#include "frmOptions.h"

#include "ClearTracking.h"
#include "MessageWindow.h"
#include "SharedOperations.h"
#include "Roster.h"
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

#include "frmResults.h"
#include "SharedState.h"

namespace {
constexpr char kHelpError[] = "Error Loading Help File!";
constexpr char kPasswordNotice[] = "When you exit Options the Password will be enabled.";
constexpr char kPasswordDeleted[] = "Password Deleted!";

template <class T> T* control(QWidget* parent, const char* name, const char* caption, QRect where)
{
    auto* w = new T(QString::fromLatin1(caption), parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(where);
    // A check box or option button reacts only over its box and caption, so
    // it is no wider than they are: the hover text then follows the same area.
    if constexpr (std::is_base_of_v<QAbstractButton, T> && !std::is_base_of_v<QPushButton, T>)
        w->resize(std::min(where.width(), w->sizeHint().width()), where.height());
    return w;
}

QComboBox* choiceBox(QWidget* parent, const char* name, const char* accessible, QRect where)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setAccessibleName(QString::fromLatin1(accessible));
    c->setEditable(true);
    // Typing never adds entries, and no completion jumps to another entry.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->setGeometry(where);
    return c;
}
} // namespace

frmOptions::frmOptions(QWidget* owner)
    : CramdeckDialog(owner, QStringLiteral("Cramdeck Options"), 7800, 5520)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowIcon(cramdeckIcon(QStringLiteral("options")));

    cmdOkay = new PictureButton(QStringLiteral("cmdOkay"), QStringLiteral("&Done"), QStringLiteral("done"), this);
    cmdOkay->setGeometry(twipsRect(120, 120, 852, 852));
    cmdAbout = new PictureButton(QStringLiteral("cmdAbout"), QStringLiteral("&About"), QStringLiteral("about"), this);
    cmdAbout->setGeometry(twipsRect(120, 960, 852, 852));
    cmdHelp = new PictureButton(QStringLiteral("cmdHelp"), QStringLiteral("&Help"), QStringLiteral("help"), this);
    cmdHelp->setGeometry(twipsRect(120, 1800, 852, 852));
    setDefaultButton(cmdOkay);

    lblOptions = boldLabel(this, QStringLiteral("lblOptions"), twipsRect(1140, 120, 6540, 540));

    frmQuizStyle = control<QGroupBox>(this, "frmQuizStyle", "Qui&z Style", twipsRect(1140, 660, 2400, 1140));
    optOverUnder = control<QRadioButton>(frmQuizStyle, "optOverUnder", "&Over/Under", twipsRect(120, 300, 2160, 270));
    optSideBySide = control<QRadioButton>(frmQuizStyle, "optSideBySide", "&Side by Side", twipsRect(120, 780, 2160, 270));
    chkReverseQA = control<QCheckBox>(this, "chkReverseQA", "Reverse &Question && Answer", twipsRect(3720, 720, 3960, 300));
    chkRandom = control<QCheckBox>(this, "chkRandom", "&Mix Order of Questions", twipsRect(3720, 1080, 3960, 300));
    chkTrackMistakes = control<QCheckBox>(this, "chkTrackMistakes", "&Track Mistakes in Quizzes", twipsRect(3720, 1440, 3960, 300));

    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    line1->setGeometry(twipsRect(1140, 1860, 6540, 30));

    Label1 = control<QLabel>(this, "Label1", "&Password", twipsRect(1140, 2040, 1020, 300));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setAccessibleName(QStringLiteral("Password"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    txtPassword->setMaxLength(kMaxPasswordLength);
    txtPassword->setFont(boldFont(12));
    txtPassword->setGeometry(twipsRect(2160, 1980, 2820, 420));
    Label1->setBuddy(txtPassword);
    cmdNewPassword = control<QPushButton>(this, "cmdNewPassword", "De&lete Password", twipsRect(5100, 1980, 2580, 420));

    chkLockEditor = control<QCheckBox>(this, "chkLockEditor", "&Lock Editor", twipsRect(1140, 2520, 6540, 300));
    chkStopDone = control<QCheckBox>(this, "chkStopDone", "Stop Done and Ne&xt Until Quiz Is Complete", twipsRect(1140, 2880, 6540, 300));
    chkForceAnswerBox = control<QCheckBox>(this, "chkForceAnswerBox", "&Force Use of Answer Box and Auto Advance", twipsRect(1140, 3240, 6540, 300));

    lblStudentName = control<QLabel>(this, "lblStudentName", "Student &Name", twipsRect(1140, 3660, 3000, 270));
    cboStudents = choiceBox(this, "cboStudents", "Student Name", twipsRect(1140, 3960, 6540, 380));
    lblStudentName->setBuddy(cboStudents);
    cboClear = choiceBox(this, "cboClear", "Clear Mistake Tracking", twipsRect(120, 4500, 7560, 380));

    cmdViewResults = control<QPushButton>(this, "cmdViewResults", "&View Quiz Results", twipsRect(120, 4980, 2340, 420));
    cmdNewStudent = control<QPushButton>(this, "cmdNewStudent", "Add N&ew Student", twipsRect(2580, 4980, 2220, 420));
    cmdRemoveStudent = control<QPushButton>(this, "cmdRemoveStudent", "&Remove Student", twipsRect(4920, 4980, 2040, 420));
    cmdGoClear = control<QPushButton>(this, "cmdGoClear", "&Clear", twipsRect(7020, 4980, 660, 420));

    for (QWidget* w : std::initializer_list<QWidget*>{cmdNewPassword, cmdViewResults, cmdNewStudent,
                                                      cmdRemoveStudent, cmdGoClear}) {
        auto* b = static_cast<QPushButton*>(w);
        b->setAccessibleName(plainCaption(b->text()));
    }

    const auto text = [](const char* t) { return [t] { return QString::fromLatin1(t); }; };
    addHover(cmdOkay, lblOptions, text("I like it like that!"));
    addHover(cmdAbout, lblOptions, text("About Cramdeck."));
    addHover(frmQuizStyle, lblOptions, text("How do you want the Question and Answer Boxes displayed?"));
    addHover(chkReverseQA, lblOptions, text("Check this box if you want to see the Answers first."));
    addHover(chkRandom, lblOptions, text("Mix the Questions up or standard order."));
    addHover(chkTrackMistakes, lblOptions, text("Check this box to turn Mistake Tracking on while you do Quizzes."));
    addHover(txtPassword, lblOptions, text("Enter Password for protecting Advanced Features."));
    addHover(cmdNewPassword, lblOptions, text("Clear the current Password."));
    addHover(chkLockEditor, lblOptions, text("Enables/Disables saving in the Editor."));
    addHover(chkStopDone, lblOptions, text("Disable exiting Quiz until all Questions have been answered."));
    addHover(chkForceAnswerBox, lblOptions, text("Force use of Type-In Answer Box during Quiz."));
    addHover(lblStudentName, lblOptions, text("Select current Student in box below."));
    addHover(cmdGoClear, lblOptions, text("Select Mistake Tracking to clear and press Me."));
    addHover(cmdViewResults, lblOptions, text("See a list of Student Scores on Quizzes."));
    addHover(cmdNewStudent, lblOptions, text("Add a New Student to Open: slot in Student List."));
    addHover(cmdRemoveStudent, lblOptions, text("Remove current Student from list of Students."));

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
