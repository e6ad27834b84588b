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

bool isHeadingWord(QString cell)
{
    cell = cell.trimmed();
    if (cell.endsWith(QLatin1Char(':')))
        cell.chop(1);
    return headingWords().contains(cell.trimmed().toCaseFolded());
}

QString cell(const QStringList& row, int i)
{
    return i < row.size() ? row[i] : QString();
}

constexpr int kMaxQuestions = 99;

// Fills list index from cards[from..], up to 99 questions; returns how many.
int fill(QuizDocument& doc, int index, const std::vector<SheetCard>& cards, size_t from)
{
    QuizList& list = doc.list(index);
    const size_t room = size_t(std::max(0, kMaxQuestions - list.intLastCard()));
    list.cards.reserve(list.cards.size() + std::min(room, cards.size() - std::min(from, cards.size())));
    int added = 0;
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
    if (list.intLastCard() > doc.intMaxCards)
        doc.intMaxCards = list.intLastCard();
    return added;
}

// The new lists that take the cards from cards[from..] on.
void fillNewLists(QuizDocument& doc, const QString& name, int firstNumber,
                  const std::vector<SheetCard>& cards, size_t from, Outcome& out)
{
    int number = firstNumber;
    while (from < cards.size() && int(doc.lists.size()) < kMaxCreatedLists) {
        const QString listName = number == 1 ? name : overflowName(name, number);
        addQuizList(doc, listName);
        const int index = doc.intLastList();
        const int n = fill(doc, index, cards, from);
        out.placed.push_back(Placement{index, listName, n, true});
        from += size_t(n);
        ++number;
    }
    out.leftOut = int(cards.size() - from);
}

} // namespace

int Outcome::total() const
{
    int n = 0;
    for (const Placement& p : placed)
        n += p.count;
    return n;
}

bool isHeadingRow(const QStringList& row)
{
    return isHeadingWord(cell(row, 0)) && isHeadingWord(cell(row, 1));
}

QString cellText(const QString& text)
{
    QString t = text.trimmed();
    bool breaks = false;
    for (QChar c : std::as_const(t))
        if (c == u'\r' || c == u'\v' || c == QChar(0x2028) || c == QChar(0x2029)) {
            breaks = true;
            break;
        }
    if (!breaks)
        return t;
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
    return rtf::writePlainText(text, family, rtf::kBoxFontPoints);
}

Cards cardsFromRows(const SheetRows& rows)
{
    Cards out;
    size_t first = 0;
    // The heading is the first row that is not empty.
    while (first < rows.size() && cellText(cell(rows[first], 0)).isEmpty() &&
           cellText(cell(rows[first], 1)).isEmpty())
        ++first;
    if (first < rows.size() && isHeadingRow(rows[first])) {
        out.headingSkipped = true;
        ++first;
    }
    out.cards.reserve(rows.size() - first);
    for (size_t r = first; r < rows.size(); ++r) {
        SheetCard c{cellText(cell(rows[r], 0)), cellText(cell(rows[r], 1)), int(r + 1), {}, {}};
        if (c.question.isEmpty() && c.answer.isEmpty())
            continue;
        c.questionRtf = sideRtf(c.question);
        c.answerRtf = sideRtf(c.answer);
        if (c.questionRtf.size() > kMaxSideBytes || c.answerRtf.size() > kMaxSideBytes) {
            out.status = Status::TooLong;
            out.tooLongRow = c.row;
            out.cards.clear();
            return out;
        }
        out.cards.push_back(std::move(c));
    }
    out.status = out.cards.empty() ? Status::NoCards : Status::Ok;
    return out;
}

bool listNameStorable(const QString& name)
{
    return CodePage::canEncode(name);
}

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

Outcome appendToList(QuizDocument& doc, int list, const std::vector<SheetCard>& cards)
{
    Outcome out;
    const int n = fill(doc, list, cards, 0);
    if (n > 0) {
        doc.boolModified = true;
        out.placed.push_back(Placement{list, doc.list(list).strListName, n, false});
    }
    // A copy: adding lists moves the list the name lives in.
    const QString name = doc.list(list).strListName;
    fillNewLists(doc, name, 2, cards, size_t(n), out);
    return out;
}

namespace {

QString cardsText(int n)
{
    return QCoreApplication::translate("Cramdeck", "%n Card(s)", nullptr, n);
}

} // namespace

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
        for (size_t i = 0; i < p.size();) {
            size_t j = i;
            while (j + 1 < p.size() && p[j + 1].count == p[i].count && p[j + 1].created && p[i].created)
                ++j;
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
