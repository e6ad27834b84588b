#pragma once
// Every option, declared once: where it lives in Settings, how it is stored,
// its default, and how the Options window shows it. Reading, writing and
// merging the settings, the window's rows, their binding and lock, and the
// tests all go through this table. A new option is a field in Settings and
// a row here.
#include "Settings.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// The forms a value can take. cramdeck.ini holds flags and texts only; the
// second file holds any form.
using OptionField = std::variant<bool Settings::*, QString Settings::*, double Settings::*,
                                 QList<double> Settings::*, int Settings::*>;
using OptionValue = std::variant<bool, QString, double, QList<double>, int>;

// Where the Options window shows an option: a check box in the column beside
// the quiz style, or one in the teacher's column under the password; or a
// labelled field in the spaced repetition group under those.
enum class OptionPlace { NotShown, QuizRules, TeacherRules, Reviews };

// The control an option is shown with, from the form of its value: a flag is
// a check box, a number (whole or not) a number box within the row's range,
// a list of numbers a text field checked by the row's own rule.
enum class OptionControl { CheckBox, NumberBox, NumberList };

// A list typed into its field, checked: the values to store, or the message
// that says what is wrong (the field keeps the text until it is right).
struct ListCheck {
    QList<double> values;
    QString message; // empty when the text is right
};
using ListChecker = ListCheck (*)(const QString& text);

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
    // Numbers: the range a value must be in (a stored one outside it reads as
    // the default), and the decimals its box shows.
    double minimum = 0.0;
    double maximum = 0.0;
    int decimals = 0;
    // A list of numbers: the rule a typed text must pass.
    ListChecker check = nullptr;
};

OptionControl optionControl(const OptionRow& row);
// The value the row keeps of v: a number inside its range as it is, a list
// its rule accepts as the rule clamps it; nothing when v cannot be held.
std::optional<OptionValue> fittedOptionValue(const OptionRow& row, const OptionValue& v);
// The teacher's scheduler parameters as typed: 21 numbers (or an older set of
// 17 or 19) separated by commas or spaces, clamped to the scheduler's ranges;
// an empty text means the defaults (an empty list).
ListCheck checkSchedulerParameters(const QString& text);

// In the order the Options window shows them.
const std::vector<OptionRow>& optionTable();

OptionValue optionValue(const OptionRow& row, const Settings& s);
void setOptionValue(const OptionRow& row, Settings& s, const OptionValue& v);
