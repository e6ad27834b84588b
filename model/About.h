// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// "Version " and the major, minor and revision numbers in plain decimal.
QString versionLine(const QString& version);
