// The review log: lines that check themselves, one file per machine and
// student, appends that survive two writers and a crash.
#include "ReviewLog.h"
#include "Reporter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Keeps each reported text in order instead of showing it, so a test can check both the wording
// and how often the log complained.
class Recorder : public Reporter {
public:
    void report(const QString& text) override { texts << text; }
    QStringList texts;
};

// The time is milliseconds in UTC with a fixed offset of 3600 seconds. So 1798000000123 is
// 04:26:40.123 UTC and is written as 05:26:40.123+01:00.
Review review(int64_t ms, uint64_t card, uint8_t rating = kRatingGood, uint32_t duration = 1500,
              RunKind kind = RunKind::Begin)
{
    return Review{{ms, 3600}, card, rating, duration, kind};
}

// Compares field by field. A field added to Review must be added here too, or the round trip would
// pass without checking it.
bool same(const Review& a, const Review& b)
{
    return a.time == b.time && a.card == b.card && a.rating == b.rating && a.durationMs == b.durationMs &&
           a.kind == b.kind;
}

// Each test gets a fresh fixture and so its own temporary directory, which goes away with it. The
// quiz path is just a name in that directory: no quiz file is created, and the log has to work
// without one.
class ReviewLogTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString quiz() const { return dir.filePath(QStringLiteral("class.cdk")); }
};

TEST(ReviewLine, RoundTripsAndEveryDamageIsSeen)
{
    const Review r = review(1798000000123, 0x0123456789abcdefull, kRatingAgain, 4200, RunKind::Mistake);
    const QByteArray line = reviewLine(r);
    // The last nine bytes, eight checksum digits and the newline, are taken from the line itself.
    // This comparison therefore pins the fields before them, and the checksum is tested by parsing
    // below.
    EXPECT_EQ(line, QByteArray("2026-12-23T05:26:40.123+01:00\t0123456789abcdef\t1\t4200\tM\t") +
                        line.mid(line.size() - 9));
    // The parser is given the line without its newline.
    const std::string_view body(line.constData(), size_t(line.size() - 1));
    const auto back = parseReviewLine(body);
    ASSERT_TRUE(back);
    EXPECT_TRUE(same(*back, r));
    // any one character changed, or the line cut anywhere, is refused
    for (size_t i = 0; i < body.size(); ++i) {
        std::string bad(body);
        // Putting in '7', or '8' where a '7' already stands, guarantees that the byte really
        // changes. Writing one fixed character would leave some positions intact, and those lines
        // would rightly be accepted.
        bad[i] = bad[i] == '7' ? '8' : '7';
        EXPECT_FALSE(parseReviewLine(bad)) << i;
        // The cuts run from the empty text up to the line short of its last digit.
        EXPECT_FALSE(parseReviewLine(body.substr(0, i))) << i;
    }
    // a sound checksum over a field that is not a verdict is refused too
    QByteArray two = "2026-12-23T05:26:40.123+01:00\t0123456789abcdef\t2\t4200\tM";
    // The checksum covers the text up to, but not including, the tab in front of it. With a
    // correct one in place, the rating 2 is the reason left for refusing the line.
    const uint32_t crc = crc32(two.constData(), size_t(two.size()));
    // A number in base 16 loses its leading zeros, so it is padded back to the eight digits of the
    // format.
    two += '\t' + QByteArray::number(crc, 16).rightJustified(8, '0');
    EXPECT_FALSE(parseReviewLine(std::string_view(two.constData(), size_t(two.size()))));
}

