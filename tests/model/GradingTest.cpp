// The grading rule as a table: the typed text, the expected text and the
// teacher's options in, the verdict out.
#include "Grading.h"
#include "Settings.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

// One bit per option, so that a row can combine them and All, 1 + 2 + 4, covers the three.
enum Opt : unsigned { None = 0, Case = 1, Accents = 2, Slip = 4, All = 7 };

struct GradeRow {
    // Used as part of the test name, so it must be unique in the table and free of blanks and
    // punctuation.
    const char* name;
    const char* typed;    // UTF-8
    const char* expected; // UTF-8
    // A plain number and not an Opt, because joining two enumerators with | yields an unsigned.
    unsigned options;
    VerdictKind verdict;
};
void PrintTo(const GradeRow& r, std::ostream* os)
{
    *os << r.name << ": \"" << r.typed << "\" for \"" << r.expected << '"';
}

// Unpacks the bits into the three flags: 5, Case and Slip, sets ignoreCase and acceptSlip and
// leaves ignoreAccents off.
GradingOptions optionsOf(unsigned o)
{
    return {
        .ignoreCase = (o & Case) != 0, .ignoreAccents = (o & Accents) != 0, .acceptSlip = (o & Slip) != 0};
}

constexpr VerdictKind kRight = VerdictKind::Correct;
constexpr VerdictKind kLenient = VerdictKind::CorrectLeniently;
constexpr VerdictKind kWrong = VerdictKind::Wrong;

