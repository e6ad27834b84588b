// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageWindow.h"
#include "QuizFile.h"
#include "SettingsFile.h"
#include "SharedOperations.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {
// A file that can't be opened gives the same empty array as an empty file, so tests that care
// about absence ask QFile::exists instead.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// The cards as a file keeps them: the info card carries no marks.
std::vector<Card> asStoredCards(std::vector<Card> cards)
{
    // front() on an empty vector is undefined, hence the guard. The vector came in by value, so
    // clearing the marks leaves the caller's cards as they were.
    if (!cards.empty())
        cards.front().strMistakes.bytes.clear();
    return cards;
}
// A failed ASSERT returns from this helper only, and the calling test runs on. The bytes are on
// disk when the helper returns, because the QFile closes as it goes out of scope.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Tests here pass QDir::currentPath() as the program directory and look for cramdeck.ini through
// dir, so they rely on TempStartDir having made its folder the current one.
class Startup : public ::testing::Test {
protected:
    // Runs even after a failed ASSERT, and before dir is destroyed. The lock belongs to the
    // process rather than to a test, so one left held would make the next start look like a second
    // instance.
    void TearDown() override
    {
        releaseInstanceLock();
        ui::resetModals();
    }
    TempStartDir dir;
};
} // namespace

TEST_F(Startup, FirstRunWritesTheDefaultsAndStartsWithNothingOpen)
{
    ASSERT_TRUE(runStartup(nullptr, QDir::currentPath()));
    // The expected file is built with formatSettings and compared byte for byte: default settings,
    // both directories set to the current one, and "Open:" in each student slot.
    Settings expected;
    expected.strProgramDir = expected.strQuizDir = QDir::currentPath();
    std::array<QString, kStudentSlots> open;
    open.fill(QStringLiteral("Open:"));
    EXPECT_EQ(readAll(dir.file(QStringLiteral("cramdeck.ini"))), formatSettings(expected, open));
    const Module1& m = module1();
    EXPECT_EQ(m.settings, expected);
    EXPECT_FALSE(m.doc.boolFileOpen);
    EXPECT_FALSE(m.doc.boolListSelected);
    EXPECT_EQ(m.colours.intColorCount, 8);
    EXPECT_EQ(m.colours.lngColor[2], 16711680);
    EXPECT_EQ(m.colours.strColorName[7], QStringLiteral("White"));
}

TEST_F(Startup, ReadsAnExistingFileAndStartsWithStudentZero)
{
    Settings s;
    s.boolMixOrder = false;
    s.strProgramDir = dir.path();
    s.strQuizDir = QStringLiteral("/somewhere/else");
    std::array<QString, kStudentSlots> roster;
    roster.fill(QStringLiteral("Open:"));
    roster[3] = QStringLiteral("Ann");
    writeAll(dir.file(QStringLiteral("cramdeck.ini")), formatSettings(s, roster));
    // A value other than 0 is set first, so the check at the end shows that startup resets the
    // student instead of finding a 0 that was already there.
    module1().roster.intStudent = 3;
    ASSERT_TRUE(runStartup(nullptr, QDir::currentPath()));
    EXPECT_EQ(module1().settings, s);
    EXPECT_EQ(module1().roster.strStudent[3], QStringLiteral("Ann"));
    EXPECT_EQ(module1().roster.intStudent, 0);
}

TEST_F(Startup, AMalformedFileIsFatalAndLeftUntouched)
{
    QByteArray bytes = formatSettings(Settings{}, {});
    // The search starts at size - 3, which skips the final line end, and finds the one before it;
    // the chop then removes what follows that. With "a\r\nb\r\n" (6 bytes) the index is 1, so 6 -
    // 1 - 2 = 3 bytes go and "a\r\n" stays. Exactly one whole line is lost.
    bytes.chop(bytes.size() - bytes.lastIndexOf("\r\n", bytes.size() - 3) - 2); // 61 lines
    writeAll(dir.file(QStringLiteral("cramdeck.ini")), bytes);
    QString seen;
    // The answer to a message has to be registered before the call that shows it, since that call
    // does not return until the box is closed. The text in seen can be compared only afterwards.
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    EXPECT_FALSE(runStartup(nullptr, QDir::currentPath()));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Fatal .ini file error!\n") + dir.file(QStringLiteral("cramdeck.ini")));
    // The rejected file must keep its bytes: startup may not replace it with defaults as it does
    // when there is no file.
    EXPECT_EQ(readAll(dir.file(QStringLiteral("cramdeck.ini"))), bytes);
}

