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
// File!"; import gives 4 when its quiz went to a conflicting copy, 5 when
// another computer kept the quiz locked, 6 when the quiz file was removed
// (the work kept in a copy); check gives 7 for a quiz whose review log has
// damaged lines (each named on standard error).
int runTool(const QStringList& args, ToolOutput& output);
