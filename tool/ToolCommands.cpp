// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolCommands.h"

#include "CardImport.h"
#include "CsvExport.h"
#include "ListMetadata.h"
#include "Module1.h"
#include "Program.h"
#include "QuizFile.h"
#include "ResultsTable.h"
#include "ReviewSchedule.h"
#include "SettingsExtra.h"
#include "SettingsFile.h"
#include "SettingsPlace.h"
#include "SheetReader.h"
#include "SheetText.h"
#include "Transliterate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {

// Runs one of seven commands on a quiz file and returns an exit status, collecting text in a
// ToolOutput instead of printing it. runTool settles the command line first, so for the commands
// in its table a wrong option or file count is reported before a file is touched; due and reviews
// branch off early to reviewCommand. Each command loads the quiz through readQuiz, which reports
// its own errors, and then sends CSV or plain lines to out and messages to err. import is the one
// command that changes the quiz: it edits the document in memory and hands it to saveQuiz, whose
// status becomes the command's.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
// The quiz could be read but its trailer is wrong. info and check return this; import refuses such
// a file with kFailed.
constexpr int kReadError = 3;
// What a save did other than save: each its own status for scripts.
constexpr int kSavedAsConflictCopy = 4;
constexpr int kLocked = 5;
constexpr int kSavedAsKeptCopy = 6;
// Returned by check alone; reviews names the same damaged lines but still ends with kDone.
constexpr int kLogDamaged = 7;

// QT_TRANSLATE_NOOP only marks the text for the translation tools. The lookup happens in
// usageText, at call time, because this constant is set up before a translator can be installed.
const char kUsageText[] = QT_TRANSLATE_NOOP(
    "cramdeck-tool", "Usage: cramdeck-tool COMMAND ...\n"
                     "  info FILE.cdk                          the lists and their question counts\n"
                     "  check FILE.cdk                         read the file as Cramdeck does\n"
                     "  import SHEET FILE.cdk [--list NAME]    cards from a spreadsheet into the quiz\n"
                     "  export FILE.cdk --list NAME            a list as CSV on standard output\n"
                     "  results FILE.cdk [--settings-dir DIR]  every student's scores as CSV\n"
                     "  due FILE.cdk --student NAME [--list NAME] [--at YYYY-MM-DD]\n"
                     "      [--settings-dir DIR]               a student's schedule as CSV\n"
                     "  reviews FILE.cdk                       the review log as CSV\n"
                     "  --help, --version (-h, -v)\n");

// The text ends with its own line break and takes no "cramdeck-tool: " prefix, so callers append
// it straight to o.out or o.err instead of going through Line.
QByteArray usageText()
{
    return QCoreApplication::translate("cramdeck-tool", kUsageText).toUtf8();
}

// Holds a reference, so the ToolOutput must outlive it. out and err each add a line break; CSV
// text is appended to o.out directly and gets none from here.
struct Line {
    ToolOutput& o;
    void out(const QString& s) { o.out += s.toUtf8() + '\n'; }
    void err(const QString& s) { o.err += "cramdeck-tool: " + s.toUtf8() + '\n'; }
};

int saveQuiz(QuizDocument& doc, const QString& quizPath, Line& say);

// The option's value, removed from args with the option; empty when absent.
// False when the option is there without a value (given last, or followed by
// another option).
bool takeOption(QStringList& args, const QString& name, QString& value)
{
    // Only the first occurrence is found and removed. A repeated option therefore stays in args,
    // where the callers' later checks meet it.
    const qsizetype i = args.indexOf(name);
    // An absent option is no error and leaves value as the caller set it. An option given with an
    // empty text also returns true, so callers that must tell the two apart keep a separate
    // "given" flag.
    if (i < 0)
        return true;
    // In "--list --settings-dir DIR" the list has no value: without this test "--settings-dir"
    // would be taken as the list's name. It also means that a value cannot begin with two dashes.
    if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--")))
        return false;
    value = args[i + 1];
    // Takes out the option and its value together, so that only file names remain in the end:
    // FILE.cdk --list Verbs becomes FILE.cdk.
    args.remove(i, 2);
    return true;
}

