#include "RtfReader.h"

#include "CodePage.h"
#include "RtfFormat.h"
#include "RtfTokenizer.h"

#include <QHash>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rtf {

int codePageForCharset(int charset)
{
    switch (charset) {
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0; // ANSI, default and symbol use the document's page
    }
}

namespace {

// Deeper nesting than this is never written by a real program; groups past
// it are counted but share the innermost state, so memory stays bounded.
constexpr int kMaxDepth = 128;
constexpr int kMaxTabs = 64;
constexpr int kMaxUc = 16;
constexpr int kMaxBulletRun = 64;

enum class Dest { Text, Skip, FontTable, ColourTable, Pn, ListText };

struct CharState {
    int font = -1;      // -1: the \deff font
    int halfPoints = 0; // 0: the document's default size
    bool bold = false, italic = false, underline = false, strike = false, hidden = false;
    int vertical = 0; // 0 normal, 1 superscript, 2 subscript
    int colour = -1;  // index into the colour table; -1 automatic

    bool operator==(const CharState&) const = default;
};

struct ParaState {
    int align = 0; // 0 left, 1 right, 2 centre, 3 justified
    bool list = false;
    QTextListFormat::Style style = QTextListFormat::ListDisc;
    std::vector<int> tabs;                                     // twips
    int left = 0, right = 0, first = 0, before = 0, after = 0; // twips

