// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "QuizDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The byte-level quiz file reader and writer; no windows here.

enum class QuizRead {
    Ok,           // read completely, trailer in place
    TrailerWrong, // opened, but the data did not end where it should
    CannotOpen,   // the file could not be opened for reading
    Invalid,      // not a quiz file
};

struct QuizReadResult {
    QuizRead code = QuizRead::Invalid;
    QStringList entries;           // one loader entry per list read, also before a failure
    bool colourOutOfRange = false; // a colour index outside 0..7 was met
};

// Fills doc's lists and intMaxCards from bytes. Flags and the selection are
// left alone.
QuizReadResult parseQuizFile(const QByteArray& bytes, QuizDocument& doc);
QuizReadResult readQuizFile(const QString& path, QuizDocument& doc);

// A document without lists is never written (NoLists), since no reader
// takes such a file; whatever file is at the path stays as it is.
enum class QuizWrite {
    Ok,
    TooLong,       // a card side does not fit its 16-bit count; nothing written
    Failed,        // nothing changed on disk
    NoLists,       // nothing to write yet
    Locked,        // another machine kept the file locked for too long
    Conflict,      // changed here and elsewhere: this document went to a copy
    TargetMissing, // the file was removed meanwhile: the work went to a copy
};

// A card side is a text value with a 16-bit byte count.
inline constexpr qsizetype kMaxSideBytes = 0xFFFF;

// Where the first side too long for the file is, in list and card order.
struct OversizedSide {
    int list = 0;
    int card = 0;
    bool question = true;
};
std::optional<OversizedSide> findOversizedSide(const QuizDocument& doc);

// The whole document as a file; recomputes doc.intMaxCards as it goes.
// TooLong when a card side does not fit its 16-bit count.
QuizWrite formatQuizFile(QuizDocument& doc, QByteArray& out);
// Writes strQuizFile through strQuizFile + ".tmp"; the old file is replaced
// only by the final rename. A document that is not new must still find its
// file on disk. Under a lock shared with other machines, changes saved to the
// file since this document read it are merged in first; where the two cannot
// be merged, this document is written to a copy beside the file (its name in
// copyPath) and then holds the file's content.
// A new document (boolNewFile) whose file appeared meanwhile is merged with
// it as well, unless it is the file noteReplacedFile saw.
struct SaveReport {
    bool merged = false; // changes saved elsewhere were taken in
    // The document's lists, cards or texts changed in memory (merged, or the
    // file's content taken after a conflict), not only mistake marks.
    bool contentChanged = false;
    QString copy;        // for Conflict and TargetMissing: where the work went
    QString lockHolder;  // for Locked: the host holding the lock
    QString lockedSince; // for Locked: since when, by the holder's clock
    int error = 0;       // for Failed: errno of the failing step, when known
};
QuizWrite writeQuizFile(QuizDocument& doc, QString* copyPath = nullptr, SaveReport* report = nullptr);
// For a new document about to replace the file at doc.strQuizFile on the
// user's word: the file's digest, so that only another machine's later save
// there, not this file, is merged into the new document.
void noteReplacedFile(QuizDocument& doc);
// Whether the file at path still holds the bytes known describes, checked as
// a save checks it under the lock.
bool quizFileUnchanged(const QString& path, const FileStamp& known);
// The lock file that saves of quizFile take turns on.
QString quizLockPath(const QString& quizFile);

// The loader's entry for a list: "Name (N Questions)".
QString loaderEntry(const QString& name, int lastCard);
