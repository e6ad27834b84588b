// The schedule cache is only a shortcut: after every kind of change to the
// log, what it gives is what a replay of the whole log gives.
#include "ScheduleCache.h"
#include "QuizFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <random>

namespace {

const QString kAnna = QStringLiteral("Anna");
const QString kMe = QStringLiteral("me-000000000001");

// Each test writes reviews with add(), calls cached() so that a cache file is left in the folder,
// changes the log, the cache or the options, and then compares cached() with full(). The first
// cached() call is therefore part of the setup: without it the later one would have no earlier
// cache to go wrong with. The logs are written under other machine names than kMe, whose name the
// cache file bears.
class ScheduleCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        newQuizDocument(doc);
        addQuizList(doc, QStringLiteral("Words"));
        // The answers are all alike, so the cards differ only by their question. The document is
        // never saved here; quiz only serves as the path from which the review folder is derived.
        for (int i = 1; i <= 40; ++i) {
            Card c;
            c.varQuestion = "Word " + QByteArray::number(i);
            c.varAnswer = "Mot";
            doc.lists[0].cards.push_back(c);
        }
        quiz = dir.filePath(QStringLiteral("words.cdk"));
        folder = reviewFolderFor(quiz);
    }
    // n reviews of random cards, a few hours apart from `start` on.
    int64_t add(const QString& machine, int n, int64_t start, uint64_t seed)
    {
        // A fixed seed makes the run repeatable, and taking remainders instead of using a library
        // distribution keeps the numbers the same with every standard library.
        std::mt19937_64 random(seed);
        ReviewLog log(quiz, machine);
        int64_t t = start;
        for (int i = 0; i < n; ++i) {
            // Steps of 1 to 20 hours keep the times strictly rising, and the first review already
            // lies after start. The returned time can thus be the start of a later batch.
            t += int64_t(1 + random() % 20) * 3600000;
            const Review r{{t, 3600},
                           cardId(doc.card(0, 1 + int(random() % 40))),
                           uint8_t(random() % 4 == 0 ? kRatingAgain : kRatingGood),
                           1000,
                           RunKind::Begin};
            // EXPECT, because ASSERT cannot be used in a function that returns a value.
            EXPECT_TRUE(log.record(kAnna, r));
        }
        return t;
    }
    StudentSchedule cached(const ReviewOptions& o = {})
    {
        return cachedStudentSchedule(folder, kMe, QuizCardIds(doc), kAnna, o, nullptr);
    }
    // The reference result: reads all logs of the folder afresh and never touches the cache file.
    // It must get the same options as the cached() call it is compared with.
    StudentSchedule full(const ReviewOptions& o = {})
    {
        const LogContents log = readReviewFolder(folder, &kAnna);
        // These pointers lead into log.files, so log has to stay alive and unchanged until
        // scheduleStudent is done.
        std::vector<const LogFile*> files;
        for (const LogFile& f : log.files)
            files.push_back(&f);
        const QuizCardIds ids(doc);
        return scheduleStudent(files, EditHistory(log.edits), &ids, o);
    }
    void expectSame(const StudentSchedule& a, const StudentSchedule& b)
    {
        // Equal sizes plus finding each card of b in a show that neither side has extra cards; the
        // order of the cards is not compared. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        ASSERT_EQ(a.cards().size(), b.cards().size());
        for (const CardMemory& m : b.cards()) {
            const CardMemory* c = a.find(m.card);
            ASSERT_TRUE(c);
            EXPECT_EQ(c->state, m.state);
            EXPECT_EQ(c->reviews, m.reviews);
            EXPECT_EQ(c->lapses, m.lapses);
            EXPECT_EQ(c->firstDay, m.firstDay);
            EXPECT_EQ(c->dueDay, m.dueDay);
            EXPECT_EQ(c->lastTime, m.lastTime);
        }
    }
    QString cacheFile() const { return folder + QStringLiteral("/") + kMe + QStringLiteral(".Anna.cache"); }

    // Removed with all logs and caches when the test ends, so no test sees the cache of another.
    QTemporaryDir dir;
    QuizDocument doc;
    QString quiz, folder;
};

