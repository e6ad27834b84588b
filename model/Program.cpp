#include "Program.h"

#include "Module1.h"
#include "QuizFile.h"
#include "Reporter.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <memory>

#include <unistd.h>

namespace {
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
        dir = QDir::temp().filePath(QStringLiteral("cramdeck-%1").arg(::getuid()));
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    auto lock = std::make_unique<QLockFile>(QDir(dir).filePath(QStringLiteral("cramdeck.lock")));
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

bool writeSettings(const Module1& m)
{
    return writeSettingsFile(QDir::currentPath(), m.settings, m.roster.strStudent);
}

StartupResult runStartup(Module1& m, Reporter& reporter)
{
    if (!acquireInstanceLock())
        return StartupResult::AlreadyRunning;
    m.colours.fill();
    m.doc.boolListSelected = false;
    m.roster.clear();
    m.roster.intStudent = 0;

    const SettingsReadResult r = readSettingsFile(QDir::currentPath());
    if (r.code == SettingsRead::Ok) {
        m.settings = r.values.settings;
        m.roster.strStudent = r.values.students;
        return StartupResult::Ready;
    }
    if (r.code == SettingsRead::CannotOpen) {
        m.settings = Settings{};
        m.settings.strProgramDir = QDir::currentPath();
        m.settings.strQuizDir = m.settings.strProgramDir;
        if (writeSettings(m))
            return StartupResult::Ready;
    }
    reporter.report(QString::fromLatin1(Msg::FatalIni));
    return StartupResult::Fatal;
}

void runQuit(Module1& m, Reporter& reporter)
{
    saveQuizFile(m.doc, reporter);
    if (!QDir::setCurrent(m.settings.strProgramDir) || !writeSettings(m))
        reporter.report(QString::fromLatin1(Msg::WriteIni));
}

bool saveQuizFile(QuizDocument& doc, Reporter& reporter)
{
    if (!doc.boolFileOpen || !(doc.boolModified || doc.boolNewFile))
        return true;
    if (writeQuizFile(doc) != QuizWrite::Ok) {
        reporter.report(QString::fromLatin1(Msg::WriteFile));
        return false;
    }
    doc.boolModified = false;
    doc.boolNewFile = false;
    return true;
}

QuizLoadOutcome loadQuizFile(QuizDocument& doc, Reporter& reporter)
{
    const QuizReadResult r = readQuizFile(doc.strQuizFile, doc);
    QuizLoadOutcome out;
    out.entries = r.entries;
    if (r.code == QuizRead::CannotOpen || r.code == QuizRead::Invalid) {
        reporter.report(QString::fromLatin1(Msg::NotQuiz));
        doc.boolFileOpen = false;
        doc.strQuizFile.clear();
        doc.boolListSelected = false;
        return out;
    }
    // A colour index the program never writes is shown as White and kept
    // as it is; the user is told the file holds something unexpected.
    if (r.code == QuizRead::TrailerWrong || r.colourOutOfRange)
        reporter.report(QString::fromLatin1(Msg::ReadError));
    // A loaded document is on disk as it is: whatever a previous document
    // had pending was dropped with it.
    doc.boolFileOpen = true;
    doc.boolNewFile = false;
    doc.boolModified = false;
    out.opened = true;
    return out;
}
