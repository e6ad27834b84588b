// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Settings.h"
#include "StudentRoster.h"

#include <QByteArray>
#include <QString>

#include <optional>

inline constexpr char kSettingsFileName[] = "cramdeck.ini";
inline constexpr int kSettingsLines = 62;

struct StoredSettings {
    Settings settings;
    std::array<QString, kStudentSlots> students;
    StudentNames studentNames; // the real names, from the second file
};

enum class SettingsRead { Ok, CannotOpen, Malformed };

struct SettingsReadResult {
    SettingsRead code = SettingsRead::Malformed;
    StoredSettings values;
    QByteArray bytes;      // the file as read, for a later merge
    QByteArray extraBytes; // the second file (SettingsExtra.h) as read
};

// The 62 lines, each ended by CR LF, in the code page.
QByteArray formatSettings(const Settings& s, const std::array<QString, kStudentSlots>& students);
// Parses the first 62 lines; anything after them is ignored.
SettingsReadResult parseSettings(const QByteArray& bytes);
// Reads dir/cramdeck.ini; reads no more than 62 lines of bounded length.
SettingsReadResult readSettingsFile(const QString& dir);
// Writes dir/cramdeck.ini through a temporary file renamed over it. With the
// file as it was read (asRead), a file that another machine changed since is
// merged line by line: a setting or roster slot changed here is written, one
// changed there is kept. Saves of one settings folder take turns on a lock.
// Under the same lock the options without a line here go to the second file,
// merged option by option against extraAsRead.
bool writeSettingsFile(const QString& dir, const Settings& s,
                       const std::array<QString, kStudentSlots>& students,
                       const QByteArray& asRead = QByteArray(), const QByteArray& extraAsRead = QByteArray(),
                       const StudentNames* studentNames = nullptr);
// The three-way merge of whole settings files: each of the lines takes mine
// where mine differs from base, theirs otherwise.
QByteArray mergeSettings(const QByteArray& base, const QByteArray& mine, const QByteArray& theirs);
// Folder names the code page cannot hold are stored with "?" for what it
// lacks, and read back as a folder that does not exist. The existing folder
// whose stored form is `stored`, found component by component; empty when no
// single folder fits.
QString resolveStoredFolder(const QString& stored);
// After a read from foundIn: a program folder that cannot be resolved stands
// for foundIn, a quiz folder that cannot be resolved for the program folder.
// Names that exist, or that hold no "?", are left as they are.
void resolveStoredFolders(Settings& s, const QString& foundIn);
// The longest text the settings file can hold: the reader refuses the whole
// file when one of its lines, quotes included, is longer than 64 KiB.
inline constexpr qsizetype kMaxSettingsTextLength = 64 * 1024 - 2;
// A text the settings file can hold: no double quote, no line break, every
// character in the code page, and no longer than kMaxSettingsTextLength.
bool isStorableSettingsText(const QString& text);
