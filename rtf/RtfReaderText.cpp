// SPDX-License-Identifier: GPL-3.0-or-later
// Text and its character formats: bytes in the font's code page, \uN,
// special characters, and the runs they go into the document in.
#include "RtfReading.h"

#include "CodePage.h"
#include "RtfFormat.h"

namespace rtf::reading {

void Reader::text(const char* data, int size)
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

void Reader::hex(int value)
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
int Reader::currentCodePage()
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
void Reader::startBytes()
{
    const int cp = currentCodePage();
    if (!m_bytes.isEmpty() && cp != m_bytesCodePage)
        flushBytes();
    m_bytesCodePage = cp;
}

void Reader::addByte(char b)
{
    startBytes();
    m_bytes.append(b);
}

void Reader::decodeBytes()
{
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

bool Reader::hasWindows1252High(const QByteArray& bytes)
{
    for (char b : bytes)
        if (unsigned(static_cast<unsigned char>(b)) - 0x80u < 0x20u)
            return true;
    return false;
}

void Reader::appendText(const QString& s)
{
    if (!s.isEmpty() && startText())
        m_run += s;
}

// Text in the current state follows: the run is the one it joins.
// False where text is not shown.
bool Reader::startText()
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

void Reader::appendChar(char16_t c)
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

void Reader::flushRun()
{
    if (!m_run.isEmpty()) {
        repairSurrogates(m_run);
        m_cur.insertText(m_run, m_runFormat);
    }
    m_run.resize(0); // keeps its buffer for the next run
}

void Reader::repairSurrogates(QString& s)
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

QTextCharFormat Reader::charFormat()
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

Reader::Table Reader::textTable()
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
    skipHiddenDestinations(t);
    t.insert_or_assign("pict", Action{&Reader::picture});
    return t;
}

void Reader::character(int c, const Token&)
{
    appendChar(char16_t(c));
}

void Reader::unicode(int, const Token& t)
{
    if (!t.hasParam)
        return;
    appendChar(unicodeValue(t.param));
    m_skip = st().uc;
}

void Reader::unicodeSkip(int, const Token& t)
{
    st().uc = clampInt(t.param, 0, kMaxUc);
}

void Reader::toggle(int which, const Token& t)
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

void Reader::font(int, const Token& t)
{
    st().ch.font = std::max(0, t.param);
}

void Reader::fontSize(int, const Token& t)
{
    st().ch.halfPoints = t.hasParam ? clampInt(t.param, 2, 3276) : 24;
}

void Reader::colour(int, const Token& t)
{
    st().ch.colour = std::max(0, t.param);
}

void Reader::plain(int, const Token&)
{
    st().ch = CharState{};
}

void Reader::defaultFont(int, const Token& t)
{
    m_deff = std::max(0, t.param);
    m_cacheValid = false;
    m_codePageFont = kNoFont;
}

// arg: the page the word names, or 0 for \ansicpgN.
void Reader::codePage(int page, const Token& t)
{
    if (page != 0)
        m_ansiCodePage = page;
    else if (t.param > 0)
        m_ansiCodePage = t.param;
    m_codePageFont = kNoFont;
}

} // namespace rtf::reading