TEST(ReviewLine, Crc32IsTheStandardOne)
{
    EXPECT_EQ(crc32("123456789", 9), 0xCBF43926u); // the check value of CRC-32
    EXPECT_EQ(crc32("", 0), 0u);
    // 1000 bytes are exactly 125 steps of eight, while the nine bytes of the check value above
    // leave one byte over, so both lengths are needed.
    const std::string long_(1000, 'x');
    uint32_t bytewise = 0xFFFFFFFFu; // the eight-byte steps agree with one byte at a time
    for (char c : long_) {
        // The plain bitwise form: the byte is folded into the low end, then eight bits are shifted
        // out, with the polynomial mixed in whenever the bit shifted out was 1. The register
        // starts as all ones and is inverted at the end.
        bytewise ^= uint8_t(c);
        for (int k = 0; k < 8; ++k)
            bytewise = (bytewise & 1) ? 0xEDB88320u ^ (bytewise >> 1) : bytewise >> 1;
    }
    EXPECT_EQ(crc32(long_.data(), long_.size()), bytewise ^ 0xFFFFFFFFu);
}

TEST(StudentFileKey, EveryNameGivesOneSafeFileNamePart)
{
    for (const QString name :
         {QStringLiteral("Anna"), QStringLiteral("Jean-Luc O'Neil"), QStringLiteral("../x.y"),
          QStringLiteral("Zoë / Łukasz"), QStringLiteral("a%41")}) {
        // The key becomes the middle part of "machine.key.log" in the log folder. A slash would
        // lead out of that folder, and a dot would blur where the parts end.
        const QString key = studentFileKey(name);
        EXPECT_FALSE(key.contains(QLatin1Char('/')));
        EXPECT_FALSE(key.contains(QLatin1Char('.')));
        EXPECT_EQ(studentFromFileKey(key), name);
    }
    // %41 is the percent code of A. The two names must keep different keys, or two students would
    // share one log file.
    EXPECT_NE(studentFileKey(QStringLiteral("a%41")), studentFileKey(QStringLiteral("aA")));
}

TEST_F(ReviewLogTest, RecordsBesideTheQuizPerMachineAndStudent)
{
    ReviewLog a(quiz(), QStringLiteral("pc1-000000000001"));
    ReviewLog b(quiz(), QStringLiteral("pc2-000000000002"));
    ASSERT_TRUE(a.record(QStringLiteral("Anna"), review(1000, 1)));
    ASSERT_TRUE(b.record(QStringLiteral("Anna"), review(2000, 2)));
    ASSERT_TRUE(a.record(QStringLiteral("Ben"), review(3000, 1, kRatingAgain)));
    EXPECT_EQ(a.folder(), quiz() + QStringLiteral(".reviews"));
    EXPECT_TRUE(QFile::exists(a.folder() + QStringLiteral("/pc1-000000000001.Anna.log")));
    EXPECT_TRUE(QFile::exists(a.folder() + QStringLiteral("/pc2-000000000002.Anna.log")));
    const QString anna = QStringLiteral("Anna");
    // With a student given, the files of others are left out: two of the three files remain here.
    // Without one, as further down, the whole folder is read.
    const LogContents annas = readReviewFolder(a.folder(), &anna);
    ASSERT_EQ(annas.files.size(), 2u);
    EXPECT_EQ(annas.files[0].student, anna);
    // The sum is checked, so it doesn't matter which machine's file comes first.
    EXPECT_EQ(annas.files[0].reviews.size() + annas.files[1].reviews.size(), 2u);
    const LogContents all = readReviewFolder(a.folder());
    EXPECT_EQ(all.files.size(), 3u);
    EXPECT_TRUE(all.damaged.empty());
    // the quiz file itself is not touched
    EXPECT_FALSE(QFile::exists(quiz()));
}

TEST_F(ReviewLogTest, NoStudentNoRecord)
{
    ReviewLog log(quiz(), QStringLiteral("pc1-000000000001"));
    // Without a student name there is no file to write to. The refusal must come before the folder
    // is made, so that an anonymous run leaves nothing beside the quiz.
    EXPECT_FALSE(log.record(QString(), review(1000, 1)));
    EXPECT_FALSE(QDir(log.folder()).exists());
}

