#pragma once
#include "QuizDocument.h"
#include "StudentRoster.h"

#include <QString>

#include <optional>
#include <vector>

// Every named student's score on every list of a quiz, worked out once from
// the mistake marks. The results report, the CSV export and the command-line
// tool render it; nothing else counts marks.
//
// A question counts as right for a student when its mark for the student's
// slot is clear (MistakeMarks::isClear), whether or not the student ever ran
// the list. Percentages are whole numbers, the fraction dropped.

// One student's result on one list.
struct ListScore {
    int questions = 0; // the list's question cards (card 0 is not one)
    int clear = 0;     // of those, the ones without a mistake for the student

    bool hasQuestions() const { return questions > 0; }
    // The whole percent of clear out of questions; none for a list without
    // questions, which has no score rather than a score of 0.
    std::optional<int> percent() const;
    bool operator==(const ListScore&) const = default;
};

// One list of the quiz, in document order.
struct ResultsList {
    QString name;
    int questions = 0;
    bool operator==(const ResultsList&) const = default;
};

// One named student, in roster order.
struct StudentResults {
    int slot = 0; // the roster slot, which is also the mark's position
    QString name;
    std::vector<ListScore> scores; // one per list, in the order of lists()
};

class ResultsTable {
public:
    // The table of doc's lists and roster's named slots ("Open:" marks a free
    // slot). Whether a quiz is open is the caller's concern.
    static ResultsTable build(const QuizDocument& doc, const StudentRoster& roster);

    const std::vector<ResultsList>& lists() const { return m_lists; }
    const std::vector<StudentResults>& students() const { return m_students; }
    bool isEmpty() const { return m_lists.empty() || m_students.empty(); }

private:
    std::vector<ResultsList> m_lists;
    std::vector<StudentResults> m_students;
};

// The questions of list on which no mistake is recorded for slot: cards
// 1..intLastCard whose mark for the slot is clear. Card 0 is never counted.
int questionsRight(const QuizList& list, int slot);
// The whole percent of m out of n, the fraction dropped; n must be above 0.
int wholePercent(int m, int n);
