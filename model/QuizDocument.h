// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "FileStamp.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstdint>
#include <vector>

inline constexpr int kStudentSlots = 50;
inline constexpr int kMaxListIndex = 100;    // rows 0..100 can be loaded
inline constexpr int kMaxCreatedLists = 100; // the loader creates at most 100
inline constexpr int kMaxEditorCard = 99;    // the editor numbers cards 0..99
inline constexpr char kInfoQuestion[] = "Put info/instructions here.";
inline constexpr char kInfoAnswer[] = "Put author info here.";

// Mistake marks: one character per student slot, 'Y' a recorded mistake.
// Marks read from a foreign file may be shorter than 50; a missing character
// is not a clear mark (see isClear), and is filled in with 'N' on the first
// change.
struct MistakeMarks {
    QByteArray bytes;

    static MistakeMarks fresh() { return {QByteArray(kStudentSlots, 'N')}; }
    // Whether the slot is known to have no mistake: only a plain "N". A mark
    // missing from a short text, or any other character, counts as a
    // mistake, in the Mistake run and in the results alike.
    bool isClear(int slot) const { return slot >= 0 && slot < bytes.size() && bytes[slot] == 'N'; }
    void set(int slot, bool marked)
    {
        if (slot < 0)
            return;
        if (bytes.size() < kStudentSlots)
            bytes.append(QByteArray(kStudentSlots - bytes.size(), 'N'));
        if (slot < bytes.size())
            bytes[slot] = marked ? 'Y' : 'N';
    }
    void clearAll() { bytes = QByteArray(kStudentSlots, 'N'); }
    bool operator==(const MistakeMarks&) const = default;
};

// One card. The sides are kept as the bytes stored in the quiz file: RTF, or
// plain text in the code page.
struct Card {
    QByteArray varQuestion;
    QByteArray varAnswer;
    int16_t intColorA = 7;
    int16_t intColorB = 7;
    MistakeMarks strMistakes = MistakeMarks::fresh();
    bool operator==(const Card&) const = default;
};

struct QuizList {
    QString strListName;
    std::vector<Card> cards; // cards[0] is the info card

    int16_t intLastCard() const { return int16_t(cards.size()) - 1; }
    bool operator==(const QuizList&) const = default;
};

// The one open quiz file, held whole in memory, with the current-list
// selection kept beside it.
struct QuizDocument {
    QString strQuizFile;
    bool boolFileOpen = false;
    bool boolNewFile = false;
    bool boolModified = false;
    int16_t intMaxCards = 0;
    std::vector<QuizList> lists;

    int16_t intList = 0;
    bool boolListSelected = false;

    // The lists as the file held them when loaded or last saved, and the
    // file's stamp then: a save merges what changed on disk meanwhile. The
    // texts are shared with `lists`, so this costs no copy of the data.
    std::vector<QuizList> listsAsLoaded;
    FileStamp diskStamp;
    // The real names of lists the quiz file's code page could not hold, by
    // their stored strListName; kept beside the quiz (ListMetadata.h).
    QMap<QString, QString> listNames;

    int16_t intLastList() const { return int16_t(lists.size()) - 1; }
    QuizList& list(int i) { return lists.at(size_t(i)); }
    const QuizList& list(int i) const { return lists.at(size_t(i)); }
    QuizList& currentList() { return list(intList); }
    Card& card(int i, int j) { return list(i).cards.at(size_t(j)); }
    const Card& card(int i, int j) const { return list(i).cards.at(size_t(j)); }
};

// Empties the document for a new file: no lists, open and new.
void newQuizDocument(QuizDocument& doc);
// Adds a list with its fresh info card and marks the document changed.
void addQuizList(QuizDocument& doc, const QString& name);
// Appends a fresh card to the current list; the caller keeps to 99 questions.
void appendCard(QuizDocument& doc);
// The colour index a display should use: indices outside 0..7 show as White.
int16_t displayColourIndex(int16_t index);
