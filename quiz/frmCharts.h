#pragma once
#include "ProgressCharts.h"
#include "WindowKit.h"

#include <memory>

class CommonDialog;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableWidget;

// The progress charts of the open quiz: the class's for the teacher, or one
// student's own. Each chart has its table beside it; the shown chart can be
// printed, saved as PNG or PDF, and its table exported as CSV.
class frmCharts : public CramdeckDialog {
    Q_OBJECT
public:
    // onlyStudent empty: the teacher's window, with the class and every
    // student to choose; otherwise that student's charts alone.
    explicit frmCharts(QWidget* owner, const QString& onlyStudent = QString());
    ~frmCharts() override;

    QLabel* lblHint; // the hover text of the control under the mouse
    QLabel* lblStudent;
    QComboBox* cboStudent;
    QLabel* lblList;
    QComboBox* cboList;
    QLabel* lblPeriod;
    QComboBox* cboPeriod;
    QLabel* lblChart;
    QComboBox* cboChart;
    QLabel* lblNotice;
    QPushButton* cmdPrint;
    QPushButton* cmdSave;
    QPushButton* cmdExport;
    QPushButton* cmdOkay;
    QStackedWidget* stkCharts = nullptr; // one page per chart, as cboChart lists them
    std::unique_ptr<CommonDialog> CommonDialog1;

    progress::Filter filter() const;
    const std::vector<progress::ChartTable>& shownTables() const { return m_tables; }
    // Shows chart i (as the chart box lists them).
    void showChart(int i);
    // The shown chart's widget and table.
    QWidget* currentChart() const;
    QTableWidget* currentTable() const;

    // The button actions, callable from tests as well.
    void printChart();
    void saveChart();
    void exportTable();
    // Writes the shown chart to path: PDF for ".pdf", else PNG. False when
    // it could not be written.
    bool saveChartTo(const QString& path) const;
    bool exportTableTo(const QString& path) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void showCharts();
    void buildTab(int index);
    QString suggestedName(const QString& extension) const;

    QString m_onlyStudent;
    progress::ProgressData m_data;
    std::vector<progress::ChartTable> m_tables;
    std::vector<QWidget*> m_charts;
    std::vector<QTableWidget*> m_tableWidgets;
    bool m_building = false;
};
