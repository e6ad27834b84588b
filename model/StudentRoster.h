// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "QuizDocument.h" // kStudentSlots

#include <QString>

#include <array>
#include <cstdint>

inline constexpr char kOpenSlot[] = "Open:";

// The student slots; "Open:" marks a free one.
struct StudentRoster {
    std::array<QString, kStudentSlots> strStudent;
    int16_t intStudent = 0; // not persisted

    StudentRoster() { clear(); }
    void clear() { strStudent.fill(QString::fromLatin1(kOpenSlot)); }
    static bool isOpen(const QString& slot) { return slot == QLatin1String(kOpenSlot); }
};
