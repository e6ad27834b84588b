#include "QuizFile.h"

#include "CodePage.h"
#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

constexpr char kMagic[] = "Cramdeck 1.0";
constexpr int kMagicLen = 12;
constexpr int kTextTag = 8;

// Reads front to back. Past the end every number reads as 0 and every text
// as empty, as the format's readers always have; `pastEnd` tells it happened.
class Reader {
public:
    explicit Reader(const QByteArray& b) : m_data(b) {}

    int32_t i32() { return int32_t(uint32_t(number(4))); }
    int16_t i16() { return int16_t(uint16_t(number(2))); }
    uint16_t u16() { return uint16_t(number(2)); }
    bool pastEnd() const { return m_pastEnd; }
    QByteArray bytes(int64_t n)
    {
        const int64_t left = m_data.size() - m_pos;
        const int64_t take = std::min<int64_t>(n, std::max<int64_t>(left, 0));
        if (take < n)
            m_pastEnd = true;
        QByteArray out = m_data.mid(m_pos, take);
        m_pos += take;
        return out;
    }

private:
    uint64_t number(int width)
    {
        uint64_t v = 0;
        for (int i = 0; i < width; ++i, ++m_pos)
            if (m_pos < m_data.size())
                v |= uint64_t(uint8_t(m_data[m_pos])) << (8 * i);
        if (m_pos > m_data.size()) {
            m_pos = m_data.size();
            m_pastEnd = true;
        }
        return v;
    }

    const QByteArray& m_data;
    qsizetype m_pos = 0;
    bool m_pastEnd = false;
};

bool readMagic(Reader& r, bool& negative)
{
    const int32_t n = r.i32();
    negative = n < 0;
    if (n < 0 || n > 20)
        return false;
    return r.bytes(n) == QByteArray(kMagic, kMagicLen);
}

// A text value: tag 8 with a 16-bit byte count, as the program writes it.
// Tags 0 (empty) and 1 (null) carry no data and read as empty text, which is
// also what the zeros past the end give. Any other tag has a layout we cannot
// know, so the file is not ours.
bool readText(Reader& r, QByteArray& out)
{
    const uint16_t tag = r.u16();
    if (tag == 0 || tag == 1) {
        out.clear();
        return true;
    }
    if (tag != kTextTag)
        return false;
    out = r.bytes(r.u16());
    return true;
}

void putI16(QByteArray& o, int16_t v)
{
    const uint16_t u = uint16_t(v);
    o.append(char(u & 0xFF)).append(char(u >> 8));
}
void putI32(QByteArray& o, int32_t v)
{
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        o.append(char((u >> (8 * i)) & 0xFF));
}
void putMagic(QByteArray& o)
{
    putI32(o, kMagicLen);
    o.append(kMagic, kMagicLen);
}
bool putSide(QByteArray& o, const QByteArray& text)
{
    if (text.size() > 0xFFFF)
        return false;
    putI32(o, int32_t(text.size()));
    putI16(o, kTextTag);
    putI16(o, int16_t(uint16_t(text.size())));
    o.append(text);
    return true;
}

} // namespace

QString loaderEntry(const QString& name, int lastCard)
{
    return name + QStringLiteral(" (") + QString::number(lastCard) + QStringLiteral(" Questions)");
}

