// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorCards.h"
#include "ListMetadata.h"

#include "MsgText.h"
#include "QuizFile.h"
#include "ReviewLog.h"

// Steps through, stores and deletes cards directly in the shared document, in the list that
// doc.intList selects. The caller holds the record number: the stepping and deleting calls return
// the one to show next, while storeCardSides writes to whatever number it is given, so it has to
// run with the old number before moving on.
QString editorCaption(const QuizDocument& doc, int record)
{
    const QuizList& list = doc.list(doc.intList);
    // One arg() for all: a list name holding "%2" stays as it is.
    return QCoreApplication::translate("Cramdeck", "Cramdeck Quiz Editor: %1 %2 of %3")
        .arg(shownListName(doc, list.strListName), QString::number(record),
             QString::number(list.intLastCard()));
}

QString cardBoxName(const QString& side, int record, int lastCard)
{
    if (record == 0)
        return QCoreApplication::translate("Cramdeck", "%1, info card").arg(side);
    return QCoreApplication::translate("Cramdeck", "%1, card %2 of %3")
        .arg(side, QString::number(record), QString::number(lastCard));
}

std::optional<CardSide> storeCardSides(QuizDocument& doc, int record, const QByteArray& question,
                                       const QByteArray& answer)
{
    Card& card = doc.card(doc.intList, record);
    // Read before the sides are written, because recordEdit needs the old id and the old text is
    // gone afterwards.
    const uint64_t before = cardId(card);
    std::optional<CardSide> tooLong;
    if (answer.size() <= kMaxSideBytes)
        card.varAnswer = answer;
    else
        tooLong = CardSide::Answer;
    // Tested after the answer so that Question wins when both are too long. A side that fits is
    // stored even if the other is not.
    if (question.size() <= kMaxSideBytes)
        card.varQuestion = question;
    else
        tooLong = CardSide::Question;
    // The card's history follows its new text. A quiz not yet saved under a
    // name has no log to keep it in, nor any history yet.
    const uint64_t after = cardId(card);
    if (record > 0 && after != before && !doc.boolNewFile && !doc.strQuizFile.isEmpty())
        ReviewLog(doc.strQuizFile).recordEdit(before, after, reviewTimeNow());
    return tooLong;
}

int nextRecord(QuizDocument& doc, int record)
{
    const int last = doc.currentList().intLastCard();
    const int next = record + 1;
    if (next <= last)
        return next;
    // The limit stops appending, not stepping: in a list whose last card is 120, record 99 has
    // already returned 100 above.
    if (last >= kMaxEditorCard)
        return 0;
    // The new card gets the number in next only if record was the last card.
    appendCard(doc);
    return next;
}

int previousRecord(const QuizDocument& doc, int record)
{
    return record > 0 ? record - 1 : doc.list(doc.intList).intLastCard();
}

void moveToNextList(QuizDocument& doc)
{
    const int next = doc.intList + 1;
    doc.intList = int16_t(next > doc.intLastList() ? 0 : next);
}

bool canDeleteRecord(int record)
{
    return record >= 2;
}

int deleteRecord(QuizDocument& doc, int record)
{
    std::vector<Card>& cards = doc.currentList().cards;
    if (!canDeleteRecord(record) || record >= int(cards.size()))
        return record;
    cards.erase(cards.begin() + record);
    // record is at least 2 here, so the result is at least 1 and the info card is not shown.
    return record - 1;
}