// What keeps path from being read as a file, in the system's words; empty
// when it is a file that opens.
QString fileProblem(const QString& path)
{
    // The order matters: a missing path and a folder are told apart before the open is tried, so
    // the open only has to explain files that exist. A failed open counts as EACCES when the
    // permissions forbid reading and as EIO otherwise.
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
    // Asked before the loader runs, because the loader's CannotOpen and Invalid both end in the
    // same "not a quiz" message, which would hide a missing file or a refused permission.
    if (const QString problem = fileProblem(path); !problem.isEmpty()) {
        say.err(path + QStringLiteral(": ") + problem);
        return false;
    }
    r = readQuizFile(path, doc);
    // TrailerWrong is let through with true: the document is usable as far as it was read, and the
    // caller decides from r.code what that means for its command.
    if (r.code == QuizRead::CannotOpen || r.code == QuizRead::Invalid) {
        say.err(path + QStringLiteral(": ") + Msg::tr(Msg::NotQuiz));
        return false;
    }
    // Set before readListNames, which is given nothing but doc to work from. import also relies on
    // this path when it saves.
    doc.strQuizFile = path;
    doc.boolFileOpen = true;
    readListNames(doc);
    return true;
}

int info(const QString& path, Line& say)
{
    QuizDocument doc;
    QuizReadResult r;
    if (!readQuiz(path, doc, r, say))
        return kFailed;
    // The entries are printed before the trailer is judged, so a file with a wrong trailer still
    // shows what could be read, and then ends with kReadError.
    for (const QString& e : r.entries)
        say.out(e);
    if (r.code == QuizRead::TrailerWrong) {
        say.err(path + QStringLiteral(": ") + Msg::tr(Msg::ReadError));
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
    // Unlike info, check prints nothing to out in this case and does not go on to the review log.
    if (r.code == QuizRead::TrailerWrong) {
        say.err(path + QStringLiteral(": ") + Msg::tr(Msg::ReadError));
        return kReadError;
    }
    // %n is replaced by the number of lists, which also lets a translation choose its plural form.
    say.out(path + QStringLiteral(": ") +
            QCoreApplication::translate("cramdeck-tool", "%n List(s)", nullptr, int(doc.lists.size())));
    // The review log beside it: every damaged line named, the rest is used.
    const LogContents log = readReviewFolder(reviewFolderFor(path));
    for (const DamagedLine& d : log.damaged)
        say.err(d.path + QStringLiteral(": line ") + QString::number(d.line) +
                QStringLiteral(": damaged review log line, skipped"));
    // The quiz itself was read well here, so the line on out stands; the status alone tells a
    // script that the log beside it has damage.
    return log.damaged.empty() ? kDone : kLogDamaged;
}

// Works in three stages: sheet to rows to cards, then cards into the document, then the save.
// Every refusal before saveQuiz returns with the quiz on disk untouched, so a failed import needs
// no undoing. A quiz that does not exist yet is started as a new document.
int import(const QString& sheetPath, const QString& quizPath, QString listName, Line& say)
{
    if (const QString problem = fileProblem(sheetPath); !problem.isEmpty()) {
        say.err(sheetPath + QStringLiteral(": ") + problem);
        return kFailed;
    }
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
    // Without a name the file's gives one. The quiz file keeps a readable
    // form of a name its code page cannot hold, the name itself beside it.
    const QString realName = listName.isEmpty() ? QFileInfo(sheetPath).completeBaseName() : listName;
    // From here on listName is the stored form, which is what strListName holds and what the
    // search below compares; realName keeps the name as it was given.
    listName = storedListName(realName);

    QuizDocument doc;
    if (QFileInfo::exists(quizPath)) {
        QuizReadResult r;
        if (!readQuiz(quizPath, doc, r, say))
            return kFailed;
        // A file cut short would be saved without what was lost: refuse it.
        if (r.code != QuizRead::Ok) {
            say.err(quizPath + QStringLiteral(": ") + Msg::tr(Msg::ReadError) +
                    QCoreApplication::translate("cramdeck-tool", " Nothing was imported."));
            return kFailed;
        }
    } else {
        // The path is set by hand because readQuiz, which sets it for an existing file, is not
        // called on this branch.
        newQuizDocument(doc);
        doc.strQuizFile = quizPath;
    }
    // -1 means that no list has this name. The first match wins, and its cards are added to
    // instead of a second list being made.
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
        // The limit stops new lists only. A quiz that is already full can still take cards into a
        // list it has, since that case was handled above.
        say.err(quizPath + QStringLiteral(": ") + Msg::tr(SheetText::kNoMoreLists));
        return kFailed;
    } else {
        outcome = CardImport::intoNewLists(doc, listName, cards.cards);
    }
    // An entry is needed only when the stored form differs; otherwise the stored name already is
    // the real one.
    if (realName != listName)
        doc.listNames.insert(listName, realName);
    // Must follow the insert above: the lookup goes through doc, which knows the real name of a
    // new list only from then on. The summary then shows names as the user wrote them.
    for (CardImport::Placement& p : outcome.placed)
        p.name = shownListName(doc, p.list);
    // Rows the sheet reader did not keep never reached the cards, so they are added here: 2 cards
    // left out and 3 rows not kept are reported as 5.
    outcome.leftOut += int(sheet.rowsNotKept);
    // With nothing placed the summary becomes the error text, and returning before the save means
    // that no empty quiz file is created.
    if (outcome.total() == 0) {
        say.err(oneLine(CardImport::describe(outcome, cards.headingSkipped)));
        return kFailed;
    }
    const int saved = saveQuiz(doc, quizPath, say);
    // The summary is printed for a plain save only. In the other cases saveQuiz has already said
    // where the cards went, or that they were not saved.
    if (saved == kDone)
        say.out(oneLine(CardImport::describe(outcome, cards.headingSkipped)));
    return saved;
}

