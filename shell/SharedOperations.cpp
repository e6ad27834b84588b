// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedOperations.h"

#include "MessageWindow.h"
#include "SharedState.h"

#include <QMessageBox>

bool runStartup(QWidget* mainWindow)
{
    MessageReporter reporter(mainWindow);
    const StartupResult started = runStartup(module1(), reporter);
    if (started == StartupResult::AlreadyRunning) {
        QMessageBox box(QMessageBox::Warning,
                        QStringLiteral("The requested ") + QStringLiteral("application is already open"),
                        QStringLiteral("Cannot load program again."), QMessageBox::Ok);
        box.exec();
    }
    return started == StartupResult::Ready;
}

void runQuit(QWidget* mainWindow)
{
    MessageReporter reporter(mainWindow);
    runQuit(module1(), reporter);
}

bool writeSettings()
{
    return writeSettings(module1());
}

bool saveQuizFile(QWidget* owner)
{
    MessageReporter reporter(owner);
    return saveQuizFile(module1().doc, reporter);
}

QuizLoadOutcome loadQuizFile(QWidget* owner)
{
    MessageReporter reporter(owner);
    return loadQuizFile(module1().doc, reporter);
}
