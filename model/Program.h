// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

class Reporter;
struct Module1;
struct QuizDocument;

enum class StartupResult {
    Ready,
    AlreadyRunning, // nothing reported: the caller shows the system notice
    Fatal,          // the settings error or a lock that cannot be made, already reported
};

// Start-up, in its order: the single-instance rule, the colour table, the
// roster, then the settings file (or the first run). Anything but Ready means
// the program must end now.
StartupResult runStartup(Module1& m, Reporter& reporter);

// Quit up to the end: saves the quiz if needed, returns to the program
// directory and writes the settings file, reporting any failure.
void runQuit(Module1& m, Reporter& reporter);

bool writeSettings(const Module1& m); // into the current directory

// Writes the open quiz file when it is new or changed; reports its own failure
// with "Error writing file!". True when nothing failed.
bool saveQuizFile(QuizDocument& doc, Reporter& reporter);

struct QuizLoadOutcome {
    bool opened = false;
    QStringList entries; // the loader's list entries, also those read before a failure
};
// Reads strQuizFile into the document.
QuizLoadOutcome loadQuizFile(QuizDocument& doc, Reporter& reporter);

// The single-instance lock; tests release it between runs. HeldElsewhere is
// a running instance; CannotCreate a lock that could not be made at all.
enum class InstanceLock { Acquired, HeldElsewhere, CannotCreate };
InstanceLock acquireInstanceLock();
// Where the lock is: the runtime directory, else the user's cache folder.
QString instanceLockPath();
void releaseInstanceLock();

namespace Msg {
inline constexpr char FatalIni[] = "Fatal .ini file error!";
inline constexpr char WriteIni[] = "Error writing .ini file.";
inline constexpr char WriteFile[] = "Error writing file!";
inline constexpr char ReadError[] = "There was an Error Reading this File!";
inline constexpr char NotQuiz[] = "This is not a Cramdeck 1.0 File!";
inline constexpr char ChangedElsewhere[] = "This quiz was changed on another computer.";
inline constexpr char SavedAsCopy[] = "Your work was saved beside it as \"%1\".";
inline constexpr char FileRemoved[] = "The quiz file was removed.";
inline constexpr char FileLocked[] = "The quiz file is in use on another computer. Try again.";
inline constexpr char LockFile[] = "Error creating lock file!"; // then the lock's folder
} // namespace Msg
