#pragma once
#include "QuizDocument.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The editor's card steps on the shared document, for the list doc.intList.
// The window turns its buttons into these calls and shows what they leave.

// "Cramdeck Quiz Editor: Name r of n".
QString editorCaption(const QuizDocument& doc, int record);
// What a screen reader calls a card box: its side and which card it shows
// ("Question, card 2 of 6"; card 0 is the list's info card).
QString cardBoxName(const QString& side, int record, int lastCard);

enum class CardSide { Question, Answer };

// Writes the two boxes' content into the shown card. A side too long for the
// quiz file is not written: the card keeps its stored text there, so the
// rest of the document can still be saved while the author shortens it. The
// result names that side (the question when both are too long). A change of
// a question card's content is recorded in the quiz's review log, so that the
// card keeps its review history.
std::optional<CardSide> storeCardSides(QuizDocument& doc, int record, const QByteArray& question,
                                       const QByteArray& answer);

// The card Next shows after record. Past the last card a fresh card is
// appended, until the list holds 99 questions; from then on Next after the
// last card shows card 0. A list read from a foreign file may already hold
// more than 99 questions: Next still steps through every one of them before
// it wraps, so no card becomes unreachable.
int nextRecord(QuizDocument& doc, int record);

// The card Previous shows: one back, from card 0 to the last card.
int previousRecord(const QuizDocument& doc, int record);

// Moves intList to the next list, after the last one back to list 0.
void moveToNextList(QuizDocument& doc);

// Cards 0 (the info card) and 1 (a list keeps at least one question) stay.
bool canDeleteRecord(int record);

// Deletes card record of the current list: the following cards move up one
// place with their sides, colours and marks, and the list ends one card
// earlier. Returns the card to show next, the one before the deleted card.
// The freed slot is gone; should it become a card again, appendCard gives it
// fresh values.
int deleteRecord(QuizDocument& doc, int record);