    bool operator==(const ParaState&) const = default;
};

struct State {
    CharState ch;
    ParaState para;
    int uc = 1;
    Dest dest = Dest::Text;
};

struct FontEntry {
    QString name;
    int charset = 0;
    int codePage = 0;
};

class Decoders {
public:
    QString decode(int codePage, const QByteArray& bytes)
    {
        if (codePage == 1252 || codePage == 0)
            return CodePage::toUnicode(bytes);
        auto it = m_decoders.find(codePage);
        if (it == m_decoders.end()) {
            auto d = std::make_unique<QStringDecoder>(nameFor(codePage).constData(),
                                                      QStringConverter::Flag::Stateless);
            if (!d->isValid())
                d.reset();
            it = m_decoders.emplace(codePage, std::move(d)).first;
        }
        if (!it->second)
            return CodePage::toUnicode(bytes);
        return it->second->decode(bytes);
    }

private:
    static QByteArray nameFor(int cp)
    {
        switch (cp) {
        case 437:
            return "IBM437";
        case 850:
            return "IBM850";
        case 932:
            return "Shift_JIS";
        case 936:
            return "GBK";
        case 949:
            return "windows-949";
        case 950:
            return "Big5";
        case 1361:
            return "johab";
        case 10000:
            return "macintosh";
        default:
            return "windows-" + QByteArray::number(cp);
        }
    }
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

// Every control word the reader acts on, looked up once per word.
enum class W {
    Par,
    Line,
    Tab,
    B,
    I,
    Ul,
    UlNone,
    Strike,
    V,
    F,
    Fs,
    Cf,
    Plain,
    Pard,
    Ql,
    Qr,
    Qc,
    Qj,
    Tx,
    Ls,
    Li,
    Ri,
    Fi,
    Sb,
    Sa,
    Super,
    Sub,
    NoSuperSub,
    U,
    Uc,
    Sect,
    Cell,
    Deff,
    Ansicpg,
    Mac,
    Pc,
    Pca,
    FontTbl,
    ColourTbl,
    Fcharset,
    Cpg,
    Red,
    Green,
    Blue,
    PnLvlBlt,
    PnDec,
    PnLcLtr,
    PnUcLtr,
    PnLcRm,
    PnUcRm,
    Char,
    ListText,
    SkipDest
};

struct WordInfo {
    W word;
    char16_t ch = 0; // for Char: the character it stands for
};

const std::unordered_map<std::string_view, WordInfo>& wordTable()
{
    static const std::unordered_map<std::string_view, WordInfo> table = [] {
        std::unordered_map<std::string_view, WordInfo> t = {
            {"par", {W::Par}},
            {"line", {W::Line}},
            {"tab", {W::Tab}},
            {"b", {W::B}},
            {"i", {W::I}},
            {"ul", {W::Ul}},
            {"uld", {W::Ul}},
            {"uldb", {W::Ul}},
            {"ulw", {W::Ul}},
            {"uldash", {W::Ul}},
            {"ulth", {W::Ul}},
            {"ulwave", {W::Ul}},
            {"ulnone", {W::UlNone}},
            {"strike", {W::Strike}},
            {"striked", {W::Strike}},
            {"li", {W::Li}},
            {"ri", {W::Ri}},
            {"fi", {W::Fi}},
            {"sb", {W::Sb}},
            {"sa", {W::Sa}},
            {"v", {W::V}}, {"deleted", {W::V}},
            {"super", {W::Super}},
            {"sub", {W::Sub}},
            {"nosupersub", {W::NoSuperSub}},
            {"up", {W::Super}},
            {"dn", {W::Sub}},
            {"f", {W::F}},
            {"fs", {W::Fs}},
            {"cf", {W::Cf}},
            {"plain", {W::Plain}},
            {"pard", {W::Pard}},
            {"ql", {W::Ql}},
            {"qr", {W::Qr}},
            {"qc", {W::Qc}},
            {"qj", {W::Qj}},
            {"tx", {W::Tx}},
            {"tb", {W::Tx}},
            {"ls", {W::Ls}},
            {"listtext", {W::ListText}},
            {"u", {W::U}},
            {"uc", {W::Uc}},
            {"sect", {W::Sect}},
            {"page", {W::Sect}},
            {"row", {W::Sect}},
            {"cell", {W::Cell}},
            {"nestcell", {W::Cell}},
            {"deff", {W::Deff}},
            {"ansicpg", {W::Ansicpg}},
            {"mac", {W::Mac}},
            {"pc", {W::Pc}},
            {"pca", {W::Pca}},
            {"fonttbl", {W::FontTbl}},
            {"colortbl", {W::ColourTbl}},
            {"fcharset", {W::Fcharset}},
            {"cpg", {W::Cpg}},
            {"red", {W::Red}},
            {"green", {W::Green}},
            {"blue", {W::Blue}},
            {"pnlvlblt", {W::PnLvlBlt}},
            {"pndec", {W::PnDec}},
            {"pnlcltr", {W::PnLcLtr}},
            {"pnucltr", {W::PnUcLtr}},
            {"pnlcrm", {W::PnLcRm}},
            {"pnucrm", {W::PnUcRm}},
            {"emdash", {W::Char, 0x2014}},
            {"endash", {W::Char, 0x2013}},
            {"bullet", {W::Char, 0x2022}},
            {"lquote", {W::Char, 0x2018}},
            {"rquote", {W::Char, 0x2019}},
            {"ldblquote", {W::Char, 0x201C}},
            {"rdblquote", {W::Char, 0x201D}},
            {"emspace", {W::Char, 0x2003}},
            {"enspace", {W::Char, 0x2002}},
            {"qmspace", {W::Char, 0x2005}},
            {"zwj", {W::Char, 0x200D}},
            {"zwnj", {W::Char, 0x200C}},
        };
        // Destinations whose content is never shown. Those written with \*
        // are skipped anyway; these are the ones writers leave unmarked.
        for (const char* d : {"stylesheet",
                              "info",
                              "pict",
                              "object",
                              "header",
                              "headerl",
                              "headerr",
                              "headerf",
                              "footer",
                              "footerl",
                              "footerr",
                              "footerf",
                              "footnote",
                              "pntext",
                              "listtable",
                              "listoverridetable",
                              "revtbl",
                              "rsidtbl",
                              "generator",
                              "xmlnsfile",
                              "themedata",
                              "colorschememapping",
                              "latentstyles",
                              "datastore",
                              "filetbl",
                              "fldinst",
                              "annotation",
                              "atnid",
                              "atnauthor",
                              "bkmkstart",
                              "bkmkend",
                              "comment",
                              "doccomm",
                              "author",
                              "title",
                              "subject",
                              "keywords",
                              "operator",
                              "company",
                              "xe",
                              "tc",
                              "txe",
                              "rxe",
                              "nonshppict",
                              "shp",
                              "shpinst",
                              "sp",
                              "sn",
                              "sv",
                              "userprops",
                              "docvar",
                              "pgdsctbl",
                              "ftnsep",
                              "ftnsepc",
                              "ftncn",
                              "aftnsep",
                              "aftnsepc",
                              "aftncn",
                              "pnseclvl",
                              "template",
                              "falt",
                              "panose",
                              "objdata",
                              "fchars",
                              "lchars",
                              "protusertbl",
                              "listpicture",
                              "do",
                              "mmathPr",
                              "defchp",
                              "defpap",
                              "passwordhash",
                              "wgrffmtfilter",
                              "pnprev",
                              "pntxta",
                              "pntxtb",
                              "fname"})
            t.emplace(d, WordInfo{W::SkipDest});
        return t;
    }();
    return table;
}

const WordInfo* lookup(const Token& t)
{
    const auto& table = wordTable();
    auto it = table.find(std::string_view(t.data, size_t(t.size)));
    return it == table.end() ? nullptr : &it->second;
}

class Reader {
public:
    Reader(QTextCursor& cursor, bool wholeDocument) : m_cur(cursor), m_whole(wholeDocument)
    {
        const QFont f = m_cur.document()->defaultFont();
        m_defaultFamily = f.family();
        m_defaultPoints = f.pointSizeF() > 0 ? f.pointSizeF() : 12.0;
        m_origBlock = m_cur.blockFormat();
    }

