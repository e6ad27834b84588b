// SPDX-License-Identifier: GPL-3.0-or-later
// Reads only what a card needs: the first sheet's first two columns. The
// import filters of liborcus build a whole workbook (every sheet, styles,
// formulas, every name looked up in its token tables) and took most of an
// import's time; here its ZIP reader and its plain SAX parser feed handlers
// that look at a few elements and stop at the end of the first sheet.
#include "WorkbookXml.h"
#include "WorkbookCells.h"

#include "ZipPackage.h"

#include <orcus/sax_parser.hpp>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using WorkbookCells::fromUtf8;
using WorkbookCells::kColumns;
using WorkbookCells::kMaxRows;
using WorkbookCells::RowCollector;
using Element = orcus::sax::parser_element;
using Attribute = orcus::sax::parser_attribute;

// Thrown by a handler once it has what it needs: the rest of the part is
// not parsed.
struct Done {};

// Thrown for a part that cannot be had: damaged, or larger than a part may be.
struct BadPart : std::exception {
    const char* what() const noexcept override { return "damaged or oversized part"; }
};

class Package {
public:
    Package(const char* data, size_t size)
    {
        if (!m_zip.open(data, size))
            throw BadPart{};
    }
    // False when the part is not in the package.
    bool read(std::string_view name, ZipPackage::Part& out) const
    {
        switch (m_zip.read(name, out)) {
        case ZipPackage::Read::Ok:
            return true;
        case ZipPackage::Read::Missing:
            return false;
        case ZipPackage::Read::Damaged:
        case ZipPackage::Read::TooLarge:
            break;
        }
        throw BadPart{};
    }

private:
    ZipPackage m_zip;
};

// Passes the parser's calls on, checking that each element closes the one
// that is open (the plain parser only counts them), so that damaged markup
// is refused as the import filters refused it.
template <typename Handler> class Checked {
public:
    explicit Checked(Handler& h) : m_h(h) {}
    void doctype(const orcus::sax::doctype_declaration& d) { m_h.doctype(d); }
    void start_declaration(std::string_view d) { m_h.start_declaration(d); }
    void end_declaration(std::string_view d) { m_h.end_declaration(d); }
    void attribute(const Attribute& a) { m_h.attribute(a); }
    void characters(std::string_view s, bool transient) { m_h.characters(s, transient); }
    void start_element(const Element& e)
    {
        m_open.emplace_back(e.ns, e.name);
        m_h.start_element(e);
    }
    void end_element(const Element& e)
    {
        if (m_open.empty() || m_open.back().first != e.ns || m_open.back().second != e.name)
            throw orcus::sax::malformed_xml_error("element closed out of order", e.end_pos);
        m_open.pop_back();
        m_h.end_element(e);
    }
    bool allClosed() const { return m_open.empty(); }

private:
    Handler& m_h;
    // Names are views into the part, which outlives the parse.
    std::vector<std::pair<std::string_view, std::string_view>> m_open;
};

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "&name;", "&#65;" or "&#x41;" at the start of s.
bool isReference(std::string_view s)
{
    size_t i = 1;
    if (s.size() > 2 && s[1] == '#') {
        const bool hex = s[2] == 'x';
        i = hex ? 3 : 2;
        const size_t first = i;
        while (i < s.size() &&
               (hex ? std::isxdigit(static_cast<unsigned char>(s[i])) != 0 : s[i] >= '0' && s[i] <= '9'))
            ++i;
        return i > first && i < s.size() && s[i] == ';';
    }
    while (i < s.size() && isNameChar(s[i]))
        ++i;
    return i > 1 && i < s.size() && s[i] == ';';
}

