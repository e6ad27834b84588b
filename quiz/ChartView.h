#pragma once
// A progress chart on screen and on paper, drawn from its table: lines and
// bars through Qt Charts, the grid and the calendar painted here, every
// value also written as a number, colours from a scale that reads the same
// to colour-blind eyes and in grey.
#include "ProgressCharts.h"

#include <QColor>
#include <QWidget>

class QChart;
class QPagedPaintDevice;
class QPainter;
class QTableWidget;

namespace charts {

// The cividis scale: dark blue (0) to yellow (1), even in lightness.
QColor scaleColour(double share);
// Black or white, whichever reads better on the colour.
QColor textColourOn(const QColor& background);
// Lines told apart by colour-blind readers: the Okabe-Ito colours, and after
// them dashes.
QColor lineColour(int series);

// The grid and the calendar: cells coloured by value, each with its number.
class CellChart : public QWidget {
    Q_OBJECT
public:
    CellChart(progress::ChartTable table, QWidget* parent);
    const progress::ChartTable& table() const { return m_table; }
    // The text written in a cell (row, column as the table has them; for
    // the calendar, column 0 of each day's row); empty for no value.
    QString cellText(int row, int column) const;
    // Draws the chart into rect, on screen or on paper.
    void paintInto(QPainter& p, const QRectF& rect) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    progress::ChartTable m_table;
};

// The widget that shows the table's chart; its accessible name is the
// chart's title and its description the summary.
QWidget* makeChart(const progress::ChartTable& table, QWidget* parent);
// The Qt Charts chart inside a widget made by makeChart, if it is one.
QChart* chartOf(QWidget* chartWidget);

// The table beside the chart, with the same numbers.
QTableWidget* makeTable(const progress::ChartTable& table, QWidget* parent);

// The chart, its title, summary and table on pages of device: as many
// pages as the rows need, unless they fit on one with a smaller type (down
// to a legible least), as a class's grid does. Returns the pages printed.
int printChart(QPagedPaintDevice& device, QWidget* chartWidget, const progress::ChartTable& table);

// The chart as a picture, at the screen's scale.
QImage chartImage(QWidget* chartWidget);

} // namespace charts
