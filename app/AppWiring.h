// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "frmMain.h"

// What the main window's buttons open, for the program and for tests that
// drive the whole program from its main window.
frmMain::Openers cramdeckOpeners();
