// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ColourTable.h"
#include "QuizDocument.h"
#include "Settings.h"
#include "StudentRoster.h"

#include <QString>

// The program's shared state, alive from start-up to the end. The windows
// hand it (or the part they work on) to the model by reference.
struct Module1 {
    Settings settings;
    StudentRoster roster;
    ColourTable colours;
    QuizDocument doc;
    // The settings file as read at start-up, so that Quit can keep what
    // another machine sharing the settings folder changed meanwhile.
    QByteArray settingsAsRead;
    QByteArray extraSettingsAsRead; // the second settings file, likewise

    // Puts everything back to the state of a fresh start (used by tests).
    void reset();
};
