/*
 * Builds the progress charts window, where three filter boxes pick the data and a fourth picks the
 * chart to look at. The data is loaded once in the constructor. A filter change then runs
 * showCharts(), which asks that data for new tables and makes one empty page per table, and
 * buildTab() fills a page when it is first needed. The tables, the chart and table widgets, the
 * stack's pages and the chart box's entries share one index, so they have to be rebuilt together.
 * Printing, saving and exporting work on the stack's current index.
 */
#include "frmCharts.h"

#include "ChartView.h"
#include "CommonDialog.h"
#include "MessageWindow.h"
#include "SafeFile.h"
#include "SharedState.h"
#include "SheetText.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinter>
#include <QResizeEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>

namespace {
// Places are in twips and become pixels through twipsRect(). The constants are used twice, for the
// first layout and again in resizeEvent(), so both follow a change made here.
constexpr int kClientWidth = 11400;
constexpr int kClientHeight = 7800;
constexpr int kTabsTop = 990;
constexpr int kButtonsTop = 7320;
// QT_TRANSLATE_NOOP just marks the text for the translators. The lookup happens where the text is
// used, and must name the same context, "frmCharts".
constexpr char kNoLog[] = QT_TRANSLATE_NOOP("frmCharts", "No reviews have been recorded for this quiz yet. "
                                                         "The charts show today's marks.");
constexpr char kTheClass[] = QT_TRANSLATE_NOOP("frmCharts", "The class");
constexpr char kAllLists[] = QT_TRANSLATE_NOOP("frmCharts", "All lists");
// The order has to match progress::Period: filter() casts the box's index straight to that enum,
// and the constructor casts Period::Term back to an index.
constexpr const char* kPeriods[] = {
    QT_TRANSLATE_NOOP("frmCharts", "4 weeks"),
    QT_TRANSLATE_NOOP("frmCharts", "A term (13 weeks)"),
    QT_TRANSLATE_NOOP("frmCharts", "A year"),
    QT_TRANSLATE_NOOP("frmCharts", "All"),
};
constexpr int kSaveFlags =
    CommonDialog::OFNOverwritePrompt | CommonDialog::OFNHideReadOnly | CommonDialog::OFNPathMustExist;

// Characters a file name cannot hold become blanks.
QString fileNamePart(QString s)
{
    // Control characters (below 0x20) are replaced too. simplified() then trims the ends and folds
    // runs of blanks, so "Verbs / Unit 2" becomes "Verbs Unit 2".
    for (QChar& c : s)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            c = u' ';
    return s.simplified();
}
} // namespace

