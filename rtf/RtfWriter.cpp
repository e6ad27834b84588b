#include "RtfWriter.h"

#include "CodePage.h"
#include "RtfFormat.h"
#include "RtfPicture.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <vector>

namespace rtf {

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
        for (int c = number; c > 0; c = (c - 1) / 26)
            n.prepend(QChar(char16_t(first + (c - 1) % 26)));
        break;
    }
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman: {
        if (number >= 5000) {
            n = QStringLiteral("?");
            break;
        }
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
    const QString prefix =
        format.hasProperty(QTextFormat::ListNumberPrefix) ? format.numberPrefix() : QString();
    const QString suffix =
        format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : QStringLiteral(".");
    return direction == Qt::RightToLeft ? suffix + n + prefix : prefix + n + suffix;
}

namespace {

// The Windows-1252 byte of a UTF-16 unit, or -1: looked up for every
// character written, so worked out once for all of them.
int windows1252Byte(char16_t u)
{
    static const std::vector<int16_t> table = [] {
        std::vector<int16_t> t(0x10000);
        for (int i = 0; i < 0x10000; ++i)
            t[size_t(i)] = int16_t(CodePage::byteFor(QChar(char16_t(i))));
        return t;
    }();
    return table[u];
}

struct Run {
    QString text;
    int format; // index into the document's formats
};

struct Paragraph {
    QTextBlockFormat format;
    int blockChar = -1; // the format of an empty paragraph
    QTextList* list = nullptr;
    QString listText; // the number or bullet shown before it
    std::vector<Run> runs;
};

// Paragraph properties the writer knows, compared to avoid repeating \pard.
struct ParaProps {
    int align = 0;
    int listStyle = 0; // 0 none, else QTextListFormat::Style
    std::vector<int> tabs;
    int left = 0, right = 0, first = 0, before = 0, after = 0; // twips
    bool operator==(const ParaProps&) const = default;
};

struct CharProps {
    int font = -1;
    int halfPoints = -1;
    bool bold = false, italic = false, underline = false, strike = false;
    int vertical = 0; // 0 normal, 1 superscript, 2 subscript
    int colour = 0;   // 0 automatic, else index in the colour table
    bool ansi = true; // the font takes Windows-1252 bytes
};

class Writer {
public:
    explicit Writer(const QTextDocument* doc) : m_doc(doc)
    {
        const QFont f = doc->defaultFont();
        m_defaultFamily = f.family();
        m_defaultPoints = f.pointSizeF() > 0 ? f.pointSizeF() : 12.0;
    }

