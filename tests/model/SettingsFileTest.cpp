#include "SettingsFile.h"

#include "TempDir.h"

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
    QByteArray expected = "#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n\"\"\r\n\"\"\r\n\"" + dir +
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
    ::testing::Values(BadSettings{"61 lines", 0, {}}, BadSettings{"quoted text on a flag line", 1, "\"#TRUE#\""},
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