    ReadResult run(const QByteArray& bytes)
    {
        Tokenizer tok(bytes);
        // The first token must open the outer group, the second be \rtf.
        Token t = tok.next();
        if (t.kind != Token::GroupOpen)
            return {ReadStatus::NotRtf};
        t = tok.next();
        if (!t.is("rtf"))
            return {ReadStatus::NotRtf};
        m_stack.push_back(State{});
        bool damaged = false;
        while (true) {
            t = tok.next();
            if (t.kind == Token::End) {
                damaged = true; // cut short before the outer group closed
                break;
            }
            if (t.kind == Token::GroupClose && m_overflow == 0 && m_stack.size() == 1) {
                flushBytes();
                m_lastPara = m_stack.back().para;
                break;
            }
            handle(t);
        }
        if (damaged) {
            flushBytes();
            m_lastPara = m_stack.back().para;
        }
        finish();
        if (damaged || m_depthExceeded)
            return {ReadStatus::Damaged};
        return {ReadStatus::Ok};
    }

private:
    State& st() { return m_stack.back(); }

    void handle(const Token& t)
    {
        if (t.kind != Token::Text && t.kind != Token::Hex)
            flushBytes();
        // \* marks only the control word right after it.
        if (m_star && t.kind != Token::Word && !(t.kind == Token::Symbol && t.param == '*'))
            m_star = false;
        switch (t.kind) {
        case Token::GroupOpen:
            m_skip = 0;
            if (int(m_stack.size()) >= kMaxDepth) {
                ++m_overflow;
                m_depthExceeded = true;
            } else {
                m_stack.push_back(m_stack.back());
            }
            m_star = false;
            return;
        case Token::GroupClose:
            m_skip = 0;
            m_star = false;
            if (m_overflow > 0) {
                --m_overflow;
                return;
            }
            closeGroup();
            return;
        case Token::Text:
            text(t.data, t.size);
            return;
        case Token::Hex:
            hex(t.param);
            return;
        case Token::Binary:
            if (m_skip > 0)
                --m_skip;
            return;
        case Token::Symbol:
            symbol(char(t.param));
            return;
        case Token::Word:
            word(t);
            return;
        case Token::End:
            return;
        }
    }

    void closeGroup()
    {
        const State closing = m_stack.back();
        m_stack.pop_back();
        if (closing.dest == Dest::FontTable)
            commitFont();
        if (closing.dest == Dest::ListText && m_stack.back().dest != Dest::ListText)
            m_haveListText = true;
        if (closing.dest == Dest::Pn && m_stack.back().dest != Dest::Pn) {
            m_stack.back().para.list = true;
            m_stack.back().para.style = m_pnStyle;
        }
    }

    // --- text -----------------------------------------------------------

