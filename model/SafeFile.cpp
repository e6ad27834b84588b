// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

Hooks& hooks()
{
    static Hooks h;
    return h;
}

namespace {
int syncFile(int fd)
{
    return hooks().sync ? hooks().sync(fd) : ::fsync(fd);
}
int renameFile(const char* from, const char* to)
{
    return hooks().rename ? hooks().rename(from, to) : std::rename(from, to);
}
} // namespace

bool takeTurn(QLockFile& lock, int waitMs, int staleMs)
{
    lock.setStaleLockTime(staleMs);
    QElapsedTimer waited;
    waited.start();
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || waited.elapsed() > waitMs)
            return false;
        QThread::msleep(2 + QRandomGenerator::global()->bounded(10));
    }
    return true;
}

bool openForReading(QFile& file)
{
    if (hooks().openForReading)
        return hooks().openForReading(file);
    return file.open(QIODevice::ReadOnly);
}

bool writeAll(QIODevice& dev, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = dev.write(data + done, size - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QString resolveTarget(const QString& path)
{
    QFileInfo info(path);
    // A chain of links is followed to its end; a loop or a chain longer than
    // the system allows ends with the last name reached.
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops) {
        const QString next = info.symLinkTarget();
        if (next.isEmpty())
            break;
        info = QFileInfo(next);
    }
    return info.isSymLink() ? path : info.absoluteFilePath();
}

QString freeNameBeside(const QString& path, const QString& label)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = info.fileName().left(info.fileName().size() - suffix.size());
    for (int n = 1;; ++n) {
        const QString tag = n == 1 ? label : label + QLatin1Char(' ') + QString::number(n);
        const QString candidate =
            info.dir().filePath(stem + QStringLiteral(" (") + tag + QLatin1Char(')') + suffix);
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

namespace {

// Creates a temporary file that did not exist before, without following a
// link: a name that someone else placed (a file, a folder or a link to
// anywhere) is never written through or replaced.
int createTemp(const QString& preferred, const QString& target, QString& used)
{
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(QFile::encodeName(preferred).constData(), flags, 0600);
    if (fd >= 0) {
        used = preferred;
        return fd;
    }
    if (errno != EEXIST && errno != ELOOP && errno != EISDIR)
        return -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = target + QLatin1Char('.') +
                             QString::number(QRandomGenerator::global()->generate64(), 36) +
                             QStringLiteral(".tmp");
        fd = ::open(QFile::encodeName(name).constData(), flags, 0600);
        if (fd >= 0) {
            used = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

void syncFolderOf(const QString& path)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        syncFile(fd);
        ::close(fd);
    }
}

// Removes the temporary file unless the work is handed over to it.
class TempGuard {
public:
    explicit TempGuard(QString path) : m_path(std::move(path)) {}
    ~TempGuard()
    {
        if (!m_path.isEmpty())
            ::unlink(QFile::encodeName(m_path).constData());
    }
    void release() { m_path.clear(); }

private:
    QString m_path;
};

} // namespace

Result writeFile(const QString& requested, const QString& preferredTemp,
                 const std::function<bool(QIODevice&)>& writeBody, bool requireExisting)
{
    Result result;
    const QString target = resolveTarget(requested);
    // The temporary name follows the file a link points to, so the rename
    // stays within one folder and one file system.
    const QString tempWanted = target == QFileInfo(requested).absoluteFilePath() || requested == target
                                   ? preferredTemp
                                   : target + QStringLiteral(".tmp");

    struct stat old {};
    const bool exists = ::lstat(QFile::encodeName(target).constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return result;
    // A write-protected target is refused before anything is written; the
    // owner bit is checked because root passes every access() test.
    if (exists && !(old.st_mode & S_IWUSR)) {
        result.status = Status::WriteProtected;
        return result;
    }
    const bool missing = requireExisting && !exists;

    QString tempPath;
    const int fd =
        hooks().failCreateTemp && hooks().failCreateTemp() ? -1 : createTemp(tempWanted, target, tempPath);
    if (fd < 0)
        return result;
    TempGuard guard(tempPath);
    QFile tmp;
    if (!tmp.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return result;
    }
    // The new file takes the old one's permissions and, where this process
    // may, its owner and group, so a class keeps its access to a shared quiz.
    if (exists) {
        ::fchmod(fd, old.st_mode & 07777);
        if (::fchown(fd, ::geteuid() == 0 ? old.st_uid : uid_t(-1), old.st_gid) != 0 && ::geteuid() == 0)
            ::fchown(fd, uid_t(-1), old.st_gid);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    QIODevice* out = &tmp;
    std::unique_ptr<QIODevice> wrapped;
    if (hooks().wrapDevice) {
        wrapped.reset(hooks().wrapDevice(&tmp));
        if (wrapped)
            out = wrapped.get();
    }
    if (!writeBody(*out))
        return result;
    wrapped.reset();
    if (!tmp.flush() || (hooks().failFlush && hooks().failFlush()) || syncFile(tmp.handle()) != 0)
        return result;
    const FileStamp written = FileStamp::ofDescriptor(fd);
    tmp.close();
    if (tmp.error() != QFileDevice::NoError)
        return result;

    if (missing) {
        // The file was removed while it was open: the work is kept whole under
        // a name of its own instead of bringing the file back unasked.
        const QString copy = freeNameBeside(target, QStringLiteral("saved copy"));
        if (::link(QFile::encodeName(tempPath).constData(), QFile::encodeName(copy).constData()) != 0)
            return result;
        syncFolderOf(copy);
        result.status = Status::TargetMissing;
        result.keptCopy = copy;
        return result;
    }
    // rename(2) replaces the target in one step.
    if (renameFile(QFile::encodeName(tempPath).constData(), QFile::encodeName(target).constData()) != 0)
        return result;
    guard.release();
    // Make the rename itself durable.
    syncFolderOf(target);
    result.status = Status::Ok;
    result.stamp = written;
    return result;
}

bool write(const QString& target, const QString& tempPath, const QByteArray& content, bool requireExisting)
{
    return write(
        target, tempPath,
        [&content](QIODevice& dev) { return writeAll(dev, content.constData(), content.size()); },
        requireExisting);
}

bool write(const QString& target, const QString& tempPath, const std::function<bool(QIODevice&)>& writeBody,
           bool requireExisting)
{
    return writeFile(target, tempPath, writeBody, requireExisting).ok();
}

} // namespace SafeFile
