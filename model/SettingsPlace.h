// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The folder that holds cramdeck.ini (the program directory). The strongest
// source that names one wins; the start folder plays no part, so a start from
// any folder meets the same roster, options and password.
enum class SettingsSource { Option, Environment, System, User };

struct SettingsPlaceSources {
    QString option;        // --settings-dir
    QString environment;   // CRAMDECK_SETTINGS_DIR
    QString systemDefault; // the administrator's file, see readSystemSettingsDir
    QString xdgConfigHome; // XDG_CONFIG_HOME
    QString home;          // the user's home folder
    QString startDir;      // relative names given by the user are taken from here
};

struct SettingsPlace {
    QString dir;
    SettingsSource source = SettingsSource::User;
};

inline constexpr char kSettingsDirEnv[] = "CRAMDECK_SETTINGS_DIR";
inline constexpr char kSystemSettingsDirFile[] = "/etc/cramdeck/settings-dir";

SettingsPlace chooseSettingsDir(const SettingsPlaceSources& s);

// The administrator's default: the first line of the file that is neither
// blank nor a comment (#), trimmed. Empty when there is no such file or line.
QString readSystemSettingsDir(const QString& file = QString::fromLatin1(kSystemSettingsDirFile));

// The sources as this process finds them: the option value given, the
// environment, the system file, the home folder and the current directory.
SettingsPlaceSources settingsPlaceSources(const QString& option);

// Creates the folder when it is missing (the per-user one private to its
// owner, as the base-directory rules ask) and makes it the current directory.
bool enterSettingsDir(const SettingsPlace& place);
