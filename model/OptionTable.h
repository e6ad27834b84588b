#pragma once
// Every option, declared once: where it lives in Settings, how it is stored,
// its default, and how the Options window shows it. Reading, writing and
// merging the settings, the window's rows, their binding and lock, and the
// tests all go through this table. A new option is a field in Settings and
// a row here.
#include "Settings.h"

#include <QList>
#include <QString>

#include <variant>
#include <vector>

// The forms a value can take. cramdeck.ini holds flags and texts only; the
// second file holds any form.
using OptionField =
    std::variant<bool Settings::*, QString Settings::*, double Settings::*, QList<double> Settings::*>;
using OptionValue = std::variant<bool, QString, double, QList<double>>;

// Where the Options window shows an option: a check box in the column beside
// the quiz style, or one in the teacher's column under the password.
enum class OptionPlace { NotShown, QuizRules, TeacherRules };

struct OptionRow {
    OptionField field;
    // The line of cramdeck.ini that holds it (1..12), or 0 for the second file.
    int iniLine;
    // Its key in the second file, and the name tests give it.
    const char* key;
    OptionValue byDefault;
    OptionPlace place = OptionPlace::NotShown;
    const char* control = nullptr; // object name of its check box
    const char* caption = nullptr; // '&' marks the access key
    const char* hint = nullptr;    // hover text, also the accessible description
    bool locked = false;           // disabled while the password is in force
};

// In the order the Options window shows them.
const std::vector<OptionRow>& optionTable();

OptionValue optionValue(const OptionRow& row, const Settings& s);
void setOptionValue(const OptionRow& row, Settings& s, const OptionValue& v);
