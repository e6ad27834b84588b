// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "CardImport.h"
#include "SheetReader.h"

#include "MsgText.h"
#include <QString>

// The two lines said when a list name has a character the quiz file
// cannot keep; the list name windows and the command line say the same.
inline constexpr char kListNameUnstorable1[] =
    QT_TRANSLATE_NOOP("Cramdeck", "A List name cannot hold a character");
inline constexpr char kListNameUnstorable2[] =
    QT_TRANSLATE_NOOP("Cramdeck", "outside Western European text.");

// What the program says when a spreadsheet cannot become cards, in one
// place for the windows and the command line.
namespace SheetText {

inline constexpr char kCannotOpen[] = QT_TRANSLATE_NOOP("Cramdeck", "This File could not be read.");
inline constexpr char kUnreadable[] = QT_TRANSLATE_NOOP("Cramdeck", "This Spreadsheet could not be read.");
inline constexpr char kNotASheet[] = QT_TRANSLATE_NOOP("Cramdeck", "This is not a Spreadsheet File.");
inline constexpr char kNoCards[] = QT_TRANSLATE_NOOP("Cramdeck", "There are no Cards in this File.");
inline constexpr char kTooLong[] = QT_TRANSLATE_NOOP("Cramdeck", "Row %1 is too long for a Card.");
inline constexpr char kNoMoreLists[] = QT_TRANSLATE_NOOP("Cramdeck", "No more Lists for you!");
inline constexpr char kNotSaved[] = QT_TRANSLATE_NOOP("Cramdeck", "File was not saved.");

// The message for a sheet that was not read (status other than Ok).
const char* forSheet(SheetReader::Status status);
// The message for rows that gave no cards (status other than Ok).
QString forCards(const CardImport::Cards& cards);

} // namespace SheetText
