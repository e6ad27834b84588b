// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkedQuiz.h"

// Fills a small quiz with marks computed from position alone, so a test can ask patternMark for
// the mark that markedQuiz stored at the same place. List 0, card 0, slot 0 gives 0 and so 'N';
// slot 1 gives 1 and so 'Y'.
char patternMark(int list, int card, int slot)
{
    return (list * 7 + card * 3 + slot) % 3 == 0 ? 'N' : 'Y';
}

QuizDocument markedQuiz()
{
    QuizDocument doc;
    newQuizDocument(doc);
    const std::pair<const char*, int> lists[] = {{"Words", 3}, {"Empty", 0}, {"Sums", 2}};
    for (const auto& [name, questions] : lists) {
        addQuizList(doc, QString::fromLatin1(name));
        QuizList& l = doc.lists.back();
        // One card more than the questions, for the info card: "Empty" still gets one card,
        // "Words" gets four.
        l.cards.resize(size_t(questions + 1));
    }
    // Both bounds are last indexes, hence the <= in the two loops.
    for (int i = 0; i <= doc.intLastList(); ++i)
        for (int j = 0; j <= doc.list(i).intLastCard(); ++j) {
            Card& c = doc.card(i, j);
            c.varQuestion = "Question";
            c.varAnswer = "Answer";
            for (int k = 0; k < kStudentSlots; ++k)
                c.strMistakes.set(k, patternMark(i, j, k) == 'Y');
        }
    return doc;
}