TEST_F(Startup, ASecondInstanceShowsTheNoticeAndTouchesNothing)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The test plays the running instance by holding the lock file at the path startup uses. A
    // second QLockFile on the same path is refused even within one process, so no child process is
    // needed. A timeout of 0 makes tryLock answer at once.
    QLockFile first(QDir(runtime).filePath(QStringLiteral("cramdeck.lock")));
    ASSERT_TRUE(first.tryLock(0));
    QString text;
    // The ASSERT leaves only the lambda, not the test. The text is copied out before the click,
    // because the box may be gone once runStartup has returned.
    ui::expectModal(QStringLiteral("The requested application is already open"), [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        text = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(runStartup(nullptr, QDir::currentPath()));
    ui::verifyModals();
    EXPECT_EQ(text, QStringLiteral("Cannot load program again."));
    // Not even the default settings are written, so the lock has to be checked before the settings
    // file is touched.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("cramdeck.ini"))));
    EXPECT_TRUE(first.isLocked());
}

TEST_F(Startup, QuitRewritesTheSameLinesWithReservedLinesEmptied)
{
    ASSERT_TRUE(runStartup(nullptr, QDir::currentPath()));
    QByteArray original = readAll(dir.file(QStringLiteral("cramdeck.ini")));
    QByteArray withReserved = original;
    // Puts text into pairs of neighbouring empty lines. The line count stays the same, so the file
    // still parses, and the quit has to bring back the original bytes rather than carry "x" and
    // "y" along.
    withReserved.replace("\"\"\r\n\"\"\r\n", "\"x\"\r\n\"y\"\r\n");
    writeAll(dir.file(QStringLiteral("cramdeck.ini")), withReserved);
    // Together with the reset this stands for a new process: the first start still holds the lock,
    // and its settings are still in memory.
    releaseInstanceLock();
    module1().reset();
    ASSERT_TRUE(runStartup(nullptr, QDir::currentPath()));
    QDir::setCurrent(QDir::tempPath()); // Quit goes back to the program directory itself
    runQuit(nullptr);
    EXPECT_EQ(readAll(dir.file(QStringLiteral("cramdeck.ini"))), original);
}

TEST_F(Startup, QuitReportsAProgramDirectoryThatIsGone)
{
    ASSERT_TRUE(runStartup(nullptr, QDir::currentPath()));
    // This folder is not created, so the quit has nowhere to write the settings. It must report
    // that in one message and still return.
    module1().settings.strProgramDir = dir.file(QStringLiteral("removed"));
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    runQuit(nullptr);
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Error writing .ini file."));
}

TEST_F(Startup, QuitGoesOnWhenTheQuizCannotBeSaved)
{
    ASSERT_TRUE(runStartup(nullptr, QDir::currentPath()));
    const QByteArray before = readAll(dir.file(QStringLiteral("cramdeck.ini")));
    QuizDocument& doc = module1().doc;
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("L"));
    // The parent folders do not exist, so the save can't succeed there, nor can a copy be put
    // beside the file.
    doc.strQuizFile = dir.file(QStringLiteral("no/such/dir/q.cdk"));
    // A setting is changed so that the settings file must differ from before if the quit really
    // goes on to write it.
    module1().settings.boolReverseQA = true;
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    runQuit(nullptr);
    ui::verifyModals();
    // With no folder beside the quiz to use, the copy goes to the cramdeck folder under
    // XDG_DATA_HOME, and "q.cdk" becomes "q (saved copy).cdk". The message gives the path that
    // strQuizFile holds after the quit, followed by the full path of the copy.
    EXPECT_EQ(seen, QStringLiteral("Error writing file!\n") + doc.strQuizFile +
                        QStringLiteral("\nYour work was saved as \"") +
                        qEnvironmentVariable("XDG_DATA_HOME") +
                        QStringLiteral("/cramdeck/q (saved copy).cdk\"."));
    // A rescued copy does not count as a save: both flags stay set.
    EXPECT_TRUE(doc.boolModified);
    EXPECT_TRUE(doc.boolNewFile);
    EXPECT_NE(readAll(dir.file(QStringLiteral("cramdeck.ini"))), before);
    // The inequality above shows only that the file changed; parsing it shows that the changed
    // setting is what arrived.
    EXPECT_EQ(parseSettings(readAll(dir.file(QStringLiteral("cramdeck.ini")))).values.settings.boolReverseQA,
              true);
}

