// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordProcessor.h"

#include <QProcess>
#include <QStandardPaths>

#include <array>

std::optional<WordProcessorCommand> findWordProcessor()
{
    struct Candidate {
        const char* name;
        const char* argument; // nullptr: none
    };
    // lowriter is LibreOffice's own shortcut to Writer; the general launchers
    // need to be told which part to open.
    static constexpr std::array<Candidate, 5> candidates = {{
        {"lowriter", nullptr},
        {"libreoffice", "--writer"},
        {"soffice", "--writer"},
        {"abiword", nullptr},
        {"calligrawords", nullptr},
    }};
    for (const Candidate& c : candidates) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(c.name));
        if (path.isEmpty())
            continue;
        WordProcessorCommand cmd{path, {}};
        if (c.argument)
            cmd.arguments << QString::fromLatin1(c.argument);
        return cmd;
    }
    return std::nullopt;
}

bool startWordProcessor()
{
    const std::optional<WordProcessorCommand> cmd = findWordProcessor();
    if (!cmd)
        return false;
    // An argument list, never a command line: nothing passes through a shell.
    return QProcess::startDetached(cmd->program, cmd->arguments);
}