// Saves doc and says what happened: saved (and whether another computer's
// changes were merged in), saved beside the quiz as a copy, locked, or not
// saved and why.
int saveQuiz(QuizDocument& doc, const QString& quizPath, Line& say)
{
    // quizPath only prefixes the messages and is not passed to writeQuizFile; import has put the
    // same path in doc.strQuizFile. The report r carries the details that the messages need:
    // merged, copy, lock holder and system error.
    SaveReport r;
    const QuizWrite w = writeQuizFile(doc, nullptr, &r);
    const QString at = quizPath + QStringLiteral(": ");
    switch (w) {
    case QuizWrite::Ok:
        // The real names are written only after the quiz itself was saved under its own path; the
        // branches for a copy, a lock or a failure leave them alone.
        writeListNames(doc);
        if (r.merged)
            say.out(at + QCoreApplication::translate("cramdeck-tool",
                                                     "Merged with changes saved on another computer."));
        return kDone;
    // The new cards exist after this, but in the copy named by r.copy, so the status is not kDone:
    // a script must not take the quiz itself as updated.
    case QuizWrite::Conflict:
        say.err(at + Msg::tr(Msg::ChangedElsewhere) + QLatin1Char(' ') +
                QCoreApplication::translate("cramdeck-tool", "Nothing was imported into it; the quiz with "
                                                             "the new cards is the conflicting copy at %1.")
                    .arg(r.copy));
        return kSavedAsConflictCopy;
    case QuizWrite::TargetMissing:
        say.err(at + Msg::tr(Msg::FileRemoved) + QLatin1Char(' ') +
                QCoreApplication::translate("cramdeck-tool", "The quiz with the new cards was saved as %1.")
                    .arg(r.copy));
        return kSavedAsKeptCopy;
    case QuizWrite::Locked:
        // An empty lockHolder means that the holder is not known, and the shorter message is used
        // so that no blank name or time appears.
        say.err(at + Msg::tr(Msg::FileLocked) + QLatin1Char(' ') +
                (r.lockHolder.isEmpty() ? QCoreApplication::translate("cramdeck-tool", "Nothing was saved.")
                                        : QCoreApplication::translate(
                                              "cramdeck-tool", "Locked by %1 since %2; nothing was saved.")
                                              .arg(r.lockHolder, r.lockedSince)));
        return kLocked;
    default:
        // The system's reason is added only when there is one; an error of 0 would otherwise put
        // the words for success behind a failure message.
        say.err(at + Msg::tr(Msg::WriteFile) +
                (r.error != 0 ? QStringLiteral(" ") + QString::fromLocal8Bit(std::strerror(r.error))
                              : QString()));
        return kFailed;
    }
}

int exportList(const QString& path, const QString& listName, Line& say)
{
    QuizDocument doc;
    QuizReadResult r;
    if (!readQuiz(path, doc, r, say))
        return kFailed;
    // Either form of the name is accepted, the stored one or the one shown to the user, and the
    // first list that fits is exported.
    for (const QuizList& l : doc.lists)
        if (l.strListName == listName || shownListName(doc, l.strListName) == listName) {
            say.o.out += CsvExport::listCsv(l, false);
            return kDone;
        }
    say.err(path + QCoreApplication::translate("cramdeck-tool", ": no List named ") + listName);
    return kFailed;
}

