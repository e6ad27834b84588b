// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the command line asks only for the help or the version text,
// which every program answers without a display (a terminal, a script).
// Options after "--" are file names.
bool asksForHelpOrVersion(int argc, char** argv);