// The order matters: build() sets the control pointers, then the data is loaded, then the filter
// boxes are filled from it, and after that their signals are connected. A single showCharts() at
// the end draws the first view.
frmCharts::frmCharts(QWidget* owner, const QString& onlyStudent)
    : CramdeckDialog(owner, QCoreApplication::translate("frmCharts", "Cramdeck Progress Charts"),
                     kClientWidth, kClientHeight),
      m_onlyStudent(onlyStudent)
{
    setObjectName(QStringLiteral("frmCharts"));
    using namespace kit;
    // Each .into receives the control made for its entry, so none of these pointers may be used
    // before this call.
    build(
        this,
        {
            {.name = "lblHint",
             .kind = Kind::HintLabel,
             .place = {4080, kButtonsTop, 5880, 372},
             .into = lblHint},
            {.name = "lblStudent",
             .kind = Kind::Label,
             .caption = QT_TRANSLATE_NOOP("frmCharts", "S&tudent:"),
             .place = {120, 150, 780, 252},
             .buddy = "cboStudent",
             .into = lblStudent},
            {.name = "cboStudent",
             .kind = Kind::DropDown,
             .place = {900, 120, 2400, 300},
             .hint = QT_TRANSLATE_NOOP("frmCharts", "The class's charts, or one student's."),
             .accessible = QT_TRANSLATE_NOOP("frmCharts", "Student"),
             .into = cboStudent},
            {.name = "lblList",
             .kind = Kind::Label,
             .caption = QT_TRANSLATE_NOOP("frmCharts", "&List:"),
             .place = {3480, 150, 540, 252},
             .buddy = "cboList",
             .into = lblList},
            {.name = "cboList",
             .kind = Kind::DropDown,
             .place = {4020, 120, 2700, 300},
             .hint = QT_TRANSLATE_NOOP("frmCharts", "Every list, or one."),
             .accessible = QT_TRANSLATE_NOOP("frmCharts", "List"),
             .into = cboList},
            {.name = "lblPeriod",
             .kind = Kind::Label,
             .caption = QT_TRANSLATE_NOOP("frmCharts", "Pe&riod:"),
             .place = {6900, 150, 780, 252},
             .buddy = "cboPeriod",
             .into = lblPeriod},
            {.name = "cboPeriod",
             .kind = Kind::DropDown,
             .place = {7680, 120, 2100, 300},
             .hint = QT_TRANSLATE_NOOP("frmCharts", "How far back the charts of past weeks and days go."),
             .accessible = QT_TRANSLATE_NOOP("frmCharts", "Period"),
             .into = cboPeriod},
            {.name = "lblChart",
             .kind = Kind::Label,
             .caption = QT_TRANSLATE_NOOP("frmCharts", "C&hart:"),
             .place = {120, 510, 780, 252},
             .buddy = "cboChart",
             .into = lblChart},
            {.name = "cboChart",
             .kind = Kind::DropDown,
             .place = {900, 480, 4200, 300},
             .hint = QT_TRANSLATE_NOOP("frmCharts", "The chart to show; its table stands beside it."),
             .accessible = QT_TRANSLATE_NOOP("frmCharts", "Chart"),
             .into = cboChart},
            {.name = "lblNotice", .kind = Kind::Message, .place = {5280, 450, 6000, 500}, .into = lblNotice},
            {.name = "cmdPrint",
             .kind = Kind::Button,
             .caption = QT_TRANSLATE_NOOP("frmCharts", "&Print"),
             .place = {120, kButtonsTop, 1200, 372},
             .hint = QT_TRANSLATE_NOOP("frmCharts", "Print the chart shown and its table."),
             .accessible = QT_TRANSLATE_NOOP("frmCharts", "Print chart"),
             .into = cmdPrint},
            {.name = "cmdSave",
             .kind = Kind::Button,
             .caption = QT_TRANSLATE_NOOP("frmCharts", "&Save"),
             .place = {1440, kButtonsTop, 1200, 372},
             .hint = QT_TRANSLATE_NOOP("frmCharts", "Save the chart shown as a PNG picture or a PDF file."),
             .accessible = QT_TRANSLATE_NOOP("frmCharts", "Save chart"),
             .into = cmdSave},
            {.name = "cmdExport",
             .kind = Kind::Button,
             .caption = QT_TRANSLATE_NOOP("frmCharts", "&Export"),
             .place = {2760, kButtonsTop, 1200, 372},
             .hint = QT_TRANSLATE_NOOP("frmCharts", "Save the table of the chart shown as CSV."),
             .accessible = QT_TRANSLATE_NOOP("frmCharts", "Export table"),
             .into = cmdExport},
            {.name = "cmdOkay",
             .kind = Kind::Button,
             .caption = QT_TRANSLATE_NOOP("frmCharts", "&Okay"),
             .place = {10080, kButtonsTop, 1200, 372},
             .into = cmdOkay},
        });
    for (QPushButton* b : {cmdPrint, cmdSave, cmdExport})
        b->setToolTip(b->accessibleDescription());
    lblNotice->setWordWrap(true);
    // The charts one above another, chosen in the chart box: a tab bar
    // would tell a screen reader each chart's name twice.
    stkCharts = new QStackedWidget(this);
    stkCharts->setObjectName(QStringLiteral("stkCharts"));
    stkCharts->setAccessibleName(QCoreApplication::translate("frmCharts", "Charts"));
    // Stops 120 twips short of the buttons, which leaves 11160 by 6210 twips for the charts.
    // resizeEvent() works out the same area again for other window sizes.
    stkCharts->setGeometry(twipsRect(120, kTabsTop, kClientWidth - 240, kButtonsTop - kTabsTop - 120));
    // In the reading order: after the filters, before the buttons.
    setTabOrder(cboPeriod, cboChart);
    setTabOrder(cboChart, stkCharts);
    setTabOrder(stkCharts, cmdPrint);
    CommonDialog1 = std::make_unique<CommonDialog>(this);

    // The designed size becomes the smallest one and the upper limit is lifted, so the window can
    // grow but its controls are never squeezed together.
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    setDefaultButton(cmdOkay);

    const Module1& m = module1();
    // Loaded once for the life of the window; a change of filter calls charts() on this data and
    // does not load again.
    m_data = progress::ProgressData::load(m.doc, m.roster, onlyStudent, reviewOptionsFrom(m.settings),
                                          reviewDay(reviewTimeNow()));
    if (onlyStudent.isEmpty()) {
        // The class's entry carries no data, so filter() reads an empty student name from it. The
        // students' entries carry their names.
        cboStudent->addItem(QCoreApplication::translate("frmCharts", kTheClass));
        for (const QString& name : m_data.students())
            cboStudent->addItem(name, name);
    } else {
        // A student sees their own charts only.
        cboStudent->addItem(onlyStudent, onlyStudent);
        // The disabled box still supplies the student's name to filter(). The choice of first
        // focus below also depends on this state.
        cboStudent->setEnabled(false);
    }
    // Entry 0 stands for every list and has no data. The entries after it hold the list's index,
    // so entry 3 holds list 2.
    cboList->addItem(QCoreApplication::translate("frmCharts", kAllLists));
    for (int l = 0; l < int(m_data.lists().size()); ++l)
        cboList->addItem(m_data.lists()[l], l);
    for (const char* p : kPeriods)
        cboPeriod->addItem(QCoreApplication::translate("frmCharts", p));
    cboPeriod->setCurrentIndex(int(progress::Period::Term));

    connect(cmdOkay, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCharts::printChart);
    connect(cmdSave, &QPushButton::clicked, this, &frmCharts::saveChart);
    connect(cmdExport, &QPushButton::clicked, this, &frmCharts::exportTable);
    // Clearing and refilling the chart box changes its index as well, and m_building keeps those
    // changes from reaching half-made pages. The page is filled before the stack turns to it, so
    // an empty one is not shown.
    connect(cboChart, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_building)
            return;
        buildTab(i);
        stkCharts->setCurrentIndex(i);
    });
    // Connected after the boxes are filled; otherwise adding the first entry to each would already
    // start a rebuild.
    for (QComboBox* box : {cboStudent, cboList, cboPeriod})
        connect(box, &QComboBox::currentIndexChanged, this, &frmCharts::showCharts);

    showCharts();
    if (cboStudent->isEnabled())
        cboStudent->setFocus();
    else
        cboList->setFocus();
}

