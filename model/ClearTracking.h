// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "QuizDocument.h"

#include "MsgText.h"
#include <QStringList>

// The clear choices of the Options window, by their position in its list.
enum class ClearChoice { StudentInList = 0, StudentInQuiz = 1, AllInList = 2, AllInQuiz = 3 };

// The texts of the choices; under the password lock only the first.
QStringList clearChoiceTexts(bool allChoices);

// A confirmed clear: choice is the selected position (-1 when the text was
// typed over and nothing is selected: nothing is cleared). The current list
// must be a list of doc. The document is marked changed in every case.
void clearMistakeMarks(QuizDocument& doc, int choice, int student);

namespace Msg {
inline constexpr char NoQuiz1[] = QT_TRANSLATE_NOOP("Cramdeck", "You do not have");
inline constexpr char NoQuiz2[] = QT_TRANSLATE_NOOP("Cramdeck", "a Quiz file Open.");
inline constexpr char ClearQuestion[] =
    QT_TRANSLATE_NOOP("Cramdeck", "Are you sure you want to clear Mistake Tracking information?");
} // namespace Msg
