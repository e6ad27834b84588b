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
    // Spaced repetition: the recall the schedule aims at, the new cards a
    // Due run takes from each list a day, and the scheduler's parameters
    // (empty: the published defaults).
    double dblDesiredRetention;
    int intNewCardsPerDay;
    QList<double> dblSchedulerParameters;
    // The quiz window reads each card aloud by itself: a student's choice.
    bool boolReadAloud;
    // The language the windows speak from the next start, as a catalog's
    // language ("de", "pl"); empty for the desktop's.
    QString strLanguage;
    bool operator==(const Settings&) const = default;
};
