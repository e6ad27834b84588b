#include "OptionTable.h"

#include <QCoreApplication>

namespace {

std::vector<OptionRow> makeTable()
{
    using S = Settings;
    return {
        {&S::boolOverUnder, 1, "OverUnder", true},
        {&S::boolReverseQA, 2, "ReverseQA", false, OptionPlace::QuizRules, "chkReverseQA",
         "Reverse &Question && Answer", "Check this box if you want to see the Answers first."},
        {&S::boolMixOrder, 3, "MixOrder", true, OptionPlace::QuizRules, "chkRandom",
         "&Mix Order of Questions", "Mix the Questions up or standard order."},
        {&S::boolTrackMistakes, 4, "TrackMistakes", false, OptionPlace::QuizRules, "chkTrackMistakes",
         "&Track Mistakes in Quizzes", "Check this box to turn Mistake Tracking on while you do Quizzes."},
        {&S::boolLockEditor, 11, "LockEditor", false, OptionPlace::TeacherRules, "chkLockEditor",
         "&Lock Editor", "Enables/Disables saving in the Editor.", true},
        {&S::boolStopDone, 6, "StopDone", false, OptionPlace::TeacherRules, "chkStopDone",
         "Stop Done and Ne&xt Until Quiz Is Complete",
         "Disable exiting Quiz until all Questions have been answered.", true},
        {&S::boolForceAnswerBox, 5, "ForceAnswerBox", false, OptionPlace::TeacherRules, "chkForceAnswerBox",
         "&Force Use of Answer Box and Auto Advance", "Force use of Type-In Answer Box during Quiz.", true},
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
