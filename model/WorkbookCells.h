// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SheetRows.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <string>
#include <string_view>

// What both workbook readers make of a cell, so that they give the same text.
namespace WorkbookCells {

// Only the cells a card can use are kept: the first two columns.
constexpr int kColumns = 2;
// The largest sheet either format allows.
constexpr long kMaxRows = 1048576;
// Rows with text kept: a heading and the most cards a quiz can take (100
// lists of 99). Rows with text past them are only counted.
constexpr long kMaxRowsWithText = 100 * 99 + 1;
// The most UTF-8 bytes kept of a cell: more than any card side can hold
// (65,535 bytes of RTF), so a cell cut here is still refused as too long.
constexpr size_t kMaxCellBytes = size_t(4) * 65536;

// A cell's text as it comes in pieces, kept within kMaxCellBytes so that
// what a card makes of it stays the same: blanks are held back until text
// follows them (blanks at either end are trimmed from a card side anyway),
// and a cell whose text goes past the limit is cut and ends in a letter, so
// that it is still too long for a card once trimmed.
class CellText {
public:
    void append(std::string_view s)
    {
        while (!s.empty()) {
            size_t run = 0;
            while (run < s.size() && !isBlank(s[run]))
                ++run;
            if (run) {
                appendText(s.substr(0, run));
                s.remove_prefix(run);
            }
            size_t blanks = 0;
            while (blanks < s.size() && isBlank(s[blanks]))
                ++blanks;
            if (blanks) {
                appendBlanks(s.substr(0, blanks));
                s.remove_prefix(blanks);
            }
        }
    }
    void appendRepeated(size_t count, char blank)
    {
        const size_t room = kMaxCellBytes + 1 - std::min(m_pending.size(), kMaxCellBytes + 1);
        m_pending.append(std::min(count, room), blank);
    }
    void clear()
    {
        m_text.clear();
        m_pending.clear();
        m_cut = false;
    }
    bool empty() const { return m_text.empty() && m_pending.empty(); }
    // The text, with the blanks at its end as far as they fit.
    std::string_view view() const
    {
        if (!m_cut && !m_pending.empty() && m_text.size() + m_pending.size() <= kMaxCellBytes) {
            m_text += m_pending;
            m_pending.clear();
        }
        return m_text;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void appendBlanks(std::string_view s)
    {
        const size_t room = kMaxCellBytes + 1 - std::min(m_pending.size(), kMaxCellBytes + 1);
        m_pending.append(s.substr(0, room));
    }
    void appendText(std::string_view s)
    {
        if (m_cut)
            return;
        // Blanks before any text are trimmed whatever their number.
        if (m_text.empty() && m_pending.size() > kMaxCellBytes)
            m_pending.clear();
        if (m_text.size() + m_pending.size() + s.size() <= kMaxCellBytes) {
            m_text += m_pending;
            m_pending.clear();
            m_text += s;
            return;
        }
        m_text += m_pending.substr(0, kMaxCellBytes - std::min(kMaxCellBytes, m_text.size()));
        m_pending.clear();
        if (m_text.size() < kMaxCellBytes)
            m_text += s.substr(0, kMaxCellBytes - m_text.size());
        m_text.back() = 'x';
        m_cut = true;
    }

    // Mutable: the blanks held back join the text when it is looked at.
    mutable std::string m_text;
    mutable std::string m_pending; // blanks not yet known to be inside the text
    bool m_cut = false;
};

inline QString fromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

inline QString numberText(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

inline QString boolText(bool v)
{
    return v ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

inline QString dateText(int year, int month, int day, int hour, int minute, double second)
{
    QString text = QStringLiteral("%1-%2-%3")
                       .arg(year, 4, 10, QLatin1Char('0'))
                       .arg(month, 2, 10, QLatin1Char('0'))
                       .arg(day, 2, 10, QLatin1Char('0'));
    if (hour != 0 || minute != 0 || second != 0)
        text +=
            QStringLiteral(" %1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
    return text;
}

// The first two columns' cells by position; rows before the last one with
// text are kept even when empty, so that row numbers stay as in the sheet.
class RowCollector {
public:
    void put(long row, long col, const QString& text)
    {
        if (col < 0 || col >= kColumns || row < 0 || row >= kMaxRows)
            return;
        const bool empty = size_t(row) >= m_rows.size() || m_rows[size_t(row)].isEmpty();
        if (empty) {
            if (text.isEmpty())
                return;
            if (m_withText >= kMaxRowsWithText) {
                // Counted once however many of its cells come.
                if (row != m_lastNotKept)
                    ++m_notKept;
                m_lastNotKept = row;
                return;
            }
            ++m_withText;
        }
        if (size_t(row) >= m_rows.size())
            m_rows.resize(size_t(row) + 1);
        QStringList& cells = m_rows[size_t(row)];
        if (col >= cells.size()) {
            if (text.isEmpty())
                return;
            cells.reserve(kColumns);
            while (cells.size() <= col)
                cells.append(QString());
        }
        cells[col] = text;
    }
    // The text put at a place so far, empty when none.
    QString at(long row, long col) const
    {
        return row >= 0 && size_t(row) < m_rows.size() ? m_rows[size_t(row)].value(col) : QString();
    }
    // The rows with their trailing empty cells dropped.
    SheetRows take()
    {
        for (QStringList& cells : m_rows)
            while (!cells.isEmpty() && cells.back().isEmpty())
                cells.removeLast();
        return std::move(m_rows);
    }
    // Rows with text past kMaxRowsWithText.
    long notKept() const { return m_notKept; }

private:
    SheetRows m_rows;
    long m_withText = 0;
    long m_notKept = 0;
    long m_lastNotKept = -1;
};

} // namespace WorkbookCells
