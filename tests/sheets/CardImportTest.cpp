// SPDX-License-Identifier: GPL-3.0-or-later
// Rows into cards and cards into lists: headings, empty rows, paragraphs,
// the 99-question and 100-list limits, and what the program says.
#include "CardImport.h"
#include "QuizDocument.h"
#include "QuizFile.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using CardImport::SheetCard;

// A row of two cells and the verdict expected for it. The cells are UTF-8 bytes and become
// QStrings in the test body, which lets one table hold Latin, Cyrillic and Greek headings.
struct HeadingCase {
    const char* a;
    const char* b;
    bool heading;
};

// GoogleTest finds this overload by argument type and uses it when it prints the parameter, so a
// failing row shows its two cells instead of a dump of the struct's bytes.
void PrintTo(const HeadingCase& c, std::ostream* os)
{
    *os << c.a << "|" << c.b;
}

class Heading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(Heading, IsRecognised)
{
    // The verdict is for the pair, not for one cell: "English" beside "Hund" is a card although
    // "English" alone could head a column. Case, outer blanks and a closing colon make no
    // difference, as "QUESTION:" with " answer " shows.
    EXPECT_EQ(CardImport::isHeadingRow({QString::fromUtf8(GetParam().a), QString::fromUtf8(GetParam().b)}),
              GetParam().heading);
}

// No name generator is given here, so GoogleTest numbers the cases. The cells could not serve as
// test names, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, Heading,
    ::testing::Values(HeadingCase{"Question", "Answer", true}, HeadingCase{"QUESTION:", " answer ", true},
                      HeadingCase{"Front", "Back", true}, HeadingCase{"Term", "Definition", true},
                      HeadingCase{"Frage", "Antwort", true}, HeadingCase{"Pregunta", "Respuesta", true},
                      HeadingCase{"Q", "A", true},
                      // Languages, as typed in their own or in another one.
                      HeadingCase{"English", "German", true}, HeadingCase{"Englisch", "Deutsch", true},
                      HeadingCase{"Français", "english:", true}, HeadingCase{"Español", "Polski", true},
                      HeadingCase{"УКРАЇНСЬКА", "English", true}, HeadingCase{"Latin", "Ελληνικά", true},
                      HeadingCase{"English", "Hund", false}, HeadingCase{"dog", "Deutsch", false},
                      // A card about the words themselves is a card.
                      HeadingCase{"Question", "Frage", true}, HeadingCase{"Question", "", false},
                      HeadingCase{"Capital of France?", "Paris", false},
                      HeadingCase{"Answer the question", "42", false}));

// Gives the braced rows in the tests a definite type. An inner {} becomes an empty QStringList,
// which stands for a sheet row without any cells.
SheetRows rows(std::initializer_list<QStringList> r)
{
    return SheetRows(r);
}

TEST(CardsFromRows, SkipsTheHeadingEvenAfterEmptyRowsButOnlyThere)
{
    // Two kinds of empty row come first: one without cells and one whose cells are null or blank.
    // The heading is therefore the third row, and the last row has words that would count as a
    // heading if they stood at the top.
    const auto cards = CardImport::cardsFromRows(rows({{},
                                                       {QString(), QStringLiteral("  ")},
                                                       {QStringLiteral("Question"), QStringLiteral("Answer")},
                                                       {QStringLiteral("dog"), QStringLiteral("Hund")},
                                                       {QStringLiteral("Front"), QStringLiteral("Back")}}));
    // These ASSERT lines stop the test on failure, so the indexing further down does not run past
    // the end of a short result.
    ASSERT_EQ(cards.status, CardImport::Status::Ok);
    EXPECT_TRUE(cards.headingSkipped);
    ASSERT_EQ(cards.cards.size(), 2u);
    EXPECT_EQ(cards.cards[0].question, QStringLiteral("dog"));
    // Row numbers count from 1 and include the rows passed over: two empty rows and the heading
    // are 1 to 3, so "dog" is row 4. This keeps the number equal to the one a user sees in the
    // sheet.
    EXPECT_EQ(cards.cards[0].row, 4);
    // Later rows are cards whatever they say.
    EXPECT_EQ(cards.cards[1].question, QStringLiteral("Front"));
}

