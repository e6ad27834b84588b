/*
 * Turns a ChartTable into a chart widget, a table widget, printed pages or an image. Lines and
 * Bars become a Qt Charts view; the other kinds become a CellChart inside a scroll area.
 * CellChart::paintInto does the drawing for screen, paper and picture alike, measuring text for
 * whichever device the painter is on. Printing and imaging look for the CellChart below the widget
 * they are given, so they expect what makeChart returned. The colour functions are shared by both
 * ways of drawing.
 */
#include "ChartView.h"

#include "WindowKit.h"

#include <QAccessible>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDate>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace charts {
namespace {

using progress::ChartKind;
using progress::ChartTable;

// One point of the colour scale. The stops must rise from 0 to 1 without repeats: scaleColour
// takes the first stop not below its share and divides by the distance from the one before.
struct Stop {
    double at;
    QColor colour;
};
// Cividis (Nuñez, Anderton and Renslow, 2018) at five points; between them
// the colour is interpolated, which keeps its even lightness closely enough.
const std::array<Stop, 5> kCividis = {{{0.0, QColor(0x00, 0x20, 0x4D)},
                                       {0.25, QColor(0x41, 0x4D, 0x6B)},
                                       {0.5, QColor(0x7C, 0x7B, 0x78)},
                                       {0.75, QColor(0xBC, 0xAF, 0x6F)},
                                       {1.0, QColor(0xFF, 0xEA, 0x46)}}};

// Okabe and Ito's colours for colour-blind readers (black last).
const std::array<QColor, 8> kLines = {
    QColor(0x00, 0x72, 0xB2), QColor(0xE6, 0x9F, 0x00), QColor(0x00, 0x9E, 0x73), QColor(0xD5, 0x5E, 0x00),
    QColor(0x56, 0xB4, 0xE9), QColor(0xCC, 0x79, 0xA7), QColor(0xF0, 0xE4, 0x42), QColor(0x00, 0x00, 0x00)};

// Light grey, a colour outside the scale, so a cell without a value can't be taken for a low one,
// which is dark blue.
QColor emptyCell()
{
    return QColor(0xF2, 0xF2, 0xF2);
}

QString cellValue(const ChartTable&, const std::optional<double>& v)
{
    if (!v)
        return QString();
    return progress::valueText(*v);
}

// Up to seven days down, weeks across, from the Monday of the first row.
struct CalendarShape {
    int64_t first = 0;
    int weeks = 0;
};
// Rows are consecutive days counted from 1 January 1970, a Thursday. With firstDay 6 (a Wednesday)
// and 10 rows, the last day is 15; their Mondays are 4 and 11, so first is 4 and weeks is (11 - 4)
// / 7 + 1 = 2. With no rows, weeks can come out as 0, which callers guard against with std::max.
CalendarShape calendarShape(const ChartTable& t)
{
    const int64_t first = progress::weekStart(t.firstDay);
    const int64_t last = t.firstDay + int64_t(t.rows.size()) - 1;
    return {first, int((progress::weekStart(last) - first) / 7 + 1)};
}

void describe(QWidget* w, const ChartTable& t)
{
    kit::setAccessibleName(w, t.title);
    kit::setAccessibleDescription(w, t.summary);
}

// The ellipsis counts towards the limit: with most at 28, a text of 29 characters becomes its
// first 27 and the ellipsis.
QString shortLabel(const QString& s, int most)
{
    return s.size() > most ? s.left(most - 1) + QChar(0x2026) : s;
}

// Sets up both axes first, then fills the chart as lines or as bars. The two branches add the axes
// themselves, because the side each axis sits on depends on the way the bars run.
QWidget* makeQtChart(const ChartTable& t, QWidget* parent)
{
    auto* chart = new QChart;
    const QFont base = parent ? parent->font() : QFont();
    QFont title = base;
    title.setBold(true);
    title.setPointSizeF(base.pointSizeF() * 1.2);
    chart->setTitle(t.title);
    chart->setTitleFont(title);
    chart->legend()->setFont(base);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);

