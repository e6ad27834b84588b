#pragma once
#include <QString>

class frmMain;

// A second start with a quiz file (a double-click in the file manager while
// Cramdeck runs) hands the file to the running program instead of being
// turned away. The channel is a local socket beside the single-instance
// lock, open to the same user only.

// In the second start: true when the running program took the file.
bool handQuizToRunningProgram(const QString& absolutePath);

// In the running program, after start-up: takes files handed over and opens
// each as the loader's Open would, raising the window. While another window
// of the program is open over the main window (a quiz being run, the
// editor), the file waits until the user is back at the main window.
void acceptHandedQuizzes(frmMain& main);