TEST(CardsFromRows, OnlyEmptyRowsOrAHeadingGiveNoCards)
{
    // Three ways to end up without cards share one status: no rows at all, rows with nothing but
    // white space, and a heading with nothing below it.
    EXPECT_EQ(CardImport::cardsFromRows({}).status, CardImport::Status::NoCards);
    EXPECT_EQ(CardImport::cardsFromRows(rows({{}, {QStringLiteral(" "), QStringLiteral("\n")}})).status,
              CardImport::Status::NoCards);
    EXPECT_EQ(
        CardImport::cardsFromRows(rows({{QStringLiteral("Term"), QStringLiteral("Definition")}})).status,
        CardImport::Status::NoCards);
}

TEST(CardsFromRows, ACellTooLongForACardSideRefusesTheSheet)
{
    // The long cell is in the second column of the second row, so this also shows that answers are
    // measured and not just questions.
    const QString big(70000, QLatin1Char('x'));
    const auto cards = CardImport::cardsFromRows(
        rows({{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c"), big}}));
    EXPECT_EQ(cards.status, CardImport::Status::TooLong);
    EXPECT_EQ(cards.tooLongRow, 2);
    // Refusal is all or nothing. Row 1 is a good card, yet it is not handed back, so a caller
    // can't import half a sheet by accident.
    EXPECT_TRUE(cards.cards.empty());
}

// The name becomes part of the test's name through the generator at the end of the table, so it
// must be unique in the table and keep to letters, digits and underscores.
struct CellCase {
    const char* name;
    QString cell;
    QString text;
};

void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << c.name;
}

class Cell : public ::testing::TestWithParam<CellCase> {};

TEST_P(Cell, BecomesTheSideText)
{
    EXPECT_EQ(CardImport::cellText(GetParam().cell), GetParam().text);
}

// Trimming works on the whole cell, not line by line: "a\n\nb\n" loses its last line break but
// keeps the empty line in the middle, and a tab between two letters stays. CR, CRLF and the
// Unicode line and paragraph separators each become one "\n", so "a\r\nb" is two lines and not
// three.
INSTANTIATE_TEST_SUITE_P(
    Cells, Cell,
    ::testing::Values(CellCase{"blanks_dropped", QStringLiteral("  dog \t"), QStringLiteral("dog")},
                      CellCase{"crlf", QStringLiteral("a\r\nb"), QStringLiteral("a\nb")},
                      CellCase{"cr", QStringLiteral("a\rb"), QStringLiteral("a\nb")},
                      CellCase{"separators", QString::fromUtf16(u"a\u2028b\u2029c"),
                               QStringLiteral("a\nb\nc")},
                      CellCase{"empty_line_kept", QStringLiteral("a\n\nb\n"), QStringLiteral("a\n\nb")},
                      CellCase{"inner_tab_kept", QStringLiteral("a\tb"), QStringLiteral("a\tb")}),
    [](const auto& info) { return std::string(info.param.name); });

// A document as a new rich-text box holds it after the text was typed: the
// box's font as default and on every character.
QByteArray typedInABox(const QString& text)
{
    // This builds the expected bytes by way of a real QTextDocument and the writer, independently
    // of sideRtf. If the writer's output changes, the comparison in SideRtf shows that sideRtf has
    // to follow.
    QTextDocument doc;
    QFont base(QString::fromLatin1(rtf::kBoxFontName));
    base.setPointSizeF(rtf::kBoxFontPoints);
    doc.setDefaultFont(base);
    QTextCharFormat f;
    f.setFontFamilies(QStringList{QString::fromLatin1(rtf::kBoxFontName)});
    f.setFontPointSize(rtf::kBoxFontPoints);
    QTextCursor c(&doc);
    // For an empty text insertText adds no characters, so the format of the block is what still
    // carries the font. Without this line the empty case would not describe a box set to that
    // font.
    c.setBlockCharFormat(f);
    c.setCharFormat(f);
    c.insertText(text, f);
    return rtf::writeDocument(&doc);
}

class SideRtf : public ::testing::TestWithParam<QString> {};

TEST_P(SideRtf, IsWhatTheWriterGivesForTheSameTextInTheBoxFont)
{
    const QString text = GetParam();
    const QByteArray side = CardImport::sideRtf(text);
    // The comparison is byte for byte, so an imported side can't be told from a typed one, not
    // even by a difference in RTF that would look the same on screen.
    EXPECT_EQ(side, typedInABox(text));
    // And it reads back as the same paragraphs.
    QTextDocument back;
    ASSERT_TRUE(rtf::readDocument(side, &back).ok());
    EXPECT_EQ(back.toPlainText(), QString(text)
                                      .replace(QLatin1Char('\n'), QChar::ParagraphSeparator)
                                      .replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    // The plain text alone can't tell a paragraph from a line break inside one, since toPlainText
    // gives "\n" for both. Counting blocks settles it: "a\n\nb" has two breaks and must give three
    // paragraphs.
    EXPECT_EQ(back.blockCount(), text.count(QLatin1Char('\n')) + 1);
    QTextCursor at(&back);
    // QTextCursor::charFormat reports the character before the cursor, so position 1 looks at the
    // first letter. An empty document has no position 1, hence 0 there.
    at.setPosition(text.isEmpty() ? 0 : 1);
    EXPECT_EQ(at.charFormat().fontPointSize(), rtf::kBoxFontPoints);
    EXPECT_EQ(at.charFormat().fontFamilies().toStringList(),
              QStringList{QString::fromLatin1(rtf::kBoxFontName)});
}

// Braces and the backslash are RTF syntax and need escaping, and the Greek letters need Unicode
// escapes. "9 lives" starts with a digit, which a reader would take as the number of the control
// word before it if nothing separated the two.
INSTANTIATE_TEST_SUITE_P(
    Texts, SideRtf,
    ::testing::Values(QStringLiteral("Paris"), QString(), QStringLiteral("First\nSecond"),
                      QStringLiteral("a\n\nb"), QStringLiteral("{braces} and \\ back"),
                      QString::fromUtf8("caf\u00e9 \u20ac \u0391\u03b8\u03ae\u03bd\u03b1"),
                      QStringLiteral("tab\there"), QStringLiteral("9 lives")));

// Makes n cards whose texts carry their number, from q1 and a1 on. As each side is different, a
// card that is lost, doubled or out of order shows up in a comparison.
std::vector<SheetCard> someCards(int n)
{
    std::vector<SheetCard> out;
    for (int i = 1; i <= n; ++i) {
        const QString q = QStringLiteral("q%1").arg(i);
        const QString a = QStringLiteral("a%1").arg(i);
        out.push_back(SheetCard{q, a, i, CardImport::sideRtf(q), CardImport::sideRtf(a)});
    }
    return out;
}

QuizDocument newDocument()
{
    QuizDocument doc;
    newQuizDocument(doc);
    // Starts from an unchanged quiz, so that a set flag later on can be put down to what the test
    // did.
    doc.boolModified = false;
    return doc;
}

std::vector<int> questionCounts(const QuizDocument& doc)
{
    std::vector<int> out;
    // Card 0 of a list is its info card, so the index of the last card is also the number of
    // questions: a list with cards 0 to 99 counts as 99.
    for (const QuizList& l : doc.lists)
        out.push_back(l.intLastCard());
    return out;
}

// newCounts leaves out the lists that were there before the import; an empty vector means that no
// list may be created.
struct SplitCase {
    int existingLists;
    int cards;
    std::vector<int> newCounts; // questions of each new list
    int leftOut;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.existingLists << " lists, " << c.cards << " cards";
}

class NewLists : public ::testing::TestWithParam<SplitCase> {};

TEST_P(NewLists, HoldAtMost99QuestionsUpToTheListLimit)
{
    const SplitCase& c = GetParam();
    QuizDocument doc = newDocument();
    for (int i = 0; i < c.existingLists; ++i)
        addQuizList(doc, QStringLiteral("old"));
    // Cleared again after the old lists are added, so the check of the flag at the end measures
    // the import alone.
    doc.boolModified = false;
    const auto cards = someCards(c.cards);
    const auto out = CardImport::intoNewLists(doc, QStringLiteral("Verbs"), cards);

    ASSERT_EQ(out.placed.size(), c.newCounts.size());
    EXPECT_EQ(out.leftOut, c.leftOut);
    // Nothing may vanish unreported: each card is either placed in a list or counted as left out.
    // For 98 old lists and 250 cards that is 198 + 52.
    EXPECT_EQ(out.total() + out.leftOut, c.cards);
    const std::vector<int> all = questionCounts(doc);
    // Skips the old lists at the front. With 100 old lists and no new one the range is empty,
    // which matches an empty newCounts.
    const std::vector<int> counts(all.begin() + c.existingLists, all.end());
    EXPECT_EQ(counts, c.newCounts);
    // Runs on across the lists and is not reset for each one. With 250 cards, card 1 of the second
    // new list must be cards[99], the sheet's hundredth card.
    int next = 0;
    for (size_t k = 0; k < out.placed.size(); ++k) {
        const QuizList& l = doc.list(out.placed[k].list);
        // The first new list has the plain name and the number starts at 2 with the second: k = 1
        // gives "Verbs 2".
        EXPECT_EQ(l.strListName, k == 0 ? QStringLiteral("Verbs") : QStringLiteral("Verbs %1").arg(k + 1));
        EXPECT_EQ(out.placed[k].name, l.strListName);
        // Every list keeps its info card; cards keep the sheet's order.
        EXPECT_EQ(l.cards[0].varQuestion, QByteArray(kInfoQuestion));
        for (int j = 1; j <= l.intLastCard(); ++j) {
            EXPECT_EQ(l.cards[size_t(j)].varQuestion, cards[size_t(next)].questionRtf);
            EXPECT_EQ(l.cards[size_t(j)].varAnswer, cards[size_t(next)].answerRtf);
            EXPECT_EQ(l.cards[size_t(j)].strMistakes, MistakeMarks::fresh());
            EXPECT_EQ(l.cards[size_t(j)].intColorA, 7);
            ++next;
        }
    }
    // An import that places nothing must leave the quiz unchanged, as with 100 old lists and 5
    // cards; otherwise the user would be asked to save a quiz that is the same as before.
    EXPECT_EQ(doc.boolModified, !c.newCounts.empty());
    EXPECT_LE(doc.lists.size(), size_t(kMaxCreatedLists));
}

// The cases sit on both sides of each limit. 99 cards fill one list and 100 need a second. 250
// cards need three lists (99 + 99 + 52), which just fit beside 97 old ones; beside 98 there is
// room for two, so 198 cards go in and 52 are left out.
INSTANTIATE_TEST_SUITE_P(Splits, NewLists,
                         ::testing::Values(SplitCase{0, 1, {1}, 0}, SplitCase{0, 99, {99}, 0},
                                           SplitCase{0, 100, {99, 1}, 0}, SplitCase{0, 250, {99, 99, 52}, 0},
                                           SplitCase{97, 250, {99, 99, 52}, 0},
                                           SplitCase{98, 250, {99, 99}, 52}, SplitCase{100, 5, {}, 5}));

TEST(AppendToList, FillsTheListTo99ThenNewListsNamedAfterIt)
{
    QuizDocument doc = newDocument();
    addQuizList(doc, QStringLiteral("Nouns"));
    addQuizList(doc, QStringLiteral("Verbs"));
    // appendCard takes no list number and adds to the list that intList selects, so this must be
    // set before the loop.
    doc.intList = 1;
    for (int i = 0; i < 90; ++i)
        appendCard(doc);
    // Verbs holds 90 questions and has room for 9 more. The other 111 cards go to two new lists,
    // 99 and 12, while Nouns stays empty.
    const auto out = CardImport::appendToList(doc, 1, someCards(120));
    EXPECT_EQ(questionCounts(doc), (std::vector<int>{0, 99, 99, 12}));
    ASSERT_EQ(out.placed.size(), 3u);
    EXPECT_EQ(out.placed[0].count, 9);
    // The list that was topped up is reported as well, with created false, so the message to the
    // user can name it next to the new ones.
    EXPECT_FALSE(out.placed[0].created);
    EXPECT_EQ(doc.list(2).strListName, QStringLiteral("Verbs 2"));
    EXPECT_EQ(doc.list(3).strListName, QStringLiteral("Verbs 3"));
    // Appending starts right after the 90 old questions, at card 91. As q1 to q9 fill the list,
    // the next one opens with q10.
    EXPECT_EQ(doc.card(1, 91).varQuestion, CardImport::sideRtf(QStringLiteral("q1")));
    EXPECT_EQ(doc.card(2, 1).varQuestion, CardImport::sideRtf(QStringLiteral("q10")));
    EXPECT_TRUE(doc.boolModified);
}

TEST(AppendToList, CardsThatFitTheListMarkTheQuizChanged)
{
    QuizDocument doc = newDocument();
    addQuizList(doc, QStringLiteral("Verbs"));
    // Adding the list belongs to the setup, so the flag is cleared here and the last check depends
    // on appendToList alone. This path creates no list, so the flag can't come from creating one.
    doc.boolModified = false;
    const auto out = CardImport::appendToList(doc, 0, someCards(5));
    ASSERT_EQ(out.placed.size(), 1u);
    EXPECT_FALSE(out.placed[0].created);
    EXPECT_EQ(questionCounts(doc), std::vector<int>{5});
    // Quit asks to save only a changed quiz: these cards would be lost.
    EXPECT_TRUE(doc.boolModified);
}

TEST(AppendToList, AFullListSendsEverythingToNewLists)
{
    QuizDocument doc = newDocument();
    addQuizList(doc, QStringLiteral("Full"));
    doc.intList = 0;
    for (int i = 0; i < 99; ++i)
        appendCard(doc);
    const auto out = CardImport::appendToList(doc, 0, someCards(3));
    EXPECT_EQ(questionCounts(doc), (std::vector<int>{99, 3}));
    // A full list that takes nothing gets no entry of its own. The first new list is already "Full
    // 2", since the existing list counts as number one.
    ASSERT_EQ(out.placed.size(), 1u);
    EXPECT_EQ(out.placed[0].name, QStringLiteral("Full 2"));
}

TEST(AppendToList, NewListsPassOverNamesAlreadyTaken)
{
    // A second import into the full list once made a second "words 2".
    QuizDocument doc = newDocument();
    addQuizList(doc, QStringLiteral("words"));
    doc.intList = 0;
    for (int i = 0; i < 99; ++i)
        appendCard(doc);
    // The first import takes the name "words 2". With "words 4" added by hand below, the names in
    // use have a gap at 3.
    CardImport::appendToList(doc, 0, someCards(3));
    addQuizList(doc, QStringLiteral("words 4"));
    // 200 cards need three lists (99 + 99 + 2). The search goes on from the last number tried: 2
    // is taken, 3 is free, 4 is taken, then 5 and 6 are free.
    const auto out = CardImport::appendToList(doc, 0, someCards(200));
    ASSERT_EQ(out.placed.size(), 3u);
    EXPECT_EQ(out.placed[0].name, QStringLiteral("words 3"));
    EXPECT_EQ(out.placed[1].name, QStringLiteral("words 5"));
    EXPECT_EQ(out.placed[2].name, QStringLiteral("words 6"));
    QStringList names;
    for (const QuizList& l : doc.lists)
        names.append(l.strListName);
    // New lists go to the end in the order they were made, so "words 3" stands after "words 4".
    // Lists are not sorted by name or number.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("words"), QStringLiteral("words 2"), QStringLiteral("words 4"),
                           QStringLiteral("words 3"), QStringLiteral("words 5"), QStringLiteral("words 6")}));
}

TEST(ImportedDocument, SavesAndLoadsBackWithTheSameCards)
{
    QuizDocument doc = newDocument();
    // 150 cards make two lists, 99 and 51, so the round trip covers a full list and the step from
    // one list to the next.
    const auto out = CardImport::intoNewLists(doc, QStringLiteral("Words"), someCards(150));
    ASSERT_EQ(out.total(), 150);
    QByteArray bytes;
    ASSERT_EQ(formatQuizFile(doc, bytes), QuizWrite::Ok);
    QuizDocument back;
    ASSERT_EQ(parseQuizFile(bytes, back).code, QuizRead::Ok);
    ASSERT_EQ(back.lists.size(), doc.lists.size());
    for (size_t i = 0; i < doc.lists.size(); ++i) {
        EXPECT_EQ(back.lists[i].strListName, doc.lists[i].strListName);
        // Card 0's marks are not stored; every question card comes back whole.
        ASSERT_EQ(back.lists[i].cards.size(), doc.lists[i].cards.size());
        for (size_t j = 1; j < doc.lists[i].cards.size(); ++j)
            EXPECT_EQ(back.lists[i].cards[j], doc.lists[i].cards[j]);
    }
    EXPECT_EQ(back.intMaxCards, 99);
}

TEST(ListNames, OutsideWindows1252AreNotStorable)
{
    // The accented e and the euro sign both have a place in Windows-1252; the Greek letters below
    // have none, so a name with them could not be stored in that code page.
    EXPECT_TRUE(CardImport::listNameStorable(QString::fromUtf8("Caf\u00e9 \u20ac")));
    EXPECT_FALSE(CardImport::listNameStorable(QString::fromUtf8("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1")));
}

// The expected text separates its lines with "\r" and not "\n", and the comparison with the
// message is exact.
struct DescribeCase {
    const char* name;
    std::vector<CardImport::Placement> placed;
    int leftOut;
    bool heading;
    const char* text;
};

void PrintTo(const DescribeCase& c, std::ostream* os)
{
    *os << c.name;
}

class Describe : public ::testing::TestWithParam<DescribeCase> {};

TEST_P(Describe, SaysHowManyCardsWentWhere)
{
    // The outcome is put together by hand, so the wording is tested without a quiz, and cases such
    // as five lists need no hundreds of cards.
    CardImport::Outcome o;
    o.placed = GetParam().placed;
    o.leftOut = GetParam().leftOut;
    EXPECT_EQ(CardImport::describe(o, GetParam().heading), QString::fromUtf8(GetParam().text));
}

using P = CardImport::Placement;
// Singular and plural follow the count, and the notes on the heading and on cards left out each
// start a line of their own. In the longest case the total is 9 + 3 × 99 + 4 = 310, and the three
// lists of 99 are drawn together as "99 each into V 2 to V 4" instead of being named one by one.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Describe,
    ::testing::Values(
        DescribeCase{
            "one_list", {P{0, QStringLiteral("Verbs"), 12, true}}, 0, false, "12 Cards went into Verbs."},
        DescribeCase{"one_card",
                     {P{0, QStringLiteral("Verbs"), 1, true}},
                     0,
                     true,
                     "1 Card went into Verbs.\rThe heading row was left out."},
        DescribeCase{"two_lists",
                     {P{0, QStringLiteral("Verbs"), 99, true}, P{1, QStringLiteral("Verbs 2"), 51, true}},
                     0,
                     false,
                     "150 Cards went into 2 Lists:\r99 into Verbs, 51 into Verbs 2."},
        // Two lists alone are each named, whatever their counts.
        DescribeCase{"two_new_lists_of_one_count",
                     {P{0, QStringLiteral("V"), 99, true}, P{1, QStringLiteral("V 2"), 99, true}},
                     0,
                     false,
                     "198 Cards went into 2 Lists:\r99 into V, 99 into V 2."},
        DescribeCase{"run_of_full_lists",
                     {P{3, QStringLiteral("V"), 9, false}, P{4, QStringLiteral("V 2"), 99, true},
                      P{5, QStringLiteral("V 3"), 99, true}, P{6, QStringLiteral("V 4"), 99, true},
                      P{7, QStringLiteral("V 5"), 4, true}},
                     7,
                     false,
                     "310 Cards went into 5 Lists:\r9 into V, 99 each into V 2 to V 4, 4 into V 5.\r"
                     "7 Cards did not fit: a Quiz holds 100 Lists."},
        DescribeCase{"nothing_fitted",
                     {},
                     5,
                     false,
                     "No Cards were added.\r5 Cards did not fit: a Quiz holds 100 Lists."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
