#pragma once
#include "QuizDocument.h"

#include <QString>

#include <cstdint>
#include <vector>

// What a quiz file held when it was loaded or last saved, so that a save can
// tell what this machine changed from what another machine changed. The texts
// are shared with the document (implicit sharing), so keeping the snapshot
// costs no copy of the data; an edit detaches the document's text from it.
struct QuizSnapshot {
    std::vector<QuizList> lists;
    bool valid = false;

    static QuizSnapshot of(const QuizDocument& doc) { return {doc.lists, true}; }
};

enum class MergeOutcome {
    Merged,   // every change from both sides fits together
    Conflict, // the same card changed on both sides, or the lists differ in shape
};

// Three-way merge of the document in memory (mine) with the file as it is on
// disk now (theirs), both descended from base. On Merged, mine holds the
// result; on Conflict, mine is left alone.
MergeOutcome mergeQuiz(const QuizSnapshot& base, QuizDocument& mine, const QuizDocument& theirs);
