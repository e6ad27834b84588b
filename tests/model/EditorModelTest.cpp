// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's card steps and the toolbar's list rules, without windows.
#include "EditorCards.h"
#include "Module1.h"
#include "QuizFile.h"
#include "ToolbarRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A document with one list "Capitals" whose cards carry distinct values, so a
// shift shows where every field went.
class EditorCardsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        newQuizDocument(doc);
        addQuizList(doc, QStringLiteral("Capitals"));
        // The card steps take no list argument; they work on the list that intList selects, so it
        // must point at the list just added.
        doc.intList = 0;
    }
    // Expects a list that holds just its info card, card 0, so that j is also the record number. A
    // second call would append more cards but write the values into cards 1 onwards again.
    void fill(int questions)
    {
        for (int j = 1; j <= questions; ++j) {
            appendCard(doc);
            Card& c = doc.card(0, j);
            c.varQuestion = "Q" + QByteArray::number(j);
            c.varAnswer = "A" + QByteArray::number(j);
            // The two colours are three apart modulo seven, so they differ on each card and a
            // mix-up shows: card 4 gets 4 and 0. They stay within 0 to 6, clear of the 7 that a
            // fresh card has in intColorA.
            c.intColorA = int16_t(j % 7);
            c.intColorB = int16_t((j + 3) % 7);
            // The marked slot moves with j, so the mistake record can be seen to travel with its
            // card.
            c.strMistakes.set(j % kStudentSlots, true);
        }
    }
    // Builds the card that fill() stores at number j without looking at the document. The two must
    // be changed together, or the comparisons fail for no fault of the card steps.
    Card expected(int j) const
    {
        Card c;
        c.varQuestion = "Q" + QByteArray::number(j);
        c.varAnswer = "A" + QByteArray::number(j);
        c.intColorA = int16_t(j % 7);
        c.intColorB = int16_t((j + 3) % 7);
        c.strMistakes.set(j % kStudentSlots, true);
        return c;
    }
    // GoogleTest constructs a new fixture for each test, so changes to the document don't carry
    // over.
    QuizDocument doc;
};

TEST_F(EditorCardsTest, CaptionNamesListCardAndLastCard)
{
    // The list now holds 13 cards with the info card, but the caption gives the number of the last
    // card, 12.
    fill(12);
    EXPECT_EQ(editorCaption(doc, 3), QStringLiteral("Cramdeck Quiz Editor: Capitals 3 of 12"));
    // An empty name keeps its place in the caption, hence the two spaces before the 0.
    doc.list(0).strListName.clear();
    EXPECT_EQ(editorCaption(doc, 0), QStringLiteral("Cramdeck Quiz Editor:  0 of 12"));
}

TEST_F(EditorCardsTest, CaptionShowsAListNameWithPercentSignsAsItIs)
{
    fill(12);
    // In a caption built with chained arg() calls the name's own %1 and %2 would be taken for
    // placeholders and swapped for the card numbers.
    doc.list(0).strListName = QStringLiteral("50%2 off %1");
    EXPECT_EQ(editorCaption(doc, 3), QStringLiteral("Cramdeck Quiz Editor: 50%2 off %1 3 of 12"));
}