    // A writer for plain text only, with no document behind it.
    Writer(const QString& family, double points) : m_doc(nullptr), m_defaultFamily(family), m_defaultPoints(points)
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
        static double lastPoints = -1;
        static QByteArray prefix;
        if (prefix.isEmpty() || lastFamily != m_defaultFamily || lastPoints != m_defaultPoints) {
            CharProps c;
            c.font = 0;
            c.halfPoints = std::max(1, int(m_defaultPoints * 2 + 0.5));
            m_out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 ";
            writeName(m_defaultFamily, 0);
            m_out += ";}}\r\n\\viewkind4\\uc1\\pard";
            m_delim = true;
            writeChar(c);
            prefix = m_out;
            lastFamily = m_defaultFamily;
            lastPoints = m_defaultPoints;
        }
        m_out.clear();
        m_out.reserve(prefix.size() + text.size() * 11 / 10 + 16);
        m_out.append(prefix);
        m_delim = true;
        qsizetype start = 0;
        for (;;) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
            writeText(QStringView(text).sliced(start, (end < 0 ? text.size() : end) - start), true);
            m_out.append("\\par\r\n", 6);
            m_delim = false;
            if (end < 0)
                break;
            start = end + 1;
        }
        m_out.append('}');
        return m_out;
    }

    QByteArray write(int from, int to)
    {
        m_formats = m_doc->allFormats();
        m_props.assign(size_t(m_formats.size()), CharProps{});
        m_known.assign(size_t(m_formats.size()), false);
        collect(from, to);
        // Fonts and colours in order of first use.
        for (const Paragraph& p : m_paras) {
            if (p.runs.empty())
                propsOf(p.blockChar);
            for (const Run& r : p.runs)
                propsOf(r.format);
        }
        if (m_fonts.isEmpty())
            fontIndex(QTextCharFormat());
        int symbolFont = -1;
        for (const Paragraph& p : m_paras)
            if (p.list && p.list->format().style() == QTextListFormat::ListDisc) {
                symbolFont = fontIndexFor(QStringLiteral("Symbol"), 2);
                break;
            }

        m_out.reserve(128 + m_textSize * 11 / 10);
        m_out += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
        for (int i = 0; i < m_fontList.size(); ++i) {
            m_out += "{\\f" + QByteArray::number(i) + "\\fnil";
            if (m_fontList[i].second != 0)
                m_out += "\\fcharset" + QByteArray::number(m_fontList[i].second);
            else
                m_out += "\\fcharset0";
            m_out += ' ';
            writeName(m_fontList[i].first, m_fontList[i].second);
            m_out += ";}";
        }
        m_out += "}\r\n";
        if (!m_colourList.isEmpty()) {
            m_out += "{\\colortbl ;";
            for (QRgb c : m_colourList)
                m_out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) +
                         "\\blue" + QByteArray::number(qBlue(c)) + ';';
            m_out += "}\r\n";
        }
        m_out += "\\viewkind4\\uc1";
        bool first = true;
        ParaProps last;
        for (const Paragraph& p : m_paras) {
            ParaProps props = paraProps(p);
            if (first || !(props == last)) {
                m_out += "\\pard";
                m_delim = true;
                writeParaProps(props, symbolFont);
                last = props;
                first = false;
            }
            if (p.list)
                writeListText(p, symbolFont);
            if (p.runs.empty())
                writeChar(propsOf(p.blockChar));
            for (const Run& r : p.runs) {
                const CharProps& c = propsOf(r.format);
                writeChar(c);
                if (isPicture(r.format))
                    writePictures(r.text, r.format, c.ansi);
                else
                    writeText(r.text, c.ansi);
            }
            m_out += "\\par\r\n";
            m_delim = false;
        }
        m_out += '}';
        return m_out;
    }