    // Days on the axis as "15 Dec"; the table keeps the full date.
    QStringList categories;
    for (const progress::ChartRow& r : t.rows) {
        const QDate d = QDate::fromString(r.label, Qt::ISODate);
        categories << (d.isValid() ? QLocale().toString(d, QStringLiteral("d MMM"))
                                   : shortLabel(r.label, 28));
    }
    auto* axisX = new QBarCategoryAxis;
    axisX->append(categories);
    axisX->setLabelsFont(base);
    if (t.rows.size() > 8)
        axisX->setLabelsAngle(-90);
    auto* axisY = new QValueAxis;
    // Counts get 15 % of headroom for the numbers written above the bars: a maximum of 7 gives
    // 8.05, rounded up to 9. The floor of 1 keeps the range from being empty when every value is
    // 0.
    axisY->setRange(0, t.percent ? 100 : std::max(1.0, std::ceil(t.maxValue * 1.15)));
    axisY->setLabelsFont(base);
    axisY->setLabelFormat(QStringLiteral("%d"));
    if (t.percent)
        axisY->setTitleText(QStringLiteral("%"));
    else
        axisY->applyNiceNumbers(); // whole counts on the ticks

    // Columns past chartedColumns are left to the table; the cell charts, by contrast, draw all
    // columns.
    const int charted = std::min<int>(t.chartedColumns, int(t.columns.size()));
    if (t.kind == ChartKind::Lines) {
        chart->addAxis(axisX, Qt::AlignBottom);
        chart->addAxis(axisY, Qt::AlignLeft);
        for (int c = 0; c < charted; ++c) {
            auto* s = new QLineSeries;
            s->setName(t.columns[c]);
            QPen pen(lineColour(c), 2);
            if (c >= int(kLines.size()))
                pen.setStyle(Qt::PenStyle(Qt::DashLine + (c / int(kLines.size()) - 1) % 4));
            s->setPen(pen);
            s->setPointsVisible(true);
            // The numbers on the line while they can still be read.
            if (size_t(charted) * t.rows.size() <= 24) {
                s->setPointLabelsVisible(true);
                s->setPointLabelsFormat(QStringLiteral("@yPoint"));
                s->setPointLabelsFont(base);
                s->setPointLabelsClipping(false);
            }
            // x is the row's index, which is where the category axis centres that row's label. A
            // missing value adds no point, so the line runs straight from the point before the gap
            // to the one after it.
            for (size_t r = 0; r < t.rows.size(); ++r)
                if (const auto& v = t.rows[r].values[size_t(c)])
                    s->append(double(r), *v);
            // The series has to belong to the chart, and the axes have to be added to it, before
            // attachAxis can link them; the chart takes ownership of the series here.
            chart->addSeries(s);
            s->attachAxis(axisX);
            s->attachAxis(axisY);
        }
        // Past a dozen lines the legend is a list of names the table beside
        // holds better.
        chart->legend()->setVisible(charted > 1 && charted <= 12);
    } else {
        // Long texts read better beside bars.
        bool across = !t.groupHeading.isEmpty();
        // Bars lie across when the rows are grouped or when one label, after shortening, has more
        // than ten characters. Dates such as "15 Dec" stay below that, so charts by day keep
        // upright bars.
        for (const QString& c : categories)
            across = across || c.size() > 10;
        // Many days: numbered from today, every fifth labelled, since a
        // date under each bar has no room.
        const bool manyDays = !across && t.rows.size() > 12;
        QAbstractBarSeries* series =
            across ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries) : new QBarSeries;
        for (int c = 0; c < charted; ++c) {
            auto* set = new QBarSet(t.columns[c]);
            set->setColor(lineColour(c));
            set->setLabelColor(Qt::black);
            set->setLabelFont(base);
            // A bar set matches values to categories by position, so a missing value goes in as 0;
            // leaving it out would move each later bar one row up.
            for (const progress::ChartRow& r : t.rows)
                set->append(r.values[size_t(c)].value_or(0));
            series->append(set);
        }
        series->setLabelsVisible(true);
        series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        series->setLabelsFormat(QStringLiteral("@value"));
        chart->addSeries(series);
        if (across) {
            axisX->setLabelsAngle(0);
            // The first row on top.
            QStringList reversed(categories.rbegin(), categories.rend());
            axisX->setCategories(reversed);
            // A vertical category axis counts from the bottom, so labels and values are both
            // turned round and must stay in step: rows A, B, C with 5, 2, 8 become C, B, A with 8,
            // 2, 5. The values are copied out before the set is emptied.
            for (QBarSet* set : series->barSets()) {
                QList<qreal> values;
                for (int i = set->count() - 1; i >= 0; --i)
                    values << set->at(i);
                set->remove(0, set->count());
                set->append(values);
            }
            chart->addAxis(axisX, Qt::AlignLeft);
            chart->addAxis(axisY, Qt::AlignBottom);
        } else if (manyDays) {
            // Bar i is centred on x = i, so half a unit at each end keeps the first and last bars
            // whole. With 20 rows the axis runs from -0.5 to 19.5 and the ticks, anchored at 0,
            // fall on 0, 5, 10 and 15.
            auto* days = new QValueAxis;
            days->setRange(-0.5, double(t.rows.size()) - 0.5);
            days->setTickType(QValueAxis::TicksDynamic);
            days->setTickAnchor(0);
            days->setTickInterval(5);
            days->setLabelFormat(QStringLiteral("%d"));
            days->setLabelsFont(base);
            days->setTitleText(QCoreApplication::translate("Progress", "Days from today"));
            days->setTitleFont(base);
            // axisX hasn't been added to the chart, so nothing else owns it and it has to be freed
            // here. The !manyDays test further down keeps the pointer from being used again.
            delete axisX;
            chart->addAxis(days, Qt::AlignBottom);
            chart->addAxis(axisY, Qt::AlignLeft);
            series->attachAxis(days);
            series->attachAxis(axisY);
        } else {
            chart->addAxis(axisX, Qt::AlignBottom);
            chart->addAxis(axisY, Qt::AlignLeft);
        }
        if (!manyDays) {
            series->attachAxis(axisX);
            series->attachAxis(axisY);
        }
        chart->legend()->setVisible(charted > 1);
    }
    // The view takes ownership of the chart, and with it of the series and axes, so the caller
    // only has the widget to look after.
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setObjectName(QStringLiteral("chart_") + t.key);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setMinimumSize(320, 240);
    describe(view, t);
    return view;
}

} // namespace

