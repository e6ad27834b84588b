/*
 * Scores a quiz by counting, per named student and list, the cards whose mistake mark is clear.
 * build takes the lists first, then walks the roster slots and has questionsRight do the counting;
 * a percentage is worked out only when ListScore::percent is asked.
 */
#include "ResultsTable.h"

#include "ListMetadata.h"

#include <algorithm>

std::optional<int> ListScore::percent() const
{
    if (!hasQuestions())
        return std::nullopt;
    return wholePercent(clear, questions);
}

int questionsRight(const QuizList& list, int slot)
{
    int right = 0;
    for (int c = 1; c <= list.intLastCard(); ++c) {
        if (list.cards[size_t(c)].strMistakes.isClear(slot))
            ++right;
    }
    return right;
}

// Multiplies before dividing, as m / n alone would drop to 0: 2 of 3 gives 200 / 3 = 66.
int wholePercent(int m, int n)
{
    // Counts are 16-bit, so the product fits in an int.
    return m * 100 / n;
}

ResultsTable ResultsTable::build(const QuizDocument& doc, const StudentRoster& roster)
{
    ResultsTable t;
    t.m_lists.reserve(doc.lists.size());
    for (const QuizList& l : doc.lists)
        t.m_lists.push_back({shownListName(doc, l.strListName), std::max(0, int(l.intLastCard()))});
    for (int slot = 0; slot < kStudentSlots; ++slot) {
        // Free slots leave no row, so a student's slot can differ from the index in students().
        if (StudentRoster::isOpen(roster.strStudent[size_t(slot)]))
            continue;
        const QString name = roster.shownName(size_t(slot));
        StudentResults s{slot, name, {}};
        s.scores.reserve(doc.lists.size());
        for (size_t i = 0; i < doc.lists.size(); ++i) {
            const int n = t.m_lists[i].questions;
            s.scores.push_back({n, n > 0 ? questionsRight(doc.lists[i], slot) : 0});
        }
        t.m_students.push_back(std::move(s));
    }
    return t;
}