// Defined here because the header only declares CommonDialog, and the unique_ptr needs the full
// type to delete it.
frmCharts::~frmCharts() = default;

progress::Filter frmCharts::filter() const
{
    progress::Filter f;
    f.student = cboStudent->currentData().toString();
    // For "All lists" f.list keeps its default, which is how the filter says that no list was
    // picked.
    if (cboList->currentIndex() > 0)
        f.list = cboList->currentData().toInt();
    // A box without a selection has index -1, which is no valid period; it counts as the first
    // one.
    f.period = progress::Period(std::max(0, cboPeriod->currentIndex()));
    return f;
}

// Throws away all pages and tables and makes them anew for the current filter, staying on the same
// chart where it still exists.
void frmCharts::showCharts()
{
    // The chart is remembered by key, not by index, because another filter may give a different
    // set of charts. If it stood at 3 and its key now turns up at 2, 2 is selected; if the key is
    // gone, the first chart is.
    const int shown = stkCharts->currentIndex();
    const QString shownKey =
        shown >= 0 && shown < int(m_tables.size()) ? m_tables[size_t(shown)].key : QString();
    m_building = true;
    // removeWidget() takes a page out of the stack without deleting it, so it is deleted here, and
    // its chart and table go with it as its children.
    while (stkCharts->count() > 0) {
        QWidget* page = stkCharts->widget(0);
        stkCharts->removeWidget(page);
        delete page;
    }
    cboChart->clear();
    // These pointers went stale with the pages. The tables are replaced last, so no old page
    // outlives the table it was made from.
    m_charts.clear();
    m_tableWidgets.clear();
    m_tables = m_data.charts(filter());

    const QString notice = m_data.hasLog() ? QString() : QCoreApplication::translate("frmCharts", kNoLog);
    lblNotice->setText(notice);
    // An empty label still needs a name for a screen reader, so it falls back to "Notice".
    lblNotice->setAccessibleName(notice.isEmpty() ? QCoreApplication::translate("frmCharts", "Notice")
                                                  : notice);

    // Each tab's chart and table are made when the tab is first shown: a
    // class's overview opens with one chart to draw, not all of them.
    int select = 0;
    for (size_t i = 0; i < m_tables.size(); ++i) {
        const progress::ChartTable& t = m_tables[i];
        // Made without a parent; addWidget() below hands it to the stack, which owns it from then
        // on.
        auto* page = new QSplitter(Qt::Horizontal);
        page->setObjectName(QStringLiteral("page_") + t.key);
        page->setChildrenCollapsible(false);
        page->setFont(font());
        stkCharts->addWidget(page);
        cboChart->addItem(t.title);
        // Null marks a page not yet filled, and buildTab() tests for it. One entry is pushed per
        // table to keep the indexes in step.
        m_charts.push_back(nullptr);
        m_tableWidgets.push_back(nullptr);
        if (t.key == shownKey)
            select = int(i);
    }
    // Has to be cleared before buildTab(), which does nothing while it is set.
    m_building = false;
    // Called directly because the chart box may already stand at this index, as it does at 0 after
    // its first entry. setCurrentIndex() then sends no signal, and the page would stay empty.
    buildTab(select);
    cboChart->setCurrentIndex(select);
    stkCharts->setCurrentIndex(select);
}

