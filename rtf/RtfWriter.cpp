// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfWriter.h"

#include "CodePage.h"
#include "RtfFormat.h"
#include "RtfPicture.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

namespace rtf {

// Gives the whole marker text of a list item: prefix, number in the list's style, suffix. It is
// empty for a number below 1 and for styles without a number. Decimal item 3 with neither property
// set gives "3.".
QString listItemText(const QTextListFormat& format, int number, Qt::LayoutDirection direction)
{
    if (number <= 0)
        return {};
    QString n;
    switch (format.style()) {
    case QTextListFormat::ListDecimal:
        n = QString::number(number);
        break;
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha: {
        // a..z, then aa, ab ...: counting without a zero digit.
        const char16_t first = format.style() == QTextListFormat::ListLowerAlpha ? u'a' : u'A';
        // Letters come out last first, so each is prepended. Taking 1 off before dividing makes 26
        // "z" rather than a carry: 28 gives 'b' (27 % 26 = 1), then c becomes 1 and gives 'a', so
        // "ab".
        for (int c = number; c > 0; c = (c - 1) / 26)
            n.prepend(QChar(char16_t(first + (c - 1) % 26)));
        break;
    }
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman: {
        // The limit bounds the run of m's to four. Leaving the switch here skips only the
        // upper-casing; the prefix and suffix are still put around the "?".
        if (number >= 5000) {
            n = QStringLiteral("?");
            break;
        }
        // Must stay in descending order with the subtractive pairs in their places, since the loop
        // below takes the largest value that fits: 1994 is m, cm, xc, iv.
        static const struct {
            int value;
            const char* digits;
        } kRoman[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
                      {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
        int rest = number;
        for (const auto& r : kRoman)
            for (; rest >= r.value; rest -= r.value)
                n += QLatin1String(r.digits);
        if (format.style() == QTextListFormat::ListUpperRoman)
            n = n.toUpper();
        break;
    }
    default:
        return {}; // bullets show no text
    }
    // A property that is absent differs from one set to an empty string: without a suffix property
    // the item gets ".", with an empty one it gets nothing.
    const QString prefix =
        format.hasProperty(QTextFormat::ListNumberPrefix) ? format.numberPrefix() : QString();
    const QString suffix =
        format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : QStringLiteral(".");
    // The string is in logical order, so right-to-left items get the two affixes swapped.
    return direction == Qt::RightToLeft ? suffix + n + prefix : prefix + n + suffix;
}

namespace {

// The Windows-1252 byte of every UTF-16 unit, or -1: looked up for every
// character written, so worked out once for all of them.
const int16_t* windows1252Table()
{
    // A function-local static, filled on the first call and kept until the program ends, so
    // writers can hold the bare pointer. It has an entry for each of the 65536 possible units, so
    // a lookup needs no range check.
    static const std::vector<int16_t> table = [] {
        std::vector<int16_t> t(0x10000);
        for (int i = 0; i < 0x10000; ++i)
            t[size_t(i)] = int16_t(CodePage::byteFor(QChar(char16_t(i))));
        return t;
    }();
    return table.data();
}

// The RTF as it is written: a byte costs a store and a compare, where
// QByteArray::append is a call that checks for sharing every time.
class Output {
public:
    void reserve(qsizetype n) { grow(n); }
    void put(char c)
    {
        if (m_len == m_cap)
            grow(1);
        m_data[m_len++] = c;
    }
    void put(const char* s, qsizetype n)
    {
        if (m_cap - m_len < n)
            grow(n);
        std::memcpy(m_data + m_len, s, size_t(n));
        m_len += n;
    }
    Output& operator+=(char c)
    {
        put(c);
        return *this;
    }
    Output& operator+=(const char* s)
    {
        put(s, qsizetype(std::strlen(s)));
        return *this;
    }
    Output& operator+=(const QByteArray& b)
    {
        put(b.constData(), b.size());
        return *this;
    }
    void number(int n)
    {
        // Enough for the longest int, "-2147483648", which is 11 characters. The digits are filled
        // from the end backwards, so they need no reversing.
        char digits[12];
        int i = sizeof digits;
        // The magnitude is taken in unsigned arithmetic because negating the smallest int would
        // overflow.
        unsigned v = n < 0 ? 0u - unsigned(n) : unsigned(n);
        // Runs at least once, so that 0 is written as "0".
        do {
            digits[--i] = char('0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (n < 0)
            digits[--i] = '-';
        put(digits + i, qsizetype(sizeof digits) - i);
    }
    // Room for n bytes written through the pointer, then commit() where the
    // writing stopped.
    char* claim(qsizetype n)
    {
        // The pointer lasts only until the next write that grows the buffer, so nothing else may
        // be written between claim() and commit().
        if (m_cap - m_len < n)
            grow(n);
        return m_data + m_len;
    }
    void commit(const char* end) { m_len = end - m_data; }
    void clear() { m_len = 0; }
    // A copy, unlike take(): writePlain keeps it as its prefix while the buffer is cleared and
    // filled again.
    QByteArray bytes() const { return QByteArray(m_data, m_len); }
    QByteArray take()
    {
        // The buffer is as long as its capacity, so it is cut to the bytes really written before
        // it is handed over. With pointer and capacity reset, the next write starts by growing a
        // new buffer.
        m_buf.resize(m_len);
        m_data = nullptr;
        m_len = m_cap = 0;
        return std::move(m_buf);
    }

private:
    void grow(qsizetype n)
    {
        // At least doubling keeps the number of reallocations small when bytes arrive one by one;
        // m_len + n wins when a single request is larger than that.
        m_cap = std::max(m_len + n, m_cap * 2);
        m_buf.resize(m_cap);
        // Resizing may move the bytes, so the cached pointer has to be fetched again each time.
        m_data = m_buf.data();
    }
    // Its size is the capacity; only the first m_len bytes have been written.
    QByteArray m_buf;
    char* m_data = nullptr;
    qsizetype m_len = 0, m_cap = 0;
};

// A piece of a paragraph in one format: its characters are m_text's.
struct Run {
    int format; // index into the document's formats
    // An offset into m_text, which equals the document position only when collect() took the whole
    // text.
    qsizetype start;
    qsizetype length;
};

// Its runs are the half-open range firstRun to endRun of m_runs. When the two are equal the
// paragraph has no characters in the range written, and blockChar supplies the format instead.
struct Paragraph {
    int blockFormat;    // index into the document's formats
    int blockChar = -1; // the format of an empty paragraph
    // Stays 0 outside lists and for ListDisc items.
    int number = 0;     // the item's number in a numbered list, from 1
    size_t firstRun = 0, endRun = 0;
};

// Paragraph properties the writer knows, compared to avoid repeating \pard.
struct ParaProps {
    // 1 right, 2 centred, 3 justified; other values write nothing and leave the alignment \pard
    // sets.
    int align = 0;
    // Qt's list styles are negative numbers, which leaves 0 free to mean no list.
    int listStyle = 0; // 0 none, else QTextListFormat::Style
    std::vector<int> tabs;
    int left = 0, right = 0, first = 0, before = 0, after = 0; // twips
    // Compares every field, so a property added here takes part in the \pard decision without more
    // work.
    bool operator==(const ParaProps&) const = default;
};

// What a block format gives every paragraph in it, worked out once.
struct ParaInfo {
    ParaProps props;
    QTextList* list = nullptr;
    // Only filled when list is set.
    QTextListFormat listFormat;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

struct CharProps {
    int font = -1;
    int halfPoints = -1;
    bool bold = false, italic = false, underline = false, strike = false;
    int vertical = 0; // 0 normal, 1 superscript, 2 subscript
    // The table in the file starts with an empty entry, which is why real colours count from 1.
    int colour = 0;   // 0 automatic, else index in the colour table
    bool ansi = true; // the font takes Windows-1252 bytes
};

// Characters that can be copied to the output as they are: space to '~' without the three that
// have a meaning in RTF.
bool plainAscii(char16_t u)
{
    return u >= 0x20 && u < 0x7F && u != '\\' && u != '{' && u != '}';
}
// After a control word, these would be read as part of it.
bool continuesWord(char16_t u)
{
    // A reader swallows one space after a control word, so a real space needs another before it. A
    // digit would extend the parameter: "\fs24" followed directly by "5" would read as size 245.
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' || u == '-';
}

// Holds the state of one conversion. write() collects paragraphs and runs, works out their
// properties so that the font and colour tables are complete, then writes header and body. Tables,
// runs and the last character format pile up in the members, so each document needs a fresh
// Writer.
class Writer {
public:
    explicit Writer(const QTextDocument* doc) : m_doc(doc), m_cp1252(windows1252Table())
    {
        const QFont f = doc->defaultFont();
        m_defaultFamily = f.family();
        // A font sized in pixels reports a point size of -1; 12 points stands in for it.
        m_defaultPoints = f.pointSizeF() > 0 ? f.pointSizeF() : 12.0;
    }

    // A writer for plain text only, with no document behind it.
    Writer(const QString& family, double points)
        : m_doc(nullptr), m_cp1252(windows1252Table()), m_defaultFamily(family), m_defaultPoints(points)
    {
    }

    // The same bytes writeDocument gives for a document of this text in the
    // writer's font: one paragraph per line, no other formatting.
    QByteArray writePlain(const QString& text)
    {
        // The part before the text is the same for every side in one font;
        // it is made once, as writeDocument would write it. The writers run
        // on the one user-interface thread.
        static QString lastFamily;
        // -1 matches no real size. Family and size together are the key of the cached prefix.
        static double lastPoints = -1;
        static QByteArray prefix;
        if (prefix.isEmpty() || lastFamily != m_defaultFamily || lastPoints != m_defaultPoints) {
            CharProps c;
            c.font = 0;
            // RTF sizes are in half points, rounded to the nearest and at least 1: 10.3 points
            // gives int(20.6 + 0.5) = 21.
            c.halfPoints = std::max(1, int(m_defaultPoints * 2 + 0.5));
            // The output buffer serves as scratch space for the prefix here and is cleared again
            // before the real text.
            m_out.clear();
            m_out += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 ";
            writeName(m_defaultFamily, 0);
            m_out += ";}}\r\n\\viewkind4\\uc1\\pard";
            m_delim = true;
            writeChar(c);
            prefix = m_out.bytes();
            lastFamily = m_defaultFamily;
            lastPoints = m_defaultPoints;
        }
        m_out.clear();
        // A tenth extra leaves room for escapes and \par. It is only an estimate; the output grows
        // past it when needed.
        m_out.reserve(prefix.size() + text.size() * 11 / 10 + 16);
        m_out += prefix;
        // The prefix ends in the \fs control word, also when it came from the cache and writeChar
        // did not run. Without this a line starting with "5" would become part of the size.
        m_delim = true;
        qsizetype start = 0;
        // Each '\n' separates two paragraphs, so there is always one more \par than there are
        // newlines: "a\n" gives two, and an empty text gives one.
        for (;;) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
            writeText(QStringView(text).sliced(start, (end < 0 ? text.size() : end) - start), true);
            m_out.put("\\par\r\n", 6);
            m_delim = false;
            if (end < 0)
                break;
            start = end + 1;
        }
        m_out += '}';
        return m_out.take();
    }

    // Writes the characters from position from up to but not including to. The caller must have
    // clamped both to the document, and the Writer must have been made with a document.
    QByteArray write(int from, int to)
    {
        // Block and character formats share this one list, so both kinds of index point into it.
        // The arrays sized from it must be ready before collect(), which already calls paraInfo().
        m_formats = m_doc->allFormats();
        m_props.assign(size_t(m_formats.size()), CharProps{});
        m_known.assign(size_t(m_formats.size()), false);
        m_paraSlot.assign(size_t(m_formats.size()), -1);
        collect(from, to);
        // Fonts and colours in order of first use.
        bool bullets = false;
        for (const Paragraph& p : m_paras) {
            // An empty paragraph also writes a character format, so its font and colour must get
            // into the tables. The result is ignored here; the call is made for that registration.
            if (p.firstRun == p.endRun)
                propsOf(p.blockChar);
            for (size_t r = p.firstRun; r < p.endRun; ++r)
                propsOf(m_runs[r].format);
            const ParaInfo& info = paraInfo(p.blockFormat);
            bullets = bullets || (info.list && info.listFormat.style() == QTextListFormat::ListDisc);
        }
        // \deff0 refers to font 0, so the table needs an entry even if no paragraph asked for one.
        if (m_fonts.isEmpty())
            fontIndex(QTextCharFormat());
        // Has to be asked for before the font table goes out. Coming after the text's fonts, it
        // leaves their numbers alone. The -1 is never written, since only ListDisc paragraphs use
        // this number.
        const int symbolFont = bullets ? fontIndexFor(QStringLiteral("Symbol"), 2) : -1;

        m_out.reserve(128 + m_textSize * 11 / 10);
        m_out += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
        // The position in m_fontList is the \f number that CharProps::font holds.
        for (int i = 0; i < m_fontList.size(); ++i) {
            m_out += "{\\f";
            m_out.number(i);
            m_out += "\\fnil\\fcharset";
            m_out.number(m_fontList[i].second);
            m_out += ' ';
            writeName(m_fontList[i].first, m_fontList[i].second);
            m_out += ";}";
        }
        m_out += "}\r\n";
        if (!m_colourList.isEmpty()) {
            // The lone ';' is entry 0, the automatic colour, so the first listed colour becomes
            // \cf1 as colourIndex() counted it.
            m_out += "{\\colortbl ;";
            for (QRgb c : m_colourList) {
                m_out += "\\red";
                m_out.number(qRed(c));
                m_out += "\\green";
                m_out.number(qGreen(c));
                m_out += "\\blue";
                m_out.number(qBlue(c));
                m_out += ';';
            }
            m_out += "}\r\n";
        }
        m_out += "\\viewkind4\\uc1";
        int lastFormat = -1;
        const ParaProps* last = nullptr;
        // Taken only now, when collect() has finished adding to m_text and the characters can no
        // longer move.
        const QChar* text = m_text.constData();
        for (const Paragraph& p : m_paras) {
            const ParaInfo& info = paraInfo(p.blockFormat);
            // The index test is the cheap one. Formats with different indexes may still come to
            // the same properties, and then the earlier \pard stays in force. The first paragraph
            // always writes one, as last is still null.
            if (p.blockFormat != lastFormat && !(last && info.props == *last)) {
                m_out += "\\pard";
                m_delim = true;
                writeParaProps(info.props, symbolFont);
                last = &info.props;
            }
            lastFormat = p.blockFormat;
            if (info.list)
                writeListText(info, p.number, symbolFont);
            // Keeps the font and size of an empty line, which has no run to carry them.
            if (p.firstRun == p.endRun)
                writeChar(propsOf(p.blockChar));
            for (size_t r = p.firstRun; r < p.endRun; ++r) {
                const Run& run = m_runs[r];
                const CharProps& c = propsOf(run.format);
                writeChar(c);
                if (isPicture(run.format))
                    writePictures(text + run.start, run.length, run.format, c.ansi);
                else
                    writeText(text + run.start, run.length, c.ansi);
            }
            m_out += "\\par\r\n";
            // The line break after \par already ends the control word, so the next text needs no
            // space.
            m_delim = false;
        }
        m_out += '}';
        return m_out.take();
    }

private:
    void collect(int from, int to)
    {
        // A whole document, or most of it, is read as one string; a small
        // part of a long one piece by piece.
        const int docEnd = std::max(0, m_doc->characterCount() - 1);
        // "Most of it" means a quarter or more: 250 of 1000 characters reads the whole text. The
        // product is made in 64 bits so that it cannot overflow for long ranges.
        const bool whole = qint64(to - from) * 4 >= docEnd;
        if (whole)
            m_text = m_doc->toRawText();
        QTextBlock b = m_doc->findBlock(from);
        // The block that holds to is written as well, even if to is its very first position. For
        // "ab", "cd" and the range 0 to 3, the second paragraph is written empty.
        const QTextBlock last = m_doc->findBlock(to);
        int blockStart = b.position();
        while (b.isValid()) {
            Paragraph p;
            p.blockFormat = b.blockFormatIndex();
            p.firstRun = m_runs.size();
            const ParaInfo& info = paraInfo(p.blockFormat);
            // Items are counted here as the blocks go by: asking the list
            // for an item's number searches the whole list each time.
            if (info.list && info.listFormat.style() != QTextListFormat::ListDisc) {
                auto it = m_itemNumbers.find(info.list);
                // Only the first item met of each list is looked up, because the range may start
                // in the middle of a list. If it starts at the third item, itemNumber gives 2, so
                // p.number is 3 and the next item gets 4.
                if (it == m_itemNumbers.end())
                    it = m_itemNumbers.insert(info.list, info.list->itemNumber(b));
                else
                    ++*it;
                p.number = *it + 1;
            }
            // Fragments follow each other: their positions are counted on
            // rather than looked up in the document's tree.
            int fs = blockStart;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                if (!frag.isValid())
                    continue;
                const int fe = fs + frag.length();
                // Cuts the fragment to the range. With the range 10 to 12 and a fragment from 8 to
                // 14, s is 10 and e is 12, and the copy below takes two characters from offset 2.
                // Fragments outside the range give s >= e and are skipped.
                const int s = std::max(fs, from);
                const int e = std::min(fe, to);
                if (s < e) {
                    qsizetype start = s;
                    if (!whole) {
                        // Read before appending: the run begins where m_text ends now. In the
                        // whole-text case the document position serves as the offset.
                        start = m_text.size();
                        m_text += QStringView(frag.text()).mid(s - fs, e - s);
                    }
                    m_textSize += e - s;
                    const int fmt = frag.charFormatIndex();
                    // Neighbouring fragments of one format become one run. The size test keeps the
                    // join inside this paragraph: pieces of two paragraphs also lie side by side
                    // in m_text when only a part is copied, because separators are not stored.
                    if (m_runs.size() > p.firstRun && m_runs.back().format == fmt &&
                        m_runs.back().start + m_runs.back().length == start)
                        m_runs.back().length += e - s;
                    else
                        m_runs.push_back(Run{fmt, start, e - s});
                }
                fs = fe;
            }
            p.endRun = m_runs.size();
            if (p.firstRun == p.endRun)
                p.blockChar = b.charFormatIndex();
            m_paras.push_back(p);
            // Tested after the paragraph has been stored, so the last block is included.
            if (b == last)
                break;
            // A block's length counts its separator, so this is the next block's first position.
            blockStart += b.length();
            b = b.next();
        }
    }

    const ParaInfo& paraInfo(int index)
    {
        // An index outside the table gets default properties. The returned reference is to a
        // shared member that the next such call overwrites.
        if (index < 0 || size_t(index) >= m_paraSlot.size()) {
            m_fallbackPara = makeParaInfo(QTextBlockFormat());
            return m_fallbackPara;
        }
        // A reference into m_paraSlot, so setting it records the new entry. That vector keeps its
        // size once write() has set it.
        int& slot = m_paraSlot[size_t(index)];
        if (slot < 0) {
            slot = int(m_paraInfo.size());
            m_paraInfo.push_back(makeParaInfo(m_formats[index].toBlockFormat()));
        }
        return m_paraInfo[size_t(slot)];
    }

    ParaInfo makeParaInfo(const QTextBlockFormat& format) const
    {
        ParaInfo info;
        info.direction = format.layoutDirection();
        // The cast gives null for an object that is not a list, and the paragraph is then treated
        // as an ordinary one.
        if (format.objectIndex() >= 0)
            info.list = qobject_cast<QTextList*>(m_doc->object(format.objectIndex()));
        if (info.list)
            info.listFormat = info.list->format();
        ParaProps& r = info.props;
        r.align = alignmentCode(format.alignment());
        if (info.list)
            r.listStyle = int(info.listFormat.style());
        for (const QTextOption::Tab& t : format.tabPositions())
            r.tabs.push_back(tabPixelsToTwips(t.position));
        // List paragraphs get the fixed hanging indent of writeParaProps() instead, so their own
        // left margin and text indent are left out.
        if (!info.list) {
            r.left = pixelsToTwips(format.leftMargin());
            r.first = pixelsToTwips(format.textIndent());
        }
        r.right = pixelsToTwips(format.rightMargin());
        r.before = pixelsToTwips(format.topMargin());
        r.after = pixelsToTwips(format.bottomMargin());
        return info;
    }

    QString familyOf(const QTextCharFormat& f) const
    {
        const QStringList families = f.fontFamilies().toStringList();
        // Only the first family is used; the file names one font per entry. A format without any
        // takes the writer's default.
        if (!families.isEmpty() && !families.first().isEmpty())
            return families.first();
        return m_defaultFamily;
    }
    int halfPointsOf(const QTextCharFormat& f) const
    {
        const double pt = f.fontPointSize() > 0 ? f.fontPointSize() : m_defaultPoints;
        return std::max(1, int(pt * 2 + 0.5));
    }

    int fontIndexFor(const QString& family, int charset)
    {
        // The same family with another charset is another font in RTF. The null character between
        // the parts keeps "A1" with charset 2 apart from "A" with charset 12.
        const QString key = family + QChar(0) + QString::number(charset);
        auto it = m_fonts.constFind(key);
        if (it != m_fonts.constEnd())
            return *it;
        const int i = int(m_fontList.size());
        m_fonts.insert(key, i);
        m_fontList.append({family, charset});
        return i;
    }
    int fontIndex(const QTextCharFormat& f)
    {
        // intProperty gives 0 for a format that does not have the property, so such text gets
        // charset 0.
        return fontIndexFor(familyOf(f), f.intProperty(kCharsetProperty));
    }
    int colourIndex(const QTextCharFormat& f)
    {
        // No brush means that no colour was set, which is the automatic colour 0.
        if (f.foreground().style() == Qt::NoBrush)
            return 0;
        // The alpha is forced to opaque, so colours that differ only in transparency share one
        // entry; the table has no place for alpha.
        const QRgb c = f.foreground().color().rgb() | 0xFF000000u;
        auto it = m_colours.constFind(c);
        if (it != m_colours.constEnd())
            return *it;
        // Appended before the size is read, which makes the numbers start at 1.
        m_colourList.append(c);
        const int i = int(m_colourList.size());
        m_colours.insert(c, i);
        return i;
    }

    // Writes a control word and leaves its delimiter open: the next text decides through m_delim
    // whether a space is needed. Words written straight to m_out have to set or clear the flag
    // themselves.
    void word(const char* w)
    {
        m_out += w;
        m_delim = true;
    }
    void word(const char* w, int n)
    {
        m_out += w;
        m_out.number(n);
        m_delim = true;
    }

    // Runs straight after \pard, which has reset everything, so zero and default values can be
    // left out.
    void writeParaProps(const ParaProps& p, int symbolFont)
    {
        if (p.listStyle != 0) {
            const auto style = QTextListFormat::Style(p.listStyle);
            // The \* lets readers that don't know \pn skip the whole group.
            m_out += "{\\*\\pn";
            if (style == QTextListFormat::ListDisc) {
                m_out += "\\pnlvlblt\\pnf";
                m_out.number(symbolFont);
                m_out += "\\pnindent0{\\pntxtb\\'B7}}";
            } else {
                m_out += "\\pnlvlbody\\pnindent0\\pnstart1";
                switch (style) {
                case QTextListFormat::ListLowerAlpha:
                    m_out += "\\pnlcltr";
                    break;
                case QTextListFormat::ListUpperAlpha:
                    m_out += "\\pnucltr";
                    break;
                case QTextListFormat::ListLowerRoman:
                    m_out += "\\pnlcrm";
                    break;
                case QTextListFormat::ListUpperRoman:
                    m_out += "\\pnucrm";
                    break;
                default:
                    m_out += "\\pndec";
                    break;
                }
                m_out += "{\\pntxta.}}";
            }
            // The first line starts 360 twips (a quarter inch) left of the rest, so the marker
            // hangs in front of the text.
            word("\\fi-360\\li360");
        }
        switch (p.align) {
        case 1:
            word("\\qr");
            break;
        case 2:
            word("\\qc");
            break;
        case 3:
            word("\\qj");
            break;
        default:
            break;
        }
        if (p.left)
            word("\\li", p.left);
        if (p.first)
            word("\\fi", p.first);
        if (p.right)
            word("\\ri", p.right);
        if (p.before)
            word("\\sb", p.before);
        if (p.after)
            word("\\sa", p.after);
        for (int t : p.tabs)
            word("\\tx", t);
    }

    // Writes the marker itself as plain text, which readers without support for \pn show. It is
    // repeated for each item, while the \pn group comes only with a new \pard.
    void writeListText(const ParaInfo& info, int number, int symbolFont)
    {
        if (info.listFormat.style() == QTextListFormat::ListDisc) {
            m_out += "{\\pntext\\f";
            m_out.number(symbolFont);
            m_out += "\\'B7\\tab}";
        } else {
            // The space ends the control word and is not shown.
            m_out += "{\\pntext ";
            // Only printable ASCII without the RTF specials gets through; other characters of a
            // prefix or suffix are dropped here.
            for (QChar c : listItemText(info.listFormat, number, info.direction))
                if (c.unicode() < 0x80 && c.unicode() >= 0x20 && c != '\\' && c != '{' && c != '}')
                    m_out += char(c.unicode());
            m_out += "\\tab}";
        }
        // The closing brace has ended the last control word.
        m_delim = false;
    }

    // The properties of one of the document's formats, worked out once.
    const CharProps& propsOf(int index)
    {
        if (index < 0 || index >= int(m_props.size())) {
            m_fallback = makeProps(QTextCharFormat());
            return m_fallback;
        }
        // The first call for a format also enters its font and colour in the tables. write()
        // therefore asks for every format in use before it writes the header; later calls only
        // read the stored result.
        if (!m_known[size_t(index)]) {
            m_props[size_t(index)] = makeProps(m_formats[index].toCharFormat());
            m_known[size_t(index)] = true;
        }
        return m_props[size_t(index)];
    }

    // Not a pure conversion: fontIndex() and colourIndex() add new entries to the tables.
    CharProps makeProps(const QTextCharFormat& f)
    {
        CharProps c;
        c.font = fontIndex(f);
        c.halfPoints = halfPointsOf(f);
        // RTF knows only bold or not, so DemiBold and every heavier weight count as bold.
        c.bold = f.fontWeight() >= QFont::DemiBold;
        c.italic = f.fontItalic();
        c.underline = f.fontUnderline();
        c.strike = f.fontStrikeOut();
        c.colour = colourIndex(f);
        c.vertical = f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                     : f.verticalAlignment() == QTextCharFormat::AlignSubScript ? 2
                                                                                : 0;
        // \'hh means a byte in the font's own code page; only Windows-1252
        // fonts can take the 8-bit characters that way.
        c.ansi = codePageForCharset(f.intProperty(kCharsetProperty)) == 0;
        return c;
    }

    bool isPicture(int index) const
    {
        return index >= 0 && index < int(m_formats.size()) && m_formats[index].isImageFormat();
    }

    // Each object mark of an image's run is one picture.
    void writePictures(const QChar* text, qsizetype n, int index, bool ansi)
    {
        // The caller has checked the index with isPicture().
        const QTextImageFormat f = m_formats[index].toImageFormat();
        qsizetype start = 0;
        // Goes one step past the end so that text after the last object mark is written too; the i
        // < n tests keep that step from reading a character.
        for (qsizetype i = 0; i <= n; ++i) {
            if (i < n && text[i] != QChar::ObjectReplacementCharacter)
                continue;
            if (i > start)
                writeText(text + start, i - start, ansi);
            if (i < n) {
                QByteArray picture;
                writePicture(picture, m_doc, f);
                m_out += picture;
                m_delim = false;
            }
            start = i + 1;
        }
    }

    // Writes only what differs from the format last written. \pard does not reset character
    // formatting, so m_char stays valid from one paragraph to the next.
    void writeChar(const CharProps& c)
    {
        // The first time there is nothing to compare with: font and size are always written, the
        // rest only if they differ from a reader's starting state. Later, turning bold off writes
        // \b0.
        const bool all = !m_charWritten;
        if (all || c.font != m_char.font)
            word("\\f", c.font);
        if (all || c.halfPoints != m_char.halfPoints)
            word("\\fs", c.halfPoints);
        if ((all && c.bold) || (!all && c.bold != m_char.bold))
            word(c.bold ? "\\b" : "\\b0");
        if ((all && c.italic) || (!all && c.italic != m_char.italic))
            word(c.italic ? "\\i" : "\\i0");
        if ((all && c.underline) || (!all && c.underline != m_char.underline))
            word(c.underline ? "\\ul" : "\\ulnone");
        if ((all && c.strike) || (!all && c.strike != m_char.strike))
            word(c.strike ? "\\strike" : "\\strike0");
        // One value for both, since superscript and subscript exclude each other; \nosupersub ends
        // either.
        if ((all && c.vertical != 0) || (!all && c.vertical != m_char.vertical))
            word(c.vertical == 1 ? "\\super" : c.vertical == 2 ? "\\sub" : "\\nosupersub");
        if ((all && c.colour != 0) || (!all && c.colour != m_char.colour))
            word("\\cf", c.colour);
        m_char = c;
        m_charWritten = true;
    }

    void writeName(const QString& name, int charset)
    {
        // The caller has already written the space after \fcharset, so no further delimiter is
        // due.
        m_delim = false;
        const bool ansi = codePageForCharset(charset) == 0;
        for (QChar c : name)
            if (c != ';')
                writeCharacter(c.unicode(), ansi);
    }

    void writeText(QStringView text, bool ansi) { writeText(text.constData(), text.size(), ansi); }

    void writeText(const QChar* d, qsizetype n, bool ansi)
    {
        qsizetype i = 0;
        // Settles a control word left open before this text. If the first character is not plain,
        // the flag stays set: an escape starts with a backslash and ends the word by itself.
        if (m_delim && n > 0 && plainAscii(d[0].unicode())) {
            if (continuesWord(d[0].unicode()))
                m_out += ' ';
            m_delim = false;
        }
        while (i < n) {
            // The plain run goes out in one copy.
            char chunk[256];
            int k = 0;
            // Stops at the first character that needs escaping or when the chunk is full; a longer
            // plain run simply goes round the outer loop again.
            while (i < n && k < int(sizeof chunk)) {
                const char16_t u = d[i].unicode();
                if (!plainAscii(u))
                    break;
                chunk[k++] = char(u);
                ++i;
            }
            if (k > 0) {
                m_out.put(chunk, k);
                m_delim = false;
                continue;
            }
            writeCharacter(d[i].unicode(), ansi);
            ++i;
            // After an escape that was a control word, such as a tab, the next plain character may
            // need the space: tab and "5" give "\tab 5", while tab and "(" give "\tab(".
            if (m_delim && i < n && plainAscii(d[i].unicode())) {
                if (continuesWord(d[i].unicode()))
                    m_out += ' ';
                m_delim = false;
            }
        }
    }

    void writeCharacter(char16_t u, bool ansi)
    {
        // Sends most characters beyond ASCII straight to the encoder. The ones listed have an RTF
        // word or symbol of their own below, or are dropped.
        if (u >= 0x80 && u != 0x00A0 && u != 0x00AD && u != 0x2011 && u != 0x2028 && u != 0x2029 &&
            u != 0xFFFC) {
            writeEncoded(u, ansi);
            return;
        }
        switch (u) {
        case '\\':
            m_out.put("\\\\", 2);
            // A control symbol is complete after its one character, so unlike a control word it
            // leaves no delimiter open.
            m_delim = false;
            return;
        case '{':
            m_out.put("\\{", 2);
            m_delim = false;
            return;
        case '}':
            m_out.put("\\}", 2);
            m_delim = false;
            return;
        case '\t':
            word("\\tab");
            return;
        case 0x2028:
            word("\\line");
            return;
        case 0x2029:
            word("\\par");
            return;
        case 0x00A0:
            m_out.put("\\~", 2);
            m_delim = false;
            return;
        case 0x00AD:
            m_out.put("\\-", 2);
            m_delim = false;
            return;
        case 0x2011:
            m_out.put("\\_", 2);
            m_delim = false;
            return;
        default:
            break;
        }
        // m_delim is left as it is: a control word before the dropped character still needs its
        // delimiter from the one that follows.
        if (u < 0x20 || u == 0xFFFC)
            return; // control characters and object marks are not text here
        if (u < 0x7F) {
            if (m_delim) {
                if (continuesWord(u))
                    m_out += ' ';
                m_delim = false;
            }
            m_out += char(u);
            return;
        }
        // Only 0x7F gets this far.
        writeEncoded(u, ansi);
    }

    // A character beyond ASCII, written straight into the output: in text of
    // another script it is nearly every character.
    void writeEncoded(char16_t u, bool ansi)
    {
        static const char hex[] = "0123456789ABCDEF";
        char* p = m_out.claim(9);
        const int b = ansi ? m_cp1252[u] : -1;
        if (b >= 0x80) {
            *p++ = '\\';
            *p++ = '\'';
            *p++ = hex[b >> 4];
            *p++ = hex[b & 15];
        } else {
            // \uN takes a signed 16-bit number; the '?' is what readers
            // without Unicode show instead.
            *p++ = '\\';
            *p++ = 'u';
            // Units from 0x8000 up turn negative: 0xFF21 is 65313 - 65536 = -223. Holding the
            // value in an int lets -32768 be negated without overflow.
            int v = int16_t(u);
            if (v < 0) {
                *p++ = '-';
                v = -v;
            }
            // Five digits are enough for 32768. They are produced last first and copied out in
            // reverse.
            char digits[5];
            int k = 0;
            do {
                digits[k++] = char('0' + v % 10);
                v /= 10;
            } while (v != 0);
            while (k > 0)
                *p++ = digits[--k];
            *p++ = '?';
        }
        m_out.commit(p);
        // Both forms end in a character that closes them, so text may follow directly.
        m_delim = false;
    }

    // Not owned, and null in a writer for plain text.
    const QTextDocument* m_doc;
    const int16_t* m_cp1252;
    QString m_defaultFamily;
    double m_defaultPoints = 12;
    QString m_text; // the characters the runs point into
    std::vector<Paragraph> m_paras;
    std::vector<Run> m_runs;
    QHash<const QTextList*, int> m_itemNumbers; // the last item seen, from 0
    QList<QTextFormat> m_formats;
    // Runs parallel to m_formats; an entry means something only once m_known is set for it.
    std::vector<CharProps> m_props;
    std::vector<bool> m_known;
    // Only block formats get one, so they are made as they are met (and
    // stay where they are: the last paragraph's properties are pointed to).
    std::vector<int> m_paraSlot; // index into m_paraInfo, -1 none yet
    std::deque<ParaInfo> m_paraInfo;
    ParaInfo m_fallbackPara;
    CharProps m_fallback;
    // The number of characters in the range, which can be smaller than m_text when the whole
    // document was read.
    qsizetype m_textSize = 0;
    QHash<QString, int> m_fonts;
    QList<QPair<QString, int>> m_fontList;
    QHash<QRgb, int> m_colours;
    QList<QRgb> m_colourList;
    Output m_out;
    // The format the output is in at this point; not valid until m_charWritten is set.
    CharProps m_char;
    bool m_charWritten = false;
    // True while the output ends in a control word that the next character could extend.
    bool m_delim = false;
};

} // namespace

QByteArray writeDocument(const QTextDocument* doc)
{
    // characterCount() includes the final paragraph separator, which is not part of the text to
    // write.
    return writeRange(doc, 0, std::max(0, doc->characterCount() - 1));
}

QByteArray writePlainText(const QString& text, const QString& family, double points)
{
    return Writer(family, points).writePlain(text);
}

QByteArray writeRange(const QTextDocument* doc, int from, int to)
{
    const int end = std::max(0, doc->characterCount() - 1);
    from = std::clamp(from, 0, end);
    // Clamped after from, which is its lower bound, so a reversed range becomes an empty one: from
    // 8 to 3 turns into 8 to 8. The result is still a complete RTF file with one empty paragraph.
    to = std::clamp(to, from, end);
    return Writer(doc).write(from, to);
}

} // namespace rtf