// What the parser needs to find before the end of a part, as it looks for
// it without checking for the end: every tag's '>' and every attribute
// value's closing quote; a reference ended by its ';' (with none it looks
// for one past the value's closing quote and reads on past the part); and
// every comment, character data section, declaration and instruction
// closed (a cut one also stops it on an assertion). One pass over the part.
bool closedEnough(std::string_view xml)
{
    constexpr size_t npos = std::string_view::npos;
    const size_t n = xml.size();
    auto startsAt = [&](size_t at, std::string_view s) { return xml.substr(at, s.size()) == s; };
    // Every '&' in [from, to) starts a whole reference.
    auto references = [&](size_t from, size_t to) {
        const std::string_view range = xml.substr(from, to - from);
        for (size_t a = range.find('&'); a != npos; a = range.find('&', a + 1))
            if (!isReference(xml.substr(from + a, 16)))
                return false;
        return true;
    };
    // The next quote of each kind, found again only once passed, so that a
    // part without one kind is searched for it once.
    size_t nextDouble = 0, nextSingle = 0;
    auto nextQuote = [&](size_t from) {
        if (nextDouble != npos && nextDouble < from)
            nextDouble = xml.find('"', from);
        if (nextSingle != npos && nextSingle < from)
            nextSingle = xml.find('\'', from);
        return std::min(nextDouble, nextSingle);
    };
    nextDouble = xml.find('"');
    nextSingle = xml.find('\'');
    size_t i = 0;
    while (i < n) {
        const size_t lt = xml.find('<', i);
        if (!references(i, lt == npos ? n : lt))
            return false;
        if (lt == npos)
            break;
        i = lt;
        if (startsAt(i, "<!")) {
            const bool comment = startsAt(i, "<!--");
            const bool data = !comment && startsAt(i, "<![CDATA[");
            if (!comment && !data && startsAt(i, "<!["))
                return false;
            // Its closing mark after the opening one ("<!-->" closes nothing).
            const std::string_view close = comment ? "-->" : data ? "]]>" : ">";
            const size_t end = xml.find(close, i + (comment ? 4 : data ? 9 : 2));
            if (end == npos)
                return false;
            i = end + close.size();
            continue;
        }
        // A tag or a declaration: its attribute values quoted to their end,
        // then its '>' (after a '?' for a declaration).
        const bool declaration = startsAt(i, "<?");
        size_t j = i + 1;
        for (;;) {
            const size_t gt = xml.find('>', j);
            if (gt == npos)
                return false;
            const size_t q = nextQuote(j);
            if (q < gt) {
                const size_t end = xml.find(xml[q], q + 1);
                if (end == npos || !references(q + 1, end))
                    return false;
                j = end + 1;
                continue;
            }
            if (!declaration || xml[gt - 1] == '?') {
                i = gt + 1;
                break;
            }
            j = gt + 1;
        }
    }
    return true;
}

// The part ends in zero bytes beyond its size (ZipPackage::Part): the
// parser looks ahead without checking for the end, and stops at a zero.
template <typename Handler> void parse(const ZipPackage::Part& xml, Handler& handler)
{
    if (!closedEnough(xml.view()))
        throw orcus::sax::malformed_xml_error("a reference or markup left open", 0);
    Checked<Handler> checked(handler);
    orcus::sax_parser<Checked<Handler>> parser(xml.data(), xml.size, checked);
    try {
        parser.parse();
    } catch (const Done&) {
        return;
    }
    if (!checked.allClosed())
        throw orcus::sax::malformed_xml_error("part ends inside an element", std::ptrdiff_t(xml.size));
}

// The prefixes a part gives the namespaces it uses, from its root element:
// the plain parser reports prefixes as written, and a writer may choose any.
class Prefixes {
public:
    explicit Prefixes(std::vector<std::string_view> uris) : m_uris(std::move(uris)), m_prefixes(m_uris.size())
    {
        // Until declared otherwise, the customary ones are assumed.
    }
    void setDefault(size_t i, std::string_view prefix) { m_prefixes[i] = std::string(prefix); }
    // Called for each attribute until the root element has started.
    void declare(const Attribute& a)
    {
        std::string_view prefix;
        if (a.ns == "xmlns")
            prefix = a.name;
        else if (!(a.ns.empty() && a.name == "xmlns"))
            return;
        for (size_t i = 0; i < m_uris.size(); ++i)
            if (a.value == m_uris[i])
                m_prefixes[i] = std::string(prefix);
    }
    bool is(size_t i, std::string_view ns) const { return ns == m_prefixes[i]; }

private:
    std::vector<std::string_view> m_uris;
    std::vector<std::string> m_prefixes;
};

bool parseLong(std::string_view s, long& out)
{
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// A count attribute such as number-columns-repeated: at least one, and no
// more than a sheet holds.
long repeatCount(std::string_view s)
{
    long n = 1;
    if (!parseLong(s, n) || n < 1)
        return 1;
    return n > kMaxRows ? kMaxRows : n;
}

QString numberText(std::string_view s)
{
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr == s.data())
        return QString();
    return WorkbookCells::numberText(v);
}

// ---- OpenDocument ---------------------------------------------------------

enum OdsNs { kOffice, kTable, kText };

// content.xml: the first table's rows, and in each row the cells up to the
// second column.
class OdsContent {
public:
    OdsContent()
        : m_ns({"urn:oasis:names:tc:opendocument:xmlns:office:1.0",
                "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
                "urn:oasis:names:tc:opendocument:xmlns:text:1.0"})
    {
        m_ns.setDefault(kOffice, "office");
        m_ns.setDefault(kTable, "table");
        m_ns.setDefault(kText, "text");
    }

    void doctype(const orcus::sax::doctype_declaration&) {}
    void start_declaration(std::string_view) {}
    void end_declaration(std::string_view) {}

    void attribute(const Attribute& a)
    {
        if (!m_rootSeen) {
            m_ns.declare(a);
            return;
        }
        if (m_ns.is(kTable, a.ns)) {
            if (a.name == "number-columns-repeated")
                m_colRepeat = repeatCount(a.value);
            else if (a.name == "number-rows-repeated")
                m_rowRepeat = repeatCount(a.value);
        } else if (m_ns.is(kOffice, a.ns)) {
            if (a.name == "value-type")
                m_valueType.assign(a.value);
            else if (a.name == "value" || a.name == "date-value" || a.name == "boolean-value")
                m_value.assign(a.value);
        } else if (m_ns.is(kText, a.ns) && a.name == "c") {
            m_spaces = repeatCount(a.value);
        }
    }

    void start_element(const Element& e)
    {
        m_rootSeen = true;
        if (m_skip) {
            ++m_skip;
        } else if (!m_inTable) {
            if (isTable(e, "table"))
                m_inTable = true;
        } else if (!m_inCell) {
            if (isTable(e, "table-row")) {
                m_rowCells[0].clear();
                m_rowCells[1].clear();
                m_col = 0;
                m_rowRepeatOfRow = m_rowRepeat;
            } else if (isTable(e, "table-cell") || isTable(e, "covered-table-cell")) {
                m_inCell = true;
                m_cellColRepeat = m_colRepeat;
                m_cellType = m_valueType;
                m_cellValue = m_value;
                m_text.clear();
                m_paragraphs = 0;
            } else if (!isTable(e, "table-rows") && !isTable(e, "table-header-rows") &&
                       !isTable(e, "table-row-group")) {
                // Columns, a nested table, and the like hold no row of this one.
                m_skip = 1;
            }
        } else if (m_col >= kColumns) {
            // Past the second column nothing is kept.
            m_skip = 1;
        } else if (m_paragraphDepth == 0) {
            if (m_ns.is(kText, e.ns) && (e.name == "p" || e.name == "h")) {
                if (m_paragraphs++)
                    m_text.append("\n");
                m_paragraphDepth = 1;
            } else {
                // Comments, drawings: not the cell's text.
                m_skip = 1;
            }
        } else {
            ++m_paragraphDepth;
            if (m_ns.is(kText, e.ns)) {
                if (e.name == "s")
                    m_text.appendRepeated(size_t(m_spaces), ' ');
                else if (e.name == "tab")
                    m_text.append("\t");
                else if (e.name == "line-break")
                    m_text.append("\n");
            }
        }
        m_colRepeat = 1;
        m_rowRepeat = 1;
        m_spaces = 1;
        m_valueType.clear();
        m_value.clear();
    }

    void end_element(const Element& e)
    {
        if (m_skip) {
            --m_skip;
        } else if (m_paragraphDepth) {
            --m_paragraphDepth;
        } else if (m_inCell) {
            endCell();
        } else if (m_inTable) {
            if (isTable(e, "table-row"))
                endRow();
            else if (isTable(e, "table"))
                throw Done{};
        }
    }

    void characters(std::string_view s, bool)
    {
        if (m_paragraphDepth && !m_skip)
            m_text.append(s);
    }

    SheetRows takeRows() { return m_rows.take(); }
    long notKept() const { return m_rows.notKept(); }

private:
    bool isTable(const Element& e, std::string_view name) const
    {
        return e.name == name && m_ns.is(kTable, e.ns);
    }

    void endCell()
    {
        m_inCell = false;
        if (m_col < kColumns) {
            const QString text = cellText();
            for (long c = m_col; c < kColumns && c < m_col + m_cellColRepeat; ++c)
                m_rowCells[c] = text;
        }
        m_col += m_cellColRepeat;
    }

    QString cellText() const
    {
        const std::string_view type = m_cellType;
        if (type == "float" || type == "percentage" || type == "currency")
            return numberText(m_cellValue);
        if (type == "boolean")
            return WorkbookCells::boolText(m_cellValue == "true");
        if (type == "date")
            return dateText(m_cellValue);
        if (type.empty())
            return QString();
        return fromUtf8(m_text.view());
    }

    // "2024-03-05" or "2024-03-05T13:45:00".
    static QString dateText(std::string_view s)
    {
        int parts[6] = {0, 0, 0, 0, 0, 0};
        double second = 0;
        size_t i = 0;
        for (int p = 0; p < 6 && i < s.size(); ++p) {
            const char* begin = s.data() + i;
            const char* end = s.data() + s.size();
            if (p == 5) {
                std::from_chars(begin, end, second);
                break;
            }
            const auto r = std::from_chars(begin, end, parts[p]);
            if (r.ec != std::errc())
                return QString();
            i = size_t(r.ptr - s.data());
            if (i < s.size())
                ++i; // the separator
        }
        return WorkbookCells::dateText(parts[0], parts[1], parts[2], parts[3], parts[4], second);
    }

    void endRow()
    {
        if (!m_rowCells[0].isEmpty() || !m_rowCells[1].isEmpty())
            for (long r = m_row; r < m_row + m_rowRepeatOfRow && r < kMaxRows; ++r)
                for (int c = 0; c < kColumns; ++c)
                    m_rows.put(r, c, m_rowCells[c]);
        m_row += m_rowRepeatOfRow;
        if (m_row >= kMaxRows)
            throw Done{};
    }

    Prefixes m_ns;
    bool m_rootSeen = false;
    // The attributes of the element about to start.
    long m_colRepeat = 1;
    long m_rowRepeat = 1;
    long m_spaces = 1;
    std::string m_valueType;
    std::string m_value;

    bool m_inTable = false;
    bool m_inCell = false;
    int m_skip = 0; // depth inside an element whose content is not read
    int m_paragraphDepth = 0;
    long m_row = 0;
    long m_rowRepeatOfRow = 1;
    long m_col = 0;
    long m_cellColRepeat = 1;
    std::string m_cellType;
    std::string m_cellValue;
    WorkbookCells::CellText m_text;
    int m_paragraphs = 0;
    QString m_rowCells[kColumns];
    RowCollector m_rows;
};

// ---- Office Open XML ------------------------------------------------------

constexpr std::string_view kMainNs[] = {"http://schemas.openxmlformats.org/spreadsheetml/2006/main",
                                        "http://purl.oclc.org/ooxml/spreadsheetml/main"};
