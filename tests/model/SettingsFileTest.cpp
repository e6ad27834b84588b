// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cctype>

namespace {
std::array<QString, kStudentSlots> openRoster()
{
    std::array<QString, kStudentSlots> s;
    s.fill(QStringLiteral("Open:"));
    return s;
}

QByteArray defaultsFor(const QByteArray& dir)
{
    QByteArray expected =
        "#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n\"\"\r\n\"\"\r\n\"" + dir +
        "\"\r\n\"" + dir + "\"\r\n#FALSE#\r\n\"\"\r\n";
    for (int i = 0; i < 50; ++i)
        expected += "\"Open:\"\r\n";
    return expected;
}
} // namespace

TEST(SettingsFile, DefaultsAreTheSixtyTwoLinesByteForByte)
{
    Settings s;
    s.strProgramDir = s.strQuizDir = QStringLiteral("/home/t/quiz");
    const QByteArray out = formatSettings(s, openRoster());
    EXPECT_EQ(out, defaultsFor("/home/t/quiz"));
    EXPECT_EQ(out.count("\r\n"), 62);
}

TEST(SettingsFile, ParseGivesBackWhatWasWritten)
{
    Settings s;
    s.boolOverUnder = false;
    s.boolReverseQA = true;
    s.boolTrackMistakes = true;
    s.boolStopDone = true;
    s.boolLockEditor = true;
    s.strProgramDir = QString::fromUtf8("/srv/caf\u00e9");
    s.strQuizDir = QStringLiteral("/srv/quizzes");
    s.strPassword = QStringLiteral("$argon2id$v=19$m=16384,t=2,p=1$abc$def");
    auto roster = openRoster();
    roster[0] = QStringLiteral("Ann");
    roster[49] = QString::fromUtf8("Zo\u00eb");
    const SettingsReadResult r = parseSettings(formatSettings(s, roster));
    ASSERT_EQ(r.code, SettingsRead::Ok);
    EXPECT_EQ(r.values.settings, s);
    EXPECT_EQ(r.values.students, roster);
}

TEST(SettingsFile, ReservedLinesMayHoldAnyTextAndExtraLinesAreIgnored)
{
    Settings s;
    QByteArray bytes = formatSettings(s, openRoster());
    bytes.replace("\"\"\r\n\"\"\r\n", "\"anything\"\r\n\"at all\"\r\n");
    bytes += "trailing junk\r\nmore\r\n";
    EXPECT_EQ(parseSettings(bytes).code, SettingsRead::Ok);
    // Line endings without CR are read as well.
    QByteArray lf = formatSettings(s, openRoster());
    lf.replace("\r\n", "\n");
    EXPECT_EQ(parseSettings(lf).code, SettingsRead::Ok);
}

struct BadSettings {
    const char* what;
    int line; // 1-based line to replace; 0 = cut to 61 lines
    QByteArray replacement;
};

class SettingsRejects : public ::testing::TestWithParam<BadSettings> {};

TEST_P(SettingsRejects, AsMalformed)
{
    Settings s;
    QList<QByteArray> lines = formatSettings(s, openRoster()).split('\n');
    lines.removeLast(); // after the final line ending
    if (GetParam().line == 0)
        lines.removeLast();
    else
        lines[GetParam().line - 1] = GetParam().replacement + '\r';
    EXPECT_EQ(parseSettings(lines.join('\n') + '\n').code, SettingsRead::Malformed) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsRejects,
    ::testing::Values(BadSettings{"61 lines", 0, {}},
                      BadSettings{"quoted text on a flag line", 1, "\"#TRUE#\""},
                      BadSettings{"lower-case flag", 3, "#true#"}, BadSettings{"number as flag", 11, "-1"},
                      BadSettings{"unquoted text", 9, "/home"}, BadSettings{"stray quote", 20, "\"Ann\"ie\""},
                      BadSettings{"open quote only", 12, "\"abc"}, BadSettings{"empty student line", 62, ""},
                      BadSettings{"flag on a text line", 13, "#FALSE#"}),
    [](const ::testing::TestParamInfo<BadSettings>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(SettingsFile, RandomBytesAndHugeLinesAreMalformedNotFatalToTheReader)
{
    EXPECT_EQ(parseSettings(QByteArray(1 << 20, 'x')).code, SettingsRead::Malformed);
    QByteArray noise;
    for (int i = 0; i < 5000; ++i)
        noise.append(char((i * 131 + 7) & 0xFF));
    EXPECT_EQ(parseSettings(noise).code, SettingsRead::Malformed);
}

TEST(SettingsFile, AMissingFileOrADirectoryCannotBeOpened)
{
    TempStartDir dir;
    EXPECT_EQ(readSettingsFile(dir.path()).code, SettingsRead::CannotOpen);
    QDir(dir.path()).mkdir(QStringLiteral("cramdeck.ini"));
    EXPECT_EQ(readSettingsFile(dir.path()).code, SettingsRead::CannotOpen);
    EXPECT_FALSE(writeSettingsFile(dir.path(), Settings{}, openRoster()));
}

TEST(SettingsFile, WriteReplacesTheFileAndLeavesNoTemporaryFile)
{
    TempStartDir dir;
    Settings s;
    ASSERT_TRUE(writeSettingsFile(dir.path(), s, openRoster()));
    s.boolMixOrder = false;
    ASSERT_TRUE(writeSettingsFile(dir.path(), s, openRoster()));
    const SettingsReadResult r = readSettingsFile(dir.path());
    ASSERT_EQ(r.code, SettingsRead::Ok);
    EXPECT_FALSE(r.values.settings.boolMixOrder);
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("cramdeck.ini.tmp"))));
}