// Fills page i with its chart and table. Calling it again for a filled page, or with an index out
// of range such as -1 for an empty stack, does nothing, so callers need not check first.
void frmCharts::buildTab(int i)
{
    if (m_building || i < 0 || i >= int(m_tables.size()) || m_charts[size_t(i)])
        return;
    const progress::ChartTable& t = m_tables[size_t(i)];
    // The cast holds because showCharts() puts nothing but splitters into the stack.
    auto* page = static_cast<QSplitter*>(stkCharts->widget(i));
    QWidget* chart = charts::makeChart(t, page);
    QTableWidget* table = charts::makeTable(t, page);
    page->addWidget(chart);
    page->addWidget(table);
    // The chart the larger part; the table beside it scrolls.
    const int wide = std::max(stkCharts->width(), 400);
    // Starting sizes of three to two: 1000 pixels give 600 and 400. The stretch factors share
    // later growth in the same proportion.
    page->setSizes({wide * 3 / 5, wide * 2 / 5});
    page->setStretchFactor(0, 3);
    page->setStretchFactor(1, 2);
    m_charts[size_t(i)] = chart;
    m_tableWidgets[size_t(i)] = table;
}

QWidget* frmCharts::currentChart() const
{
    const int i = stkCharts->currentIndex();
    // Filling a page on demand changes the window's state, hence the cast in a const method. It
    // lets the chart be asked for whichever way the page was reached.
    const_cast<frmCharts*>(this)->buildTab(i);
    return i >= 0 && i < int(m_charts.size()) ? m_charts[size_t(i)] : nullptr;
}

QTableWidget* frmCharts::currentTable() const
{
    const int i = stkCharts->currentIndex();
    const_cast<frmCharts*>(this)->buildTab(i);
    return i >= 0 && i < int(m_tableWidgets.size()) ? m_tableWidgets[size_t(i)] : nullptr;
}

void frmCharts::resizeEvent(QResizeEvent* e)
{
    CramdeckDialog::resizeEvent(e);
    // A resize can arrive during construction, before the stack is made; the header starts the
    // pointer at null for this test.
    if (!stkCharts)
        return;
    // The design's places, as the window fitted them to its texts.
    const QRect designed = fitted(twipsRect(120, kTabsTop, kClientWidth - 240, kButtonsTop - kTabsTop));
    const QRect client = fitted(twipsRect(0, 0, kClientWidth, kClientHeight));
    const int margin = designed.left();
    const int tabsTop = designed.top();
    // Keeps the buttons' designed distance from the lower edge. At 15 twips a pixel, with nothing
    // widened for texts, the client is 520 high and the buttons start at 488, so in a window 700
    // high they start at 668. QRect's bottom() is the last row inside, hence the + 1.
    const int buttonsTop = height() - (client.height() - (designed.bottom() + 1));
    stkCharts->setGeometry(margin, tabsTop, width() - 2 * margin, buttonsTop - margin - tabsTop);
    for (QPushButton* b : {cmdPrint, cmdSave, cmdExport})
        b->move(b->x(), buttonsTop);
    cmdOkay->move(width() - margin - cmdOkay->width(), buttonsTop);
    // Comes after Okay has moved, since the hint fills the room up to that button's new left edge.
    lblHint->setGeometry(lblHint->x(), buttonsTop, cmdOkay->x() - lblHint->x() - margin, lblHint->height());
}

// Joins quiz, student and chart title, as in "Spanish Anna Title.png". For the whole class the
// student is left out.
QString frmCharts::suggestedName(const QString& extension) const
{
    const int i = stkCharts->currentIndex();
    const QString title = i >= 0 && i < int(m_tables.size()) ? m_tables[size_t(i)].title : QString();
    QString who = m_onlyStudent.isEmpty() ? cboStudent->currentData().toString() : m_onlyStudent;
    // Drops just the last suffix, so a quiz file named "unit.1.quiz" gives "unit.1".
    const QString base = QFileInfo(module1().doc.strQuizFile).completeBaseName();
    QStringList parts{base};
    if (!who.isEmpty())
        parts << who;
    parts << title;
    return fileNamePart(parts.join(QLatin1Char(' '))) + QLatin1Char('.') + extension;
}

