// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolCommands.h"

#include "CardImport.h"
#include "CsvExport.h"
#include "Module1.h"
#include "Program.h"
#include "QuizFile.h"
#include "SettingsFile.h"
#include "SettingsPlace.h"
#include "SheetReader.h"
#include "SheetText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr int kReadError = 3;

const char kUsageText[] = "Usage: cramdeck-tool COMMAND ...\n"
                          "  info FILE.cdk                          the lists and their question counts\n"
                          "  check FILE.cdk                         read the file as Cramdeck does\n"
                          "  import SHEET FILE.cdk [--list NAME]    cards from a spreadsheet into the quiz\n"
                          "  export FILE.cdk --list NAME            a list as CSV on standard output\n"
                          "  results FILE.cdk [--settings-dir DIR]  every student's scores as CSV\n"
                          "  --help, --version (-h, -v)\n";

struct Line {
    ToolOutput& o;
    void out(const QString& s) { o.out += s.toUtf8() + '\n'; }
    void err(const QString& s) { o.err += "cramdeck-tool: " + s.toUtf8() + '\n'; }
};

// The option's value, removed from args with the option; empty when absent.
// False when the option is there without a value (given last, or followed by
// another option).
bool takeOption(QStringList& args, const QString& name, QString& value)
{
    const qsizetype i = args.indexOf(name);
    if (i < 0)
        return true;
    if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--")))
        return false;
    value = args[i + 1];
    args.remove(i, 2);
    return true;
}

// What keeps path from being read as a file, in the system's words; empty
// when it is a file that opens.
QString fileProblem(const QString& path)
{
    const QFileInfo fi(path);
    int error = 0;
    if (!fi.exists())
        error = ENOENT;
    else if (fi.isDir())
        error = EISDIR;
    else if (QFile f(path); !f.open(QIODevice::ReadOnly))
        error = fi.isReadable() ? EIO : EACCES;
    return error ? QString::fromLocal8Bit(std::strerror(error)) : QString();
}

// A program message as one line: its carriage returns become blanks.
QString oneLine(QString text)
{
    text.replace(QChar(13), QLatin1Char(' '));
    return text;
}

// Reads the quiz as the loader's Open does; false (with the program's
// message) when it is not a quiz file.
bool readQuiz(const QString& path, QuizDocument& doc, QuizReadResult& r, Line& say)
{
    if (const QString problem = fileProblem(path); !problem.isEmpty()) {
        say.err(path + QStringLiteral(": ") + problem);
        return false;
    }
    r = readQuizFile(path, doc);
    if (r.code == QuizRead::CannotOpen || r.code == QuizRead::Invalid) {
        say.err(path + QStringLiteral(": ") + QString::fromLatin1(Msg::NotQuiz));
        return false;
    }
    doc.strQuizFile = path;
    doc.boolFileOpen = true;
    return true;
}

int info(const QString& path, Line& say)
{
    QuizDocument doc;
    QuizReadResult r;
    if (!readQuiz(path, doc, r, say))
        return kFailed;
    for (const QString& e : r.entries)
        say.out(e);
    if (r.code == QuizRead::TrailerWrong) {
        say.err(path + QStringLiteral(": ") + QString::fromLatin1(Msg::ReadError));
        return kReadError;
    }
    return kDone;
}

int check(const QString& path, Line& say)
{
    QuizDocument doc;
    QuizReadResult r;
    if (!readQuiz(path, doc, r, say))
        return kFailed;
    if (r.code == QuizRead::TrailerWrong) {
        say.err(path + QStringLiteral(": ") + QString::fromLatin1(Msg::ReadError));
        return kReadError;
    }
    say.out(path + QStringLiteral(": ") + QString::number(doc.lists.size()) + QStringLiteral(" Lists"));
    return kDone;
}

int import(const QString& sheetPath, const QString& quizPath, QString listName, Line& say)
{
    if (const QString problem = fileProblem(sheetPath); !problem.isEmpty()) {
        say.err(sheetPath + QStringLiteral(": ") + problem);
        return kFailed;
    }
    const SheetReader::Result sheet = SheetReader::readFile(sheetPath);
    if (sheet.status != SheetReader::Status::Ok) {
        say.err(sheetPath + QStringLiteral(": ") + QString::fromLatin1(SheetText::forSheet(sheet.status)));
        return kFailed;
    }
    const CardImport::Cards cards = CardImport::cardsFromRows(sheet.rows);
    if (cards.status != CardImport::Status::Ok) {
        say.err(sheetPath + QStringLiteral(": ") + SheetText::forCards(cards));
        return kFailed;
    }
    if (listName.isEmpty())
        listName = QFileInfo(sheetPath).completeBaseName();
    if (!CardImport::listNameStorable(listName)) {
        say.err(listName + QStringLiteral(": ") + QString::fromLatin1(kListNameUnstorable1) +
                QLatin1Char(' ') + QString::fromLatin1(kListNameUnstorable2));
        return kFailed;
    }

    QuizDocument doc;
    if (QFileInfo::exists(quizPath)) {
        QuizReadResult r;
        if (!readQuiz(quizPath, doc, r, say))
            return kFailed;
        // A file cut short would be saved without what was lost: refuse it.
        if (r.code != QuizRead::Ok) {
            say.err(quizPath + QStringLiteral(": ") + QString::fromLatin1(Msg::ReadError) +
                    QStringLiteral(" Nothing was imported."));
            return kFailed;
        }
    } else {
        newQuizDocument(doc);
        doc.strQuizFile = quizPath;
    }
    int existing = -1;
    for (int i = 0; i < int(doc.lists.size()); ++i)
        if (doc.lists[size_t(i)].strListName == listName) {
            existing = i;
            break;
        }
    CardImport::Outcome outcome;
    if (existing >= 0) {
        outcome = CardImport::appendToList(doc, existing, cards.cards);
    } else if (int(doc.lists.size()) >= kMaxCreatedLists) {
        say.err(quizPath + QStringLiteral(": ") + QString::fromLatin1(SheetText::kNoMoreLists));
        return kFailed;
    } else {
        outcome = CardImport::intoNewLists(doc, listName, cards.cards);
    }
    if (outcome.total() == 0) {
        say.err(oneLine(CardImport::describe(outcome, cards.headingSkipped)));
        return kFailed;
    }
    if (writeQuizFile(doc) != QuizWrite::Ok) {
        say.err(quizPath + QStringLiteral(": ") + QString::fromLatin1(Msg::WriteFile));
        return kFailed;
    }
    say.out(oneLine(CardImport::describe(outcome, cards.headingSkipped)));
    return kDone;
}

