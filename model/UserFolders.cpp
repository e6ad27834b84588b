/*
 * Chooses folders by taking the configured place when it is usable and a fallback otherwise. The
 * dialogs' folder falls back to the documents folder, and that one to the home folder. Only
 * userDataFolder creates anything on disk.
 */
#include "UserFolders.h"

#include "Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
bool inHiddenFolder(const QString& path)
{
    // The path is made absolute and cleaned first, so a hidden parent of a relative path is found
    // too.
    const QStringList parts = QDir::cleanPath(QFileInfo(path).absoluteFilePath()).split(QLatin1Char('/'));
    for (const QString& p : parts)
        if (p.startsWith(QLatin1Char('.')) && p != QLatin1String(".") && p != QLatin1String(".."))
            return true;
    return false;
}
} // namespace

QString documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QFileInfo(docs).isDir())
        return docs;
    return QDir::homePath();
}

QString quizDialogFolder(const Settings& s)
{
    // A hidden folder other than the program's own is respected as the user's choice.
    const bool onlyTheDefault =
        s.strQuizDir.isEmpty() || (QDir::cleanPath(s.strQuizDir) == QDir::cleanPath(s.strProgramDir) &&
                                   inHiddenFolder(s.strProgramDir));
    return onlyTheDefault ? documentsFolder() : s.strQuizDir;
}

QString userDataFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // Relative values are to be ignored, as the base-directory rules say.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::home().filePath(QStringLiteral(".local/share"));
    const QString dir = QDir(base).filePath(QStringLiteral("cramdeck"));
    // A folder that already exists keeps its permissions; only one made below is restricted.
    if (QFileInfo(dir).isDir())
        return dir;
    if (!QDir().mkpath(dir))
        return {};
    // Made here: the user's own work, for the user's eyes only.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir;
}
