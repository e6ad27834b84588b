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
};

enum class SettingsRead { Ok, CannotOpen, Malformed };

struct SettingsReadResult {
    SettingsRead code = SettingsRead::Malformed;
    StoredSettings values;
    QByteArray bytes; // the file as read, for a later merge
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
bool writeSettingsFile(const QString& dir, const Settings& s,
                       const std::array<QString, kStudentSlots>& students,
                       const QByteArray& asRead = QByteArray());
// The three-way merge of whole settings files: each of the lines takes mine
// where mine differs from base, theirs otherwise.
QByteArray mergeSettings(const QByteArray& base, const QByteArray& mine, const QByteArray& theirs);
// A text the settings file can hold: no double quote, no line break, every
// character in the code page.
bool isStorableSettingsText(const QString& text);