    void text(const char* data, int size)
    {
        const Dest d = st().dest;
        if (d == Dest::Skip || d == Dest::Pn)
            return;
        if (d == Dest::ListText) {
            // Only the number or letter matters; bullets are never ASCII.
            if (m_listText.size() < 16)
                m_listText.append(data, std::min<int>(size, 16));
            return;
        }
        if (d == Dest::FontTable) {
            for (int i = 0; i < size; ++i) {
                if (data[i] == ';')
                    commitFont();
                else
                    m_fontName.append(data[i]);
            }
            return;
        }
        if (d == Dest::ColourTable) {
            for (int i = 0; i < size; ++i)
                if (data[i] == ';')
                    commitColour();
            return;
        }
        int i = 0;
        if (m_skip > 0) {
            const int n = std::min(m_skip, size);
            m_skip -= n;
            i = n;
        }
        if (st().ch.hidden)
            return;
        for (; i < size; ++i) {
            const unsigned char c = static_cast<unsigned char>(data[i]);
            if (c == '\t') {
                flushBytes();
                appendText(QStringLiteral("\t"));
            } else if (c >= 0x20) {
                addByte(char(c));
            }
            // Other control bytes are stray: not text.
        }
    }

    void hex(int value)
    {
        const Dest d = st().dest;
        if (d == Dest::FontTable) {
            m_fontName.append(char(value));
            return;
        }
        if (d != Dest::Text)
            return;
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        if (st().ch.hidden)
            return;
        if (value == '\t') {
            flushBytes();
            appendText(QStringLiteral("\t"));
        } else if (value >= 0x20) {
            addByte(char(value));
        }
    }

    int currentCodePage()
    {
        const int f = st().ch.font >= 0 ? st().ch.font : m_deff;
        auto it = m_fonts.constFind(f);
        if (it != m_fonts.constEnd() && it->codePage != 0)
            return it->codePage;
        return m_ansiCodePage;
    }

    void addByte(char b)
    {
        const int cp = currentCodePage();
        if (!m_bytes.isEmpty() && cp != m_bytesCodePage)
            flushBytes();
        m_bytesCodePage = cp;
        m_bytes.append(b);
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        appendText(m_decoders.decode(m_bytesCodePage, m_bytes));
        m_bytes.clear();
    }

    void appendText(const QString& s)
    {
        if (st().dest != Dest::Text || s.isEmpty())
            return;
        if (m_pendingPar)
            breakParagraph();
        // Comparing the small state first spares building and comparing
        // formats for every piece of text.
        const CharState& c = st().ch;
        if (!m_hasRun || !m_cacheValid || !(c == m_runChar)) {
            QTextCharFormat f = charFormat();
            if (m_hasRun && f != m_runFormat)
                flushRun();
            m_runFormat = f;
            m_runChar = c;
            m_hasRun = true;
        }
        m_run += s;
    }

    void appendChar(char16_t c)
    {
        if (st().ch.hidden || (c < 0x20 && c != '\t'))
            return;
        appendText(QString(QChar(c)));
    }

    void flushRun()
    {
        if (!m_run.isEmpty()) {
            repairSurrogates(m_run);
            m_cur.insertText(m_run, m_runFormat);
        }
        m_run.clear();
    }

    static void repairSurrogates(QString& s)
    {
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            if (c.isHighSurrogate()) {
                if (i + 1 < s.size() && s[i + 1].isLowSurrogate())
                    ++i;
                else
                    s[i] = QChar::ReplacementCharacter;
            } else if (c.isLowSurrogate()) {
                s[i] = QChar::ReplacementCharacter;
            }
        }
    }