// Where the program keeps its settings, found as the program finds it.
QString settingsFolder(const QString& option)
{
    // An empty option means that --settings-dir was not given, and the choice is then left to the
    // other sources.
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
    // Stricter than due: the students come from these settings, so without them there is no roster
    // to build the table from.
    if (s.code != SettingsRead::Ok) {
        say.err(QDir(dir).filePath(QString::fromLatin1(kSettingsFileName)) + QStringLiteral(": ") +
                Msg::tr(Msg::FatalIni));
        return kFailed;
    }
    StudentRoster roster;
    roster.strStudent = s.values.students;
    roster.studentName = s.values.studentNames;
    say.o.out += CsvExport::resultsCsv(ResultsTable::build(doc, roster), false);
    return kDone;
}

QString number(double v)
{
    // Nine significant digits without trailing zeros: 2.5 stays "2.5" and a third becomes
    // "0.333333333". QString::number ignores the locale, so the decimal sign is a point and cannot
    // be mistaken for a CSV comma.
    return QString::number(v, 'g', 9);
}

// Reads the quiz, settles list, day and options, and only then writes the header, so a failure
// leaves no partial CSV in out. The header appears even when no card has a schedule yet.
int due(const QString& path, const QString& student, const QString& listName, const QString& atText,
        const QString& settingsDir, Line& say)
{
    QuizDocument doc;
    QuizReadResult r;
    if (!readQuiz(path, doc, r, say))
        return kFailed;
    // Left unset when no --list was given, which means every list; a name that matches nothing is
    // an error instead of an empty table.
    std::optional<int> onlyList;
    if (!listName.isEmpty()) {
        for (int i = 0; i < int(doc.lists.size()); ++i)
            if (doc.lists[size_t(i)].strListName == listName || shownListName(doc, i) == listName)
                onlyList = i;
        if (!onlyList) {
            say.err(path + QStringLiteral(": no List named ") + listName);
            return kFailed;
        }
    }
    // Today unless --at replaces it. The day is used for the retrievability column alone: due day,
    // stability and difficulty come from the schedule as loaded.
    int64_t day = reviewDay(reviewTimeNow());
    if (!atText.isEmpty()) {
        const auto at = parseDayText(atText.toStdString());
        if (!at) {
            say.err(QStringLiteral("not a day (YYYY-MM-DD): ") + atText);
            return kUsage;
        }
        day = *at;
    }
    // The teacher's review options, as the quiz window reads them; a folder
    // without settings yet schedules with the defaults.
    const QString dir = settingsFolder(settingsDir);
    SettingsReadResult stored = readSettingsFile(dir);
    // Only a settings file that cannot be opened falls back to defaults, with the extra settings
    // still applied on top. A file that opens but reads badly stops the command, as a schedule
    // made with the wrong options would look valid.
    if (stored.code == SettingsRead::CannotOpen) {
        stored.values.settings = Settings();
        applyExtraSettings(readExtraSettingsFile(dir), stored.values.settings);
    } else if (stored.code != SettingsRead::Ok) {
        say.err(QDir(dir).filePath(QString::fromLatin1(kSettingsFileName)) + QStringLiteral(": ") +
                QString::fromLatin1(Msg::FatalIni));
        return kFailed;
    }
    const QuizCardIds ids(doc);
    const ReviewOptions options = reviewOptionsFrom(stored.values.settings);
    const StudentSchedule schedule = loadStudentSchedule(doc, ids, student, options);
    say.o.out += CsvExport::record(
        {QStringLiteral("list"), QStringLiteral("card"), QStringLiteral("question"), QStringLiteral("due"),
         QStringLiteral("stability"), QStringLiteral("difficulty"), QStringLiteral("retrievability"),
         QStringLiteral("reviews"), QStringLiteral("lapses")});
    for (int i = 0; i < int(doc.lists.size()); ++i) {
        if (onlyList && i != *onlyList)
            continue;
        const QuizList& list = doc.lists[size_t(i)];
        // Starts at 1 because index 0 is not used as a card here. The number printed is the index
        // itself, and a list whose size is 1 gives no rows.
        for (int j = 1; j < int(list.cards.size()); ++j) {
            const CardMemory* m = schedule.find(ids.id(i, j));
            // No memory means that the student has no schedule for this card, so it gets no row.
            if (!m)
                continue;
            say.o.out +=
                CsvExport::record({shownListName(doc, i), QString::number(j),
                                   CsvExport::sidePlainText(list.cards[size_t(j)].varQuestion),
                                   dayText(m->dueDay), number(m->state.stability),
                                   number(m->state.difficulty), number(schedule.retrievability(*m, day)),
                                   QString::number(m->reviews), QString::number(m->lapses)});
        }
    }
    return kDone;
}