TEST_F(ScheduleCacheTest, LinesAddedSinceAreReadOnTopOfTheCache)
{
    const int64_t t = add(QStringLiteral("pc1-000000000001"), 200, 1788000000000, 1);
    expectSame(cached(), full());
    EXPECT_TRUE(QFile::exists(cacheFile()));
    // more from this machine and from a second one, all later
    const int64_t t2 = add(QStringLiteral("pc1-000000000001"), 50, t, 2);
    add(QStringLiteral("pc2-000000000002"), 50, t2, 3);
    expectSame(cached(), full());
    // and nothing new: the cache alone
    expectSame(cached(), full());
}

TEST_F(ScheduleCacheTest, AnOlderReviewFromAnotherMachineIsReplayedInItsPlace)
{
    const int64_t t = add(QStringLiteral("pc1-000000000001"), 200, 1788000000000, 1);
    expectSame(cached(), full());
    // Thirty steps of at most 20 hours span at most 25 days, so starting 30 days back puts every
    // one of these reviews before t, the newest one in the cache. LL is needed because 30 *
    // 86400000 does not fit in 32 bits.
    add(QStringLiteral("pc2-000000000002"), 30, t - 30LL * 86400000, 4); // a month late
    expectSame(cached(), full());
}

TEST_F(ScheduleCacheTest, AChangedFileOrCacheOrParametersAreNotTrusted)
{
    add(QStringLiteral("pc1-000000000001"), 200, 1788000000000, 1);
    expectSame(cached(), full());
    // the log file replaced by another one
    const QString log = ReviewLog(quiz, QStringLiteral("pc1-000000000001")).fileFor(kAnna);
    // Without the removal the new reviews would join the old ones. This way the same file name
    // holds a different history: 120 reviews from seed 9 instead of 200 from seed 1.
    QFile::remove(log);
    add(QStringLiteral("pc1-000000000001"), 120, 1788000000000, 9);
    expectSame(cached(), full());
    // a damaged cache
    QFile c(cacheFile());
    // ReadWrite keeps the rest of the file, so only seven bytes from offset 100 on are
    // overwritten; WriteOnly alone would empty it first.
    ASSERT_TRUE(c.open(QIODevice::ReadWrite));
    c.seek(100);
    c.write("garbage");
    c.close();
    expectSame(cached(), full());
    // other parameters
    ReviewOptions o;
    o.w[8] = 1.2;
    expectSame(cached(o), full(o));
    // Shows that the changed weight really alters a result; otherwise the comparison above would
    // also pass if both sides ignored the options.
    EXPECT_NE(cached(o).cards()[0].state, cached().cards()[0].state);
    // a removed file
    QFile::remove(log);
    EXPECT_TRUE(cached().cards().empty());
}

TEST_F(ScheduleCacheTest, EditsAfterTheCacheAreFollowed)
{
    add(QStringLiteral("pc1-000000000001"), 200, 1788000000000, 1);
    expectSame(cached(), full());
    // The id follows the question text, so the old one must be taken before the question changes.
    const uint64_t before = cardId(doc.card(0, 5));
    doc.card(0, 5).varQuestion = "Word five";
    ASSERT_TRUE(ReviewLog(quiz, kMe).recordEdit(before, cardId(doc.card(0, 5)), {1800000000000, 0}));
    const StudentSchedule s = cached();
    expectSame(s, full());
    // The reviews were logged under the old id; the recorded edit carries them over to the new
    // one, and nothing may remain under the old.
    EXPECT_EQ(s.find(before), nullptr);
    EXPECT_NE(s.find(cardId(doc.card(0, 5))), nullptr);
}

} // namespace
