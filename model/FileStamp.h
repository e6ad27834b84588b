// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

// Enough of a file's identity to tell that someone replaced or rewrote it.
// On a local disk a save elsewhere renames a new file into place (a new
// inode) or changes its size or modification time. A network file system
// may make up inode numbers, keep whole seconds and cache what it reports, so
// the stamp also carries a digest of the bytes as read or written: that one
// no file system can get wrong.
struct FileStamp {
    bool known = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t mtimeSec = 0;
    int64_t mtimeNsec = 0;
    // The change time, which no one can set: a rewrite in place whose
    // modification time was put back still moves it.
    int64_t ctimeSec = 0;
    int64_t ctimeNsec = 0;
    bool hashed = false;
    uint64_t digestLo = 0;
    uint64_t digestHi = 0;
    bool operator==(const FileStamp&) const = default;

    // Device, inode, size and time agree.
    bool sameAttributes(const FileStamp& o) const
    {
        return known && o.known && device == o.device && inode == o.inode && size == o.size &&
               mtimeSec == o.mtimeSec && mtimeNsec == o.mtimeNsec && ctimeSec == o.ctimeSec &&
               ctimeNsec == o.ctimeNsec;
    }
    // Both digests are known and agree.
    bool sameBytes(const FileStamp& o) const
    {
        return hashed && o.hashed && digestLo == o.digestLo && digestHi == o.digestHi;
    }

    static FileStamp ofPath(const QString& path);
    static FileStamp ofDescriptor(int fd);
    // Whether the file system holding path is a local disk whose stamps
    // change with every rename and write (nanosecond times, real inodes).
    // Network and user-space file systems are not.
    static bool exactStamps(const QString& path);
    // The open(2) flag that makes reads of a file at path go to the server
    // rather than stop at a size the client cached (O_DIRECT on network and
    // user-space file systems, which take it without alignment), or 0.
    static int uncachedReadFlag(const QString& path);
};

// A 128-bit digest of bytes handed in piece by piece, fast enough to run
// while a file is read anyway.
class Digester {
public:
    Digester();
    ~Digester();
    Digester(const Digester&) = delete;
    Digester& operator=(const Digester&) = delete;
    void add(const void* data, size_t size);
    // Puts the digest of everything added into stamp.
    void finishInto(FileStamp& stamp) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
