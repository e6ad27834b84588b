#include "ShareLock.h"

#include "FileStamp.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kFirstLine[] = "cramdeck lock 2\n";
constexpr int kBeatDigits = 20;

int64_t nowMs()
{
    if (ShareLock::hooks().monotonicMs)
        return ShareLock::hooks().monotonicMs();
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

QByteArray readSmall(const char* path, int flags, bool* missing = nullptr)
{
    // Opened and read each time, never judged by its attributes: a network
    // file system may cache those for many seconds, and cut a read short
    // at the size it cached.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | flags);
    if (missing)
        *missing = fd < 0 && errno == ENOENT;
    if (fd < 0)
        return {};
    QByteArray out;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || out.size() > 64 * 1024)
            break;
        out.append(buf, qsizetype(n));
    }
    ::close(fd);
    return out;
}

QByteArray field(const QByteArray& content, const char* name)
{
    const QByteArray key = QByteArray(name) + '=';
    for (const QByteArray& line : content.split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size());
    return {};
}

QByteArray firstLineOf(const char* path)
{
    return readSmall(path, 0).split('\n').value(0).trimmed();
}

// This system, as far as a process id means anything: the kernel's boot and
// the process namespace.
const QByteArray& systemId()
{
    static const QByteArray id = [] {
        QByteArray boot = firstLineOf("/proc/sys/kernel/random/boot_id");
        struct stat st {};
        const QByteArray ns =
            ::stat("/proc/self/ns/pid", &st) == 0 ? QByteArray::number(quint64(st.st_ino)) : "";
        return boot.isEmpty() || ns.isEmpty() ? QByteArray() : boot + '/' + ns;
    }();
    return id;
}

// Errors that say the folder cannot hold the lock at all. Anything else may
// be a network cache's view of a lock that just came or went, and is tried
// again within the wait.
bool lasting(int err)
{
    switch (err) {
    case EACCES:
    case EROFS:
    case ENOSPC:
    case EDQUOT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EISDIR:
    case EMFILE:
    case ENFILE:
        return true;
    default:
        return false;
    }
}

bool folderGone(const QString& lockPath)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(lockPath).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == ENOENT || errno == ENOTDIR;
}

