// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "QuizDocument.h"

#include <QString>

#include <cstdint>
#include <vector>

enum class MergeOutcome {
    Merged,   // every change from both sides fits together
    Conflict, // the same card changed on both sides, or the lists differ in shape
};

// Three-way merge of the document in memory (mine) with the file as it is on
// disk now (theirs), both descended from base. On Merged, mine holds the
// result; on Conflict, mine is left alone.
// tookTheirs, when given, tells whether anything of theirs came in.
MergeOutcome mergeQuiz(const std::vector<QuizList>& base, QuizDocument& mine, const QuizDocument& theirs,
                       bool* tookTheirs = nullptr);

// Whether two documents' lists look the same in the windows: names as
// stored, cards, their texts and colours; mistake marks aside.
bool sameShownContent(const std::vector<QuizList>& a, const std::vector<QuizList>& b);

// Where the list at `at` of `from` is among `to`, both descended from base,
// matched as the merge matches lists; -1 when it is not there.
int matchingList(const std::vector<QuizList>& base, const std::vector<QuizList>& from, int at,
                 const std::vector<QuizList>& to);
