// SPDX-License-Identifier: GPL-3.0-or-later
// The settings write at Quit meets the faults the machine can cause; the
// settings file from the last run must come through whole, since a torn one
// would stop the next start.
#include "FaultKit.h"
#include "SettingsFile.h"
#include "SharedOperations.h"
#include "SharedState.h"
#include "TempDir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString kWriteIni = QString::fromLatin1(Msg::WriteIni);
const QString kWriteFile = QString::fromLatin1(Msg::WriteFile);

struct IniFault {
    const char* name;
    std::function<void(const QString& iniPath)> inject;
    bool needsFile = false; // a fault of the file already there
};

void PrintTo(const IniFault& f, std::ostream* os)
{
    *os << f.name;
}

const IniFault kFaults[] = {
    {"TemporaryFileCannotBeCreated", [](const QString&) { failTempCreation(); }},
    {"DeviceFullAtFirstByte", [](const QString&) { failAfter(0); }},
    {"DeviceFullPartWay", [](const QString&) { failAfter(300); }},
    {"DiskFull", [](const QString&) { diskFull(); }},
    {"FlushFails", [](const QString&) { SafeFile::hooks().failFlush = [] { return true; }; }},
    {"RenameFails", [](const QString&) { refuseRename(); }},
    {"SyncFails", [](const QString&) { failSync(); }},
    {"SettingsFileWriteProtected",
     [](const QString& ini) { QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::ReadGroup); },
     true},
};

bool hasDevFull(const IniFault& f)
{
    return std::string(f.name) != "DiskFull" || QFileInfo::exists(QStringLiteral("/dev/full"));
}

class IniWriteFault : public ::testing::TestWithParam<IniFault> {
protected:
    void SetUp() override
    {
        clearSafeFileHooks();
        Module1& m = module1();
        m.settings.strProgramDir = m_dir.path();
        m.settings.strQuizDir = m_dir.path();
        ASSERT_TRUE(writeSettings());
        m_previous = fileBytes(ini());
        // What this run changed in memory, and would lose.
        m.settings.boolMixOrder = false;
        m.roster.strStudent[4] = QStringLiteral("Ann");
    }
    void TearDown() override { clearSafeFileHooks(); }
    QString ini() const { return m_dir.file(QString::fromLatin1(kSettingsFileName)); }

    TempStartDir m_dir;
    QByteArray m_previous;
};

TEST_P(IniWriteFault, QuitReportsAndKeepsThePreviousSettingsFile)
{
    if (!hasDevFull(GetParam()))
        GTEST_SKIP() << "no /dev/full here";
    GetParam().inject(ini());
    EXPECT_EQ(collectMessages([] { runQuit(nullptr); }), QStringList{kWriteIni});
    EXPECT_EQ(fileBytes(ini()), m_previous);
    const SettingsReadResult r = readSettingsFile(m_dir.path());
    ASSERT_EQ(r.code, SettingsRead::Ok) << "the next start would fail";
    EXPECT_TRUE(r.values.settings.boolMixOrder);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, IniWriteFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// The first run cannot write its settings file: the start stops with the
// fatal settings error and leaves no settings file behind.
class FirstRunWriteFault : public ::testing::TestWithParam<IniFault> {
protected:
    void SetUp() override { clearSafeFileHooks(); }
    void TearDown() override
    {
        clearSafeFileHooks();
        releaseInstanceLock();
    }
    TempStartDir m_dir;
};

TEST_P(FirstRunWriteFault, IsFatalAndCreatesNoSettingsFile)
{
    if (!hasDevFull(GetParam()))
        GTEST_SKIP() << "no /dev/full here";
    const QString ini = m_dir.file(QString::fromLatin1(kSettingsFileName));
    GetParam().inject(ini);
    bool started = true;
    EXPECT_EQ(collectMessages([&] { started = runStartup(nullptr, QDir::currentPath()); }),
              QStringList{QString::fromLatin1(Msg::FatalIni) + QLatin1Char('\n') + ini});
    EXPECT_FALSE(started);
    EXPECT_FALSE(QFileInfo::exists(ini));
}

std::vector<IniFault> firstRunFaults()
{
    std::vector<IniFault> out;
    for (const IniFault& f : kFaults)
        if (!f.needsFile)
            out.push_back(f);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, FirstRunWriteFault, ::testing::ValuesIn(firstRunFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

// The directory of line 9 was removed during the run: nothing is written
// anywhere else in its place.
TEST(IniWriteFaultDirectory, ProgramDirectoryGoneReportsAndWritesNowhere)
{
    TempStartDir start;
    Module1& m = module1();
    const QString gone = start.file(QStringLiteral("was-here"));
    ASSERT_TRUE(QDir().mkpath(gone));
    m.settings.strProgramDir = gone;
    ASSERT_TRUE(QDir(gone).removeRecursively());

    EXPECT_EQ(collectMessages([] { runQuit(nullptr); }), QStringList{kWriteIni});
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_FALSE(QFileInfo::exists(start.file(QString::fromLatin1(kSettingsFileName))));
}

// A quiz save that fails at Quit is reported, and the settings are still
// written afterwards.
TEST(IniWriteFaultQuit, FailedQuizSaveStillWritesTheSettings)
{
    TempStartDir dir;
    clearSafeFileHooks();
    Module1& m = module1();
    m.settings.strProgramDir = dir.path();
    ASSERT_TRUE(writeSettings());
    m.roster.strStudent[0] = QStringLiteral("Bob");

    const QString quiz = dir.file(QStringLiteral("unsaved.cdk"));
    newQuizDocument(m.doc);
    m.doc.strQuizFile = quiz;
    addQuizList(m.doc, QStringLiteral("Birds"));
    // The first write (the quiz) fails at the rename, the second goes through.
    int renames = 0;
    SafeFile::hooks().rename = [&renames](const char* from, const char* to) {
        if (++renames == 1) {
            errno = EACCES;
            return -1;
        }
        return std::rename(from, to);
    };

    // The work goes to a copy in the user's data folder (the second write),
    // and the message says where; the settings are the third.
    const QString copy =
        qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/cramdeck/unsaved (saved copy).cdk");
    EXPECT_EQ(collectMessages([] { runQuit(nullptr); }),
              QStringList{kWriteFile + QLatin1Char('\n') + quiz +
                          QStringLiteral("\nYour work was saved as \"") + copy + QStringLiteral("\".")});
    clearSafeFileHooks();
    EXPECT_EQ(renames, 3);
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(quiz));
    EXPECT_TRUE(m.doc.boolNewFile);
    const SettingsReadResult r = readSettingsFile(dir.path());
    ASSERT_EQ(r.code, SettingsRead::Ok);
    EXPECT_EQ(r.values.students[0], QStringLiteral("Bob"));
}

} // namespace
