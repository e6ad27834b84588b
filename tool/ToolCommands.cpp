#include "ToolCommands.h"

#include "CardImport.h"
#include "CsvExport.h"
#include "Module1.h"
#include "Program.h"
#include "QuizFile.h"
#include "ResultsTable.h"
#include "SettingsFile.h"
#include "SettingsPlace.h"
#include "SheetReader.h"
#include "SheetText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr int kReadError = 3;

const char kUsageText[] = QT_TRANSLATE_NOOP(
    "cramdeck-tool", "Usage: cramdeck-tool COMMAND ...\n"
                     "  info FILE.cdk                          the lists and their question counts\n"
                     "  check FILE.cdk                         read the file as Cramdeck does\n"
                     "  import SHEET FILE.cdk [--list NAME]    cards from a spreadsheet into the quiz\n"
                     "  export FILE.cdk --list NAME            a list as CSV on standard output\n"
                     "  results FILE.cdk [--settings-dir DIR]  every student's scores as CSV\n"
                     "  --help, --version\n");

QByteArray usageText()
{
    return QCoreApplication::translate("cramdeck-tool", kUsageText).toUtf8();
}

struct Line {
    ToolOutput& o;
    void out(const QString& s) { o.out += s.toUtf8() + '\n'; }
    void err(const QString& s) { o.err += "cramdeck-tool: " + s.toUtf8() + '\n'; }
};

// The option's value, removed from args with the option; empty when absent.
// False when the option is there without a value.
bool takeOption(QStringList& args, const QString& name, QString& value)
{
    const qsizetype i = args.indexOf(name);
    if (i < 0)
        return true;
    if (i + 1 >= args.size())
        return false;
    value = args[i + 1];
    args.remove(i, 2);
    return true;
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
    r = readQuizFile(path, doc);
    if (r.code == QuizRead::CannotOpen || r.code == QuizRead::Invalid) {
        say.err(path + QStringLiteral(": ") + Msg::tr(Msg::NotQuiz));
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
    if (r.code == QuizRead::TrailerWrong)
        say.err(path + QStringLiteral(": ") + Msg::tr(Msg::ReadError));
    return kDone;
}

int check(const QString& path, Line& say)
{
    QuizDocument doc;
    QuizReadResult r;
    if (!readQuiz(path, doc, r, say))
        return kFailed;
    if (r.code == QuizRead::TrailerWrong) {
        say.err(path + QStringLiteral(": ") + Msg::tr(Msg::ReadError));
        return kReadError;
    }
    say.out(path + QStringLiteral(": ") +
            QCoreApplication::translate("cramdeck-tool", "%n List(s)", nullptr, int(doc.lists.size())));
    return kDone;
}

int import(const QString& sheetPath, const QString& quizPath, QString listName, Line& say)
{
    const SheetReader::Result sheet = SheetReader::readFile(sheetPath);
    if (sheet.status != SheetReader::Status::Ok) {
        say.err(sheetPath + QStringLiteral(": ") + Msg::tr(SheetText::forSheet(sheet.status)));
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
        say.err(listName + QStringLiteral(": ") + Msg::tr(kListNameUnstorable1) + QLatin1Char(' ') +
                Msg::tr(kListNameUnstorable2));
        return kFailed;
    }

    QuizDocument doc;
    if (QFileInfo::exists(quizPath)) {
        QuizReadResult r;
        if (!readQuiz(quizPath, doc, r, say))
            return kFailed;
        // A file cut short would be saved without what was lost: refuse it.
        if (r.code == QuizRead::TrailerWrong) {
            say.err(quizPath + QStringLiteral(": ") + Msg::tr(Msg::ReadError));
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
        say.err(quizPath + QStringLiteral(": ") + Msg::tr(SheetText::kNoMoreLists));
        return kFailed;
    } else {
        outcome = CardImport::intoNewLists(doc, listName, cards.cards);
    }
    if (outcome.total() == 0) {
        say.err(oneLine(CardImport::describe(outcome, cards.headingSkipped)));
        return kFailed;
    }
    if (writeQuizFile(doc) != QuizWrite::Ok) {
        say.err(quizPath + QStringLiteral(": ") + Msg::tr(Msg::WriteFile));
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
    say.err(path + QCoreApplication::translate("cramdeck-tool", ": no List named ") + listName);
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
                Msg::tr(Msg::FatalIni));
        return kFailed;
    }
    StudentRoster roster;
    roster.strStudent = s.values.students;
    say.o.out += CsvExport::resultsCsv(ResultsTable::build(doc, roster), false);
    return kDone;
}

} // namespace

int runTool(const QStringList& argsIn, ToolOutput& output)
{
    Line say{output};
    QStringList args = argsIn;
    if (args.isEmpty()) {
        output.err += usageText();
        return kUsage;
    }
    if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        output.out += usageText();
        return kDone;
    }
    if (args.first() == QLatin1String("--version")) {
        say.out(QStringLiteral("cramdeck-tool " CRAMDECK_VERSION));
        return kDone;
    }
    const QString command = args.takeFirst();
    QString list, settingsDir;
    if (!takeOption(args, QStringLiteral("--list"), list) ||
        !takeOption(args, QStringLiteral("--settings-dir"), settingsDir)) {
        output.err += usageText();
        return kUsage;
    }
    const bool listGiven = argsIn.contains(QStringLiteral("--list"));
    const bool settingsGiven = argsIn.contains(QStringLiteral("--settings-dir"));
    for (const QString& a : args)
        if (a.startsWith(QLatin1String("--"))) {
            say.err(QCoreApplication::translate("cramdeck-tool", "unknown option ") + a);
            output.err += usageText();
            return kUsage;
        }
    if (command == QLatin1String("info") && args.size() == 1 && !listGiven && !settingsGiven)
        return info(args[0], say);
    if (command == QLatin1String("check") && args.size() == 1 && !listGiven && !settingsGiven)
        return check(args[0], say);
    if (command == QLatin1String("import") && args.size() == 2 && !settingsGiven &&
        (!listGiven || !list.isEmpty()))
        return import(args[0], args[1], list, say);
    if (command == QLatin1String("export") && args.size() == 1 && listGiven && !settingsGiven)
        return exportList(args[0], list, say);
    if (command == QLatin1String("results") && args.size() == 1 && !listGiven)
        return results(args[0], settingsDir, say);
    output.err += usageText();
    return kUsage;
}