int reviews(const QString& path, Line& say)
{
    QuizDocument doc;
    QuizReadResult r;
    if (!readQuiz(path, doc, r, say))
        return kFailed;
    const QuizCardIds ids(doc);
    const LogContents log = readReviewFolder(reviewFolderFor(path));
    const EditHistory edits(log.edits);
    // Both pointers lead into log.files. They stay valid because log is const and outlives rows; a
    // copy of each review is not needed just for sorting.
    struct Row {
        const Review* review;
        const QString* student;
    };
    std::vector<Row> rows;
    for (const LogFile& f : log.files)
        for (const Review& rv : f.reviews)
            rows.push_back({&rv, &f.student});
    // Merges the files' reviews into one time line, compared in UTC so that reviews from different
    // time zones fall in their true order. Being stable, the sort keeps reviews of the same
    // millisecond in the order in which they were read.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.review->time.utcMs < b.review->time.utcMs; });
    say.o.out += CsvExport::record({QStringLiteral("card_id"), QStringLiteral("review_time"),
                                    QStringLiteral("review_rating"), QStringLiteral("review_duration"),
                                    QStringLiteral("student")});
    for (const Row& row : rows) {
        const Review& rv = *row.review;
        // The card as it is now, through the editor's edits.
        say.o.out +=
            CsvExport::record({cardIdText(edits.resolve(rv.card, rv.time.utcMs, &ids)), isoTimeText(rv.time),
                               QString::number(rv.rating), QString::number(rv.durationMs), *row.student});
    }
    // The damage goes to err and leaves the CSV in out whole; the status stays kDone because the
    // readable reviews were delivered.
    for (const DamagedLine& d : log.damaged)
        say.err(d.path + QStringLiteral(": line ") + QString::number(d.line) +
                QStringLiteral(": damaged review log line, skipped"));
    return kDone;
}

// due and reviews have options of their own; read apart from the others'.
int reviewCommand(const QString& command, QStringList args, Line& say)
{
    QString student, list, at, settingsDir;
    // Both flags must be read before takeOption strips the options from args.
    const bool studentGiven = args.contains(QStringLiteral("--student"));
    const bool settingsGiven = args.contains(QStringLiteral("--settings-dir"));
    if (!takeOption(args, QStringLiteral("--student"), student) ||
        !takeOption(args, QStringLiteral("--list"), list) || !takeOption(args, QStringLiteral("--at"), at) ||
        !takeOption(args, QStringLiteral("--settings-dir"), settingsDir) ||
        (settingsGiven && settingsDir.isEmpty())) {
        say.o.err += usageText();
        return kUsage;
    }
    // Also catches repeats: of "--list A --list B" the first pair is gone, and the second "--list"
    // is reported here as unknown.
    for (const QString& a : args)
        if (a.startsWith(QLatin1String("--"))) {
            say.err(QCoreApplication::translate("cramdeck-tool", "unknown option ") + a);
            say.o.err += usageText();
            return kUsage;
        }
    if (command == QLatin1String("due") && args.size() == 1 && studentGiven && !student.isEmpty())
        return due(args[0], student, list, at, settingsDir, say);
    // reviews takes the file and nothing else, so an option meant for due leads to the usage text
    // instead of being silently ignored.
    if (command == QLatin1String("reviews") && args.size() == 1 && !studentGiven && list.isEmpty() &&
        at.isEmpty() && !settingsGiven)
        return reviews(args[0], say);
    say.o.err += usageText();
    return kUsage;
}

} // namespace

