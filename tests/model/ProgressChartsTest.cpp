// The numbers behind the charts: weekly class averages, what each student
// knows now, a student's days, bands and coming reviews, the hardest cards,
// and what the marks alone show when there is no log.
#include "ProgressCharts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

using namespace progress;

const QString kAnna = QStringLiteral("Anna");
const QString kBen = QStringLiteral("Ben");

Card card(const QString& q)
{
    Card c;
    c.varQuestion = q.toLatin1();
    c.varAnswer = "A";
    return c;
}

// The parsed day is dereferenced unchecked, so the text must be a valid date.
int64_t day(const char* date)
{
    return *parseDayText(date);
}

// A fixed offset of 3600 seconds, one hour ahead of UTC, keeps the days the same whatever time
// zone the machine is in.
ReviewTime at(const char* date, int hour = 10)
{
    const QDate d = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    return reviewTimeOf(QDateTime(d, QTime(hour, 0), QTimeZone(3600)));
}

// Two lists of five questions, two students and an empty log for each. A test adds answers with
// review, then asks data for the charts as of a given day.
class ProgressTest : public ::testing::Test {
public:
    ProgressTest()
    {
        newQuizDocument(doc);
        addQuizList(doc, QStringLiteral("Capitals"));
        addQuizList(doc, QStringLiteral("Spanish"));
        // addQuizList already made card 0, so the questions land on indexes 1 to 5, the numbers in
        // their texts.
        for (int i = 1; i <= 5; ++i) {
            doc.lists[0].cards.push_back(card(QStringLiteral("Capital %1").arg(i)));
            doc.lists[1].cards.push_back(card(QStringLiteral("Word %1").arg(i)));
        }
        roster.strStudent[0] = kAnna;
        // Slot 3 leaves a gap after Anna, so a slot number cannot be mistaken for a position in
        // the list of students.
        roster.strStudent[3] = kBen;
        log.files.push_back({QStringLiteral("a.log"), kAnna, {}});
        log.files.push_back({QStringLiteral("b.log"), kBen, {}});
    }
    void review(const QString& who, int list, int c, bool correct, ReviewTime t)
    {
        // Relies on the order in which the constructor added the files. Any name but Anna's goes
        // to Ben's log.
        LogFile& f = log.files[who == kAnna ? 0 : 1];
        f.reviews.push_back(
            {t, cardId(doc.card(list, c)), correct ? kRatingGood : kRatingAgain, 1000, RunKind::Begin});
    }
    // Computes afresh at each call, so a test can add answers or lists and ask again. The default
    // day is a Friday.
    ProgressData data(const char* today = "2026-03-20") const
    {
        return ProgressData::fromLog(doc, roster, log, ReviewOptions{}, day(today));
    }
    // A missing row is recorded as a failure of its own. Without that, a check that expects no
    // value would pass for a row that is not there.
    static std::optional<double> cell(const ChartTable& t, const QString& row, int column)
    {
        for (const ChartRow& r : t.rows)
            if (r.label == row)
                return r.values.at(size_t(column));
        ADD_FAILURE() << "no row " << row.toStdString() << " in " << t.key.toStdString();
        return std::nullopt;
    }

    QuizDocument doc;
    StudentRoster roster;
    LogContents log;
};

TEST(ProgressWeeks, WeeksStartOnMonday)
{
    EXPECT_EQ(weekStart(day("2026-03-16")), day("2026-03-16")); // a Monday
    EXPECT_EQ(weekStart(day("2026-03-22")), day("2026-03-16")); // the Sunday after
    // Day numbers are negative here: 31 December 1969 is day -1, a Wednesday, and its Monday is
    // day -3.
    EXPECT_EQ(weekStart(day("1969-12-31")), day("1969-12-29")); // before day 0
}

