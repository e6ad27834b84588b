// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfReader.h"

#include "CodePage.h"
#include "RtfFormat.h"
#include "RtfPicture.h"
#include "RtfTokenizer.h"

#include <QHash>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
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

enum class Dest { Text, Skip, FontTable, ColourTable, Pn, ListText, Pict };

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

// Destinations whose content is never shown. Those written with \* are
// skipped anyway; these are the ones writers leave unmarked.
constexpr const char* kHiddenDestinations[] = {"stylesheet",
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
                                               "fname"};

// Control words to what they do. The lookup runs for every control word
// read, so it is open addressing over a power-of-two table with a hash of a
// few instructions rather than a node-based map with a division per lookup.
template <class Value> class WordTable {
public:
    WordTable() = default;
    WordTable(std::initializer_list<std::pair<std::string_view, Value>> entries)
    {
        for (const auto& [word, value] : entries)
            emplace(word, value);
    }

    // Like a map's emplace: a word already there keeps its value.
    void emplace(std::string_view word, const Value& value)
    {
        if (find(word))
            return;
        m_entries.push_back({word, value});
        if (m_slots.size() < m_entries.size() * 2)
            rebuild();
        else
            place(m_entries.size() - 1);
    }

    // Like a map's insert_or_assign: a word already there takes this value.
    void insert_or_assign(std::string_view word, const Value& value)
    {
        for (Entry& e : m_entries)
            if (e.word == word) {
                e.value = value;
                return;
            }
        emplace(word, value);
    }

    const Value* find(std::string_view word) const
    {
        if (m_slots.empty())
            return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash(word) & mask;; i = (i + 1) & mask) {
            const int slot = m_slots[i];
            if (slot < 0)
                return nullptr;
            const Entry& e = m_entries[size_t(slot)];
            if (e.word == word)
                return &e.value;
        }
    }

