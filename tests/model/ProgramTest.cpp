// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, quit, save and load on a state of the test's own, with what they
// report kept by a recording reporter instead of a message window.
#include "Program.h"
#include "Module1.h"
#include "QuizFile.h"
#include "Reporter.h"
#include "SettingsFile.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Keeps the messages in the order they came, so that comparing the whole list catches a missing,
// an extra or a misplaced one.
class RecordingReporter : public Reporter {
public:
    void report(const QString& text) override { texts << text; }
    QStringList texts;
};

// Returns void because the ASSERT macros need that. A failure leaves this helper but not its
// caller. The file is closed, and its bytes flushed, when f goes out of scope.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A quiz with one list, saved at dir/name, open as loaded.
void openSavedQuiz(Module1& m, const TempStartDir& dir, const QString& name)
{
    // Comes first because it starts the document over; a path set earlier would not be kept.
    newQuizDocument(m.doc);
    addQuizList(m.doc, QStringLiteral("Words"));
    m.doc.strQuizFile = dir.file(name);
    ASSERT_EQ(writeQuizFile(m.doc), QuizWrite::Ok);
    // Set by hand to the state of a file just loaded. A save that follows must find nothing to
    // write.
    m.doc.boolNewFile = false;
    m.doc.boolModified = false;
}

struct OperationCase {
    const char* name;
    // Prepares the state and the start directory, runs the operation and
    // checks what it left; returns what the test expects reported.
    std::function<QStringList(Module1&, const TempStartDir&, Reporter&)> run;
};

// Names the case in failure output, where a std::function has nothing readable to print.
void PrintTo(const OperationCase& c, std::ostream* os)
{
    *os << c.name;
}

class Operations : public ::testing::TestWithParam<OperationCase> {
protected:
    // The instance lock outlasts the state object, so a case that started the program would leave
    // it in the way of the next runStartup. Runs after failed cases as well.
    void TearDown() override { releaseInstanceLock(); }
    // Declared first, so the start directory is in place before the state is built and is removed
    // after it. It is also the current directory while a case runs.
    TempStartDir dir;
    Module1 state;
    RecordingReporter reporter;
};

TEST_P(Operations, ReportExactlyTheirOwnMessages)
{
    // The operation has to finish before reporter.texts is looked at, which is why its result is
    // stored first.
    const QStringList expected = GetParam().run(state, dir, reporter);
    EXPECT_EQ(reporter.texts, expected);
}

