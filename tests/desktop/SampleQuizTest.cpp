// SPDX-License-Identifier: GPL-3.0-or-later
// The sample quiz shipped with the program must open in the loader.
#include "QuizFile.h"

#include <gtest/gtest.h>

TEST(SampleQuiz, ReadsBackCompleteWithItsTwoLists)
{
    QuizDocument doc;
    const QuizReadResult r = readQuizFile(QStringLiteral(CRAMDECK_SAMPLE_QUIZ), doc);
    ASSERT_EQ(r.code, QuizRead::Ok);
    EXPECT_EQ(r.entries, (QStringList{QStringLiteral("European Capitals (6 Questions)"),
                                      QStringLiteral("Spanish Words (5 Questions)")}));
    EXPECT_FALSE(r.colourOutOfRange);
    // The graded text is the answer's first line, so it must come first.
    EXPECT_TRUE(doc.card(0, 1).varAnswer.contains("\\fs36 Paris\\par"));
    // No student has a mistake yet (the info card carries no marks).
    for (const QuizList& list : doc.lists)
        for (size_t c = 1; c < list.cards.size(); ++c)
            EXPECT_EQ(list.cards[c].strMistakes.bytes, QByteArray(kStudentSlots, 'N'));
}
