#include "Grading.h"

#include "Settings.h"

#include <QList>

namespace {

// Letters that are written as a base letter with something added but do not
// decompose in Unicode, with the spelling a learner without them would use.
struct Spelled {
    char16_t letter;
    const char* as;
};
constexpr Spelled kUndecomposed[] = {
    {u'ß', "ss"}, {u'ẞ', "SS"}, {u'æ', "ae"}, {u'Æ', "AE"}, {u'œ', "oe"}, {u'Œ', "OE"}, {u'ø', "o"},
    {u'Ø', "O"},  {u'ł', "l"},  {u'Ł', "L"},  {u'đ', "d"},  {u'Đ', "D"},  {u'ð', "d"},  {u'Ð', "D"},
    {u'ħ', "h"},  {u'Ħ', "H"},  {u'ı', "i"},  {u'ŧ', "t"},  {u'Ŧ', "T"},  {u'ŀ', "l"},  {u'Ŀ', "L"},
    {u'ƒ', "f"},  {u'ɨ', "i"},  {u'ʉ', "u"},  {u'ƀ', "b"},  {u'ƶ', "z"},  {u'Ƶ', "Z"},  {u'ς', "σ"},
};

QString withoutMarks(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing)
            continue;
        bool spelled = false;
        for (const Spelled& s : kUndecomposed)
            if (c.unicode() == s.letter) {
                out += QString::fromUtf8(s.as);
                spelled = true;
                break;
            }
        if (!spelled)
            out += c;
    }
    return out;
}

int letterCount(const QString& text)
{
    int n = 0;
    for (const uint c : text.toUcs4())
        n += QChar::isLetter(c) ? 1 : 0;
    return n;
}

} // namespace

GradingOptions gradingOptions(const Settings& s)
{
    return {
        .ignoreCase = s.boolIgnoreCase, .ignoreAccents = s.boolIgnoreAccents, .acceptSlip = s.boolAcceptSlip};
}

QString lenientForm(const QString& text, const GradingOptions& o)
{
    QString out = o.ignoreAccents ? withoutMarks(text) : text;
    if (o.ignoreCase) {
        // Full folding: "STRASSE" is "straße" written in capitals.
        out = out.toCaseFolded();
        out.replace(u'ß', QStringLiteral("ss"));
        out.replace(u'ẞ', QStringLiteral("ss"));
    }
    // Composed and decomposed spellings of one letter are the same answer.
    return out.normalized(QString::NormalizationForm_C);
}

bool withinOneSlip(const QString& a, const QString& b)
{
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    const qsizetype n = x.size(), m = y.size();
    if (n - m > 1 || m - n > 1)
        return false;
    qsizetype i = 0;
    while (i < n && i < m && x[i] == y[i])
        ++i;
    if (i == n && i == m)
        return true;
    const auto sameFrom = [&](qsizetype xi, qsizetype yi) {
        if (n - xi != m - yi)
            return false;
        for (; xi < n; ++xi, ++yi)
            if (x[xi] != y[yi])
                return false;
        return true;
    };
    if (n == m) {
        if (sameFrom(i + 1, i + 1)) // one letter wrong
            return true;
        // two neighbours swapped
        return i + 1 < n && x[i] == y[i + 1] && x[i + 1] == y[i] && sameFrom(i + 2, i + 2);
    }
    // one letter missing or extra
    return n > m ? sameFrom(i + 1, i) : sameFrom(i, i + 1);
}

Verdict grade(const QString& typed, const QString& expected, const GradingOptions& o)
{
    const QString t = typed.trimmed();
    const QString e = expected.trimmed();
    if (t == e)
        return {VerdictKind::Correct, {}};
    const QString lt = lenientForm(t, o);
    const QString le = lenientForm(e, o);
    if ((o.ignoreCase || o.ignoreAccents) && lt == le)
        return {VerdictKind::CorrectLeniently, e};
    if (!o.acceptSlip)
        return {VerdictKind::Wrong, {}};
    // The slip is looked for with each choice of the ignoring options too, so
    // adding one never refuses an answer (ß spelled "ss" is one letter more).
    for (const bool ignoreCase : {false, true})
        for (const bool ignoreAccents : {false, true}) {
            if ((ignoreCase && !o.ignoreCase) || (ignoreAccents && !o.ignoreAccents))
                continue;
            const GradingOptions some{.ignoreCase = ignoreCase, .ignoreAccents = ignoreAccents};
            const QString se = lenientForm(e, some);
            if (letterCount(se) >= kSlipMinimumLetters && withinOneSlip(lenientForm(t, some), se))
                return {VerdictKind::CorrectLeniently, e};
        }
    return {VerdictKind::Wrong, {}};
}
