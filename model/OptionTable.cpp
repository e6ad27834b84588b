#include "OptionTable.h"

#include <QCoreApplication>

namespace {

std::vector<OptionRow> makeTable()
{
    using S = Settings;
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
        {&S::strProgramDir, 9, "ProgramDir", QString()},
        {&S::strQuizDir, 10, "QuizDir", QString()},
        {&S::strPassword, 12, "Password", QString()},
    };
}

} // namespace

const std::vector<OptionRow>& optionTable()
{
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
            if (const T* value = std::get_if<T>(&v))
                s.*member = *value;
        },
        row.field);
}

Settings::Settings()
{
    for (const OptionRow& row : optionTable())
        setOptionValue(row, *this, row.byDefault);
}
