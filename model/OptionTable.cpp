/*
 * Builds the table of options and the generic code that works on a row without knowing its type. A
 * row's field is a pointer to a Settings member held in a variant, and a value travels as an
 * OptionValue holding the same form; std::visit joins the two when reading and writing.
 * fittedOptionValue decides whether a value may be held at all and should come before
 * setOptionValue, which checks only the form. Lists of numbers pass through the row's checker,
 * here checkSchedulerParameters, which leaves the counting and clamping to fsrs. The Settings
 * constructor takes its defaults from the same table.
 */
#include "OptionTable.h"

#include "Fsrs.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

std::vector<OptionRow> makeTable()
{
    using S = Settings;
    // The literal given as default selects the form in OptionValue and must match the field: 10 is
    // an int for intNewCardsPerDay, while 10.0 would be a double, which setOptionValue passes
    // over, leaving the field without its default. Rows written without names depend on the order
    // of the members in OptionRow.
    return {
        {&S::boolOverUnder, 1, "OverUnder", true},
        {&S::boolReverseQA, 2, "ReverseQA", false, OptionPlace::QuizRules, "chkReverseQA",
         QT_TRANSLATE_NOOP("frmOptions", "Reverse &Question && Answer"),
         QT_TRANSLATE_NOOP("frmOptions", "Check this box if you want to see the Answers first.")},
        {&S::boolMixOrder, 3, "MixOrder", true, OptionPlace::QuizRules, "chkRandom",
         QT_TRANSLATE_NOOP("frmOptions", "&Mix Order of Questions"),
         QT_TRANSLATE_NOOP("frmOptions", "Mix the Questions up or standard order.")},
        {&S::boolTrackMistakes, 4, "TrackMistakes", false, OptionPlace::QuizRules, "chkTrackMistakes",
         QT_TRANSLATE_NOOP("frmOptions", "&Track Mistakes in Quizzes"),
         QT_TRANSLATE_NOOP("frmOptions", "Check this box to turn Mistake Tracking on while you do Quizzes.")},
        {&S::boolLockEditor, 11, "LockEditor", false, OptionPlace::TeacherRules, "chkLockEditor",
         QT_TRANSLATE_NOOP("frmOptions", "&Lock Editor"),
         QT_TRANSLATE_NOOP("frmOptions", "Enables/Disables saving in the Editor."), true},
        {&S::boolStopDone, 6, "StopDone", false, OptionPlace::TeacherRules, "chkStopDone",
         QT_TRANSLATE_NOOP("frmOptions", "Stop Done and Ne&xt Until Quiz Is Complete"),
         QT_TRANSLATE_NOOP("frmOptions", "Disable exiting Quiz until all Questions have been answered."),
         true},
        {&S::boolForceAnswerBox, 5, "ForceAnswerBox", false, OptionPlace::TeacherRules, "chkForceAnswerBox",
         QT_TRANSLATE_NOOP("frmOptions", "&Force Use of Answer Box and Auto Advance"),
         QT_TRANSLATE_NOOP("frmOptions", "Force use of Type-In Answer Box during Quiz."), true},
        {&S::boolIgnoreCase, 0, "IgnoreCase", false, OptionPlace::TeacherRules, "chkIgnoreCase",
         QT_TRANSLATE_NOOP("frmOptions", "&Ignore Capitals in Answers"),
         QT_TRANSLATE_NOOP("frmOptions", "Check this box to accept Answers whatever their Capitals."), true},
        {&S::boolIgnoreAccents, 0, "IgnoreAccents", false, OptionPlace::TeacherRules, "chkIgnoreAccents",
         QT_TRANSLATE_NOOP("frmOptions", "Ignore Accents and Mar&ks in Answers"),
         QT_TRANSLATE_NOOP("frmOptions",
                           "Check this box to accept Answers without their Accents (cafe for caf\u00e9)."),
         true},
        {&S::boolAcceptSlip, 0, "AcceptSlip", false, OptionPlace::TeacherRules, "chkAcceptSlip",
         QT_TRANSLATE_NOOP("frmOptions", "Accept One Slip in Ans&wers of Five Letters or More"),
         QT_TRANSLATE_NOOP(
             "frmOptions",
             "Check this box to accept one Letter missing, extra, wrong or swapped in long Answers."),
         true},
        {.field = &S::dblDesiredRetention,
         .iniLine = 0,
         .key = "DesiredRetention",
         .byDefault = fsrs::kDefaultRetention,
         .place = OptionPlace::Reviews,
         .control = "txtDesiredRetention",
         .caption = QT_TRANSLATE_NOOP("frmOptions", "Retention Tar&get"),
         .hint = QT_TRANSLATE_NOOP(
             "frmOptions",
             "How likely a Student should still know a Card when it comes back (0.70 to 0.99)."),
         .locked = true,
         .minimum = 0.70,
         .maximum = 0.99,
         .decimals = 2},
        {.field = &S::intNewCardsPerDay,
         .iniLine = 0,
         .key = "NewCardsPerDay",
         .byDefault = 10,
         .place = OptionPlace::Reviews,
         .control = "txtNewCardsPerDay",
         .caption = QT_TRANSLATE_NOOP("frmOptions", "New Cards a Da&y per List"),
         .hint = QT_TRANSLATE_NOOP("frmOptions",
                                   "How many Cards never seen before a Due run adds from each List a day."),
         .locked = true,
         .minimum = 0,
         .maximum = 9999},
        {.field = &S::dblSchedulerParameters,
         .iniLine = 0,
         .key = "SchedulerParameters",
         .byDefault = QList<double>(),
         .place = OptionPlace::Reviews,
         .control = "txtSchedulerParameters",
         .caption = QT_TRANSLATE_NOOP("frmOptions", "Sched&uler Parameters"),
         .hint = QT_TRANSLATE_NOOP("frmOptions", "Paste the 21 Parameters from an Optimizer, separated by "
                                                 "Commas or Spaces. Empty for the Defaults."),
         .locked = true,
         .check = checkSchedulerParameters},
        {.field = &S::boolReadAloud, .iniLine = 0, .key = "ReadAloud", .byDefault = false},
        {.field = &S::strLanguage, .iniLine = 0, .key = "Language", .byDefault = QString()},
        {&S::strProgramDir, 9, "ProgramDir", QString()},
        {&S::strQuizDir, 10, "QuizDir", QString()},
        {&S::strPassword, 12, "Password", QString()},
    };
}

} // namespace

