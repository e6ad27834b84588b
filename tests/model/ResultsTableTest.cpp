// The results table: the one place where a student's score on a list is
// worked out, and the report, the CSV export and the tool rendering it alike.
#include "ResultsTable.h"
#include "CsvExport.h"
#include "ResultsReport.h"

#include <gtest/gtest.h>

void PrintTo(const ListScore& s, std::ostream* os)
{
    *os << s.clear << " of " << s.questions;
}

namespace {

QuizList makeList(const QString& name, int questions)
{
    QuizList l;
    l.strListName = name;
    l.cards.resize(size_t(questions) + 1);
    return l;
}

// Three lists (one without questions), three named students out of slot
// order in the roster's array, and marks that differ per student.
class ResultsTableFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.strQuizFile = QStringLiteral("/q/geo.cdk");
        doc.boolFileOpen = true;
        doc.lists.push_back(makeList(QStringLiteral("Capitals"), 4));
        doc.lists.push_back(makeList(QStringLiteral("Rivers"), 0));
        doc.lists.push_back(makeList(QStringLiteral("Mountains"), 3));
        roster.strStudent[7] = QStringLiteral("Cleo");
        roster.strStudent[0] = QStringLiteral("Ann");
        roster.strStudent[49] = QStringLiteral("Zed");
        // Ann: one mistake on Capitals, two on Mountains.
        doc.lists[0].cards[2].strMistakes.set(0, true);
        doc.lists[2].cards[1].strMistakes.set(0, true);
        doc.lists[2].cards[3].strMistakes.set(0, true);
        // Cleo: every Capitals question wrong.
        for (int c = 1; c <= 4; ++c)
            doc.lists[0].cards[size_t(c)].strMistakes.set(7, true);
        // Zed never ran anything. A mark on the info card counts for no one.
        doc.lists[0].cards[0].strMistakes.set(49, true);
    }
    QuizDocument doc;
    StudentRoster roster;
};

TEST_F(ResultsTableFixture, ListsInDocumentOrderStudentsInRosterOrderWithTheirSlots)
{
    const ResultsTable t = ResultsTable::build(doc, roster);
    EXPECT_EQ(t.lists(), (std::vector<ResultsList>{{QStringLiteral("Capitals"), 4},
                                                   {QStringLiteral("Rivers"), 0},
                                                   {QStringLiteral("Mountains"), 3}}));
    ASSERT_EQ(t.students().size(), 3u);
    const int slots[] = {0, 7, 49};
    const char* names[] = {"Ann", "Cleo", "Zed"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t.students()[i].slot, slots[i]);
        EXPECT_EQ(t.students()[i].name, QLatin1String(names[i]));
        EXPECT_EQ(t.students()[i].scores.size(), t.lists().size());
    }
}

TEST_F(ResultsTableFixture, ScoresCountClearMarksAndAStudentWhoNeverRanEverythingRight)
{
    const ResultsTable t = ResultsTable::build(doc, roster);
    const std::vector<ListScore> ann = {{4, 3}, {0, 0}, {3, 1}};
    const std::vector<ListScore> cleo = {{4, 0}, {0, 0}, {3, 3}};
    const std::vector<ListScore> zed = {{4, 4}, {0, 0}, {3, 3}};
    EXPECT_EQ(t.students()[0].scores, ann);
    EXPECT_EQ(t.students()[1].scores, cleo);
    EXPECT_EQ(t.students()[2].scores, zed);
    EXPECT_EQ(ann[0].percent(), 75);
    EXPECT_EQ(ann[2].percent(), 33);
    EXPECT_EQ(cleo[0].percent(), 0);
    EXPECT_EQ(zed[2].percent(), 100);
}

TEST_F(ResultsTableFixture, AListWithoutQuestionsHasNoPercentNotZero)
{
    const ResultsTable t = ResultsTable::build(doc, roster);
    for (const StudentResults& s : t.students()) {
        EXPECT_FALSE(s.scores[1].hasQuestions());
        EXPECT_EQ(s.scores[1].percent(), std::nullopt) << s.name.toStdString();
    }
    // A list with no cards at all, not even the info card, is the same.
    doc.lists[1].cards.clear();
    const ResultsTable bare = ResultsTable::build(doc, roster);
    EXPECT_EQ(bare.lists()[1].questions, 0);
    EXPECT_EQ(bare.students()[0].scores[1].percent(), std::nullopt);
}

TEST_F(ResultsTableFixture, AShortOrOddMarkIsNotClear)
{
    // A mark text from elsewhere may be short, or hold other characters:
    // only a plain "N" at the slot is a question without a mistake.
    doc.lists[2].cards[2].strMistakes.bytes = QByteArray("N");
    doc.lists[2].cards[3].strMistakes.bytes = QByteArray(50, 'n');
    const ResultsTable t = ResultsTable::build(doc, roster);
    EXPECT_EQ(t.students()[1].scores[2], (ListScore{3, 1})); // Cleo, slot 7
    EXPECT_EQ(t.students()[2].scores[2], (ListScore{3, 1})); // Zed, slot 49
}

TEST_F(ResultsTableFixture, NoNamedStudentOrNoListIsAnEmptyTable)
{
    EXPECT_FALSE(ResultsTable::build(doc, roster).isEmpty());
    const ResultsTable noStudents = ResultsTable::build(doc, StudentRoster{});
    EXPECT_TRUE(noStudents.isEmpty());
    EXPECT_EQ(noStudents.lists().size(), 3u);
    QuizDocument empty;
    const ResultsTable noLists = ResultsTable::build(empty, roster);
    EXPECT_TRUE(noLists.isEmpty());
    EXPECT_EQ(noLists.students().size(), 3u);
    EXPECT_TRUE(noLists.students()[0].scores.empty());
}

TEST_F(ResultsTableFixture, ReportAndCsvShowTheTablesFigures)
{
    ResultsTable t = ResultsTable::build(doc, roster);
    QString report;
    for (const ReportPiece& p : renderResultsReport(doc.strQuizFile, t).pieces)
        report += p.text;
    EXPECT_TRUE(report.contains(QStringLiteral("Ann\t3 of 4\t75%\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("Cleo\t0 of 4\t0%\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("Zed\t3 of 3\t100%\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("\nRivers\nNo Questions\n")));
    EXPECT_EQ(CsvExport::resultsCsv(t, false), QByteArray("Student,Capitals,Rivers,Mountains\r\n"
                                                          "Ann,75%,,33%\r\n"
                                                          "Cleo,0%,,100%\r\n"
                                                          "Zed,100%,,100%\r\n"));
    // Built from the document, both give the same as from the table.
    EXPECT_EQ(CsvExport::resultsCsv(doc, roster, false), CsvExport::resultsCsv(t, false));
    QString built;
    for (const ReportPiece& p : buildResultsReport(doc, roster).pieces)
        built += p.text;
    EXPECT_EQ(built, report);
}

} // namespace
