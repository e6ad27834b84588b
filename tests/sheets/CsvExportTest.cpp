// SPDX-License-Identifier: GPL-3.0-or-later
// Lists and results as CSV: quoting, plain text of RTF sides, the scores of
// the results report, and a list that goes out and comes back in.
#include "CsvExport.h"
#include "CardImport.h"
#include "CsvReader.h"
#include "Module1.h"

#include <gtest/gtest.h>

namespace {

// The expected bytes include the CRLF that closes the record, so each case also checks the line
// ending.
struct RecordCase {
    const char* name;
    QStringList fields;
    const char* bytes;
};

void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.name;
}

class Record : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Record, QuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(CsvExport::record(GetParam().fields), QByteArray(GetParam().bytes));
}

// A field is quoted for a comma, a quote, LF or CR, and a quote inside is written twice: say "hi"
// goes out as "say ""hi""". An empty field is written as nothing at all, without quotes. The UTF-8
// case has no byte order mark, as a record may stand anywhere in a file.
INSTANTIATE_TEST_SUITE_P(
    Fields, Record,
    ::testing::Values(RecordCase{"plain", {QStringLiteral("a"), QStringLiteral("b")}, "a,b\r\n"},
                      RecordCase{"comma", {QStringLiteral("a,b"), QString()}, "\"a,b\",\r\n"},
                      RecordCase{"quote", {QStringLiteral("say \"hi\"")}, "\"say \"\"hi\"\"\"\r\n"},
                      RecordCase{"line_break", {QStringLiteral("one\ntwo")}, "\"one\ntwo\"\r\n"},
                      // A spreadsheet ends the record at a bare CR as well.
                      RecordCase{"lone_carriage_return",
                                 {QStringLiteral("one\rtwo"), QStringLiteral("x")},
                                 "\"one\rtwo\",x\r\n"},
                      RecordCase{"carriage_return_last", {QStringLiteral("end\r")}, "\"end\r\"\r\n"},
                      RecordCase{"utf8", {QString::fromUtf8("\u20ac\u0391")}, "\xE2\x82\xAC\xCE\x91\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SidePlainText, ReadsRtfAndCodePageText)
{
    // Each paragraph becomes a line. The next case shows that \line inside a paragraph does so
    // too, while the \par that closes the text adds no empty line at the end.
    EXPECT_EQ(CsvExport::sidePlainText(CardImport::sideRtf(QStringLiteral("First\nSecond"))),
              QStringLiteral("First\nSecond"));
    EXPECT_EQ(CsvExport::sidePlainText("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Ath\\'e8ne\\line x\\par}"),
              QString::fromUtf8("Ath\u00e8ne\nx"));
    // Bytes that don't start as RTF are taken as text in a single-byte code page, where E9 is an
    // accented e. Read as UTF-8, that byte alone would be malformed.
    EXPECT_EQ(CsvExport::sidePlainText(QByteArray("caf\xE9")), QString::fromUtf8("caf\u00e9"));
    EXPECT_EQ(CsvExport::sidePlainText(QByteArray()), QString());
}

TEST(ListCsv, GoesOutAndComesBackInAsTheSameCards)
{
    QuizDocument doc;
    newQuizDocument(doc);
    std::vector<CardImport::SheetCard> cards;
    // The texts are picked for what CSV could damage: line breaks, a comma with quotes, letters
    // beyond one code page, and an answer that is empty. That last card comes back as a row of one
    // cell, because the reader drops empty cells at the end of a row, and it must still be a card.
    const std::vector<std::pair<QString, QString>> texts = {
        {QStringLiteral("Capital of France?"), QStringLiteral("Paris")},
        {QStringLiteral("Two\nlines"), QStringLiteral("a, \"b\"\nc")},
        {QString::fromUtf8("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1"), QString::fromUtf8("\u20ac 5")},
        {QStringLiteral("Only"), QString()}};
    for (const auto& [q, a] : texts)
        cards.push_back({q, a, 0, CardImport::sideRtf(q), CardImport::sideRtf(a)});
    CardImport::intoNewLists(doc, QStringLiteral("L"), cards);

    const QByteArray csv = CsvExport::listCsv(doc.list(0), true);
    // With true the file begins with the UTF-8 byte order mark, right before the heading; with
    // false the heading comes first.
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBFQuestion,Answer\r\nCapital of France?,Paris\r\n"));
    EXPECT_FALSE(CsvExport::listCsv(doc.list(0), false).startsWith("\xEF"));
    // The heading that listCsv writes is one that the import recognises. If the two drifted apart,
    // each trip out and back would add a card asking "Question".
    const CardImport::Cards back = CardImport::cardsFromRows(CsvReader::read(csv));
    EXPECT_TRUE(back.headingSkipped);
    ASSERT_EQ(back.cards.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(back.cards[i].question, texts[i].first);
        EXPECT_EQ(back.cards[i].answer, texts[i].second);
        // The index is one higher in the quiz because card 0 is the info card, which the export
        // leaves out.
        EXPECT_EQ(back.cards[i].questionRtf, doc.card(0, int(i) + 1).varQuestion);
    }
}

TEST(ListCsv, ASideWithABareCarriageReturnStaysOneField)
{
    // Plain-text sides are kept as their bytes, CR and all; unquoted, the CR
    // would end the record and split the card in two.
    QuizDocument doc;
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("L"));
    doc.intList = 0;
    appendCard(doc);
    // The bytes are set directly, not through sideRtf, since cellText would turn the CR into a
    // line feed before it got here.
    doc.card(0, 1).varQuestion = QByteArray("top\rbottom");
    doc.card(0, 1).varAnswer = QByteArray("answer");

    const SheetRows rows = CsvReader::read(CsvExport::listCsv(doc.list(0), false));
    // Two rows are the heading and the one card. Had the CR ended the record, there would be
    // three.
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[1].size(), 2u);
    EXPECT_EQ(rows[1][0], QStringLiteral("top\rbottom"));
    EXPECT_EQ(rows[1][1], QStringLiteral("answer"));
}

TEST(ResultsCsv, OneRowPerNamedStudentOneColumnPerListWithTheReportsScore)
{
    // The results report's own example: Ann 3 of 4, Bob 4 of 4, and a list
    // without questions.
    QuizDocument doc;
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("Capitals"));
    doc.intList = 0;
    for (int i = 0; i < 4; ++i)
        appendCard(doc);
    addQuizList(doc, QStringLiteral("Rivers, lakes"));
    // Card 2 is marked wrong for slot 0 of the roster, the same index as Ann's name. That leaves
    // her 3 of 4, or 75%; Bob in slot 2 has no marks and gets 100%.
    doc.card(0, 2).strMistakes.set(0, true);
    StudentRoster roster;
    roster.strStudent[0] = QStringLiteral("Ann");
    roster.strStudent[2] = QStringLiteral("Bob");
    roster.strStudent[3] = QStringLiteral("open:"); // only "Open:" is a free slot

    // Slots that were not given a name yield no row, so Bob follows Ann directly. A list without
    // questions leaves its cell empty, as there is nothing to divide by and 0% would read as a bad
    // result.
    EXPECT_EQ(CsvExport::resultsCsv(doc, roster, false), QByteArray("Student,Capitals,\"Rivers, lakes\"\r\n"
                                                                    "Ann,75%,\r\n"
                                                                    "Bob,100%,\r\n"
                                                                    "open:,100%,\r\n"));
}

TEST(ResultsCsv, WholePercentDropsTheFraction)
{
    QuizDocument doc;
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("Three"));
    doc.intList = 0;
    for (int i = 0; i < 3; ++i)
        appendCard(doc);
    // The first student misses one card of three and the second misses two. Of the two scores,
    // 66.67 is the one that tells cutting from rounding: it must give 66 and not 67, while 33.33
    // gives 33 either way.
    doc.card(0, 1).strMistakes.set(0, true);
    doc.card(0, 1).strMistakes.set(1, true);
    doc.card(0, 2).strMistakes.set(1, true);
    StudentRoster roster;
    roster.strStudent[0] = QStringLiteral("Two of three");
    roster.strStudent[1] = QStringLiteral("One of three");
    EXPECT_EQ(CsvExport::resultsCsv(doc, roster, false),
              QByteArray("Student,Three\r\nTwo of three,66%\r\nOne of three,33%\r\n"));
}

} // namespace