TEST(SettingsFile, StorableTextRule)
{
    EXPECT_TRUE(isStorableSettingsText(QString::fromUtf8("Zo\u00eb O'Neil")));
    EXPECT_FALSE(isStorableSettingsText(QStringLiteral("say \"hi\"")));
    EXPECT_FALSE(isStorableSettingsText(QStringLiteral("two\rlines")));
    EXPECT_FALSE(isStorableSettingsText(QString::fromUtf8("\u0416enya")));
}

// A roster name is written between quotes on a line of its own, and the reader
// refuses the whole file when a line is longer than it takes: the longest
// storable name must come back, and a longer one must never be accepted.
TEST(SettingsFile, LongestStorableNameComesBackAndALongerOneIsRefused)
{
    TempStartDir dir;
    auto roster = openRoster();
    roster[7] = QString(kMaxSettingsTextLength, QLatin1Char('a'));
    ASSERT_TRUE(isStorableSettingsText(roster[7]));
    ASSERT_TRUE(writeSettingsFile(dir.path(), Settings{}, roster));
    const SettingsReadResult r = readSettingsFile(dir.path());
    ASSERT_EQ(r.code, SettingsRead::Ok);
    EXPECT_EQ(r.values.students[7], roster[7]);

    EXPECT_FALSE(isStorableSettingsText(QString(kMaxSettingsTextLength + 1, QLatin1Char('a'))));
}

// Two machines share one settings folder: each one's Quit keeps what the
// other changed meanwhile.
TEST(SharedSettings, QuitKeepsWhatAnotherMachineChangedMeanwhile)
{
    QTemporaryDir dir;
    Settings s;
    s.strProgramDir = dir.path();
    s.strQuizDir = dir.path();
    std::array<QString, kStudentSlots> roster;
    roster.fill(QStringLiteral("Open:"));
    ASSERT_TRUE(writeSettingsFile(dir.path(), s, roster));
    const SettingsReadResult first = readSettingsFile(dir.path());
    const SettingsReadResult second = readSettingsFile(dir.path());
    ASSERT_EQ(first.code, SettingsRead::Ok);

    // Machine one adds a student and turns tracking on, then quits.
    StoredSettings one = first.values;
    one.students[3] = QStringLiteral("Ada");
    one.settings.boolTrackMistakes = true;
    ASSERT_TRUE(writeSettingsFile(dir.path(), one.settings, one.students, first.bytes));
    // Machine two adds another student and locks the editor, then quits.
    StoredSettings two = second.values;
    two.students[7] = QStringLiteral("Grace");
    two.settings.boolLockEditor = true;
    ASSERT_TRUE(writeSettingsFile(dir.path(), two.settings, two.students, second.bytes));

    const SettingsReadResult r = readSettingsFile(dir.path());
    ASSERT_EQ(r.code, SettingsRead::Ok);
    EXPECT_EQ(r.values.students[3], QStringLiteral("Ada"));
    EXPECT_EQ(r.values.students[7], QStringLiteral("Grace"));
    EXPECT_TRUE(r.values.settings.boolTrackMistakes);
    EXPECT_TRUE(r.values.settings.boolLockEditor);
    // A slot that both changed takes the last Quit's value.
    StoredSettings three = r.values;
    three.students[3] = QStringLiteral("Alan");
    ASSERT_TRUE(writeSettingsFile(dir.path(), three.settings, three.students, first.bytes));
    EXPECT_EQ(readSettingsFile(dir.path()).values.students[3], QStringLiteral("Alan"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("cramdeck.ini")});
}

