#include "MessageWindow.h"
#include "SharedOperations.h"
#include "QuizFile.h"
#include "SettingsFile.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"

#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class Startup : public ::testing::Test {
protected:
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
    ASSERT_TRUE(runStartup(nullptr));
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
    module1().roster.intStudent = 3;
    ASSERT_TRUE(runStartup(nullptr));
    EXPECT_EQ(module1().settings, s);
    EXPECT_EQ(module1().roster.strStudent[3], QStringLiteral("Ann"));
    EXPECT_EQ(module1().roster.intStudent, 0);
}

TEST_F(Startup, AMalformedFileIsFatalAndLeftUntouched)
{
    QByteArray bytes = formatSettings(Settings{}, {});
    bytes.chop(bytes.size() - bytes.lastIndexOf("\r\n", bytes.size() - 3) - 2); // 61 lines
    writeAll(dir.file(QStringLiteral("cramdeck.ini")), bytes);
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    EXPECT_FALSE(runStartup(nullptr));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Fatal .ini file error!"));
    EXPECT_EQ(readAll(dir.file(QStringLiteral("cramdeck.ini"))), bytes);
}

TEST_F(Startup, ASecondInstanceShowsTheNoticeAndTouchesNothing)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QLockFile first(QDir(runtime).filePath(QStringLiteral("cramdeck.lock")));
    ASSERT_TRUE(first.tryLock(0));
    QString text;
    ui::expectModal(QStringLiteral("The requested application is already open"), [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        text = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(runStartup(nullptr));
    ui::verifyModals();
    EXPECT_EQ(text, QStringLiteral("Cannot load program again."));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("cramdeck.ini"))));
    EXPECT_TRUE(first.isLocked());
}

TEST_F(Startup, QuitRewritesTheSameLinesWithReservedLinesEmptied)
{
    ASSERT_TRUE(runStartup(nullptr));
    QByteArray original = readAll(dir.file(QStringLiteral("cramdeck.ini")));
    QByteArray withReserved = original;
    withReserved.replace("\"\"\r\n\"\"\r\n", "\"x\"\r\n\"y\"\r\n");
    writeAll(dir.file(QStringLiteral("cramdeck.ini")), withReserved);
    releaseInstanceLock();
    module1().reset();
    ASSERT_TRUE(runStartup(nullptr));
    QDir::setCurrent(QDir::tempPath()); // Quit goes back to the program directory itself
    runQuit(nullptr);
    EXPECT_EQ(readAll(dir.file(QStringLiteral("cramdeck.ini"))), original);
}

TEST_F(Startup, QuitReportsAProgramDirectoryThatIsGone)
{
    ASSERT_TRUE(runStartup(nullptr));
    module1().settings.strProgramDir = dir.file(QStringLiteral("removed"));
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    runQuit(nullptr);
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Error writing .ini file."));
}

TEST_F(Startup, QuitGoesOnWhenTheQuizCannotBeSaved)
{
    ASSERT_TRUE(runStartup(nullptr));
    const QByteArray before = readAll(dir.file(QStringLiteral("cramdeck.ini")));
    QuizDocument& doc = module1().doc;
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("L"));
    doc.strQuizFile = dir.file(QStringLiteral("no/such/dir/q.cdk"));
    module1().settings.boolReverseQA = true;
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    runQuit(nullptr);
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Error writing file!"));
    EXPECT_TRUE(doc.boolModified);
    EXPECT_TRUE(doc.boolNewFile);
    EXPECT_NE(readAll(dir.file(QStringLiteral("cramdeck.ini"))), before);
    EXPECT_EQ(parseSettings(readAll(dir.file(QStringLiteral("cramdeck.ini")))).values.settings.boolReverseQA,
              true);
}

TEST_F(Startup, SaveWritesOnlyWhenNeededAndReplacesTheFileInOneStep)
{
    QuizDocument& doc = module1().doc;
    doc.strQuizFile = dir.file(QStringLiteral("q.cdk"));
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("L"));
    ASSERT_TRUE(saveQuizFile());
    EXPECT_FALSE(doc.boolModified);
    EXPECT_FALSE(doc.boolNewFile);
    const QByteArray first = readAll(doc.strQuizFile);
    EXPECT_EQ(first.size(), 111);
    // Nothing changed: nothing written, no temporary file.
    QFile::remove(doc.strQuizFile);
    ASSERT_TRUE(saveQuizFile());
    EXPECT_FALSE(QFile::exists(doc.strQuizFile));
    EXPECT_FALSE(QFile::exists(doc.strQuizFile + QStringLiteral(".tmp")));
    writeAll(doc.strQuizFile, first);

    doc.intList = 0;
    appendCard(doc);
    doc.boolModified = true;
    ASSERT_TRUE(saveQuizFile());
    EXPECT_GT(readAll(doc.strQuizFile).size(), first.size());
    EXPECT_FALSE(QFile::exists(doc.strQuizFile + QStringLiteral(".tmp")));
}

TEST_F(Startup, SavingAVanishedFileFailsAndKeepsTheTemporaryCopy)
{
    QuizDocument& doc = module1().doc;
    doc.strQuizFile = dir.file(QStringLiteral("q.cdk"));
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("L"));
    ASSERT_TRUE(saveQuizFile());
    QFile::remove(doc.strQuizFile);
    doc.boolModified = true;
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    EXPECT_FALSE(saveQuizFile());
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Error writing file!"));
    EXPECT_TRUE(doc.boolModified);
    EXPECT_FALSE(QFile::exists(doc.strQuizFile));
    QuizDocument copy;
    EXPECT_EQ(readQuizFile(doc.strQuizFile + QStringLiteral(".tmp"), copy).code, QuizRead::Ok);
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
    doc.card(0, 1).varQuestion = QByteArray(70000, 'q');
    doc.boolModified = true;
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    EXPECT_FALSE(saveQuizFile());
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Error writing file!"));
    EXPECT_TRUE(doc.boolModified);
    EXPECT_EQ(doc.card(0, 1).varQuestion.size(), 70000);
    EXPECT_EQ(readAll(doc.strQuizFile), before);
}

TEST_F(Startup, LoadReportsAFileThatIsNotAQuiz)
{
    QuizDocument& doc = module1().doc;
    doc.strQuizFile = dir.file(QStringLiteral("notes.cdk"));
    writeAll(doc.strQuizFile, "just some text");
    doc.boolListSelected = true;
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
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
    QuizDocument src;
    newQuizDocument(src);
    addQuizList(src, QStringLiteral("Birds"));
    QByteArray bytes;
    formatQuizFile(src, bytes);
    QuizDocument& doc = module1().doc;
    doc.strQuizFile = dir.file(QStringLiteral("cut.cdk"));
    writeAll(doc.strQuizFile, bytes.left(bytes.size() - 16));
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    const QuizLoadOutcome out = loadQuizFile(nullptr);
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("There was an Error Reading this File!"));
    EXPECT_TRUE(out.opened);
    EXPECT_TRUE(doc.boolFileOpen);
    EXPECT_EQ(out.entries, QStringList{QStringLiteral("Birds (0 Questions)")});
}