    QTextCharFormat charFormat()
    {
        const CharState& c = st().ch;
        if (m_cacheValid && c == m_cachedChar)
            return m_cachedFormat;
        QTextCharFormat f;
        const int fontNum = c.font >= 0 ? c.font : m_deff;
        auto it = m_fonts.constFind(fontNum);
        if (it != m_fonts.constEnd()) {
            f.setFontFamilies(QStringList{it->name});
            f.setProperty(kCharsetProperty, it->charset);
        } else {
            f.setFontFamilies(QStringList{m_defaultFamily});
            f.setProperty(kCharsetProperty, 0);
        }
        f.setFontPointSize(c.halfPoints > 0 ? c.halfPoints / 2.0 : m_defaultPoints);
        f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italic);
        f.setFontUnderline(c.underline);
        f.setFontStrikeOut(c.strike);
        if (c.vertical == 1)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (c.vertical == 2)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (c.colour >= 0 && c.colour < int(m_colours.size()) && m_colours[c.colour].isValid())
            f.setForeground(m_colours[c.colour]);
        m_cachedChar = c;
        m_cachedFormat = f;
        m_cacheValid = true;
        return f;
    }

    // --- paragraphs -----------------------------------------------------

    void paragraphEnd()
    {
        if (st().dest != Dest::Text)
            return;
        flushRun();
        if (m_pendingPar)
            breakParagraph();
        m_pendingPar = true;
        m_pendingPara = st().para;
    }

    // The \par before this point was not the last one: make it a real break.
    void breakParagraph()
    {
        flushRun();
        m_pendingPar = false;
        applyPara(m_pendingPara);
        if (m_whole)
            m_cur.insertBlock(QTextBlockFormat(), charFormat());
        else
            m_cur.insertBlock(m_origBlock, charFormat());
    }

    void applyPara(const ParaState& p)
    {
        QTextBlockFormat bf = m_whole ? QTextBlockFormat() : m_cur.blockFormat();
        switch (p.align) {
        case 1:
            bf.setAlignment(Qt::AlignRight);
            break;
        case 2:
            bf.setAlignment(Qt::AlignHCenter);
            break;
        case 3:
            bf.setAlignment(Qt::AlignJustify);
            break;
        default:
            bf.setAlignment(Qt::AlignLeft);
            break;
        }
        QList<QTextOption::Tab> tabs;
        for (int tw : p.tabs)
            tabs.append(QTextOption::Tab(twipsToTabPixels(tw), QTextOption::LeftTab));
        bf.setTabPositions(tabs);
        // A list brings its own indent; other paragraphs keep theirs.
        bf.setLeftMargin(p.list ? 0 : twipsToPixels(p.left));
        bf.setTextIndent(p.list ? 0 : twipsToPixels(p.first));
        bf.setRightMargin(twipsToPixels(p.right));
        bf.setTopMargin(twipsToPixels(p.before));
        bf.setBottomMargin(twipsToPixels(p.after));
        if (!p.list) {
            bf.clearProperty(QTextFormat::ObjectIndex);
            bf.setIndent(0);
        }
        m_cur.setBlockFormat(bf);
        QTextBlock block = m_cur.block();
        if (p.list) {
            QTextBlock prev = block.previous();
            QTextList* existing = block.textList();
            if (existing && existing->format().style() == p.style)
                return;
            if (existing)
                existing->remove(block);
            // Qt touches every item of a list when one is added, so a long
            // bullet run is kept as lists of a bounded length; bullets look
            // the same either way. Numbered lists must stay whole.
            QTextList* before = prev.isValid() ? prev.textList() : nullptr;
            if (before && before->format().style() == p.style &&
                (p.style != QTextListFormat::ListDisc || before->count() < kMaxBulletRun)) {
                before->add(block);
            } else {
                QTextListFormat lf;
                lf.setStyle(p.style);
                lf.setIndent(1);
                m_cur.createList(lf);
            }
        } else if (QTextList* l = block.textList()) {
            l->remove(block);
            QTextBlockFormat plain = m_cur.blockFormat();
            plain.setIndent(0);
            m_cur.setBlockFormat(plain);
        }
    }

    void finish()
    {
        flushRun();
        if (m_whole) {
            applyPara(m_pendingPar ? m_pendingPara : m_lastPara);
            if (m_pendingPar && m_cur.block().length() == 1)
                m_cur.setBlockCharFormat(charFormat());
        }
        m_pendingPar = false;
    }

    // --- tables ---------------------------------------------------------