TEST_F(EditorCardsTest, NextPastTheLastCardAppendsOneFreshCard)
{
    fill(2);
    // Set level with the list's last card, so the append below has to raise it to 3.
    doc.intMaxCards = 2;
    addQuizList(doc, QStringLiteral("Other"));
    // A copy of the second list, compared at the end to show that growing list 0 leaves its
    // neighbour alone.
    const QuizList other = doc.list(1);

    EXPECT_EQ(nextRecord(doc, 1), 2); // inside the list: nothing appended
    EXPECT_EQ(doc.list(0).intLastCard(), 2);

    EXPECT_EQ(nextRecord(doc, 2), 3);
    // Stops the test here if nothing was appended, because the lines below access card 3.
    ASSERT_EQ(doc.list(0).intLastCard(), 3);
    EXPECT_EQ(doc.card(0, 3), Card{});
    // The fresh values are spelled out as well, since comparing with Card{} alone would not notice
    // a changed default in Card itself.
    EXPECT_EQ(doc.card(0, 3).strMistakes.bytes, QByteArray(50, 'N'));
    EXPECT_EQ(doc.card(0, 3).intColorA, 7);
    EXPECT_EQ(doc.intMaxCards, 3);
    for (int j = 1; j <= 2; ++j)
        EXPECT_EQ(doc.card(0, j), expected(j)) << "card " << j;
    EXPECT_EQ(doc.list(1), other);

    // Previous from the new card keeps it.
    EXPECT_EQ(previousRecord(doc, 3), 2);
    EXPECT_EQ(doc.list(0).intLastCard(), 3);
}

TEST_F(EditorCardsTest, NextFromCard99WrapsToTheInfoCardWithoutAppending)
{
    // Stepping on grows a list to 99 questions at most. Card 98 leads to 99, and from 99, though
    // it is the last card, the step goes to the info card and no hundredth is added.
    fill(99);
    EXPECT_EQ(nextRecord(doc, 98), 99);
    EXPECT_EQ(nextRecord(doc, 99), 0);
    EXPECT_EQ(doc.list(0).intLastCard(), 99);
    EXPECT_EQ(editorCaption(doc, 0), QStringLiteral("Cramdeck Quiz Editor: Capitals 0 of 99"));
}

TEST_F(EditorCardsTest, ForeignListBeyond99QuestionsIsSteppedThroughWhole)
{
    fill(120);
    // The limit of 99 holds back appending, not stepping: card 99 leads on to 100 because that
    // card exists, and the wrap to 0 comes at the real last card, 120.
    EXPECT_EQ(nextRecord(doc, 99), 100);
    EXPECT_EQ(nextRecord(doc, 119), 120);
    EXPECT_EQ(nextRecord(doc, 120), 0);
    EXPECT_EQ(previousRecord(doc, 0), 120);
    EXPECT_EQ(doc.list(0).intLastCard(), 120);
    EXPECT_EQ(editorCaption(doc, 120), QStringLiteral("Cramdeck Quiz Editor: Capitals 120 of 120"));
}

TEST_F(EditorCardsTest, PreviousFromTheInfoCardShowsTheLastCard)
{
    EXPECT_EQ(previousRecord(doc, 0), 0); // a fresh list has only its info card
    fill(5);
    EXPECT_EQ(previousRecord(doc, 0), 5);
    EXPECT_EQ(previousRecord(doc, 4), 3);
}

TEST_F(EditorCardsTest, NextListGoesRoundTheLists)
{
    // The selected index goes up by one and returns to 0 after the last list: with one list 0
    // stays 0, with three it runs 0, 1, 2, 0.
    moveToNextList(doc);
    EXPECT_EQ(doc.intList, 0); // a single list comes back to itself
    addQuizList(doc, QStringLiteral("B"));
    addQuizList(doc, QStringLiteral("C"));
    moveToNextList(doc);
    EXPECT_EQ(doc.intList, 1);
    moveToNextList(doc);
    EXPECT_EQ(doc.intList, 2);
    moveToNextList(doc);
    EXPECT_EQ(doc.intList, 0);
}

TEST_F(EditorCardsTest, DeleteShiftsTheFollowingCardsUpWithAllTheirFields)
{
    fill(5);
    doc.intMaxCards = 5;
    // The return value is the record to show next, the one before the deleted card: 3 gives 2.
    EXPECT_EQ(deleteRecord(doc, 3), 2);
    ASSERT_EQ(doc.list(0).intLastCard(), 4);
    EXPECT_EQ(doc.card(0, 1), expected(1));
    EXPECT_EQ(doc.card(0, 2), expected(2));
    // The former card 4 now stands at 3. Whole cards are compared, so texts, colours and mistake
    // record must have moved together.
    EXPECT_EQ(doc.card(0, 3), expected(4));
    EXPECT_EQ(doc.card(0, 4), expected(5));
    // Deleting doesn't lower intMaxCards: it stays 5 although the list now ends at card 4.
    EXPECT_EQ(doc.intMaxCards, 5);

    // The freed slot comes back fresh when the list grows again.
    EXPECT_EQ(nextRecord(doc, 4), 5);
    EXPECT_EQ(doc.card(0, 5), Card{});
}

