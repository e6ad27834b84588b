#pragma once
#include <QString>

// "Version " and the major, minor and revision numbers in plain decimal.
QString versionLine(const QString& version);
