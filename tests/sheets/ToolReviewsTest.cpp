// cramdeck-tool's review commands as a script runs them: due, reviews, and
// check on a damaged log.
#include "QuizFile.h"
#include "ReviewSchedule.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Runs the built cramdeck-tool as a child process and checks its exit status and printed text.
// SetUp writes a quiz file with two lists into a temporary folder and records five reviews beside
// it, so each test starts from the same known log. The tests then compare the tool's rows with
// values worked out in this process from the same document, through cardId and
// loadStudentSchedule. Lists are counted from 0 and cards from 1, so id(0, 2) is Rome and id(1, 3)
// is "el Madrid".
struct ToolRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// A crash gives -1, which no test expects as a status. A timeout is recorded as a failure but does
// not leave the helper, so the caller's own checks still run. The arguments go over as a list, so
// a name such as "Spanish, words" needs no quoting.
ToolRun tool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(CRAMDECK_TOOL), args);
    if (!p.waitForFinished(60000))
        ADD_FAILURE() << "cramdeck-tool did not finish";
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// The offset is fixed at 3600 seconds, so the exported times end in +01:00 whatever time zone the
// machine is in.
ReviewTime at(int month, int dayOfMonth, int hour)
{
    return reviewTimeOf(QDateTime(QDate(2026, month, dayOfMonth), QTime(hour, 0), QTimeZone(3600)));
}

class ToolReviews : public ::testing::Test {
protected:
    void SetUp() override
    {
        newQuizDocument(doc);
        addQuizList(doc, QStringLiteral("Capitals"));
        // The comma in this name makes the CSV rows of the second list need quotes.
        addQuizList(doc, QStringLiteral("Spanish, words"));
        const char* q[] = {"Paris", "Rome", "Madrid"};
        for (const char* text : q) {
            Card c;
            c.varQuestion = text;
            c.varAnswer = "Capital";
            doc.lists[0].cards.push_back(c);
            // push_back stored a copy, so changing the question here leaves the card in the first
            // list as it was.
            c.varQuestion = QByteArray("el ") + text;
            doc.lists[1].cards.push_back(c);
        }
        path = dir.filePath(QStringLiteral("class.cdk"));
        QByteArray bytes;
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // half-written quiz.
        ASSERT_EQ(formatQuizFile(doc, bytes), QuizWrite::Ok);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        ReviewLog log(path, QStringLiteral("pc1-000000000001"));
        const auto id = [&](int l, int c) { return cardId(doc.card(l, c)); };
        // Rome is rated Good, Again, Good. That is what due later shows as 3 reviews and 1 lapse.
        ASSERT_TRUE(log.record(anna, {at(3, 2, 18), id(0, 2), kRatingGood, 2500, RunKind::Begin}));
        ASSERT_TRUE(log.record(anna, {at(3, 5, 9), id(0, 2), kRatingAgain, 4100, RunKind::Due}));
        ASSERT_TRUE(log.record(anna, {at(3, 5, 10), id(0, 2), kRatingGood, 1200, RunKind::Due}));
        // Recorded after the two reviews of 5 March but dated the 4th, so the order of recording
        // is not the time order that the export must give.
        ASSERT_TRUE(log.record(anna, {at(3, 4, 9), id(1, 3), kRatingGood, 900, RunKind::Mistake}));
        // A second student in the same quiz: his card must show up in the export but not in Anna's
        // due rows.
        ASSERT_TRUE(
            log.record(QStringLiteral("Ben"), {at(3, 3, 9), id(0, 1), kRatingAgain, 700, RunKind::Begin}));
    }

    QTemporaryDir dir;
    QuizDocument doc;
    QString path;
    const QString anna = QStringLiteral("Anna");
};