TEST_F(EditorCardsTest, DeletingTheLastCardShowsTheNewLastCard)
{
    fill(4);
    // Nothing follows card 4, so nothing shifts; the returned 3 is both the card before it and the
    // new end of the list.
    EXPECT_EQ(deleteRecord(doc, 4), 3);
    EXPECT_EQ(doc.list(0).intLastCard(), 3);
    EXPECT_EQ(editorCaption(doc, 3), QStringLiteral("Cramdeck Quiz Editor: Capitals 3 of 3"));
}

TEST_F(EditorCardsTest, InfoCardAndFirstQuestionCannotBeDeleted)
{
    fill(30);
    const QuizList before = doc.list(0);
    // Deletion starts at record 2. A refused call hands back the record it was given, so the
    // editor stays on the same card.
    for (int record : {0, 1}) {
        EXPECT_FALSE(canDeleteRecord(record));
        EXPECT_EQ(deleteRecord(doc, record), record);
        EXPECT_EQ(doc.list(0), before);
    }
    EXPECT_TRUE(canDeleteRecord(2));
}

TEST_F(EditorCardsTest, ACardPastTheEndOfTheListIsNotDeleted)
{
    // A record beyond the list (one stale after a change elsewhere) takes
    // nothing away, least of all the list's real last card.
    fill(5);
    const QuizList before = doc.list(0);
    // canDeleteRecord() is given the number alone and can't know the list's length, so it agrees
    // to 6 with five cards. The range check is up to deleteRecord(), which must return the record
    // unchanged.
    for (int record : {6, 7, 100, 32767}) {
        EXPECT_TRUE(canDeleteRecord(record));
        EXPECT_EQ(deleteRecord(doc, record), record);
        EXPECT_EQ(doc.list(0), before) << "record " << record;
    }
    // The last real card still goes.
    EXPECT_EQ(deleteRecord(doc, 5), 4);
    EXPECT_EQ(doc.list(0).intLastCard(), 4);
    EXPECT_EQ(doc.card(0, 4), expected(4));
}

TEST_F(EditorCardsTest, StoreWritesBothSidesOfTheShownCardOnly)
{
    fill(3);
    // The sides are RTF source and are stored byte for byte; the doubled backslashes are just C++
    // escapes.
    storeCardSides(doc, 2, "{\\rtf1 q}", "{\\rtf1 a}");
    EXPECT_EQ(doc.card(0, 2).varQuestion, QByteArray("{\\rtf1 q}"));
    EXPECT_EQ(doc.card(0, 2).varAnswer, QByteArray("{\\rtf1 a}"));
    EXPECT_EQ(doc.card(0, 2).intColorA, expected(2).intColorA);
    EXPECT_EQ(doc.card(0, 1), expected(1));
    EXPECT_EQ(doc.card(0, 3), expected(3));
}

