// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include "ShareLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <acl/libacl.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

bool openForReading(QFile& file)
{
    if (hooks().openForReading)
        return hooks().openForReading(file);
    // A network client may cut a read short at the size it cached for the
    // file: there every read goes to the server.
    if (const int uncached = FileStamp::uncachedReadFlag(file.fileName())) {
        const int fd =
            ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_CLOEXEC | uncached);
        if (fd >= 0) {
            if (file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
                return true;
            ::close(fd);
        }
    }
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
        const QString stem = preferred.endsWith(QStringLiteral(".tmp")) ? preferred.chopped(4) : target;
        const QString name = stem + QLatin1Char('.') +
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

// Passes every byte on to the real device and into a digest.
class DigestingDevice : public QIODevice {
public:
    DigestingDevice(QIODevice& out, Digester& digest) : m_out(out), m_digest(digest) {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 n = m_out.write(data, size);
        if (n > 0)
            m_digest.add(data, size_t(n));
        return n;
    }

private:
    QIODevice& m_out;
    Digester& m_digest;
};

// The owning group's permissions in an ACL (what chmod must give the group
// bits when the mask cannot be kept), or -1.
int groupEntryPerms(acl_t acl)
{
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t perms;
        if (acl_get_tag_type(entry, &tag) != 0 || tag != ACL_GROUP_OBJ || acl_get_permset(entry, &perms) != 0)
            continue;
        return (acl_get_perm(perms, ACL_READ) == 1 ? 4 : 0) | (acl_get_perm(perms, ACL_WRITE) == 1 ? 2 : 0) |
               (acl_get_perm(perms, ACL_EXECUTE) == 1 ? 1 : 0);
    }
    return -1;
}

void copyExtendedAttributes(int fd, const QByteArray& from)
{
    const ssize_t size = ::llistxattr(from.constData(), nullptr, 0);
    if (size <= 0)
        return;
    QByteArray names(size, '\0');
    const ssize_t got = ::llistxattr(from.constData(), names.data(), size_t(names.size()));
    for (const QByteArray& name : names.left(got > 0 ? got : 0).split('\0')) {
        // The ACL is copied on its own, with care for the group bits.
        if (name.isEmpty() || name.startsWith("system.posix_acl_"))
            continue;
        const ssize_t len = ::lgetxattr(from.constData(), name.constData(), nullptr, 0);
        if (len < 0)
            continue;
        QByteArray value(len, '\0');
        const ssize_t vlen =
            ::lgetxattr(from.constData(), name.constData(), value.data(), size_t(value.size()));
        if (vlen >= 0)
            ::fsetxattr(fd, name.constData(), value.constData(), size_t(vlen), 0);
    }
}

// Gives the new file (fd) the old one's owner, group, mode, ACL and extended
// attributes, each as far as this process may, and never more access than
// the old file gave: a group that cannot be kept loses its bits, and without
// the old ACL the group bits are the owning group's entry, not the mask.
bool keepAccess(int fd, const QString& target, const struct stat& old)
{
    const QByteArray path = QFile::encodeName(target);
    mode_t mode = old.st_mode & 07777;
    bool groupKept = old.st_gid == ::getegid();
    if (::geteuid() == 0) {
        groupKept = ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, uid_t(-1), old.st_gid) == 0;
    } else if (!groupKept) {
        groupKept = ::fchown(fd, uid_t(-1), old.st_gid) == 0;
    }
    acl_t acl = acl_get_file(path.constData(), ACL_TYPE_ACCESS);
    mode_t equivalent = 0;
    const bool extended = acl && acl_equiv_mode(acl, &equivalent) == 1;
    if (extended) {
        const int group = groupEntryPerms(acl);
        mode = (mode & ~mode_t(070)) | mode_t(group < 0 ? 0 : (group & int((mode >> 3) & 07)) << 3);
    }
    if (!groupKept)
        mode &= ~mode_t(070);
    bool ok = ::fchmod(fd, mode) == 0;
    if (ok && extended && groupKept)
        ok = acl_set_fd(fd, acl) == 0;
    if (acl)
        acl_free(acl);
    if (!ok)
        return false;
    copyExtendedAttributes(fd, path);
    return true;
}

} // namespace

Result writeFile(const QString& requested, const QString& preferredTemp,
                 const std::function<bool(QIODevice&)>& writeBody, bool requireExisting,
                 const std::function<bool()>& beforeRename)
{
    Result result;
    const QString target = resolveTarget(requested);
    // The temporary name follows the file a link points to, so the rename
    // stays within one folder and one file system.
    const QString asked = QFileInfo(requested).absoluteFilePath();
    const QString tempWanted = target == asked || requested == target ? preferredTemp
                               : preferredTemp.startsWith(asked) ? target + preferredTemp.mid(asked.size())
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
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    TempGuard guard(tempPath);
    QFile tmp;
    if (!tmp.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return result;
    }
    // The new file takes the old one's permissions and, where this process
    // may, its owner and group, ACL and extended attributes, so a class keeps
    // its access to a shared quiz and nobody gains any.
    if (exists) {
        if (!keepAccess(fd, target, old)) {
            result.error = errno;
            return result;
        }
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
    // Held while the file is written: a later save can tell a temporary
    // file still being written from one left by a killed process.
    ::flock(fd, LOCK_EX | LOCK_NB);
    Digester digest;
    DigestingDevice digesting(*out, digest);
    digesting.open(QIODevice::WriteOnly);
    if (!writeBody(digesting)) {
        result.error = errno;
        return result;
    }
    wrapped.reset();
    if (!tmp.flush() || (hooks().failFlush && hooks().failFlush()) || syncFile(tmp.handle()) != 0) {
        result.error = errno;
        return result;
    }
    FileStamp written = FileStamp::ofDescriptor(fd);
    digest.finishInto(written);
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
    if (beforeRename && !beforeRename()) {
        result.status = Status::LockLost;
        return result;
    }
    // rename(2) replaces the target in one step.
    if (renameFile(QFile::encodeName(tempPath).constData(), QFile::encodeName(target).constData()) != 0) {
        result.error = errno;
        return result;
    }
    guard.release();
    // Make the rename itself durable.
    syncFolderOf(target);
    result.status = Status::Ok;
    // The rename moved the change time on: the stamp is the file's as it now
    // stands, with the digest of what was written.
    FileStamp placed = FileStamp::ofPath(target);
    if (placed.known && placed.inode == written.inode) {
        placed.hashed = written.hashed;
        placed.digestLo = written.digestLo;
        placed.digestHi = written.digestHi;
        written = placed;
    }
    result.stamp = written;
    return result;
}

QString tokenTemp(const QString& target)
{
    return target + QLatin1Char('.') + QString::fromLatin1(ShareLock::token()) + QStringLiteral(".tmp");
}

void removeAbandonedTemps(const QString& target)
{
    const QFileInfo info(target);
    const QRegularExpression ours(QStringLiteral("^") + QRegularExpression::escape(info.fileName()) +
                                  QStringLiteral("\\.[0-9a-f]{32}(\\.[0-9a-z]+)?\\.tmp$"));
    const QString mine = QFileInfo(tokenTemp(target)).fileName();
    const QStringList names = info.dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!ours.match(name).hasMatch() || name.startsWith(mine.left(mine.size() - 4)))
            continue;
        const QByteArray path = QFile::encodeName(info.dir().filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        // A writer on this machine still holds its flock; one elsewhere
        // would hold the lock, which the caller has.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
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