TEST(SharedSettings, TheSettingsFileKeepsItsLinkAndMode)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("shared"));
    Settings s;
    s.strProgramDir = dir.path();
    std::array<QString, kStudentSlots> roster;
    roster.fill(QStringLiteral("Open:"));
    const QString real = dir.filePath(QStringLiteral("shared/cramdeck.ini"));
    ASSERT_TRUE(writeSettingsFile(dir.filePath(QStringLiteral("shared")), s, roster));
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::WriteGroup));
    ASSERT_TRUE(QFile::link(real, dir.filePath(QStringLiteral("cramdeck.ini"))));
    roster[0] = QStringLiteral("Ada");
    ASSERT_TRUE(writeSettingsFile(dir.path(), s, roster));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("cramdeck.ini"))).isSymLink());
    EXPECT_EQ(readSettingsFile(dir.filePath(QStringLiteral("shared"))).values.students[0],
              QStringLiteral("Ada"));
    const QFileDevice::Permissions wanted =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    const QFileDevice::Permissions all = wanted | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                         QFileDevice::ReadOther | QFileDevice::WriteOther |
                                         QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(real) & all, wanted);
}

namespace {
struct FolderCase {
    const char* name;
    std::vector<const char*> folders; // made below a fresh root
    const char* stored;               // the name as the settings file gives it back
    const char* resolved;             // below the root; nullptr: none fits
};
void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class StoredFolder : public ::testing::TestWithParam<FolderCase> {};
} // namespace

TEST_P(StoredFolder, ResolvesToTheOneFolderStoredThatWay)
{
    const FolderCase& c = GetParam();
    TempStartDir root;
    for (const char* f : c.folders)
        ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromUtf8(f)));
    const QString base = QDir(root.path()).canonicalPath();
    const QString stored = base + QStringLiteral("/") + QString::fromUtf8(c.stored);
    const QString want = c.resolved ? base + QStringLiteral("/") + QString::fromUtf8(c.resolved) : QString();
    EXPECT_EQ(resolveStoredFolder(stored), want);
}

INSTANTIATE_TEST_SUITE_P(
    Names, StoredFolder,
    ::testing::Values(
        FolderCase{"ExistingNameAsItIs", {"what?"}, "what?", "what?"},
        FolderCase{"EveryLostLetter",
                   {"\xc5\x81\xc3\xb3"
                    "d\xc5\xba"},
                   "?\xc3\xb3"
                   "d?",
                   "\xc5\x81\xc3\xb3"
                   "d\xc5\xba"},
        FolderCase{"NestedNames",
                   {"\xe6\x96\x87\xe4\xbb\xb6/\xd0\x96\xd1\x83\xd0\xba/plain"},
                   "??/???/plain",
                   "\xe6\x96\x87\xe4\xbb\xb6/\xd0\x96\xd1\x83\xd0\xba/plain"},
        FolderCase{"CharacterBeyondTheBasicPlane", {"\xf0\x9f\x93\x9a"}, "?", "\xf0\x9f\x93\x9a"},
        FolderCase{
            "TwoFoldersStoredAlike", {"\xe6\x96\x87\xe4\xbb\xb6", "\xe4\xb9\xa6\xe7\xb1\x8d"}, "??", nullptr},
        FolderCase{"LengthMustMatch", {"\xe6\x96\x87\xe4\xbb\xb6"}, "???", nullptr},
        FolderCase{"KeptLettersMustMatch",
                   {"\xc5\x81\xc3\xb3"
                    "d\xc5\xba"},
                   "?od?",
                   nullptr},
        FolderCase{"RemovedFolderWithoutQuestionMarks", {}, "gone", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredFolders, NamesThatCannotBeResolvedFallBackToWhereTheFileWasFound)
{
    TempStartDir root;
    const QString base = QDir(root.path()).canonicalPath();
    ASSERT_TRUE(QDir(base).mkpath(QString::fromUtf8("\xe6\x96\x87\xe4\xbb\xb6")));
    ASSERT_TRUE(QDir(base).mkpath(QString::fromUtf8("\xe4\xb9\xa6\xe7\xb1\x8d")));
    const QString found = base + QString::fromUtf8("/\xe6\x96\x87\xe4\xbb\xb6");

    // The folder the file was found in wins over a sibling stored alike.
    Settings s;
    s.strProgramDir = base + QStringLiteral("/??");
    s.strQuizDir = base + QStringLiteral("/??/gone?");
    resolveStoredFolders(s, found);
    EXPECT_EQ(s.strProgramDir, found);
    EXPECT_EQ(s.strQuizDir, found);

    // A program folder that fits nothing stands for the folder of the file.
    s.strProgramDir = QStringLiteral("/nowhere/???");
    s.strQuizDir = base + QStringLiteral("/??");
    resolveStoredFolders(s, found);
    EXPECT_EQ(s.strProgramDir, found);
    EXPECT_EQ(s.strQuizDir, found); // two folders fit "??"

    // Names without "?" are the user's own: a removed folder stays as given.
    s.strProgramDir = base + QStringLiteral("/removed");
    s.strQuizDir = base + QStringLiteral("/removed too");
    resolveStoredFolders(s, found);
    EXPECT_EQ(s.strProgramDir, base + QStringLiteral("/removed"));
    EXPECT_EQ(s.strQuizDir, base + QStringLiteral("/removed too"));
}