TEST_F(Startup, SaveWritesOnlyWhenNeededAndReplacesTheFileInOneStep)
{
    QuizDocument& doc = module1().doc;
    doc.strQuizFile = dir.file(QStringLiteral("q.cdk"));
    // The path is set before this call and used after it, so newQuizDocument has to leave
    // strQuizFile alone.
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("L"));
    ASSERT_TRUE(saveQuizFile());
    EXPECT_FALSE(doc.boolModified);
    EXPECT_FALSE(doc.boolNewFile);
    const QByteArray first = readAll(doc.strQuizFile);
    // An exact size for a quiz with one list named "L" and no questions, so a change to the file
    // layout shows up here.
    EXPECT_EQ(first.size(), 111);
    // Nothing changed: nothing written, no temporary file.
    QFile::remove(doc.strQuizFile);
    // With both flags false the save returns true without touching the disk. Removing the file
    // first makes this visible, since any write would bring it back.
    ASSERT_TRUE(saveQuizFile());
    EXPECT_FALSE(QFile::exists(doc.strQuizFile));
    EXPECT_FALSE(QFile::exists(doc.strQuizFile + QStringLiteral(".tmp")));
    // The file has to be back before the next real save, because saving a changed quiz whose file
    // has vanished is treated as a failure and goes to a copy.
    writeAll(doc.strQuizFile, first);

    // intList picks the list that appendCard adds to.
    doc.intList = 0;
    appendCard(doc);
    doc.boolModified = true;
    ASSERT_TRUE(saveQuizFile());
    EXPECT_GT(readAll(doc.strQuizFile).size(), first.size());
    EXPECT_FALSE(QFile::exists(doc.strQuizFile + QStringLiteral(".tmp")));
}

TEST_F(Startup, SavingAVanishedFileSaysWhereTheWorkWasSaved)
{
    QuizDocument& doc = module1().doc;
    const QString original = dir.file(QStringLiteral("q.cdk"));
    doc.strQuizFile = original;
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("L"));
    ASSERT_TRUE(saveQuizFile());
    // Only a quiz that was already saved once can lose its file this way. The rename and the
    // modified flag then give the next save something to write.
    QFile::remove(doc.strQuizFile);
    doc.list(0).strListName = QStringLiteral("Renamed");
    doc.boolModified = true;
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    // The result is false although the work reached the disk, because it did not go to the file
    // that was asked for.
    EXPECT_FALSE(saveQuizFile());
    ui::verifyModals();
    const QString copy = dir.file(QStringLiteral("q (saved copy).cdk"));
    EXPECT_EQ(seen, QStringLiteral("Error writing file!\nThe quiz file was removed.\n"
                                   "Your work was saved beside it as \"q (saved copy).cdk\"."));
    EXPECT_FALSE(QFile::exists(original)) << "a removed file is not brought back unasked";
    QuizDocument kept;
    ASSERT_EQ(readQuizFile(copy, kept).code, QuizRead::Ok);
    EXPECT_EQ(kept.list(0).strListName, QStringLiteral("Renamed"));
    EXPECT_FALSE(QFile::exists(original + QStringLiteral(".tmp")));
    // Later saves keep the copy up to date instead of making more copies.
    EXPECT_EQ(doc.strQuizFile, copy);
    doc.list(0).strListName = QStringLiteral("Again");
    doc.boolModified = true;
    EXPECT_TRUE(saveQuizFile());
    ASSERT_EQ(readQuizFile(copy, kept).code, QuizRead::Ok);
    EXPECT_EQ(kept.list(0).strListName, QStringLiteral("Again"));
    // The whole folder is listed, hidden files included, so a second copy, a leftover temporary
    // file or a revived original would each fail the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("q (saved copy).cdk")});
}

