#include "frmMain.h"

#include "QuizDrop.h"
#include "SharedOperations.h"
#include "SharedState.h"

#include <QLabel>

namespace {
QLabel* hoverLabel(QWidget* parent, const char* name, int top)
{
    return boldLabel(parent, QString::fromLatin1(name), twipsRect(1200, top, 3252, 612));
}
} // namespace

frmMain::frmMain(QWidget* parent) : CramdeckDialog(parent, QStringLiteral("Cramdeck"), 4644, 4428)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(cramdeckWindowIcon());
    auto button = [this](const char* name, const char* caption, const char* icon, int top) {
        return new PictureButton(QString::fromLatin1(name), QString::fromLatin1(caption),
                                 QString::fromLatin1(icon), this, 120, top);
    };
    cmdList = button("cmdList", "&Open", "open", 120);
    cmdQuiz = button("cmdQuiz", "&Begin", "begin", 960);
    cmdEdit = button("cmdEdit", "&Edit", "edit", 1800);
    cmdOptions = button("cmdOptions", "&Options", "options", 2640);
    cmdQuit = button("cmdQuit", "&Quit", "quit", 3480);
    lblList = hoverLabel(this, "lblList", 240);
    lblQuiz = hoverLabel(this, "lblQuiz", 1080);
    lblEdit = hoverLabel(this, "lblEdit", 1920);
    lblOptions = hoverLabel(this, "lblOptions", 2760);
    lblQuit = hoverLabel(this, "lblQuit", 3600);
    setDefaultButton(cmdList);
    setCancelButton(cmdQuit);

    const Module1& m = module1();
    addHover(cmdList, lblList, [] { return QStringLiteral("Open a Quiz List. (Do this first)"); });
    addHover(cmdQuiz, lblQuiz, [&m] {
        return m.doc.boolListSelected ? QStringLiteral("Quiz yourself on the Quiz List you've selected.")
                                      : QStringLiteral("First Open a Quiz.");
    });
    addHover(cmdEdit, lblEdit, [&m] {
        if (m.settings.boolLockEditor)
            return QStringLiteral("Editor Locked.");
        return m.doc.boolListSelected ? QStringLiteral("Edit the current Quiz List.")
                                      : QStringLiteral("First Open a Quiz.");
    });
    addHover(cmdOptions, lblOptions, [] { return QStringLiteral("Modify Cramdeck options."); });
    addHover(cmdQuit, lblQuit, [] { return QStringLiteral("Your brain is full, better quit."); });

    connect(cmdList, &QPushButton::clicked, this, [this] {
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

bool frmMain::load()
{
    return runStartup(this);
}

void frmMain::openQuizFile(const QString& path)
{
    if (m_openers.openLoaderWith)
        m_openers.openLoaderWith(this, path);
}

void frmMain::cmdQuiz_Click()
{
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
    runQuit(this);
    closeWindow();
    if (m_openers.endProgram)
        m_openers.endProgram();
}
