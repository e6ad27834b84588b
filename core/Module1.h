#pragma once
#include "QuizDocument.h"

#include <QString>

#include <array>
#include <cstdint>

inline constexpr char kOpenSlot[] = "Open:";

struct Settings {
    bool boolOverUnder = true;
    bool boolReverseQA = false;
    bool boolMixOrder = true;
    bool boolTrackMistakes = false;
    bool boolForceAnswerBox = false;
    bool boolStopDone = false;
    QString strProgramDir;
    QString strQuizDir;
    bool boolLockEditor = false;
    QString strPassword; // empty, or the stored hash
    bool operator==(const Settings&) const = default;
};

struct StudentRoster {
    std::array<QString, kStudentSlots> strStudent;
    int16_t intStudent = 0; // not persisted

    StudentRoster() { clear(); }
    void clear() { strStudent.fill(QString::fromLatin1(kOpenSlot)); }
    static bool isOpen(const QString& slot) { return slot == QLatin1String(kOpenSlot); }
};

struct ColourTable {
    std::array<QString, 9> strColorName;
    std::array<int32_t, 9> lngColor{};
    int16_t intColorCount = 0;

    void fill();
    // The colour value for a card's stored index (out-of-range shows White).
    int32_t colourFor(int16_t index) const;
};

// The program's shared state, alive from start-up to the end.
struct Module1 {
    Settings settings;
    StudentRoster roster;
    ColourTable colours;
    QuizDocument doc;
    // The settings file as read at start-up, so that Quit can keep what
    // another machine sharing the settings folder changed meanwhile.
    QByteArray settingsAsRead;

    // Dialog results: the caller sets one false before showing the dialog.
    bool boolNewListOK = false;
    bool boolDeleteOK = false;
    bool boolPasswordOK = false;
    QString strMessage;

    // Puts everything back to the state of a fresh start (used by tests).
    void reset();
};

Module1& module1();
