// SPDX-License-Identifier: GPL-3.0-or-later
// Quiz files in a folder that a class shares: links, permissions, names that
// someone else placed, and saves from two machines of the same file.
#include "FaultKit.h"
#include "Module1.h"
#include "QuizFile.h"
#include "Reporter.h"
#include "ShareLock.h"
#include "SharedOperations.h"
#include "SharedState.h"
#include "TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Saves a small quiz file in a temporary folder and checks what ends up on disk, in memory and
// beside the file. SetUp writes a quiz of two lists. A typical test reads it into two documents
// with openedFrom, changes both and saves one after the other, so the second save meets a file
// newer than its own reading. The result is judged by reading the file again. Hooks of SafeFile
// and ShareLock are shared by the whole process, so what a test sets there has to be undone before
// the next one runs.
QuizDocument twoLists(const QString& path)
{
    QuizDocument doc;
    newQuizDocument(doc);
    doc.strQuizFile = path;
    for (const char* name : {"Capitals", "Rivers"}) {
        addQuizList(doc, QString::fromLatin1(name));
        // appendCard takes no list and works on the chosen one, so the new list has to be chosen
        // first. A list already holds a card at index 0, so four appends fill 1 to 4.
        doc.intList = doc.intLastList();
        for (int j = 1; j <= 4; ++j) {
            appendCard(doc);
            doc.card(doc.intList, j).varQuestion = QByteArray(name) + " question " + QByteArray::number(j);
            doc.card(doc.intList, j).varAnswer = QByteArray(name) + " answer " + QByteArray::number(j);
        }
    }
    return doc;
}

// A machine that opened the file: what the loader would have read.
QuizDocument openedFrom(const QString& path)
{
    QuizDocument doc;
    doc.strQuizFile = path;
    // EXPECT and not ASSERT, because a failing ASSERT can only return from a function without a
    // result. A failed read is reported and the test goes on.
    EXPECT_EQ(readQuizFile(path, doc).code, QuizRead::Ok);
    doc.boolFileOpen = true;
    return doc;
}

// Follows links, as stat does, and drops the file type bits: 0100664 becomes 0664. A failed stat
// leaves the zeroed struct, so the mode comes out as 0.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

class SharedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearSafeFileHooks();
        m_quiz = m_dir.file(QStringLiteral("class.cdk"));
        QuizDocument doc = twoLists(m_quiz);
        ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    }
    void TearDown() override { clearSafeFileHooks(); }
    TempStartDir m_dir;
    QString m_quiz;
};

TEST_F(SharedFolder, MarksOfTwoMachinesOnTheSameCardAreBothKept)
{
    QuizDocument a = openedFrom(m_quiz);
    // Both documents are read before either is saved, so b still lacks a's mark when its turn
    // comes. Card 2 of list 0 gets marks 4 and 30 from different sides, which only a merge within
    // the card can keep.
    QuizDocument b = openedFrom(m_quiz);
    a.card(0, 2).strMistakes.set(4, true);
    b.card(0, 2).strMistakes.set(30, true);
    b.card(1, 1).strMistakes.set(30, true);
    ASSERT_EQ(writeQuizFile(a), QuizWrite::Ok);
    ASSERT_EQ(writeQuizFile(b), QuizWrite::Ok);

    const QuizDocument disk = openedFrom(m_quiz);
    EXPECT_EQ(disk.card(0, 2).strMistakes.bytes[4], 'Y');
    EXPECT_EQ(disk.card(0, 2).strMistakes.bytes[30], 'Y');
    EXPECT_EQ(disk.card(1, 1).strMistakes.bytes[30], 'Y');
    // The second machine's memory holds the merged result too.
    EXPECT_EQ(b.card(0, 2).strMistakes.bytes[4], 'Y');
    // And the first machine's next save keeps the second's marks.
    a.card(1, 4).strMistakes.set(4, true);
    // a was opened and first saved before b's save, so its memory has no mark 30 until this save
    // merges it in.
    ASSERT_EQ(writeQuizFile(a), QuizWrite::Ok);
    const QuizDocument again = openedFrom(m_quiz);
    EXPECT_EQ(again.card(0, 2).strMistakes.bytes[30], 'Y');
    EXPECT_EQ(again.card(1, 4).strMistakes.bytes[4], 'Y');
    EXPECT_EQ(folderEntries(m_dir.path()), QStringList{QStringLiteral("class.cdk")});
}

