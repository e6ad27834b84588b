#pragma once
// How a typed answer is graded against the expected text: exact, unless the
// teacher chose lenient rules.
#include <QString>

struct Settings;

// The teacher's grading options; all off is exact grading.
struct GradingOptions {
    bool ignoreCase = false;    // "Rom" for "rom"
    bool ignoreAccents = false; // "cafe" for "café", "strasse" for "straße"
    bool acceptSlip = false;    // one letter missing, extra, wrong or two swapped, in five letters or more
    bool operator==(const GradingOptions&) const = default;
};
GradingOptions gradingOptions(const Settings& s);

enum class VerdictKind {
    Correct,          // as expected, apart from spaces before and after
    CorrectLeniently, // accepted only by a lenient rule: the verdict shows the expected spelling
    Wrong,
};

struct Verdict {
    VerdictKind kind = VerdictKind::Wrong;
    QString expected; // the expected text, for a lenient verdict
    bool correct() const { return kind != VerdictKind::Wrong; }
    bool operator==(const Verdict&) const = default;
};

// Spaces before and after either text are not the student's answer (nobody
// can see them); everything else counts unless an option says otherwise.
Verdict grade(const QString& typed, const QString& expected, const GradingOptions& options);

// The form both texts are compared in under the ignoring options: without
// marks (Unicode decomposition, marks dropped, and the letters that do not
// decompose spelled as their base letters) and case-folded.
QString lenientForm(const QString& text, const GradingOptions& options);
// At most one slip apart (Damerau-Levenshtein, adjacent swaps counted once).
bool withinOneSlip(const QString& a, const QString& b);
// The fewest letters an expected answer must have for a slip to be forgiven.
inline constexpr int kSlipMinimumLetters = 5;
