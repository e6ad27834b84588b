// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Program.h"

class QWidget;

// The model's operations on the shared state as the windows run them: what
// they report goes to the message window over the given owner.
// result, when given, tells a fatal error from a second start.
bool runStartup(QWidget* mainWindow, const QString& settingsDir, StartupResult* result = nullptr);
void runQuit(QWidget* mainWindow);
// Whether Quit ran (or the program was ended as Quit would end it).
bool quitHasRun();
// The end of the program from outside (a signal, the session's logout): the
// same saves as Quit, with what fails written to the error output, since no
// one may be there to read a message. theEnd: the program ends next (false
// for a logout that may still be cancelled).
void saveAsQuitWould(bool theEnd = true);
// The settings file written now (after Options), reporting a failure over
// owner.
void writeSettingsNow(QWidget* owner);
bool writeSettings();
// contentChanged: what the windows show of the document changed with the
// save (another computer's work came in).
bool saveQuizFile(QWidget* owner = nullptr, bool* contentChanged = nullptr);
QuizLoadOutcome loadQuizFile(QWidget* owner);
