// SPDX-License-Identifier: GPL-3.0-or-later
// The first sheet read through liborcus's own import filters, which build a
// whole workbook (every sheet, styles, formulas) through its import
// interfaces. No longer what the program uses; kept as the reference that the
// direct reader (WorkbookXml.cpp) is checked against.
#include "WorkbookFilters.h"
#include "WorkbookCells.h"

#include <orcus/config.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace ss = orcus::spreadsheet;

using WorkbookCells::fromUtf8;
using WorkbookCells::kColumns;
using WorkbookCells::numberText;

// The strings of the workbook, made text once as they arrive: a cell takes a
// shared copy. An OpenDocument cell of several paragraphs reaches here as one
// string per paragraph, and the cell is then given the last one alone; so the
// strings added since the previous cell are kept and joined again when the
// cell is set.
class Strings : public ss::iface::import_shared_strings {
public:
    explicit Strings(bool joinParagraphs) : m_join(joinParagraphs) {}

    size_t append(std::string_view s) override { return push(fromUtf8(s)); }
    size_t add(std::string_view s) override { return push(fromUtf8(s)); }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override
    {
    }
    void append_segment(std::string_view s) override { m_segment += s; }
    size_t commit_segments() override
    {
        const size_t id = push(fromUtf8(m_segment));
        m_segment.clear();
        return id;
    }

    // The text of a cell given the string id.
    QString cellText(size_t id)
    {
        if (id >= m_strings.size()) {
            cellDone();
            return QString();
        }
        QString text;
        if (m_join && id + 1 == m_strings.size() && m_cellFirst < id) {
            for (size_t i = m_cellFirst; i <= id; ++i) {
                if (i > m_cellFirst)
                    text += QLatin1Char('\n');
                text += m_strings[i];
            }
        } else {
            text = m_strings[id];
        }
        cellDone();
        return text;
    }
    // A cell was set: what comes next belongs to the next cell.
    void cellDone() { m_cellFirst = m_strings.size(); }

private:
    size_t push(QString s)
    {
        m_strings.push_back(std::move(s));
        return m_strings.size() - 1;
    }

    bool m_join;
    std::vector<QString> m_strings;
    std::string m_segment; // kept across calls, so its buffer is reused
    size_t m_cellFirst = 0;
};

class Sheet;

// A formula cell: only its result, as the file keeps it, is text for a card.
class Formula : public ss::iface::import_formula {
public:
    explicit Formula(Sheet& sheet) : m_sheet(sheet) {}
    void set_position(ss::row_t row, ss::col_t col) override
    {
        m_row = row;
        m_col = col;
        m_text.clear();
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    void set_result_string(std::string_view value) override { m_text = fromUtf8(value); }
    void set_result_value(double value) override { m_text = numberText(value); }
    void set_result_bool(bool value) override { m_text = WorkbookCells::boolText(value); }
    void set_result_empty() override { m_text.clear(); }
    void commit() override;

private:
    Sheet& m_sheet;
    ss::row_t m_row = 0;
    ss::col_t m_col = 0;
    QString m_text;
};

class Sheet : public ss::iface::import_sheet {
public:
    Sheet(Strings& strings, bool keep) : m_strings(strings), m_keep(keep), m_formula(*this) {}

    ss::iface::import_formula* get_formula() override { return &m_formula; }
    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override
    {
        put(row, col, fromUtf8(s));
        m_strings.cellDone();
    }
    void set_string(ss::row_t row, ss::col_t col, ss::string_id_t id) override
    {
        put(row, col, m_strings.cellText(id));
    }
    void set_value(ss::row_t row, ss::col_t col, double value) override
    {
        put(row, col, numberText(value));
        m_strings.cellDone();
    }
    void set_bool(ss::row_t row, ss::col_t col, bool value) override
    {
        put(row, col, WorkbookCells::boolText(value));
        m_strings.cellDone();
    }
    void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int hour, int minute,
                       double second) override
    {
        put(row, col, WorkbookCells::dateText(year, month, day, hour, minute, second));
        m_strings.cellDone();
    }
    void set_format(ss::row_t, ss::col_t, size_t) override {}
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
    void fill_down_cells(ss::row_t row, ss::col_t col, ss::row_t count) override
    {
        if (!m_keep)
            return;
        const QString text = m_rows.at(row, col);
        for (ss::row_t r = row + 1; r <= row + count; ++r)
            put(r, col, text);
    }
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

    void put(ss::row_t row, ss::col_t col, const QString& text)
    {
        if (m_keep)
            m_rows.put(row, col, text);
    }
    void cellDone() { m_strings.cellDone(); }