const std::vector<OptionRow>& optionTable()
{
    // Built on the first call, so it is ready even for a Settings constructed before main.
    // Building it takes only member pointers and constructs no Settings; otherwise the constructor
    // below would come back here while the table is still being made.
    static const std::vector<OptionRow> table = makeTable();
    return table;
}

OptionValue optionValue(const OptionRow& row, const Settings& s)
{
    return std::visit([&s](auto member) -> OptionValue { return s.*member; }, row.field);
}

void setOptionValue(const OptionRow& row, Settings& s, const OptionValue& v)
{
    std::visit(
        [&s, &v](auto member) {
            using T = std::remove_reference_t<decltype(s.*member)>;
            // get_if gives null when v holds another form, and the setting then stays as it was.
            // Nothing is converted: an int offered to a double option is ignored.
            if (const T* value = std::get_if<T>(&v))
                s.*member = *value;
        },
        row.field);
}

OptionControl optionControl(const OptionRow& row)
{
    if (std::holds_alternative<QList<double> Settings::*>(row.field))
        return OptionControl::NumberList;
    if (std::holds_alternative<double Settings::*>(row.field) ||
        std::holds_alternative<int Settings::*>(row.field))
        return OptionControl::NumberBox;
    // Text options end up here as well as flags; their rows in the table are NotShown.
    return OptionControl::CheckBox;
}

std::optional<OptionValue> fittedOptionValue(const OptionRow& row, const OptionValue& v)
{
    // The forms are compared by their place in the variant, so a whole number 1 is refused for
    // DesiredRetention, whose default is a double.
    if (v.index() != row.byDefault.index())
        return std::nullopt;
    // A row that leaves both ends at 0 has no range, and its numbers are not limited.
    const bool ranged = row.minimum < row.maximum;
    // Asking for "not inside" instead of "below or above" also refuses NaN, for which each
    // comparison is false. Both ends belong to the range: 0.70 and 0.99 are kept, 0.695 is refused
    // and not moved to 0.70.
    if (const double* d = std::get_if<double>(&v); d && ranged && !(*d >= row.minimum && *d <= row.maximum))
        return std::nullopt;
    if (const int* i = std::get_if<int>(&v); i && ranged && !(*i >= row.minimum && *i <= row.maximum))
        return std::nullopt;
    // An empty list skips the rule and is returned as it is, since it stands for the defaults.
    // Other lists are printed and run through the same checker as typed text, so stored and typed
    // parameters obey one rule; 17 significant digits bring each double back unchanged.
    if (const QList<double>* list = std::get_if<QList<double>>(&v); list && row.check && !list->isEmpty()) {
        QStringList parts;
        for (const double d : *list)
            parts << QString::number(d, 'g', 17);
        const ListCheck c = row.check(parts.join(u','));
        if (!c.message.isEmpty())
            return std::nullopt;
        // The checker's values are returned, not v: they are clamped, and an older set of 17 or 19
        // has become 21.
        return OptionValue(c.values);
    }
    return v;
}

ListCheck checkSchedulerParameters(const QString& text)
{
    ListCheck out;
    // A run of commas and spaces counts as one separator, so "0.212, 1.2931" gives two parts. A
    // decimal comma cannot work here: "0,212" reads as the two numbers 0 and 212.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return out; // the defaults
    std::vector<double> values;
    for (const QString& part : parts) {
        bool ok = false;
        // In the C locale whatever the desktop's: a decimal point, as an
        // optimizer prints them.
        const double d = part.toDouble(&ok);
        if (!ok || !std::isfinite(d)) {
            // values holds the parts accepted so far, so its size plus one is the position of the
            // bad one counted from 1: with two accepted, the message names Parameter 3.
            out.message = QCoreApplication::translate("frmOptions", "Parameter %1 is not a Number: %2")
                              .arg(values.size() + 1)
                              .arg(part);
            return out;
        }
        values.push_back(d);
    }
    const fsrs::ParameterCheck check = fsrs::checkParameters(values);
    if (check.error == fsrs::ParameterError::WrongCount) {
        out.message = QCoreApplication::translate(
                          "frmOptions", "Paste %1 Parameters separated by Commas or Spaces, not %2.")
                          .arg(fsrs::kParameterCount)
                          .arg(values.size());
        return out;
    }
    if (check.error != fsrs::ParameterError::None) {
        // Each part has given one value by now, so the checker's index fits parts too. value()
        // returns an empty text for an index outside the list, where operator[] would be out of
        // bounds.
        out.message = QCoreApplication::translate("frmOptions", "Parameter %1 is not a Number: %2")
                          .arg(check.index + 1)
                          .arg(parts.value(check.index));
        return out;
    }
    for (const double d : check.values)
        out.values << d;
    return out;
}

// Only fields with a row in the table are set here; any other field needs its own initializer.
Settings::Settings()
{
    for (const OptionRow& row : optionTable())
        setOptionValue(row, *this, row.byDefault);
}