TEST_F(Startup, ATooLongCardSideFailsTheSaveAndLeavesTheOldFile)
{
    QuizDocument& doc = module1().doc;
    doc.strQuizFile = dir.file(QStringLiteral("q.cdk"));
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("L"));
    ASSERT_TRUE(saveQuizFile());
    const QByteArray before = readAll(doc.strQuizFile);
    doc.intList = 0;
    appendCard(doc);
    // Index 0 of a list is its info card, so the card just appended is index 1, the same number
    // the message gives as "Card 1".
    doc.card(0, 1).varQuestion = QByteArray(70000, 'q');
    doc.boolModified = true;
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    EXPECT_FALSE(saveQuizFile());
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Error writing file!\nCard 1 in list L is too long."));
    // The failed save may neither mark the quiz as saved nor shorten the text in memory, so the
    // user can still cut it down and save again. The old file is kept byte for byte.
    EXPECT_TRUE(doc.boolModified);
    EXPECT_EQ(doc.card(0, 1).varQuestion.size(), 70000);
    EXPECT_EQ(readAll(doc.strQuizFile), before);
}

TEST_F(Startup, LoadReportsAFileThatIsNotAQuiz)
{
    QuizDocument& doc = module1().doc;
    doc.strQuizFile = dir.file(QStringLiteral("notes.cdk"));
    writeAll(doc.strQuizFile, "just some text");
    // Set to true beforehand so that the check at the end proves the failed load clears it.
    doc.boolListSelected = true;
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    // The loader takes its path from doc.strQuizFile, and empties that path again when the file is
    // refused.
    const QuizLoadOutcome out = loadQuizFile(nullptr);
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("This is not a Cramdeck 1.0 File!"));
    EXPECT_FALSE(out.opened);
    EXPECT_FALSE(doc.boolFileOpen);
    EXPECT_TRUE(doc.strQuizFile.isEmpty());
    EXPECT_FALSE(doc.boolListSelected);
}

TEST_F(Startup, LoadWarnsAboutAMissingTrailerButOpens)
{
    // A separate document supplies the bytes, so whatever appears in module1().doc must have come
    // from reading the file.
    QuizDocument src;
    newQuizDocument(src);
    addQuizList(src, QStringLiteral("Birds"));
    QByteArray bytes;
    formatQuizFile(src, bytes);
    QuizDocument& doc = module1().doc;
    doc.strQuizFile = dir.file(QStringLiteral("cut.cdk"));
    // Only the last 16 bytes are cut. The list before them is complete, which is why the load
    // warns but still opens.
    writeAll(doc.strQuizFile, bytes.left(bytes.size() - 16));
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    const QuizLoadOutcome out = loadQuizFile(nullptr);
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("There was an Error Reading this File!"));
    EXPECT_TRUE(out.opened);
    EXPECT_TRUE(doc.boolFileOpen);
    // The list's info card is not counted as a question, so a new list shows 0.
    EXPECT_EQ(out.entries, QStringList{QStringLiteral("Birds (0 Questions)")});
}

namespace {
// Folder names the code page cannot hold, which the settings file stores
// with "?" in their place.
class StartupInAFolderNamed : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { releaseInstanceLock(); }
    TempStartDir root;
};

// One start from `folder` as a user makes it: a fresh program state, the
// folder current, no message shown.
void startFrom(const QString& folder)
{
    // The lock from the previous start must go first, or this start would be refused. The folder
    // is changed before runStartup because the current path is what gets passed as the program
    // directory.
    releaseInstanceLock();
    module1().reset();
    ASSERT_TRUE(QDir::setCurrent(folder));
    bool started = false;
    // collectMessages gives back the texts shown while the lambda ran, so comparing with an empty
    // list means that no message appeared. The start's result comes out through the captured
    // variable.
    EXPECT_EQ(ui::collectMessages([&] { started = runStartup(nullptr, QDir::currentPath()); }),
              QStringList());
    ASSERT_TRUE(started);
}

void quitFrom(const QString& elsewhere)
{
    ASSERT_TRUE(QDir::setCurrent(elsewhere)); // Quit goes back to the program folder itself
    EXPECT_EQ(ui::collectMessages([] { runQuit(nullptr); }), QStringList());
}
} // namespace

