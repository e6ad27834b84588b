// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "QuizDocument.h"

#include <cstddef>

// The memory a loaded document holds: its lists and cards as objects, plus
// the bytes of every name, side and mark. A reader must keep this bounded by
// the size of its input, whatever the counts in the file claim.
inline size_t documentFootprint(const QuizDocument& doc)
{
    size_t total = 0;
    for (const QuizList& l : doc.lists) {
        total += sizeof(QuizList) + size_t(l.strListName.size()) * sizeof(QChar);
        for (const Card& c : l.cards)
            total += sizeof(Card) + size_t(c.varQuestion.size()) + size_t(c.varAnswer.size()) +
                     size_t(c.strMistakes.bytes.size());
    }
    return total;
}

// Every byte of a file holds at most this much of the document: the smallest
// card record is 16 bytes, and a card object is a few times that. Beyond it,
// a file cut short still reads as up to 101 empty lists with their info cards.
inline constexpr size_t kFootprintPerInputByte = 8;
inline constexpr size_t kFootprintSlack = (kMaxListIndex + 1) * (sizeof(QuizList) + sizeof(Card));

inline bool footprintWithinInput(const QuizDocument& doc, size_t inputSize)
{
    return documentFootprint(doc) <= kFootprintPerInputByte * inputSize + kFootprintSlack;
}
