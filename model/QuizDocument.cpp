// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuizDocument.h"

// Sets up and grows the in-memory quiz: each list starts with an info card at index 0, so
// questions count from 1.
void newQuizDocument(QuizDocument& doc)
{
    doc.lists.clear();
    doc.intMaxCards = 0;
    doc.boolFileOpen = true;
    doc.boolNewFile = true;
    doc.listsAsLoaded.clear();
    doc.diskStamp = {};
    doc.listNames.clear();
}

void addQuizList(QuizDocument& doc, const QString& name)
{
    QuizList list;
    list.strListName = name;
    Card info;
    info.varQuestion = kInfoQuestion;
    info.varAnswer = kInfoAnswer;
    list.cards.push_back(info);
    doc.lists.push_back(std::move(list));
    doc.boolModified = true;
}

void appendCard(QuizDocument& doc)
{
    QuizList& list = doc.currentList();
    list.cards.push_back(Card{});
    const int r = list.intLastCard();
    // One append moves the last index by one, so one step is enough: with intMaxCards 3 and a new
    // last index of 4 it becomes 4.
    if (r > doc.intMaxCards)
        doc.intMaxCards = int16_t(doc.intMaxCards + 1);
}

int16_t displayColourIndex(int16_t index)
{
    return (index >= 0 && index <= 7) ? index : int16_t(7);
}