struct LongStoreCase {
    const char* name;
    qsizetype question, answer; // bytes of the boxes' content
    // The side that storeCardSides() reports as not stored, or nullopt when both were taken.
    std::optional<CardSide> refused;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in messages
// instead of the raw bytes of the struct.
void PrintTo(const LongStoreCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the document fixture with the parameter interface, so the test body has doc and fill() as
// well as GetParam().
class StoreLongSides : public EditorCardsTest, public ::testing::WithParamInterface<LongStoreCase> {};

// A side the file cannot hold keeps the card's stored text; the other side
// is stored all the same.
TEST_P(StoreLongSides, ASideTooLongForTheFileKeepsItsStoredText)
{
    const LongStoreCase& c = GetParam();
    fill(3);
    const QByteArray question(c.question, 'q');
    const QByteArray answer(c.answer, 'a');
    EXPECT_EQ(storeCardSides(doc, 2, question, answer), c.refused);
    // The limit is inclusive: a question of exactly kMaxSideBytes is stored, and one byte more
    // leaves "Q2" in place.
    EXPECT_EQ(doc.card(0, 2).varQuestion, c.question > kMaxSideBytes ? expected(2).varQuestion : question);
    EXPECT_EQ(doc.card(0, 2).varAnswer, c.answer > kMaxSideBytes ? expected(2).varAnswer : answer);
    // Whichever side was refused, the document must end up without a side over the limit.
    EXPECT_FALSE(findOversizedSide(doc));
}

// With both sides over, the one result can name a single side, and that is the question. That the
// answer was refused too shows only in the card's text. The case names become part of the test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sizes, StoreLongSides,
    ::testing::Values(LongStoreCase{"BothFit", kMaxSideBytes, kMaxSideBytes, std::nullopt},
                      LongStoreCase{"QuestionOneOver", kMaxSideBytes + 1, 5, CardSide::Question},
                      LongStoreCase{"AnswerOneOver", 5, kMaxSideBytes + 1, CardSide::Answer},
                      LongStoreCase{"BothOver", 200000, kMaxSideBytes + 1, CardSide::Question}),
    [](const auto& info) { return std::string(info.param.name); });

struct FontNamesCase {
    const char* name;
    QStringList families, entries;
};
void PrintTo(const FontNamesCase& c, std::ostream* os)
{
    *os << c.name;
}

class FontNameEntriesTest : public ::testing::TestWithParam<FontNamesCase> {};

TEST_P(FontNameEntriesTest, EachFamilyOnceWithoutItsFoundry)
{
    // Comparing the lists checks the order of the entries as well as their spelling.
    EXPECT_EQ(fontNameEntries(GetParam().families), GetParam().entries);
}

// A trailing bracket group goes, names equal apart from case merge, and sorting ignores case. The
// five Foundries names shrink to two, with "C059" ahead of "Nimbus Sans". Only the last group is
// cut, so "A [b] [c]" keeps "[b]", and "[Mono]" stays because nothing would be left of it.
INSTANTIATE_TEST_SUITE_P(
    Lists, FontNameEntriesTest,
    ::testing::Values(FontNamesCase{"Foundries",
                                    {"Nimbus Sans [urw]", "Nimbus Sans [URW ]", "Nimbus Sans [UKWN]",
                                     "C059 [UKWN]", "C059 [urw]"},
                                    {"C059", "Nimbus Sans"}},
                      FontNamesCase{"FoundryBesideThePlainName",
                                    {"Serif", "DejaVu Sans", "Serif [misc]"},
                                    {"DejaVu Sans", "Serif"}},
                      FontNamesCase{"SortedWithoutCase",
                                    {"zapf", "Arial", "bitstream", "Courier"},
                                    {"Arial", "bitstream", "Courier", "zapf"}},
                      FontNamesCase{"SameNameInAnotherCase", {"Sans [a]", "sans [b]"}, {"Sans"}},
                      // Brackets inside a name, or a name that is only brackets, are names.
                      FontNamesCase{"BracketsThatAreNoFoundry",
                                    {"Foo [x] Bar", "[Mono]", "A [b] [c]"},
                                    {"[Mono]", "A [b]", "Foo [x] Bar"}},
                      FontNamesCase{"Nothing", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An entry is an index into the size list, standing for 8 + 2 * entry points, so entry 26 is 60
// points.
struct SizeCase {
    double points;
    int entry;
};
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.points << " pt -> entry " << c.entry;
}

class FontSizeEntryTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FontSizeEntryTest, RoundsClampsAndEvensDown)
{
    EXPECT_EQ(fontSizeEntryFor(GetParam().points), GetParam().entry) << GetParam().points;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Rounding to a whole number comes before evening down: 13.5 becomes 14 and so entry (14 - 8) / 2
// = 3, where evening first would give 12 and entry 2. Infinities and NaN have no int value, and
// converting them is undefined in C++, so they must be dealt with before the conversion.
INSTANTIATE_TEST_SUITE_P(Sizes, FontSizeEntryTest,
                         ::testing::Values(SizeCase{8, 0}, SizeCase{12, 2}, SizeCase{60, 26},
                                           SizeCase{11, 1},  // odd: down to 10
                                           SizeCase{72, 26}, // above: 60
                                           SizeCase{4, 0},   // below: 8
                                           SizeCase{-3, 0}, SizeCase{0, 0},
                                           SizeCase{10.5, 1},  // half to even: 10
                                           SizeCase{11.5, 2},  // half to even: 12
                                           SizeCase{12.5, 2},  // half to even: 12
                                           SizeCase{13.5, 3},  // half to even: 14, not 13 -> 12
                                           SizeCase{13.4, 2},  // 13, odd: 12
                                           SizeCase{13.6, 3},  // 14
                                           SizeCase{59.5, 26}, // 60
                                           SizeCase{60.5, 26}, SizeCase{7.5, 0}, SizeCase{kInf, 26},
                                           SizeCase{-kInf, 0}, SizeCase{std::nan(""), 0}));

TEST(FontSizeEntries, RunFromEightToSixtyInEvenSteps)
{
    const QStringList entries = fontSizeEntries();
    // From 8 to 60 in steps of two makes (60 - 8) / 2 + 1 = 27 entries.
    ASSERT_EQ(entries.size(), 27);
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i], QString::number(8 + 2 * i));
        EXPECT_EQ(fontSizeForEntry(i), 8 + 2 * i);
        // The two mappings must be inverses on the list's own sizes, or picking a size would
        // select another entry.
        EXPECT_EQ(fontSizeEntryFor(fontSizeForEntry(i)), i);
    }
}