TEST_F(ProgressTest, ClassAverageIsTheShareOfCorrectPerListAndWeek)
{
    // Week of 9 March: Anna 3 of 4 on Capitals, Ben 0 of 1: 60 %.
    review(kAnna, 0, 1, true, at("2026-03-09"));
    review(kAnna, 0, 2, true, at("2026-03-10"));
    review(kAnna, 0, 3, true, at("2026-03-11"));
    // Late on Sunday, the last day that still belongs to the week of 9 March.
    review(kAnna, 0, 4, false, at("2026-03-15", 23));
    review(kBen, 0, 1, false, at("2026-03-12"));
    // Week of 16 March: Spanish only, 1 of 3: 33 % (the fraction dropped).
    review(kBen, 1, 1, true, at("2026-03-16"));
    review(kBen, 1, 2, false, at("2026-03-17"));
    review(kBen, 1, 3, false, at("2026-03-18"));
    const ChartTable t = data().classWeeks({.student = {}, .period = Period::FourWeeks});
    EXPECT_EQ(t.columns, QStringList({"All lists", "Capitals", "Spanish"}));
    EXPECT_EQ(t.chartedColumns, 3);
    EXPECT_EQ(t.kind, ChartKind::Lines);
    EXPECT_EQ(t.rows.back().label, "2026-03-16");
    EXPECT_EQ(cell(t, "2026-03-09", 0), 60);
    EXPECT_EQ(cell(t, "2026-03-09", 1), 60);
    // A week without answers has no value, which is not the same as 0 %.
    EXPECT_EQ(cell(t, "2026-03-09", 2), std::nullopt);
    EXPECT_EQ(cell(t, "2026-03-16", 1), std::nullopt);
    EXPECT_EQ(cell(t, "2026-03-16", 2), 33);
    EXPECT_EQ(cell(t, "2026-03-16", 0), 33);
    // Four weeks back from 20 March begin on 21 February: the week of 16 February.
    EXPECT_EQ(t.rows.front().label, "2026-02-16");
    // Counts answers, not weeks: 3 right of 5 and 1 of 3 make 4 of 8. Averaging 60 and 33 would
    // give 46.
    EXPECT_TRUE(t.summary.contains("50 % of 8 answers")) << t.summary.toStdString();

    // One list: only its column; one student: only their answers.
    const ChartTable spanish = data().classWeeks({.student = {}, .list = 1, .period = Period::FourWeeks});
    EXPECT_EQ(spanish.columns, QStringList({"Spanish"}));
    EXPECT_EQ(spanish.chartedColumns, 1);
    EXPECT_EQ(cell(spanish, "2026-03-16", 0), 33);
    const ChartTable anna = data().classWeeks({.student = kAnna, .period = Period::FourWeeks});
    // Anna's own 3 of 4; Ben's wrong answer no longer counts.
    EXPECT_EQ(cell(anna, "2026-03-09", 0), 75);

    // Past eight lists only the class's own line is drawn.
    for (int l = 0; l < 7; ++l)
        addQuizList(doc, QStringLiteral("More %1").arg(l));
    const ChartTable many = data().classWeeks({.student = {}, .period = Period::FourWeeks});
    // Nine lists and the "All lists" column. The table keeps them all, and only the number of
    // drawn lines falls to one.
    EXPECT_EQ(many.columns.size(), 10);
    EXPECT_EQ(many.chartedColumns, 1);
}

TEST_F(ProgressTest, PeriodLeavesOutOlderAnswers)
{
    review(kAnna, 0, 1, false, at("2025-11-03"));
    review(kAnna, 0, 1, true, at("2026-03-18"));
    const ProgressData d = data();
    const auto weeks = [&](Period p) { return d.retentionWeeks({.student = kAnna, .period = p}); };
    // The 28 days begin on a Saturday, so they touch five weeks, from the Mondays 16 February to
    // 16 March.
    EXPECT_EQ(weeks(Period::FourWeeks).rows.size(), 5u);
    EXPECT_EQ(weeks(Period::Term).rows.size(), 14u);
    const ChartTable all = weeks(Period::All);
    EXPECT_EQ(all.rows.front().label, "2025-11-03");
    // Share correct, then number of answers: one answer, and it was wrong.
    EXPECT_EQ(all.rows.front().values, (std::vector<std::optional<double>>{0, 1}));
    EXPECT_EQ(all.rows.back().values, (std::vector<std::optional<double>>{100, 1}));
    // Days without a review have a row as well.
    EXPECT_EQ(d.reviewsPerDay({.student = kAnna, .period = Period::Year}).rows.size(), 365u);
    EXPECT_EQ(cell(d.reviewsPerDay({.student = kAnna, .period = Period::FourWeeks}), "2026-03-18", 0), 1);
}

