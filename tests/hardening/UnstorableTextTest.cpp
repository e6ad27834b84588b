// SPDX-License-Identifier: GPL-3.0-or-later
// Values the file format cannot hold must never turn into a corrupt file.
#include "FaultKit.h"
#include "QuizFile.h"
#include "SettingsFile.h"
#include "SharedOperations.h"
#include "SharedState.h"
#include "TempDir.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Puts text the stored formats cannot take into the shared document or settings, saves it, and
// judges the result by reading the file back. An oversized card side must make the save fail with
// a message and leave the earlier file as it was. A character that a list name or setting cannot
// hold becomes a question mark, and the save goes through. The quiz tests work on module1().doc,
// so each first builds a new document there and points it at its own temporary folder.
const QString kWriteFile = QString::fromLatin1(Msg::WriteFile);

void oneCardDocument(QuizDocument& doc, const QString& path)
{
    newQuizDocument(doc);
    doc.strQuizFile = path;
    addQuizList(doc, QStringLiteral("Long"));
    // appendCard is given no list, so the current one has to be set first; index 0 is the list
    // just added.
    doc.intList = 0;
    appendCard(doc);
}

struct LongSide {
    const char* name;
    bool question;
    qsizetype size;
    bool fits;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of LongSide; a failure
// then shows the case's name instead of raw bytes.
void PrintTo(const LongSide& p, std::ostream* os)
{
    *os << p.name;
}

class LongCardSide : public ::testing::TestWithParam<LongSide> {};

TEST_P(LongCardSide, FitsWholeOrIsRefusedWithThePreviousFileKept)
{
    const LongSide& p = GetParam();
    TempStartDir dir;
    const QString path = dir.file(QStringLiteral("long.cdk"));
    QuizDocument& doc = module1().doc;
    oneCardDocument(doc, path);
    // This first save, with the card still short, leaves a whole file to compare with after a
    // refusal.
    ASSERT_TRUE(saveQuizFile());
    const QByteArray previous = fileBytes(path);

    QByteArray side(p.size, 'x');
    side[0] = '{';
    (p.question ? doc.card(0, 1).varQuestion : doc.card(0, 1).varAnswer) = side;
    // The side went straight into the card, so the flag is set by hand; a refused save must leave
    // it set.
    doc.boolModified = true;
    bool saved = false;
    const QStringList messages = collectMessages([&] { saved = saveQuizFile(); });

    QuizDocument back;
    // Read in both outcomes: saved or refused, the path must hold a complete quiz.
    const QuizRead code = readQuizFile(path, back).code;
    ASSERT_EQ(code, QuizRead::Ok) << "the file on disk is not whole";
    if (p.fits) {
        EXPECT_TRUE(saved);
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(back.lists, asStored(doc.lists));
    } else {
        EXPECT_FALSE(saved);
        EXPECT_EQ(messages, QStringList{kWriteFile + QStringLiteral("\nCard 1 in list Long is too long.")});
        EXPECT_TRUE(doc.boolModified);
        EXPECT_EQ(fileBytes(path), previous);
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".tmp")));
    }
}

// 65535 is the largest count two bytes can hold, so the cases sit right at that edge for both
// sides of the card. 200000 lies several wraps beyond it: cut to two bytes it would pass for 3392.
INSTANTIATE_TEST_SUITE_P(Sizes, LongCardSide,
                         ::testing::Values(LongSide{"Question65535", true, 65535, true},
                                           LongSide{"Answer65535", false, 65535, true},
                                           LongSide{"Question65536", true, 65536, false},
                                           LongSide{"Answer65536", false, 65536, false},
                                           LongSide{"Answer200000", false, 200000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name with characters outside the code page is stored with "?" for each
// of them; the counts in the file follow the bytes written, not the
// characters typed.
TEST(ListNameOutsideCodePage, IsStoredWithQuestionMarksInAWholeFile)
{
    TempStartDir dir;
    const QString path = dir.file(QStringLiteral("names.cdk"));
    QuizDocument& doc = module1().doc;
    newQuizDocument(doc);
    doc.strQuizFile = path;
    addQuizList(doc, QString::fromUtf8("\u0416\u0443\u043a \U0001F41E caf\u00e9"));
    addQuizList(doc, QStringLiteral("Second"));
    EXPECT_TRUE(collectMessages([] { EXPECT_TRUE(saveQuizFile()); }).isEmpty());

    QuizDocument back;
    const QuizReadResult r = readQuizFile(path, back);
    ASSERT_EQ(r.code, QuizRead::Ok);
    ASSERT_EQ(back.lists.size(), 2u);
    EXPECT_EQ(back.list(0).strListName, QString::fromUtf8("??? ? caf\u00e9"));
    EXPECT_EQ(back.list(1).strListName, QStringLiteral("Second"));
    EXPECT_EQ(r.entries.first(), QString::fromUtf8("??? ? caf\u00e9 (0 Questions)"));
}

} // namespace

namespace {

struct IniText {
    const char* name;
    std::function<void(Module1&, const QString&)> set;
    std::function<QString(const StoredSettings&)> get;
};

void PrintTo(const IniText& p, std::ostream* os)
{
    *os << p.name;
}

const IniText kIniTexts[] = {
    {"QuizDirectory", [](Module1& m, const QString& t) { m.settings.strQuizDir = t; },
     [](const StoredSettings& s) { return s.settings.strQuizDir; }},
    {"ProgramDirectory", [](Module1& m, const QString& t) { m.settings.strProgramDir = t; },
     [](const StoredSettings& s) { return s.settings.strProgramDir; }},
    {"Student", [](Module1& m, const QString& t) { m.roster.strStudent[7] = t; },
     [](const StoredSettings& s) { return s.students[7]; }},
};

class IniTextOutsideTheFormat : public ::testing::TestWithParam<IniText> {};

// A directory may be named with a double quote or a line break; the settings
// file written at Quit must still read at the next start.
TEST_P(IniTextOutsideTheFormat, IsStoredWithQuestionMarksAndTheFileStillReads)
{
    TempStartDir dir;
    Module1& m = module1();
    m.settings.strProgramDir = dir.path();
    m.settings.strQuizDir = dir.path();
    // Set after the two defaults above, which would otherwise overwrite the odd directory name.
    GetParam().set(m, QStringLiteral("/home/t/my \"best\"\r\nquizzes \u0416"));
    // Into the folder at hand: the program directory itself may be the odd name.
    ASSERT_TRUE(writeSettingsFile(dir.path(), m.settings, m.roster.strStudent));

    const SettingsReadResult r = readSettingsFile(dir.path());
    ASSERT_EQ(r.code, SettingsRead::Ok);
    // The closing quote, the carriage return and the line feed each give one "?", hence three in a
    // row after "best".
    EXPECT_EQ(GetParam().get(r.values), QStringLiteral("/home/t/my ?best???quizzes ?"));
    EXPECT_EQ(r.values.students[0], QStringLiteral("Open:"));
    // A line break let through from the value would raise this count.
    EXPECT_EQ(fileBytes(dir.file(QString::fromLatin1(kSettingsFileName))).count("\r\n"), kSettingsLines);
}

INSTANTIATE_TEST_SUITE_P(Fields, IniTextOutsideTheFormat, ::testing::ValuesIn(kIniTexts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
