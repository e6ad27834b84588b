// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "QuizDocument.h"
#include "StudentRoster.h"

#include "MsgText.h"
#include <QString>

// The checks of a new student name, in the order they are made.
enum class NameCheck {
    Accept,
    Empty, // ignored without a message
    ReservedOpen,
    Duplicate,
    TooLong,     // longer than the settings file can hold
    NotStorable, // the settings file could not hold it
};
// Two names whose stored forms are the same count as one (Duplicate).
NameCheck checkNewStudentName(const QString& name, const StudentRoster& roster);
// The form cramdeck.ini keeps of a student name: in its code page, readable
// ("Łukasz Żółć" as "Lukasz Zólc"), with no double quote or line break.
QString storedStudentName(const QString& name);
// Puts name into slot: its stored form, and the name itself beside it when
// the two differ.
void setStudentName(StudentRoster& roster, int slot, const QString& name);
// The message for a refused name; empty for Accept and Empty.
QString nameCheckMessage(NameCheck c);

// The entry an editable combo box's selection stands for: the selected one,
// unless its text was typed over so that it no longer shows it (then -1).
int selectedSlot(int entryIndex, const QString& boxText, const QString& entryText);

// Sets slot's character to 'N' in every question card of every list, and
// marks the document changed when a mark changed, so the reset is saved.
void resetSlotMarks(QuizDocument& doc, int slot);

namespace Msg {
inline constexpr char StudentThere1[] = QT_TRANSLATE_NOOP("Cramdeck", "There is a Student");
inline constexpr char StudentThere2[] = QT_TRANSLATE_NOOP("Cramdeck", "in that spot!");
inline constexpr char NameOpen[] = QT_TRANSLATE_NOOP("Cramdeck", "You cannot name a Student 'Open:'");
inline constexpr char NameTaken[] =
    QT_TRANSLATE_NOOP("Cramdeck", "There is already a Student with that name.");
inline constexpr char NameUnstorable1[] =
    QT_TRANSLATE_NOOP("Cramdeck", "A Student name cannot hold a double quote");
inline constexpr char NameUnstorable2[] =
    QT_TRANSLATE_NOOP("Cramdeck", "or a character outside Western European text.");
inline constexpr char NameTooLong1[] = QT_TRANSLATE_NOOP("Cramdeck", "A Student name can be at most");
inline constexpr char NameTooLong2[] = QT_TRANSLATE_NOOP("Cramdeck", "65534 characters long.");
inline constexpr char RemoveStudent[] =
    QT_TRANSLATE_NOOP("Cramdeck", "Are you sure you wish to Remove this Student?");
inline constexpr char SelectStudent[] =
    QT_TRANSLATE_NOOP("Cramdeck", "For Mistake Tracking to work you must select a Student.");
} // namespace Msg
