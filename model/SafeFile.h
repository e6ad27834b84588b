// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "FileStamp.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;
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
    LockLost,       // beforeRename said no: nothing changed on disk
};

struct Result {
    Status status = Status::Failed;
    // For TargetMissing: the complete new content, kept under this name.
    QString keptCopy;
    // For Ok: the new file as written, to tell later whether it changed.
    FileStamp stamp;
    // For Failed: errno of the step that failed (0 when there was none).
    int error = 0;
    bool ok() const { return status == Status::Ok; }
};

// Opens file for reading, through the seam above.
bool openForReading(QFile& file);

// The file a path names once symbolic links are followed; the path itself
// when it names no link.
QString resolveTarget(const QString& path);

// Writes target (after following links). preferredTemp is the temporary name
// to use when it is free; otherwise a unique name beside the target is taken.
// When requireExisting is set, a target that is missing is TargetMissing, and
// the new content is kept as keptCopy instead of being put in its place.
// The body is written through a Digester, so the stamp carries the digest of
// the bytes written. beforeRename, when given, is asked last: false leaves
// everything as it was (LockLost).
Result writeFile(const QString& target, const QString& preferredTemp,
                 const std::function<bool(QIODevice&)>& writeBody, bool requireExisting,
                 const std::function<bool()>& beforeRename = {});

// The temporary name of this process's saves of target: it carries the
// process's lock token, so a temporary file can be told from another
// process's.
QString tokenTemp(const QString& target);
// Removes temporary files of saves of target that were cut short (a killed
// process): only names that tokenTemp gives, of other processes, regular
// files that no process holds an flock on. Call only while holding target's
// lock, under which no other save of target is writing.
void removeAbandonedTemps(const QString& target);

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
