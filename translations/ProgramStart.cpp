// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramStart.h"

#include <QByteArray>

// Compares the raw arguments in order; the first help, version or "--" settles the answer.
bool asksForHelpOrVersion(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--")
            return false;
        // Only whole arguments match, so combined "-hv" does not.
        if (a == "-h" || a == "--help" || a == "--help-all" || a == "-v" || a == "--version")
            return true;
    }
    return false;
}
