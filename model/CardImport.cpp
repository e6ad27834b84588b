// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardImport.h"

#include "CodePage.h"
#include "MsgText.h"
#include "QuizDocument.h"
#include "RtfWriter.h"

#include <QSet>

#include <algorithm>

namespace CardImport {

namespace {

// A card side is stored with a 16-bit byte count.
constexpr qsizetype kMaxSideBytes = 65535;

// Words spreadsheet authors put above the two columns of a word list.
const QSet<QString>& headingWords()
{
    // The lambda runs on the first call only, and later calls get the same set. The words go in as
    // written, without case folding, so a new entry must be typed in lower case or isHeadingWord,
    // which looks up folded text, will not find it.
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const char* w : {"question",
                              "questions",
                              "answer",
                              "answers",
                              "front",
                              "back",
                              "term",
                              "terms",
                              "definition",
                              "definitions",
                              "word",
                              "words",
                              "meaning",
                              "meanings",
                              "translation",
                              "prompt",
                              "response",
                              "clue",
                              "solution",
                              "q",
                              "a",
                              "side 1",
                              "side 2",
                              "side a",
                              "side b",
                              "front side",
                              "back side",
                              "frage",
                              "antwort",
                              "begriff",
                              "vorderseite",
                              "r\u00fcckseite",
                              "wort",
                              "bedeutung",
                              "\u00fcbersetzung",
                              "r\u00e9ponse",
                              "recto",
                              "verso",
                              "mot",
                              "d\u00e9finition",
                              "traduction",
                              "pregunta",
                              "respuesta",
                              "t\u00e9rmino",
                              "definici\u00f3n",
                              "palabra",
                              "significado",
                              "traducci\u00f3n",
                              "vraag",
                              "antwoord",
                              "domanda",
                              "risposta"})
            s.insert(QString::fromUtf8(w));
        return s;
    }();
    return words;
}

