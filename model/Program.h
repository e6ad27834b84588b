// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "MsgText.h"
#include <QCoreApplication>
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
// roster, then the settings file in settingsDir (or the first run, which makes
// settingsDir the program directory). Anything but Ready means the program
// must end now.
StartupResult runStartup(Module1& m, Reporter& reporter, const QString& settingsDir);

// Quit up to the end: saves the quiz if needed and writes the settings file
// into the program directory, reporting any failure.
void runQuit(Module1& m, Reporter& reporter);

bool writeSettings(const Module1& m); // into the program directory, strProgramDir
// Writes the settings file into the program directory while the program
// runs, so that other programs see a change at once; a later Quit still
// merges with what other machines wrote meanwhile.
bool writeSettingsNow(Module1& m);

// Writes the open quiz file when it is new or changed; reports its own failure
// with "Error writing file!", and a merge that changed what the windows show.
// True when nothing failed. contentChanged, when given, tells whether the
// document's lists, cards or texts changed in memory (another computer's
// work merged in, or the file's content after a conflict), so that a window
// shows it anew.
bool saveQuizFile(QuizDocument& doc, Reporter& reporter, bool* contentChanged = nullptr);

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
inline constexpr char FatalIni[] =
    QT_TRANSLATE_NOOP("Cramdeck", "Fatal .ini file error!"); // then the file or folder
inline constexpr char WriteIni[] = QT_TRANSLATE_NOOP("Cramdeck", "Error writing .ini file.");
inline constexpr char WriteFile[] = QT_TRANSLATE_NOOP("Cramdeck", "Error writing file!");
inline constexpr char ReadError[] = QT_TRANSLATE_NOOP("Cramdeck", "There was an Error Reading this File!");
inline constexpr char NotQuiz[] = QT_TRANSLATE_NOOP("Cramdeck", "This is not a Cramdeck 1.0 File!");
// Then the path, on a line of its own.
inline constexpr char NotFound[] = QT_TRANSLATE_NOOP("Cramdeck", "The file was not found.");
inline constexpr char FileReadOnly[] = QT_TRANSLATE_NOOP("Cramdeck", "The file is read-only.");
inline constexpr char FolderReadOnly[] = QT_TRANSLATE_NOOP("Cramdeck", "Its folder is read-only.");
inline constexpr char KeptInCopy[] = QT_TRANSLATE_NOOP("Cramdeck", "Your work was saved as \"%1\".");
inline constexpr char IsFolder[] = QT_TRANSLATE_NOOP("Cramdeck", "This is a folder, not a Quiz File.");
inline constexpr char ChangedElsewhere[] =
    QT_TRANSLATE_NOOP("Cramdeck", "This quiz was changed on another computer.");
inline constexpr char SavedAsCopy[] =
    QT_TRANSLATE_NOOP("Cramdeck", "Your work was saved beside it as \"%1\".");
inline constexpr char FileRemoved[] = QT_TRANSLATE_NOOP("Cramdeck", "The quiz file was removed.");
inline constexpr char FileLocked[] =
    QT_TRANSLATE_NOOP("Cramdeck", "The quiz file is in use on another computer. Try again.");
// Then the holder's host and the time it took the lock.
inline constexpr char LockedBy[] = QT_TRANSLATE_NOOP("Cramdeck", "Locked by %1 since %2.");
inline constexpr char MergedElsewhere[] =
    QT_TRANSLATE_NOOP("Cramdeck", "Changes made on another computer were merged into this quiz.");
inline constexpr char LockFile[] =
    QT_TRANSLATE_NOOP("Cramdeck", "Error creating lock file!"); // then the lock's folder
} // namespace Msg
