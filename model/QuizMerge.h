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
