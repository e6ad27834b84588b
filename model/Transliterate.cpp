/*
 * Rewrites text in three passes over a string of code points. The first keeps characters that can
 * be encoded or spelled as Cyrillic and strips the marks from the rest. The second looks through
 * that whole result to choose Ukrainian or Russian spelling. The third builds the output, taking a
 * spelling for each remaining letter from a table or switch and then setting its case. The order
 * matters, because the spelling rules look at neighbouring letters and expect them without Greek
 * accents. Throughout, a null spelling means unknown and ends as "?", while an empty one drops the
 * letter.
 */
#include "Transliterate.h"

#include "CodePage.h"

#include <QHash>

namespace {

bool encodable(char32_t c)
{
    // The range test comes first because the cast keeps only 16 bits: U+10041 would otherwise be
    // looked up as U+0041, "A".
    return c < 0x10000 && CodePage::byteFor(QChar(char16_t(c))) >= 0;
}

bool isCyrillic(char32_t c)
{
    return c >= 0x400 && c <= 0x4FF;
}

bool isGreek(char32_t c)
{
    return (c >= 0x370 && c <= 0x3FF) || (c >= 0x1F00 && c <= 0x1FFF);
}

bool isUpper(char32_t c)
{
    return QChar::isUpper(c);
}

char32_t lower(char32_t c)
{
    return QChar::toLower(c);
}

bool isLetter(char32_t c)
{
    return QChar::isLetter(c);
}

// Latin letters that have no decomposition into a base letter and a mark.
const QHash<char32_t, const char*>& latinTable()
{
    // Unlike the Cyrillic and Greek lookups, this one is made with the character as it stands, so
    // capitals need entries of their own.
    static const QHash<char32_t, const char*> t = {
        {U'\u0141', "L"},  {U'\u0142', "l"},  {U'\u0110', "D"},  {U'\u0111', "d"},  {U'\u0126', "H"},
        {U'\u0127', "h"},  {U'\u0131', "i"},  {U'\u0138', "k"},  {U'\u0166', "T"},  {U'\u0167', "t"},
        {U'\u014A', "N"},  {U'\u014B', "n"},  {U'\u0132', "IJ"}, {U'\u0133', "ij"}, {U'\u0149', "n"},
        {U'\u018F', "E"},  {U'\u0259', "e"},  {U'\u0180', "b"},  {U'\u0197', "I"},  {U'\u0268', "i"},
        {U'\u01B5', "Z"},  {U'\u01B6', "z"},  {U'\u0246', "E"},  {U'\u0247', "e"},  {U'\u023A', "A"},
        {U'\u2C65', "a"},  {U'\u0243', "B"},  {U'\u0220', "N"},  {U'\u019E', "n"},  {U'\u1E9E', "SS"},
        {U'\u0152', "OE"}, {U'\u0153', "oe"}, {U'\u2018', "'"},  {U'\u2019', "'"},  {U'\u02BC', "'"},
        {U'\u2010', "-"},  {U'\u2011', "-"},  {U'\u2012', "-"},  {U'\u2015', "-"},  {U'\u2212', "-"},
        {U'\u201E', "\""}, {U'\u201C', "\""}, {U'\u201D', "\""},
    };
    return t;
}

// Lower-case Cyrillic letters as both national systems spell them.
const QHash<char32_t, const char*>& cyrillicCommon()
{
    // The soft sign has an empty spelling, not a missing one: it vanishes from the output instead
    // of becoming "?".
    static const QHash<char32_t, const char*> t = {
        {U'\u0430', "a"},
        {U'\u0431', "b"},
        {U'\u0432', "v"},
        {U'\u0434', "d"},
        {U'\u0435', "e"},
        {U'\u0436', "zh"},
        {U'\u0437', "z"},
        {U'\u043A', "k"},
        {U'\u043B', "l"},
        {U'\u043C', "m"},
        {U'\u043D', "n"},
        {U'\u043E', "o"},
        {U'\u043F', "p"},
        {U'\u0440', "r"},
        {U'\u0441', "s"},
        {U'\u0442', "t"},
        {U'\u0443', "u"},
        {U'\u0444', "f"},
        {U'\u0445', "kh"},
        {U'\u0446', "ts"},
        {U'\u0447', "ch"},
        {U'\u0448', "sh"},
        {U'\u0449', "shch"},
        {U'\u044C', ""},
        {U'\u0491', "g"},
        // Belarusian, Serbian and Macedonian letters the two systems lack.
        {U'\u045E', "u"},
        {U'\u0452', "d"},
        {U'\u0458', "j"},
        {U'\u0459', "lj"},
        {U'\u045A', "nj"},
        {U'\u045B', "c"},
        {U'\u045F', "dz"},
        {U'\u0453', "g"},
        {U'\u045C', "k"},
        {U'\u0455', "dz"},
        {U'\u0493', "g"},
        {U'\u049B', "q"},
        {U'\u04A3', "ng"},
        {U'\u04AF', "u"},
        {U'\u04B1', "u"},
        {U'\u04BB', "h"},
        {U'\u04D9', "a"},
        {U'\u04E9', "o"},
    };
    return t;
}

// Ukrainian (the 2010 national system): some letters are spelled one way at
// the start of a word and another inside it.
const char* ukrainian(char32_t c, bool wordStart)
{
    // Both forms show in "Юрій": the first letter starts the word and gives "Yu", the last is
    // inside it and gives "i", so the name becomes "Yurii".
    switch (c) {
    case U'\u0433':
        return "h";
    case U'\u0438':
        return "y";
    case U'\u0456':
        return "i";
    case U'\u0454':
        return wordStart ? "ye" : "ie";
    case U'\u0457':
        return wordStart ? "yi" : "i";
    case U'\u0439':
        return wordStart ? "y" : "i";
    case U'\u044E':
        return wordStart ? "yu" : "iu";
    case U'\u044F':
        return wordStart ? "ya" : "ia";
    case U'\u044A':
    case U'\u044B':
    case U'\u044D':
    case U'\u0451':
        return nullptr; // Russian letters: left to the Russian table
    default:
        return nullptr;
    }
}

// Russian (the national system of its passports).
const char* russian(char32_t c)
{
    switch (c) {
    case U'\u0433':
        return "g";
    case U'\u0438':
        return "i";
    case U'\u0439':
        return "i";
    case U'\u0451':
        return "e";
    case U'\u044A':
        return "ie";
    case U'\u044B':
        return "y";
    case U'\u044D':
        return "e";
    case U'\u044E':
        return "iu";
    case U'\u044F':
        return "ia";
    case U'\u0456':
        return "i";
    case U'\u0454':
        return "ie";
    case U'\u0457':
        return "i";
    default:
        return nullptr;
    }
}

bool voicelessGreek(char32_t c)
{
    switch (c) {
    case U'\u03B8':
    case U'\u03BA':
    case U'\u03BE':
    case U'\u03C0':
    case U'\u03C3':
    case U'\u03C2':
    case U'\u03C4':
    case U'\u03C6':
    case U'\u03C7':
    case U'\u03C8':
        return true;
    default:
        return false;
    }
}

// Greek (ELOT 743) on lower-case letters without accents; consumes the
// letters it spells (two for the digraphs).
const char* greek(const std::u32string& s, size_t i, size_t* used)
{
    const char32_t c = lower(s[i]);
    const char32_t next = i + 1 < s.size() ? lower(s[i + 1]) : 0;
    // The start of the text, or anything before the letter that is not itself a letter, begins a
    // word.
    const bool wordStart = i == 0 || !isLetter(s[i - 1]);
    *used = 1;
    // The pairs are tried before the single letters below, which would otherwise spell this one as
    // "oy".
    if (c == U'\u03BF' && next == U'\u03C5') {
        *used = 2;
        return "ou";
    }
    if ((c == U'\u03B1' || c == U'\u03B5' || c == U'\u03B7') && next == U'\u03C5') {
        *used = 2;
        const char32_t after = i + 2 < s.size() ? lower(s[i + 2]) : 0;
        // The upsilon is written f at the end of a word or before a voiceless letter, else v:
        // "αυτό" gives "afto", "αύριο" gives "avrio".
        const bool f = after == 0 || !isLetter(after) || voicelessGreek(after);
        if (c == U'\u03B1')
            return f ? "af" : "av";
        if (c == U'\u03B5')
            return f ? "ef" : "ev";
        return f ? "if" : "iv";
    }
    // One letter is consumed here, so the second of the pair is spelled on the next round:
    // "άγγελος" becomes "angelos".
    if (c == U'\u03B3' && (next == U'\u03B3' || next == U'\u03BE' || next == U'\u03C7')) {
        // The first gamma of these pairs is spoken n.
        return "n";
    }
    // Inside a word the two letters are spelled singly: "μπαρ" gives "bar", but "λάμπα" gives
    // "lampa".
    if (c == U'\u03BC' && next == U'\u03C0' && wordStart) {
        *used = 2;
        return "b";
    }
    switch (c) {
    case U'\u03B1':
        return "a";
    case U'\u03B2':
        return "v";
    case U'\u03B3':
        return "g";
    case U'\u03B4':
        return "d";
    case U'\u03B5':
        return "e";
    case U'\u03B6':
        return "z";
    case U'\u03B7':
        return "i";
    case U'\u03B8':
        return "th";
    case U'\u03B9':
        return "i";
    case U'\u03BA':
        return "k";
    case U'\u03BB':
        return "l";
    case U'\u03BC':
        return "m";
    case U'\u03BD':
        return "n";
    case U'\u03BE':
        return "x";
    case U'\u03BF':
        return "o";
    case U'\u03C0':
        return "p";
    case U'\u03C1':
        return "r";
    case U'\u03C2':
    case U'\u03C3':
        return "s";
    case U'\u03C4':
        return "t";
    case U'\u03C5':
        return "y";
    case U'\u03C6':
        return "f";
    case U'\u03C7':
        return "ch";
    case U'\u03C8':
        return "ps";
    case U'\u03C9':
        return "o";
    default:
        return nullptr;
    }
}

// The spelling of an upper-case letter: all capitals inside a word written
// in capitals ("ЖУК" as "ZHUK"), else only the first ("Жук" as "Zhuk").
QString cased(const char* spelling, bool upper, bool wordInCapitals)
{
    QString out = QString::fromLatin1(spelling);
    // The empty test also protects out[0] below, which must not be reached for a capital soft
    // sign.
    if (!upper || out.isEmpty())
        return out;
    if (wordInCapitals)
        return out.toUpper();
    out[0] = out[0].toUpper();
    return out;
}

bool neighbourUpper(const std::u32string& s, size_t i, size_t used)
{
    // The letter after the ones just spelled decides; the one before is asked only when no letter
    // follows, as for the last letter of "ЖУК". A capital standing alone has neither, so "Ж"
    // becomes "Zh".
    if (i + used < s.size() && isLetter(s[i + used]))
        return isUpper(s[i + used]);
    return i > 0 && isLetter(s[i - 1]) && isUpper(s[i - 1]);
}

// Expects lower-case letters, with 0 for before when there is none. The chosen language's own
// spelling goes first and the shared table last; null means that none of them has the letter.
const char* cyrillic(char32_t l, bool wordStart, bool asRussian, char32_t before)
{
    const char* spelling = nullptr;
    // The letter before has already been written as "z", so a plain "h" would read as "zh", the
    // spelling of "ж". With this rule "розгін" becomes "rozghin".
    if (!asRussian && l == U'\u0433' && before == U'\u0437')
        spelling = "gh"; // "зг" as "zgh", not "zh"
    else
        spelling = asRussian ? russian(l) : ukrainian(l, wordStart);
    // Ukrainian text can still contain a letter only the Russian table has, such as "ы", which
    // then gives "y".
    if (!spelling && !asRussian)
        spelling = russian(l);
    if (!spelling)
        spelling = cyrillicCommon().value(l, nullptr);
    return spelling;
}

bool isApostrophe(char32_t c)
{
    return c == U'\'' || c == U'\u2019' || c == U'\u02BC';
}

} // namespace

