// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"

#include "QuizDrop.h"
#include "SharedOperations.h"
#include "SharedState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

// Shows the main buttons and leaves the opening of other windows to callbacks in m_openers. Begin
// and Edit first look at the shared state in module1(), which their hints read too, so a button's
// text and its action agree. setOpeners has to run before a button can lead anywhere. Quit and the
// window manager's close both end in quit(), where m_quitting tells closeEvent whether the close
// may go through.
frmMain::frmMain(QWidget* parent) : CramdeckDialog(parent, tr("Cramdeck"), 4644, 4428)
{
    using namespace kit;
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(cramdeckWindowIcon());
    const Module1& m = module1();
    // The hints capture the shared state by reference and are worked out when called, so the text
    // follows a list chosen or an editor locked after the window was built.
    const auto beginHint = [&m] {
        return m.doc.boolListSelected ? tr("Quiz yourself on the Quiz List you've selected.")
                                      : tr("First Open a Quiz.");
    };
    const auto editHint = [&m] {
        // The lock comes first: with the editor locked and no list selected the hint says Editor
        // Locked, since opening a quiz would not make Edit work.
        if (m.settings.boolLockEditor)
            return tr("Editor Locked.");
        return m.doc.boolListSelected ? tr("Edit the current Quiz List.") : tr("First Open a Quiz.");
    };
    build(this,
          {
              {.name = "cmdList",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Open"),
               .place = {120, 120},
               .hint = QT_TR_NOOP("Open a Quiz List. (Do this first)"),
               .accessible = QT_TR_NOOP("Open quiz"),
               .icon = "open",
               .hintLabel = "lblList",
               .into = cmdList},
              {.name = "cmdQuiz",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Begin"),
               .place = {120, 960},
               .hint = beginHint,
               .accessible = QT_TR_NOOP("Begin quiz"),
               .icon = "begin",
               .hintLabel = "lblQuiz",
               .into = cmdQuiz},
              {.name = "cmdEdit",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Edit"),
               .place = {120, 1800},
               .hint = editHint,
               .accessible = QT_TR_NOOP("Edit quiz"),
               .icon = "edit",
               .hintLabel = "lblEdit",
               .into = cmdEdit},
              {.name = "cmdOptions",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Options"),
               .place = {120, 2640},
               .hint = QT_TR_NOOP("Modify Cramdeck options."),
               .icon = "options",
               .hintLabel = "lblOptions",
               .into = cmdOptions},
              {.name = "cmdQuit",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Quit"),
               .place = {120, 3480},
               .hint = QT_TR_NOOP("Your brain is full, better quit."),
               .icon = "quit",
               .hintLabel = "lblQuit",
               .into = cmdQuit},
              {.name = "lblList", .kind = Kind::HintLabel, .place = {1200, 240, 3252, 612}, .into = lblList},
              {.name = "lblQuiz", .kind = Kind::HintLabel, .place = {1200, 1080, 3252, 612}, .into = lblQuiz},
              {.name = "lblEdit", .kind = Kind::HintLabel, .place = {1200, 1920, 3252, 612}, .into = lblEdit},
              {.name = "lblOptions",
               .kind = Kind::HintLabel,
               .place = {1200, 2760, 3252, 612},
               .into = lblOptions},
              {.name = "lblQuit", .kind = Kind::HintLabel, .place = {1200, 3600, 3252, 612}, .into = lblQuit},
          });
    setDefaultButton(cmdList);
    setCancelButton(cmdQuit);

    connect(cmdList, &QPushButton::clicked, this, [this] {
        // An opener that was not set is an empty std::function, and calling one throws, so each is
        // tested before use.
        if (m_openers.openLoader)
            m_openers.openLoader(this);
    });
    connect(cmdQuiz, &QPushButton::clicked, this, &frmMain::cmdQuiz_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmMain::cmdEdit_Click);
    connect(cmdOptions, &QPushButton::clicked, this, [this] {
        if (m_openers.openOptions)
            m_openers.openOptions(this);
    });
    connect(cmdQuit, &QPushButton::clicked, this, &frmMain::cmdQuit_Click);
    acceptQuizDrops(this, [this](const QString& path) { openQuizFile(path); });
}

bool frmMain::load(const QString& settingsDir, StartupResult* result)
{
    return runStartup(this, settingsDir, result);
}

void frmMain::openQuizFile(const QString& path)
{
    if (m_openers.openLoaderWith)
        m_openers.openLoaderWith(this, path);
}

void frmMain::cmdQuiz_Click()
{
    // A press with no list selected does nothing; the hint beside the button tells the user what
    // to do first.
    if (module1().doc.boolListSelected && m_openers.openQuiz)
        m_openers.openQuiz(this);
}

void frmMain::cmdEdit_Click()
{
    const Module1& m = module1();
    if (!m.settings.boolLockEditor && m.doc.boolListSelected && m_openers.openEditor)
        m_openers.openEditor(this);
}

void frmMain::cmdQuit_Click()
{
    quit();
}

// Returns true at most once per window: m_quitting is not reset, so a repeated or nested call
// returns false. The order matters: the flag goes up first so that the close is let through,
// runQuit works while the window is still open, and endProgram comes last.
bool frmMain::quit()
{
    if (m_quitting)
        return false;
    // Quit belongs to this window; while another window of the program is
    // open over it, that one is left to finish its own work first.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this)
        return false;
    m_quitting = true;
    runQuit(this);
    closeWindow();
    if (m_openers.endProgram)
        m_openers.endProgram();
    return true;
}

void frmMain::closeEvent(QCloseEvent* e)
{
    // True once quit() has begun to close the window; refusing the event here would leave the
    // window open with Quit already used up.
    if (m_quitting) {
        CramdeckDialog::closeEvent(e);
        return;
    }
    // Closed from outside: only Quit ends the program, and it closes the
    // window itself when it runs.
    e->ignore();
    // When this returns false the refused event stands and the window stays open.
    quit();
}