int exportList(const QString& path, const QString& listName, Line& say)
{
    QuizDocument doc;
    QuizReadResult r;
    if (!readQuiz(path, doc, r, say))
        return kFailed;
    for (const QuizList& l : doc.lists)
        if (l.strListName == listName) {
            say.o.out += CsvExport::listCsv(l, false);
            return kDone;
        }
    say.err(path + QStringLiteral(": no List named ") + listName);
    return kFailed;
}

// Where the program keeps its settings, found as the program finds it.
QString settingsFolder(const QString& option)
{
    return chooseSettingsDir(settingsPlaceSources(option)).dir;
}

int results(const QString& path, const QString& settingsDir, Line& say)
{
    QuizDocument doc;
    QuizReadResult r;
    if (!readQuiz(path, doc, r, say))
        return kFailed;
    const QString dir = settingsFolder(settingsDir);
    const SettingsReadResult s = readSettingsFile(dir);
    if (s.code != SettingsRead::Ok) {
        say.err(QDir(dir).filePath(QString::fromLatin1(kSettingsFileName)) + QStringLiteral(": ") +
                QString::fromLatin1(Msg::FatalIni));
        return kFailed;
    }
    StudentRoster roster;
    roster.strStudent = s.values.students;
    say.o.out += CsvExport::resultsCsv(doc, roster, false);
    return kDone;
}

} // namespace

namespace {

// A command, the number of files it takes and the options it accepts.
struct Command {
    const char* name;
    int files;
    const char* fileNames;
    bool list;     // --list allowed
    bool needList; // --list required
    bool settings; // --settings-dir allowed
};

constexpr Command kCommands[] = {
    {"info", 1, "FILE.cdk", false, false, false},        {"check", 1, "FILE.cdk", false, false, false},
    {"import", 2, "SHEET FILE.cdk", true, false, false}, {"export", 1, "FILE.cdk", true, true, false},
    {"results", 1, "FILE.cdk", false, false, true},
};

// What is wrong with the command line, then the usage; status 2.
int wrongUsage(Line& say, const QString& what)
{
    say.err(what);
    say.o.err += kUsageText;
    return kUsage;
}

} // namespace

int runTool(const QStringList& argsIn, ToolOutput& output)
{
    Line say{output};
    QStringList args = argsIn;
    if (args.isEmpty())
        return wrongUsage(say, QStringLiteral("no command given"));
    if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        output.out += kUsageText;
        return kDone;
    }
    if (args.first() == QLatin1String("--version") || args.first() == QLatin1String("-v")) {
        say.out(QStringLiteral("cramdeck-tool " CRAMDECK_VERSION));
        return kDone;
    }
    const QString name = args.takeFirst();
    const Command* command = nullptr;
    for (const Command& c : kCommands)
        if (name == QLatin1String(c.name))
            command = &c;
    if (!command)
        return wrongUsage(say, QStringLiteral("unknown command ") + name);
    const QString listOption = QStringLiteral("--list"), settingsOption = QStringLiteral("--settings-dir");
    QString list, settingsDir;
    for (const QString& option : {listOption, settingsOption}) {
        QString& value = option == listOption ? list : settingsDir;
        if (!takeOption(args, option, value))
            return wrongUsage(say, option + QStringLiteral(" needs a value"));
        if (args.contains(option))
            return wrongUsage(say, option + QStringLiteral(" given twice"));
    }
    const bool listGiven = argsIn.contains(listOption);
    const bool settingsGiven = argsIn.contains(settingsOption);
    for (const QString& a : args)
        if (a.startsWith(QLatin1String("--")))
            return wrongUsage(say, QStringLiteral("unknown option ") + a);
    if (listGiven && !command->list)
        return wrongUsage(say, name + QStringLiteral(" takes no --list"));
    if (settingsGiven && !command->settings)
        return wrongUsage(say, name + QStringLiteral(" takes no --settings-dir"));
    if (listGiven && list.isEmpty())
        return wrongUsage(say, QStringLiteral("--list needs a name"));
    if (command->needList && !listGiven)
        return wrongUsage(say, name + QStringLiteral(" needs --list NAME"));
    if (args.size() != command->files)
        return wrongUsage(say,
                          name + QStringLiteral(" takes ") + QString::fromLatin1(command->fileNames) +
                              QStringLiteral(", not ") +
                              (args.isEmpty() ? QStringLiteral("nothing") : args.join(QLatin1Char(' '))));
    if (name == QLatin1String("info"))
        return info(args[0], say);
    if (name == QLatin1String("check"))
        return check(args[0], say);
    if (name == QLatin1String("import"))
        return import(args[0], args[1], list, say);
    if (name == QLatin1String("export"))
        return exportList(args[0], list, say);
    return results(args[0], settingsDir, say);
}