TEST_F(ReviewLogTest, AFolderThatCannotBeWrittenIsToldOnceAndTheRunGoesOn)
{
    // A file where the folder should be: no user, not even root, can make
    // the folder.
    QFile blocker(reviewFolderFor(quiz()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ReviewLog log(quiz(), QStringLiteral("pc1-000000000001"));
    Recorder reporter;
    log.setReporter(&reporter);
    EXPECT_FALSE(log.record(QStringLiteral("Anna"), review(1000, 1)));
    // The second failure still returns false but must not be reported again, or a student would
    // see the same message after each answer.
    EXPECT_FALSE(log.record(QStringLiteral("Anna"), review(2000, 1)));
    EXPECT_TRUE(log.writeFailed());
    ASSERT_EQ(reporter.texts.size(), 1);
    EXPECT_TRUE(reporter.texts[0].startsWith(QStringLiteral("The review log could not be written: ")));
    EXPECT_TRUE(
        reporter.texts[0].endsWith(QStringLiteral("\rThe quiz goes on, but these answers are not kept.")));
}

TEST_F(ReviewLogTest, ACrashWhileWritingLosesOnlyTheLineBeingWritten)
{
    ReviewLog log(quiz(), QStringLiteral("pc1-000000000001"));
    const QString anna = QStringLiteral("Anna");
    ASSERT_TRUE(log.record(anna, review(1000, 1)));
    ASSERT_TRUE(log.record(anna, review(2000, 2)));
    // the third line cut short, as a crash part way through the write leaves it
    const QByteArray third = reviewLine(review(3000, 3));
    QFile f(log.fileFor(anna));
    ASSERT_TRUE(f.open(QIODevice::Append));
    // Half a line, and above all no newline at its end.
    f.write(third.left(third.size() / 2));
    f.close();
    LogContents read = readReviewFolder(log.folder(), &anna);
    ASSERT_EQ(read.files.size(), 1u);
    EXPECT_EQ(read.files[0].reviews.size(), 2u);
    ASSERT_EQ(read.damaged.size(), 1u);
    EXPECT_EQ(read.damaged[0].line, 3);
    // the next verdict after the restart is kept whole
    ASSERT_TRUE(log.record(anna, review(4000, 4)));
    read = readReviewFolder(log.folder(), &anna);
    ASSERT_EQ(read.files[0].reviews.size(), 3u);
    EXPECT_EQ(read.files[0].reviews[2].card, 4u);
    EXPECT_EQ(read.damaged.size(), 1u);
}

TEST_F(ReviewLogTest, ADamagedLineInTheMiddleIsSkipped)
{
    ReviewLog log(quiz(), QStringLiteral("pc1-000000000001"));
    const QString anna = QStringLiteral("Anna");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(log.record(anna, review(1000 * i, uint64_t(i))));
    QFile f(log.fileFor(anna));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // Byte 39 of the second line, counted from 0. The time takes bytes 0 to 28 and a tab byte 29,
    // so this falls in the card id, where '0' becomes '1'. The field still looks valid, and the
    // checksum has to give it away.
    bytes[bytes.indexOf('\n') + 40] ^= 0x01;
    // Reading left the position at the end of the file. Without going back, the bytes would be
    // added as a second copy instead of replacing the first.
    f.seek(0);
    f.write(bytes);
    f.close();
    const LogContents read = readReviewFolder(log.folder(), &anna);
    ASSERT_EQ(read.files[0].reviews.size(), 2u);
    EXPECT_EQ(read.files[0].reviews[0].card, 0u);
    EXPECT_EQ(read.files[0].reviews[1].card, 2u);
    ASSERT_EQ(read.damaged.size(), 1u);
    EXPECT_EQ(read.damaged[0].line, 2);
}

// Two programs recording at the same moment: two machines (each its own
// file), and, as a harder case, two writers on one file of a local disk.
TEST_F(ReviewLogTest, TwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int kEach = 400;
    const QString anna = QStringLiteral("Anna");
    const auto writer = [&](const QString& token, uint64_t base) {
        const pid_t pid = fork();
        if (pid == 0) {
            ReviewLog log(quiz(), token);
            bool ok = true;
            for (int i = 0; i < kEach; ++i)
                ok = log.record(anna, review(i, base + uint64_t(i))) && ok;
            // The exit status carries the result, because a failed expectation in the child would
            // not be seen by the parent. _exit also skips destructors, so the child doesn't delete
            // the temporary directory while others still write to it.
            _exit(ok ? 0 : 1);
        }
        return pid;
    };
    // The bases lie 1000 apart and each writer uses 400 ids, for example 3000 to 3399, so no two
    // writers share an id. The last two use the same machine token and thus the same file.
    const pid_t p[] = {
        writer(QStringLiteral("pc1-000000000001"), 0), writer(QStringLiteral("pc2-000000000002"), 1000),
        writer(QStringLiteral("pc3-000000000003"), 2000), writer(QStringLiteral("pc3-000000000003"), 3000)};
    for (pid_t pid : p) {
        int status = -1;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const LogContents read = readReviewFolder(reviewFolderFor(quiz()), &anna);
    EXPECT_TRUE(read.damaged.empty());
    std::set<uint64_t> cards;
    for (const LogFile& f : read.files)
        for (const Review& r : f.reviews)
            cards.insert(r.card);
    // A set of 4 * 400 = 1600 different ids shows that no review is lost. Lines mixed into each
    // other would have shown up as damaged above.
    EXPECT_EQ(cards.size(), size_t(4 * kEach));
}

TEST_F(ReviewLogTest, EditsAreReadFromEveryMachine)
{
    ReviewLog a(quiz(), QStringLiteral("pc1-000000000001"));
    ReviewLog b(quiz(), QStringLiteral("pc2-000000000002"));
    ASSERT_TRUE(a.recordEdit(1, 2, {5000, 0}));
    ASSERT_TRUE(b.recordEdit(2, 3, {6000, 0}));
    ASSERT_TRUE(a.recordEdit(7, 7, {7000, 0})); // no change, nothing written
    const LogContents read = readReviewFolder(a.folder());
    ASSERT_EQ(read.edits.size(), 2u);
    // The edit from pc1 is expected first; it is the earlier one both by machine name and by time.
    EXPECT_EQ(read.edits[0].from, 1u);
    EXPECT_EQ(read.edits[1].to, 3u);
    // Edits belong to no student, so they must not appear as a student's log file.
    EXPECT_TRUE(read.files.empty());
}

} // namespace

namespace {

// Ids are stored in every log: the same card must give the same id in every
// version, and a change to either side or between them another id.
TEST(CardId, IsStableAndTellsSidesApart)
{
    Card c;
    c.varQuestion = "Paris";
    c.varAnswer = "France";
    // A literal value on purpose: if the way ids are computed changed, a value computed here would
    // change along with it, while the logs already written would no longer match their cards.
    EXPECT_EQ(cardIdText(cardId(c)), QStringLiteral("f8be089140caf4d5"));
    Card moved;
    // "ParisF" and "rance" join to the same bytes as "Paris" and "France", so an id taken over the
    // joined text alone would be the same for both cards.
    moved.varQuestion = "ParisF";
    moved.varAnswer = "rance";
    EXPECT_NE(cardId(moved), cardId(c));
    Card colour = c;
    colour.intColorA = 3;
    colour.strMistakes.set(4, true);
    EXPECT_EQ(cardId(colour), cardId(c)); // colours and marks are not the card's content
    Card longer = c;
    longer.varAnswer = QByteArray(5000, 'x');
    Card longer2 = longer;
    // One byte deep inside a 5000 byte answer differs, so an id taken from just the beginning of a
    // side would fail here.
    longer2.varAnswer[4321] = 'y';
    EXPECT_NE(cardId(longer), cardId(longer2));
    EXPECT_EQ(parseCardId(cardIdText(cardId(longer)).toStdString()), cardId(longer));
    EXPECT_FALSE(parseCardId("12345"));
}

} // namespace
