// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "FileStamp.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;
class QLockFile;
class QIODevice;

// Writes a file so that at every moment either the old or the new content is
// complete on disk: a temporary file beside the target is written, flushed to
// disk and renamed over the target in one step. Files may live in a folder
// that several users and machines share, so a save follows a symbolic link to
// the file it names, keeps the file's mode and group, never writes through a
// temporary name that someone else placed, and leaves nothing behind when it
// fails.
namespace SafeFile {

struct Hooks {
    // Test seams: replace the device written to, or fail a step.
    std::function<QIODevice*(QIODevice* real)> wrapDevice;
    std::function<bool()> failCreateTemp;
    std::function<bool()> failFlush;
    // Stand in for fsync(2) and rename(2) themselves, so that a test sees
    // the calls made and the code after a failing one really runs.
    std::function<int(int fd)> sync;
    std::function<int(const char* from, const char* to)> rename;
    // Reading: stand in for the open, or replace the device read from.
    std::function<bool(QFile& file)> openForReading;
    std::function<QIODevice*(QIODevice* real)> wrapReadDevice;
};
Hooks& hooks();

enum class Status {
    Ok,
    Failed,         // nothing changed on disk
    WriteProtected, // the target is write-protected; nothing was written
    TargetMissing,  // the target had to exist and is gone; see keptCopy
};

struct Result {
    Status status = Status::Failed;
    // For TargetMissing: the complete new content, kept under this name.
    QString keptCopy;
    // For Ok: the new file as written, to tell later whether it changed.
    FileStamp stamp;
    bool ok() const { return status == Status::Ok; }
};

// Takes lock, a lock file that several machines share (stale after
// staleMs), waiting at most waitMs for the others. QLockFile's own wait backs
// off up to seconds between tries, so one machine could lose to the others
// again and again; short random pauses give every waiting machine its turn.
bool takeTurn(QLockFile& lock, int waitMs, int staleMs = 30000);

// Opens file for reading, through the seam above.
bool openForReading(QFile& file);

// The file a path names once symbolic links are followed; the path itself
// when it names no link.
QString resolveTarget(const QString& path);

// Writes target (after following links). preferredTemp is the temporary name
// to use when it is free; otherwise a unique name beside the target is taken.
// When requireExisting is set, a target that is missing is TargetMissing, and
// the new content is kept as keptCopy instead of being put in its place.
Result writeFile(const QString& target, const QString& preferredTemp,
                 const std::function<bool(QIODevice&)>& writeBody, bool requireExisting);

// The same, reporting only success.
bool write(const QString& target, const QString& tempPath, const QByteArray& content, bool requireExisting);
bool write(const QString& target, const QString& tempPath, const std::function<bool(QIODevice&)>& writeBody,
           bool requireExisting);
// Writes all of data to dev, or returns false.
bool writeAll(QIODevice& dev, const char* data, qint64 size);

// A name beside path that no file has yet: "stem (label).ext", then
// "stem (label 2).ext" and so on.
QString freeNameBeside(const QString& path, const QString& label);

} // namespace SafeFile
