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
};

// The 62 lines, each ended by CR LF, in the code page.
QByteArray formatSettings(const Settings& s, const std::array<QString, kStudentSlots>& students);
// Parses the first 62 lines; anything after them is ignored.
SettingsReadResult parseSettings(const QByteArray& bytes);
// Reads dir/cramdeck.ini; reads no more than 62 lines of bounded length.
SettingsReadResult readSettingsFile(const QString& dir);
// Writes dir/cramdeck.ini through a temporary file renamed over it.
bool writeSettingsFile(const QString& dir, const Settings& s,
                       const std::array<QString, kStudentSlots>& students);
// A text the settings file can hold: no double quote, no line break, every
// character in the code page.
bool isStorableSettingsText(const QString& text);
