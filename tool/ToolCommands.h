#pragma once
#include <QByteArray>
#include <QStringList>

// What a command writes: standard output and standard error, as bytes.
struct ToolOutput {
    QByteArray out;
    QByteArray err;
};

// Exit statuses: 0 done, 1 the command failed (the message says why),
// 2 the command line was wrong; check gives 3 for a file that opens with
// "There was an Error Reading this File!", and 4 for a quiz whose review log
// has damaged lines (each named on standard error).
int runTool(const QStringList& args, ToolOutput& output);
