#pragma once
// The second settings file, cramdeck-extra.ini: the options that have no line
// in cramdeck.ini, as a standard INI file (UTF-8, "key=value" lines in an
// [Options] section). Keys and lines this program does not know are kept as
// they are, so a newer or older copy sharing the folder loses nothing; a
// missing or damaged file gives the defaults.
#include "OptionTable.h"
#include "Settings.h"
#include "StudentRoster.h"

#include <QByteArray>
#include <QString>

#include <optional>

inline constexpr char kExtraSettingsFileName[] = "cramdeck-extra.ini";
// Larger than any file this program writes (50 real names of the longest a
// student name may be, at up to 3 bytes a character, and the options); a
// bigger one is not read.
inline constexpr qsizetype kMaxExtraSettingsBytes = 16 * 1024 * 1024;

// Sets the options of the second file from bytes; a key that is missing or
// does not read as its form leaves that option at its default.
void applyExtraSettings(const QByteArray& bytes, Settings& s);
// The file to write: onDisk with the value of every option of ours replaced
// (appended when missing), all else kept. Each option takes mine where it
// differs from asRead (what this machine read at start-up), and otherwise the
// value on disk now, so a change made elsewhere meanwhile is kept.
// With names, the [Students] section ("12=Łukasz Żółć", keyed by slot) is
// merged the same way, slot by slot; without, it is kept as it is on disk.
QByteArray mergeExtraSettings(const QByteArray& asRead, const Settings& mine, const QByteArray& onDisk,
                              const StudentNames* names = nullptr);
// The students' real names of the [Students] section; empty for a slot
// without one.
StudentNames readStudentNames(const QByteArray& bytes);
// Whether any option of the second file differs from its default.
bool hasExtraSettings(const Settings& s);

// A value as the second file writes it, and read back in the form of `like`
// (nothing when the text is not one).
QString formatOptionValue(const OptionValue& v);
std::optional<OptionValue> parseOptionValue(const QString& text, const OptionValue& like);

// Reads dir/cramdeck-extra.ini (empty when missing, unreadable or too large).
QByteArray readExtraSettingsFile(const QString& dir);
// Writes dir/cramdeck-extra.ini through a temporary file; when there is no
// such file and every option in it is at its default, writes nothing.
bool writeExtraSettingsFile(const QString& dir, const Settings& s, const QByteArray& asRead,
                            const StudentNames* names = nullptr);
