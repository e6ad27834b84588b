// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Program.h"

class QWidget;

// The model's operations on the shared state as the windows run them: what
// they report goes to the message window over the given owner.
bool runStartup(QWidget* mainWindow);
void runQuit(QWidget* mainWindow);
bool writeSettings();
bool saveQuizFile(QWidget* owner = nullptr);
QuizLoadOutcome loadQuizFile(QWidget* owner);
