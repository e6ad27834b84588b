// The lock that saves of a shared file take turns on, and the faults a
// shared folder brings: links, odd files, files cut short, conflicts, and the
// settings file that several machines rewrite at Quit.
#include "ShareLock.h"
#include "FaultKit.h"
#include "Module1.h"
#include "Program.h"
#include "QuizFile.h"
#include "Reporter.h"
#include "SafeFile.h"
#include "SettingsFile.h"
#include "TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// A clock that moves on by step each time it is read, so a wait of a minute
// passes in a few hundred reads.
struct FakeClock {
    explicit FakeClock(int64_t step)
    {
        ShareLock::hooks().monotonicMs = [this, step] { return now += step; };
    }
    ~FakeClock() { ShareLock::hooks() = ShareLock::Hooks{}; }
    int64_t now = 0;
};

QByteArray lockOf(const char* host, const char* token, const char* pid, const char* system,
                  const char* beat = "00000000000000000001")
{
    return QByteArray("cramdeck lock 2\nhost=") + host + "\ntoken=" + token + "\npid=" + pid +
           "\nsystem=" + system + "\nsince=2026-12-26T08:00:00Z\ntake=1\nbeat=" + beat + "\n";
}

QByteArray field(const QByteArray& content, const char* name)
{
    for (const QByteArray& line : content.split('\n'))
        if (line.startsWith(QByteArray(name) + '='))
            return line.mid(int(qstrlen(name)) + 1);
    return {};
}

QuizDocument smallQuiz(const QString& path)
{
    QuizDocument doc;
    newQuizDocument(doc);
    doc.strQuizFile = path;
    for (const char* name : {"Capitals", "Rivers"}) {
        addQuizList(doc, QString::fromLatin1(name));
        doc.intList = doc.intLastList();
        for (int j = 1; j <= 3; ++j) {
            appendCard(doc);
            doc.card(doc.intList, j).varQuestion = QByteArray(name) + " q" + QByteArray::number(j);
        }
    }
    return doc;
}

QuizDocument opened(const QString& path)
{
    QuizDocument doc;
    doc.strQuizFile = path;
    EXPECT_EQ(readQuizFile(path, doc).code, QuizRead::Ok);
    doc.boolFileOpen = true;
    return doc;
}

class ShareLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearSafeFileHooks();
        ShareLock::hooks() = ShareLock::Hooks{};
        m_lock = m_dir.file(QStringLiteral("class.cdk.lock"));
    }
    void TearDown() override
    {
        clearSafeFileHooks();
        ShareLock::hooks() = ShareLock::Hooks{};
    }
    TempStartDir m_dir;
    QString m_lock;
};

TEST_F(ShareLockTest, TheLockNamesItsHolderAndGoesWhenReleased)
{
    ShareLock lock(m_lock);
    ASSERT_EQ(lock.take(1000, 30000), ShareLock::Taken::Ok);
    const QByteArray content = fileBytes(m_lock);
    EXPECT_EQ(field(content, "host"), QSysInfo::machineHostName().toUtf8());
    EXPECT_EQ(field(content, "token"), ShareLock::token());
    EXPECT_EQ(field(content, "pid"), QByteArray::number(qint64(::getpid())));
    EXPECT_TRUE(lock.stillOurs());
    lock.release();
    EXPECT_FALSE(QFileInfo::exists(m_lock));
}

// Another machine's lock that nobody refreshes is taken over once it has
// stood still for the stale time by this machine's clock; the lock's own
// dates (from a clock two minutes ahead, say) play no part.
TEST_F(ShareLockTest, AnAbandonedLockOfAnotherHostIsTakenOverByOurClock)
{
    ASSERT_TRUE(
        putFile(m_lock, lockOf("elsewhere", "0123456789abcdef0123456789abcdef", "4242", "other-boot/1")));
    FakeClock clock(500);
    ShareLock lock(m_lock);
    ASSERT_EQ(lock.take(60000, 30000), ShareLock::Taken::Ok);
    EXPECT_GE(clock.now, 30000) << "taken before it stood still for the stale time";
    EXPECT_EQ(field(fileBytes(m_lock), "token"), ShareLock::token());
    EXPECT_EQ(folderEntries(m_dir.path()), QStringList{QStringLiteral("class.cdk.lock")}) << "nothing aside";
}