void frmCharts::printChart()
{
    const int i = stkCharts->currentIndex();
    if (i < 0 || i >= int(m_tables.size()))
        return;
    CommonDialog1->Flags =
        CommonDialog::PDHidePrintToFile | CommonDialog::PDReturnDC | CommonDialog::PDNoPageNums;
    CommonDialog1->DialogTitle.clear();
    // Cancel and every failure end the print without a word, as the
    // results report's print does.
    if (!CommonDialog1->ShowPrinter())
        return;
    QPrinter* printer = CommonDialog1->printer();
    if (!printer || !printer->isValid())
        return;
    // Twelve columns leave the page as the print dialog set it; the thirteenth turns it to
    // landscape.
    printer->setDocName(m_tables[size_t(i)].title);
    // A wide table (a class's lists) reads across the page's long side.
    if (m_tables[size_t(i)].columns.size() > 12)
        printer->setPageOrientation(QPageLayout::Landscape);
    printer->setCopyCount(std::max(1, CommonDialog1->Copies));
    charts::printChart(*printer, currentChart(), m_tables[size_t(i)]);
}

// The whole file is made in memory first, so a chart that fails to render returns false before
// anything is written at path.
bool frmCharts::saveChartTo(const QString& path) const
{
    const int i = stkCharts->currentIndex();
    if (i < 0 || i >= int(m_tables.size()))
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        // Lives only inside this branch, so the writer is gone before the buffer is closed and its
        // bytes go to disk.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(m_tables[size_t(i)].title);
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        pdf.setResolution(300);
        // A result of 0 from printChart() counts as a failure, and no file is written.
        if (charts::printChart(pdf, currentChart(), m_tables[size_t(i)]) == 0)
            return false;
    } else if (!charts::chartImage(currentChart()).save(&buffer, "PNG")) {
        return false;
    }
    buffer.close();
    // The temporary name is the target's with ".tmp" added, which puts it in the same folder.
    return SafeFile::write(path, path + QStringLiteral(".tmp"), bytes, false);
}

// Needs the table's data alone, so unlike saveChartTo() it does not have the page's widgets built.
bool frmCharts::exportTableTo(const QString& path) const
{
    const int i = stkCharts->currentIndex();
    if (i < 0 || i >= int(m_tables.size()))
        return false;
    return SafeFile::write(path, path + QStringLiteral(".tmp"), progress::tableCsv(m_tables[size_t(i)], true),
                           false);
}

void frmCharts::saveChart()
{
    CommonDialog1->InitDir = QFileInfo(module1().doc.strQuizFile).absolutePath();
    CommonDialog1->Flags = kSaveFlags;
    CommonDialog1->DialogTitle = QCoreApplication::translate("frmCharts", "Save Chart");
    CommonDialog1->DefaultExt = QStringLiteral("png");
    CommonDialog1->Filter =
        QCoreApplication::translate("frmCharts", "PNG picture (*.png)|*.png|PDF file (*.pdf)|*.pdf");
    CommonDialog1->FileName = suggestedName(QStringLiteral("png"));
    if (!CommonDialog1->ShowSave() || CommonDialog1->FileName.isEmpty())
        return;
    QString path = CommonDialog1->FileName;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The ending decides the format in saveChartTo(), so any other gets ".png" added: "marks.v2"
    // becomes "marks.v2.png", while "marks.PDF" stays and is written as PDF.
    if (suffix != QLatin1String("png") && suffix != QLatin1String("pdf"))
        path += QStringLiteral(".png");
    if (!saveChartTo(path))
        showMessage(QString::fromLatin1(SheetText::kNotSaved), this);
}

void frmCharts::exportTable()
{
    CommonDialog1->InitDir = QFileInfo(module1().doc.strQuizFile).absolutePath();
    CommonDialog1->Flags = kSaveFlags;
    CommonDialog1->DialogTitle = QCoreApplication::translate("frmCharts", "Export Table");
    CommonDialog1->DefaultExt = QStringLiteral("csv");
    CommonDialog1->Filter = QStringLiteral("CSV (*.csv)|*.csv");
    CommonDialog1->FileName = suggestedName(QStringLiteral("csv"));
    if (!CommonDialog1->ShowSave() || CommonDialog1->FileName.isEmpty())
        return;
    if (!exportTableTo(CommonDialog1->FileName))
        showMessage(QString::fromLatin1(SheetText::kNotSaved), this);
}

void frmCharts::showChart(int i)
{
    // Goes through the chart box so that its signal handler fills the page and turns the stack,
    // just as when the user picks a chart.
    cboChart->setCurrentIndex(i);
}