// The five-letter minimum looks at letters in the expected text: "a-b-cd" has six characters but
// four letters, so no slip is forgiven. Without the case option a wrong capital is itself the
// slip, which "berlin" may have but "berlni" exceeds. In "Straxe" one letter stands for ß; against
// the unfolded "Strasse" that would be two errors, so a slip must also be measured on the spelling
// as written. A row that matches exactly stays Correct even when options are on.
const GradeRow kRows[] = {
    // Exact, as it always was, apart from the spaces nobody can see.
    {"Exact", "Paris", "Paris", None, kRight},
    {"TrailingSpace", "rot ", "rot", None, kRight},
    {"LeadingAndTrailingSpaces", "  rot\t", "rot", None, kRight},
    {"SpaceInsideCounts", "r ot", "rot", None, kWrong},
    {"CaseCountsWithoutTheOption", "paris", "Paris", None, kWrong},
    {"AccentCountsWithoutTheOption", "cafe", "café", None, kWrong},
    {"SlipCountsWithoutTheOption", "Pairs", "Paris", None, kWrong},
    {"NothingTypedForAnAnswer", "", "Paris", All, kWrong},
    {"NothingTypedForNothing", "", "", None, kRight},
    {"SpacesTypedForNothing", "   ", "", None, kRight},
    // Capitals.
    {"CaseIgnored", "paris", "Paris", Case, kLenient},
    {"AllCapitals", "PARIS", "Paris", Case, kLenient},
    {"CapitalSharpS", "STRASSE", "Straße", Case, kLenient},
    {"GreekCapitals", "ΑΘΗΝΑ", "Αθηνα", Case, kLenient},
    {"GreekFinalSigmaInCapitals", "ΛΟΓΟΣ", "λογος", Case, kLenient},
    {"CyrillicCapitals", "МОСКВА", "Москва", Case, kLenient},
    {"CaseOptionLeavesAccents", "Cafe", "café", Case, kWrong},
    // Accents and marks: Latin.
    {"AcuteAccent", "cafe", "café", Accents, kLenient},
    {"Umlaut", "Munchen", "München", Accents, kLenient},
    {"SharpS", "Strasse", "Straße", Accents, kLenient},
    {"PolishL", "Lodz", "Łódź", Accents, kLenient},
    {"CroatianD", "Dakovo", "Đakovo", Accents, kLenient},
    {"DanishO", "Kobenhavn", "København", Accents, kLenient},
    {"Ligatures", "aeon oeuvre", "æon œuvre", Accents, kLenient},
    {"TurkishDotlessI", "Istanbul", "İstanbul", Accents, kLenient},
    {"TurkishDotlessSmallI", "kiz", "kız", Accents, kLenient},
    {"MalteseH", "hobz", "ħobż", Accents, kLenient},
    {"Cedilla", "garcon", "garçon", Accents, kLenient},
    {"DecomposedTypedForComposed", "cafe\xcc\x81", "café", Accents, kLenient},
    {"AccentOptionLeavesCase", "Cafe", "café", Accents, kWrong},
    {"AccentTypedWhereThereIsNone", "café", "cafe", Accents, kLenient},
    {"AWrongAccentIsStillTheLetter", "càfè", "café", Accents, kLenient},
    {"AccentOptionKeepsOtherLetters", "cafa", "café", Accents, kWrong},
    // Greek and Cyrillic.
    {"GreekTonos", "Αθηνα", "Αθήνα", Accents, kLenient},
    {"GreekDialytika", "Ιταλια", "Ιταλία", Accents, kLenient},
    {"GreekFinalSigma", "λογοσ", "λογος", Accents, kLenient},
    {"CyrillicYo", "елка", "ёлка", Accents, kLenient},
    {"CyrillicShortI", "чаи", "чай", Accents, kLenient},
    {"UkrainianYi", "\u041a\u0438\u0456\u0432", "\u041a\u0438\u0457\u0432", Accents, kLenient},
    {"GreekIsNotLatin", "Athina", "Αθήνα", All, kWrong},
    {"CyrillicIsNotLatin", "Moskva", "Москва", All, kWrong},
    {"LatinLookalikesAreNotCyrillic", "CAXAP", "САХАР", All, kWrong},
    // One slip in five letters or more.
    {"LetterMissing", "Pars", "Paris", Slip, kLenient}, // the answer has five letters
    {"LetterMissingLonger", "Berln", "Berlin", Slip, kLenient},
    {"LetterExtra", "Berrlin", "Berlin", Slip, kLenient},
    {"LetterWrong", "Barlin", "Berlin", Slip, kLenient},
    {"NeighboursSwapped", "Bielefled", "Bielefeld", Slip, kLenient},
    {"FirstTwoSwapped", "eBrlin", "Berlin", Slip, kLenient},
    {"LastLetterMissing", "Pari", "Paris", Slip, kLenient},
    {"FirstLetterExtra", "xParis", "Paris", Slip, kLenient},
    {"LastLetterWrong", "Parix", "Paris", Slip, kLenient},
    {"FiveLettersExactlyWrongOne", "Paros", "Paris", Slip, kLenient},
    {"TwoSlips", "Barlim", "Berlin", Slip, kWrong},
    {"TwoLettersMissing", "Brln", "Berlin", Slip, kWrong},
    {"SwapNotNeighbours", "Bnrlie", "Berlin", Slip, kWrong},
    {"SwapPlusWrongLetter", "eBrlix", "Berlin", Slip, kWrong},
    {"ShortAnswerNoSlip", "rat", "rot", Slip, kWrong},
    {"FourLettersNoSlip", "Rmoe", "Rome", Slip, kWrong},
    {"ShortAnswerStillExact", "rot", "rot", Slip, kRight},
    {"PunctuationIsNotALetter", "a-b-c", "a-b-cd", Slip, kWrong},
    {"FourLettersWithMarksNoSlip", "Łodź", "Łódź", Slip, kWrong},
    {"SlipInGreek", "Αθηνν", "Αθηνα", Slip, kLenient},
    {"SlipInCyrillic", "Моксва", "Москва", Slip, kLenient},
    {"CaseIsASlipWithoutTheCaseOption", "berlin", "Berlin", Slip, kLenient},
    {"CaseAndSlipAreTwoSlips", "berlni", "Berlin", Slip, kWrong},
    // Options combined.
    {"CaseAndSlip", "berlni", "Berlin", Case | Slip, kLenient},
    {"AccentsAndSlip", "Muncehn", "München", Accents | Slip, kLenient},
    {"AccentsAndCase", "MUNCHEN", "München", Case | Accents, kLenient},
    {"EverythingAtOnce", "MUNCEHN", "München", All, kLenient},
    {"EverythingAtOnceGreek", "ΑΘΗΝΝ", "Αθήνα", All, kLenient},
    {"SlipOnTheLetterThatBecomesTwo", "Straxe", "Straße", Accents | Slip, kLenient},
    {"SharpSInCapitalsWithSlip", "STRASE", "Straße", All, kLenient},
    {"EverythingStillRefusesTwoSlips", "MNUCEHN", "München", All, kWrong},
    {"EverythingStillRefusesAnotherWord", "Hamburg", "München", All, kWrong},
    {"EverythingWithSpaces", " munchen ", "München", All, kLenient},
};

