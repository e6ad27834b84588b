// A class folder as real classrooms share it: the same folder mounted twice
// through sshfs (FUSE over SSH on loopback, default caches), each mount a
// machine of its own, with clocks set apart. Every case also runs on one
// local folder. Every mark and list a machine reports saved must be in the
// file, and nothing else lost.
#include "FaultKit.h"
#include "QuizFile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <pwd.h>
#include <set>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Starts real processes that open and save one quiz file side by side, and checks that what they
// report as saved is in the file. Loopback brings up sshd and two mounts of one folder, once for
// the suite. A Machine runs one share_driver and gathers its output, and SharedMounts gives a test
// the folder as the machines reach it. A typical test starts machines, waits until they have
// loaded, creates the go file that lets them save, and compares their reports with the quiz read
// straight from the folder. Where sshfs cannot run, its cases are skipped with the reason.
int freeLoopbackPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    // Port 0 in the zeroed address lets the kernel choose a free port, and getsockname tells
    // which. The result stays 0 when either call fails. The socket is closed before returning,
    // since sshd has to bind the same port.
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

bool run(const QString& program, const QStringList& args, QString* error = nullptr, int ms = 20000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool ok = p.waitForFinished(ms) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ok && error)
        *error = program + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAll()).trimmed();
    // Still running here means the time ran out. The program is killed and waited for, so the
    // QProcess is not destroyed while it runs.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    return ok;
}