TEST_P(StartupInAFolderNamed, KeepsEverySettingOverTwoRuns)
{
    const QString name = QString::fromUtf8(GetParam());
    // The same name is used for the folder and for one inside it, so the program path and the quiz
    // path both contain characters the settings file can't hold.
    ASSERT_TRUE(QDir(root.path()).mkpath(name + QStringLiteral("/") + name));
    // The current path comes back from the system with symbolic links resolved, so the expected
    // path is resolved too. canonicalPath gives an empty string for a folder that does not exist,
    // so mkpath has to come first.
    const QString program = QDir(root.file(name)).canonicalPath();
    const QString quizzes = QDir(program).filePath(name);
    const QString ini = QDir(program).filePath(QStringLiteral("cramdeck.ini"));
    const QString password = QStringLiteral("$argon2id$v=19$m=16384,t=2,p=1$c2FsdA$aGFzaA");

    startFrom(program);
    // This reference is used across the reset in startFrom, so the reset must clear the same
    // object in place.
    Module1& m = module1();
    EXPECT_EQ(m.settings.strProgramDir, program);
    m.settings.boolReverseQA = true;
    m.settings.strQuizDir = quizzes; // as the loader's Open leaves it
    m.settings.strPassword = password;
    m.roster.strStudent[7] = QStringLiteral("Ann");
    quitFrom(root.path());

    startFrom(program);
    // The file alone holds "?" in these paths, yet the second start has to end up with the real
    // names, and without a message.
    EXPECT_EQ(m.settings.strProgramDir, program);
    EXPECT_EQ(m.settings.strQuizDir, quizzes);
    EXPECT_TRUE(m.settings.boolReverseQA);
    EXPECT_EQ(m.settings.strPassword, password);
    EXPECT_EQ(m.roster.strStudent[7], QStringLiteral("Ann"));
    // The second run changes other values than the first. The final file must hold both sets,
    // which fails if either quit writes defaults or drops what was read.
    m.settings.boolMixOrder = false;
    m.roster.strStudent[8] = QStringLiteral("Bob");
    quitFrom(root.path());

    // The file keeps its 62 lines; both runs' changes are in it.
    const QByteArray bytes = readAll(ini);
    EXPECT_EQ(bytes.count("\r\n"), 62);
    const SettingsReadResult r = parseSettings(bytes);
    ASSERT_EQ(r.code, SettingsRead::Ok);
    EXPECT_TRUE(r.values.settings.boolReverseQA);
    EXPECT_FALSE(r.values.settings.boolMixOrder);
    EXPECT_EQ(r.values.settings.strPassword, password);
    EXPECT_EQ(r.values.students[7], QStringLiteral("Ann"));
    EXPECT_EQ(r.values.students[8], QStringLiteral("Bob"));
}