    SheetRows takeRows() { return m_rows.take(); }

private:
    Strings& m_strings;
    bool m_keep; // the first sheet; the others are read past
    Formula m_formula;
    WorkbookCells::RowCollector m_rows;
};

void Formula::commit()
{
    m_sheet.put(m_row, m_col, m_text);
    m_sheet.cellDone();
}

// Cell names of the A1 kind, as Office Open XML writes them ("B3", "$C$10",
// "A1:B2"); a sheet name in front is not needed for the cells of a sheet.
class A1Names : public ss::iface::import_reference_resolver {
public:
    ss::src_address_t resolve_address(std::string_view text) override
    {
        const size_t bang = text.rfind('!');
        if (bang != std::string_view::npos)
            text.remove_prefix(bang + 1);
        ss::src_address_t a{0, 0, 0};
        size_t i = 0;
        if (i < text.size() && text[i] == '$')
            ++i;
        long col = 0;
        const size_t colStart = i;
        for (; i < text.size() && ((text[i] >= 'A' && text[i] <= 'Z') || (text[i] >= 'a' && text[i] <= 'z'));
             ++i) {
            col = col * 26 + ((text[i] | 0x20) - 'a' + 1);
            if (col > 16384)
                throw std::invalid_argument("column out of range");
        }
        if (i < text.size() && text[i] == '$')
            ++i;
        long row = 0;
        const size_t rowStart = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            row = row * 10 + (text[i] - '0');
            if (row > 1048576)
                throw std::invalid_argument("row out of range");
        }
        if (i == colStart || i == rowStart || i != text.size() || row == 0)
            throw std::invalid_argument("not a cell name");
        a.column = ss::col_t(col - 1);
        a.row = ss::row_t(row - 1);
        return a;
    }
    ss::src_range_t resolve_range(std::string_view text) override
    {
        const size_t colon = text.find(':');
        if (colon == std::string_view::npos) {
            const ss::src_address_t a = resolve_address(text);
            return {a, a};
        }
        return {resolve_address(text.substr(0, colon)), resolve_address(text.substr(colon + 1))};
    }
};

class Factory : public ss::iface::import_factory {
public:
    explicit Factory(bool joinParagraphs) : m_strings(joinParagraphs) {}

    ss::iface::import_shared_strings* get_shared_strings() override { return &m_strings; }
    ss::iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override
    {
        return &m_a1;
    }
    ss::iface::import_sheet* append_sheet(ss::sheet_t index, std::string_view name) override
    {
        m_sheets.push_back(std::make_unique<Sheet>(m_strings, m_sheets.empty()));
        m_names.push_back(std::string(name));
        (void)index;
        return m_sheets.back().get();
    }
    ss::iface::import_sheet* get_sheet(std::string_view name) override
    {
        for (size_t i = 0; i < m_names.size(); ++i)
            if (m_names[i] == name)
                return m_sheets[i].get();
        return nullptr;
    }
    ss::iface::import_sheet* get_sheet(ss::sheet_t index) override
    {
        return index >= 0 && size_t(index) < m_sheets.size() ? m_sheets[size_t(index)].get() : nullptr;
    }
    void finalize() override {}

    SheetRows firstSheetRows() { return m_sheets.empty() ? SheetRows() : m_sheets.front()->takeRows(); }

private:
    Strings m_strings;
    A1Names m_a1;
    std::vector<std::unique_ptr<Sheet>> m_sheets;
    std::vector<std::string> m_names;
};

} // namespace

bool WorkbookFilters::readFirstSheet(const char* data, size_t size, bool ods, SheetRows* rows)
{
    try {
        Factory factory(ods);
        std::unique_ptr<orcus::iface::import_filter> filter;
        if (ods)
            filter = std::make_unique<orcus::orcus_ods>(&factory);
        else
            filter = std::make_unique<orcus::orcus_xlsx>(&factory);
        // The OpenDocument reader parses on a thread of its own. Its one-thread
        // mode (ORCUS_ODS_USE_THREADS=0) would be faster, but in 0.17 it
        // crashes on any cell text with a character reference such as &amp;.
        // The parser's check of every element against the schema's nesting
        // is a debugging aid; a file it would refuse still fails to parse.
        orcus::config cfg(ods ? orcus::format_t::ods : orcus::format_t::xlsx);
        cfg.structure_check = false;
        filter->set_config(cfg);
        filter->read_stream(std::string_view(data, size));
        *rows = factory.firstSheetRows();
        return true;
    } catch (const std::exception&) {
        rows->clear();
        return false;
    }
}
