// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz save meets every fault the machine can cause on its way to disk;
// the teacher's previous file must come through each one whole.
#include "FaultKit.h"
#include "QuizFile.h"
#include "SharedOperations.h"
#include "SharedState.h"
#include "TempDir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString kWriteFile = QString::fromLatin1(Msg::WriteFile);

struct SaveFault {
    const char* name;
    // Puts the fault in place for a save of `path`.
    std::function<void(const QString& path)> inject;
    // Takes it away again, as the user would once told.
    std::function<void(const QString& path)> undo;
    bool hitsNewFile = true;
};

void PrintTo(const SaveFault& f, std::ostream* os)
{
    *os << f.name;
}

void noUndo(const QString&)
{
    clearSafeFileHooks();
}

const SaveFault kFaults[] = {
    {"TemporaryFileCannotBeCreated", [](const QString&) { failTempCreation(); }, noUndo},
    {"DeviceFullAtFirstByte", [](const QString&) { failAfter(0); }, noUndo},
    {"DeviceFullPartWay", [](const QString&) { failAfter(37); }, noUndo},
    {"DiskFull", [](const QString&) { diskFull(); }, noUndo},
    {"FlushFails", [](const QString&) { SafeFile::hooks().failFlush = [] { return true; }; }, noUndo},
    {"RenameFails", [](const QString&) { refuseRename(); }, noUndo},
    {"SyncFails", [](const QString&) { failSync(); }, noUndo},
    {"QuizFileBecameReadOnly",
     [](const QString& path) {
         QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
     },
     [](const QString& path) {
         QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
     }},
};

// A document with two lists, some marks and an RTF side, so a torn write
// could not pass for the whole file.
void fillDocument(QuizDocument& doc, const QString& path)
{
    newQuizDocument(doc);
    doc.strQuizFile = path;
    addQuizList(doc, QStringLiteral("Capitals"));
    doc.intList = 0;
    appendCard(doc);
    doc.card(0, 1).varQuestion = "{\\rtf1\\ansi France\\par}";
    doc.card(0, 1).varAnswer = "Paris";
    doc.card(0, 1).strMistakes.set(3, true);
    addQuizList(doc, QStringLiteral("Verbs"));
}

class QuizSaveFault : public ::testing::TestWithParam<std::tuple<SaveFault, bool>> {
protected:
    void SetUp() override { clearSafeFileHooks(); }
    void TearDown() override { clearSafeFileHooks(); }
    TempStartDir m_dir;
};

TEST_P(QuizSaveFault, ReportsKeepsFlagsAndLeavesThePreviousFileWhole)
{
    const auto& [fault, newFile] = GetParam();
    if (std::string(fault.name) == "DiskFull" && !QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";

    const QString path = m_dir.file(QStringLiteral("teacher.cdk"));
    QuizDocument& doc = module1().doc;
    fillDocument(doc, path);
    ASSERT_TRUE(saveQuizFile());
    const QByteArray previous = fileBytes(path);
    ASSERT_FALSE(previous.isEmpty());

    if (newFile) {
        // A new document that the user agreed may replace the file there.
        fillDocument(doc, path);
        noteReplacedFile(doc);
        doc.card(0, 1).varAnswer = "Lyon";
    } else {
        doc.card(0, 1).varAnswer = "Paris, on the Seine";
        doc.boolModified = true;
    }
    fault.inject(path);
    bool saved = true;
    const QStringList messages = collectMessages([&] { saved = saveQuizFile(); });

    EXPECT_FALSE(saved);
    EXPECT_EQ(messages, QStringList{kWriteFile});
    EXPECT_TRUE(doc.boolModified);
    EXPECT_EQ(doc.boolNewFile, newFile);
    EXPECT_EQ(folderEntries(m_dir.path()), QStringList{QStringLiteral("teacher.cdk")})
        << "a failed save leaves nothing behind";
    fault.undo(path);
    EXPECT_EQ(fileBytes(path), previous) << "the previous file changed";

    // With the fault gone, the next save tries again and succeeds.
    EXPECT_TRUE(collectMessages([&] { EXPECT_TRUE(saveQuizFile()); }).isEmpty());
    EXPECT_FALSE(doc.boolModified);
    EXPECT_FALSE(doc.boolNewFile);
    QuizDocument back;
    ASSERT_EQ(readQuizFile(path, back).code, QuizRead::Ok);
    EXPECT_EQ(back.lists, asStored(doc.lists));
}

// Each fault meets a changed file and a new file saved over an old one (a new
// file does not need the old one to be there, so a vanished one is no fault).
std::vector<std::tuple<SaveFault, bool>> faultCases()
{
    std::vector<std::tuple<SaveFault, bool>> cases;
    for (const SaveFault& f : kFaults) {
        cases.emplace_back(f, false);
        if (f.hitsNewFile)
            cases.emplace_back(f, true);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, QuizSaveFault, ::testing::ValuesIn(faultCases()), [](const auto& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) ? "_NewFileOverOld" : "_ChangedFile");
});

// A file removed while open leaves nothing to replace: the save does not make
// up a file the user no longer has, keeps the work whole beside it and says
// where.
TEST(QuizSaveVanished, KeepsTheNewContentAsACopyAndSaysWhere)
{
    TempStartDir dir;
    const QString path = dir.file(QStringLiteral("gone.cdk"));
    QuizDocument& doc = module1().doc;
    fillDocument(doc, path);
    ASSERT_TRUE(saveQuizFile());
    doc.card(0, 1).varAnswer = "Paris, on the Seine";
    doc.boolModified = true;
    ASSERT_TRUE(QFile::remove(path));

    const QStringList seen = collectMessages([] { saveQuizFile(); });
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].startsWith(kWriteFile + QLatin1Char('\n'))) << seen[0].toStdString();
    EXPECT_TRUE(seen[0].contains(QStringLiteral("gone (saved copy).cdk"))) << seen[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("gone (saved copy).cdk")});
    QuizDocument kept;
    ASSERT_EQ(readQuizFile(dir.file(QStringLiteral("gone (saved copy).cdk")), kept).code, QuizRead::Ok);
    EXPECT_EQ(kept.lists, asStored(doc.lists));
}

} // namespace