// sshd on a loopback port with keys of its own, and the shared folder
// mounted twice. Set up once for every sshfs case; unmounted in all cases.
class Loopback {
public:
    static Loopback& get()
    {
        // A failed set-up is kept as well, so later cases get the same reason from why() and do
        // not go through the whole set-up again.
        if (!instance())
            instance().reset(new Loopback);
        return *instance();
    }
    // Unmounts and stops sshd while the application still runs.
    static void drop() { instance().reset(); }
    bool ready() const { return m_ready; }
    QString why() const { return m_why; }
    QString share() const { return m_dir.filePath(QStringLiteral("share")); }
    QString mount(int k) const { return m_dir.filePath(QStringLiteral("m%1").arg(k)); }
    // Empties the shared folder between cases.
    void clear() const
    {
        // Works on the shared folder itself, not through a mount. Hidden and System bring in dot
        // files and broken links, so such leftovers do not reach the next case either.
        for (const QString& name : QDir(share()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(QDir(share()).filePath(name));
    }
    // Runs before the members are destroyed, so the mounts are taken down before m_dir deletes its
    // folder; otherwise the deletion would reach through the mount points into the share.
    ~Loopback() { tearDown(); }

private:
    static std::unique_ptr<Loopback>& instance()
    {
        static std::unique_ptr<Loopback> l;
        return l;
    }
    Loopback() { m_ready = setUp(); }
    bool fail(const QString& why)
    {
        // tearDown undoes just what was reached, going by m_mounted and the state of m_sshd.
        // Returning false lets setUp leave with one statement at whatever step failed.
        m_why = why;
        tearDown();
        return false;
    }
    bool setUp()
    {
        const QString sshd = QStringLiteral("/usr/sbin/sshd");
        for (const char* tool : {"sshfs", "fusermount3", "ssh-keygen", "ssh"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return fail(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool)));
        if (!QFileInfo::exists(sshd))
            return fail(QStringLiteral("sshd is not installed"));
        if (::access("/dev/fuse", R_OK | W_OK) != 0)
            return fail(QStringLiteral("/dev/fuse cannot be opened here"));
        // sshd insists on its privilege separation folder.
        if (!QFileInfo(QStringLiteral("/run/sshd")).isDir() && !QDir().mkpath(QStringLiteral("/run/sshd")))
            return fail(QStringLiteral("/run/sshd is missing and cannot be made"));
        if (!m_dir.isValid())
            return fail(QStringLiteral("no temporary folder"));
        const QString d = m_dir.path();
        QDir().mkpath(share());
        QDir().mkpath(mount(1));
        QDir().mkpath(mount(2));
        QString error;
        for (const char* key : {"host_key", "user_key"})
            if (!run(QStringLiteral("ssh-keygen"),
                     {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                      QStringLiteral("-N"), QString(), QStringLiteral("-f"),
                      d + QLatin1Char('/') + QString::fromLatin1(key)},
                     &error))
                return fail(error);
        QFile::copy(d + QStringLiteral("/user_key.pub"), d + QStringLiteral("/authorized_keys"));
        m_port = freeLoopbackPort();
        // The server listens on loopback only and keeps its key, the accepted keys and its pid
        // file in the temporary folder. With StrictModes on, sshd may refuse the key file for the
        // modes of the folders above it. internal-sftp serves sshfs without a separate sftp
        // program.
        const QByteArray config = "Port " + QByteArray::number(m_port) +
                                  "\nListenAddress 127.0.0.1\n"
                                  "HostKey " +
                                  QFile::encodeName(d) +
                                  "/host_key\n"
                                  "AuthorizedKeysFile " +
                                  QFile::encodeName(d) +
                                  "/authorized_keys\n"
                                  "PidFile " +
                                  QFile::encodeName(d) +
                                  "/sshd.pid\n"
                                  "UsePAM no\nStrictModes no\nPasswordAuthentication no\n"
                                  "PermitRootLogin prohibit-password\nSubsystem sftp internal-sftp\n";
        putFile(d + QStringLiteral("/sshd_config"), config);
        m_sshd.setProcessChannelMode(QProcess::MergedChannels);
        // -D keeps sshd in the foreground, so m_sshd is the server itself and terminate() reaches
        // it. -e sends the log to standard error, which the loop below reads through the merged
        // channels.
        m_sshd.start(sshd, {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"),
                            d + QStringLiteral("/sshd_config")});
        if (!m_sshd.waitForStarted(5000))
            return fail(QStringLiteral("sshd did not start"));
        QByteArray log;
        QElapsedTimer t;
        t.start();
        // Started does not yet mean listening, and a mount tried too early would be refused. The
        // log is gathered because the text may arrive in pieces. After ten seconds the loop stops
        // waiting, and the mount attempt decides.
        while (!log.contains("Server listening") && t.elapsed() < 10000) {
            if (m_sshd.state() == QProcess::NotRunning)
                return fail(QStringLiteral("sshd ended: ") + QString::fromLocal8Bit(log + m_sshd.readAll()));
            m_sshd.waitForReadyRead(200);
            log += m_sshd.readAll();
        }
        const passwd* pw = ::getpwuid(::geteuid());
        const QString user = pw ? QString::fromLocal8Bit(pw->pw_name) : QStringLiteral("root");
        for (int k = 1; k <= 2; ++k) {
            // BatchMode makes ssh fail where it would ask a question that nobody answers.
            // known_hosts lies in the temporary folder, so the user's own list is not changed.
            // sshfs goes into the background once mounted, so a successful end of run() means that
            // the mount stands.
            if (!run(
                    QStringLiteral("sshfs"),
                    {user + QStringLiteral("@127.0.0.1:") + share(), mount(k), QStringLiteral("-p"),
                     QString::number(m_port), QStringLiteral("-o"),
                     QStringLiteral("IdentityFile=%1/user_key,StrictHostKeyChecking=no,UserKnownHostsFile=%1/"
                                    "known_hosts,BatchMode=yes")
                         .arg(d)},
                    &error))
                return fail(QStringLiteral("the mount failed (FUSE may not run here): ") + error);
            m_mounted[k - 1] = true;
        }
        return true;
    }
    void tearDown()
    {
        // Mounts first, server second, because sshfs needs its server to finish outstanding work.
        // The cleared flags and the state check let this run twice, as it does when fail() is
        // followed by the destructor.
        for (int k = 1; k <= 2; ++k)
            if (m_mounted[k - 1]) {
                // The plain unmount fails while something still uses the mount; -z detaches it at
                // once and leaves the rest until it is no longer busy.
                if (!run(QStringLiteral("fusermount3"), {QStringLiteral("-u"), mount(k)}))
                    run(QStringLiteral("fusermount3"),
                        {QStringLiteral("-u"), QStringLiteral("-z"), mount(k)});
                m_mounted[k - 1] = false;
            }
        if (m_sshd.state() != QProcess::NotRunning) {
            m_sshd.terminate();
            if (!m_sshd.waitForFinished(5000)) {
                m_sshd.kill();
                m_sshd.waitForFinished();
            }
        }
    }

    QTemporaryDir m_dir;
    QProcess m_sshd;
    int m_port = 0;
    bool m_mounted[2] = {false, false};
    bool m_ready = false;
    QString m_why;
};

QuizDocument roomQuiz(const QString& quiz)
{
    QuizDocument doc;
    newQuizDocument(doc);
    doc.strQuizFile = quiz;
    for (int l = 0; l < 3; ++l) {
        addQuizList(doc, QStringLiteral("List %1").arg(l));
        doc.intList = int16_t(l);
        for (int j = 1; j <= 6; ++j) {
            appendCard(doc);
            // The number tells list and card: card 3 of list 2 asks q23.
            doc.card(l, j).varQuestion = "q" + QByteArray::number(l * 10 + j);
        }
    }
    return doc;
}

// One classroom machine: a share_driver process.
class Machine {
public:
    Machine(const QStringList& args, const QStringList& env = {})
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // Splits at the first equals sign only, so a value may contain more of them.
        // CRAMDECK_TEST_STALE_MS=800 gives the name and 800.
        for (const QString& kv : env)
            e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
        m_p.setProcessEnvironment(e);
        m_p.start(QStringLiteral(SHARE_DRIVER), args);
    }
    bool waitLoaded()
    {
        // Output is gathered because the word may arrive in two pieces. The wait fails after 30
        // seconds of silence, or when the process ends without having said it.
        while (!m_out.contains("loaded\n")) {
            if (!m_p.waitForReadyRead(30000))
                return false;
            m_out += m_p.readAllStandardOutput();
        }
        return true;
    }
    // Waits for the end; what it printed after "loaded".
    QString result(int ms = 120000)
    {
        if (!m_p.waitForFinished(ms))
            return QStringLiteral("did not finish: ") + QString::fromUtf8(m_p.readAllStandardError());
        m_out += m_p.readAllStandardOutput();
        m_err += m_p.readAllStandardError();
        // The 7 is the length of "loaded" with its line end, so "loaded" and "saved" on two lines
        // give "saved". Without the marker the whole output is returned, and the comparison in the
        // test shows it.
        const qsizetype at = m_out.indexOf("loaded\n");
        return QString::fromUtf8(at >= 0 ? m_out.mid(at + 7) : m_out).trimmed();
    }
    // Empty until result() has seen the process end, so ask for the result first.
    QByteArray errors() const { return m_err; }
    int exitCode() const { return m_p.exitCode(); }

private:
    QProcess m_p;
    QByteArray m_out;
    QByteArray m_err;
};

struct Where {
    const char* name;
    bool sshfs;
};

class SharedMounts : public ::testing::TestWithParam<Where> {
protected:
    static void TearDownTestSuite() { Loopback::drop(); }
    void SetUp() override
    {
        if (GetParam().sshfs) {
            Loopback& l = Loopback::get();
            // Skipping here leaves SetUp before a quiz is written, and the test body does not run.
            // TearDown still does, which is why it asks ready() too.
            if (!l.ready())
                GTEST_SKIP() << "sshfs cannot run here: " << l.why().toStdString();
            l.clear();
            m_folder = l.share();
            m_machineFolder[0] = l.mount(1);
            m_machineFolder[1] = l.mount(2);
        } else {
            m_folder = m_localShare.path();
            m_machineFolder[0] = m_machineFolder[1] = m_folder;
        }
        // Written to the folder itself and not through a mount, so neither machine's side has had
        // a part in making the file.
        QuizDocument doc = roomQuiz(quizOn(-1));
        ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
        // Lies outside the shared folder, so the signal does not depend on sshfs and its caches
        // and does not turn up in ours().
        m_go = m_local.filePath(QStringLiteral("go"));
    }
    void TearDown() override
    {
        if (GetParam().sshfs && Loopback::get().ready())
            Loopback::get().clear();
    }
    // The quiz as machine k (0 or 1) reaches it; -1: the folder itself.
    QString quizOn(int k, const QString& name = QStringLiteral("room.cdk")) const
    {
        return QDir(k < 0 ? m_folder : m_machineFolder[k]).filePath(name);
    }
    QuizDocument onDisk(const QString& name = QStringLiteral("room.cdk")) const
    {
        QuizDocument doc;
        EXPECT_EQ(readQuizFile(quizOn(-1, name), doc).code, QuizRead::Ok);
        return doc;
    }
    void go() const { putFile(m_go, "go"); }
    void stop() const { QFile::remove(m_go); }
    QStringList ours() const
    {
        QStringList names = folderEntries(m_folder);
        names.removeAll(QStringLiteral("room.cdk"));
        return names;
    }

