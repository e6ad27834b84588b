// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "ListMetadata.h"

#include "Module1.h"
#include "QuizFile.h"
#include "QuizRescue.h"
#include "Reporter.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSysInfo>

#include <memory>

namespace {
std::unique_ptr<QLockFile>& instanceLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}
} // namespace

QString instanceLockPath()
{
    // The per-user runtime directory. Without one (a bare session) the lock
    // goes into the user's own cache folder, which no other user can create
    // or block; the machine's name keeps one instance per machine when home
    // folders are shared.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(QStringLiteral("cramdeck.lock"));
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache))
        cache = QDir::home().filePath(QStringLiteral(".cache"));
    return QDir(cache).filePath(QStringLiteral("cramdeck/cramdeck-%1.lock").arg(QSysInfo::machineHostName()));
}

InstanceLock acquireInstanceLock()
{
    const QString path = instanceLockPath();
    const QString dir = QFileInfo(path).absolutePath();
    if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir))
        return InstanceLock::CannotCreate;
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return lock->error() == QLockFile::LockFailedError ? InstanceLock::HeldElsewhere
                                                           : InstanceLock::CannotCreate;
    instanceLock() = std::move(lock);
    return InstanceLock::Acquired;
}

void releaseInstanceLock()
{
    instanceLock().reset();
}

bool writeSettings(const Module1& m)
{
    return writeSettingsFile(m.settings.strProgramDir, m.settings, m.roster.strStudent, m.settingsAsRead,
                             m.extraSettingsAsRead, &m.roster.studentName);
}

bool writeSettingsNow(Module1& m)
{
    const QByteArray mine = formatSettings(m.settings, m.roster.strStudent);
    if (!writeSettings(m))
        return false;
    // What is on disk is now this program's own, unless another machine's
    // changes were merged in: then the file as read stays the base, so that
    // Quit keeps theirs too. The second file keeps its base: a merge against
    // it still takes this program's values, which are on disk now.
    const SettingsReadResult now = readSettingsFile(m.settings.strProgramDir);
    if (now.code == SettingsRead::Ok && now.bytes == mine)
        m.settingsAsRead = mine;
    return true;
}

StartupResult runStartup(Module1& m, Reporter& reporter, const QString& settingsDir)
{
    const InstanceLock lock = acquireInstanceLock();
    if (lock == InstanceLock::HeldElsewhere)
        return StartupResult::AlreadyRunning;
    if (lock == InstanceLock::CannotCreate) {
        // Not a second instance: the lock itself could not be made, and
        // without it the settings file could be written by two at once.
        reporter.report(Msg::tr(Msg::LockFile) + QChar(13) + QFileInfo(instanceLockPath()).absolutePath());
        return StartupResult::Fatal;
    }
    m.colours.fill();
    m.doc.boolListSelected = false;
    m.roster.clear();
    m.roster.intStudent = 0;

    const SettingsReadResult r = readSettingsFile(settingsDir);
    if (r.code == SettingsRead::Ok) {
        m.settings = r.values.settings;
        resolveStoredFolders(m.settings, settingsDir);
        m.roster.strStudent = r.values.students;
        m.roster.studentName = r.values.studentNames;
        m.settingsAsRead = r.bytes;
        m.extraSettingsAsRead = r.extraBytes;
        return StartupResult::Ready;
    }
    if (r.code == SettingsRead::CannotOpen) {
        m.settings = Settings{};
        m.settings.strProgramDir = settingsDir;
        m.settings.strQuizDir = m.settings.strProgramDir;
        if (writeSettings(m)) {
            m.settingsAsRead = formatSettings(m.settings, m.roster.strStudent);
            return StartupResult::Ready;
        }
    }
    // The file the program could neither read nor make, for whoever has to
    // mend it.
    reporter.report(Msg::tr(Msg::FatalIni) + QChar(13) +
                    QDir::current().absoluteFilePath(QString::fromLatin1(kSettingsFileName)));
    return StartupResult::Fatal;
}

namespace {
bool saveQuiz(QuizDocument& doc, Reporter& reporter, bool* contentChanged, bool tellMerged);

// Keeps what a save reports, to be told once with what followed it.
class HeldReports : public Reporter {
public:
    void report(const QString& text) override { texts << text; }
    QStringList texts;
};

// The last save before the program ends: when the quiz cannot be written
// where it is, the session's work goes to a copy in the user's data folder
// rather than being lost, and the message says where, after its own first
// line and the file's name.
void saveBeforeTheEnd(QuizDocument& doc, Reporter& reporter)
{
    HeldReports held;
    // Nothing is shown after the end: a merge is not worth a word there.
    const bool saved = saveQuiz(doc, held, nullptr, false);
    const bool pending = doc.boolFileOpen && (doc.boolModified || doc.boolNewFile);
    if (!saved && pending && !held.texts.isEmpty() &&
        held.texts.first().startsWith(Msg::tr(Msg::WriteFile))) {
        const QString cr(QChar(13));
        const QString file = QFileInfo(doc.strQuizFile).absoluteFilePath();
        const WriteBlock block = writeBlock(file);
        const QString copy = findOversizedSide(doc) ? QString() : writeRescueCopy(doc);
        QStringList lines = held.texts.first().split(cr);
        lines.insert(1, file);
        if (block == WriteBlock::File)
            lines << QCoreApplication::translate("Cramdeck", Msg::FileReadOnly);
        else if (block == WriteBlock::Folder)
            lines << QCoreApplication::translate("Cramdeck", Msg::FolderReadOnly);
        if (!copy.isEmpty())
            lines << QCoreApplication::translate("Cramdeck", Msg::KeptInCopy).arg(copy);
        held.texts.first() = lines.join(cr);
    }
    for (const QString& text : held.texts)
        reporter.report(text);
}
} // namespace

