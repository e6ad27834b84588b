// SPDX-License-Identifier: GPL-3.0-or-later
// The results report built from a document and roster, without a window.
#include "ResultsReport.h"

#include <gtest/gtest.h>

// Where a bold piece falls in the report's text.
struct BoldRun {
    // Counted in QString characters from the start of the whole report, with each LF and CR
    // counting as one.
    int start = 0;
    int length = 0;
    // Lets EXPECT_EQ compare whole vectors of runs.
    bool operator==(const BoldRun&) const = default;
};

// Readable failures for the report's parts.
void PrintTo(const BoldRun& r, std::ostream* os)
{
    *os << "{" << r.start << ", " << r.length << "}";
}
// Declared outside the unnamed namespace because GoogleTest finds PrintTo through the namespace of
// the printed type, and ReportPiece is global.
void PrintTo(const ReportPiece& p, std::ostream* os)
{
    *os << (p.bold ? "bold " : "") << '"' << p.text.toStdString() << '"';
}

namespace {

// The text the window's box ends up with: every piece inserted in turn (LF
// and CR as given).
QString reportText(const ResultsReport& r)
{
    QString all;
    for (const ReportPiece& p : r.pieces)
        all += p.text;
    return all;
}

// Where the bold pieces fall in that text.
std::vector<BoldRun> boldRuns(const ResultsReport& r)
{
    std::vector<BoldRun> runs;
    int pos = 0;
    for (const ReportPiece& p : r.pieces) {
        // An empty bold piece marks no text and is skipped. The position below advances for plain
        // pieces too: plain "ab" followed by bold "cd" gives the run {2, 2}.
        if (p.bold && !p.text.isEmpty())
            runs.push_back({pos, int(p.text.size())});
        pos += int(p.text.size());
    }
    return runs;
}

// These are QStrings, not char literals, so that expressions such as "Ann" + kTab build a QString.
const QString kTab(QChar(9));
const QString kLf(QChar(10));
const QString kCr(QChar(13));

// A list with n question cards, every mark "N".
QuizList makeList(const QString& name, int questions)
{
    QuizList l;
    l.strListName = name;
    // Card 0 is the info card and the questions start at 1, so 4 questions need 5 cards and a list
    // without questions still has one.
    l.cards.resize(size_t(questions) + 1);
    return l;
}

// The path alone doesn't make a quiz open: buildResultsReport goes by boolFileOpen, so both are
// set here.
QuizDocument openDoc(const QString& path)
{
    QuizDocument d;
    d.strQuizFile = path;
    d.boolFileOpen = true;
    return d;
}

// Marks the first `wrong` questions of the list as mistakes for slot.
void markWrong(QuizList& l, int slot, int wrong)
{
    // Starts at 1 to pass over the info card. wrong must not exceed the list's number of
    // questions, or the index runs past the cards.
    for (int c = 1; c <= wrong; ++c)
        l.cards[size_t(c)].strMistakes.set(slot, true);
}

TEST(ResultsReport, WorkedExampleHasExactTextAndBoldListNames)
{
    QuizDocument doc = openDoc(QStringLiteral("C:\\Quiz\\geo.cdk"));
    doc.lists.push_back(makeList(QStringLiteral("Capitals"), 4));
    doc.lists.push_back(makeList(QStringLiteral("Rivers"), 0));
    // One mistake for slot 0 on question 2 leaves Ann 3 of 4, or 75%. Bob has no mistakes and gets
    // 4 of 4. Slot 1 keeps its "Open:" text, so no row appears between them.
    doc.card(0, 2).strMistakes.set(0, true);
    StudentRoster roster;
    roster.strStudent[0] = QStringLiteral("Ann");
    roster.strStudent[2] = QStringLiteral("Bob");

    const ResultsReport r = buildResultsReport(doc, roster);

    // The path line ends in LF and then CR, the reverse of the usual order, and the comparison
    // below depends on that.
    const QString path = QStringLiteral("C:\\Quiz\\geo.cdk") + kLf + kCr;
    const QString capitals = kLf + "Capitals" + kLf;
    const QString rows =
        "Ann" + kTab + "3 of 4" + kTab + "75%" + kLf + "Bob" + kTab + "4 of 4" + kTab + "100%" + kLf;
    const QString rivers = kLf + "Rivers" + kLf;
    EXPECT_EQ(reportText(r), path + capitals + rows + rivers + "No Questions" + kLf);

    // The bold run includes the line feeds around the name. The path line has 17 characters, so
    // "Capitals" runs from 17 for 10; the rows add 31, which puts "Rivers" at 58 for 8.
    const int capitalsAt = int(path.size());
    const int riversAt = int((path + capitals + rows).size());
    EXPECT_EQ(boldRuns(r),
              (std::vector<BoldRun>{{capitalsAt, int(capitals.size())}, {riversAt, int(rivers.size())}}));
    EXPECT_EQ(r.fontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(r.fontSize, 10);
    // There are 1440 twips to an inch, so the tab stops are at one and two inches.
    EXPECT_EQ(r.tabStopsTwips, (std::vector<int>{1440, 2880}));
}

TEST(ResultsReport, PiecesFollowTheInsertionOrder)
{
    // The window inserts piece by piece; a name and its score are separate
    // insertions, and only the list-name runs are bold.
    QuizDocument doc = openDoc(QStringLiteral("/q/a.cdk"));
    doc.lists.push_back(makeList(QStringLiteral("L"), 2));
    StudentRoster roster;
    roster.strStudent[5] = QStringLiteral("Eve");

    const ResultsReport r = buildResultsReport(doc, roster);
    const std::vector<ReportPiece> expected = {
        {"/q/a.cdk" + kLf + kCr, false},
        {kLf + "L" + kLf, true},
        {"Eve" + kTab, false},
        {"2 of 2" + kTab + "100%" + kLf, false},
    };
    // Comparing the pieces and not the joined text catches a change in how the text is divided,
    // which reportText would hide.
    EXPECT_EQ(r.pieces, expected);
}

TEST(ResultsReport, NoQuizOpenIsOneLineInTwelvePoint)
{
    // boolFileOpen is left unset, while a path, a list and a student are filled in below. Any of
    // them in the report would show that the flag had been ignored.
    QuizDocument doc;
    doc.strQuizFile = QStringLiteral("/stale/name.cdk");
    doc.lists.push_back(makeList(QStringLiteral("Ignored"), 3));
    StudentRoster roster;
    roster.strStudent[0] = QStringLiteral("Ann");

    const ResultsReport r = buildResultsReport(doc, roster);
    EXPECT_EQ(reportText(r), QStringLiteral("There is no Quiz Open."));
    EXPECT_TRUE(boldRuns(r).empty());
    EXPECT_EQ(r.fontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(r.fontSize, 12);
    EXPECT_TRUE(r.tabStopsTwips.empty());
}

TEST(ResultsReport, DocumentWithoutListsIsThePathLineAlone)
{
    StudentRoster roster;
    roster.strStudent[0] = QStringLiteral("Ann");
    // "No Questions" belongs to a list, so without lists neither that line nor a student row
    // follows the path.
    const ResultsReport r = buildResultsReport(openDoc(QStringLiteral("/q/new.cdk")), roster);
    EXPECT_EQ(reportText(r), "/q/new.cdk" + kLf + kCr);
    EXPECT_TRUE(boldRuns(r).empty());
}

TEST(ResultsReport, ListWithQuestionsButNoStudentsHasOnlyItsName)
{
    QuizDocument doc = openDoc(QStringLiteral("/q/a.cdk"));
    doc.lists.push_back(makeList(QStringLiteral("Empty roster"), 3));
    // A default roster has "Open:" in every slot. The list does have questions, so "No Questions"
    // must not stand in for the missing rows.
    const ResultsReport r = buildResultsReport(doc, StudentRoster{});
    EXPECT_EQ(reportText(r), "/q/a.cdk" + kLf + kCr + kLf + "Empty roster" + kLf);
}

// row is the expected text after the student's name and the first tab, while wrong and questions
// are the input that leads to it.
struct PercentCase {
    int wrong;
    int questions;
    const char* row;
};
void PrintTo(const PercentCase& c, std::ostream* os)
{
    *os << c.row;
}

class ResultsPercent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(ResultsPercent, WholePercentDropsTheFraction)
{
    const PercentCase& c = GetParam();
    QuizDocument doc = openDoc(QStringLiteral("/q/a.cdk"));
    doc.lists.push_back(makeList(QStringLiteral("L"), c.questions));
    // The marks and the name must use the same slot, here 3, or Kim would be scored without
    // mistakes.
    markWrong(doc.list(0), 3, c.wrong);
    StudentRoster roster;
    roster.strStudent[3] = QStringLiteral("Kim");

    const QString text = reportText(buildResultsReport(doc, roster));
    const QString row = "Kim" + kTab + QString::fromLatin1(c.row) + kLf;
    EXPECT_TRUE(text.endsWith(row)) << text.toStdString();
}

// The fraction is cut off, not rounded: 2 of 3 is 66.67 and gives 66, 6 of 7 is 85.7 and gives 85,
// and 98 of 99 is 98.99 and gives 98.
INSTANTIATE_TEST_SUITE_P(Rounding, ResultsPercent,
                         ::testing::Values(PercentCase{1, 3, "2 of 3\t66%"}, PercentCase{2, 3, "1 of 3\t33%"},
                                           PercentCase{3, 3, "0 of 3\t0%"}, PercentCase{0, 3, "3 of 3\t100%"},
                                           PercentCase{0, 1, "1 of 1\t100%"}, PercentCase{1, 1, "0 of 1\t0%"},
                                           PercentCase{1, 7, "6 of 7\t85%"},
                                           PercentCase{98, 99, "1 of 99\t1%"},
                                           PercentCase{1, 99, "98 of 99\t98%"}),
                         [](const ::testing::TestParamInfo<PercentCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the row text won't do. One wrong of three questions
                             // becomes "2of3".
                             const PercentCase& c = info.param;
                             return std::to_string(c.questions - c.wrong) + "of" +
                                    std::to_string(c.questions);
                         });

TEST(ResultsReport, OnlyTheExactOpenTextIsAFreeSlot)
{
    QuizDocument doc = openDoc(QStringLiteral("/q/a.cdk"));
    doc.lists.push_back(makeList(QStringLiteral("L"), 1));
    StudentRoster roster;
    roster.strStudent[1] = QStringLiteral("open:");
    roster.strStudent[2] = QStringLiteral("Open: ");
    roster.strStudent[3] = QStringLiteral("OPEN:");
    roster.strStudent[4] = QStringLiteral("Open");
    // Slot 0 and every other slot keep the exact "Open:".

    const QString text = reportText(buildResultsReport(doc, roster));
    const QString score = kTab + "1 of 1" + kTab + "100%" + kLf;
    // Text that differs from "Open:" in case, by a trailing space or by the missing colon counts
    // as a student's name and gets a row.
    EXPECT_EQ(text, "/q/a.cdk" + kLf + kCr + kLf + "L" + kLf + "open:" + score + "Open: " + score +
                        "OPEN:" + score + "Open" + score);
}

TEST(ResultsReport, StudentsAppearInSlotOrderWithTheirOwnMarks)
{
    QuizDocument doc = openDoc(QStringLiteral("/q/a.cdk"));
    doc.lists.push_back(makeList(QStringLiteral("L"), 4));
    StudentRoster roster;
    // Slot 49 is filled before slot 0 so that the order of the rows can come only from the slot
    // numbers, not from the order of assignment.
    roster.strStudent[49] = QStringLiteral("Last");
    roster.strStudent[0] = QStringLiteral("First");
    markWrong(doc.list(0), 49, 3);
    markWrong(doc.list(0), 0, 1);

    const QString text = reportText(buildResultsReport(doc, roster));
    EXPECT_TRUE(text.endsWith("First" + kTab + "3 of 4" + kTab + "75%" + kLf + "Last" + kTab + "1 of 4" +
                              kTab + "25%" + kLf))
        << text.toStdString();
}

TEST(ResultsReport, CountsOnlyQuestionCardsWithAnN)
{
    QuizList l = makeList(QStringLiteral("L"), 3);
    // A mark on the info card is never counted.
    l.cards[0].strMistakes.set(0, true);
    EXPECT_EQ(questionsRight(l, 0), 3);
    // A mark file from elsewhere may be short: a missing mark is not "N",
    // so it counts as a mistake, as the Mistake run asks that card.
    l.cards[1].strMistakes.bytes = QByteArray("NY");
    // With "NY" on card 1, slot 0 reads N and keeps all 3, and slot 1 reads Y and has 2. Slot 7
    // lies past the two bytes, so it also drops to 2.
    EXPECT_EQ(questionsRight(l, 0), 3);
    EXPECT_EQ(questionsRight(l, 1), 2);
    EXPECT_EQ(questionsRight(l, 7), 2);
    // Anything other than "N" is not a question answered without a mistake.
    l.cards[1].strMistakes = MistakeMarks::fresh();
    // Card 1 has just been reset to fresh marks, so the "x" for slot 4 on card 2 is the single
    // reason for 2 out of 3.
    l.cards[2].strMistakes.bytes[4] = 'x';
    EXPECT_EQ(questionsRight(l, 4), 2);
}

} // namespace