    void commitFont()
    {
        if (m_fontNumber >= 0) {
            QByteArray raw = m_fontName.trimmed();
            if (!raw.isEmpty()) {
                int cp = m_fontCodePage ? m_fontCodePage : codePageForCharset(m_fontCharset);
                FontEntry e;
                e.name = m_decoders.decode(cp ? cp : m_ansiCodePage, raw);
                e.charset = m_fontCharset;
                e.codePage = cp;
                m_fonts.insert(m_fontNumber, e);
                m_cacheValid = false;
            }
        }
        m_fontNumber = -1;
        m_fontName.clear();
        m_fontCharset = 0;
        m_fontCodePage = 0;
    }

    void commitColour()
    {
        if (m_colourSet)
            m_colours.push_back(QColor(m_red, m_green, m_blue));
        else
            m_colours.push_back(QColor()); // automatic
        m_cacheValid = false;
        m_red = m_green = m_blue = 0;
        m_colourSet = false;
    }

    // --- control words and symbols --------------------------------------

    void symbol(char s)
    {
        if (s == '*') {
            m_star = true;
            return;
        }
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        switch (s) {
        case '\\':
        case '{':
        case '}':
            if (st().dest == Dest::FontTable)
                m_fontName.append(s);
            else if (st().dest == Dest::Text && !st().ch.hidden)
                addByte(s);
            return;
        case '~':
            appendChar(0x00A0);
            return;
        case '-':
            appendChar(0x00AD);
            return;
        case '_':
            appendChar(0x2011);
            return;
        case '\t':
            appendChar('\t');
            return;
        default:
            return; // \| \: and unknown symbols carry no text
        }
    }

