// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

// The options. Each field has one row in the option table (OptionTable.h),
// which gives its default, where it is stored and how Options shows it.
struct Settings {
    Settings(); // every field at its default from the table

    bool boolOverUnder;
    bool boolReverseQA;
    bool boolMixOrder;
    bool boolTrackMistakes;
    bool boolForceAnswerBox;
    bool boolStopDone;
    QString strProgramDir;
    QString strQuizDir;
    bool boolLockEditor;
    QString strPassword; // empty, or the stored hash
    // Lenient grading, all off by default.
    bool boolIgnoreCase;
    bool boolIgnoreAccents;
    bool boolAcceptSlip;
    bool operator==(const Settings&) const = default;
};