private:
    struct Entry {
        std::string_view word;
        Value value;
    };

    static size_t hash(std::string_view w)
    {
        uint32_t h = 2166136261u;
        for (char c : w)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h ^ (h >> 15);
    }
    void place(size_t entry)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = hash(m_entries[entry].word) & mask;
        while (m_slots[i] >= 0)
            i = (i + 1) & mask;
        m_slots[i] = int(entry);
    }
    void rebuild()
    {
        size_t n = 16;
        while (n < m_entries.size() * 4)
            n *= 2;
        m_slots.assign(n, -1);
        for (size_t e = 0; e < m_entries.size(); ++e)
            place(e);
    }

    std::vector<Entry> m_entries;
    std::vector<int> m_slots; // index into m_entries, -1 empty
};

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
        m_tok = &tok;
        m_input = &bytes;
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
            m_groupStart = m_tok->position() - 1;
            m_groupFresh = true;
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
            m_groupFresh = false;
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
            else if (m_pictDepth != 0)
                pictureBinary(t);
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
        const bool pictureEnds = m_pictDepth != 0 && m_stack.size() == m_pictDepth;
        const State closing = m_stack.back();
        m_stack.pop_back();
        if (pictureEnds)
            finishPicture();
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
        if (d == Dest::Pict) {
            pictureHex(data, size);
            return;
        }
        if (d == Dest::ListText) {
            // Only the number or letter matters; bullets are never ASCII.
            if (m_listText.size() < 16)
                m_listText.append(data, std::min<int>(size, 16));
            return;
        }
        if (d == Dest::FontTable) {
            for (int i = 0; i < size; ++i) {
                if (m_skip > 0)
                    --m_skip; // the fallback of a \u in the name
                else if (data[i] == ';')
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
        if (st().ch.hidden || i == size)
            return;
        // The bytes go in by runs: the code page is the same for the whole
        // token, and tabs and stray control bytes are rare.
        startBytes();
        qsizetype runStart = i;
        for (; i < size; ++i) {
            const unsigned char c = static_cast<unsigned char>(data[i]);
            if (c >= 0x20)
                continue;
            m_bytes.append(data + runStart, i - runStart);
            runStart = i + 1;
            if (c == '\t') {
                flushBytes();
                appendText(QStringLiteral("\t"));
                startBytes();
            }
            // Other control bytes are stray: not text.
        }
        m_bytes.append(data + runStart, size - runStart);
    }

    void hex(int value)
    {
        const Dest d = st().dest;
        if (d == Dest::FontTable) {
            if (m_skip > 0)
                --m_skip;
            else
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

    // Asked for every piece of text: the answer for the last font is kept
    // until the font table, \deff or the document's code page change.
    int currentCodePage()
    {
        const int f = st().ch.font >= 0 ? st().ch.font : m_deff;
        if (f == m_codePageFont)
            return m_codePage;
        auto it = m_fonts.constFind(f);
        m_codePageFont = f;
        m_codePage = it != m_fonts.constEnd() && it->codePage != 0 ? it->codePage : m_ansiCodePage;
        return m_codePage;
    }

    // Bytes that follow are in the current font's code page.
    void startBytes()
    {
        const int cp = currentCodePage();
        if (!m_bytes.isEmpty() && cp != m_bytesCodePage)
            flushBytes();
        m_bytesCodePage = cp;
    }

    void addByte(char b)
    {
        startBytes();
        m_bytes.append(b);
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        // Windows-1252 is Latin-1 but for 0x80..0x9F: most text goes
        // straight into the run without a string of its own.
        if ((m_bytesCodePage == 1252 || m_bytesCodePage == 0) && !hasWindows1252High(m_bytes)) {
            if (startText())
                m_run.append(QLatin1String(m_bytes));
        } else {
            appendText(m_decoders.decode(m_bytesCodePage, m_bytes));
        }
        m_bytes.resize(0); // keeps its buffer for the next text
    }

    static bool hasWindows1252High(const QByteArray& bytes)
    {
        for (char b : bytes)
            if (unsigned(static_cast<unsigned char>(b)) - 0x80u < 0x20u)
                return true;
        return false;
    }

    void appendText(const QString& s)
    {
        if (!s.isEmpty() && startText())
            m_run += s;
    }

    // Text in the current state follows: the run is the one it joins.
    // False where text is not shown.
    bool startText()
    {
        if (st().dest != Dest::Text)
            return false;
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
        return true;
    }

    void appendChar(char16_t c)
    {
        if (st().ch.hidden || (c < 0x20 && c != '\t'))
            return;
        // One character in the run's format, as from \uN, goes straight in.
        if (m_hasRun && m_cacheValid && !m_pendingPar && !m_run.isEmpty() && st().dest == Dest::Text &&
            st().ch == m_runChar) {
            m_run += QChar(c);
            return;
        }
        appendText(QString(QChar(c)));
    }

    void flushRun()
    {
        if (!m_run.isEmpty()) {
            repairSurrogates(m_run);
            m_cur.insertText(m_run, m_runFormat);
        }
        m_run.resize(0); // keeps its buffer for the next run
    }

    static void repairSurrogates(QString& s)
    {
        // Looked for without writing: a string being written to is checked
        // for sharing at every character.
        const QChar* d = s.constData();
        qsizetype i = 0;
        while (i < s.size() && !d[i].isSurrogate())
            ++i;
        for (; i < s.size(); ++i) {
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
        if (!m_cacheValid)
            m_knownFormats.clear();
        // Text that goes back and forth between a few formats (bold words in
        // a plain paragraph) finds each built already.
        for (const auto& [state, format] : m_knownFormats)
            if (state == c) {
                m_cachedChar = c;
                m_cachedFormat = format;
                m_cacheValid = true;
                return format;
            }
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
        if (m_knownFormats.size() >= kKnownFormats)
            m_knownFormats.erase(m_knownFormats.begin());
        m_knownFormats.emplace_back(c, f);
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
        // The next paragraph most often looks like this one: starting it in
        // this one's format spares setting the same format again. A list
        // item starts plain, as joining a list is done in one place.
        if (m_whole)
            m_cur.insertBlock(m_lastPlain.index >= 0 && m_lastPlain.index == m_cur.block().blockFormatIndex()
                                  ? m_lastPlain.format
                                  : QTextBlockFormat(),
                              charFormat());
        else
            m_cur.insertBlock(m_origBlock, charFormat());
    }

    void applyPara(const ParaState& p)
    {
        if (m_whole && m_lastPlain.index >= 0 && p == m_lastPlain.state) {
            // Already in exactly the format the last plain paragraph ended
            // up with: nothing would change.
            if (m_cur.block().blockFormatIndex() == m_lastPlain.index)
                return;
        }
        QTextBlockFormat bf;
        if (!m_whole)
            bf = blockFormatFor(p, m_cur.blockFormat());
        else if (m_lastBuilt.valid && p == m_lastBuilt.state)
            bf = m_lastBuilt.format;
        else {
            bf = blockFormatFor(p, QTextBlockFormat());
            m_lastBuilt = {true, p, bf};
        }
        const bool hadList = m_cur.block().textList() != nullptr;
        m_cur.setBlockFormat(bf);
        if (m_whole) {
            if (!p.list && !hadList)
                m_lastPlain = {m_cur.block().blockFormatIndex(), p, bf};
            else
                m_lastPlain.index = -1;
        }
        placeInList(p);
    }

    QTextBlockFormat blockFormatFor(const ParaState& p, QTextBlockFormat bf) const
    {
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
        return bf;
    }

    void placeInList(const ParaState& p)
    {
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
            flushFontName();
            const QString name = m_fontNameText.trimmed();
            if (!name.isEmpty()) {
                FontEntry e;
                e.name = name;
                const int cp = fontEntryCodePage();
                e.charset = m_fontCharset;
                e.codePage = cp;
                m_fonts.insert(m_fontNumber, e);
                m_cacheValid = false;
                m_codePageFont = kNoFont;
            }
        }
        m_fontNumber = -1;
        m_fontName.clear();
        m_fontNameText.clear();
        m_fontCharset = 0;
        m_fontCodePage = 0;
    }

    // The code page of the font entry being read: its own \cpg, else its
    // charset's, else the document's.
    int fontEntryCodePage() const
    {
        return m_fontCodePage ? m_fontCodePage : codePageForCharset(m_fontCharset);
    }

    // A name may mix bytes of the font's code page with \u characters.
    void flushFontName()
    {
        if (m_fontName.isEmpty())
            return;
        const int cp = fontEntryCodePage();
        m_fontNameText += m_decoders.decode(cp ? cp : m_ansiCodePage, m_fontName);
        m_fontName.clear();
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

    // --- control words: one small table per destination -----------------

    // A control word's handler, with the one value that tells the words
    // sharing a handler apart (which style, which character, ...).
    struct Action {
        void (Reader::*run)(int arg, const Token& t);
        int arg = 0;
    };
    using Table = WordTable<Action>;

    static bool isOn(const Token& t) { return !t.hasParam || t.param != 0; }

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
            } else if (t.is("shppict")) {
                // The picture in a form we read; its twin in \nonshppict
                // (an older form) is skipped.
            } else {
                s.dest = Dest::Skip;
            }
            return;
        }
        if (s.dest == Dest::Skip)
            return;
        if (s.dest == Dest::Text && m_skip > 0) {
            // A fallback for the last \u may be a control word; it counts once.
            --m_skip;
            return;
        }
        // \uN is most of the words of non-Latin text.
        if (t.size == 1 && t.data[0] == 'u' && s.dest == Dest::Text) {
            unicode(0, t);
            return;
        }
        const Table& table = tableFor(s.dest);
        if (const Action* a = table.find(std::string_view(t.data, size_t(t.size))))
            (this->*a->run)(a->arg, t);
    }

    static const Table& tableFor(Dest d)
    {
        static const Table text = textTable();
        static const Table fonts = fontTable();
        static const Table colours = {
            {"red", {&Reader::colourComponent, 0}},
            {"green", {&Reader::colourComponent, 1}},
            {"blue", {&Reader::colourComponent, 2}},
        };
        static const Table numbering = {
            {"pnlvlblt", {&Reader::numberingStyle, QTextListFormat::ListDisc}},
            {"pndec", {&Reader::numberingStyle, QTextListFormat::ListDecimal}},
            {"pnlcltr", {&Reader::numberingStyle, QTextListFormat::ListLowerAlpha}},
            {"pnucltr", {&Reader::numberingStyle, QTextListFormat::ListUpperAlpha}},
            {"pnlcrm", {&Reader::numberingStyle, QTextListFormat::ListLowerRoman}},
            {"pnucrm", {&Reader::numberingStyle, QTextListFormat::ListUpperRoman}},
        };
        static const Table pictureWords = pictureTable();
        static const Table none;
        switch (d) {
        case Dest::Text:
            return text;
        case Dest::FontTable:
            return fonts;
        case Dest::ColourTable:
            return colours;
        case Dest::Pn:
            return numbering;
        case Dest::Pict:
            return pictureWords;
        case Dest::ListText:
        case Dest::Skip:
            break;
        }
        return none;
    }

    // Character toggles and the paragraph measures, told apart by arg.
    enum Toggle { Bold, Italic, Underline, NoUnderline, Strike, Hidden, Super, Sub, NoSuperSub };
    enum Measure { Left, Right, First, Before, After };

    static Table textTable()
    {
        Table t = {
            {"par", {&Reader::paragraph}},
            {"sect", {&Reader::paragraph}},
            {"page", {&Reader::paragraph}},
            {"row", {&Reader::paragraph}},
            {"line", {&Reader::character, QChar::LineSeparator}},
            {"tab", {&Reader::character, '\t'}},
            {"cell", {&Reader::character, '\t'}},
            {"nestcell", {&Reader::character, '\t'}},
            {"emdash", {&Reader::character, 0x2014}},
            {"endash", {&Reader::character, 0x2013}},
            {"bullet", {&Reader::character, 0x2022}},
            {"lquote", {&Reader::character, 0x2018}},
            {"rquote", {&Reader::character, 0x2019}},
            {"ldblquote", {&Reader::character, 0x201C}},
            {"rdblquote", {&Reader::character, 0x201D}},
            {"emspace", {&Reader::character, 0x2003}},
            {"enspace", {&Reader::character, 0x2002}},
            {"qmspace", {&Reader::character, 0x2005}},
            {"zwj", {&Reader::character, 0x200D}},
            {"zwnj", {&Reader::character, 0x200C}},
            {"u", {&Reader::unicode}},
            {"uc", {&Reader::unicodeSkip}},
            {"b", {&Reader::toggle, Bold}},
            {"i", {&Reader::toggle, Italic}},
            {"ulnone", {&Reader::toggle, NoUnderline}},
            {"strike", {&Reader::toggle, Strike}},
            {"striked", {&Reader::toggle, Strike}},
            {"v", {&Reader::toggle, Hidden}},
            {"deleted", {&Reader::toggle, Hidden}},
            {"super", {&Reader::toggle, Super}},
            {"up", {&Reader::toggle, Super}},
            {"sub", {&Reader::toggle, Sub}},
            {"dn", {&Reader::toggle, Sub}},
            {"nosupersub", {&Reader::toggle, NoSuperSub}},
            {"f", {&Reader::font}},
            {"fs", {&Reader::fontSize}},
            {"cf", {&Reader::colour}},
            {"plain", {&Reader::plain}},
            {"pard", {&Reader::plainParagraph}},
            {"ql", {&Reader::align, 0}},
            {"qr", {&Reader::align, 1}},
            {"qc", {&Reader::align, 2}},
            {"qj", {&Reader::align, 3}},
            {"li", {&Reader::measure, Left}},
            {"ri", {&Reader::measure, Right}},
            {"fi", {&Reader::measure, First}},
            {"sb", {&Reader::measure, Before}},
            {"sa", {&Reader::measure, After}},
            {"tx", {&Reader::tabStop}},
            {"tb", {&Reader::tabStop}},
            {"ls", {&Reader::listOverride}},
            {"listtext", {&Reader::listText}},
            {"deff", {&Reader::defaultFont}},
            {"ansicpg", {&Reader::codePage, 0}},
            {"mac", {&Reader::codePage, 10000}},
            {"pc", {&Reader::codePage, 437}},
            {"pca", {&Reader::codePage, 850}},
            {"fonttbl", {&Reader::destination, int(Dest::FontTable)}},
            {"colortbl", {&Reader::destination, int(Dest::ColourTable)}},
        };
        for (const char* ul : {"ul", "uld", "uldb", "ulw", "uldash", "ulth", "ulwave"})
            t.emplace(ul, Action{&Reader::toggle, Underline});
        for (const char* d : kHiddenDestinations)
            t.emplace(d, Action{&Reader::destination, int(Dest::Skip)});
        t.insert_or_assign("pict", Action{&Reader::picture});
        return t;
    }

    static Table fontTable()
    {
        Table t = {
            {"f", {&Reader::fontEntry}},      {"fcharset", {&Reader::fontCharset}},
            {"cpg", {&Reader::fontCodePage}}, {"u", {&Reader::fontNameUnicode}},
            {"uc", {&Reader::unicodeSkip}},
        };
        for (const char* d : kHiddenDestinations)
            t.emplace(d, Action{&Reader::destination, int(Dest::Skip)});
        return t;
    }

    // Text.

    void paragraph(int, const Token&) { paragraphEnd(); }
    void character(int c, const Token&) { appendChar(char16_t(c)); }

    void unicode(int, const Token& t)
    {
        if (!t.hasParam)
            return;
        appendChar(unicodeValue(t.param));
        m_skip = st().uc;
    }
    static char16_t unicodeValue(int p) { return char16_t(clampInt(p < 0 ? p + 65536 : p, 0, 0xFFFF)); }
    void unicodeSkip(int, const Token& t) { st().uc = clampInt(t.param, 0, kMaxUc); }

    // Character formats.

    void toggle(int which, const Token& t)
    {
        CharState& ch = st().ch;
        const bool on = isOn(t);
        switch (Toggle(which)) {
        case Bold:
            ch.bold = on;
            return;
        case Italic:
            ch.italic = on;
            return;
        case Underline:
            ch.underline = on;
            return;
        case NoUnderline:
            ch.underline = false;
            return;
        case Strike:
            ch.strike = on;
            return;
        case Hidden:
            ch.hidden = on;
            return;
        case Super:
            ch.vertical = on ? 1 : 0;
            return;
        case Sub:
            ch.vertical = on ? 2 : 0;
            return;
        case NoSuperSub:
            ch.vertical = 0;
            return;
        }
    }
    void font(int, const Token& t) { st().ch.font = std::max(0, t.param); }
    void fontSize(int, const Token& t) { st().ch.halfPoints = t.hasParam ? clampInt(t.param, 2, 3276) : 24; }
    void colour(int, const Token& t) { st().ch.colour = std::max(0, t.param); }
    void plain(int, const Token&) { st().ch = CharState{}; }

    // Paragraph formats.

    void plainParagraph(int, const Token&) { st().para = ParaState{}; }
    void align(int a, const Token&) { st().para.align = a; }
    void measure(int which, const Token& t)
    {
        constexpr int kMax = 31680; // 22 inches
        ParaState& para = st().para;
        const int indent = clampInt(t.param, -kMax, kMax);
        const int space = clampInt(t.param, 0, kMax);
        switch (Measure(which)) {
        case Left:
            para.left = indent;
            return;
        case Right:
            para.right = indent;
            return;
        case First:
            para.first = indent;
            return;
        case Before:
            para.before = space;
            return;
        case After:
            para.after = space;
            return;
        }
    }
    void tabStop(int, const Token& t)
    {
        std::vector<int>& tabs = st().para.tabs;
        if (int(tabs.size()) < kMaxTabs && t.param >= 0)
            tabs.push_back(t.param);
    }
    void listOverride(int, const Token& t)
    {
        if (t.param > 0) {
            st().para.list = true;
            st().para.style = listTextStyle(t.param);
        }
        m_haveListText = false;
        m_listText.clear();
    }
    void listText(int, const Token&)
    {
        st().dest = Dest::ListText;
        m_haveListText = false;
        m_listText.clear();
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

    // Document settings and destinations.

    void defaultFont(int, const Token& t)
    {
        m_deff = std::max(0, t.param);
        m_cacheValid = false;
        m_codePageFont = kNoFont;
    }
    // arg: the page the word names, or 0 for \ansicpgN.
    void codePage(int page, const Token& t)
    {
        if (page != 0)
            m_ansiCodePage = page;
        else if (t.param > 0)
            m_ansiCodePage = t.param;
        m_codePageFont = kNoFont;
    }
    void destination(int d, const Token&)
    {
        st().dest = Dest(d);
        if (Dest(d) == Dest::FontTable)
            m_fontNumber = -1;
        else if (Dest(d) == Dest::ColourTable)
            m_colourSet = false;
    }

    // The font table.

    void fontEntry(int, const Token& t)
    {
        flushFontName();
        if (m_fontNumber >= 0 && !m_fontNameText.trimmed().isEmpty())
            commitFont();
        m_fontNumber = std::max(0, t.param);
        m_fontName.clear();
        m_fontNameText.clear();
        m_fontCharset = 0;
        m_fontCodePage = 0;
    }
    void fontCharset(int, const Token& t) { m_fontCharset = clampInt(t.param, 0, 255); }
    void fontCodePage(int, const Token& t) { m_fontCodePage = std::max(0, t.param); }
    void fontNameUnicode(int, const Token& t)
    {
        if (!t.hasParam)
            return;
        flushFontName();
        m_fontNameText += QChar(unicodeValue(t.param));
        m_skip = st().uc;
    }

    // The colour table and old-style numbering.

    void colourComponent(int which, const Token& t)
    {
        (which == 0 ? m_red : which == 1 ? m_green : m_blue) = clampInt(t.param, 0, 255);
        m_colourSet = true;
    }
    void numberingStyle(int style, const Token&) { m_pnStyle = QTextListFormat::Style(style); }

    // Pictures: the group's words, its data as hex or \bin, and at its end
    // an image at the place the group stood.

    enum PictureWord { Kind, Picw, Pich, Goalw, Goalh, Scalex, Scaley };

    static Table pictureTable()
    {
        Table t = {
            {"pngblip", {&Reader::pictureKind, PictureSpec::Png}},
            {"jpegblip", {&Reader::pictureKind, PictureSpec::Jpeg}},
            {"wmetafile", {&Reader::pictureKind, PictureSpec::Metafile}},
            {"emfblip", {&Reader::pictureKind, PictureSpec::Metafile}},
            {"pmmetafile", {&Reader::pictureKind, PictureSpec::Metafile}},
            {"macpict", {&Reader::pictureKind, PictureSpec::Mac}},
            {"dibitmap", {&Reader::pictureKind, PictureSpec::Bitmap}},
            {"wbitmap", {&Reader::pictureKind, PictureSpec::Bitmap}},
            {"picw", {&Reader::pictureMeasure, Picw}},
            {"pich", {&Reader::pictureMeasure, Pich}},
            {"picwgoal", {&Reader::pictureMeasure, Goalw}},
            {"pichgoal", {&Reader::pictureMeasure, Goalh}},
            {"picscalex", {&Reader::pictureMeasure, Scalex}},
            {"picscaley", {&Reader::pictureMeasure, Scaley}},
        };
        for (const char* d : kHiddenDestinations)
            t.emplace(d, Action{&Reader::destination, int(Dest::Skip)});
        return t;
    }

    void picture(int, const Token&)
    {
        // A picture needs a group of its own to end in; one inside another,
        // or past the nesting cap, is skipped as before.
        if (m_overflow > 0 || m_pictDepth != 0 || m_stack.size() <= 1) {
            st().dest = Dest::Skip;
            return;
        }
        st().dest = Dest::Pict;
        m_pictDepth = m_stack.size();
        m_pictStart = m_groupFresh ? m_groupStart : -1;
        m_pictWordEnd = m_tok->position();
        m_pict = PictureSpec{};
        m_pictData.clear();
        m_pictNibble = -1;
        m_pictBinary.clear();
    }
    void pictureKind(int kind, const Token&) { m_pict.kind = PictureSpec::Kind(kind); }
    void pictureMeasure(int which, const Token& t)
    {
        const int v = std::max(0, t.param);
        switch (PictureWord(which)) {
        case Picw:
            m_pict.picw = v;
            return;
        case Pich:
            m_pict.pich = v;
            return;
        case Goalw:
            m_pict.goalw = v;
            return;
        case Goalh:
            m_pict.goalh = v;
            return;
        case Scalex:
            m_pict.scalex = v;
            return;
        case Scaley:
            m_pict.scaley = v;
            return;
        case Kind:
            return;
        }
    }
    void pictureHex(const char* data, int size)
    {
        for (int i = 0; i < size; ++i) {
            const char c = data[i];
            const int h = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (h < 0)
                continue; // blanks between the digits
            if (m_pictNibble < 0) {
                m_pictNibble = h;
            } else {
                m_pictData.append(char(m_pictNibble * 16 + h));
                m_pictNibble = -1;
            }
        }
    }
    void pictureBinary(const Token& t)
    {
        const qsizetype at = t.data - m_input->constData();
        m_pictBinary.emplace_back(at, at + t.size);
        if (st().dest == Dest::Pict)
            m_pictData.append(t.data, t.size);
    }
    // The picture's group has just closed: the image goes in where the
    // group stood, in the text's format there.
    void finishPicture()
    {
        m_pictDepth = 0;
        const qsizetype end = m_tok->position();
        const QByteArray group = m_pictStart >= 0
                                     ? asciiGroup(*m_input, m_pictStart, end, m_pictBinary)
                                     : "{\\pict " + asciiGroup(*m_input, m_pictWordEnd, end, m_pictBinary);
        if (st().dest != Dest::Text || st().ch.hidden)
            return;
        const std::optional<QTextImageFormat> f =
            readPicture(m_cur.document(), m_pict, m_pictData, group, charFormat());
        if (!f)
            return;
        if (m_pendingPar)
            breakParagraph();
        flushRun();
        m_cur.insertImage(*f);
    }

    QTextCursor& m_cur;
    bool m_whole;
    const Tokenizer* m_tok = nullptr;
    const QByteArray* m_input = nullptr;
    // Where the group opened last starts, and whether it is still open.
    qsizetype m_groupStart = -1;
    bool m_groupFresh = false;

    // The picture being read: the stack size of its group (0: none), where
    // the group and its \pict word end in the input, and what it said.
    size_t m_pictDepth = 0;
    qsizetype m_pictStart = -1;
    qsizetype m_pictWordEnd = 0;
    PictureSpec m_pict;
    QByteArray m_pictData;
    int m_pictNibble = -1;
    std::vector<std::pair<qsizetype, qsizetype>> m_pictBinary;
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
    QByteArray m_fontName; // bytes not yet decoded
    QString m_fontNameText;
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

    static constexpr int kNoFont = -1; // font numbers are never negative here
    int m_codePageFont = kNoFont;
    int m_codePage = 1252;
    Decoders m_decoders;
    QByteArray m_bytes;
    int m_bytesCodePage = 1252;
    QString m_run;
    QTextCharFormat m_runFormat;
    CharState m_runChar;
    CharState m_cachedChar;
    QTextCharFormat m_cachedFormat;
    bool m_cacheValid = false;
    static constexpr size_t kKnownFormats = 16;
    std::vector<std::pair<CharState, QTextCharFormat>> m_knownFormats;
    bool m_hasRun = false;

    // The block format last built, and the last plain paragraph's format
    // as the document holds it (index -1: none).
    struct BuiltFormat {
        bool valid = false;
        ParaState state;
        QTextBlockFormat format;
    } m_lastBuilt;
    struct PlainFormat {
        int index = -1;
        ParaState state;
        QTextBlockFormat format;
    } m_lastPlain;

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
