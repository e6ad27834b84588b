#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

class QFile;
class QIODevice;

// Writes a file so that at every moment either the old or the new content is
// complete on disk: a temporary file beside the target is written, flushed to
// disk and renamed over the target in one step.
namespace SafeFile {

struct Hooks {
    // Test seams: replace the device written to, or fail a step.
    std::function<QIODevice*(QIODevice* real)> wrapDevice;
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

// Opens file for reading, through the seam above.
bool openForReading(QFile& file);

// tempPath is where the new content is written before it is put in place.
// When requireExisting is set, a target that is missing is a failure (the
// temporary file is then left as the only copy).
bool write(const QString& target, const QString& tempPath, const QByteArray& content,
           bool requireExisting);
// The same, with the content produced by writeBody into the temporary file;
// writeBody returns false when a write failed.
bool write(const QString& target, const QString& tempPath,
           const std::function<bool(QIODevice&)>& writeBody, bool requireExisting);
// Writes all of data to dev, or returns false.
bool writeAll(QIODevice& dev, const char* data, qint64 size);

} // namespace SafeFile
