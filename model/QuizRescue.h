#pragma once
#include <QString>

struct QuizDocument;

// Whether a quiz file can be saved where it is: a save replaces the file
// through a new file beside it, so a write-protected file and a folder that
// takes no new files both stop it.
enum class WriteBlock {
    None,
    File,   // the file itself is write-protected
    Folder, // the file's folder (or its file system) takes no changes
};
WriteBlock writeBlock(const QString& quizFile);

// Writes the document to a copy of its own in the user's data folder, named
// after the quiz ("Name (saved copy).cdk", numbered when taken), through the
// same safe save as the quiz itself. The copy's path, or empty on failure.
QString writeRescueCopy(QuizDocument& doc);
