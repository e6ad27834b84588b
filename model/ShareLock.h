#pragma once
#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

// A lock file beside a file that several machines share, made for network
// file systems: no clock of another machine is ever compared with ours, and
// nothing depends on what a cache reports about the file.
//
// The lock is created with O_CREAT|O_EXCL and names its holder: host, a
// random token drawn by each process (machines cloned from one image share
// host name and machine id, never the token), process id and a heartbeat
// counter that the holder rewrites while it holds the lock. A waiting machine
// takes a lock over only when its content has not changed for staleMs by the
// waiter's own monotonic clock, or at once when it names a process of this
// very system (same boot, same process namespace) that no longer runs. The
// take-over moves the lock aside under a name of the taker's own, so of
// several takers exactly one gets it. A holder that lost its lock anyway
// finds out by reading it back (stillOurs) before it replaces anything.
class ShareLock {
public:
    struct Hooks {
        // The taker's own monotonic clock, in milliseconds.
        std::function<int64_t()> monotonicMs;
        // Stands in for the creating open(2): a descriptor, or -1 with errno.
        std::function<int(const char* path)> create;
        // Added to the wall-clock time written into the lock for people to
        // read (machines whose clocks disagree).
        int64_t wallClockSkewMs = 0;
        // When set, stands in for every staleMs asked for (a test's short
        // wait for an abandoned lock).
        int staleMs = 0;
    };
    static Hooks& hooks();

    enum class Taken {
        Ok,
        Busy,  // another machine kept it for the whole wait; see holder()
        Error, // the folder cannot hold a lock (see error()): waiting cannot help
    };

    explicit ShareLock(QString path);
    ~ShareLock();
    ShareLock(const ShareLock&) = delete;
    ShareLock& operator=(const ShareLock&) = delete;

    // Waits up to waitMs. A lock that is held is refreshed every refreshMs
    // (by default every 2 s, or a quarter of staleMs if that is less) by a
    // thread of its own until release().
    Taken take(int waitMs, int staleMs, int refreshMs = 0);
    // Reads the lock back: still this process's, unchanged by anyone else.
    bool stillOurs() const;
    void release();
    bool held() const { return m_fd >= 0; }

    // After Busy: who held the lock when the wait ended ("" when unknown).
    QString holderHost() const { return m_holderHost; }
    QString holderSince() const { return m_holderSince; }
    // After Error: errno of the failing step.
    int error() const { return m_error; }

    // This process's token, also used to name its temporary files.
    static const QByteArray& token();
    // Whether a lock's content names a holder known to be gone: this token
    // or a dead process on this very system.
    static bool namesDeadHolder(const QByteArray& content);

private:
    QByteArray content(uint64_t beat) const;
    bool ownedBy(const QByteArray& content) const;
    static void putBack(const QByteArray& aside, const QByteArray& path);
    void refreshLoop(int refreshMs);

    QString m_path;
    int m_readFlag = 0; // how the lock is read on this file system
    int m_fd = -1;
    int m_error = 0;
    QString m_holderHost;
    QString m_holderSince;
    QByteArray m_since; // identifies this taking of the lock, with the token
    qint64 m_beatOffset = 0;
    std::thread m_refresher;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
};