class GradingTable : public ::testing::TestWithParam<GradeRow> {};

TEST_P(GradingTable, GivesTheVerdict)
{
    const GradeRow& r = GetParam();
    // The strings are UTF-8 bytes and need fromUtf8(), or the accented, Greek and Cyrillic rows
    // would be compared as the wrong characters.
    const Verdict v = grade(QString::fromUtf8(r.typed), QString::fromUtf8(r.expected), optionsOf(r.options));
    // Cast to int so that a failure prints readable numbers for the kinds.
    EXPECT_EQ(int(v.kind), int(r.verdict));
    // correct() covers both the exact and the lenient kind; callers who need the difference must
    // look at kind.
    EXPECT_EQ(v.correct(), r.verdict != kWrong);
    // Only a lenient verdict names the spelling the student should learn.
    EXPECT_EQ(v.expected, r.verdict == kLenient ? QString::fromUtf8(r.expected).trimmed() : QString());
}

INSTANTIATE_TEST_SUITE_P(Rows, GradingTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<GradeRow>& info) {
                             return std::string(info.param.name);
                         });

// Each option alone never makes an answer worse, and all off is exact.
TEST(Grading, MoreOptionsAcceptAtLeastAsMuch)
{
    // Uses the rows as pairs of texts only; their own options and verdicts play no part here.
    for (const GradeRow& r : kRows) {
        const QString t = QString::fromUtf8(r.typed), e = QString::fromUtf8(r.expected);
        // Outer spaces are ignored even with all options off, so exact means equal after trimming.
        const bool exact = t.trimmed() == e.trimmed();
        EXPECT_EQ(grade(t, e, {}).correct(), exact) << r.name;
        // The inner loop visits just the sets that contain o, because (more + 1) | o puts the bits
        // of o back after counting up: from 2 it goes to 3, 6 and 7, and the next value, 10, ends
        // it. A student must not lose a point because the teacher switched on a further option.
        for (unsigned o = 0; o <= All; ++o)
            for (unsigned more = o; more <= All; more = (more + 1) | o)
                if (grade(t, e, optionsOf(o)).correct())
                    EXPECT_TRUE(grade(t, e, optionsOf(more)).correct()) << r.name << " " << o << "->" << more;
    }
}

TEST(Grading, OptionsComeFromTheSettings)
{
    Settings s;
    EXPECT_EQ(gradingOptions(s), GradingOptions{}) << "all off by default";
    // The settings are switched in different combinations, so two flags wired to each other's
    // option would be noticed.
    s.boolIgnoreCase = true;
    s.boolAcceptSlip = true;
    EXPECT_EQ(gradingOptions(s), optionsOf(Case | Slip));
    s.boolIgnoreAccents = true;
    // Switching one off again shows that the options follow the current settings and don't pile up
    // from earlier calls.
    s.boolIgnoreCase = false;
    EXPECT_EQ(gradingOptions(s), optionsOf(Accents | Slip));
}

} // namespace