TEST(FontColourEntry, FindsTableColoursOnly)
{
    ColourTable colours;
    colours.fill();
    // Works as long as the first intColorCount colours are distinct; with a duplicate, the later
    // entry could not be found by its value.
    for (int i = 0; i < colours.intColorCount; ++i)
        EXPECT_EQ(fontColourEntryFor(colours, colours.lngColor[size_t(i)]), i);
    // A colour missing from the table yields no entry, not the nearest one.
    EXPECT_EQ(fontColourEntryFor(colours, 0x123456), std::nullopt);
    // Entry 8 is unused: its value 0 still means Black.
    EXPECT_EQ(fontColourEntryFor(colours, 0), 0);
}

TEST(MirrorSelection, MixedValuesLeaveTheListsAlone)
{
    ColourTable colours;
    colours.fill();
    // nullopt stands for a property that varies within the selection, and it comes back as an
    // unset member.
    const ListMirror mixed = mirrorSelection(colours, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(mixed.colourEntry);
    EXPECT_FALSE(mixed.fontName);
    EXPECT_FALSE(mixed.sizeEntry);

    // The three properties are handled separately: the colour isn't in the table and stays unset,
    // while the name passes through and 11 points becomes 10, entry 1.
    const ListMirror foreign = mirrorSelection(colours, 0x808080, QStringLiteral("Serif"), 11.0);
    EXPECT_FALSE(foreign.colourEntry);
    EXPECT_EQ(foreign.fontName, QStringLiteral("Serif"));
    EXPECT_EQ(foreign.sizeEntry, 1);

    // 72 points is above the list and is held at 60, entry 26.
    const ListMirror red = mirrorSelection(colours, 0x0000FF, std::nullopt, 72.0);
    EXPECT_EQ(red.colourEntry, 1);
    EXPECT_EQ(red.sizeEntry, 26);
}

} // namespace
