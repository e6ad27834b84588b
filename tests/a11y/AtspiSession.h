// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private desktop for screen-reader tests: a virtual screen, a session bus
// and the accessibility bus behind it, started before the application and
// stopped when the test program ends.
#include <string>

namespace atspi {

// Starts everything and points this process at it (DISPLAY, the buses,
// QT_QPA_PLATFORM=xcb, the bridge always on). Call before QApplication.
void startSession();
// Empty when the session runs; otherwise why not, for the skip message.
const std::string& unavailable();

} // namespace atspi