// Names of languages, as a word list's columns are often headed ("English",
// "German"): each in English, in its own spelling, and in the languages of
// the schools that teach it most ("Englisch", "Anglais", "Inglés").
const QSet<QString>& languageNames()
{
    // Built once on first use, like headingWords(), but each name is case-folded as it goes in, so
    // its spelling here may use capitals. A name that several languages share does no harm, since
    // a set keeps it once.
    static const QSet<QString> names = [] {
        QSet<QString> s;
        // clang-format off
        for (const char* w : {
                 // English, own name, German, French, Spanish, Italian, Dutch, Polish
                 "english", "englisch", "anglais", "ingl\u00e9s", "inglese", "engels", "angielski",
                 "german", "deutsch", "allemand", "alem\u00e1n", "tedesco", "duits", "niemiecki",
                 "french", "fran\u00e7ais", "franz\u00f6sisch", "franc\u00e9s", "francese", "frans",
                 "francuski",
                 "spanish", "espa\u00f1ol", "castellano", "spanisch", "espagnol", "spagnolo", "spaans",
                 "hiszpa\u0144ski",
                 "italian", "italiano", "italienisch", "italien", "italiaans", "w\u0142oski",
                 "portuguese", "portugu\u00eas", "portugiesisch", "portugais", "portugu\u00e9s",
                 "portoghese", "portugees", "portugalski",
                 "dutch", "nederlands", "niederl\u00e4ndisch", "holl\u00e4ndisch", "n\u00e9erlandais",
                 "neerland\u00e9s", "olandese", "niderlandzki",
                 "polish", "polski", "polnisch", "polonais", "polaco", "polacco", "pools",
                 "russian", "\u0440\u0443\u0441\u0441\u043a\u0438\u0439", "russisch", "russe", "ruso",
                 "russo", "rosyjski",
                 "ukrainian", "\u0443\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430",
                 "ukrainisch", "ukrainien", "ucraniano", "ucraino", "oekra\u00efens", "ukrai\u0144ski",
                 "czech", "\u010de\u0161tina", "tschechisch", "tch\u00e8que", "checo", "ceco", "tsjechisch",
                 "czeski",
                 "slovak", "sloven\u010dina", "slowakisch", "slovaque", "eslovaco", "slovacco",
                 "slowaaks", "s\u0142owacki",
                 "slovenian", "sloven\u0161\u010dina", "slowenisch",
                 "croatian", "hrvatski", "kroatisch",
                 "serbian", "srpski", "\u0441\u0440\u043f\u0441\u043a\u0438", "serbisch",
                 "bosnian", "bosanski",
                 "bulgarian", "\u0431\u044a\u043b\u0433\u0430\u0440\u0441\u043a\u0438", "bulgarisch",
                 "macedonian", "\u043c\u0430\u043a\u0435\u0434\u043e\u043d\u0441\u043a\u0438",
                 "belarusian", "\u0431\u0435\u043b\u0430\u0440\u0443\u0441\u043a\u0430\u044f",
                 "romanian", "rom\u00e2n\u0103", "rum\u00e4nisch", "roumain", "rumano", "rumeno",
                 "hungarian", "magyar", "ungarisch", "hongrois", "h\u00fangaro", "ungherese", "hongaars",
                 "w\u0119gierski",
                 "greek", "\u03b5\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac", "griechisch", "grec",
                 "griego", "greco", "grieks", "grecki",
                 "latin", "latina", "latinum", "latein", "lat\u00edn", "latino", "latijn", "\u0142acina",
                 "ancient greek", "altgriechisch",
                 "turkish", "t\u00fcrk\u00e7e", "t\u00fcrkisch", "turc", "turco", "turks", "turecki",
                 "swedish", "svenska", "schwedisch", "su\u00e9dois", "sueco", "svedese", "zweeds",
                 "szwedzki",
                 "norwegian", "norsk", "norwegisch", "norv\u00e9gien", "noruego", "norvegese", "noors",
                 "norweski",
                 "danish", "dansk", "d\u00e4nisch", "danois", "dan\u00e9s", "danese", "deens", "du\u0144ski",
                 "finnish", "suomi", "finnisch", "finnois", "fin\u00e9s", "finlandese", "fins", "fi\u0144ski",
                 "icelandic", "\u00edslenska", "isl\u00e4ndisch",
                 "estonian", "eesti", "estnisch",
                 "latvian", "latvie\u0161u", "lettisch",
                 "lithuanian", "lietuvi\u0173", "litauisch",
                 "irish", "gaeilge", "irisch",
                 "welsh", "cymraeg", "walisisch",
                 "catalan", "catal\u00e0", "katalanisch", "catal\u00e1n",
                 "basque", "euskara", "baskisch", "vasco",
                 "galician", "galego", "gallego",
                 "albanian", "shqip", "albanisch",
                 "maltese", "malti",
                 "luxembourgish", "l\u00ebtzebuergesch", "luxemburgisch",
                 "esperanto",
                 "arabic", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629", "arabisch", "arabe", "\u00e1rabe",
                 "arabo", "arabski",
                 "hebrew", "\u05e2\u05d1\u05e8\u05d9\u05ea", "hebr\u00e4isch", "h\u00e9breu", "hebreo",
                 "persian", "farsi", "\u0641\u0627\u0631\u0633\u06cc", "persisch",
                 "hindi", "\u0939\u093f\u0928\u094d\u0926\u0940",
                 "urdu", "\u0627\u0631\u062f\u0648",
                 "bengali", "\u09ac\u09be\u0982\u09b2\u09be",
                 "chinese", "\u4e2d\u6587", "\u6c49\u8bed", "\u6f22\u8a9e", "mandarin", "chinesisch",
                 "chinois", "chino", "cinese", "chinees", "chi\u0144ski",
                 "japanese", "\u65e5\u672c\u8a9e", "japanisch", "japonais", "japon\u00e9s", "giapponese",
                 "japans", "japo\u0144ski",
                 "korean", "\ud55c\uad6d\uc5b4", "koreanisch", "cor\u00e9en", "coreano", "koreaans",
                 "vietnamese", "ti\u1ebfng vi\u1ec7t", "vietnamesisch",
                 "thai", "\u0e44\u0e17\u0e22", "thail\u00e4ndisch",
                 "indonesian", "bahasa indonesia", "indonesisch",
                 "malay", "bahasa melayu",
                 "swahili", "kiswahili",
                 "afrikaans",
                 "georgian", "\u10e5\u10d0\u10e0\u10d7\u10e3\u10da\u10d8",
                 "armenian", "\u0570\u0561\u0575\u0565\u0580\u0565\u0576",
                 "kazakh", "\u049b\u0430\u0437\u0430\u049b\u0448\u0430",
                 "mother tongue", "muttersprache", "native language", "foreign language", "fremdsprache"})
            // clang-format on
            s.insert(QString::fromUtf8(w).toCaseFolded());
        return s;
    }();
    return names;
}