TEST_F(ProgressTest, KnownGridIsMeanRecallOfTheListsCards)
{
    // Anna learned two of Capitals' five cards today: recall 1 on those, 0
    // on the others, so 40 %; a list she never reviewed has no value.
    review(kAnna, 0, 1, true, at("2026-03-20"));
    review(kAnna, 0, 2, true, at("2026-03-20"));
    // Ben's card was learned months ago and is fading.
    review(kBen, 1, 1, true, at("2025-10-01"));
    const ChartTable t = data().knownGrid({});
    ASSERT_EQ(t.rows.size(), 2u);
    // Two cards at recall 1 and three at 0: 2 / 5 = 40 %.
    EXPECT_EQ(cell(t, kAnna, 0), 40);
    EXPECT_EQ(cell(t, kAnna, 1), std::nullopt);
    EXPECT_EQ(cell(t, kBen, 0), std::nullopt);
    const double ben = *cell(t, kBen, 1);
    EXPECT_GT(ben, 0);
    // One card of five can bring the list to 20 % at most, and this one has faded since October.
    // The exact figure is left to the memory model.
    EXPECT_LT(ben, 20);
    EXPECT_TRUE(t.summary.contains("Highest 40 % (Anna, Capitals)")) << t.summary.toStdString();
}

TEST_F(ProgressTest, StudentsBandsAndDueDaysCountTheirCards)
{
    review(kAnna, 0, 1, true, at("2026-03-20"));
    review(kAnna, 0, 2, true, at("2026-03-20"));
    review(kAnna, 1, 1, true, at("2026-01-05"));
    review(kBen, 1, 2, true, at("2026-03-20")); // not Anna's
    const ProgressData d = data();
    const ChartTable bands = d.retrievabilityBands({.student = kAnna});
    ASSERT_EQ(bands.rows.size(), size_t(kBands));
    // The first row holds the cards never reviewed: ten less the three she answered.
    EXPECT_EQ(bands.rows[0].values[0], 7); // of ten cards
    EXPECT_EQ(bands.rows[5].values[0], 2); // learned today
    // Learned once, months ago: fading, below 85 %.
    EXPECT_EQ(*bands.rows[1].values[0] + *bands.rows[2].values[0] + *bands.rows[3].values[0], 1);
    EXPECT_EQ(bands.rows[4].values[0], 0);
    // Five Spanish cards less the one she reviewed.
    EXPECT_EQ(d.retrievabilityBands({.student = kAnna, .list = 1}).rows[0].values[0], 4);

    const ChartTable due = d.dueNext30({.student = kAnna});
    ASSERT_EQ(due.rows.size(), 30u);
    EXPECT_EQ(due.rows[0].label, "2026-03-20");
    // The old card is overdue: today's row. The new ones fall due later.
    EXPECT_EQ(due.rows[0].values[0], 1);
    double sum = 0;
    for (const ChartRow& r : due.rows)
        sum += *r.values[0];
    // The three cards she has learned, each on one day. The seven unseen ones have no due day, and
    // Ben's card is not counted.
    EXPECT_EQ(sum, 3);
}

TEST_F(ProgressTest, HardestCardsComeWithTheirQuestionText)
{
    // A question stored as RTF. The label must come out as plain text, without the font table's
    // "Arial" and without the formatting words.
    doc.lists[1].cards[4].varQuestion = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 el \\b perro\\b0\\par}";
    // Three wrong answers by each student make two lapses, not three, because a first answer has
    // nothing to lapse from. Together that is 4 lapses in 6 reviews.
    for (const char* date : {"2026-03-01", "2026-03-05", "2026-03-09"}) {
        review(kAnna, 1, 4, false, at(date));
        review(kBen, 1, 4, false, at(date));
    }
    review(kAnna, 0, 3, true, at("2026-03-01"));
    review(kAnna, 0, 3, false, at("2026-03-04"));
    review(kAnna, 0, 5, true, at("2026-03-04"));
    const ChartTable t = data().hardestCards({});
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].label, "el perro");
    EXPECT_EQ(t.rows[0].group, "Spanish");
    EXPECT_EQ(t.rows[0].values[0], 4); // two lapses each
    EXPECT_EQ(t.rows[0].values[2], 6);
    EXPECT_EQ(t.rows[1].label, "Capital 3");
    EXPECT_EQ(t.rows[1].values[0], 1);
    EXPECT_EQ(t.rows[2].label, "Capital 5");
    EXPECT_EQ(t.rows[2].values[0], 0);
    // The values are lapses, difficulty and reviews. The difficulty is compared and not pinned,
    // since the memory model computes it.
    EXPECT_GT(*t.rows[0].values[1], *t.rows[2].values[1]);
    EXPECT_EQ(data().hardestCards({.student = {}, .list = 0}).rows.size(), 2u);
    EXPECT_EQ(data().hardestCards({.student = kBen}).rows.size(), 1u);
}