QuizReadResult parseQuizFile(const QByteArray& bytes, QuizDocument& doc)
{
    QuizReadResult res;
    Reader r(bytes);
    bool negative = false;
    if (!readMagic(r, negative))
        return res;
    const int16_t lastList = r.i16();
    const int16_t maxCards = r.i16();
    doc.lists.clear();
    doc.intMaxCards = maxCards;
    if (lastList < 0 || maxCards < 0 || lastList > kMaxListIndex)
        return res;

    for (int i = 0; i <= lastList; ++i) {
        const int32_t nameLen = r.i32();
        if (nameLen < 0)
            return res;
        QuizList list;
        list.strListName = CodePage::toUnicode(r.bytes(nameLen));
        const int16_t lastCard = r.i16();
        if (lastCard < 0 || lastCard > maxCards)
            return res;
        res.entries.append(loaderEntry(list.strListName, lastCard));
        // Cards are added as they are read, so memory follows the data read,
        // not the counts the file claims.
        for (int j = 0; j <= lastCard; ++j) {
            Card c;
            if (r.i32() < 0 || !readText(r, c.varQuestion))
                return res;
            c.intColorA = r.i16();
            if (r.i32() < 0 || !readText(r, c.varAnswer))
                return res;
            c.intColorB = r.i16();
            if (j >= 1) {
                const int32_t k = r.i32();
                if (k < 0)
                    return res;
                c.strMistakes.bytes = r.bytes(k);
            } else {
                c.strMistakes.bytes.clear();
            }
            if (displayColourIndex(c.intColorA) != c.intColorA ||
                displayColourIndex(c.intColorB) != c.intColorB)
                res.colourOutOfRange = true;
            list.cards.push_back(std::move(c));
            if (r.pastEnd())
                break;
        }
        // Past the end every further card and list would be empty, and a few
        // bytes could claim millions of them: keep what was read (the card on
        // which the data ran out included) and report the file as cut short.
        if (r.pastEnd()) {
            res.entries.last() = loaderEntry(list.strListName, list.intLastCard());
            doc.lists.push_back(std::move(list));
            res.code = QuizRead::TrailerWrong;
            return res;
        }
        doc.lists.push_back(std::move(list));
    }
    if (!readMagic(r, negative)) {
        res.code = negative ? QuizRead::Invalid : QuizRead::TrailerWrong;
        return res;
    }
    res.code = QuizRead::Ok;
    return res;
}

QuizReadResult readQuizFile(const QString& path, QuizDocument& doc)
{
    QFile f(path);
    if (path.isEmpty() || QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly))
        return {QuizRead::CannotOpen, {}, false};
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return {QuizRead::CannotOpen, {}, false};
    return parseQuizFile(bytes, doc);
}

QuizWrite formatQuizFile(QuizDocument& doc, QByteArray& out)
{
    out.clear();
    putMagic(out);
    putI16(out, doc.intLastList());
    int16_t maxCards = 1;
    for (const QuizList& l : doc.lists)
        maxCards = std::max(maxCards, l.intLastCard());
    doc.intMaxCards = maxCards;
    putI16(out, maxCards);
    for (const QuizList& l : doc.lists) {
        const QByteArray name = CodePage::fromUnicode(l.strListName);
        putI32(out, int32_t(name.size()));
        out.append(name);
        putI16(out, l.intLastCard());
        for (size_t j = 0; j < l.cards.size(); ++j) {
            const Card& c = l.cards[j];
            if (!putSide(out, c.varQuestion))
                return QuizWrite::TooLong;
            putI16(out, c.intColorA);
            if (!putSide(out, c.varAnswer))
                return QuizWrite::TooLong;
            putI16(out, c.intColorB);
            if (j >= 1) {
                putI32(out, int32_t(c.strMistakes.bytes.size()));
                out.append(c.strMistakes.bytes);
            }
        }
    }
    putMagic(out);
    return QuizWrite::Ok;
}

QuizWrite writeQuizFile(QuizDocument& doc)
{
    QByteArray bytes;
    // Work on a copy of intMaxCards so that a failed save leaves memory as is.
    const int16_t before = doc.intMaxCards;
    if (const QuizWrite w = formatQuizFile(doc, bytes); w != QuizWrite::Ok) {
        doc.intMaxCards = before;
        return w;
    }
    if (!SafeFile::write(doc.strQuizFile, doc.strQuizFile + QStringLiteral(".tmp"), bytes,
                         !doc.boolNewFile))
        return QuizWrite::Failed;
    return QuizWrite::Ok;
}
