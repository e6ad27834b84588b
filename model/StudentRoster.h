// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "QuizDocument.h" // kStudentSlots

#include <QString>

#include <array>
#include <cstdint>

inline constexpr char kOpenSlot[] = "Open:";

// A name per slot; empty where there is none.
using StudentNames = std::array<QString, kStudentSlots>;

// The student slots; "Open:" marks a free one.
struct StudentRoster {
    std::array<QString, kStudentSlots> strStudent;
    int16_t intStudent = 0; // not persisted
    // The name as typed where the settings file's code page could not hold
    // it; strStudent then holds its readable stored form (Roster.h).
    StudentNames studentName;

    StudentRoster() { clear(); }
    void clear()
    {
        strStudent.fill(QString::fromLatin1(kOpenSlot));
        studentName.fill(QString());
    }
    static bool isOpen(const QString& slot) { return slot == QLatin1String(kOpenSlot); }
    // The name windows, reports and the review log use: the real name while
    // the stored form is still the one made from it (another program may
    // have renamed the slot since), else the stored form.
    QString shownName(size_t slot) const;
};
