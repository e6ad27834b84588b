// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quiz with marks everywhere and the expected mark of every position.
#include "QuizDocument.h"

// Three lists: "Words" with three questions, "Empty" with only its info
// card, "Sums" with two; every card, the info cards too, carries a mixed
// pattern of marks.
QuizDocument markedQuiz();
// The mark the pattern puts at (list, card, slot).
char patternMark(int list, int card, int slot);