// The whole cell has to be a known word once blanks, one closing colon and letter case are set
// aside: " Front : " is looked up as "front", while "Question 1" is not found. An empty cell gives
// an empty word, which is in neither set.
bool isHeadingWord(QString cell)
{
    cell = cell.trimmed();
    if (cell.endsWith(QLatin1Char(':')))
        cell.chop(1);
    // The second trim takes off blanks that stood before the colon.
    const QString word = cell.trimmed().toCaseFolded();
    return headingWords().contains(word) || languageNames().contains(word);
}

// Rows may be shorter than two cells; a missing cell reads as an empty one, so callers need no
// length check. i must not be negative.
QString cell(const QStringList& row, int i)
{
    return i < row.size() ? row[i] : QString();
}

// Measured against intLastCard(), not against the size of the cards vector, which also counts the
// info card at index 0.
constexpr int kMaxQuestions = 99;

// Fills list index from cards[from..], up to 99 questions; returns how many.
int fill(QuizDocument& doc, int index, const std::vector<SheetCard>& cards, size_t from)
{
    QuizList& list = doc.list(index);
    // The clamp to 0 matters for a list that is already full or over: a negative difference cast
    // to size_t would become a huge number. With 95 questions in the list, room is 4.
    const size_t room = size_t(std::max(0, kMaxQuestions - list.intLastCard()));
    // The inner min keeps the unsigned subtraction from wrapping if from lies past the end. With
    // room for 4 and 10 cards waiting, space for 4 more is reserved.
    list.cards.reserve(list.cards.size() + std::min(room, cards.size() - std::min(from, cards.size())));
    int added = 0;
    // intLastCard() is asked again on each pass, because every push_back below makes the list
    // longer. The loop ends when the cards run out or the list is full, whichever comes first.
    while (from + size_t(added) < cards.size() && list.intLastCard() < kMaxQuestions) {
        const SheetCard& c = cards[from + size_t(added)];
        // Copies of one fresh card share its marks until one is changed.
        static const Card fresh;
        Card card = fresh;
        card.varQuestion = c.questionRtf;
        card.varAnswer = c.answerRtf;
        list.cards.push_back(std::move(card));
        ++added;
    }
    // The document's maximum is only ever raised here, so a short list does not lower what a
    // longer one has set.
    if (list.intLastCard() > doc.intMaxCards)
        doc.intMaxCards = list.intLastCard();
    // This is 0 when the list was already full or no cards were left; appendToList relies on that
    // to tell whether the list changed.
    return added;
}

// The names are compared exactly, so "Verbs" and "verbs" count as different lists.
bool hasList(const QuizDocument& doc, const QString& name)
{
    return std::any_of(doc.lists.begin(), doc.lists.end(),
                       [&name](const QuizList& l) { return l.strListName == name; });
}

// The new lists that take the cards from cards[from..] on.
void fillNewLists(QuizDocument& doc, const QString& name, int firstNumber,
                  const std::vector<SheetCard>& cards, size_t from, Outcome& out)
{
    // With 1 the first new list gets the plain name; appendToList passes 2, since the existing
    // list already has the plain name.
    int number = firstNumber;
    // Each pass makes one list and fills it, so 250 cards become lists of 99, 99 and 52. With no
    // cards no list is made at all. Reaching the limit on lists ends the loop with cards still
    // waiting.
    while (from < cards.size() && int(doc.lists.size()) < kMaxCreatedLists) {
        // Another list may already have the next number's name (an earlier
        // import's overflow): two lists of one name could not be told apart.
        QString listName = number == 1 ? name : overflowName(name, number);
        // Numbers are tried upwards until one is free: if "Verbs 2" exists, "Verbs 3" is next. The
        // plain name, number 1, is not looked up, so a caller who needs it to be unique must check
        // it first.
        while (number > 1 && hasList(doc, listName))
            listName = overflowName(name, ++number);
        addQuizList(doc, listName);
        // Read after the add, so that it is the index of the list just made.
        const int index = doc.intLastList();
        const int n = fill(doc, index, cards, from);
        // The last field marks the list as created, which lets describe() join it with its
        // neighbours in one phrase.
        out.placed.push_back(Placement{index, listName, n, true});
        from += size_t(n);
        ++number;
    }
    // from has moved on by the number of cards placed, so what remains found no list; it is 0 when
    // everything fitted.
    out.leftOut = int(cards.size() - from);
}

} // namespace

