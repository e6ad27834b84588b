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

// Starts a screen reader over the session: speech-dispatcher, whose only
// voice is the recorder script (it appends each utterance as a line to
// spokenFile()), and Orca. Call after startSession(), before QApplication.
void startScreenReader(const std::string& recorder);
// Empty when Orca speaks; otherwise why not, for the skip message.
const std::string& readerUnavailable();
const std::string& spokenFile();

} // namespace atspi