private:
    void collect(int from, int to)
    {
        QTextBlock b = m_doc->findBlock(from);
        const QTextBlock last = m_doc->findBlock(to);
        while (b.isValid()) {
            Paragraph p;
            p.format = b.blockFormat();
            p.blockChar = b.charFormatIndex();
            p.list = b.textList();
            // Items are counted here as the blocks go by: asking the list
            // for an item's number searches the whole list each time.
            if (p.list) {
                const QTextListFormat lf = p.list->format();
                if (lf.style() != QTextListFormat::ListDisc) {
                    auto it = m_itemNumbers.find(p.list);
                    if (it == m_itemNumbers.end())
                        it = m_itemNumbers.insert(p.list, p.list->itemNumber(b));
                    else
                        ++*it;
                    p.listText = listItemText(lf, *it + 1, p.format.layoutDirection());
                }
            }
            const int bStart = b.position();
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                if (!frag.isValid())
                    continue;
                const int fs = frag.position();
                const int fe = fs + frag.length();
                const int s = std::max(fs, from);
                const int e = std::min(fe, to);
                if (s >= e)
                    continue;
                QString t = frag.text();
                if (s != fs || e != fe)
                    t = t.mid(s - fs, e - s);
                m_textSize += t.size();
                const int fmt = frag.charFormatIndex();
                if (!p.runs.empty() && p.runs.back().format == fmt)
                    p.runs.back().text += t;
                else
                    p.runs.push_back(Run{t, fmt});
            }
            (void)bStart;
            m_paras.push_back(std::move(p));
            if (b == last)
                break;
            b = b.next();
        }
    }

    QString familyOf(const QTextCharFormat& f) const
    {
        const QStringList families = f.fontFamilies().toStringList();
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
        return fontIndexFor(familyOf(f), f.intProperty(kCharsetProperty));
    }
    int colourIndex(const QTextCharFormat& f)
    {
        if (f.foreground().style() == Qt::NoBrush)
            return 0;
        const QRgb c = f.foreground().color().rgb() | 0xFF000000u;
        auto it = m_colours.constFind(c);
        if (it != m_colours.constEnd())
            return *it;
        m_colourList.append(c);
        const int i = int(m_colourList.size());
        m_colours.insert(c, i);
        return i;
    }

    ParaProps paraProps(const Paragraph& p) const
    {
        ParaProps r;
        r.align = alignmentCode(p.format.alignment());
        if (p.list)
            r.listStyle = int(p.list->format().style());
        for (const QTextOption::Tab& t : p.format.tabPositions())
            r.tabs.push_back(tabPixelsToTwips(t.position));
        if (!p.list) {
            r.left = pixelsToTwips(p.format.leftMargin());
            r.first = pixelsToTwips(p.format.textIndent());
        }
        r.right = pixelsToTwips(p.format.rightMargin());
        r.before = pixelsToTwips(p.format.topMargin());
        r.after = pixelsToTwips(p.format.bottomMargin());
        return r;
    }

    void word(const char* w)
    {
        m_out += w;
        m_delim = true;
    }
    void word(const char* w, int n)
    {
        m_out += w;
        m_out += QByteArray::number(n);
        m_delim = true;
    }

    void writeParaProps(const ParaProps& p, int symbolFont)
    {
        if (p.listStyle != 0) {
            const auto style = QTextListFormat::Style(p.listStyle);
            m_out += "{\\*\\pn";
            if (style == QTextListFormat::ListDisc) {
                m_out += "\\pnlvlblt\\pnf" + QByteArray::number(symbolFont) + "\\pnindent0{\\pntxtb\\'B7}}";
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

    void writeListText(const Paragraph& p, int symbolFont)
    {
        if (p.list->format().style() == QTextListFormat::ListDisc) {
            m_out += "{\\pntext\\f" + QByteArray::number(symbolFont) + "\\'B7\\tab}";
            m_delim = false;
        } else {
            m_out += "{\\pntext ";
            for (QChar c : p.listText)
                if (c.unicode() < 0x80 && c.unicode() >= 0x20 && c != '\\' && c != '{' && c != '}')
                    m_out += char(c.unicode());
            m_out += "\\tab}";
        }
        m_delim = false;
    }

    // The properties of one of the document's formats, worked out once.
    const CharProps& propsOf(int index)
    {
        if (index < 0 || index >= int(m_props.size())) {
            m_fallback = makeProps(QTextCharFormat());
            return m_fallback;
        }
        if (!m_known[size_t(index)]) {
            m_props[size_t(index)] = makeProps(m_formats[index].toCharFormat());
            m_known[size_t(index)] = true;
        }
        return m_props[size_t(index)];
    }

    CharProps makeProps(const QTextCharFormat& f)
    {
        CharProps c;
        c.font = fontIndex(f);
        c.halfPoints = halfPointsOf(f);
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
    void writePictures(const QString& text, int index, bool ansi)
    {
        const QTextImageFormat f = m_formats[index].toImageFormat();
        qsizetype start = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != QChar::ObjectReplacementCharacter)
                continue;
            if (i > start)
                writeText(QStringView(text).sliced(start, i - start), ansi);
            if (i < text.size()) {
                writePicture(m_out, m_doc, f);
                m_delim = false;
            }
            start = i + 1;
        }
    }

    void writeChar(const CharProps& c)
    {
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
        if ((all && c.vertical != 0) || (!all && c.vertical != m_char.vertical))
            word(c.vertical == 1 ? "\\super" : c.vertical == 2 ? "\\sub" : "\\nosupersub");
        if ((all && c.colour != 0) || (!all && c.colour != m_char.colour))
            word("\\cf", c.colour);
        m_char = c;
        m_charWritten = true;
    }

    void writeName(const QString& name, int charset)
    {
        m_delim = false;
        const bool ansi = codePageForCharset(charset) == 0;
        for (QChar c : name)
            if (c != ';')
                writeCharacter(c.unicode(), ansi);
    }

    static bool plainAscii(char16_t u) { return u >= 0x20 && u < 0x7F && u != '\\' && u != '{' && u != '}'; }

    void writeText(QStringView text, bool ansi)
    {
        const QChar* d = text.constData();
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n;) {
            const char16_t u = d[i].unicode();
            if (!plainAscii(u)) {
                writeCharacter(u, ansi);
                ++i;
                continue;
            }
            if (m_delim) {
                if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' ||
                    u == '-')
                    m_out += ' ';
                m_delim = false;
            }
            // A run of characters that go out as they are, copied at once.
            qsizetype end = i + 1;
            while (end < n && plainAscii(d[end].unicode()))
                ++end;
            const qsizetype at = m_out.size();
            m_out.resize(at + (end - i));
            char* out = m_out.data() + at;
            for (qsizetype k = i; k < end; ++k)
                *out++ = char(d[k].unicode());
            i = end;
        }
    }

    // Straight into the output: a number per character must not cost a
    // string of its own.
    void appendNumber(int n)
    {
        char digits[12];
        int i = sizeof digits;
        unsigned v = n < 0 ? 0u - unsigned(n) : unsigned(n);
        do {
            digits[--i] = char('0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (n < 0)
            digits[--i] = '-';
        m_out.append(digits + i, qsizetype(sizeof digits) - i);
    }

    void writeCharacter(char16_t u, bool ansi)
    {
        static const char hex[] = "0123456789ABCDEF";
        switch (u) {
        case '\\':
            m_out += "\\\\";
            m_delim = false;
            return;
        case '{':
            m_out += "\\{";
            m_delim = false;
            return;
        case '}':
            m_out += "\\}";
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
            m_out += "\\~";
            m_delim = false;
            return;
        case 0x00AD:
            m_out += "\\-";
            m_delim = false;
            return;
        case 0x2011:
            m_out += "\\_";
            m_delim = false;
            return;
        default:
            break;
        }
        if (u < 0x20 || u == 0xFFFC)
            return; // control characters and object marks are not text here
        if (u < 0x7F) {
            if (m_delim) {
                if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' ||
                    u == '-')
                    m_out += ' ';
                m_delim = false;
            }
            m_out += char(u);
            return;
        }
        const int b = ansi ? windows1252Byte(u) : -1;
        if (b >= 0x80) {
            m_out += "\\'";
            m_out += hex[b >> 4];
            m_out += hex[b & 15];
            m_delim = false;
            return;
        }
        // \uN takes a signed 16-bit number; the '?' is what readers without
        // Unicode show instead.
        m_out += "\\u";
        appendNumber(int(int16_t(u)));
        m_out += '?';
        m_delim = false;
    }

    const QTextDocument* m_doc;
    QString m_defaultFamily;
    double m_defaultPoints = 12;
    std::vector<Paragraph> m_paras;
    QHash<const QTextList*, int> m_itemNumbers; // the last item seen, from 0
    QList<QTextFormat> m_formats;
    std::vector<CharProps> m_props;
    std::vector<bool> m_known;
    CharProps m_fallback;
    qsizetype m_textSize = 0;
    QHash<QString, int> m_fonts;
    QList<QPair<QString, int>> m_fontList;
    QHash<QRgb, int> m_colours;
    QList<QRgb> m_colourList;
    QByteArray m_out;
    CharProps m_char;
    bool m_charWritten = false;
    bool m_delim = false;
};

} // namespace

QByteArray writeDocument(const QTextDocument* doc)
{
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
    to = std::clamp(to, from, end);
    return Writer(doc).write(from, to);
}

} // namespace rtf