// The names become test names, so they must be unique and made of letters and digits.
const OperationCase kOperations[] = {
    {"FirstRunStartsQuietly",
     [](Module1& m, const TempStartDir& dir, Reporter& r) {
         EXPECT_EQ(runStartup(m, r, QDir::currentPath()), StartupResult::Ready);
         EXPECT_EQ(m.settings.strProgramDir, QDir::currentPath());
         // No settings file was there before, so the start itself must have written it.
         EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("cramdeck.ini"))));
         EXPECT_EQ(m.colours.intColorCount, 8);
         return QStringList{};
     }},
    {"MalformedSettingsAreFatal",
     [](Module1& m, const TempStartDir& dir, Reporter& r) {
         writeAll(dir.file(QStringLiteral("cramdeck.ini")), "not settings\r\n");
         EXPECT_EQ(runStartup(m, r, QDir::currentPath()), StartupResult::Fatal);
         return QStringList{QStringLiteral("Fatal .ini file error!\r") +
                            dir.file(QStringLiteral("cramdeck.ini"))};
     }},
    {"SecondInstanceLeavesTheNoticeToTheCaller",
     [](Module1& m, const TempStartDir& dir, Reporter& r) {
         // Stands in for another running program by holding the same lock file. It stays locked
         // until the lambda returns, and a timeout of 0 means tryLock does not wait.
         QLockFile first(
             QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("cramdeck.lock")));
         EXPECT_TRUE(first.tryLock(0));
         EXPECT_EQ(runStartup(m, r, QDir::currentPath()), StartupResult::AlreadyRunning);
         // The second start has to give up before it touches the settings.
         EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("cramdeck.ini"))));
         return QStringList{};
     }},
    {"LockThatCannotBeMadeIsNoSecondInstance",
     [](Module1& m, const TempStartDir& dir, Reporter& r) {
         // The environment belongs to the whole process, so the old value is put back as soon as
         // the start has returned. Later cases look for their lock there.
         const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
         qputenv("XDG_RUNTIME_DIR", "/proc"); // takes no new files, not even root's
         // Fatal and not AlreadyRunning: a lock that cannot be created says nothing about another
         // instance.
         EXPECT_EQ(runStartup(m, r, QDir::currentPath()), StartupResult::Fatal);
         qputenv("XDG_RUNTIME_DIR", runtime);
         EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("cramdeck.ini"))));
         return QStringList{QStringLiteral("Error creating lock file!\r/proc")};
     }},
    {"QuitWithTheProgramDirectoryGone",
     [](Module1& m, const TempStartDir& dir, Reporter& r) {
         EXPECT_EQ(runStartup(m, r, QDir::currentPath()), StartupResult::Ready);
         // Names a folder that was never made, so writing the settings at quit has nowhere to go.
         m.settings.strProgramDir = dir.file(QStringLiteral("removed"));
         runQuit(m, r);
         return QStringList{QStringLiteral("Error writing .ini file.")};
     }},
    {"QuitReportsTheFailedSaveAndStillWritesTheSettings",
     [](Module1& m, const TempStartDir& dir, Reporter& r) {
         EXPECT_EQ(runStartup(m, r, QDir::currentPath()), StartupResult::Ready);
         newQuizDocument(m.doc);
         addQuizList(m.doc, QStringLiteral("L"));
         // The document is new and its folder is missing, so the save at quit must fail.
         m.doc.strQuizFile = dir.file(QStringLiteral("no/such/dir/q.cdk"));
         // A setting to look for afterwards: it reaches the file only if the quit went on past the
         // failed save.
         m.settings.boolReverseQA = true;
         runQuit(m, r);
         const SettingsReadResult back = readSettingsFile(dir.path());
         EXPECT_EQ(back.code, SettingsRead::Ok);
         EXPECT_TRUE(back.values.settings.boolReverseQA);
         // The work is kept in the user's data folder, and the message says
         // where, after the file's name.
         const QString copy =
             qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/cramdeck/q (saved copy).cdk");
         QuizDocument back2;
         EXPECT_EQ(readQuizFile(copy, back2).code, QuizRead::Ok);
         // Shows that the copy holds the work itself: one list, as added above.
         EXPECT_EQ(back2.lists.size(), 1u);
         return QStringList{QStringLiteral("Error writing file!\r") + m.doc.strQuizFile +
                            QStringLiteral("\rYour work was saved as \"") + copy + QStringLiteral("\".")};
     }},
    // The folder is the one given, whatever the current directory is: the
    // start reads there, a first run makes it the program directory, and Quit
    // writes there without changing the current directory.
    {"TheSettingsFolderIsTheOneGiven",
     [](Module1& m, const TempStartDir& dir, Reporter& r) {
         // Lies below the current directory, so the two possible places for cramdeck.ini can be
         // told apart.
         const QString settings = dir.file(QStringLiteral("settings"));
         EXPECT_TRUE(QDir().mkpath(settings));
         EXPECT_EQ(runStartup(m, r, settings), StartupResult::Ready);
         EXPECT_EQ(m.settings.strProgramDir, settings);
         EXPECT_TRUE(QFile::exists(settings + QStringLiteral("/cramdeck.ini")));
         EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("cramdeck.ini"))));
         m.settings.boolStopDone = true;
         runQuit(m, r);
         EXPECT_EQ(QDir::currentPath(), dir.path());
         EXPECT_TRUE(readSettingsFile(settings).values.settings.boolStopDone);
         EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("cramdeck.ini"))));
         // The second start runs in the same process and would otherwise meet the lock that the
         // first still holds.
         releaseInstanceLock();
         Module1 again;
         EXPECT_EQ(runStartup(again, r, settings), StartupResult::Ready);
         EXPECT_TRUE(again.settings.boolStopDone);
         return QStringList{};
     }},
    {"SaveWithNothingChangedWritesNothing",
     [](Module1& m, const TempStartDir& dir, Reporter& r) {
         openSavedQuiz(m, dir, QStringLiteral("q.cdk"));
         // With the file gone, a save that wrote anything would bring it back. True here means
         // there was nothing to do, not that a file was written.
         QFile::remove(m.doc.strQuizFile);
         EXPECT_TRUE(saveQuizFile(m.doc, r));
         EXPECT_FALSE(QFile::exists(m.doc.strQuizFile));
         return QStringList{};
     }},
    {"SaveIntoAFolderThatIsGoneFails",
     [](Module1& m, const TempStartDir& dir, Reporter& r) {
         newQuizDocument(m.doc);
         addQuizList(m.doc, QStringLiteral("L"));
         m.doc.strQuizFile = dir.file(QStringLiteral("gone/q.cdk"));
         EXPECT_FALSE(saveQuizFile(m.doc, r));
         // After a failed save the document must still count as changed and new, or a later save
         // would take it for stored and skip it.
         EXPECT_TRUE(m.doc.boolModified);
         EXPECT_TRUE(m.doc.boolNewFile);
         // The bare message: saveQuizFile keeps no copy of the work, unlike the quit above, whose
         // message goes on to name one.
         return QStringList{QStringLiteral("Error writing file!")};
     }},
    {"SaveOfADocumentWithoutListsKeepsTheFileThere",
     [](Module1& m, const TempStartDir& dir, Reporter& r) {
         openSavedQuiz(m, dir, QStringLiteral("q.cdk"));
         QFile f(m.doc.strQuizFile);
         EXPECT_TRUE(f.open(QIODevice::ReadOnly));
         const QByteArray before = f.readAll();
         f.close();
         const QString path = m.doc.strQuizFile;
         newQuizDocument(m.doc); // New over it, the first list cancelled
         // The path is put back after newQuizDocument, so the empty document points at a file with
         // content that a careless save would wipe.
         m.doc.strQuizFile = path;
         // Counts as success although nothing is written, and boolNewFile therefore stays true.
         EXPECT_TRUE(saveQuizFile(m.doc, r));
         EXPECT_TRUE(m.doc.boolNewFile);
         EXPECT_TRUE(f.open(QIODevice::ReadOnly));
         EXPECT_EQ(f.readAll(), before);
         EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmp")));
         return QStringList{};
     }},
    {"LoadOpensAQuizQuietly",
     [](Module1& m, const TempStartDir& dir, Reporter& r) {
         openSavedQuiz(m, dir, QStringLiteral("q.cdk"));
         // Carries over nothing but the path, so what is checked below must have come from the
         // file.
         QuizDocument fresh;
         fresh.strQuizFile = m.doc.strQuizFile;
         m.doc = fresh;
         const QuizLoadOutcome out = loadQuizFile(m.doc, r);
         EXPECT_TRUE(out.opened);
         // A new list has a card 0 that does not count as a question, hence 0.
         EXPECT_EQ(out.entries, QStringList{QStringLiteral("Words (0 Questions)")});
         EXPECT_TRUE(m.doc.boolFileOpen);
         return QStringList{};
     }},
    {"LoadRefusesAFileThatIsNotAQuiz",
     [](Module1& m, const TempStartDir& dir, Reporter& r) {
         writeAll(dir.file(QStringLiteral("notes.cdk")), "Dear diary");
         m.doc.strQuizFile = dir.file(QStringLiteral("notes.cdk"));
         // Set beforehand, so the check below shows that a refused load resets the selection and
         // does not just leave it unset.
         m.doc.boolListSelected = true;
         EXPECT_FALSE(loadQuizFile(m.doc, r).opened);
         EXPECT_FALSE(m.doc.boolFileOpen);
         // The path is dropped too. If it stayed, the document would go on naming a file that is
         // not a quiz.
         EXPECT_TRUE(m.doc.strQuizFile.isEmpty());
         EXPECT_FALSE(m.doc.boolListSelected);
         return QStringList{QStringLiteral("This is not a Cramdeck 1.0 File!")};
     }},
    {"LoadOpensAFileWithoutItsTrailerButWarns",
     [](Module1& m, const TempStartDir& dir, Reporter& r) {
         openSavedQuiz(m, dir, QStringLiteral("q.cdk"));
         QFile f(m.doc.strQuizFile);
         // ReadWrite keeps the content, where WriteOnly would empty the file before it is
         // shortened.
         EXPECT_TRUE(f.open(QIODevice::ReadWrite));
         // Cuts into the end of the file and leaves the lists before it whole, so the load
         // succeeds and still warns.
         f.resize(f.size() - 4);
         f.close();
         EXPECT_TRUE(loadQuizFile(m.doc, r).opened);
         EXPECT_TRUE(m.doc.boolFileOpen);
         return QStringList{QStringLiteral("There was an Error Reading this File!")};
     }},
};

INSTANTIATE_TEST_SUITE_P(Program, Operations, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<OperationCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
