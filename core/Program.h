#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// Start-up, in its order: the single-instance rule, the colour table, the
// roster, then the settings file (or the first run). False means the program
// must end now (second instance, or the fatal settings error, already shown).
bool runStartup(QWidget* mainWindow);

// Quit up to the end: saves the quiz if needed, returns to the program
// directory and writes the settings file, reporting any failure.
void runQuit(QWidget* mainWindow);

bool readSettings();  // from the current directory
bool writeSettings(); // into the current directory

// Writes the open quiz file when it is new or changed; reports its own failure
// with "Error writing file!". True when nothing failed.
bool saveQuizFile();

struct QuizLoadOutcome {
    bool opened = false;
    QStringList entries; // the loader's list entries, also those read before a failure
};
// Reads strQuizFile into the document and reports through owner.
QuizLoadOutcome loadQuizFile(QWidget* owner);

// The single-instance lock; tests release it between runs.
bool acquireInstanceLock();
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
} // namespace Msg
