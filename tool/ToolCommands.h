// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QStringList>

// What a command writes: standard output and standard error, as bytes.
struct ToolOutput {
    QByteArray out;
    QByteArray err;
};

// Exit statuses: 0 done, 1 the command failed (the message says why),
// 2 the command line was wrong (what was wrong, then the usage); check and
// info give 3 for a file that opens with "There was an Error Reading this
// File!".
int runTool(const QStringList& args, ToolOutput& output);