TEST_F(SharedFolder, AnEditHereAndAMarkThereOnOneCardAreBothKept)
{
    QuizDocument teacher = openedFrom(m_quiz);
    QuizDocument student = openedFrom(m_quiz);
    teacher.card(1, 3).varAnswer = "the Danube";
    student.card(1, 3).strMistakes.set(7, true);
    ASSERT_EQ(writeQuizFile(student), QuizWrite::Ok);
    // The teacher saves last, from a reading older than the mark. The new answer must go in
    // without bringing the old marks of card 3 back.
    ASSERT_EQ(writeQuizFile(teacher), QuizWrite::Ok);
    const QuizDocument disk = openedFrom(m_quiz);
    EXPECT_EQ(disk.card(1, 3).varAnswer, "the Danube");
    EXPECT_EQ(disk.card(1, 3).strMistakes.bytes[7], 'Y');
}

TEST_F(SharedFolder, BothEditingOneCardWritesACopyAndOverwritesNothing)
{
    QuizDocument here = openedFrom(m_quiz);
    QuizDocument there = openedFrom(m_quiz);
    there.card(0, 1).varAnswer = "theirs";
    ASSERT_EQ(writeQuizFile(there), QuizWrite::Ok);
    const QByteArray theirFile = fileBytes(m_quiz);
    here.card(0, 1).varAnswer = "mine";
    // This mark clashes with nothing, yet it must reach the copy as well: the copy holds all the
    // work of this side, not just the disputed card.
    here.card(0, 2).strMistakes.set(1, true);

    QString copy;
    ASSERT_EQ(writeQuizFile(here, &copy), QuizWrite::Conflict);
    EXPECT_EQ(fileBytes(m_quiz), theirFile) << "the other machine's work is kept";
    EXPECT_EQ(QFileInfo(copy).fileName(), QStringLiteral("class (conflicting copy).cdk"));
    const QuizDocument mine = openedFrom(copy);
    EXPECT_EQ(mine.card(0, 1).varAnswer, "mine");
    EXPECT_EQ(mine.card(0, 2).strMistakes.bytes[1], 'Y');
    // In memory: the file as it now is.
    EXPECT_EQ(here.card(0, 1).varAnswer, "theirs");
}

TEST_F(SharedFolder, ACardRemovedThereWhileMarkedHereWritesACopy)
{
    QuizDocument editor = openedFrom(m_quiz);
    QuizDocument student = openedFrom(m_quiz);
    // Removes card 4 of list 0, while the mark below goes on card 1. The changes touch different
    // cards of one list and still end in a conflict, whereas a whole list added elsewhere is
    // merged.
    editor.list(0).cards.pop_back();
    ASSERT_EQ(writeQuizFile(editor), QuizWrite::Ok);
    student.card(0, 1).strMistakes.set(2, true);
    QString copy;
    ASSERT_EQ(writeQuizFile(student, &copy), QuizWrite::Conflict);
    EXPECT_EQ(openedFrom(m_quiz).list(0).intLastCard(), 3);
    EXPECT_EQ(openedFrom(copy).card(0, 1).strMistakes.bytes[2], 'Y');
}

TEST_F(SharedFolder, AListAddedThereAndMarksHereAreBothKept)
{
    QuizDocument editor = openedFrom(m_quiz);
    QuizDocument student = openedFrom(m_quiz);
    addQuizList(editor, QStringLiteral("Lakes"));
    ASSERT_EQ(writeQuizFile(editor), QuizWrite::Ok);
    student.card(1, 2).strMistakes.set(4, true);
    SaveReport report;
    ASSERT_EQ(writeQuizFile(student, nullptr, &report), QuizWrite::Ok);
    EXPECT_TRUE(report.merged);
    const QuizDocument now = openedFrom(m_quiz);
    ASSERT_EQ(now.lists.size(), 3u);
    EXPECT_EQ(now.list(2).strListName, QStringLiteral("Lakes"));
    EXPECT_FALSE(now.card(1, 2).strMistakes.isClear(4));
    EXPECT_EQ(folderEntries(m_dir.path()), QStringList{QStringLiteral("class.cdk")}) << "no copy";
}

