/*
 * Carries the program from start-up to quit, moving the settings and the open quiz between disk
 * and the shared state behind module1(). Start-up takes the instance lock before it reads
 * anything, so a second copy stops before the settings are loaded. Settings are read from and
 * written to the current directory, so that directory must be right before either call. The quiz
 * functions report their own failures and set the document's open, new and modified flags from the
 * result.
 */
#include "Program.h"

#include "MessageWindow.h"
#include "Module1.h"
#include "QuizFile.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>

#include <memory>

#include <unistd.h>

namespace {
// Keeps the lock alive between calls; destroying the QLockFile unlocks it, so a local object would
// not do.
std::unique_ptr<QLockFile>& instanceLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}
} // namespace

bool acquireInstanceLock()
{
    // The per-user runtime directory; without one (a bare session), a
    // per-user folder in the temporary directory does the same job.
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) {
        // User id 1000 gives cramdeck-1000, so users sharing the temporary directory do not lock
        // each other out.
        dir = QDir::temp().filePath(QStringLiteral("cramdeck-%1").arg(::getuid()));
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    auto lock = std::make_unique<QLockFile>(QDir(dir).filePath(QStringLiteral("cramdeck.lock")));
    // A session can outlast QLockFile's default stale time of 30 seconds; with 0, age alone never
    // makes the lock stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    instanceLock() = std::move(lock);
    return true;
}

void releaseInstanceLock()
{
    instanceLock().reset();
}

// Memory changes only after a successful read. settingsAsRead is left alone and still holds what
// start-up put there.
bool readSettings()
{
    const SettingsReadResult r = readSettingsFile(QDir::currentPath());
    if (r.code != SettingsRead::Ok)
        return false;
    Module1& m = module1();
    m.settings = r.values.settings;
    m.roster.strStudent = r.values.students;
    return true;
}

bool writeSettings()
{
    const Module1& m = module1();
    return writeSettingsFile(QDir::currentPath(), m.settings, m.roster.strStudent, m.settingsAsRead);
}

bool runStartup(QWidget* mainWindow)
{
    if (!acquireInstanceLock()) {
        QMessageBox box(QMessageBox::Warning,
                        QStringLiteral("The requested ") + QStringLiteral("application is already open"),
                        QStringLiteral("Cannot load program again."), QMessageBox::Ok);
        box.exec();
        return false;
    }
    Module1& m = module1();
    m.colours.fill();
    m.doc.boolListSelected = false;
    m.roster.clear();
    m.roster.intStudent = 0;

    const SettingsReadResult r = readSettingsFile(QDir::currentPath());
    if (r.code == SettingsRead::Ok) {
        m.settings = r.values.settings;
        m.roster.strStudent = r.values.students;
        m.settingsAsRead = r.bytes;
        return true;
    }
    // Only a file that cannot be opened counts as a first run, with both folders set to the
    // current directory. Any other read failure goes to the fatal message, so an existing file is
    // not replaced by defaults.
    if (r.code == SettingsRead::CannotOpen) {
        m.settings = Settings{};
        m.settings.strProgramDir = QDir::currentPath();
        m.settings.strQuizDir = m.settings.strProgramDir;
        if (writeSettings()) {
            // The file just written becomes the baseline that later writes are given.
            m.settingsAsRead = formatSettings(m.settings, m.roster.strStudent);
            return true;
        }
    }
    showMessage(QString::fromLatin1(Msg::FatalIni), mainWindow);
    return false;
}

void runQuit(QWidget* mainWindow)
{
    saveQuizFile();
    const Module1& m = module1();
    // The directory change must come first, because writeSettings() writes to the current
    // directory. If it fails, the write is skipped rather than landing in another folder, and one
    // message covers both cases.
    if (!QDir::setCurrent(m.settings.strProgramDir) || !writeSettings())
        showMessage(QString::fromLatin1(Msg::WriteIni), mainWindow);
}

bool saveQuizFile()
{
    QuizDocument& doc = module1().doc;
    // Nothing to write counts as success. A new quiz is written even when it was never edited.
    if (!doc.boolFileOpen || !(doc.boolModified || doc.boolNewFile))
        return true;
    QString copy;
    const QuizWrite w = writeQuizFile(doc, &copy);
    const QString copyName = QFileInfo(copy).fileName();
    const QString cr = QString(QChar(13));
    switch (w) {
    case QuizWrite::Ok:
        break;
    case QuizWrite::Conflict:
        // The work is safe in the copy; the document now holds the file.
        showMessage(QString::fromLatin1(Msg::ChangedElsewhere) + cr
                        + QString::fromLatin1(Msg::SavedAsCopy).arg(copyName),
                    nullptr);
        break;
    case QuizWrite::TargetMissing:
        // From now on the document is the copy, so later saves update it
        // instead of leaving one copy after another.
        showMessage(QString::fromLatin1(Msg::WriteFile) + cr + QString::fromLatin1(Msg::FileRemoved) + cr
                        + QString::fromLatin1(Msg::SavedAsCopy).arg(copyName),
                    nullptr);
        doc.strQuizFile = copy;
        doc.diskStamp = FileStamp::ofPath(copy);
        doc.listsAsLoaded = doc.lists;
        doc.boolModified = false;
        doc.boolNewFile = false;
        return false;
    // The flags stay set here and in the default case, so the next save tries again.
    case QuizWrite::Locked:
        showMessage(QString::fromLatin1(Msg::WriteFile) + cr + QString::fromLatin1(Msg::FileLocked), nullptr);
        return false;
    default:
        showMessage(QString::fromLatin1(Msg::WriteFile), nullptr);
        return false;
    }
    doc.boolModified = false;
    doc.boolNewFile = false;
    return true;
}

QuizLoadOutcome loadQuizFile(QWidget* owner)
{
    Module1& m = module1();
    QuizDocument& doc = m.doc;
    const QuizReadResult r = readQuizFile(doc.strQuizFile, doc);
    QuizLoadOutcome out;
    out.entries = r.entries;
    // The parser fills doc directly and may have replaced its lists before failing, so the
    // document is closed instead of being left half read.
    if (r.code == QuizRead::CannotOpen || r.code == QuizRead::Invalid) {
        showMessage(QString::fromLatin1(Msg::NotQuiz), owner);
        doc.boolFileOpen = false;
        doc.strQuizFile.clear();
        doc.boolListSelected = false;
        return out;
    }
    // A colour index the program never writes is shown as White and kept
    // as it is; the user is told the file holds something unexpected.
    if (r.code == QuizRead::TrailerWrong || r.colourOutOfRange)
        showMessage(QString::fromLatin1(Msg::ReadError), owner);
    // A loaded document is on disk as it is: whatever a previous document
    // had pending was dropped with it.
    doc.boolFileOpen = true;
    doc.boolNewFile = false;
    doc.boolModified = false;
    out.opened = true;
    return out;
}