bool writeAllFd(int fd, const QByteArray& data, off_t at)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(fd, data.constData() + done, size_t(data.size() - done), at + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

ShareLock::Hooks& ShareLock::hooks()
{
    static Hooks h;
    return h;
}

const QByteArray& ShareLock::token()
{
    static const QByteArray t = [] {
        quint64 v[2];
        QRandomGenerator::system()->fillRange(v, 2);
        return (QByteArray::number(v[0], 16).rightJustified(16, '0') +
                QByteArray::number(v[1], 16).rightJustified(16, '0'));
    }();
    return t;
}

bool ShareLock::namesDeadHolder(const QByteArray& content)
{
    if (!content.startsWith(kFirstLine))
        return false;
    const QByteArray sys = field(content, "system");
    bool ok = false;
    const qint64 pid = field(content, "pid").toLongLong(&ok);
    if (!ok || pid <= 0 || sys.isEmpty() || sys != systemId())
        return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

bool ShareLock::ownedBy(const QByteArray& content) const
{
    return content.startsWith(kFirstLine) && field(content, "token") == token() &&
           field(content, "take") == m_since;
}

void ShareLock::putBack(const QByteArray& aside, const QByteArray& path)
{
    if (::link(aside.constData(), path.constData()) == 0 || errno == EEXIST)
        return;
    // Without hard links: back under its name unless someone made a new one.
    ::renameat2(AT_FDCWD, aside.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE);
}

ShareLock::ShareLock(QString path)
    : m_path(std::move(path)), m_readFlag(FileStamp::uncachedReadFlag(QFileInfo(m_path).absolutePath()))
{
}

ShareLock::~ShareLock()
{
    release();
}

QByteArray ShareLock::content(uint64_t beat) const
{
    const QDateTime since = QDateTime::currentDateTimeUtc().addMSecs(hooks().wallClockSkewMs);
    QByteArray c = kFirstLine;
    c += "host=" + QSysInfo::machineHostName().toUtf8() + '\n';
    c += "token=" + token() + '\n';
    c += "pid=" + QByteArray::number(qint64(::getpid())) + '\n';
    c += "system=" + systemId() + '\n';
    c += "since=" + since.toString(Qt::ISODate).toUtf8() + '\n';
    static std::atomic<quint64> takings{0};
    c += "take=" + QByteArray::number(++takings) + '\n';
    c += "beat=" + QByteArray::number(quint64(beat)).rightJustified(kBeatDigits, '0') + '\n';
    return c;
}

ShareLock::Taken ShareLock::take(int waitMs, int staleMs, int refreshMs)
{
    release();
    if (hooks().staleMs > 0)
        staleMs = hooks().staleMs;
    // Refreshed well within the time a waiter allows.
    if (refreshMs <= 0)
        refreshMs = std::max(1, std::min(2000, staleMs / 4));
    m_error = 0;
    m_holderHost.clear();
    m_holderSince.clear();
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray aside = QFile::encodeName(m_path + QLatin1Char('.') + QString::fromLatin1(token()) +
                                               QStringLiteral(".stale"));
    const int64_t start = nowMs();
    // What the lock held when first seen, and since when by our clock.
    QByteArray seen;
    int64_t seenSince = 0;
    bool seenAny = false;
    for (;;) {
        errno = 0;
        const int fd = hooks().create ? hooks().create(path.constData())
                                      : ::open(path.constData(),
                                               O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0) {
            const QByteArray mine = content(0);
            const bool written = writeAllFd(fd, mine, 0) && ::fsync(fd) == 0;
            const int err = errno;
            if (written && readSmall(path.constData(), m_readFlag) == mine) {
                m_fd = fd;
                m_since = field(mine, "take");
                m_beatOffset = mine.lastIndexOf("beat=") + 5;
                m_stop = false;
                m_refresher = std::thread([this, refreshMs] { refreshLoop(refreshMs); });
                return Taken::Ok;
            }
            ::close(fd);
            if (!written) {
                // Our own half-made lock goes again.
                ::unlink(path.constData());
                if (lasting(err)) {
                    m_error = err;
                    return Taken::Error;
                }
            }
            // Otherwise what reads back is not ours: a file system whose
            // exclusive create is not exclusive let someone else in. Theirs
            // stays, and this machine waits its turn.
        } else {
            const int err = errno;
            if (err != EEXIST) {
                if (lasting(err) || (err == ENOENT && folderGone(m_path))) {
                    m_error = err;
                    return Taken::Error;
                }
            } else {
                bool missing = false;
                const QByteArray now = readSmall(path.constData(), m_readFlag, &missing);
                if (!missing) {
                    const int64_t t = nowMs();
                    if (!seenAny || now != seen) {
                        seen = now;
                        seenSince = t;
                        seenAny = true;
                    }
                    m_holderHost = QString::fromUtf8(field(now, "host"));
                    m_holderSince = QString::fromUtf8(field(now, "since"));
                    if (namesDeadHolder(now) || t - seenSince >= staleMs) {
                        // Moved aside first: of several takers one succeeds,
                        // and it can tell whether it moved what it judged.
                        if (::rename(path.constData(), aside.constData()) == 0) {
                            if (readSmall(aside.constData(), m_readFlag) != seen)
                                putBack(aside, path); // a fresh lock, not the one judged
                            ::unlink(aside.constData());
                        }
                        seenAny = false;
                        continue;
                    }
                }
            }
        }
        if (nowMs() - start > waitMs) {
            m_error = errno;
            return Taken::Busy;
        }
        ::usleep(useconds_t(2000 + QRandomGenerator::global()->bounded(10000)));
    }
}

void ShareLock::refreshLoop(int refreshMs)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    uint64_t beat = 0;
    while (!m_wake.wait_for(guard, std::chrono::milliseconds(refreshMs), [this] { return m_stop; })) {
        // Written through the descriptor: a lock moved aside by a taker is
        // not this name any more, and the taker's new lock stays untouched.
        const QByteArray digits = QByteArray::number(quint64(++beat)).rightJustified(kBeatDigits, '0');
        if (writeAllFd(m_fd, digits, off_t(m_beatOffset)))
            ::fdatasync(m_fd);
    }
}

bool ShareLock::stillOurs() const
{
    if (m_fd < 0)
        return false;
    const QByteArray now = readSmall(QFile::encodeName(m_path).constData(), m_readFlag);
    return ownedBy(now);
}

void ShareLock::release()
{
    if (m_refresher.joinable()) {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_refresher.join();
    }
    if (m_fd < 0)
        return;
    // Closed first: a network client keeps a removed file that is still
    // open under a hidden name.
    ::close(m_fd);
    // Only a lock that is still ours is removed: moved aside to a name of
    // our own first, so a lock someone else made meanwhile is not removed.
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray aside =
        QFile::encodeName(m_path + QLatin1Char('.') + QString::fromLatin1(token()) + QStringLiteral(".old"));
    if (::rename(path.constData(), aside.constData()) == 0) {
        if (!ownedBy(readSmall(aside.constData(), m_readFlag)))
            putBack(aside, path);
        ::unlink(aside.constData());
    }
    m_fd = -1;
}
