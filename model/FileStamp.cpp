// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileStamp.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {
// Reads a file's attributes with stat, looks up its file system type, and digests bytes with XXH3.
// ofPath and ofDescriptor fill the attribute part of a stamp, and a Digester fed with the file's
// bytes adds the digest part through finishInto. known and hashed mark the two parts separately,
// so a stamp may carry one without the other. A failed stat gives an empty stamp, which
// sameAttributes matches with nothing.
FileStamp fromStat(const struct stat& st)
{
    FileStamp s;
    s.known = true;
    s.device = uint64_t(st.st_dev);
    s.inode = uint64_t(st.st_ino);
    s.size = int64_t(st.st_size);
    s.mtimeSec = int64_t(st.st_mtim.tv_sec);
    s.mtimeNsec = int64_t(st.st_mtim.tv_nsec);
    s.ctimeSec = int64_t(st.st_ctim.tv_sec);
    s.ctimeNsec = int64_t(st.st_ctim.tv_nsec);
    return s;
}
} // namespace

FileStamp FileStamp::ofPath(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return fromStat(st);
}

FileStamp FileStamp::ofDescriptor(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return {};
    return fromStat(st);
}

bool FileStamp::exactStamps(const QString& path)
{
    struct statfs fs {};
    if (::statfs(QFile::encodeName(path).constData(), &fs) != 0)
        return false;
    // Only file systems known to keep their own inodes and nanosecond times;
    // anything else (NFS, SMB, FUSE, overlays of unknown layers) is read.
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53UL:     // ext2/3/4
    case 0x58465342UL: // XFS
    case 0x9123683EUL: // Btrfs
    case 0x01021994UL: // tmpfs
    case 0xF2F52010UL: // F2FS
        return true;
    default:
        return false;
    }
}

int FileStamp::uncachedReadFlag(const QString& path)
{
    struct statfs fs {};
    // On failure 0 adds no flag, which leaves ordinary cached reads.
    if (::statfs(QFile::encodeName(path).constData(), &fs) != 0)
        return 0;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x65735546UL: // FUSE (sshfs and the like)
    case 0x6969UL:     // NFS
    case 0xFE534D42UL: // SMB2
    case 0xFF534D42UL: // CIFS
    case 0x01021997UL: // 9p
        return O_DIRECT;
    default:
        return 0;
    }
}

struct Digester::State {
    XXH3_state_t* s = XXH3_createState();
    ~State() { XXH3_freeState(s); }
};

Digester::Digester() : m_state(std::make_unique<State>())
{
    // XXH3 needs this reset before the first update.
    XXH3_128bits_reset(m_state->s);
}

// Defined here because unique_ptr must see the complete State to delete it.
Digester::~Digester() = default;

void Digester::add(const void* data, size_t size)
{
    // Skipping an empty piece leaves the digest unchanged and keeps a null pointer from reaching
    // the library.
    if (size > 0)
        XXH3_128bits_update(m_state->s, data, size);
}

void Digester::finishInto(FileStamp& stamp) const
{
    // Taking the digest does not change the state, so more bytes can be added and digested later.
    const XXH128_hash_t h = XXH3_128bits_digest(m_state->s);
    stamp.hashed = true;
    stamp.digestLo = h.low64;
    stamp.digestHi = h.high64;
}