TEST_F(ToolReviews, DueGivesOneRowPerReviewedCardWithTheSchedulersNumbers)
{
    const ToolRun r = tool({QStringLiteral("due"), path, QStringLiteral("--student"), anna,
                            QStringLiteral("--at"), QStringLiteral("2026-03-12")});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 4); // header, two cards, and the end of the last line
    // Rows end in CR LF and the split is on LF alone, so each compared line keeps its CR.
    EXPECT_EQ(lines[0], "list,card,question,due,stability,difficulty,retrievability,reviews,lapses\r");
    // the numbers as the schedule works them out, to 9 significant digits
    const QuizCardIds ids(doc);
    // The path reaches the schedule only through strQuizFile, and the fixture does not set that on
    // its own document, so a copy carries it.
    const StudentSchedule s = loadStudentSchedule(
        [&] {
            QuizDocument d = doc;
            d.strQuizFile = path;
            return d;
        }(),
        ids, anna, {});
    const CardMemory* m = s.find(ids.id(0, 2));
    ASSERT_TRUE(m);
    // Retrievability depends on the day asked about, so it is computed for the same 12 March that
    // was passed with --at. The other figures come straight from the card's memory.
    const QByteArray expected =
        "Capitals,2,Rome," + dayText(m->dueDay).toLatin1() + ',' +
        QByteArray::number(m->state.stability, 'g', 9) + ',' +
        QByteArray::number(m->state.difficulty, 'g', 9) + ',' +
        QByteArray::number(s.retrievability(*m, *parseDayText("2026-03-12")), 'g', 9) + ",3,1\r";
    EXPECT_EQ(lines[1], expected);
    EXPECT_TRUE(lines[2].startsWith("\"Spanish, words\",3,el Madrid,")) << lines[2].constData();
    EXPECT_TRUE(lines[2].endsWith(",1,0\r"));
    // at least six significant digits
    EXPECT_GE(QByteArray::number(m->state.stability, 'g', 9).replace(".", "").size(), 6);

    // The header and one card make two line ends; Anna's Rome row is filtered out.
    const ToolRun one = tool({QStringLiteral("due"), path, QStringLiteral("--student"), anna,
                              QStringLiteral("--list"), QStringLiteral("Spanish, words")});
    ASSERT_EQ(one.status, 0);
    EXPECT_EQ(one.out.count('\n'), 2);
    // A student without any reviews gets the header alone.
    const ToolRun nobody =
        tool({QStringLiteral("due"), path, QStringLiteral("--student"), QStringLiteral("Carl")});
    EXPECT_EQ(nobody.out.count('\n'), 1);
}

