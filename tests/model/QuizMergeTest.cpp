// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuizMerge.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two lists of three questions, every side distinct, no marks.
QuizDocument baseDocument()
{
    QuizDocument doc;
    newQuizDocument(doc);
    for (const char* name : {"Capitals", "Rivers"}) {
        addQuizList(doc, QString::fromLatin1(name));
        // appendCard fills the list that intList names, so the choice moves to the list just
        // added. Both lists end up with an info card at index 0 and questions at 1 to 3.
        doc.intList = doc.intLastList();
        for (int j = 1; j <= 3; ++j) {
            appendCard(doc);
            Card& c = doc.card(doc.intList, j);
            c.varQuestion = QByteArray(name) + " Q" + QByteArray::number(j);
            c.varAnswer = QByteArray(name) + " A" + QByteArray::number(j);
        }
    }
    // Adding lists marks the document as modified; clearing the flag makes the base look like a
    // document without pending changes.
    doc.boolModified = false;
    return doc;
}

using Edit = std::function<void(QuizDocument&)>;

// The captures are copies, so the Edit stays usable after this call and can be applied to more
// than one document. With on set to false it clears the slot instead.
Edit mark(int list, int card, int slot, bool on = true)
{
    return [=](QuizDocument& d) { d.card(list, card).strMistakes.set(slot, on); };
}
// Only the pointer is captured, so text must outlive the Edit, as string literals do. The same
// holds for rename() and addList().
Edit question(int list, int card, const char* text)
{
    return [=](QuizDocument& d) { d.card(list, card).varQuestion = text; };
}
// Changes the answer's colour and nothing else, the smallest edit of a card that is not a mark.
Edit colour(int list, int card, int16_t index)
{
    return [=](QuizDocument& d) { d.card(list, card).intColorB = index; };
}
Edit rename(int list, const char* name)
{
    return [=](QuizDocument& d) { d.list(list).strListName = QString::fromLatin1(name); };
}
// The card goes to the end of the list and intList stays on that list. On the base the new card
// has index 4, which is how question(0, 4, "theirs") can reach it afterwards.
Edit addCard(int list)
{
    return [=](QuizDocument& d) {
        d.intList = int16_t(list);
        appendCard(d);
    };
}
// Makes a list with its info card and one question. Two calls with the same name and the default
// question give equal lists, while different questions give two lists of one name that differ.
// fromUtf8 allows names beyond Latin-1, which the test of stored names needs.
Edit addList(const char* name, const char* question = "new Q")
{
    return [=](QuizDocument& d) {
        addQuizList(d, QString::fromUtf8(name));
        d.intList = d.intLastList();
        appendCard(d);
        d.card(d.intList, 1).varQuestion = question;
    };
}
// The lists behind the removed one move down by one index, so an edit applied afterwards has to
// use the new index.
Edit removeList(int list)
{
    return [=](QuizDocument& d) { d.lists.erase(d.lists.begin() + list); };
}
// Index 0 is the info card, so removeCard(0, 2) takes out the second question and the third one
// moves to index 2.
Edit removeCard(int list, int card)
{
    return [=](QuizDocument& d) { d.list(list).cards.erase(d.list(list).cards.begin() + card); };
}
// Applies a first and then b to the result, so the order matters once indices shift. both(mark(1,
// 2, 4), removeList(0)) marks Rivers while it is still list 1; the other way round there would be
// no list 1 left. The order also sets the place of added lists.
Edit both(Edit a, Edit b)
{
    return [=](QuizDocument& d) {
        a(d);
        b(d);
    };
}
// Stands for a side without changes, and fills the expected field of conflict rows, where it is
// not used.
Edit nothing()
{
    return [](QuizDocument&) {};
}

// One row of the table; mine and theirs are each applied to their own copy of the base. The name
// is used unchanged as the test's name, so it must be unique and made of letters, digits or
// underscores.
struct MergeCase {
    const char* name;
    Edit mine;
    Edit theirs;
    MergeOutcome outcome;
    // On Merged: the document both edits applied to the base should give.
    Edit expected;
};

class QuizMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(QuizMerge, ThreeWay)
{
    const MergeCase& c = GetParam();
    const QuizDocument base = baseDocument();
    // The state both sides started from. Comparing each side with it is what tells an edit from an
    // untouched value; the merged result is written into mine.
    const std::vector<QuizList> snap = base.lists;
    QuizDocument mine = base;
    c.mine(mine);
    QuizDocument theirs = base;
    c.theirs(theirs);
    // Kept so that a conflict can be shown to change no list, including lists that could have been
    // merged without trouble.
    const QuizDocument mineBefore = mine;