    static int clampInt(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

    void word(const Token& t)
    {
        State& s = st();
        if (m_star) {
            m_star = false;
            if (t.is("pn") && s.dest == Dest::Text) {
                s.dest = Dest::Pn;
                m_pnStyle = QTextListFormat::ListDisc;
            } else if (t.is("fldrslt")) {
                // Some writers mark the field result ignorable; it is still
                // the text the field shows, and we know the destination.
            } else {
                s.dest = Dest::Skip;
            }
            return;
        }
        if (s.dest == Dest::Skip)
            return;
        const WordInfo* info = lookup(t);
        if (s.dest == Dest::Text && m_skip > 0) {
            // A fallback for the last \u may be a control word; it counts once.
            --m_skip;
            return;
        }
        if (!info)
            return; // a word we do not use
        const int p = t.param;
        switch (s.dest) {
        case Dest::FontTable:
            fontTableWord(info->word, p);
            return;
        case Dest::ColourTable:
            colourWord(info->word, p);
            return;
        case Dest::Pn:
            pnWord(info->word);
            return;
        case Dest::ListText:
        case Dest::Skip:
            return;
        case Dest::Text:
            break;
        }
        const bool on = !t.hasParam || p != 0;
        CharState& ch = s.ch;
        ParaState& para = s.para;
        switch (info->word) {
        case W::Par:
            paragraphEnd();
            return;
        case W::Sect:
            paragraphEnd();
            return;
        case W::Line:
            appendChar(QChar::LineSeparator);
            return;
        case W::Tab:
        case W::Cell:
            appendChar('\t');
            return;
        case W::Char:
            appendChar(info->ch);
            return;
        case W::B:
            ch.bold = on;
            return;
        case W::I:
            ch.italic = on;
            return;
        case W::Ul:
            ch.underline = on;
            return;
        case W::UlNone:
            ch.underline = false;
            return;
        case W::Strike:
            ch.strike = on;
            return;
        case W::V:
            ch.hidden = on;
            return;
        case W::Super:
            ch.vertical = on ? 1 : 0;
            return;
        case W::Sub:
            ch.vertical = on ? 2 : 0;
            return;
        case W::NoSuperSub:
            ch.vertical = 0;
            return;
        case W::F:
            ch.font = std::max(0, p);
            return;
        case W::Fs:
            ch.halfPoints = t.hasParam ? clampInt(p, 2, 3276) : 24;
            return;
        case W::Cf:
            ch.colour = std::max(0, p);
            return;
        case W::Plain:
            ch = CharState{};
            return;
        case W::Pard:
            para = ParaState{};
            return;
        case W::Li:
            para.left = clampInt(p, -31680, 31680);
            return;
        case W::Ri:
            para.right = clampInt(p, -31680, 31680);
            return;
        case W::Fi:
            para.first = clampInt(p, -31680, 31680);
            return;
        case W::Sb:
            para.before = clampInt(p, 0, 31680);
            return;
        case W::Sa:
            para.after = clampInt(p, 0, 31680);
            return;
        case W::Ql:
            para.align = 0;
            return;
        case W::Qr:
            para.align = 1;
            return;
        case W::Qc:
            para.align = 2;
            return;
        case W::Qj:
            para.align = 3;
            return;
        case W::Tx:
            if (int(para.tabs.size()) < kMaxTabs && p >= 0)
                para.tabs.push_back(p);
            return;
        case W::Ls:
            if (p > 0) {
                para.list = true;
                para.style = listTextStyle(p);
            }
            m_haveListText = false;
            m_listText.clear();
            return;
        case W::ListText:
            s.dest = Dest::ListText;
            m_haveListText = false;
            m_listText.clear();
            return;
        case W::U: {
            if (!t.hasParam)
                return;
            int v = p;
            if (v < 0)
                v += 65536;
            appendChar(char16_t(clampInt(v, 0, 0xFFFF)));
            m_skip = s.uc;
            return;
        }
        case W::Uc:
            s.uc = clampInt(p, 0, kMaxUc);
            return;
        case W::Deff:
            m_deff = std::max(0, p);
            m_cacheValid = false;
            return;
        case W::Ansicpg:
            if (p > 0)
                m_ansiCodePage = p;
            return;
        case W::Mac:
            m_ansiCodePage = 10000;
            return;
        case W::Pc:
            m_ansiCodePage = 437;
            return;
        case W::Pca:
            m_ansiCodePage = 850;
            return;
        case W::FontTbl:
            s.dest = Dest::FontTable;
            m_fontNumber = -1;
            return;
        case W::ColourTbl:
            s.dest = Dest::ColourTable;
            m_colourSet = false;
            return;
        case W::SkipDest:
            s.dest = Dest::Skip;
            return;
        default:
            return;
        }
    }

    void fontTableWord(W w, int p)
    {
        switch (w) {
        case W::F:
            if (m_fontNumber >= 0 && !m_fontName.trimmed().isEmpty())
                commitFont();
            m_fontNumber = std::max(0, p);
            m_fontName.clear();
            m_fontCharset = 0;
            m_fontCodePage = 0;
            return;
        case W::Fcharset:
            m_fontCharset = clampInt(p, 0, 255);
            return;
        case W::Cpg:
            m_fontCodePage = std::max(0, p);
            return;
        case W::SkipDest:
            st().dest = Dest::Skip;
            return;
        default:
            return;
        }
    }

    void colourWord(W w, int p)
    {
        switch (w) {
        case W::Red:
            m_red = clampInt(p, 0, 255);
            m_colourSet = true;
            return;
        case W::Green:
            m_green = clampInt(p, 0, 255);
            m_colourSet = true;
            return;
        case W::Blue:
            m_blue = clampInt(p, 0, 255);
            m_colourSet = true;
            return;
        default:
            return;
        }
    }

    // The style of list ls, from the \listtext read for this paragraph.
    QTextListFormat::Style listTextStyle(int ls)
    {
        using S = QTextListFormat;
        S::Style style = S::ListDisc;
        const QByteArray label = m_listText.trimmed();
        const bool sameList = ls == m_lastLs;
        if (!m_haveListText || label.isEmpty()) {
            // No label: a paragraph of the list just before keeps its style.
            style = sameList ? m_lastLsStyle : S::ListDisc;
        } else if (isdigit(static_cast<unsigned char>(label[0]))) {
            style = S::ListDecimal;
        } else if (isalpha(static_cast<unsigned char>(label[0]))) {
            qsizetype n = 0;
            while (n < label.size() && isalpha(static_cast<unsigned char>(label[n])))
                ++n;
            const QByteArray word = label.left(n);
            const bool upper = isupper(static_cast<unsigned char>(word[0]));
            const QByteArray lower = word.toLower();
            const bool roman = std::all_of(lower.begin(), lower.end(),
                                           [](char c) { return std::strchr("ivxlcdm", c) != nullptr; });
            const S::Style alpha = upper ? S::ListUpperAlpha : S::ListLowerAlpha;
            const S::Style rom = upper ? S::ListUpperRoman : S::ListLowerRoman;
            if (!roman || (word.size() == 1 && lower != "i"))
                style = alpha;
            else
                style = rom;
            // "i." in a lettered list and "c." in a Roman one continue it.
            if (roman && word.size() == 1 && sameList && (m_lastLsStyle == alpha || m_lastLsStyle == rom))
                style = m_lastLsStyle;
        }
        m_lastLs = ls;
        m_lastLsStyle = style;
        return style;
    }

    void pnWord(W w)
    {
        switch (w) {
        case W::PnLvlBlt:
            m_pnStyle = QTextListFormat::ListDisc;
            return;
        case W::PnDec:
            m_pnStyle = QTextListFormat::ListDecimal;
            return;
        case W::PnLcLtr:
            m_pnStyle = QTextListFormat::ListLowerAlpha;
            return;
        case W::PnUcLtr:
            m_pnStyle = QTextListFormat::ListUpperAlpha;
            return;
        case W::PnLcRm:
            m_pnStyle = QTextListFormat::ListLowerRoman;
            return;
        case W::PnUcRm:
            m_pnStyle = QTextListFormat::ListUpperRoman;
            return;
        default:
            return;
        }
    }

    QTextCursor& m_cur;
    bool m_whole;
    QString m_defaultFamily;
    double m_defaultPoints = 12;
    QTextBlockFormat m_origBlock;

    std::vector<State> m_stack;
    int m_overflow = 0;
    bool m_depthExceeded = false;
    bool m_star = false;
    int m_skip = 0;

    int m_deff = 0;
    int m_ansiCodePage = 1252;
    QHash<int, FontEntry> m_fonts;
    int m_fontNumber = -1;
    QByteArray m_fontName;
    int m_fontCharset = 0;
    int m_fontCodePage = 0;
    std::vector<QColor> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourSet = false;
    QTextListFormat::Style m_pnStyle = QTextListFormat::ListDisc;
    // The number a writer put before a list paragraph (\listtext), for
    // readers without the list table: it tells a numbered list from bullets.
    QByteArray m_listText;
    bool m_haveListText = false;
    int m_lastLs = 0;
    QTextListFormat::Style m_lastLsStyle = QTextListFormat::ListDisc;

    Decoders m_decoders;
    QByteArray m_bytes;
    int m_bytesCodePage = 1252;
    QString m_run;
    QTextCharFormat m_runFormat;
    CharState m_runChar;
    CharState m_cachedChar;
    QTextCharFormat m_cachedFormat;
    bool m_cacheValid = false;
    bool m_hasRun = false;

    bool m_pendingPar = false;
    ParaState m_pendingPara;
    ParaState m_lastPara;
};

} // namespace

bool looksLikeRtf(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    if (i >= bytes.size() || bytes[i] != '{')
        return false;
    ++i;
    // The tokenizer passes over line ends here too.
    while (i < bytes.size() && (bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    if (bytes.mid(i, 4) != "\\rtf")
        return false;
    i += 4;
    // \rtf must be the whole control word, not the start of a longer one.
    return i >= bytes.size() || !std::isalpha(static_cast<unsigned char>(bytes[i]));
}

ReadResult readDocument(const QByteArray& rtf, QTextDocument* doc)
{
    if (!looksLikeRtf(rtf))
        return {ReadStatus::NotRtf};
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    Reader reader(cursor, true);
    const qsizetype start = rtf.indexOf('{');
    const ReadResult r = reader.run(rtf.mid(start));
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    return r;
}

ReadResult readInto(const QByteArray& rtf, QTextCursor& cursor)
{
    if (!looksLikeRtf(rtf))
        return {ReadStatus::NotRtf};
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    Reader reader(cursor, false);
    const qsizetype start = rtf.indexOf('{');
    const ReadResult r = reader.run(rtf.mid(start));
    cursor.endEditBlock();
    return r;
}

} // namespace rtf
