// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClearTracking.h"

// Supplies the texts of the clear choices and carries out the chosen one. The texts stand in the
// order of ClearChoice, so a position in the list can serve as the choice. clearMistakeMarks uses
// it to pick the current list or every list, and clearList then works through the cards.
QStringList clearChoiceTexts(bool allChoices)
{
    QStringList texts = {
        QCoreApplication::translate("Cramdeck", "Clear Tracking for This Student in Current List.")};
    if (allChoices)
        texts << QCoreApplication::translate("Cramdeck",
                                             "Clear Tracking for This Student in Current Quiz (All Lists).")
              << QCoreApplication::translate("Cramdeck", "Clear Tracking for All Students in Current List.")
              << QCoreApplication::translate("Cramdeck",
                                             "Clear Tracking for All Students in Current Quiz (All Lists).");
    return texts;
}

namespace {
// A list without cards is left as it is; student matters only when allStudents is false.
void clearList(QuizList& list, bool allStudents, int student)
{
    // Card 0 is the info card and has no marks.
    for (size_t j = 1; j < list.cards.size(); ++j) {
        MistakeMarks& marks = list.cards[j].strMistakes;
        if (allStudents)
            marks.clearAll();
        else
            marks.set(student, false);
    }
}
} // namespace

void clearMistakeMarks(QuizDocument& doc, int choice, int student)
{
    // Settles whose marks go; the switch below settles only which lists are covered.
    const bool allStudents = choice == int(ClearChoice::AllInList) || choice == int(ClearChoice::AllInQuiz);
    switch (choice) {
    case int(ClearChoice::StudentInList):
    case int(ClearChoice::AllInList):
        clearList(doc.currentList(), allStudents, student);
        break;
    case int(ClearChoice::StudentInQuiz):
    case int(ClearChoice::AllInQuiz):
        for (QuizList& list : doc.lists)
            clearList(list, allStudents, student);
        break;
    default:
        break;
    }
    doc.boolModified = true;
}
