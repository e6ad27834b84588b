// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"
#include "MsgText.h"

#include <QVersionNumber>

// Formats a version string as one translated line; parts it lacks become 0, so "2.1" gives
// "Version 2.1.0".
QString versionLine(const QString& version)
{
    const QVersionNumber v = QVersionNumber::fromString(version);
    return QCoreApplication::translate("Cramdeck", "Version %1.%2.%3")
        .arg(v.majorVersion())
        .arg(v.minorVersion())
        .arg(v.microVersion());
}