// UTF-8 bytes, turned into a QString by the test. The first name is split into two literals
// because a hex escape takes in every hex digit that follows: "\xb3d" would be read as one escape.
// The order must match the names in folderCaseName.
const char* const kFolderNames[] = {
    "\xc5\x81\xc3\xb3"
    "d\xc5\xba",                                                                // Łódź
    "\xd0\x94\xd0\xbe\xd0\xba\xd1\x83\xd0\xbc\xd0\xb5\xd0\xbd\xd1\x82\xd1\x8b", // Документы
    "\xe6\x96\x87\xe4\xbb\xb6",                                                 // 文件
    "\xf0\x9f\x93\x9a Quizzes", // a character beyond the basic plane
    "Say \"cheese\"",           // quotes the file cannot hold
};
// Test names may hold only ASCII letters, digits and underscores, so the folder names can't serve.
// The array is read by position: a folder added to kFolderNames needs an entry here at the same
// index.
std::string folderCaseName(const ::testing::TestParamInfo<const char*>& info)
{
    const char* names[] = {"Polish", "Cyrillic", "Chinese", "Emoji", "DoubleQuotes"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(OutsideTheCodePage, StartupInAFolderNamed, ::testing::ValuesIn(kFolderNames),
                         folderCaseName);

namespace {
// A session without a runtime directory. The environment is put back after
// each test; the temporary and home folders are the test's own.
class StartupWithoutRuntimeDir : public ::testing::Test {
protected:
    // The old values are saved before anything is changed. The temporary folders are members, so
    // they already exist and were made under the original TMPDIR. With XDG_CACHE_HOME unset, the
    // cache folder falls back to .cache under the test's HOME.
    void SetUp() override
    {
        for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "TMPDIR", "HOME"})
            m_saved.emplace_back(name, qgetenv(name));
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(m_shared.path()));
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qunsetenv("XDG_CACHE_HOME");
    }
    void TearDown() override
    {
        releaseInstanceLock();
        // Access has to be given back before the members are destroyed, or QTemporaryDir could not
        // empty and remove the blocked folders.
        for (const QString& f : m_blocked)
            QFile::setPermissions(f,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A null array marks a variable that was not set at all. It must be removed again, which
        // is not the same as setting it to an empty value.
        for (const auto& [name, value] : m_saved)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    std::vector<std::pair<const char*, QByteArray>> m_saved;
    QStringList m_blocked;
    QTemporaryDir m_shared; // the temporary directory every user can write to
    QTemporaryDir m_home;
    TempStartDir m_start;
};
} // namespace

TEST_F(StartupWithoutRuntimeDir, AnotherUsersFoldersInTheTemporaryDirectoryBlockNothing)
{
    // Whatever another user left in the shared temporary directory, under
    // any name a lock of ours could use there: folders that hold a folder
    // where a lock file would go, and no access for anyone but their owner.
    const QString uid = QString::number(::getuid());
    for (const QString& name : {QStringLiteral("cramdeck"), QStringLiteral("cramdeck-") + uid,
                                QStringLiteral("runtime-") + qEnvironmentVariable("USER")}) {
        const QString folder = QDir(m_shared.path()).filePath(name);
        // The directory named cramdeck.lock matters when the tests run as root: root ignores the
        // permission bits taken away next, but can't create a file where a directory stands.
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/cramdeck.lock")));
        QFile::setPermissions(folder, QFileDevice::Permissions());
        m_blocked << folder;
    }
    EXPECT_EQ(ui::collectMessages([] { EXPECT_TRUE(runStartup(nullptr, QDir::currentPath())); }),
              QStringList());
    EXPECT_TRUE(QFile::exists(m_start.file(QStringLiteral("cramdeck.ini"))));
    const QString lock = instanceLockPath();
    // With no runtime directory the lock has to lie under the user's own home, not in the shared
    // temporary directory.
    EXPECT_TRUE(lock.startsWith(m_home.path() + QStringLiteral("/"))) << lock.toStdString();
    EXPECT_TRUE(QFile::exists(lock));

    // A real second instance is still told so.
    module1().reset();
    QString text;
    ui::expectModal(QStringLiteral("The requested application is already open"), [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // Starts as true so that the later check passes only if runStartup really returned false.
    bool second = true;
    // The first start in this test still holds the lock. It must let go before the QLockFile below
    // can take the same path and play the running instance.
    releaseInstanceLock();
    {
        QLockFile first(lock); // the running instance
        ASSERT_TRUE(first.tryLock(0));
        second = runStartup(nullptr, QDir::currentPath());
        EXPECT_TRUE(first.isLocked());
    }
    ui::verifyModals();
    EXPECT_FALSE(second);
    EXPECT_EQ(text, QStringLiteral("Cannot load program again."));
}

namespace {
struct LockInTheWay {
    const char* name;
    // Makes the lock's folder impossible to create, for any user.
    std::function<void(const QString& home)> block;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then print the case's name instead of raw bytes.
void PrintTo(const LockInTheWay& c, std::ostream* os)
{
    *os << c.name;
}

// TestWithParam would bring in a second Test base class. WithParamInterface adds only the
// parameter to a fixture that already derives from Test.
class LockCannotBeCreated : public StartupWithoutRuntimeDir,
                            public ::testing::WithParamInterface<LockInTheWay> {};
} // namespace

TEST_P(LockCannotBeCreated, SaysWhatFailedAndIsNoSecondInstance)
{
    // The block may change environment variables that decide where the lock goes, so it must run
    // after SetUp and before instanceLockPath is asked.
    GetParam().block(m_home.path());
    const QString folder = QFileInfo(instanceLockPath()).absolutePath();
    bool started = true;
    const QStringList messages =
        ui::collectMessages([&] { started = runStartup(nullptr, QDir::currentPath()); });
    EXPECT_FALSE(started);
    // Exactly one message, naming the folder that could not be used. A lock that can't be created
    // must not be reported as a program that is already open.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Error creating lock file!\n") + folder});
    EXPECT_FALSE(QFile::exists(m_start.file(QStringLiteral("cramdeck.ini"))));
}

INSTANTIATE_TEST_SUITE_P(
    Startup, LockCannotBeCreated,
    ::testing::Values(LockInTheWay{"CacheFolderIsAFile",
                                   [](const QString& home) {
                                       // A regular file stands where a folder is needed, and
                                       // nothing can be created beneath it, not even by root. The
                                       // temporary QFile creates the file and closes it at once.
                                       // TearDown restores the variable.
                                       const QString cache = home + QStringLiteral("/cache");
                                       ASSERT_TRUE(QFile(cache).open(QIODevice::WriteOnly));
                                       qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
                                   }},
                      LockInTheWay{
                          "HomeCacheIsAFile",
                          [](const QString& home) {
                              // SetUp left XDG_CACHE_HOME unset, so this is the path the cache
                              // folder falls back to.
                              ASSERT_TRUE(QFile(home + QStringLiteral("/.cache")).open(QIODevice::WriteOnly));
                          }},
                      LockInTheWay{"RuntimeDirectoryTakesNoFiles",
                                   [](const QString&) {
                                       // /proc is no place for files, even for root.
                                       qputenv("XDG_RUNTIME_DIR", "/proc");
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// One cell of the test: which card, which side, the 16-bit index put there, and whether loading
// must warn.
struct ColourCase {
    const char* name;
    int card;        // 0 the info card
    bool answerSide; // else the question side
    int16_t index;
    bool warned;
};
void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.name;
}

class LoadColourIndex : public ::testing::TestWithParam<ColourCase> {
protected:
    TempStartDir dir;
};
} // namespace

// A colour index the program never writes, on either side of any card, opens
// with the read warning and is kept as it was; one of the table opens quietly.
TEST_P(LoadColourIndex, OutsideTheTableIsWarnedAboutAndKept)
{
    const ColourCase& c = GetParam();
    QuizDocument src;
    newQuizDocument(src);
    addQuizList(src, QStringLiteral("Paint"));
    // List 0 gets two cards after its info card, so cards 0, 1 and 2 exist and cover each position
    // the cases use.
    src.intList = 0;
    appendCard(src);
    appendCard(src);
    // The reference is taken after both appends, because a growing vector may move its cards and
    // leave an earlier reference dangling.
    Card& card = src.card(0, c.card);
    (c.answerSide ? card.intColorB : card.intColorA) = c.index;
    QByteArray bytes;
    // Writing must accept an index outside the table; only the reading side warns about it.
    ASSERT_EQ(formatQuizFile(src, bytes), QuizWrite::Ok);
    QuizDocument& doc = module1().doc;
    doc.strQuizFile = dir.file(QStringLiteral("paint.cdk"));
    writeAll(doc.strQuizFile, bytes);

    QuizLoadOutcome out;
    const QStringList messages = ui::collectMessages([&] { out = loadQuizFile(nullptr); });
    EXPECT_EQ(messages, c.warned ? QStringList{QString::fromLatin1(Msg::ReadError)} : QStringList());
    EXPECT_TRUE(out.opened);
    // Stops the test before list(0) is used if the quiz did not load exactly one list.
    ASSERT_EQ(doc.intLastList(), 0);
    // The whole cards are compared, so an odd index must survive unchanged and must not disturb
    // its neighbours. The expected side goes through asStoredCards because the info card's marks
    // are not in the file.
    EXPECT_EQ(doc.list(0).cards, asStoredCards(src.list(0).cards));
}

// The table has eight colours, so 0 to 7 are valid: 8 is the first index past the end, -1 the
// first before the start, and -32768 the lowest a 16-bit field can hold. The values 0 and 5 lie
// inside and must load without a message.
INSTANTIATE_TEST_SUITE_P(Sides, LoadColourIndex,
                         ::testing::Values(ColourCase{"QuestionEight", 1, false, 8, true},
                                           ColourCase{"AnswerEight", 1, true, 8, true},
                                           ColourCase{"AnswerNegative", 2, true, -1, true},
                                           ColourCase{"InfoCardAnswer", 0, true, 300, true},
                                           ColourCase{"InfoCardQuestion", 0, false, -32768, true},
                                           ColourCase{"AnswerBlack", 1, true, 0, false},
                                           ColourCase{"QuestionYellow", 2, false, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });
