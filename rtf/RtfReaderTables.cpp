// SPDX-License-Identifier: GPL-3.0-or-later
// The font table (names in their code pages, charsets) and the colour
// table, and the decoders of those code pages.
#include "RtfReading.h"

#include "CodePage.h"
#include "RtfFormat.h"

namespace rtf::reading {

// Reads the font and colour tables into m_fonts and m_colours, and decodes code-page bytes both
// for font names and for body text. Control words fill in one pending entry while its name bytes
// gather undecoded, and the ';' that Reader::text() finds commits it. Decoding waits until the
// entry's \fcharset or \cpg can be taken into account. A commit also clears m_cacheValid, so that
// charFormat() builds its formats again from the changed tables.
QString Decoders::decode(int codePage, const QByteArray& bytes)
{
    if (codePage == 1252 || codePage == 0)
        return CodePage::toUnicode(bytes);
    auto it = m_decoders.find(codePage);
    if (it == m_decoders.end()) {
        // Stateless: half of a double-byte character at the end of one call is not kept to be
        // joined to the next call's bytes.
        auto d = std::make_unique<QStringDecoder>(nameFor(codePage).constData(),
                                                  QStringConverter::Flag::Stateless);
        // The null pointer is stored too, so an unsupported page is looked up once and then falls
        // back to CodePage::toUnicode().
        if (!d->isValid())
            d.reset();
        it = m_decoders.emplace(codePage, std::move(d)).first;
    }
    if (!it->second)
        return CodePage::toUnicode(bytes);
    return it->second->decode(bytes);
}

QByteArray Decoders::nameFor(int cp)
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
        // Most Windows pages follow this pattern: 1251 becomes "windows-1251".
        return "windows-" + QByteArray::number(cp);
    }
}

void Reader::commitFont()
{
    // -1 means no entry is open; a ';' then stores nothing and only resets the fields.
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
            // currentCodePage() may have answered for this number before the font was known.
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
int Reader::fontEntryCodePage() const
{
    // 0 means the document's page: flushFontName() replaces it at once, while commitFont() stores
    // it for currentCodePage() to resolve at lookup.
    return m_fontCodePage ? m_fontCodePage : codePageForCharset(m_fontCharset);
}

// A name may mix bytes of the font's code page with \u characters.
void Reader::flushFontName()
{
    if (m_fontName.isEmpty())
        return;
    const int cp = fontEntryCodePage();
    m_fontNameText += m_decoders.decode(cp ? cp : m_ansiCodePage, m_fontName);
    m_fontName.clear();
}

void Reader::commitColour()
{
    // An entry without components still takes an index, so \cf numbers stay aligned: ";\red255;"
    // gives 0 automatic and 1 red.
    if (m_colourSet)
        m_colours.push_back(QColor(m_red, m_green, m_blue));
    else
        m_colours.push_back(QColor()); // automatic
    m_cacheValid = false;
    m_red = m_green = m_blue = 0;
    m_colourSet = false;
}

Reader::Table Reader::fontTable()
{
    Table t = {
        {"f", {&Reader::fontEntry}},      {"fcharset", {&Reader::fontCharset}},
        {"cpg", {&Reader::fontCodePage}}, {"u", {&Reader::fontNameUnicode}},
        {"uc", {&Reader::unicodeSkip}},
    };
    skipHiddenDestinations(t);
    return t;
}

void Reader::fontEntry(int, const Token& t)
{
    // The old name must be decoded before the charset and code page are reset below. An entry that
    // had no ';' is then committed here.
    flushFontName();
    if (m_fontNumber >= 0 && !m_fontNameText.trimmed().isEmpty())
        commitFont();
    m_fontNumber = std::max(0, t.param);
    m_fontName.clear();
    m_fontNameText.clear();
    m_fontCharset = 0;
    m_fontCodePage = 0;
}

void Reader::fontCharset(int, const Token& t)
{
    m_fontCharset = clampInt(t.param, 0, 255);
}

void Reader::fontCodePage(int, const Token& t)
{
    m_fontCodePage = std::max(0, t.param);
}

void Reader::fontNameUnicode(int, const Token& t)
{
    if (!t.hasParam)
        return;
    flushFontName();
    m_fontNameText += QChar(unicodeValue(t.param));
    m_skip = st().uc;
}

Reader::Table Reader::colourTable()
{
    return {
        {"red", {&Reader::colourComponent, 0}},
        {"green", {&Reader::colourComponent, 1}},
        {"blue", {&Reader::colourComponent, 2}},
    };
}

void Reader::colourComponent(int which, const Token& t)
{
    (which == 0 ? m_red : which == 1 ? m_green : m_blue) = clampInt(t.param, 0, 255);
    // Set even for a value of 0, so \red0\green0\blue0 is black and not automatic.
    m_colourSet = true;
}

} // namespace rtf::reading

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

} // namespace rtf
