// SPDX-License-Identifier: GPL-3.0-or-later
// A write is on the disk before it replaces the old file: the new content is
// synced, then renamed over the target, then the folder is synced so that
// the rename itself survives a power cut.
#include "FaultKit.h"
#include "SafeFile.h"
#include "SettingsFile.h"
#include "SharedOperations.h"
#include "SharedState.h"
#include "TempDir.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

struct Writer {
    const char* name;
    // Writes into dir and returns the target's path.
    std::function<QString(const QString& dir)> write;
};
void PrintTo(const Writer& w, std::ostream* os)
{
    *os << w.name;
}

QString quizSave(const QString& dir)
{
    QuizDocument& doc = module1().doc;
    newQuizDocument(doc);
    doc.strQuizFile = QDir(dir).filePath(QStringLiteral("synced.cdk"));
    addQuizList(doc, QStringLiteral("Birds"));
    EXPECT_TRUE(saveQuizFile());
    return doc.strQuizFile;
}

QString settingsWrite(const QString& dir)
{
    module1().settings.strProgramDir = dir;
    EXPECT_TRUE(writeSettings());
    return QDir(dir).filePath(QString::fromLatin1(kSettingsFileName));
}

// What an open descriptor refers to.
QString pathOf(int fd)
{
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}

class DurableWrite : public ::testing::TestWithParam<Writer> {
protected:
    void SetUp() override { clearSafeFileHooks(); }
    void TearDown() override { clearSafeFileHooks(); }
    TempStartDir m_dir;
};

TEST_P(DurableWrite, SyncsTheNewContentBeforeTheRenameAndTheFolderAfterIt)
{
    QStringList calls;
    SafeFile::hooks().sync = [&calls](int fd) {
        calls << QStringLiteral("sync ") + pathOf(fd);
        return ::fsync(fd);
    };
    SafeFile::hooks().rename = [&calls](const char* from, const char* to) {
        calls << QStringLiteral("rename ") + QFile::decodeName(from) + QStringLiteral(" -> ") +
                     QFile::decodeName(to);
        return std::rename(from, to);
    };
    const QString dir = QDir(m_dir.path()).canonicalPath();
    const QString target = GetParam().write(dir);
    // The quiz's temporary name carries this process's token.
    const QString temp = std::string(GetParam().name) == "QuizSave" ? SafeFile::tokenTemp(target)
                                                                    : target + QStringLiteral(".tmp");
    EXPECT_EQ(calls, QStringList({QStringLiteral("sync ") + temp,
                                  QStringLiteral("rename ") + temp + QStringLiteral(" -> ") + target,
                                  QStringLiteral("sync ") + dir}));
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(temp));
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, DurableWrite,
                         ::testing::Values(Writer{"QuizSave", quizSave},
                                           Writer{"SettingsWrite", settingsWrite}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
