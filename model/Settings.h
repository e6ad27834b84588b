// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The options kept in the settings file.
struct Settings {
    bool boolOverUnder = true;
    bool boolReverseQA = false;
    bool boolMixOrder = true;
    bool boolTrackMistakes = false;
    bool boolForceAnswerBox = false;
    bool boolStopDone = false;
    QString strProgramDir;
    QString strQuizDir;
    bool boolLockEditor = false;
    QString strPassword; // empty, or the stored hash
    bool operator==(const Settings&) const = default;
};