namespace {

// A command, the number of files it takes and the options it accepts.
struct Command {
    const char* name;
    int files;
    // Wording for the error message only; the count that is checked is files.
    const char* fileNames;
    bool list;     // --list allowed
    bool needList; // --list required
    bool settings; // --settings-dir allowed
};

// due and reviews are absent because runTool hands them on before it searches this table. import
// may take --list, export must have it, and results is the one that accepts --settings-dir.
constexpr Command kCommands[] = {
    {"info", 1, "FILE.cdk", false, false, false},        {"check", 1, "FILE.cdk", false, false, false},
    {"import", 2, "SHEET FILE.cdk", true, false, false}, {"export", 1, "FILE.cdk", true, true, false},
    {"results", 1, "FILE.cdk", false, false, true},
};

// What is wrong with the command line, then the usage; status 2.
int wrongUsage(Line& say, const QString& what)
{
    say.err(what);
    say.o.err += usageText();
    return kUsage;
}

} // namespace

// Checks run from general to specific: first the command, then options without a value or given
// twice, then unknown ones, then what this command allows or needs, and last the number of files.
// By that time args holds file names alone, which is what makes the final count meaningful.
int runTool(const QStringList& argsIn, ToolOutput& output)
{
    Line say{output};
    QStringList args = argsIn;
    if (args.isEmpty())
        return wrongUsage(say, QCoreApplication::translate("cramdeck-tool", "no command given"));
    // Looked for in first place only, so "info --help" is answered as an unknown option. Help that
    // was asked for goes to out with kDone, while the usage after a mistake goes to err with
    // kUsage.
    if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        output.out += usageText();
        return kDone;
    }
    if (args.first() == QLatin1String("--version") || args.first() == QLatin1String("-v")) {
        say.out(QStringLiteral("cramdeck-tool " CRAMDECK_VERSION));
        return kDone;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("due") || name == QLatin1String("reviews"))
        return reviewCommand(name, args, say);
    const Command* command = nullptr;
    for (const Command& c : kCommands)
        if (name == QLatin1String(c.name))
            command = &c;
    if (!command)
        return wrongUsage(say, QCoreApplication::translate("cramdeck-tool", "unknown command ") + name);
    const QString listOption = QStringLiteral("--list"), settingsOption = QStringLiteral("--settings-dir");
    QString list, settingsDir;
    for (const QString& option : {listOption, settingsOption}) {
        QString& value = option == listOption ? list : settingsDir;
        if (!takeOption(args, option, value))
            return wrongUsage(say, option + QCoreApplication::translate("cramdeck-tool", " needs a value"));
        // takeOption removed one occurrence, so one that is still here is a repeat.
        if (args.contains(option))
            return wrongUsage(say, option + QCoreApplication::translate("cramdeck-tool", " given twice"));
    }
    // Asked of argsIn because args has already lost the options. The flag tells "--list" with an
    // empty text, refused below, from no --list at all, which import allows.
    const bool listGiven = argsIn.contains(listOption);
    const bool settingsGiven = argsIn.contains(settingsOption);
    for (const QString& a : args)
        if (a.startsWith(QLatin1String("--")))
            return wrongUsage(say, QCoreApplication::translate("cramdeck-tool", "unknown option ") + a);
    if (listGiven && !command->list)
        return wrongUsage(say, name + QCoreApplication::translate("cramdeck-tool", " takes no --list"));
    if (settingsGiven && !command->settings)
        return wrongUsage(say,
                          name + QCoreApplication::translate("cramdeck-tool", " takes no --settings-dir"));
    if (listGiven && list.isEmpty())
        return wrongUsage(say, QCoreApplication::translate("cramdeck-tool", "--list needs a name"));
    if (command->needList && !listGiven)
        return wrongUsage(say, name + QCoreApplication::translate("cramdeck-tool", " needs --list NAME"));
    // The message names what was expected and what came: "import a.csv" gives "import takes SHEET
    // FILE.cdk, not a.csv".
    if (args.size() != command->files)
        return wrongUsage(say, name + QCoreApplication::translate("cramdeck-tool", " takes ") +
                                   QString::fromLatin1(command->fileNames) +
                                   QCoreApplication::translate("cramdeck-tool", ", not ") +
                                   (args.isEmpty() ? QCoreApplication::translate("cramdeck-tool", "nothing")
                                                   : args.join(QLatin1Char(' '))));
    if (name == QLatin1String("info"))
        return info(args[0], say);
    if (name == QLatin1String("check"))
        return check(args[0], say);
    if (name == QLatin1String("import"))
        return import(args[0], args[1], list, say);
    if (name == QLatin1String("export"))
        return exportList(args[0], list, say);
    // results is the one name of the table left at this point; a command added to kCommands needs
    // its own branch above, or it would run as results.
    return results(args[0], settingsDir, say);
}