constexpr std::string_view kRelNs[] = {"http://schemas.openxmlformats.org/officeDocument/2006/relationships",
                                       "http://purl.oclc.org/ooxml/officeDocument/relationships"};

// The handlers' parts that every one of them leaves alone.
struct QuietHandler {
    void doctype(const orcus::sax::doctype_declaration&) {}
    void start_declaration(std::string_view) {}
    void end_declaration(std::string_view) {}
};

// A part whose elements are in the spreadsheet namespace (and relationship
// ids in theirs).
class SpreadsheetPart : public QuietHandler {
public:
    SpreadsheetPart() : m_ns({kMainNs[0], kMainNs[1], kRelNs[0], kRelNs[1]})
    {
        m_ns.setDefault(0, "");
        m_ns.setDefault(1, "\x01"); // matches no prefix until declared
        m_ns.setDefault(2, "r");
        m_ns.setDefault(3, "\x01");
    }

protected:
    // Whether the attribute is a namespace declaration of the root element.
    bool declare(const Attribute& a)
    {
        if (m_rootSeen)
            return false;
        m_ns.declare(a);
        return true;
    }
    void rootSeen() { m_rootSeen = true; }
    bool isMain(const Element& e, std::string_view name) const
    {
        return e.name == name && (m_ns.is(0, e.ns) || m_ns.is(1, e.ns));
    }
    bool isRel(std::string_view ns) const { return m_ns.is(2, ns) || m_ns.is(3, ns); }

private:
    Prefixes m_ns;
    bool m_rootSeen = false;
};

// xl/workbook.xml: the relationship id of the first sheet.
class XlsxWorkbook : public SpreadsheetPart {
public:
    void attribute(const Attribute& a)
    {
        if (!declare(a) && a.name == "id" && isRel(a.ns))
            m_id.assign(a.value);
    }
    void start_element(const Element& e)
    {
        rootSeen();
        if (isMain(e, "sheet"))
            throw Done{};
        m_id.clear();
    }
    void end_element(const Element&) {}
    void characters(std::string_view, bool) {}

    std::string m_id; // of the last element started: the first sheet once done
};

// A relationships part: the targets by id, and the target of a type.
class Relationships : public QuietHandler {
public:
    void attribute(const Attribute& a)
    {
        if (a.name == "Id")
            m_id.assign(a.value);
        else if (a.name == "Target")
            m_target.assign(a.value);
        else if (a.name == "Type")
            m_type.assign(a.value);
    }
    void start_element(const Element& e)
    {
        if (e.name == "Relationship")
            m_all.push_back({m_id, m_target, m_type});
        m_id.clear();
        m_target.clear();
        m_type.clear();
    }
    void end_element(const Element&) {}
    void characters(std::string_view, bool) {}

    std::string targetOfId(std::string_view id) const
    {
        for (const Rel& r : m_all)
            if (r.id == id)
                return r.target;
        return {};
    }
    // The type's last segment, e.g. "officeDocument" or "sharedStrings".
    std::string targetOfType(std::string_view kind) const
    {
        for (const Rel& r : m_all) {
            const std::string_view type = r.type;
            if (type.size() > kind.size() && type.substr(type.size() - kind.size()) == kind &&
                type[type.size() - kind.size() - 1] == '/')
                return r.target;
        }
        return {};
    }

private:
    struct Rel {
        std::string id, target, type;
    };
    std::string m_id, m_target, m_type;
    std::vector<Rel> m_all;
};

// Text of <t> elements, leaving out phonetic readings (<rPh>): shared by the
// shared strings and the cells' inline strings.
class RunText {
public:
    void start(const Element& e, bool isT, bool isPhonetic)
    {
        (void)e;
        if (isPhonetic)
            ++m_phonetic;
        else if (isT && !m_phonetic)
            m_inT = true;
    }
    void end(bool isT, bool isPhonetic)
    {
        if (isPhonetic)
            --m_phonetic;
        else if (isT)
            m_inT = false;
    }
    void characters(std::string_view s)
    {
        if (m_inT)
            m_text.append(s);
    }
    WorkbookCells::CellText m_text;

private:
    int m_phonetic = 0;
    bool m_inT = false;
};