TEST_F(SharedFolder, TheConflictMessageSaysWhereTheCopyIs)
{
    // A reference to the shared document, which saveQuizFile() without arguments saves; changes
    // made to a copy would not be part of that save.
    QuizDocument& doc = module1().doc;
    doc = openedFrom(m_quiz);
    QuizDocument there = openedFrom(m_quiz);
    there.card(0, 1).varQuestion = "theirs";
    ASSERT_EQ(writeQuizFile(there), QuizWrite::Ok);
    doc.card(0, 1).varQuestion = "mine";
    doc.boolModified = true;
    const QStringList seen = collectMessages([] { saveQuizFile(); });
    EXPECT_EQ(seen, QStringList{QStringLiteral(
                        "This quiz was changed on another computer.\n"
                        "Your work was saved beside it as \"class (conflicting copy).cdk\".")});
    EXPECT_FALSE(doc.boolModified) << "the work is safe in the copy";
}

TEST_F(SharedFolder, ASaveThroughASymbolicLinkWritesTheFileItPointsTo)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("real"));
    const QString real = m_dir.file(QStringLiteral("real/quiz.cdk"));
    ASSERT_TRUE(QFile::rename(m_quiz, real));
    // The target is relative to the link's own folder, and the link takes the quiz's old name, so
    // m_quiz now leads to real/quiz.cdk.
    ASSERT_TRUE(QFile::link(QStringLiteral("real/quiz.cdk"), m_quiz));
    QuizDocument doc = openedFrom(m_quiz);
    doc.card(0, 1).varAnswer = "through the link";
    ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    EXPECT_TRUE(QFileInfo(m_quiz).isSymLink()) << "the link stays a link";
    EXPECT_EQ(openedFrom(real).card(0, 1).varAnswer, "through the link");
    EXPECT_EQ(folderEntries(m_dir.path() + QStringLiteral("/real")), QStringList{QStringLiteral("quiz.cdk")});
}

TEST_F(SharedFolder, TheFileKeepsItsModeAndGroup)
{
    for (const mode_t mode : {mode_t(0664), mode_t(0600), mode_t(0640)}) {
        ASSERT_EQ(::chmod(QFile::encodeName(m_quiz).constData(), mode), 0);
        QuizDocument doc = openedFrom(m_quiz);
        // The mark goes false, true, false over the three modes, so the passes for 0600 and 0640
        // both save a real change to the card.
        doc.card(0, 1).strMistakes.set(0, mode == 0600);
        ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
        EXPECT_EQ(modeOf(m_quiz), mode);
    }
    // Giving a file to another user takes root, so other users skip this part. Numeric ids need no
    // accounts behind them, and the two differ so that a mix-up of owner and group would show.
    if (::geteuid() == 0) {
        // Root may give the file back to its owner and group.
        ASSERT_EQ(::chown(QFile::encodeName(m_quiz).constData(), 1234, 4321), 0);
        QuizDocument doc = openedFrom(m_quiz);
        doc.card(0, 1).strMistakes.set(9, true);
        ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
        struct stat st {};
        ::stat(QFile::encodeName(m_quiz).constData(), &st);
        EXPECT_EQ(st.st_uid, uid_t(1234));
        EXPECT_EQ(st.st_gid, gid_t(4321));
    }
}

TEST_F(SharedFolder, APlantedLinkAtTheTemporaryNameIsNotWrittenThrough)
{
    const QString victim = m_dir.file(QStringLiteral("victim.txt"));
    ASSERT_TRUE(putFile(victim, "keep me"));
    // Opening this name for writing in the plain way would follow the link and empty victim.txt.
    // The save has to succeed without writing through the link or clearing it away.
    ASSERT_TRUE(QFile::link(victim, m_quiz + QStringLiteral(".tmp")));
    QuizDocument doc = openedFrom(m_quiz);
    doc.card(0, 1).varAnswer = "saved anyway";
    ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    EXPECT_EQ(fileBytes(victim), "keep me");
    EXPECT_TRUE(QFileInfo(m_quiz + QStringLiteral(".tmp")).isSymLink())
        << "someone else's name is left alone";
    EXPECT_EQ(openedFrom(m_quiz).card(0, 1).varAnswer, "saved anyway");
}