// due schedules with the teacher's options from the settings folder, as the
// quiz window does: another retention gives other due days.
TEST_F(ToolReviews, DueUsesTheStoredRetention)
{
    const QString settings = dir.filePath(QStringLiteral("settings"));
    ASSERT_TRUE(QDir().mkpath(settings));
    Settings s;
    s.strProgramDir = s.strQuizDir = settings;
    s.dblDesiredRetention = 0.75;
    std::array<QString, kStudentSlots> roster;
    // No slot holds Anna, yet due still finds her reviews: it goes by the name given, not by the
    // roster.
    roster.fill(QStringLiteral("Open:"));
    ASSERT_TRUE(writeSettingsFile(settings, s, roster));
    // Gives the due days of Rome and "el Madrid", in the order in which the tool prints their
    // rows. Both cards must have been reviewed by Anna, because the result of find is used
    // directly.
    const auto dueDays = [&](const ReviewOptions& options) {
        QuizDocument d = doc;
        d.strQuizFile = path;
        const QuizCardIds ids(d);
        const StudentSchedule sc = loadStudentSchedule(d, ids, anna, options);
        QList<QByteArray> days;
        for (const auto& [l, c] : {std::pair{0, 2}, std::pair{1, 3}})
            days << dayText(sc.find(ids.id(l, c))->dueDay).toLatin1();
        return days;
    };
    const QList<QByteArray> stored = dueDays(reviewOptionsFrom(s));
    ASSERT_NE(stored, dueDays(ReviewOptions{})) << "the retention must move a due day here";

    const ToolRun r = tool({QStringLiteral("due"), path, QStringLiteral("--student"), anna,
                            QStringLiteral("--settings-dir"), settings});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 4);
    // The plain split gives list, card, question, due, so the day is field 3. In the next row the
    // quoted name itself splits in two, which moves the day to field 4.
    EXPECT_EQ(lines[1].split(',')[3], stored[0]) << lines[1].constData();
    EXPECT_EQ(lines[2].split(',')[4], stored[1]) << lines[2].constData(); // the list name has a comma

    // A folder without settings schedules with the defaults; a damaged one
    // is said, as results says it.
    const QString empty = dir.filePath(QStringLiteral("none"));
    ASSERT_TRUE(QDir().mkpath(empty));
    const ToolRun plain = tool({QStringLiteral("due"), path, QStringLiteral("--student"), anna,
                                QStringLiteral("--settings-dir"), empty});
    ASSERT_EQ(plain.status, 0) << plain.err.constData();
    EXPECT_EQ(plain.out.split('\n')[1].split(',')[3], dueDays(ReviewOptions{})[0]);
    // The damaged file goes into the folder that was just used without one, so the run with
    // defaults has to come first.
    QFile bad(QDir(empty).filePath(QStringLiteral("cramdeck.ini")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("#TRUE#\r\n");
    bad.close();
    const ToolRun damaged = tool({QStringLiteral("due"), path, QStringLiteral("--student"), anna,
                                  QStringLiteral("--settings-dir"), empty});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_TRUE(damaged.err.contains("cramdeck.ini")) << damaged.err.constData();
    // An option without its value is a wrong command line and gives 2, where the damaged settings
    // gave 1.
    EXPECT_EQ(tool({QStringLiteral("due"), path, QStringLiteral("--student"), anna,
                    QStringLiteral("--settings-dir")})
                  .status,
              2);
}

TEST_F(ToolReviews, DueRefusesAWrongCommandLine)
{
    EXPECT_EQ(tool({QStringLiteral("due"), path}).status, 2); // no student
    // The day must be written like 2026-03-12; another order is refused as a wrong command line.
    EXPECT_EQ(tool({QStringLiteral("due"), path, QStringLiteral("--student"), anna, QStringLiteral("--at"),
                    QStringLiteral("12/03/2026")})
                  .status,
              2);
    // This command line is well formed and only the quiz lacks the list, hence 1 and not 2.
    const ToolRun list = tool({QStringLiteral("due"), path, QStringLiteral("--student"), anna,
                               QStringLiteral("--list"), QStringLiteral("Nope")});
    EXPECT_EQ(list.status, 1);
    EXPECT_TRUE(list.err.contains("no List named Nope"));
    EXPECT_EQ(tool({QStringLiteral("reviews"), path, QStringLiteral("--student"), anna}).status, 2);
}

TEST_F(ToolReviews, ReviewsExportsTheWholeLogInTimeOrder)
{
    const ToolRun r = tool({QStringLiteral("reviews"), path});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    // The header, five reviews, and the empty piece after the last line end.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "card_id,review_time,review_rating,review_duration,student\r");
    const QByteArray rome = cardIdText(cardId(doc.card(0, 2))).toLatin1();
    // Good is written as 3 and Again as 1, and the time keeps the offset it was recorded with.
    EXPECT_EQ(lines[1], rome + ",2026-03-02T18:00:00.000+01:00,3,2500,Anna\r");
    EXPECT_EQ(lines[2],
              cardIdText(cardId(doc.card(0, 1))).toLatin1() + ",2026-03-03T09:00:00.000+01:00,1,700,Ben\r");
    EXPECT_TRUE(lines[3].contains(",2026-03-04T09:00:00.000+01:00,3,900,Anna"));
    EXPECT_EQ(lines[4], rome + ",2026-03-05T09:00:00.000+01:00,1,4100,Anna\r");
    EXPECT_EQ(lines[5], rome + ",2026-03-05T10:00:00.000+01:00,3,1200,Anna\r");
}

TEST_F(ToolReviews, CheckNamesEveryDamagedLogLine)
{
    // The untouched log passes first, so the 7 below can only come from the damage.
    EXPECT_EQ(tool({QStringLiteral("check"), path}).status, 0);
    // Takes the same log name as SetUp, so that fileFor gives the file SetUp wrote.
    const QString file = ReviewLog(path, QStringLiteral("pc1-000000000001")).fileFor(anna);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes[5] = 'X';                 // line 1 damaged
    bytes += "2026-03-06T09:00:00"; // and a last line cut short
    // Reading left the position at the end. Without the seek the changed bytes would follow the
    // old ones. They are longer than the old contents, so nothing old remains behind them.
    f.seek(0);
    f.write(bytes);
    f.close();
    const ToolRun r = tool({QStringLiteral("check"), path});
    EXPECT_EQ(r.status, 7);
    EXPECT_TRUE(r.out.contains("class.cdk: 2 Lists"));
    EXPECT_TRUE(
        r.err.contains((file + QStringLiteral(": line 1: damaged review log line, skipped")).toUtf8()));
    EXPECT_TRUE(
        r.err.contains((file + QStringLiteral(": line 5: damaged review log line, skipped")).toUtf8()));
    EXPECT_EQ(r.err.count('\n'), 2);
    // the rest of the log still counts
    const ToolRun due = tool({QStringLiteral("due"), path, QStringLiteral("--student"), anna});
    EXPECT_EQ(due.status, 0);
    EXPECT_EQ(due.out.count('\n'), 3);
}

} // namespace
