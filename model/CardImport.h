// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SheetRows.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct QuizDocument;

// Turns the rows of a sheet into cards and puts them into a quiz document:
// one card per row, the first column the question, the second the answer.
namespace CardImport {

struct SheetCard {
    QString question;
    QString answer;
    int row = 0;            // the row of the sheet it came from, counting from 1
    QByteArray questionRtf; // the sides as stored, made once
    QByteArray answerRtf;
};

enum class Status {
    Ok,
    NoCards, // nothing but empty rows (and perhaps a heading)
    TooLong, // a cell does not fit a card side of the quiz file
};

struct Cards {
    Status status = Status::NoCards;
    std::vector<SheetCard> cards;
    bool headingSkipped = false;
    int tooLongRow = 0; // the first row with a cell too long, when TooLong
    // Rows with text the reader left unread, past the most a quiz can take:
    // cards that do not fit whatever the quiz holds.
    int notRead = 0;
};

// True when the first two cells of row both name a side of a card, as a
// heading row does ("Question", "Answer"; "Front", "Back"; "Term",
// "Definition" and the like, in any letter case).
bool isHeadingRow(const QStringList& row);

// The cell as a card side: blanks around it are dropped; CR LF, CR and LF,
// and the Unicode line and paragraph separators, start new paragraphs.
QString cellText(const QString& cell);

// The side's text as the card stores it: RTF of plain text in the font a
// new rich-text box has.
QByteArray sideRtf(const QString& text);

// The cards of a sheet: a heading row is skipped, and so is every row with
// both of its first two cells blank.
Cards cardsFromRows(const SheetRows& rows);

struct Placement {
    int list = 0;  // index of the list in the document
    QString name;  // its name
    int count = 0; // cards put into it
    bool created = false;
};

struct Outcome {
    std::vector<Placement> placed;
    int leftOut = 0; // cards with no room left: the quiz holds 100 lists
    int total() const;
};

// Whether a list name can be stored in a quiz file as it is.
bool listNameStorable(const QString& name);

// The name of the n-th list (n >= 2) that takes the overflow of a list.
QString overflowName(const QString& first, int n);

// Puts the cards into a new list named name, then into further new lists
// named name 2, name 3 and so on (a number whose name a list already has is
// passed over), 99 questions each, while the quiz has room for a list. Marks the document changed when a card
// went in.
Outcome intoNewLists(QuizDocument& doc, const QString& name, const std::vector<SheetCard>& cards);

// Appends the cards to list, up to 99 questions, then fills new lists named
// after it the same way.
Outcome appendToList(QuizDocument& doc, int list, const std::vector<SheetCard>& cards);

// What the program says about an import: how many cards went where.
QString describe(const Outcome& outcome, bool headingSkipped);

} // namespace CardImport