// xl/sharedStrings.xml: each <si>'s text, its rich-text runs joined.
class XlsxSharedStrings : public SpreadsheetPart {
public:
    void attribute(const Attribute& a) { declare(a); }
    void start_element(const Element& e)
    {
        rootSeen();
        if (isMain(e, "si")) {
            m_inItem = true;
            m_run.m_text.clear();
        } else if (m_inItem) {
            m_run.start(e, isMain(e, "t"), isMain(e, "rPh"));
        }
    }
    void end_element(const Element& e)
    {
        if (isMain(e, "si")) {
            m_inItem = false;
            m_strings.push_back(fromUtf8(m_run.m_text.view()));
        } else if (m_inItem) {
            m_run.end(isMain(e, "t"), isMain(e, "rPh"));
        }
    }
    void characters(std::string_view s, bool) { m_run.characters(s); }

    std::vector<QString> m_strings;

private:
    bool m_inItem = false;
    RunText m_run;
};

// A worksheet: the cells of the first two columns.
class XlsxSheet : public SpreadsheetPart {
public:
    explicit XlsxSheet(const std::vector<QString>& strings) : m_strings(strings) {}

    void attribute(const Attribute& a)
    {
        if (declare(a) || !a.ns.empty())
            return;
        if (a.name == "r")
            m_ref.assign(a.value);
        else if (a.name == "t")
            m_type.assign(a.value);
    }
    void start_element(const Element& e)
    {
        rootSeen();
        if (m_inCell) {
            if (m_col < kColumns) {
                if (isMain(e, "v")) {
                    m_inValue = true;
                } else if (isMain(e, "is")) {
                    m_inInline = true;
                } else if (m_inInline) {
                    m_run.start(e, isMain(e, "t"), isMain(e, "rPh"));
                }
            }
        } else if (isMain(e, "c")) {
            startCell();
        } else if (isMain(e, "row")) {
            long r = 0;
            m_row = !m_ref.empty() && parseLong(m_ref, r) && r > 0 ? r - 1 : m_row + 1;
            m_col = -1;
        }
        m_ref.clear();
        m_type.clear();
    }
    void end_element(const Element& e)
    {
        if (m_inCell) {
            if (isMain(e, "c"))
                endCell();
            else if (isMain(e, "v"))
                m_inValue = false;
            else if (isMain(e, "is"))
                m_inInline = false;
            else if (m_inInline)
                m_run.end(isMain(e, "t"), isMain(e, "rPh"));
        } else if (isMain(e, "sheetData")) {
            throw Done{};
        }
    }
    void characters(std::string_view s, bool)
    {
        if (m_inValue)
            m_value.append(s);
        else if (m_inInline)
            m_run.characters(s);
    }

    SheetRows takeRows() { return m_rows.take(); }
    long notKept() const { return m_rows.notKept(); }

private:
    void startCell()
    {
        m_inCell = true;
        m_cellType = m_type;
        m_value.clear();
        m_run.m_text.clear();
        // The column from the cell's name ("B7"), or the next one.
        long col = 0;
        size_t i = 0;
        for (; i < m_ref.size() && i < 4; ++i) {
            const char ch = m_ref[i];
            if (ch >= 'A' && ch <= 'Z')
                col = col * 26 + (ch - 'A' + 1);
            else if (ch >= 'a' && ch <= 'z')
                col = col * 26 + (ch - 'a' + 1);
            else
                break;
        }
        m_col = col > 0 ? col - 1 : m_col + 1;
    }

    void endCell()
    {
        m_inCell = false;
        m_inValue = false;
        m_inInline = false;
        if (m_col >= kColumns || m_row < 0)
            return;
        m_rows.put(m_row, m_col, cellText());
    }