// A machine cloned from the same image has this host's name and may have
// this process's id: only the token tells, and a lock of another token is
// waited for, not judged gone.
TEST_F(ShareLockTest, ALockOfACloneWithTheSameHostIsNotTakenAtOnce)
{
    // A live process on the clone; its id means nothing here (where no such
    // process runs, or one of ours does).
    for (const QByteArray pid : {QByteArray("4194001"), QByteArray::number(qint64(::getpid()))}) {
        ASSERT_TRUE(
            putFile(m_lock, lockOf(QSysInfo::machineHostName().toUtf8().constData(),
                                   "fedcba9876543210fedcba9876543210", pid.constData(), "cloned-boot/1")));
        FakeClock clock(100);
        ShareLock lock(m_lock);
        EXPECT_EQ(lock.take(5000, 30000), ShareLock::Taken::Busy) << pid.constData();
        EXPECT_EQ(lock.holderHost(), QSysInfo::machineHostName());
        EXPECT_EQ(lock.holderSince(), QStringLiteral("2026-12-26T08:00:00Z"));
    }
}

// A lock whose heartbeat moves is never taken over, however long its holder
// keeps it; one whose holder stops refreshing is.
TEST_F(ShareLockTest, ARefreshedLockIsKeptAndAStalledOneIsTakenOver)
{
    ShareLock holder(m_lock);
    ASSERT_EQ(holder.take(1000, 400, 50), ShareLock::Taken::Ok);
    ShareLock waiter(m_lock);
    EXPECT_EQ(waiter.take(1500, 400), ShareLock::Taken::Busy);
    EXPECT_TRUE(holder.stillOurs());

    // A holder whose refresh stalled: its heartbeat stands still.
    ShareLock stalled(m_lock + QStringLiteral("2"));
    ASSERT_EQ(stalled.take(1000, 400, 1000000), ShareLock::Taken::Ok);
    ShareLock taker(m_lock + QStringLiteral("2"));
    EXPECT_EQ(taker.take(5000, 400), ShareLock::Taken::Ok);
    EXPECT_FALSE(stalled.stillOurs()) << "the holder must find out before it writes";
    EXPECT_TRUE(taker.stillOurs());
}

struct CreateFault {
    const char* name;
    int error; // what creating the lock gives
    bool lasting;
};

void PrintTo(const CreateFault& f, std::ostream* os)
{
    *os << f.name;
}

class LockCreateFaults : public ShareLockTest, public ::testing::WithParamInterface<CreateFault> {};

