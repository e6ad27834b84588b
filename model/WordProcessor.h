// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include <optional>

// The word processor the editor's WordPad button starts, found on PATH:
// LibreOffice Writer first, then other word processors.
struct WordProcessorCommand {
    QString program; // full path
    QStringList arguments;
};
std::optional<WordProcessorCommand> findWordProcessor();

// Starts the word processor without waiting for it; false when none was
// found or it could not be started.
bool startWordProcessor();