    QString cellText() const
    {
        const std::string_view type = m_cellType;
        if (type == "s") {
            long id = -1;
            return parseLong(m_value.view(), id) && id >= 0 && size_t(id) < m_strings.size()
                       ? m_strings[size_t(id)]
                       : QString();
        }
        if (type == "inlineStr")
            return fromUtf8(m_run.m_text.view());
        if (type == "str")
            return fromUtf8(m_value.view());
        if (type == "b")
            return m_value.empty() ? QString() : WorkbookCells::boolText(m_value.view() != "0");
        if (type == "e")
            return QString();
        return numberText(m_value.view());
    }

    const std::vector<QString>& m_strings;
    std::string m_ref;  // the "r" attribute of the element about to start
    std::string m_type; // its "t"
    long m_row = -1;
    long m_col = -1;
    bool m_inCell = false;
    bool m_inValue = false;
    bool m_inInline = false;
    std::string m_cellType;
    WorkbookCells::CellText m_value;
    RunText m_run;
    RowCollector m_rows;
};

// A target named relative to the part that names it ("worksheets/a.xml"
// from "xl/workbook.xml"), or from the package root when it starts with "/".
std::string resolve(std::string_view base, std::string_view target)
{
    std::string path;
    if (!target.empty() && target.front() == '/') {
        target.remove_prefix(1);
    } else {
        const size_t slash = base.rfind('/');
        if (slash != std::string_view::npos)
            path.assign(base.substr(0, slash + 1));
    }
    while (target.substr(0, 3) == "../") {
        target.remove_prefix(3);
        if (!path.empty())
            path.pop_back();
        const size_t slash = path.rfind('/');
        path.erase(slash == std::string::npos ? 0 : slash + 1);
    }
    path += target;
    return path;
}

// "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
std::string relationshipsOf(std::string_view part)
{
    const size_t slash = part.rfind('/');
    const std::string_view dir =
        slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
    const std::string_view name = slash == std::string_view::npos ? part : part.substr(slash + 1);
    return std::string(dir) + "_rels/" + std::string(name) + ".rels";
}

} // namespace

namespace WorkbookXml {

bool readOds(const char* data, size_t size, SheetRows* rows, long* notKept)
{
    try {
        const Package package(data, size);
        ZipPackage::Part xml;
        // A package without content, as one without sheets, has no cards.
        rows->clear();
        if (!package.read("content.xml", xml))
            return true;
        OdsContent content;
        parse(xml, content);
        *rows = content.takeRows();
        if (notKept)
            *notKept = content.notKept();
        return true;
    } catch (const std::exception&) {
        rows->clear();
        return false;
    }
}

bool readXlsx(const char* data, size_t size, SheetRows* rows, long* notKept)
{
    try {
        const Package package(data, size);
        ZipPackage::Part xml;

        std::string workbookPart = "xl/workbook.xml";
        if (package.read("_rels/.rels", xml)) {
            Relationships root;
            parse(xml, root);
            const std::string target = root.targetOfType("officeDocument");
            if (!target.empty())
                workbookPart = resolve("", target);
        }
        // A package without a workbook, as one without sheets, has no cards.
        rows->clear();
        if (!package.read(workbookPart, xml))
            return true;
        XlsxWorkbook workbook;
        parse(xml, workbook);

        Relationships rels;
        if (package.read(relationshipsOf(workbookPart), xml))
            parse(xml, rels);
        const std::string sheetTarget = rels.targetOfId(workbook.m_id);
        if (workbook.m_id.empty() || sheetTarget.empty())
            return true;

        XlsxSharedStrings strings;
        const std::string stringsTarget = rels.targetOfType("sharedStrings");
        if (!stringsTarget.empty() && package.read(resolve(workbookPart, stringsTarget), xml))
            parse(xml, strings);

        if (!package.read(resolve(workbookPart, sheetTarget), xml))
            return false;
        XlsxSheet sheet(strings.m_strings);
        parse(xml, sheet);
        *rows = sheet.takeRows();
        if (notKept)
            *notKept = sheet.notKept();
        return true;
    } catch (const std::exception&) {
        rows->clear();
        return false;
    }
}

} // namespace WorkbookXml