QString toWindows1252Readable(const QString& text)
{
    // First pass: what the code page has stays; other letters lose their
    // marks where that leaves letters it has, and Greek loses its accents.
    // Cyrillic stays as it is: its breve and diaeresis make other letters.
    std::u32string s;
    for (const char32_t c : text.toUcs4()) {
        // The call to cyrillic only asks whether a spelling exists, so its other arguments do not
        // matter. A Cyrillic letter without one goes on to lose its mark: "ӑ" becomes "а", which
        // the tables have.
        if (encodable(c) || (isCyrillic(c) && cyrillic(lower(c), false, false, 0))) {
            s.push_back(c);
            continue;
        }
        // Decomposition puts marks in code points of their own, so "Ż" becomes "Z" and a dot that
        // is filtered out. The compatibility form also takes ligatures apart, "ﬁ" into "fi".
        const QString bare = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
        std::u32string kept;
        for (const char32_t d : bare.toUcs4())
            if (QChar::category(d) != QChar::Mark_NonSpacing &&
                QChar::category(d) != QChar::Mark_SpacingCombining &&
                QChar::category(d) != QChar::Mark_Enclosing)
                kept.push_back(d);
        // A mark standing alone would leave nothing; keeping it lets the last pass show "?" in its
        // place.
        if (kept.empty())
            kept.push_back(c);
        s += kept;
    }

    // The choice is made once for the whole text, so that a letter is not spelled by different
    // systems from word to word. "Город" alone has none of the telling letters and becomes
    // "Horod"; with "ы" elsewhere in the text, and no Ukrainian letter, it becomes "Gorod".
    bool ukrainianText = false;
    bool russianText = false;
    for (const char32_t c : s) {
        const char32_t l = lower(c);
        if (l == U'\u0491' || l == U'\u0454' || l == U'\u0456' || l == U'\u0457')
            ukrainianText = true;
        else if (l == U'\u0451' || l == U'\u044A' || l == U'\u044B' || l == U'\u044D')
            russianText = true;
    }
    // Ukrainian unless only Russian has the letters used.
    const bool asRussian = russianText && !ukrainianText;

    QString out;
    out.reserve(text.size());
    // The index is into s, whose length can differ from that of text after the first pass. Each
    // branch must advance it itself, since a spelling may consume two letters.
    for (size_t i = 0; i < s.size();) {
        const char32_t c = s[i];
        // Between Cyrillic letters the apostrophe is not written in Latin.
        if (isApostrophe(c) && i > 0 && i + 1 < s.size() && isCyrillic(s[i - 1]) && isCyrillic(s[i + 1])) {
            // This has to come before the encodable test, which would copy the apostrophes the
            // code page has. "м'ята" becomes "miata".
            ++i;
            continue;
        }
        if (encodable(c)) {
            out += QChar(char16_t(c));
            ++i;
            continue;
        }
        const char* spelling = nullptr;
        size_t used = 1;
        if (isCyrillic(c)) {
            // An apostrophe inside a word ("м'ята") does not start a new one.
            size_t b = i;
            // Steps back over a run of apostrophes, so that b stands where the word's previous
            // letter would end.
            while (b > 0 && isApostrophe(s[b - 1]))
                --b;
            const bool wordStart = b == 0 || !isLetter(s[b - 1]);
            spelling = cyrillic(lower(c), wordStart, asRussian, i > 0 ? lower(s[i - 1]) : 0);
        } else if (isGreek(c)) {
            spelling = greek(s, i, &used);
        } else {
            spelling = latinTable().value(c, nullptr);
        }
        // Test for null, not for emptiness: the soft sign's empty spelling must get past this.
        if (!spelling) {
            out += QLatin1Char('?');
            ++i;
            continue;
        }
        // The case comes from the first letter consumed, and used makes the neighbour test look
        // past a whole digraph.
        out += cased(spelling, isUpper(c), neighbourUpper(s, i, used));
        i += used;
    }
    return out;
}