// A folder that cannot hold the lock fails the save at once; what a network
// client's cache may say for a moment is tried again within the wait.
TEST_P(LockCreateFaults, LastingErrorsFailAtOnceAndPassingOnesAreRetried)
{
    const CreateFault f = GetParam();
    std::atomic<int> attempts{0};
    ShareLock::hooks().create = [&](const char* path) {
        if (f.lasting || ++attempts <= 3) {
            if (f.lasting)
                ++attempts;
            errno = f.error;
            return -1;
        }
        return ::open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    };
    FakeClock clock(1000);
    ShareLock lock(m_lock);
    const ShareLock::Taken taken = lock.take(60000, 30000);
    if (f.lasting) {
        EXPECT_EQ(taken, ShareLock::Taken::Error);
        EXPECT_EQ(lock.error(), f.error);
        EXPECT_LE(attempts.load(), 3) << "waited on an error that waiting cannot mend";
    } else {
        EXPECT_EQ(taken, ShareLock::Taken::Ok);
        EXPECT_EQ(attempts.load(), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, LockCreateFaults,
                         ::testing::Values(CreateFault{"FolderNotWritable", EACCES, true},
                                           CreateFault{"ReadOnlyFileSystem", EROFS, true},
                                           CreateFault{"DiskFull", ENOSPC, true},
                                           CreateFault{"CacheSaysNotPermitted", EPERM, false},
                                           CreateFault{"CacheSaysNoSuchFile", ENOENT, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShareLockTest, AVanishedFolderFailsTheSaveAtOnceWithItsError)
{
    const QString folder = m_dir.file(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QuizDocument doc = smallQuiz(folder + QStringLiteral("/class.cdk"));
    ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    FakeClock clock(1000);
    doc.card(0, 1).strMistakes.set(1, true);
    SaveReport report;
    EXPECT_EQ(writeQuizFile(doc, nullptr, &report), QuizWrite::Failed);
    EXPECT_EQ(report.error, ENOENT);
    EXPECT_LE(clock.now, 5000) << "waited for a folder that is gone";
}

// The holder reads its lock back before its rename: a lock lost meanwhile
// (its holder stalled, another machine took over and saved) sends the save
// through the merge again, so the other machine's work stays.
TEST_F(ShareLockTest, ASaveThatLostItsLockMergesWhatTheTakerSaved)
{
    const QString quiz = m_dir.file(QStringLiteral("class.cdk"));
    {
        QuizDocument doc = smallQuiz(quiz);
        ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    }
    QuizDocument mine = opened(quiz);
    QuizDocument theirs = opened(quiz);
    theirs.card(1, 2).strMistakes.set(9, true);
    QByteArray theirBytes;
    ASSERT_EQ(formatQuizFile(theirs, theirBytes), QuizWrite::Ok);
    bool taken = false;
    SafeFile::hooks().sync = [&](int fd) {
        if (!taken) {
            // While this save writes, another machine takes the lock over,
            // saves, and leaves its lock to go stale.
            taken = true;
            putFile(quiz + QStringLiteral(".x"), theirBytes);
            ::rename(QFile::encodeName(quiz + QStringLiteral(".x")).constData(),
                     QFile::encodeName(quiz).constData());
            putFile(m_lock + QStringLiteral(".x"),
                    lockOf("elsewhere", "0123456789abcdef0123456789abcdef", "7", "other-boot/1"));
            ::rename(QFile::encodeName(m_lock + QStringLiteral(".x")).constData(),
                     QFile::encodeName(m_lock).constData());
        }
        return ::fsync(fd);
    };
    FakeClock clock(500);
    mine.card(0, 1).strMistakes.set(3, true);
    ASSERT_EQ(writeQuizFile(mine), QuizWrite::Ok);
    const QuizDocument now = opened(quiz);
    EXPECT_FALSE(now.card(1, 2).strMistakes.isClear(9)) << "the taker's mark was overwritten";
    EXPECT_FALSE(now.card(0, 1).strMistakes.isClear(3));
}

class SharedFaults : public ShareLockTest {
protected:
    void SetUp() override
    {
        ShareLockTest::SetUp();
        m_quiz = m_dir.file(QStringLiteral("class.cdk"));
        QuizDocument doc = smallQuiz(m_quiz);
        ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    }
    QString m_quiz;
};

TEST_F(SharedFaults, AChainOfLinksIsFollowedToTheFileAtItsEnd)
{
    ASSERT_TRUE(QDir().mkpath(m_dir.file(QStringLiteral("a"))));
    ASSERT_TRUE(QDir().mkpath(m_dir.file(QStringLiteral("b"))));
    // Relative links, each resolved from its own folder.
    ASSERT_EQ(
        ::symlink("../class.cdk", QFile::encodeName(m_dir.file(QStringLiteral("b/second.cdk"))).constData()),
        0);
    ASSERT_EQ(::symlink("../b/second.cdk",
                        QFile::encodeName(m_dir.file(QStringLiteral("a/first.cdk"))).constData()),
              0);
    QuizDocument doc = opened(m_dir.file(QStringLiteral("a/first.cdk")));
    doc.card(0, 2).varAnswer = "through two links";
    ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    EXPECT_EQ(opened(m_quiz).card(0, 2).varAnswer, "through two links");
    EXPECT_TRUE(QFileInfo(m_dir.file(QStringLiteral("a/first.cdk"))).isSymLink());
    EXPECT_TRUE(QFileInfo(m_dir.file(QStringLiteral("b/second.cdk"))).isSymLink());
    EXPECT_EQ(folderEntries(m_dir.file(QStringLiteral("b"))), QStringList{QStringLiteral("second.cdk")});
}

TEST_F(SharedFaults, ATargetThatIsNotARegularFileIsRefused)
{
    const QString fifo = m_dir.file(QStringLiteral("pipe.cdk"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    QuizDocument doc = smallQuiz(fifo);
    doc.boolNewFile = false;
    EXPECT_EQ(writeQuizFile(doc), QuizWrite::Failed);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // Also through the plain writer used for settings and exports.
    EXPECT_FALSE(SafeFile::write(fifo, fifo + QStringLiteral(".tmp"), QByteArray("x"), false));
    EXPECT_TRUE(QFileInfo(fifo).exists());
}

// A file another machine left cut short is not merged into: the work goes to
// a copy and the damaged file stays as it is for someone to look at.
TEST_F(SharedFaults, AFileCutShortOnDiskIsNotMergedInto)
{
    QuizDocument doc = opened(m_quiz);
    const QByteArray whole = fileBytes(m_quiz);
    ASSERT_TRUE(putFile(m_quiz, whole.left(whole.size() - 30)));
    doc.card(0, 1).strMistakes.set(2, true);
    QString copy;
    EXPECT_EQ(writeQuizFile(doc, &copy), QuizWrite::Conflict);
    EXPECT_EQ(fileBytes(m_quiz), whole.left(whole.size() - 30));
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_FALSE(opened(copy).card(0, 1).strMistakes.isClear(2));
}

// After a conflict the document holds the file: its next save merges
// against that, and does not conflict again over the same change.
TEST_F(SharedFaults, AfterAConflictTheNextSaveMergesAgainstTheFile)
{
    QuizDocument mine = opened(m_quiz);
    QuizDocument theirs = opened(m_quiz);
    theirs.card(0, 2).varAnswer = "theirs";
    ASSERT_EQ(writeQuizFile(theirs), QuizWrite::Ok);
    mine.card(0, 2).varAnswer = "mine";
    ASSERT_EQ(writeQuizFile(mine), QuizWrite::Conflict);
    EXPECT_EQ(mine.card(0, 2).varAnswer, "theirs");
    // Meanwhile the other machine edits that card again and marks another;
    // this one marks a third. Against the old base, both would have changed
    // the card.
    theirs.card(0, 2).varAnswer = "third";
    theirs.card(1, 1).strMistakes.set(5, true);
    ASSERT_EQ(writeQuizFile(theirs), QuizWrite::Ok);
    mine.card(1, 3).strMistakes.set(6, true);
    ASSERT_EQ(writeQuizFile(mine), QuizWrite::Ok);
    const QuizDocument now = opened(m_quiz);
    EXPECT_EQ(now.card(0, 2).varAnswer, "third");
    EXPECT_FALSE(now.card(1, 1).strMistakes.isClear(5));
    EXPECT_FALSE(now.card(1, 3).strMistakes.isClear(6));
}

// Where the stamp cannot be trusted, the digest tells: the file rewritten in
// place, same size, its time put back.
TEST_F(SharedFaults, AChangeThatKeepsSizeAndTimeIsStillSeen)
{
    QuizDocument mine = opened(m_quiz);
    QuizDocument theirs = opened(m_quiz);
    theirs.card(0, 3).strMistakes.set(8, true);
    QByteArray bytes;
    ASSERT_EQ(formatQuizFile(theirs, bytes), QuizWrite::Ok);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(m_quiz).constData(), &before), 0);
    {
        QFile f(m_quiz);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(m_quiz).constData(), times, 0), 0);
    mine.card(0, 1).strMistakes.set(1, true);
    ASSERT_EQ(writeQuizFile(mine), QuizWrite::Ok);
    const QuizDocument now = opened(m_quiz);
    EXPECT_FALSE(now.card(0, 3).strMistakes.isClear(8)) << "the other machine's mark was lost";
    EXPECT_FALSE(now.card(0, 1).strMistakes.isClear(1));
}

// Temporary files that killed saves left are removed by the next save; one
// still being written (held with flock) and names that are not ours stay.
TEST_F(SharedFaults, TemporaryFilesOfKilledSavesAreRemovedOthersStay)
{
    const QString dead = m_quiz + QStringLiteral(".00112233445566778899aabbccddeeff.tmp");
    const QString busy = m_quiz + QStringLiteral(".ffeeddccbbaa99887766554433221100.tmp");
    const QString foreign = m_quiz + QStringLiteral(".tmp");
    ASSERT_TRUE(putFile(dead, "half a quiz"));
    ASSERT_TRUE(putFile(busy, "being written"));
    ASSERT_TRUE(putFile(foreign, "someone's"));
    const int held = ::open(QFile::encodeName(busy).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    QuizDocument doc = opened(m_quiz);
    doc.card(0, 1).strMistakes.set(0, true);
    ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    ::close(held);
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_TRUE(QFileInfo::exists(busy));
    EXPECT_TRUE(QFileInfo::exists(foreign));
}

QByteArray aclText(const QString& path)
{
    acl_t acl = acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return {};
    char* text = acl_to_any_text(acl, nullptr, ',', 0);
    const QByteArray out(text ? text : "");
    acl_free(text);
    acl_free(acl);
    return out;
}

// A save keeps the file's ACL (a named user, the group's own entry narrower
// than the mask) and its extended attributes, and the group bits stay the
// mask's: the group's own entry is not widened to the mask.
TEST_F(SharedFaults, ASaveKeepsTheAclAndExtendedAttributes)
{
    const QByteArray path = QFile::encodeName(m_quiz);
    acl_t acl = acl_from_text("u::rw-,u:65534:rw-,g::r--,m::rw-,o::---");
    ASSERT_NE(acl, nullptr);
    if (acl_set_file(path.constData(), ACL_TYPE_ACCESS, acl) != 0) {
        acl_free(acl);
        GTEST_SKIP() << "this file system keeps no ACLs";
    }
    acl_free(acl);
    if (::setxattr(path.constData(), "user.cramdeck.class", "7b", 2, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes";
    const QByteArray before = aclText(m_quiz);
    ASSERT_TRUE(before.contains(":rw-,group::r--,mask::rw-")) << before.constData();

    QuizDocument doc = opened(m_quiz);
    doc.card(0, 1).strMistakes.set(4, true);
    ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    EXPECT_EQ(aclText(m_quiz), before);
    char value[8] = {};
    EXPECT_EQ(::getxattr(path.constData(), "user.cramdeck.class", value, sizeof value), 2);
    EXPECT_STREQ(value, "7b");
    struct stat st {};
    ASSERT_EQ(::stat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0660u) << "the group bits show the mask";
}

class Recording : public Reporter {
public:
    void report(const QString& text) override { texts << text; }
    QStringList texts;
};

// The real start-up keeps the settings as read, so that Quit merges what
// another machine wrote meanwhile instead of overwriting it.
TEST_F(ShareLockTest, QuitAfterARealStartUpKeepsWhatAnotherMachineChanged)
{
    Module1 first;
    Recording reporter;
    {
        Module1 setup;
        ASSERT_EQ(runStartup(setup, reporter, m_dir.path()), StartupResult::Ready);
        releaseInstanceLock();
    }
    ASSERT_EQ(runStartup(first, reporter, m_dir.path()), StartupResult::Ready);
    // Another machine, sharing the settings folder, adds a student.
    {
        const SettingsReadResult r = readSettingsFile(m_dir.path());
        ASSERT_EQ(r.code, SettingsRead::Ok);
        std::array<QString, kStudentSlots> students = r.values.students;
        students[5] = QStringLiteral("Ayla");
        ASSERT_TRUE(writeSettingsFile(m_dir.path(), r.values.settings, students, r.bytes));
    }
    first.roster.strStudent[2] = QStringLiteral("Bruno");
    runQuit(first, reporter);
    releaseInstanceLock();
    const SettingsReadResult now = readSettingsFile(m_dir.path());
    ASSERT_EQ(now.code, SettingsRead::Ok);
    EXPECT_EQ(now.values.students[2], QStringLiteral("Bruno"));
    EXPECT_EQ(now.values.students[5], QStringLiteral("Ayla")) << "Quit overwrote the other machine's student";
    EXPECT_TRUE(reporter.texts.isEmpty()) << reporter.texts.join(QLatin1Char('|')).toStdString();
}

} // namespace