TEST_F(SharedFolder, ALeftoverFolderOrFileAtTheTemporaryNameDoesNotBlockTheSave)
{
    for (const bool folder : {true, false}) {
        const QString tmp = m_quiz + QStringLiteral(".tmp");
        if (folder)
            ASSERT_TRUE(QDir().mkpath(tmp));
        else
            ASSERT_TRUE(putFile(tmp, "someone's leftover"));
        QuizDocument doc = openedFrom(m_quiz);
        doc.card(0, 1).varAnswer = folder ? "past a folder" : "past a file";
        ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
        EXPECT_EQ(openedFrom(m_quiz).card(0, 1).varAnswer, doc.card(0, 1).varAnswer);
        EXPECT_EQ(QFileInfo(tmp).isDir(), folder);
        if (!folder)
            EXPECT_EQ(fileBytes(tmp), "someone's leftover");
        EXPECT_EQ(folderEntries(m_dir.path()).size(), 2) << "only the quiz and the leftover";
        // The second pass puts a file at the same name, which cannot work while the folder is
        // still there.
        folder ? QDir(tmp).removeRecursively() : QFile::remove(tmp);
    }
}

TEST_F(SharedFolder, AWriteProtectedFileIsRefusedBeforeAnythingIsWritten)
{
    // Replacing a file by rename needs rights on the folder only, so 0444 on the file would not
    // stop it; the save has to heed the file's own mode.
    ASSERT_EQ(::chmod(QFile::encodeName(m_quiz).constData(), 0444), 0);
    const QByteArray before = fileBytes(m_quiz);
    bool bodyWritten = false;
    // Called when the save is about to write the body, so a flag that stays false shows that the
    // refusal came first.
    SafeFile::hooks().wrapDevice = [&](QIODevice*) -> QIODevice* {
        bodyWritten = true;
        return nullptr;
    };
    QuizDocument doc = openedFrom(m_quiz);
    doc.card(0, 1).varAnswer = "not allowed";
    EXPECT_EQ(writeQuizFile(doc), QuizWrite::Failed);
    EXPECT_FALSE(bodyWritten);
    EXPECT_EQ(fileBytes(m_quiz), before);
    EXPECT_EQ(folderEntries(m_dir.path()), QStringList{QStringLiteral("class.cdk")});
}

TEST_F(SharedFolder, ALockLeftByAKilledProcessOfThisSystemIsTakenOverAtOnce)
{
    // A process of this system takes the lock and dies without a word.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit runs no destructors and the lock is never deleted, so the lock file stays behind
        // as after a kill. It also keeps the child from running the test program's own exit
        // handlers.
        auto* lock = new ShareLock(quizLockPath(m_quiz));
        ::_exit(lock->take(1000, 30000) == ShareLock::Taken::Ok ? 0 : 1);
    }
    int status = 0;
    // Until it is waited for, a dead child still has its process id, and the lock's owner could
    // look alive.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(quizLockPath(m_quiz)));
    // Our clock moves a millisecond per reading: a take-over by staleness
    // would need 30,000 readings.
    int64_t now = 0;
    ShareLock::hooks().monotonicMs = [&now] { return ++now; };
    QuizDocument doc = openedFrom(m_quiz);
    doc.card(0, 1).varAnswer = "after a crash";
    const QuizWrite w = writeQuizFile(doc);
    // Reset before the assertion: a failed ASSERT returns from the test, and the hook would then
    // hold a reference to a counter that is gone.
    ShareLock::hooks() = ShareLock::Hooks{};
    ASSERT_EQ(w, QuizWrite::Ok);
    EXPECT_LT(now, 30000);
    EXPECT_EQ(openedFrom(m_quiz).card(0, 1).varAnswer, "after a crash");
    EXPECT_FALSE(QFileInfo::exists(quizLockPath(m_quiz))) << "no lock left behind";
}

} // namespace

namespace {
class HeldMessages : public Reporter {
public:
    void report(const QString& text) override { texts << text; }
    QStringList texts;
};

// What another machine saved meanwhile, and whether the windows here must
// show the document anew and say so: marks of other students come in
// silently, changes to what is shown are told.
struct TakenInCase {
    const char* name;
    std::function<void(QuizDocument&)> elsewhere;
    // Expected of the changed flag and of the message alike: both come, or neither does.
    bool shown;
};

class WhatASaveTakesIn : public SharedFolder, public ::testing::WithParamInterface<TakenInCase> {};
} // namespace