// Shares outside 0 to 1 take the colour at the nearer end. For 0.6 the loop stops at 0.75, f is
// (0.6 - 0.5) / 0.25 = 0.4, and red becomes 124 + (188 - 124) * 0.4 = 149.6, rounded to 150; green
// and blue go the same way.
QColor scaleColour(double share)
{
    share = std::clamp(share, 0.0, 1.0);
    for (size_t i = 1; i < kCividis.size(); ++i) {
        if (share <= kCividis[i].at) {
            const Stop& a = kCividis[i - 1];
            const Stop& b = kCividis[i];
            const double f = (share - a.at) / (b.at - a.at);
            auto mix = [f](int x, int y) { return int(std::lround(x + (y - x) * f)); };
            return QColor(mix(a.colour.red(), b.colour.red()), mix(a.colour.green(), b.colour.green()),
                          mix(a.colour.blue(), b.colour.blue()));
        }
    }
    return kCividis.back().colour;
}

// Weighs the channels by how bright they look, green most. The middle of the scale (7C7B78) comes
// to about 0.48 and takes black; the stop at 0.25 (414D6B) comes to about 0.30 and takes white.
QColor textColourOn(const QColor& background)
{
    const double luma =
        0.2126 * background.redF() + 0.7152 * background.greenF() + 0.0722 * background.blueF();
    return luma > 0.45 ? QColor(Qt::black) : QColor(Qt::white);
}

QColor lineColour(int series)
{
    return kLines[size_t(series) % kLines.size()];
}