    QTemporaryDir m_local;
    QTemporaryDir m_localShare;
    QString m_folder;
    QString m_machineFolder[2];
    QString m_go;
};

TEST_P(SharedMounts, MarksOnOneCardFromBothMachinesAreBothKept)
{
    for (int round = 0; round < 4; ++round) {
        // The file from the round before would let the new machine go ahead at once, before the
        // other had loaded.
        stop();
        const int card = 1 + round;
        // Round 3 marks card 4 in places 6 and 7. Card and places are new in each round, so marks
        // of earlier rounds cannot stand in for these.
        Machine a({quizOn(0), QStringLiteral("mark"), m_go, QString::number(2 * round), QStringLiteral("0"),
                   QString::number(card)});
        // b waits for a file of its own, so it loads before a saves but saves after it, from a
        // reading that is out of date.
        Machine b({quizOn(1), QStringLiteral("mark"), m_go + QStringLiteral("b"),
                   QString::number(2 * round + 1), QStringLiteral("0"), QString::number(card)});
        ASSERT_TRUE(a.waitLoaded());
        ASSERT_TRUE(b.waitLoaded());
        go();
        EXPECT_EQ(a.result(), QStringLiteral("saved")) << a.errors().toStdString();
        // The second machine saves within the second of the first, or after
        // the file system's whole-second times moved on.
        if (round % 2)
            QThread::msleep(1100);
        putFile(m_go + QStringLiteral("b"), "go");
        EXPECT_EQ(b.result(), QStringLiteral("saved")) << b.errors().toStdString();
        QFile::remove(m_go + QStringLiteral("b"));
        const QuizDocument doc = onDisk();
        EXPECT_FALSE(doc.card(0, card).strMistakes.isClear(2 * round)) << "round " << round;
        EXPECT_FALSE(doc.card(0, card).strMistakes.isClear(2 * round + 1)) << "round " << round;
    }
    EXPECT_TRUE(ours().isEmpty()) << ours().join(QLatin1Char(' ')).toStdString();
}

TEST_P(SharedMounts, AnEditThereAndAMarkHereAreBothKeptAndTwoEditsLeaveACopy)
{
    {
        // Both machines wait for the same file, so either may save first, and the outcome must be
        // the same in both orders.
        Machine a({quizOn(0), QStringLiteral("edit"), m_go, QStringLiteral("1"), QStringLiteral("2"),
                   QStringLiteral("edited")});
        Machine b({quizOn(1), QStringLiteral("mark"), m_go, QStringLiteral("7"), QStringLiteral("1"),
                   QStringLiteral("2")});
        ASSERT_TRUE(a.waitLoaded() && b.waitLoaded());
        go();
        EXPECT_EQ(a.result(), QStringLiteral("saved")) << a.errors().toStdString();
        EXPECT_EQ(b.result(), QStringLiteral("saved")) << b.errors().toStdString();
        const QuizDocument doc = onDisk();
        EXPECT_EQ(doc.card(1, 2).varAnswer, "edited");
        EXPECT_FALSE(doc.card(1, 2).strMistakes.isClear(7));
    }
    stop();
    Machine a({quizOn(0), QStringLiteral("edit"), m_go, QStringLiteral("2"), QStringLiteral("3"),
               QStringLiteral("first")});
    Machine b({quizOn(1), QStringLiteral("edit"), m_go, QStringLiteral("2"), QStringLiteral("3"),
               QStringLiteral("second")});
    ASSERT_TRUE(a.waitLoaded() && b.waitLoaded());
    go();
    // Which machine wins is left to chance, so the test counts one saved and one conflict and does
    // not ask whose they are.
    const QStringList results{a.result(), b.result()};
    EXPECT_EQ(results.filter(QStringLiteral("saved")).size(), 1)
        << results.join(QLatin1Char('|')).toStdString();
    const QStringList conflict = results.filter(QStringLiteral("conflict "));
    ASSERT_EQ(conflict.size(), 1);
    // The report is the word conflict and a path. Taking everything after the first space keeps
    // spaces in the name, and fileName() drops the machine's own mount folder, so the copy can be
    // read from the share.
    const QString copyName = QFileInfo(conflict[0].section(QLatin1Char(' '), 1)).fileName();
    const QByteArray inFile = onDisk().card(2, 3).varAnswer;
    const QByteArray inCopy = onDisk(copyName).card(2, 3).varAnswer;
    EXPECT_EQ(QSet<QByteArray>({inFile, inCopy}), QSet<QByteArray>({"first", "second"}));
}

TEST_P(SharedMounts, ANewQuizCreatedOnSeveralMachinesAtOnceHoldsEveryList)
{
    constexpr int kMachines = 6;
    std::vector<std::unique_ptr<Machine>> machines;
    // Even numbers go over the first mount and odd ones over the second. new.cdk does not exist
    // yet, so one save creates it and the others must add to what they find.
    for (int i = 0; i < kMachines; ++i)
        machines.push_back(std::make_unique<Machine>(QStringList{quizOn(i % 2, QStringLiteral("new.cdk")),
                                                                 QStringLiteral("create"), m_go,
                                                                 QStringLiteral("Import %1").arg(i)}));
    for (auto& m : machines)
        ASSERT_TRUE(m->waitLoaded());
    go();
    for (int i = 0; i < kMachines; ++i)
        EXPECT_EQ(machines[size_t(i)]->result(), QStringLiteral("saved"))
            << machines[size_t(i)]->errors().toStdString();
    const QuizDocument doc = onDisk(QStringLiteral("new.cdk"));
    std::set<QString> names;
    for (const QuizList& l : doc.lists)
        names.insert(l.strListName);
    for (int i = 0; i < kMachines; ++i)
        EXPECT_EQ(names.count(QStringLiteral("Import %1").arg(i)), 1u) << i;
    EXPECT_EQ(doc.lists.size(), size_t(kMachines));
}

// A save that stalls for longer than a lock may stand still keeps its lock
// by refreshing it: the machine waiting behind it saves only after it.
TEST_P(SharedMounts, AStalledSaveThatRefreshesItsLockKeepsIt)
{
    const QStringList shortStale{QStringLiteral("CRAMDECK_TEST_STALE_MS=800")};
    // Stalls for 3000 ms while a lock counts as stale after 800, so without refreshing the lock
    // would be lost during the stall.
    Machine slow({quizOn(0), QStringLiteral("mark"), m_go, QStringLiteral("3"), QStringLiteral("0"),
                  QStringLiteral("1")},
                 shortStale + QStringList{QStringLiteral("CRAMDECK_TEST_STALL_MS=3000")});
    Machine quick({quizOn(1), QStringLiteral("mark"), m_go + QStringLiteral("b"), QStringLiteral("4"),
                   QStringLiteral("0"), QStringLiteral("1")},
                  shortStale);
    ASSERT_TRUE(slow.waitLoaded() && quick.waitLoaded());
    go();
    QThread::msleep(500); // the slow machine holds the lock by now
    putFile(m_go + QStringLiteral("b"), "go");
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(quick.result(), QStringLiteral("saved"));
    const qint64 quickDone = t.elapsed();
    EXPECT_EQ(slow.result(), QStringLiteral("saved"));
    // quick is released about 500 ms after slow, so some 2500 ms of the stall remain. Taking the
    // lock over after 800 ms of standstill would have ended well under 1500.
    EXPECT_GT(quickDone, 1500) << "the waiting machine took a lock that was still being refreshed";
    const QuizDocument doc = onDisk();
    EXPECT_FALSE(doc.card(0, 1).strMistakes.isClear(3));
    EXPECT_FALSE(doc.card(0, 1).strMistakes.isClear(4));
}

// A save waiting on a lock dated a year ahead by another machine's clock
// prints nothing while it waits, and takes the lock once it stood still.
TEST_P(SharedMounts, AWaitingSaveSaysNothingOnStandardError)
{
    // The lock names another host and system, so looking for its process here would say nothing;
    // only standing still shows that it is abandoned.
    ASSERT_TRUE(putFile(quizOn(-1) + QStringLiteral(".lock"),
                        "cramdeck lock 2\nhost=elsewhere\ntoken=0123456789abcdef0123456789abcdef\npid=12\n"
                        "system=other/1\nsince=2027-12-26T08:00:00Z\ntake=1\nbeat=00000000000000000007\n"));
    QFile lock(quizOn(-1) + QStringLiteral(".lock"));
    // Its time a year ahead, as a machine with a wrong clock leaves it.
    const QDateTime ahead = QDateTime::currentDateTimeUtc().addYears(1);
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(ahead, QFileDevice::FileModificationTime));
    lock.close();
    Machine m({quizOn(0), QStringLiteral("mark"), m_go, QStringLiteral("1"), QStringLiteral("0"),
               QStringLiteral("1")},
              {QStringLiteral("CRAMDECK_TEST_STALE_MS=1500")});
    ASSERT_TRUE(m.waitLoaded());
    go();
    EXPECT_EQ(m.result(), QStringLiteral("saved"));
    EXPECT_EQ(m.errors(), QByteArray());
    EXPECT_FALSE(onDisk().card(0, 1).strMistakes.isClear(1));
}

