#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes a file so that at every moment either the old or the new content is
// complete on disk: a temporary file beside the target is written, flushed to
// disk and renamed over the target in one step.
namespace SafeFile {

struct Hooks {
    // Test seams: replace the device written to, or fail a step.
    std::function<QIODevice*(QIODevice* real)> wrapDevice;
    std::function<bool()> failFlush;
    std::function<bool()> failRename;
};
Hooks& hooks();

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