// Counts only the cards that were placed; leftOut is not part of it.
int Outcome::total() const
{
    int n = 0;
    for (const Placement& p : placed)
        n += p.count;
    return n;
}

// Both cells must match, so "English" and "Deutsch" make a heading, while "Question" beside
// "Paris" stays a card. Further columns are not looked at.
bool isHeadingRow(const QStringList& row)
{
    return isHeadingWord(cell(row, 0)) && isHeadingWord(cell(row, 1));
}

QString cellText(const QString& text)
{
    // Trimming comes first and also takes line breaks off both ends, so they do not turn into
    // empty paragraphs.
    QString t = text.trimmed();
    bool breaks = false;
    // Looks for a break that needs changing; a plain line feed already has the wanted form. Going
    // through a const view keeps the loop from detaching the shared string, so a cell without such
    // breaks is not copied again.
    for (QChar c : std::as_const(t))
        if (c == u'\r' || c == u'\v' || c == QChar(0x2028) || c == QChar(0x2029)) {
            breaks = true;
            break;
        }
    if (!breaks)
        return t;
    // The pairs must go before the single characters: "a\r\nb" becomes "a\nb", whereas the loop
    // below alone would make two line feeds of it.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar& c : t)
        if (c == u'\r' || c == u'\v' || c == QChar(0x2028) || c == QChar(0x2029))
            c = u'\n';
    return t;
}

QByteArray sideRtf(const QString& text)
{
    // The font's name made a string once, not for every side of a sheet.
    static const QString family = QString::fromLatin1(rtf::kBoxFontName);
    // An empty text goes through the writer as well, so a card with one blank side still stores
    // what the writer makes for no text.
    return rtf::writePlainText(text, family, rtf::kBoxFontPoints);
}

// Passes over leading empty rows, drops one heading row if there is one, and makes a card of each
// later row with text. The status is Ok, NoCards or TooLong; cards holds something only with Ok.
// notRead is not set here and keeps its 0.
Cards cardsFromRows(const SheetRows& rows)
{
    Cards out;
    size_t first = 0;
    // The heading is the first row that is not empty.
    while (first < rows.size() && cellText(cell(rows[first], 0)).isEmpty() &&
           cellText(cell(rows[first], 1)).isEmpty())
        ++first;
    // first can equal rows.size() when every row is empty, hence the bounds test. Only this one
    // row is tested, so a row of heading words further down becomes a card.
    if (first < rows.size() && isHeadingRow(rows[first])) {
        out.headingSkipped = true;
        ++first;
    }
    // first never passes rows.size(), so the subtraction cannot wrap.
    out.cards.reserve(rows.size() - first);
    for (size_t r = first; r < rows.size(); ++r) {
        // The row number counts every row of the sheet, with the heading and empty rows included:
        // rows[4] is row 5. The values follow the order of SheetCard's fields, and the two RTF
        // sides stay empty until the row is known to hold text.
        SheetCard c{cellText(cell(rows[r], 0)), cellText(cell(rows[r], 1)), int(r + 1), {}, {}};
        // Both sides must be empty for a row to be dropped; a question without an answer is still
        // a card.
        if (c.question.isEmpty() && c.answer.isEmpty())
            continue;
        c.questionRtf = sideRtf(c.question);
        c.answerRtf = sideRtf(c.answer);
        // The limit applies to the RTF, not to the cell's text, because the markup counts towards
        // the stored size. A side of 65535 bytes passes and one of 65536 does not.
        if (c.questionRtf.size() > kMaxSideBytes || c.answerRtf.size() > kMaxSideBytes) {
            out.status = Status::TooLong;
            out.tooLongRow = c.row;
            // One side that is too long rejects the whole sheet. The cards made so far are
            // dropped, so a caller cannot import half of it by mistake.
            out.cards.clear();
            return out;
        }
        out.cards.push_back(std::move(c));
    }
    out.status = out.cards.empty() ? Status::NoCards : Status::Ok;
    return out;
}

