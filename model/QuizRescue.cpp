#include "QuizRescue.h"

#include "QuizDocument.h"
#include "QuizFile.h"
#include "SafeFile.h"
#include "UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// Refused for want of permission or on a read-only file system; a path that
// is missing is something else, and is not called read-only.
bool refusedWriting(const QByteArray& path)
{
    return ::access(path.constData(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS);
}

bool onReadOnlyMount(const QByteArray& path)
{
    struct statvfs fs {};
    // access() lets root through everything but a read-only mount.
    return ::statvfs(path.constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY);
}
} // namespace

WriteBlock writeBlock(const QString& quizFile)
{
    const QString target = SafeFile::resolveTarget(quizFile);
    const QByteArray file = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (onReadOnlyMount(folder))
        return WriteBlock::Folder;
    struct stat st {};
    // The owner's write bit decides, as it does for the save itself.
    if (::stat(file.constData(), &st) == 0 && (!(st.st_mode & S_IWUSR) || refusedWriting(file)))
        return WriteBlock::File;
    if (refusedWriting(folder))
        return WriteBlock::Folder;
    return WriteBlock::None;
}

QString writeRescueCopy(QuizDocument& doc)
{
    const QString dir = userDataFolder();
    if (dir.isEmpty())
        return {};
    QByteArray bytes;
    if (formatQuizFile(doc, bytes) != QuizWrite::Ok)
        return {};
    QString name = QFileInfo(doc.strQuizFile).completeBaseName();
    if (name.isEmpty())
        name = QStringLiteral("Quiz");
    const QString copy = SafeFile::freeNameBeside(QDir(dir).filePath(name + QStringLiteral(".cdk")),
                                                  QStringLiteral("saved copy"));
    if (!SafeFile::write(copy, copy + QStringLiteral(".tmp"), bytes, false))
        return {};
    return copy;
}
