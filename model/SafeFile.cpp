#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace SafeFile {

Hooks& hooks()
{
    static Hooks h;
    return h;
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

bool write(const QString& target, const QString& tempPath, const QByteArray& content,
           bool requireExisting)
{
    return write(
        target, tempPath,
        [&content](QIODevice& dev) { return writeAll(dev, content.constData(), content.size()); },
        requireExisting);
}

bool write(const QString& target, const QString& tempPath,
           const std::function<bool(QIODevice&)>& writeBody, bool requireExisting)
{
    QFile tmp(tempPath);
    if (!tmp.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QIODevice* out = &tmp;
    std::unique_ptr<QIODevice> wrapped;
    if (hooks().wrapDevice) {
        wrapped.reset(hooks().wrapDevice(&tmp));
        if (wrapped)
            out = wrapped.get();
    }
    if (!writeBody(*out)) {
        wrapped.reset();
        tmp.close();
        return false;
    }
    wrapped.reset();
    if (!tmp.flush() || (hooks().failFlush && hooks().failFlush()) || ::fsync(tmp.handle()) != 0) {
        tmp.close();
        return false;
    }
    tmp.close();
    if (tmp.error() != QFileDevice::NoError)
        return false;

    const QFileInfo info(target);
    if (requireExisting && !info.exists())
        return false;
    if (info.exists() && !info.isFile())
        return false;
    // A write-protected target is refused, as the user asked to keep it; the
    // owner bit is checked because root passes every access() test.
    if (info.exists() && !(QFile::permissions(target) & QFileDevice::WriteOwner))
        return false;
    if (hooks().failRename && hooks().failRename())
        return false;
    // rename(2) replaces the target in one step.
    if (std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    // Make the rename itself durable.
    const QByteArray dir = QFile::encodeName(QFileInfo(target).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

} // namespace SafeFile