// Looks only at the characters; whether the name is empty or already taken is not checked here.
bool listNameStorable(const QString& name)
{
    return CodePage::canEncode(name);
}

// overflowName("Verbs", 2) gives "Verbs 2". The number is plain decimal and does not follow the
// user's locale.
QString overflowName(const QString& first, int n)
{
    return first + QLatin1Char(' ') + QString::number(n);
}

Outcome intoNewLists(QuizDocument& doc, const QString& name, const std::vector<SheetCard>& cards)
{
    Outcome out;
    fillNewLists(doc, name, 1, cards, 0, out);
    return out;
}

// The existing list is topped up first and the rest goes into new lists. With 90 questions in
// "Verbs" and 120 cards, 9 go into "Verbs", 99 into "Verbs 2" and 12 into "Verbs 3". list must be
// a valid index in doc.
Outcome appendToList(QuizDocument& doc, int list, const std::vector<SheetCard>& cards)
{
    Outcome out;
    const int n = fill(doc, list, cards, 0);
    // A list that was already full gets no placement, so the message does not name it.
    if (n > 0) {
        doc.boolModified = true;
        out.placed.push_back(Placement{list, doc.list(list).strListName, n, false});
    }
    // A copy: adding lists moves the list the name lives in.
    const QString name = doc.list(list).strListName;
    // Starts at card n, the first one the existing list did not take; when all fitted, this adds
    // no list and sets leftOut to 0.
    fillNewLists(doc, name, 2, cards, size_t(n), out);
    return out;
}

namespace {

// The count is passed as n, so a translation can choose its plural form and %n is replaced by the
// number.
QString cardsText(int n)
{
    return QCoreApplication::translate("Cramdeck", "%n Card(s)", nullptr, n);
}

} // namespace

// Builds one sentence for none, one or several lists, then adds a line each for cards left out and
// for a skipped heading. Those two lines do not depend on the first part, so "No Cards were
// added." can be followed by the number that did not fit.
QString describe(const Outcome& outcome, bool headingSkipped)
{
    const QChar cr(13);
    QString text;
    const auto& p = outcome.placed;
    if (p.empty()) {
        text = QCoreApplication::translate("Cramdeck", "No Cards were added.");
    } else if (p.size() == 1) {
        text = cardsText(p[0].count) + QCoreApplication::translate("Cramdeck", " went into ") + p[0].name +
               QLatin1Char('.');
    } else {
        text = cardsText(outcome.total()) + QCoreApplication::translate("Cramdeck", " went into ") +
               QString::number(p.size()) + QCoreApplication::translate("Cramdeck", " Lists:") + cr;
        // Runs of new lists with the same count are told as one.
        QStringList parts;
        // i has no step in the loop header; it jumps past a whole run at the end of each pass.
        for (size_t i = 0; i < p.size();) {
            size_t j = i;
            // j stops at the last list of the run. A list that existed before never joins one, as
            // its name need not fit a numbered series.
            while (j + 1 < p.size() && p[j + 1].count == p[i].count && p[j + 1].created && p[i].created)
                ++j;
            // Only three or more lists are joined; two are told one by one. Counts of 9 in an
            // existing "Verbs", then 99, 99, 99 and 12 in new lists give "9 into Verbs, 99 each
            // into Verbs 2 to Verbs 4, 12 into Verbs 5".
            if (j > i + 1)
                parts.append(QString::number(p[i].count) +
                             QCoreApplication::translate("Cramdeck", " each into ") + p[i].name +
                             QCoreApplication::translate("Cramdeck", " to ") + p[j].name);
            else
                for (size_t k = i; k <= j; ++k)
                    parts.append(QString::number(p[k].count) +
                                 QCoreApplication::translate("Cramdeck", " into ") + p[k].name);
            i = j + 1;
        }
        text += parts.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    if (outcome.leftOut > 0)
        text += cr + cardsText(outcome.leftOut) +
                QCoreApplication::translate("Cramdeck", " did not fit: a Quiz holds 100 Lists.");
    if (headingSkipped)
        text += cr + QCoreApplication::translate("Cramdeck", "The heading row was left out.");
    return text;
}

} // namespace CardImport
