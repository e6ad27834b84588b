// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <cstdint>

// Enough of a file's identity to tell that someone replaced or rewrote it:
// a save elsewhere renames a new file into place (a new inode) or changes its
// size or modification time.
struct FileStamp {
    bool known = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t mtimeSec = 0;
    int64_t mtimeNsec = 0;
    bool operator==(const FileStamp&) const = default;

    static FileStamp ofPath(const QString& path);
    static FileStamp ofDescriptor(int fd);
};