// The argument has been moved from once the body runs, so everything here reads m_table. The base
// colour is filled in by Qt before paintEvent, because paintInto draws no background of its own.
CellChart::CellChart(progress::ChartTable table, QWidget* parent) : QWidget(parent), m_table(std::move(table))
{
    setObjectName(QStringLiteral("cells_") + m_table.key);
    describe(this, m_table);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

// Row and column must lie inside the table. The blank for a calendar's zero matches paintInto,
// which draws such a day as an empty cell.
QString CellChart::cellText(int row, int column) const
{
    const auto& v = m_table.rows.at(size_t(row)).values.at(size_t(column));
    // The calendar leaves a day without reviews blank.
    if (m_table.kind == ChartKind::Calendar && v && *v == 0)
        return QString();
    return cellValue(m_table, v);
}

QSize CellChart::sizeHint() const
{
    const QFontMetrics fm(font());
    // Two text lines to a cell's side leave room for the number. The five line heights added below
    // are for the title, the key and the space around them.
    const int cell = fm.height() * 2;
    if (m_table.kind == ChartKind::Calendar) {
        const CalendarShape s = calendarShape(m_table);
        return QSize(fm.horizontalAdvance(QStringLiteral("Wed")) + cell * std::max(s.weeks, 4) + cell,
                     fm.height() * 5 + cell * 7);
    }
    int label = 0;
    for (const progress::ChartRow& r : m_table.rows)
        label = std::max(label, fm.horizontalAdvance(r.label));
    int heading = 0;
    for (const QString& c : m_table.columns)
        heading = std::max(heading, fm.horizontalAdvance(c));
    // Column headings are drawn upright, so their text width counts as height here; the cap keeps
    // one long name from making the whole chart tall.
    heading = std::min(heading, fm.height() * 12);
    return QSize(label + fm.height() + cell * std::max<int>(int(m_table.columns.size()), 2) + cell,
                 fm.height() * 5 + heading + cell * std::max<int>(int(m_table.rows.size()), 2));
}

QSize CellChart::minimumSizeHint() const
{
    // In makeChart's resizable scroll area the cells shrink along with the viewport down to this
    // size; scroll bars appear only below it, since paintInto scales its type to the cells.
    return QSize(160, 120);
}

void CellChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintInto(p, QRectF(rect()));
}