void runQuit(Module1& m, Reporter& reporter)
{
    saveBeforeTheEnd(m.doc, reporter);
    if (!writeSettings(m))
        reporter.report(Msg::tr(Msg::WriteIni));
}

namespace {
// The holder's time as this machine's user reads times; as written when it
// is not a time.
QString lockTime(const QString& since)
{
    const QDateTime t = QDateTime::fromString(since, Qt::ISODate);
    return t.isValid() ? QLocale().toString(t.toLocalTime(), QLocale::ShortFormat) : since;
}

bool saveQuiz(QuizDocument& doc, Reporter& reporter, bool* contentChanged, bool tellMerged)
{
    if (contentChanged)
        *contentChanged = false;
    if (!doc.boolFileOpen || !(doc.boolModified || doc.boolNewFile))
        return true;
    QString copy;
    SaveReport said;
    const QuizWrite w = writeQuizFile(doc, &copy, &said);
    if (contentChanged)
        *contentChanged = said.contentChanged;
    const QString copyName = QFileInfo(copy).fileName();
    const QString cr = QString(QChar(13));
    switch (w) {
    case QuizWrite::Ok:
        // Marks of other students come and go unseen; what the windows show
        // changing under the user's hands is told.
        if (tellMerged && said.merged && said.contentChanged)
            reporter.report(QCoreApplication::translate("Cramdeck", Msg::MergedElsewhere));
        break;
    case QuizWrite::NoLists:
        // A new file whose first list was cancelled has nothing to store yet:
        // it stays new and unsaved, and comes into being with its first list.
        return true;
    case QuizWrite::Conflict:
        // The work is safe in the copy; the document now holds the file.
        reporter.report(Msg::tr(Msg::ChangedElsewhere) + cr + Msg::tr(Msg::SavedAsCopy).arg(copyName));
        break;
    case QuizWrite::TargetMissing:
        // From now on the document is the copy, so later saves update it
        // instead of leaving one copy after another.
        reporter.report(Msg::tr(Msg::WriteFile) + cr + Msg::tr(Msg::FileRemoved) + cr +
                        Msg::tr(Msg::SavedAsCopy).arg(copyName));
        doc.strQuizFile = copy;
        doc.diskStamp = FileStamp::ofPath(copy);
        doc.listsAsLoaded = doc.lists;
        doc.boolModified = false;
        doc.boolNewFile = false;
        writeListNames(doc);
        return false;
    case QuizWrite::Locked:
        reporter.report(Msg::tr(Msg::WriteFile) + cr + Msg::tr(Msg::FileLocked) +
                        (said.lockHolder.isEmpty()
                             ? QString()
                             : cr + QCoreApplication::translate("Cramdeck", Msg::LockedBy)
                                        .arg(said.lockHolder, lockTime(said.lockedSince))));
        return false;
    case QuizWrite::TooLong: {
        QString text = Msg::tr(Msg::WriteFile);
        // Nothing was written; the user needs to know which card to shorten.
        if (const std::optional<OversizedSide> side = findOversizedSide(doc))
            text += cr + QCoreApplication::translate("Cramdeck", "Card %1 in list %2 is too long.")
                             .arg(side->card)
                             .arg(doc.list(side->list).strListName);
        reporter.report(text);
        return false;
    }
    default:
        reporter.report(Msg::tr(Msg::WriteFile));
        return false;
    }
    doc.boolModified = false;
    doc.boolNewFile = false;
    // The .cdk holds readable forms; a failure here loses only the exact
    // spelling, which the next save writes again.
    writeListNames(doc);
    return true;
}
} // namespace

bool saveQuizFile(QuizDocument& doc, Reporter& reporter, bool* contentChanged)
{
    return saveQuiz(doc, reporter, contentChanged, true);
}

QuizLoadOutcome loadQuizFile(QuizDocument& doc, Reporter& reporter)
{
    QuizLoadOutcome out;
    // What is not there, or is a folder, is no file to judge: it is named
    // for what it is, with its path, rather than called a foreign file.
    const QFileInfo where(doc.strQuizFile);
    const char* missing = !where.exists() ? Msg::NotFound : where.isDir() ? Msg::IsFolder : nullptr;
    QuizReadResult r;
    if (!missing)
        r = readQuizFile(doc.strQuizFile, doc);
    out.entries = r.entries;
    if (missing || r.code == QuizRead::CannotOpen || r.code == QuizRead::Invalid) {
        reporter.report(missing ? QCoreApplication::translate("Cramdeck", missing) + QChar(13) +
                                      where.absoluteFilePath()
                                : Msg::tr(Msg::NotQuiz));
        doc.boolFileOpen = false;
        doc.strQuizFile.clear();
        doc.boolListSelected = false;
        return out;
    }
    // A colour index the program never writes is shown as White and kept
    // as it is; the user is told the file holds something unexpected.
    if (r.code == QuizRead::TrailerWrong || r.colourOutOfRange)
        reporter.report(Msg::tr(Msg::ReadError));
    // A loaded document is on disk as it is: whatever a previous document
    // had pending was dropped with it.
    doc.boolFileOpen = true;
    doc.boolNewFile = false;
    doc.boolModified = false;
    readListNames(doc);
    out.opened = true;
    return out;
}
