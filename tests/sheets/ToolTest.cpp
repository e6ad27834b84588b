// SPDX-License-Identifier: GPL-3.0-or-later
// cramdeck-tool as a script runs it: the real program, its output and its
// exit status.
#include "CsvExport.h"
#include "ListMetadata.h"
#include "QuizFile.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Starts the built cramdeck-tool in a temporary folder of each test's own and checks its exit
// status, its two output streams and the files it leaves. The tool helper points the configuration
// folder into that temporary folder, so the settings of whoever runs the tests play no part. Tests
// that need a quiz mostly make one with the import command, then read it back with readQuizFile or
// run a further command on it. Two tables feed the parameterized tests, one of file contents and
// one of wrong command lines. The statuses expected are 0 for success, 1 for a failure, 2 for a
// wrong command line and 3 when check or info meets a quiz that is cut short.
struct ToolRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program to its end and collects what it printed. A relative path in args is taken from
// dir, and a crash comes back as status -1.
ToolRun tool(const QStringList& args, const QString& dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With this the tool looks for its settings in config/cramdeck under dir, which is where the
    // results test writes them.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/config"));
    // A value inherited from the shell could otherwise lead the tool to another settings folder.
    env.remove(QStringLiteral("CRAMDECK_SETTINGS_DIR"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CRAMDECK_TOOL), args);
    // ADD_FAILURE marks the test as failed without returning, so the caller still gets a ToolRun
    // to look at.
    if (!p.waitForFinished(60000))
        ADD_FAILURE() << "cramdeck-tool did not finish";
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// CRAMDECK_TEST_DATA has to be a string literal, since it is joined to the next one at compile
// time.
QString fixture(const char* name)
{
    return QStringLiteral(CRAMDECK_TEST_DATA "/sheets/") + QString::fromLatin1(name);
}

// A file that cannot be opened reads as empty, so a comparison means something only when one side
// is known to hold bytes.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// googletest makes a new fixture object for each test, so every test gets an empty folder, which
// is removed with its contents when the object goes. The paths from file() are absolute, and the
// tests that compare messages rely on the tool repeating them as given.
class Tool : public ::testing::Test {
protected:
    QString file(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(Tool, ImportsIntoANewQuizThenOntoTheNamedListAndTellsWhere)
{
    const QString quiz = file("french.cdk");
    ToolRun r = tool({QStringLiteral("import"), fixture("words.xlsx"), quiz, QStringLiteral("--list"),
                      QStringLiteral("French")},
                     dir.path());
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QByteArray("6 Cards went into French. The heading row was left out.\n"));
    // The same list again: the cards go onto its end.
    r = tool({QStringLiteral("import"), fixture("words-comma-1252.csv"), quiz, QStringLiteral("--list"),
              QStringLiteral("French")},
             dir.path());
    EXPECT_EQ(r.status, 0);
    // Without --list the list is named after the sheet, here "unicode" from unicode.ods. No
    // heading row was found in it, so the message has no second sentence.
    r = tool({QStringLiteral("import"), fixture("unicode.ods"), quiz}, dir.path());
    EXPECT_EQ(r.out, QByteArray("2 Cards went into unicode.\n"));

    r = tool({QStringLiteral("info"), quiz}, dir.path());
    EXPECT_EQ(r.status, 0);
    // French has the 6 cards of each of the two imports, which shows that the second one added to
    // the list and did not replace it.
    EXPECT_EQ(r.out, QByteArray("French (12 Questions)\nunicode (2 Questions)\n"));
    // The file is the program's own: its reader takes it whole.
    QuizDocument doc;
    ASSERT_EQ(readQuizFile(quiz, doc).code, QuizRead::Ok);
    // A save must not leave its temporary file beside the quiz.
    EXPECT_FALSE(QFile::exists(quiz + QStringLiteral(".tmp")));

    r = tool({QStringLiteral("export"), quiz, QStringLiteral("--list"), QStringLiteral("unicode")},
             dir.path());
    EXPECT_EQ(r.status, 0);
    // List 1 is the second one created, unicode. The expected text is built from the document read
    // back above, so this compares the tool with the library on the same data.
    EXPECT_EQ(r.out, CsvExport::listCsv(doc.list(1), false));
    // The comparison above would also pass if both sides had lost the Greek letters alike. This
    // one pins the real text and its UTF-8 bytes.
    EXPECT_TRUE(r.out.startsWith(
        QString::fromUtf8("Question,Answer\r\n\u0395\u03bb\u03bb\u03ac\u03b4\u03b1,").toUtf8()));
}

TEST_F(Tool, AFileNameOutsideWesternTextGivesAListNameThatIsStored)
{
    const QString quiz = file("polish.cdk");
    const QString sheet =
        QDir(dir.path()).filePath(QString::fromUtf8("W\u00f6rter aus \u0141\u00f3d\u017a.csv"));
    // The copy is made for its name alone: with no --list given, the list name has to come from
    // it.
    ASSERT_TRUE(QFile::copy(fixture("words-comma-utf8.csv"), sheet));
    ToolRun r = tool({QStringLiteral("import"), sheet, quiz}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The quiz file keeps a readable form; the tool speaks of the real name.
    const QString name = QString::fromUtf8("W\u00f6rter aus \u0141\u00f3d\u017a");
    EXPECT_EQ(QString::fromUtf8(r.out), QStringLiteral("6 Cards went into ") + name +
                                            QStringLiteral(". The heading row was left out.\n"));
    QuizDocument doc;
    ASSERT_EQ(readQuizFile(quiz, doc).code, QuizRead::Ok);
    EXPECT_EQ(doc.list(0).strListName, QString::fromUtf8("W\u00f6rter aus L\u00f3dz"));
    // The stored name differs from the one asked for here, so the export must also look among the
    // real names.
    r = tool({QStringLiteral("export"), quiz, QStringLiteral("--list"), name}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}

TEST_F(Tool, AFailedImportLeavesTheQuizFileAsItWas)
{
    const QString quiz = file("q.cdk");
    ASSERT_EQ(tool({QStringLiteral("import"), fixture("words.ods"), quiz}, dir.path()).status, 0);
    const QByteArray before = bytesOf(quiz);
    const QString bad = file("bad.xlsx");
    {
        // The block closes the file, so its bytes are on disk before the tool starts.
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // An .xlsx file is a ZIP archive with its directory at the end, so keeping only the first
        // 1500 bytes makes it unreadable while its name and its beginning still look right.
        f.write(bytesOf(fixture("words.xlsx")).left(1500));
    }
    ToolRun r = tool({QStringLiteral("import"), bad, quiz}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("This Spreadsheet could not be read.")) << r.err.toStdString();
    // The import above succeeded, so before holds a real quiz and equal bytes mean that nothing
    // was rewritten.
    EXPECT_EQ(bytesOf(quiz), before);
}

TEST_F(Tool, AListNameOutsideTheCodePageIsStoredReadableWithTheRealNameBeside)
{
    const QString quiz = file("q.cdk");
    const QString greek = QString::fromUtf8("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1");
    const ToolRun r =
        tool({QStringLiteral("import"), fixture("unicode.ods"), quiz, QStringLiteral("--list"), greek},
             dir.path());
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QuizDocument doc;
    ASSERT_EQ(readQuizFile(quiz, doc).code, QuizRead::Ok);
    ASSERT_EQ(doc.lists.size(), 1u);
    // Each Greek letter is turned into a Latin one, and the accented alpha into a plain a.
    EXPECT_EQ(doc.list(0).strListName, QStringLiteral("Ellada"));
    // The metadata is looked up by the stored name and gives back the real one, so the two have to
    // be saved in step.
    EXPECT_EQ(ListMetadata::read(quiz).name(QStringLiteral("Ellada")), greek);
    // The export finds the list by either name and the output shows the real one.
    const ToolRun byReal =
        tool({QStringLiteral("export"), quiz, QStringLiteral("--list"), greek}, dir.path());
    EXPECT_EQ(byReal.status, 0) << byReal.err.toStdString();
    const ToolRun byStored = tool(
        {QStringLiteral("export"), quiz, QStringLiteral("--list"), QStringLiteral("Ellada")}, dir.path());
    EXPECT_EQ(byStored.status, 0) << byStored.err.toStdString();
    EXPECT_EQ(byStored.out, byReal.out);
}

// The name becomes the last part of the test's name, so it may hold only letters, digits and
// underscores.
struct CheckCase {
    const char* name;
    QByteArray bytes;
    int status;
    const char* message;
};

// googletest finds this by the type of its argument, so it must stay in the same namespace as
// CheckCase. It makes a failure show the case's name in place of the file's raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

// The bytes of a quiz with one list and no cards. It is also called while the table of cases is
// built, outside any running test.
QByteArray oneListQuiz()
{
    QuizDocument doc;
    newQuizDocument(doc);
    addQuizList(doc, QStringLiteral("Capitals"));
    QByteArray out;
    formatQuizFile(doc, out);
    return out;
}

class ToolCheck : public Tool, public ::testing::WithParamInterface<CheckCase> {};

// check and info read a file alike: the same message and the same status.
TEST_P(ToolCheck, GivesTheProgramsMessageAndAStatus)
{
    const QString path = file("x.cdk");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GetParam().bytes);
    }
    // Both commands run on the same file, which neither should change, so their order does not
    // matter.
    for (const QString& command : {QStringLiteral("check"), QStringLiteral("info")}) {
        const ToolRun r = tool({command, path}, dir.path());
        EXPECT_EQ(r.status, GetParam().status) << command.toStdString();
        EXPECT_TRUE(r.err.contains(GetParam().message))
            << command.toStdString() << ": " << r.err.toStdString();
    }
}

// With its last 16 bytes gone the file is still known as a quiz but does not read to its end,
// which gives 3. Five bytes of other text are not a quiz at all, which gives 1.
INSTANTIATE_TEST_SUITE_P(Files, ToolCheck,
                         ::testing::Values(CheckCase{"whole", oneListQuiz(), 0, ""},
                                           CheckCase{"trailer_cut", oneListQuiz().chopped(16), 3,
                                                     "There was an Error Reading this File!"},
                                           CheckCase{"not_a_quiz", QByteArray("hello"), 1,
                                                     "This is not a Cramdeck 1.0 File!"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name that is no file is reported as what it is, by every command that
// reads one, and not as a file that is not a quiz.
TEST_F(Tool, AMissingFileOrAFolderIsSaidToBeThat)
{
    const QString missing = file("missing.cdk");
    const QString folder = file("folder.cdk");
    // The folder bears the name of a quiz file, so the tool cannot go by the ending and has to
    // look at what is there.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString quiz = file("q.cdk");
    // A sound quiz for the cases where the sheet is at fault, so that the target cannot be the
    // cause of the error.
    ASSERT_EQ(tool({QStringLiteral("import"), fixture("words.ods"), quiz}, dir.path()).status, 0);
    // The path is the one that the message must name. For import this may be the sheet or the
    // quiz, whichever could not be opened.
    struct Case {
        QStringList args;
        QString path;
        const char* said;
    };
    const Case cases[] = {
        {{QStringLiteral("info"), missing}, missing, "No such file or directory"},
        {{QStringLiteral("check"), folder}, folder, "Is a directory"},
        {{QStringLiteral("export"), missing, QStringLiteral("--list"), QStringLiteral("words")},
         missing,
         "No such file or directory"},
        {{QStringLiteral("results"), folder}, folder, "Is a directory"},
        {{QStringLiteral("import"), fixture("words.ods"), folder}, folder, "Is a directory"},
        {{QStringLiteral("import"), file("missing.ods"), quiz},
         file("missing.ods"),
         "No such file or directory"},
        {{QStringLiteral("import"), dir.path(), quiz}, dir.path(), "Is a directory"},
    };
    for (const Case& c : cases) {
        const ToolRun r = tool(c.args, dir.path());
        const std::string args = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.status, 1) << args;
        // The whole of the error output is compared, so a second message or a usage text after it
        // would fail the case.
        EXPECT_EQ(r.err, "cramdeck-tool: " + c.path.toUtf8() + ": " + c.said + "\n") << args;
        EXPECT_TRUE(r.out.isEmpty()) << args;
    }
}

// A quiz that did not read to its end would be saved without what was lost:
// import refuses it, says so, and leaves it as it is.
TEST_F(Tool, ImportRefusesAQuizFileThatIsCutShort)
{
    const QString quiz = file("cut.cdk");
    // The same bytes as the trailer_cut case. There check and info give 3, but import gives 1
    // because it did not do its work.
    const QByteArray cut = oneListQuiz().chopped(16);
    {
        QFile f(quiz);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cut);
    }
    const ToolRun r = tool({QStringLiteral("import"), fixture("words.ods"), quiz, QStringLiteral("--list"),
                            QStringLiteral("Capitals")},
                           dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "cramdeck-tool: " + quiz.toUtf8() +
                         ": There was an Error Reading this File! Nothing was imported.\n");
    EXPECT_EQ(bytesOf(quiz), cut);
}

TEST_F(Tool, ResultsUseTheRosterOfTheSettingsFolder)
{
    const QString quiz = file("q.cdk");
    ASSERT_EQ(tool({QStringLiteral("import"), fixture("words.ods"), quiz, QStringLiteral("--list"),
                    QStringLiteral("Words")},
                   dir.path())
                  .status,
              0);
    // A settings file as the program writes it, with two students.
    QDir(dir.path()).mkpath(QStringLiteral("config/cramdeck"));
    std::array<QString, kStudentSlots> students;
    // Each slot is marked open before two are filled. Slot 1 stays open between Ann and Bob and
    // must not give a row.
    students.fill(QString::fromLatin1(kOpenSlot));
    students[0] = QStringLiteral("Ann");
    students[2] = QStringLiteral("Bob");
    const QByteArray ini = formatSettings(Settings{}, students);
    QFile out(file("config/cramdeck/cramdeck.ini"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(ini);
    // The file object lives on during the run below, so without the close some bytes might still
    // be in its buffer.
    out.close();
    ToolRun r = tool({QStringLiteral("results"), quiz}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Nobody has taken this quiz in the test, and both students are still shown with 100%.
    EXPECT_EQ(r.out, QByteArray("Student,Words\r\nAnn,100%\r\nBob,100%\r\n"));
    // A real name beside a stored form the code page can hold.
    students[2] = QStringLiteral("Oleksandr");
    // Opening for writing alone empties the file first, so this roster replaces the earlier one.
    QFile ini2(file("config/cramdeck/cramdeck.ini"));
    ASSERT_TRUE(ini2.open(QIODevice::WriteOnly));
    ini2.write(formatSettings(Settings{}, students));
    ini2.close();
    QFile extra(file("config/cramdeck/cramdeck-extra.ini"));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    // The key is the slot's index in the roster, so 2 gives the real name of the student stored as
    // Oleksandr. Ann has no entry and keeps the name from cramdeck.ini.
    extra.write(
        QString::fromUtf8("[Students]\n2=\u041e\u043b\u0435\u043a\u0441\u0430\u043d\u0434\u0440\n").toUtf8());
    extra.close();
    r = tool({QStringLiteral("results"), quiz}, dir.path());
    EXPECT_EQ(
        QString::fromUtf8(r.out),
        QString::fromUtf8(
            "Student,Words\r\nAnn,100%\r\n\u041e\u043b\u0435\u043a\u0441\u0430\u043d\u0434\u0440,100%\r\n"));
    // The option wins over the good settings that are still in the configuration folder. A folder
    // that does not exist is an error here and does not fall back to an empty roster.
    r = tool({QStringLiteral("results"), quiz, QStringLiteral("--settings-dir"), file("nowhere")},
             dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("Fatal .ini file error!"));
}

struct UsageCase {
    const char* name;
    QStringList args;
    const char* said; // what was wrong, before the usage
};

void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.name;
}

class ToolUsage : public Tool, public ::testing::WithParamInterface<UsageCase> {};

// None of the files named in the table exist, so a status of 2 also shows that the command line is
// judged before any file is opened. In the case where --settings-dir follows --list, the second
// option must not be taken as a list name.
TEST_P(ToolUsage, SaysWhatWasWrongThenShowsTheUsage)
{
    const ToolRun r = tool(GetParam().args, dir.path());
    EXPECT_EQ(r.status, 2);
    // The reason has to come first, directly followed by the usage, so a script's log shows the
    // cause at the top.
    EXPECT_TRUE(r.err.startsWith(QByteArray("cramdeck-tool: ") + GetParam().said +
                                 "\nUsage: cramdeck-tool COMMAND ...\n"))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("  info FILE.cdk")) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

// Options given last without their value must not be read past the end.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ToolUsage,
    ::testing::Values(
        UsageCase{"nothing", {}, "no command given"},
        UsageCase{"unknown_command", {QStringLiteral("frobnicate")}, "unknown command frobnicate"},
        UsageCase{"export_without_list",
                  {QStringLiteral("export"), QStringLiteral("q.cdk")},
                  "export needs --list NAME"},
        UsageCase{"list_last_without_value",
                  {QStringLiteral("export"), QStringLiteral("q.cdk"), QStringLiteral("--list")},
                  "--list needs a value"},
        UsageCase{"settings_dir_last_without_value",
                  {QStringLiteral("results"), QStringLiteral("q.cdk"), QStringLiteral("--settings-dir")},
                  "--settings-dir needs a value"},
        UsageCase{"list_followed_by_an_option",
                  {QStringLiteral("export"), QStringLiteral("q.cdk"), QStringLiteral("--list"),
                   QStringLiteral("--settings-dir"), QStringLiteral("d")},
                  "--list needs a value"},
        UsageCase{"unknown_option",
                  {QStringLiteral("info"), QStringLiteral("q.cdk"), QStringLiteral("--bogus")},
                  "unknown option --bogus"},
        UsageCase{
            "option_of_another_command",
            {QStringLiteral("info"), QStringLiteral("q.cdk"), QStringLiteral("--list"), QStringLiteral("x")},
            "info takes no --list"},
        UsageCase{"list_twice",
                  {QStringLiteral("import"), QStringLiteral("a.ods"), QStringLiteral("q.cdk"),
                   QStringLiteral("--list"), QStringLiteral("x"), QStringLiteral("--list"),
                   QStringLiteral("y")},
                  "--list given twice"},
        UsageCase{"too_few_files",
                  {QStringLiteral("import"), QStringLiteral("a.ods")},
                  "import takes SHEET FILE.cdk, not a.ods"},
        UsageCase{"too_many_files",
                  {QStringLiteral("check"), QStringLiteral("a.cdk"), QStringLiteral("b.cdk")},
                  "check takes FILE.cdk, not a.cdk b.cdk"},
        UsageCase{"no_file", {QStringLiteral("info")}, "info takes FILE.cdk, not nothing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tool, HelpAndVersionInTheirShortAndLongForms)
{
    for (const char* option : {"--version", "-v"}) {
        const ToolRun r = tool({QString::fromLatin1(option)}, dir.path());
        EXPECT_EQ(r.status, 0) << option;
        // The version is the whole output, joined in from CRAMDECK_VERSION at compile time, so any
        // added text would fail this.
        EXPECT_EQ(r.out, QByteArray("cramdeck-tool " CRAMDECK_VERSION "\n")) << option;
    }
    for (const char* option : {"--help", "-h"}) {
        const ToolRun r = tool({QString::fromLatin1(option)}, dir.path());
        EXPECT_EQ(r.status, 0) << option;
        // The usage that was asked for goes to standard output with status 0; after a wrong
        // command line the same text goes to the error output with status 2.
        EXPECT_TRUE(r.out.startsWith("Usage: cramdeck-tool COMMAND ...\n")) << option;
        EXPECT_TRUE(r.err.isEmpty()) << option;
    }
}

// A save that cannot happen says why, in the disk's words, and ends with 1
// at once rather than after the lock's whole wait.
TEST_F(Tool, AnImportIntoAFolderThatIsGoneSaysWhyAndChangesNothing)
{
    // Nothing creates the folder "gone", so the sheet can be read and only the save fails.
    const QString quiz = file("gone/french.cdk");
    const ToolRun r = tool({QStringLiteral("import"), fixture("words.xlsx"), quiz}, dir.path());
    EXPECT_EQ(r.status, 1);
    // The message names the quiz file that was asked for, not the folder that is missing or a
    // temporary file.
    EXPECT_EQ(r.err, "cramdeck-tool: " + quiz.toUtf8() + ": Error writing file! No such file or directory\n");
    EXPECT_TRUE(r.out.isEmpty());
    // The tool must not make the missing folder itself.
    EXPECT_FALSE(QFileInfo::exists(file("gone")));
}

} // namespace
