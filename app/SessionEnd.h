#pragma once

// Ends the program as Quit would when it is asked to from outside: SIGTERM,
// SIGINT or SIGHUP, and the desktop session's logout. Installed once, after
// start-up.
void watchSessionEnd();