// Puts the title at the top and the colour key at the bottom, and fits the calendar or the grid
// between top and bottom. The painter's state is saved and restored, so printChart can go on with
// its own font and pen.
void CellChart::paintInto(QPainter& p, const QRectF& area) const
{
    const ChartTable& t = m_table;
    p.save();
    QFont base = font();
    p.setFont(base);
    // Measured for the painter's device: a printer has many more dots to the inch than a screen,
    // and screen metrics would make every distance far too small there.
    QFontMetricsF fm(base, p.device());
    const double line = fm.height();
    QFont bold = base;
    bold.setBold(true);
    bold.setPointSizeF(base.pointSizeF() * 1.2);
    p.setFont(bold);
    QRectF titleRect(area.left(), area.top(), area.width(), QFontMetricsF(bold, p.device()).height() * 1.4);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(titleRect, Qt::AlignHCenter | Qt::AlignVCenter, t.title);
    p.setFont(base);
    // The colour key: what a colour stands for, with numbers at its ends.
    const double keyHeight = line * 1.2;
    const QRectF keyRect(area.left() + area.width() * 0.25, area.bottom() - keyHeight, area.width() * 0.5,
                         keyHeight * 0.6);
    const double top = titleRect.bottom() + line * 0.3;
    const double bottom = keyRect.top() - line * 1.2;

    // With a maximum of 0 there is nothing to divide by, and each value takes the colour for 0.
    auto share = [&](double v) { return t.maxValue > 0 ? v / t.maxValue : 0.0; };
    auto drawCell = [&](const QRectF& r, const std::optional<double>& v) {
        const QColor fill = v ? scaleColour(share(*v)) : emptyCell();
        p.fillRect(r, fill);
        p.setPen(QPen(palette().color(QPalette::Base), 1));
        p.drawRect(r);
        if (!v)
            return;
        QFont f = base;
        // Type shrinks to fit the cell but doesn't grow past the base size. With a line height of
        // 20 and a cell 13 high, the factor is 13 / 26, so 12 points become 6. A text still wider
        // than 92 % of the cell is then scaled by its width. The floor of 1 is there because a
        // font can't have a size of 0 or less.
        f.setPointSizeF(
            std::max(1.0, std::min(base.pointSizeF(), base.pointSizeF() * r.height() / (line * 1.3))));
        const QString text = progress::valueText(*v);
        const double w = QFontMetricsF(f, p.device()).horizontalAdvance(text);
        if (w > r.width() * 0.92)
            f.setPointSizeF(std::max(1.0, f.pointSizeF() * r.width() * 0.92 / w));
        p.setFont(f);
        p.setPen(textColourOn(fill));
        p.drawText(r, Qt::AlignCenter, text);
        p.setFont(base);
    };

    if (t.kind == ChartKind::Calendar) {
        const CalendarShape s = calendarShape(t);
        const double left = area.left() + fm.horizontalAdvance(QStringLiteral("Wed ")) + 2;
        const double gridTop = top + line * 1.2;
        // Cells are square, so the tighter direction decides: 700 units across 10 weeks allow 70,
        // 210 units down 7 days allow 30, and the cell is 30.
        const double cell =
            std::max(1.0, std::min((area.right() - left) / std::max(s.weeks, 1), (bottom - gridTop) / 7.0));
        p.setPen(palette().color(QPalette::Text));
        // Every other day is named, Monday, Wednesday, Friday and Sunday, to leave space between
        // them. QLocale numbers the days from 1 for Monday, hence d + 1.
        for (int d = 0; d < 7; d += 2)
            p.drawText(QRectF(area.left(), gridTop + d * cell, left - area.left() - 2, cell),
                       Qt::AlignRight | Qt::AlignVCenter, QLocale().dayName(d + 1, QLocale::ShortFormat));
        int lastMonth = -1;
        for (int w = 0; w < s.weeks; ++w) {
            const QDate monday = QDate(1970, 1, 1).addDays(s.first + w * 7);
            // A month is named over the first column whose Monday falls in it, so one that begins
            // in midweek gets its name a column later.
            if (monday.month() != lastMonth) {
                lastMonth = monday.month();
                p.setPen(palette().color(QPalette::Text));
                p.drawText(QPointF(left + w * cell, gridTop - line * 0.3),
                           QLocale().monthName(monday.month(), QLocale::ShortFormat));
            }
        }
        for (size_t i = 0; i < t.rows.size(); ++i) {
            const int64_t day = t.firstDay + int64_t(i);
            // Days since the first Monday split into column and row: with first 4 and firstDay 6,
            // row 6 is day 12, which gives 8 / 7 = 1 and 8 % 7 = 1, the Tuesday of the second
            // week.
            const int w = int((day - s.first) / 7);
            const int d = int((day - s.first) % 7);
            const auto& v = t.rows[i].values[0];
            drawCell(QRectF(left + w * cell, gridTop + d * cell, cell, cell), v && *v > 0 ? v : std::nullopt);
        }
    } else {
        double label = 0;
        for (const progress::ChartRow& r : t.rows)
            label = std::max(label, fm.horizontalAdvance(r.label));
        // Row names get at most 30 % of the width and column names at most 35 % of the height, so
        // the cells keep most of the room; names that don't fit are cut with an ellipsis.
        label = std::min(label + line * 0.5, area.width() * 0.3);
        double heading = 0;
        for (const QString& c : t.columns)
            heading = std::max(heading, fm.horizontalAdvance(c));
        heading = std::min(heading + line * 0.5, (bottom - top) * 0.35);
        const double left = area.left() + label;
        const double gridTop = top + heading;
        // At least one column and one row, so that an empty table doesn't divide by zero below.
        const int cols = std::max<int>(int(t.columns.size()), 1);
        const int rows = std::max<int>(int(t.rows.size()), 1);
        const double cw = (area.right() - left) / cols;
        // A table with few rows isn't stretched over the whole height: four rows in 400 units
        // would be 100 high, but with columns 50 wide they stop at 60.
        const double ch = std::min((bottom - gridTop) / rows, cw * 1.2);
        // Smaller type when the cells are small, so names still fit.
        QFont small = base;
        small.setPointSizeF(std::max(
            1.0, std::min(base.pointSizeF(), base.pointSizeF() * std::min(ch, cw * 1.5) / (line * 1.1))));
        p.setFont(small);
        p.setPen(palette().color(QPalette::Text));
        for (int c = 0; c < int(t.columns.size()); ++c) {
            p.save();
            // The origin moves to the middle of the column just above the grid. After the quarter
            // turn x points up the page, so the text starts at the grid and reads upwards; restore
            // undoes the turn before the next column.
            p.translate(left + c * cw + cw / 2, gridTop - 2);
            p.rotate(-90);
            const QFontMetricsF sm(small, p.device());
            p.drawText(QRectF(0, -sm.height() / 2, heading, sm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       sm.elidedText(t.columns[c], Qt::ElideRight, heading));
            p.restore();
        }
        for (int r = 0; r < int(t.rows.size()); ++r) {
            const QFontMetricsF sm(small, p.device());
            p.setPen(palette().color(QPalette::Text));
            p.drawText(QRectF(area.left(), gridTop + r * ch, label - 4, ch),
                       Qt::AlignRight | Qt::AlignVCenter,
                       sm.elidedText(t.rows[size_t(r)].label, Qt::ElideRight, label - 4));
            for (int c = 0; c < int(t.columns.size()); ++c)
                drawCell(QRectF(left + c * cw, gridTop + r * ch, cw, ch),
                         t.rows[size_t(r)].values[size_t(c)]);
        }
        p.setFont(base);
    }
    // The key.
    const int steps = 32;
    // Dividing by steps - 1 lets the last strip reach exactly 1, the colour of maxValue written
    // beside it. Each strip is half a unit too wide, so no seams show between them.
    for (int i = 0; i < steps; ++i)
        p.fillRect(QRectF(keyRect.left() + keyRect.width() * i / steps, keyRect.top(),
                          keyRect.width() / steps + 0.5, keyRect.height()),
                   scaleColour(double(i) / (steps - 1)));
    p.setPen(palette().color(QPalette::Text));
    const QString unit = t.percent ? QStringLiteral(" %") : QString();
    p.drawText(QRectF(area.left(), keyRect.top() - line * 0.2, keyRect.left() - area.left() - 4, line),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0") + unit);
    p.drawText(QRectF(keyRect.right() + 4, keyRect.top() - line * 0.2, area.right() - keyRect.right(), line),
               Qt::AlignLeft | Qt::AlignVCenter, progress::valueText(t.maxValue) + unit);
    p.restore();
}

// Returns either a QChartView or a scroll area with the cells inside. Both get the object name
// "chart_" and the key, and chartOf and findChild tell them apart later.
QWidget* makeChart(const ChartTable& t, QWidget* parent)
{
    if (t.kind == ChartKind::Lines || t.kind == ChartKind::Bars)
        return makeQtChart(t, parent);
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("chart_") + t.key);
    auto* cells = new CellChart(t, area);
    cells->setFont(parent ? parent->font() : QFont());
    area->setWidget(cells);
    area->setWidgetResizable(true);
    // The cells take the focus, so a reader hears the chart once.
    area->setFocusPolicy(Qt::NoFocus);
    cells->setFocusPolicy(Qt::StrongFocus);
    describe(area, t);
    return area;
}

// qobject_cast gives null for a null widget as well as for a scroll area, and printChart relies on
// both.
QChart* chartOf(QWidget* w)
{
    auto* view = qobject_cast<QChartView*>(w);
    return view ? view->chart() : nullptr;
}

// One or two leading columns hold the row's name and, if there is a group heading, its group;
// values start at column lead. All columns are shown, including those the chart leaves out.
QTableWidget* makeTable(const ChartTable& t, QWidget* parent)
{
    const bool grouped = !t.groupHeading.isEmpty();
    const int lead = grouped ? 2 : 1;
    auto* table = new QTableWidget(int(t.rows.size()), lead + int(t.columns.size()), parent);
    table->setObjectName(QStringLiteral("table_") + t.key);
    QStringList heading{t.rowHeading};
    if (grouped)
        heading << t.groupHeading;
    heading << t.columns;
    table->setHorizontalHeaderLabels(heading);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab moves on to the next widget instead of going through every cell; the arrow keys still
    // move between cells.
    table->setTabKeyNavigation(false);
    for (int r = 0; r < int(t.rows.size()); ++r) {
        const progress::ChartRow& row = t.rows[size_t(r)];
        table->setItem(r, 0, new QTableWidgetItem(row.label));
        if (grouped)
            table->setItem(r, 1, new QTableWidgetItem(row.group));
        for (int c = 0; c < int(row.values.size()); ++c) {
            auto* item = new QTableWidgetItem(cellValue(t, row.values[size_t(c)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, lead + c, item);
        }
    }
    // Widths from the texts' measures: asking every cell is slow for a class.
    const QFontMetrics fm(table->font());
    const int pad = fm.averageCharWidth() * 2;
    // Value columns are sized for "100.0" or their heading, whichever is wider, without looking at
    // the values. The limit of 40 average characters keeps a long name from pushing the numbers
    // out of sight.
    for (int c = 0; c < heading.size(); ++c) {
        int w = fm.horizontalAdvance(heading[c]);
        if (c < lead)
            for (const progress::ChartRow& row : t.rows)
                w = std::max(w, fm.horizontalAdvance(c == 0 ? row.label : row.group));
        else
            w = std::max(w, fm.horizontalAdvance(QStringLiteral("100.0")));
        table->setColumnWidth(c, std::min(w + pad, fm.averageCharWidth() * 40));
    }
    kit::setAccessibleName(table, QCoreApplication::translate("Progress", "%1: table").arg(t.title));
    kit::setAccessibleDescription(table, t.summary);
    return table;
}

// Lays out title, summary, chart and table from the top down, with y as the running position.
// Returns 0 if the device can't be painted on. A null chartWidget is allowed: the chart's space
// then stays blank.
int printChart(QPagedPaintDevice& device, QWidget* chartWidget, const ChartTable& t)
{
    QPainter p;
    if (!p.begin(&device))
        return 0;
    const QRectF page(0, 0, device.width(), device.height());
    QFont base = chartWidget ? chartWidget->font() : QFont();
    base.setPointSizeF(9);
    QFont titleFont = base;
    titleFont.setBold(true);
    titleFont.setPointSizeF(14);
    p.setFont(titleFont);
    const double titleH = QFontMetricsF(titleFont, &device).height() * 1.3;
    p.drawText(QRectF(page.left(), page.top(), page.width(), titleH), Qt::AlignLeft | Qt::AlignVCenter,
               t.title);
    p.setFont(base);
    // The rectangle offered is taller than needed; boundingRect returns the part the wrapped text
    // fills, and its bottom is where the rest of the page begins.
    QRectF summary = p.boundingRect(QRectF(page.left(), page.top() + titleH, page.width(), page.height()),
                                    Qt::TextWordWrap, t.summary);
    p.drawText(summary, Qt::TextWordWrap, t.summary);
    double y = summary.bottom() + QFontMetricsF(base, &device).height() * 0.5;

    // The table first: smaller type to fit the page's width and half its
    // height, down to a legible least; the chart takes the room above it,
    // at least a quarter of the page, and a table still too long goes on.
    const double avail = page.bottom() - y;
    const bool grouped = !t.groupHeading.isEmpty();
    QStringList heading{t.rowHeading};
    if (grouped)
        heading << t.groupHeading;
    heading << t.columns;
    std::vector<QStringList> cells;
    for (const progress::ChartRow& r : t.rows) {
        QStringList line{shortLabel(r.label, 48)};
        if (grouped)
            line << r.group;
        for (const auto& v : r.values)
            line << cellValue(t, v);
        cells.push_back(line);
    }
    // Each column is as wide as its widest text plus one average character as a gap. A row can't
    // have more entries than heading, since w is indexed by both.
    auto widthsAt = [&](const QFont& f) {
        const QFontMetricsF fm(f, &device);
        std::vector<double> w(size_t(heading.size()), 0);
        for (int c = 0; c < heading.size(); ++c)
            w[size_t(c)] = fm.horizontalAdvance(heading[c]) + fm.averageCharWidth();
        for (const QStringList& line : cells)
            for (int c = 0; c < line.size(); ++c)
                w[size_t(c)] = std::max(w[size_t(c)], fm.horizontalAdvance(line[c]) + fm.averageCharWidth());
        return w;
    };
    auto rowHeightAt = [&](double points) {
        QFont f = base;
        f.setPointSizeF(points);
        return QFontMetricsF(f, &device).height() * 1.15;
    };
    constexpr double kLeast = 4.0;
    QFont f = base;
    std::vector<double> widths = widthsAt(f);
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    // Fits the width first, then the height. A table 1200 wide on a page of 800 goes from 9 to 6
    // points; if its rows then need 900 where half the space is 600, it goes to 6 * 600 / 900 = 4,
    // which is also the least allowed.
    double size = 9.0;
    if (total > page.width())
        size = std::max(kLeast, size * page.width() / total);
    const double lines = double(cells.size() + 1);
    if (rowHeightAt(size) * lines > avail * 0.5)
        size = std::max(kLeast, size * avail * 0.5 / (rowHeightAt(size) * lines));
    const double tableH = rowHeightAt(size) * lines;
    const double gap = QFontMetricsF(base, &device).height();
    // The chart gets what the table leaves, between a quarter and 60 % of the space. With 1000
    // available and a gap of 20, a table of 300 leaves 678, cut to 600; a table of 900 leaves 78,
    // raised to 250, and its rows run on to further pages.
    const double chartH = std::max(avail / 4, std::min(avail * 0.6, avail - tableH - gap - 2));
    const QRectF chartRect(page.left(), y, page.width(), chartH);
    if (chartOf(chartWidget)) {
        // chartOf returns a chart only for a QChartView, which is what makes this cast valid.
        auto* view = static_cast<QChartView*>(chartWidget);
        view->render(&p, chartRect, QRect(), Qt::KeepAspectRatio);
    } else if (auto* cellChart = chartWidget ? chartWidget->findChild<CellChart*>() : nullptr) {
        // On paper the cells are drawn at the printer's resolution.
        cellChart->paintInto(p, chartRect);
    }
    y = chartRect.bottom() + gap;

    f.setPointSizeF(size);
    widths = widthsAt(f);
    // At the least type size the columns can still be wider than the page; they are then all
    // narrowed by the same factor. 1000 units on a page of 800 give 0.8.
    const double scale = std::min(1.0, page.width() / std::accumulate(widths.begin(), widths.end(), 0.0));
    for (double& w : widths)
        w *= scale;
    const double rowH = QFontMetricsF(f, &device).height() * 1.15;
    QFont headFont = f;
    headFont.setBold(true);
    int pages = 1;
    // Draws one row at y and moves y down by a row, so the loop below only has to watch for the
    // page's end. Names go to the left, values to the right so their digits line up.
    auto drawLine = [&](const QStringList& line, bool head) {
        p.setFont(head ? headFont : f);
        double x = page.left();
        for (int c = 0; c < line.size(); ++c) {
            const bool number = c >= (grouped ? 2 : 1);
            p.drawText(QRectF(x, y, widths[size_t(c)] - 2, rowH),
                       (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, line[c]);
            x += widths[size_t(c)];
        }
        y += rowH;
    };
    drawLine(heading, true);
    for (const QStringList& line : cells) {
        // Tested before drawing, so no row is split between pages. The headings are repeated at
        // the top of each new page, which starts without title or chart.
        if (y + rowH > page.bottom()) {
            device.newPage();
            ++pages;
            y = page.top();
            drawLine(heading, true);
        }
        drawLine(line, false);
    }
    p.end();
    return pages;
}

// Needs a widget that isn't null, unlike printChart.
QImage chartImage(QWidget* chartWidget)
{
    if (auto* cells = chartWidget->findChild<CellChart*>()) {
        // The whole grid, not only the part scrolled into view.
        QImage image(cells->size() * cells->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        // The image has device pixels but is painted in the widget's own units: cells of 400 by
        // 300 at a ratio of 2 give 800 by 600 pixels, and paintInto still works in 400 by 300.
        image.setDevicePixelRatio(cells->devicePixelRatioF());
        image.fill(cells->palette().color(QPalette::Base));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        cells->paintInto(p, QRectF(QPointF(0, 0), QSizeF(cells->size())));
        return image;
    }
    return chartWidget->grab().toImage();
}

} // namespace charts
