// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsPlace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString absoluteFrom(const QString& base, const QString& path)
{
    return QDir::cleanPath(QDir(base).absoluteFilePath(path));
}
} // namespace

SettingsPlace chooseSettingsDir(const SettingsPlaceSources& s)
{
    if (!s.option.isEmpty())
        return {absoluteFrom(s.startDir, s.option), SettingsSource::Option};
    if (!s.environment.isEmpty())
        return {absoluteFrom(s.startDir, s.environment), SettingsSource::Environment};
    // The administrator's file is read by every start, from any folder: only
    // a full path means the same folder to all of them.
    if (QDir::isAbsolutePath(s.systemDefault))
        return {QDir::cleanPath(s.systemDefault), SettingsSource::System};
    // The base-directory rules ignore a relative XDG_CONFIG_HOME.
    const QString config = QDir::isAbsolutePath(s.xdgConfigHome)
                               ? s.xdgConfigHome
                               : QDir(s.home).filePath(QStringLiteral(".config"));
    return {QDir::cleanPath(QDir(config).filePath(QStringLiteral("cramdeck"))), SettingsSource::User};
}

QString readSystemSettingsDir(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // A path is short; a file that is not what it should be is not read whole.
    for (int n = 0; n < 100 && !f.atEnd(); ++n) {
        const QString line = QString::fromUtf8(f.readLine(4096)).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            return line;
    }
    return {};
}

SettingsPlaceSources settingsPlaceSources(const QString& option)
{
    SettingsPlaceSources s;
    s.option = option;
    s.environment = qEnvironmentVariable(kSettingsDirEnv);
    s.systemDefault = readSystemSettingsDir();
    s.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    s.home = QDir::homePath();
    s.startDir = QDir::currentPath();
    return s;
}

bool enterSettingsDir(const SettingsPlace& place)
{
    if (!QFileInfo(place.dir).isDir()) {
        if (!QDir().mkpath(place.dir))
            return false;
        if (place.source == SettingsSource::User)
            QFile::setPermissions(place.dir,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return QDir::setCurrent(place.dir);
}