TEST_F(ProgressTest, WithoutALogOnlyTodaysMarksAreCharted)
{
    // Marks a mistake for slot 3, which is Ben. Two marked cards of five leave 60 %, and Anna's
    // unmarked lists stay at 100 %.
    doc.lists[0].cards[1].strMistakes.set(3, true);
    doc.lists[0].cards[2].strMistakes.set(3, true);
    const ProgressData d = data();
    EXPECT_FALSE(d.hasLog());
    const auto charts = d.charts({});
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0].key, "marksGrid");
    EXPECT_EQ(cell(charts[0], kBen, 0), 60);
    EXPECT_EQ(cell(charts[0], kAnna, 1), 100);
    const auto ben = d.charts({.student = kBen});
    ASSERT_EQ(ben[0].rows.size(), 1u);
    EXPECT_EQ(ben[0].rows[0].label, kBen);
    // A verdict on a card the quiz no longer has is no log of this quiz.
    log.files[0].reviews.push_back({at("2026-03-01"), 12345, kRatingGood, 1, RunKind::Begin});
    EXPECT_FALSE(data().hasLog());
    // An answer on a card that is in the quiz makes the log count, and the charts drawn from it
    // appear.
    review(kAnna, 0, 1, true, at("2026-03-01"));
    EXPECT_TRUE(data().hasLog());
    EXPECT_EQ(data().charts({}).size(), 4u);
    EXPECT_EQ(data().charts({.student = kAnna}).size(), 5u);
}

TEST_F(ProgressTest, CsvHoldsTheTableCellForCell)
{
    review(kAnna, 0, 1, true, at("2026-03-20"));
    ChartTable t = data().hardestCards({});
    // A comma and quotes force the quoting rule: the field is wrapped in quotes and those inside
    // are doubled.
    t.rows[0].label = QStringLiteral("a, \"b\"");
    EXPECT_EQ(tableCsv(t, false), "Question,List,Lapses,Difficulty,Reviews\r\n"
                                  "\"a, \"\"b\"\"\",Capitals,0," +
                                      valueText(*t.rows[0].values[1]).toUtf8() + ",1\r\n");
    const ChartTable grid = data().knownGrid({});
    // True puts a UTF-8 byte order mark in front. Anna's one card of five gives 20, and a missing
    // value becomes an empty field.
    EXPECT_EQ(tableCsv(grid, true), "\xEF\xBB\xBF"
                                    "Student,Capitals,Spanish\r\nAnna,20,\r\nBen,,\r\n");
    // 4.25 is exact in binary, so this is a true half and shows that it rounds up. Whole numbers
    // get no decimal.
    EXPECT_EQ(valueText(4.25), "4.3");
    EXPECT_EQ(valueText(7), "7");
}

TEST_F(ProgressTest, AStudentsLoadReadsOnlyTheirFiles)
{
    QTemporaryDir dir;
    doc.strQuizFile = dir.filePath(QStringLiteral("class.cdk"));
    doc.boolNewFile = false;
    // Writes real log files next to a quiz path in the temporary folder. The fixture's own log
    // plays no part, so what load returns must have come from disk.
    ReviewLog writer(doc.strQuizFile, QStringLiteral("pc1-000000000001"));
    ASSERT_TRUE(
        writer.record(kAnna, {at("2026-03-19"), cardId(doc.card(0, 1)), kRatingGood, 1, RunKind::Begin}));
    ASSERT_TRUE(
        writer.record(kBen, {at("2026-03-19"), cardId(doc.card(0, 2)), kRatingAgain, 1, RunKind::Begin}));
    const ProgressData anna = ProgressData::load(doc, roster, kAnna, {}, day("2026-03-20"));
    // Ben is in the roster and has a log, yet is left out when the load names Anna.
    EXPECT_EQ(anna.students(), QStringList{kAnna});
    EXPECT_EQ(cell(anna.reviewsPerDay({.student = kAnna}), "2026-03-19", 0), 1);
    EXPECT_EQ(anna.marksGrid({}).rows.size(), 1u);
    const ProgressData all = ProgressData::load(doc, roster, {}, {}, day("2026-03-20"));
    EXPECT_EQ(all.students(), QStringList({kAnna, kBen}));
    // Column 1 is Capitals: Anna right and Ben wrong, 1 of 2, in the week that holds 19 March.
    EXPECT_EQ(cell(all.classWeeks({}), "2026-03-16", 1), 50);
}

} // namespace
