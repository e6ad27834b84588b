// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedOperations.h"

#include "MessageWindow.h"
#include "SharedState.h"

#include <QMessageBox>

#include <cstdio>

// Runs the model's operations on the state from module1(), with a reporter where the operation
// takes one: a MessageReporter over the caller's window, or ErrorOutput when the program is ended
// from outside and stderr must do. Both ways of quitting can set g_quitRun, which quitHasRun()
// hands back to the windows.
bool runStartup(QWidget* mainWindow, const QString& settingsDir, StartupResult* result)
{
    MessageReporter reporter(mainWindow);
    const StartupResult started = runStartup(module1(), reporter, settingsDir);
    if (result)
        *result = started;
    // This outcome gets its own message box here; the caller still receives false, and tells it
    // from a fatal error through result.
    if (started == StartupResult::AlreadyRunning) {
        QMessageBox box(QMessageBox::Warning,
                        QCoreApplication::translate("Cramdeck", "The requested application is already open"),
                        QCoreApplication::translate("Cramdeck", "Cannot load program again."),
                        QMessageBox::Ok);
        box.exec();
    }
    return started == StartupResult::Ready;
}

namespace {
bool g_quitRun = false;

class ErrorOutput : public Reporter {
public:
    void report(const QString& text) override
    {
        QString lines = text;
        // A bare carriage return would send a terminal back over text already printed.
        lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        std::fprintf(stderr, "cramdeck: %s\n", qPrintable(lines));
    }
};
} // namespace

void runQuit(QWidget* mainWindow)
{
    // Set before the saves, so quitHasRun() already answers true while they report.
    g_quitRun = true;
    MessageReporter reporter(mainWindow);
    runQuit(module1(), reporter);
}

bool quitHasRun()
{
    return g_quitRun;
}

// With theEnd false the flag keeps its value, so a later Quit still saves.
void saveAsQuitWould(bool theEnd)
{
    // At the end it counts as Quit, so nothing saves a second time.
    if (theEnd)
        g_quitRun = true;
    ErrorOutput reporter;
    runQuit(module1(), reporter);
}

void writeSettingsNow(QWidget* owner)
{
    if (!writeSettingsNow(module1()))
        showMessage(Msg::tr(Msg::WriteIni), owner);
}

bool writeSettings()
{
    return writeSettings(module1());
}

bool saveQuizFile(QWidget* owner, bool* contentChanged)
{
    MessageReporter reporter(owner);
    return saveQuizFile(module1().doc, reporter, contentChanged);
}

QuizLoadOutcome loadQuizFile(QWidget* owner)
{
    MessageReporter reporter(owner);
    return loadQuizFile(module1().doc, reporter);
}