    ASSERT_EQ(mergeQuiz(snap, mine, theirs), c.outcome);
    if (c.outcome == MergeOutcome::Conflict) {
        EXPECT_EQ(mine.lists, mineBefore.lists) << "a conflict leaves my document alone";
        return;
    }
    // The wanted result is made by applying edits to a fresh base. Names and cards are compared
    // one by one so that a failure names its place; intList and boolModified are not compared
    // here.
    QuizDocument want = base;
    c.expected(want);
    ASSERT_EQ(mine.lists.size(), want.lists.size());
    for (size_t i = 0; i < want.lists.size(); ++i) {
        EXPECT_EQ(mine.lists[i].strListName, want.lists[i].strListName) << "list " << i;
        ASSERT_EQ(mine.lists[i].cards.size(), want.lists[i].cards.size()) << "list " << i;
        for (size_t j = 0; j < want.lists[i].cards.size(); ++j)
            EXPECT_EQ(mine.lists[i].cards[j], want.lists[i].cards[j]) << "list " << i << " card " << j;
    }
}

// Marks merge slot by slot, also beside a text edit of the same card. Two different edits of one
// card conflict, even when one changes the text and the other a colour; equal edits count once. A
// card added to a list merges with marks in it, but a removed card conflicts with marks in the
// same list. Lists added on both sides are kept, theirs before mine; equal ones become one, and
// one name with different cards conflicts. In MyClearedMarkStaysCleared slot 4 ends as it was in
// the base, so just their slot 9 is marked.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuizMerge,
    ::testing::Values(
        MergeCase{"NothingChanged", nothing(), nothing(), MergeOutcome::Merged, nothing()},
        MergeCase{"MarksOfTwoStudentsOnOneCard", mark(0, 2, 3), mark(0, 2, 17), MergeOutcome::Merged,
                  both(mark(0, 2, 3), mark(0, 2, 17))},
        MergeCase{"MarksOnDifferentCards", mark(0, 1, 0), mark(1, 3, 49), MergeOutcome::Merged,
                  both(mark(0, 1, 0), mark(1, 3, 49))},
        MergeCase{"SameMarkOnBothSides", mark(1, 1, 5), mark(1, 1, 5), MergeOutcome::Merged, mark(1, 1, 5)},
        MergeCase{"MyClearedMarkStaysCleared", both(mark(0, 1, 4), mark(0, 1, 4, false)), mark(0, 1, 9),
                  MergeOutcome::Merged, mark(0, 1, 9)},
        MergeCase{"TheirEditBesideMyMark", mark(0, 1, 2), question(0, 1, "new question"),
                  MergeOutcome::Merged, both(mark(0, 1, 2), question(0, 1, "new question"))},
        MergeCase{"MyEditBesideTheirMark", question(1, 2, "mine"), mark(1, 2, 7), MergeOutcome::Merged,
                  both(question(1, 2, "mine"), mark(1, 2, 7))},
        MergeCase{"EditsOfDifferentCards", question(0, 3, "mine"), colour(1, 1, 3), MergeOutcome::Merged,
                  both(question(0, 3, "mine"), colour(1, 1, 3))},
        MergeCase{"TheSameEditOnBothSides", question(0, 3, "same"), question(0, 3, "same"),
                  MergeOutcome::Merged, question(0, 3, "same")},
        MergeCase{"TheirRenameBesideMyMark", mark(0, 1, 1), rename(1, "Lakes"), MergeOutcome::Merged,
                  both(mark(0, 1, 1), rename(1, "Lakes"))},
        MergeCase{"TheSameEditBesideMarksOfEach", both(question(0, 3, "same"), mark(1, 1, 2)),
                  both(question(0, 3, "same"), mark(1, 2, 4)), MergeOutcome::Merged,
                  both(question(0, 3, "same"), both(mark(1, 1, 2), mark(1, 2, 4)))},
        MergeCase{"TheSameRenameBesideMarksOfEach", both(rename(1, "Lakes"), mark(0, 1, 2)),
                  both(rename(1, "Lakes"), mark(0, 2, 4)), MergeOutcome::Merged,
                  both(rename(1, "Lakes"), both(mark(0, 1, 2), mark(0, 2, 4)))},
        MergeCase{"BothEditedOneCard", question(0, 2, "mine"), question(0, 2, "theirs"),
                  MergeOutcome::Conflict, nothing()},
        MergeCase{"TextHereColourThere", question(0, 2, "mine"), colour(0, 2, 1), MergeOutcome::Conflict,
                  nothing()},
        MergeCase{"BothRenamedOneList", rename(0, "A"), rename(0, "B"), MergeOutcome::Conflict, nothing()},
        MergeCase{"TheyAddedACardWhileIMarked", mark(0, 1, 3), addCard(0), MergeOutcome::Merged,
                  both(mark(0, 1, 3), addCard(0))},
        MergeCase{"IAddedACardWhileTheyMarked", addCard(1), mark(0, 1, 3), MergeOutcome::Merged,
                  both(addCard(1), mark(0, 1, 3))},
        MergeCase{"BothAddedACardToOneList", addCard(0), both(addCard(0), question(0, 4, "theirs")),
                  MergeOutcome::Conflict, nothing()},
        MergeCase{"TheyRemovedACardWhileIMarkedTheList", mark(0, 1, 3), removeCard(0, 2),
                  MergeOutcome::Conflict, nothing()},
        MergeCase{"TheyRemovedACardWhileIMarkedAnotherList", mark(1, 1, 3), removeCard(0, 2),
                  MergeOutcome::Merged, both(mark(1, 1, 3), removeCard(0, 2))},
        MergeCase{"IAddedAListWhileTheyMarked", addList("Lakes"), mark(0, 2, 8), MergeOutcome::Merged,
                  both(mark(0, 2, 8), addList("Lakes"))},
        MergeCase{"TheyAddedAListWhileIEdited", question(1, 3, "mine"), addList("Lakes"),
                  MergeOutcome::Merged, both(question(1, 3, "mine"), addList("Lakes"))},
        MergeCase{"BothAddedDifferentLists", addList("Mine"), addList("Theirs"), MergeOutcome::Merged,
                  both(addList("Theirs"), addList("Mine"))},
        MergeCase{"BothAddedTheSameList", addList("Lakes"), addList("Lakes"), MergeOutcome::Merged,
                  addList("Lakes")},
        MergeCase{"BothAddedAListOfOneNameDifferently", addList("Lakes", "mine"), addList("Lakes", "theirs"),
                  MergeOutcome::Conflict, nothing()},
        MergeCase{"TheyRemovedAListWhileIMarkedAnother", mark(1, 2, 4), removeList(0), MergeOutcome::Merged,
                  both(mark(1, 2, 4), removeList(0))},
        MergeCase{"IRemovedAListWhileTheyEditedAnother", removeList(1), question(0, 1, "theirs"),
                  MergeOutcome::Merged, both(question(0, 1, "theirs"), removeList(1))},
        MergeCase{"TheyRemovedAListIMarked", mark(0, 2, 4), removeList(0), MergeOutcome::Conflict, nothing()},
        MergeCase{"IRenamedAListTheyMarked", rename(0, "Towns"), mark(0, 3, 6), MergeOutcome::Merged,
                  both(rename(0, "Towns"), mark(0, 3, 6))},
        MergeCase{"TheyRenamedAListIEdited", question(1, 1, "mine"), rename(1, "Lakes"), MergeOutcome::Merged,
                  both(question(1, 1, "mine"), rename(1, "Lakes"))},
        MergeCase{"TheyRenamedAListWhileIAddedOne", addList("Seas"), rename(0, "Towns"), MergeOutcome::Merged,
                  both(rename(0, "Towns"), addList("Seas"))},
        MergeCase{"IRenamedToTheNameTheyAdded", rename(0, "Lakes"), addList("Lakes"), MergeOutcome::Conflict,
                  nothing()},
        MergeCase{"IAddedACardTheyChangedNothing", addCard(1), nothing(), MergeOutcome::Merged, addCard(1)},
        MergeCase{"TheyAddedACardIChangedNothing", nothing(), addCard(0), MergeOutcome::Merged, addCard(0)}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

// A name is what the file stores: a character outside the code page is kept
// as "?", so the name typed here and the one read back are the same name.
TEST(QuizMergeNames, NamesAreComparedAsStored)
{
    QuizDocument base = baseDocument();
    base.list(0).strListName = QStringLiteral("Lakes ?");
    const std::vector<QuizList> snap = base.lists;
    QuizDocument mine = base;
    // In stored form this is still the base name "Lakes ?", so my side has not renamed the list.
    // Their new name is taken without a conflict, and my mark in slot 1 is kept beside it.
    mine.list(0).strListName = QStringLiteral("Lakes \u03A9");
    mine.card(0, 1).strMistakes.set(1, true);
    QuizDocument theirs = base;
    theirs.list(0).strListName = QStringLiteral("Seas");
    ASSERT_EQ(mergeQuiz(snap, mine, theirs), MergeOutcome::Merged);
    EXPECT_EQ(mine.list(0).strListName, QStringLiteral("Seas"));
    EXPECT_FALSE(mine.card(0, 1).strMistakes.isClear(1));

    // Two lists added whose names differ as typed but not as stored would
    // be two lists of one name in the file.
    QuizDocument here = base;
    // addList returns an Edit, which is called at once on the document. Both new names would be
    // stored as "Seas ?" while their questions differ, which is the conflict of one name with
    // different cards.
    addList("Seas \u03A9", "here")(here);
    QuizDocument there = base;
    addList("Seas ?", "there")(there);
    EXPECT_EQ(mergeQuiz(snap, here, there), MergeOutcome::Conflict);
}

// The list chosen here stays chosen when lists move around it.
TEST(QuizMergeNames, TheChosenListFollowsItsList)
{
    const QuizDocument base = baseDocument();
    QuizDocument mine = base;
    // Rivers is chosen at index 1. Their side has removed Capitals, so Rivers ends at index 0 and
    // the choice must move with it; a kept index of 1 would point past the single list left.
    mine.intList = 1;
    mine.card(1, 1).strMistakes.set(0, true);
    QuizDocument theirs = base;
    theirs.lists.erase(theirs.lists.begin());
    ASSERT_EQ(mergeQuiz(base.lists, mine, theirs), MergeOutcome::Merged);
    ASSERT_EQ(mine.lists.size(), 1u);
    EXPECT_EQ(mine.intList, 0);
    EXPECT_EQ(mine.list(0).strListName, QStringLiteral("Rivers"));
}

// A new quiz made on two machines at once: no base, both lists kept.
TEST(QuizMergeNames, TwoNewDocumentsMergeAgainstNoLists)
{
    QuizDocument mine;
    newQuizDocument(mine);
    addList("Mine")(mine);
    QuizDocument theirs;
    newQuizDocument(theirs);
    addList("Theirs")(theirs);
    // With no base lists, both lists count as added, so neither is taken for a removal by the
    // other side. Theirs takes index 0 and mine follows.
    ASSERT_EQ(mergeQuiz({}, mine, theirs), MergeOutcome::Merged);
    ASSERT_EQ(mine.lists.size(), 2u);
    EXPECT_EQ(mine.list(0).strListName, QStringLiteral("Theirs"));
    EXPECT_EQ(mine.list(1).strListName, QStringLiteral("Mine"));
}

// Marks read from a foreign file may be shorter than the 50 slots.
TEST(QuizMergeMarks, ShortMarksFromAForeignFileMergePerSlot)
{
    QuizDocument base = baseDocument();
    base.card(0, 1).strMistakes.bytes = "NNY";
    const std::vector<QuizList> snap = base.lists;
    QuizDocument mine = base;
    // set() fills my marks to 50 bytes while the base and theirs stay at three. Merged slot by
    // slot, slot 0 is Y from theirs, slot 2 is Y from the base and slot 10 is Y from mine, which
    // makes three. Slots past the end of short marks count as unmarked.
    mine.card(0, 1).strMistakes.set(10, true);
    QuizDocument theirs = base;
    theirs.card(0, 1).strMistakes.bytes = "YNY";

    ASSERT_EQ(mergeQuiz(snap, mine, theirs), MergeOutcome::Merged);
    const QByteArray m = mine.card(0, 1).strMistakes.bytes;
    // The size is settled first, because m[10] below needs more than the three bytes the foreign
    // marks had.
    ASSERT_EQ(m.size(), 50);
    EXPECT_EQ(m.left(3), "YNY");
    EXPECT_EQ(m[10], 'Y');
    EXPECT_EQ(m.count('Y'), 3);
}

TEST(QuizMergeMarks, UntouchedShortMarksKeepTheirBytes)
{
    QuizDocument base = baseDocument();
    base.card(1, 2).strMistakes.bytes = "NY";
    const std::vector<QuizList> snap = base.lists;
    QuizDocument mine = base;
    // A mark in the other list makes my side differ from the base. Card 2 of list 1 is equal on
    // all three sides and must keep its two bytes instead of being filled to 50.
    mine.card(0, 1).strMistakes.set(0, true);
    const QuizDocument theirs = base;

    ASSERT_EQ(mergeQuiz(snap, mine, theirs), MergeOutcome::Merged);
    EXPECT_EQ(mine.card(1, 2).strMistakes.bytes, "NY");
}

} // namespace