// Twelve machines over both mounts, clocks up to two minutes apart, each
// adding a list of its own and then marking cards round after round.
TEST_P(SharedMounts, TwelveWritersWithClocksApartLoseNothing)
{
    constexpr int kMachines = 12;
    constexpr int kRounds = 12;
    std::vector<std::unique_ptr<Machine>> machines;
    // The skew is (slot - 6) * 20000 ms: two minutes behind for slot 0, none for slot 6, 100
    // seconds ahead for slot 11. No go file is passed, so nothing here holds a machine back until
    // the others are up.
    for (int slot = 0; slot < kMachines; ++slot)
        machines.push_back(std::make_unique<Machine>(
            QStringList{quizOn(slot % 2), QStringLiteral("mixed"), QString::number(slot),
                        QString::number(kRounds), QString::number(7000 + slot)},
            QStringList{
                QStringLiteral("CRAMDECK_TEST_CLOCK_SKEW_MS=%1").arg((slot - kMachines / 2) * 20000)}));
    std::vector<std::set<std::pair<QString, int>>> marks(kMachines);
    std::set<QString> lists;
    for (int slot = 0; slot < kMachines; ++slot) {
        Machine& m = *machines[size_t(slot)];
        const QString out = m.result(240000);
        ASSERT_EQ(m.exitCode(), 0) << "machine " << slot << ": " << m.errors().toStdString()
                                   << out.toStdString();
        // Both prefixes are five characters long. "mark List 1|4" is kept as the pair List 1 and
        // 4, and lines of another kind are passed over.
        for (const QString& line : out.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("list ")))
                lists.insert(line.mid(5));
            else if (line.startsWith(QStringLiteral("mark ")))
                marks[size_t(slot)].insert(
                    {line.mid(5).section(QLatin1Char('|'), 0, 0), line.section(QLatin1Char('|'), 1).toInt()});
        }
        // Without this, a machine that marked nothing would pass the comparison below and prove
        // nothing.
        ASSERT_EQ(int(marks[size_t(slot)].size()) > 0, true);
    }
    const QuizDocument doc = onDisk();
    std::set<QString> names;
    for (const QuizList& l : doc.lists)
        names.insert(l.strListName);
    for (const QString& l : lists)
        EXPECT_EQ(names.count(l), 1u) << "list " << l.toStdString() << " reported saved, not in the file";
    EXPECT_EQ(doc.lists.size(), size_t(3 + kMachines)) << "a list came or went unasked";
    // The place of a mark is the slot of the machine that made it, so the file can be compared
    // both ways: a reported mark that is missing fails, and so does a mark its machine did not
    // report.
    for (int slot = 0; slot < kMachines; ++slot)
        for (const QuizList& l : doc.lists)
            for (int j = 1; j <= l.intLastCard(); ++j)
                EXPECT_EQ(!l.cards[size_t(j)].strMistakes.isClear(slot),
                          marks[size_t(slot)].count({l.strListName, j}) == 1)
                    << "slot " << slot << " list " << l.strListName.toStdString() << " card " << j;
    EXPECT_TRUE(ours().isEmpty()) << "left behind: " << ours().join(QLatin1Char(' ')).toStdString();
}

// GoogleTest finds this through the namespace of Where, so it has to stay in the same one; without
// it a failing case would be printed as raw bytes.
void PrintTo(const Where& w, std::ostream* os)
{
    *os << w.name;
}

INSTANTIATE_TEST_SUITE_P(Folders, SharedMounts,
                         ::testing::Values(Where{"LocalFolder", false}, Where{"TwoSshfsMounts", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
