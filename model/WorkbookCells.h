// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SheetRows.h"

#include <QLocale>
#include <QString>

#include <string_view>

// What both workbook readers make of a cell, so that they give the same text.
namespace WorkbookCells {

// Only the cells a card can use are kept: the first two columns.
constexpr int kColumns = 2;
// The largest sheet either format allows.
constexpr long kMaxRows = 1048576;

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
        if (size_t(row) >= m_rows.size()) {
            if (text.isEmpty())
                return;
            m_rows.resize(size_t(row) + 1);
        }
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

private:
    SheetRows m_rows;
};

} // namespace WorkbookCells