TEST_P(WhatASaveTakesIn, IsToldOnlyWhenWhatTheWindowsShowChanged)
{
    QuizDocument here = openedFrom(m_quiz);
    QuizDocument there = openedFrom(m_quiz);
    GetParam().elsewhere(there);
    ASSERT_EQ(writeQuizFile(there), QuizWrite::Ok);
    here.card(0, 1).strMistakes.set(2, true);
    here.boolModified = true;

    HeldMessages said;
    // Starts as the opposite of what is expected, so a save that leaves the flag untouched fails:
    // for a shown change it starts false and must become true.
    bool changed = !GetParam().shown;
    EXPECT_TRUE(saveQuizFile(here, said, &changed));
    EXPECT_EQ(changed, GetParam().shown);
    EXPECT_EQ(said.texts, GetParam().shown
                              ? QStringList{QStringLiteral(
                                    "Changes made on another computer were merged into this quiz.")}
                              : QStringList{});
    const QuizDocument disk = openedFrom(m_quiz);
    EXPECT_EQ(disk.lists, here.lists);
    EXPECT_EQ(disk.card(0, 1).strMistakes.bytes[2], 'Y');
}

INSTANTIATE_TEST_SUITE_P(
    SharedFolder, WhatASaveTakesIn,
    ::testing::Values(
        TakenInCase{"AMarkOfAnotherStudent", [](QuizDocument& d) { d.card(1, 2).strMistakes.set(9, true); },
                    false},
        TakenInCase{"AnAnswerEdited", [](QuizDocument& d) { d.card(1, 2).varAnswer = "the Rhine"; }, true},
        TakenInCase{"AListRenamed", [](QuizDocument& d) { d.list(1).strListName = QStringLiteral("Flüsse"); },
                    true},
        TakenInCase{"ACardAdded",
                    [](QuizDocument& d) {
                        // appendCard extends the chosen list, so this puts the card into Rivers,
                        // whichever list was chosen on opening.
                        d.intList = 1;
                        appendCard(d);
                    },
                    true},
        TakenInCase{"AListAdded", [](QuizDocument& d) { addQuizList(d, QStringLiteral("Mountains")); },
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// The list chosen here stays the one chosen when the other machine removed
// a list before it: by its place, the selection would now be another list.
TEST_F(SharedFolder, TheChosenListStaysChosenWhenAListBeforeItGoes)
{
    for (const bool conflict : {false, true}) {
        SCOPED_TRACE(conflict ? "after a conflict" : "after a merge");
        QuizDocument start = twoLists(m_quiz);
        addQuizList(start, QStringLiteral("Mountains"));
        // start was built in memory, while SetUp or the pass before already left a file at this
        // path; this call comes before the save over that file.
        noteReplacedFile(start);
        ASSERT_EQ(writeQuizFile(start), QuizWrite::Ok);
        QuizDocument here = openedFrom(m_quiz);
        QuizDocument there = openedFrom(m_quiz);
        // Capitals goes, so Rivers moves from place 1 to 0 and Mountains from 2 to 1. Card (1, 0)
        // there is therefore the same card as (2, 0) here, and editing both gives the conflict.
        there.lists.erase(there.lists.begin());
        there.card(1, 0).varQuestion = "edited there";
        ASSERT_EQ(writeQuizFile(there), QuizWrite::Ok);
        here.intList = 1; // Rivers
        here.boolListSelected = true;
        if (conflict)
            here.card(2, 0).varQuestion = "edited here";
        here.boolModified = true;

        const QuizWrite w = writeQuizFile(here);
        EXPECT_EQ(w, conflict ? QuizWrite::Conflict : QuizWrite::Ok);
        ASSERT_EQ(here.intLastList(), 1);
        // With three lists cut to two, Rivers is at 0, and keeping the number 1 would choose
        // Mountains. After a conflict memory holds the file's lists, so the choice must be carried
        // over there as well.
        EXPECT_EQ(here.list(here.intList).strListName, QStringLiteral("Rivers"));
        EXPECT_TRUE(here.boolListSelected);
        for (const QString& f : folderEntries(m_dir.path()))
            if (f != QStringLiteral("class.cdk"))
                QFile::remove(m_dir.file(f));
    }
}
