// The progress charts as a teacher and a student meet them: filters chosen
// with the keyboard change what is drawn, every chart's table holds the
// numbers of its series, and a chart goes out as PDF, PNG, CSV and print.
#include "ChartsFixture.h"
#include "CommonDialogUi.h"
#include "PdfText.h"
#include "Ui.h"

#include "ChartView.h"
#include "CommonDialog.h"
#include "frmCharts.h"
#include "frmQuiz.h"
#include "frmResults.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QFile>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using namespace chartsfixture;
// The last two tests wait for the charts dialog under this title, so it has to equal the window's
// caption exactly.
const QString kTitle = QStringLiteral("Cramdeck Progress Charts");

// Every test starts from a freshly written class in its own temporary directory, with the review
// clock held at today(). The charts window takes its data from the shared state in module1() and
// from the log beside the quiz file, so a test that needs other data changes those first and
// builds its window afterwards. Keys and clicks then drive the window, and the results are read
// back from its widgets or from the files it wrote.
class ChartsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sets the time before the class is built and before a test opens a window, so both agree
        // on which day is today.
        clock.set(today());
        setReviewClock(&clock);
        makeClass(dir.path());
    }
    void TearDown() override
    {
        ui::resetModals();
        // The installed clock is a member of this fixture and dies with it. The global pointer has
        // to be cleared here, or the next user of the review clock would follow it into a
        // destroyed object.
        setReviewClock(nullptr);
    }
    // A failed ASSERT leaves only this helper, not the test that called it. ASSERT also demands a
    // void function, which is why nothing is returned here.
    void showActive(QWidget& w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Alt + the access key, as a user presses it, on whatever has the focus.
    static void alt(QWidget& w, Qt::Key k)
    {
        // After a dialog closed, its owner is active again first.
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        // A window may have no focus widget yet, in which case the key goes to the window itself.
        // The window must be active by now, because Qt matches access keys against the active
        // window.
        QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
        QTest::keyClick(target, k, Qt::AltModifier);
    }
    // Sends the key to whatever holds the focus in the application, so it is meant to follow
    // alt(), which moves the focus to a box. Some widget must have the focus.
    static void press(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    // Counts the pages of the stack but takes the names from the chart box, which relies on entry
    // i of the box naming page i of the stack.
    static QStringList tabTitles(const frmCharts& w)
    {
        QStringList out;
        for (int i = 0; i < w.stkCharts->count(); ++i)
            out << w.cboChart->itemText(i);
        return out;
    }
    // A file that can't be opened reads as empty bytes, so a missing export shows up as a failed
    // comparison in the caller.
    static QByteArray file(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    FixedClock clock{today()};
    QTemporaryDir dir;
};

// The numbers a chart draws, per charted column, row by row ("" where it
// draws nothing), read from the chart's own series or cells.
std::vector<QStringList> drawnNumbers(QWidget* chartWidget, const progress::ChartTable& t)
{
    // Each column is filled with one empty string per row up front. Points and bars are then
    // written by row index, and a row that the chart leaves out keeps its empty string.
    std::vector<QStringList> out(size_t(t.chartedColumns), QStringList());
    for (auto& column : out)
        for (size_t r = 0; r < t.rows.size(); ++r)
            column << QString();
    // Line and bar charts have a QChart. For the calendar and the grid there is none, and control
    // falls through to the cells below.
    if (QChart* chart = charts::chartOf(chartWidget)) {
        const auto series = chart->series();
        if (t.kind == progress::ChartKind::Lines) {
            EXPECT_EQ(series.size(), t.chartedColumns);
            // Stops at the smaller of the two counts. The EXPECT above reports a mismatch but
            // carries on, so the loop itself has to keep within both containers.
            for (int c = 0; c < series.size() && c < t.chartedColumns; ++c)
                for (const QPointF& p : static_cast<QLineSeries*>(series[c])->points())
                    out[size_t(c)][int(p.x())] = progress::valueText(p.y());
        } else {
            // Bars come as one series holding one bar set per charted column, unlike lines, where
            // each column is a series of its own.
            EXPECT_EQ(series.size(), 1);
            const auto sets = static_cast<QAbstractBarSeries*>(series[0])->barSets();
            EXPECT_EQ(sets.size(), t.chartedColumns);
            // Horizontal bars draw the first row on top.
            const bool reversed = qobject_cast<QHorizontalBarSeries*>(series[0]) != nullptr;
            // With five horizontal bars, bar 0 is written to row 4 and bar 4 to row 0. Upright
            // bars keep their index.
            for (int c = 0; c < sets.size() && c < t.chartedColumns; ++c)
                for (int i = 0; i < sets[c]->count(); ++i)
                    out[size_t(c)][reversed ? sets[c]->count() - 1 - i : i] =
                        progress::valueText(sets[c]->at(i));
        }
        return out;
    }
    auto* cells = chartWidget->findChild<charts::CellChart*>();
    EXPECT_NE(cells, nullptr);
    // ASSERT can't be used in a function that returns a value, so the null case is left by hand,
    // with the empty strings as the result.
    if (!cells)
        return out;
    for (int c = 0; c < t.chartedColumns; ++c)
        for (int r = 0; r < int(t.rows.size()); ++r)
            out[size_t(c)][r] = cells->cellText(r, c);
    return out;
}

// The same columns as the table widget shows them.
std::vector<QStringList> tableNumbers(QTableWidget* table, const progress::ChartTable& t)
{
    // Column 0 holds the row's label. A table with a group heading has one more text column after
    // it, so the first number stands in column 1 or in column 2.
    const int lead = t.groupHeading.isEmpty() ? 1 : 2;
    std::vector<QStringList> out(size_t(t.chartedColumns));
    for (int c = 0; c < t.chartedColumns; ++c)
        for (int r = 0; r < table->rowCount(); ++r) {
            QString text = table->item(r, lead + c)->text();
            // A bar stands at 0 where the table has no value, and the
            // calendar leaves a day without reviews uncoloured and blank.
            if (t.kind == progress::ChartKind::Bars && text.isEmpty())
                text = QStringLiteral("0");
            // Only the calendar is treated this way. In the other kinds a 0 in the table has to be
            // drawn as 0.
            if (t.kind == progress::ChartKind::Calendar && text == QLatin1String("0"))
                text.clear();
            // The list grows by one per table row, while drawnNumbers() sizes its lists by the
            // data rows. A table with a row too many or too few therefore fails the comparison as
            // well.
            out[size_t(c)] << text;
        }
    return out;
}

// Walks through all the charts and leaves the window on the last one. Callers that go on with a
// certain chart have to call showChart() again.
void expectEveryTableMatchesItsChart(frmCharts& w)
{
    ASSERT_EQ(w.stkCharts->count(), int(w.shownTables().size()));
    for (int i = 0; i < w.stkCharts->count(); ++i) {
        w.showChart(i);
        const progress::ChartTable& t = w.shownTables()[size_t(i)];
        // Adds the table's key to failure messages from this round of the loop, since the same
        // checks run for each chart.
        SCOPED_TRACE(t.key.toStdString());
        QTableWidget* table = w.currentTable();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rowCount(), int(t.rows.size()));
        for (int r = 0; r < table->rowCount(); ++r)
            EXPECT_EQ(table->item(r, 0)->text(), t.rows[size_t(r)].label);
        EXPECT_EQ(drawnNumbers(w.currentChart(), t), tableNumbers(table, t));
        EXPECT_EQ(w.currentChart()->accessibleName(), t.title);
        EXPECT_EQ(w.currentChart()->accessibleDescription(), t.summary);
        EXPECT_FALSE(t.summary.isEmpty());
    }
}

TEST_F(ChartsWindow, FiltersChosenByKeysChangeWhatIsDrawn)
{
    frmCharts w(nullptr);
    showActive(w);
    EXPECT_EQ(tabTitles(w), (QStringList{"Class average by week", "How well each list is known now",
                                         "Today's marks", "Hardest cards"}));
    EXPECT_TRUE(w.lblNotice->text().isEmpty());
    EXPECT_EQ(charts::chartOf(w.currentChart())->series().size(), 4); // the class's and a line per list
    // No period has been chosen yet, so this is the window's starting period.
    EXPECT_EQ(w.shownTables()[0].rows.size(), 14u);                   // a term's weeks

    // Alt+L to the list box, Down to the first list: one line.
    alt(w, Qt::Key_L);
    EXPECT_EQ(QApplication::focusWidget(), w.cboList);
    press(Qt::Key_Down);
    EXPECT_EQ(w.cboList->currentText(), "Capitals");
    EXPECT_EQ(charts::chartOf(w.currentChart())->series().size(), 1);
    // One column for the week and one for the chosen list. The class's own column is gone along
    // with the other lists.
    EXPECT_EQ(w.currentTable()->columnCount(), 2);
    EXPECT_EQ(w.currentTable()->horizontalHeaderItem(1)->text(), "Capitals");

    // Alt+R, Home: four weeks, so five weeks' rows.
    alt(w, Qt::Key_R);
    press(Qt::Key_Home);
    EXPECT_EQ(w.cboPeriod->currentText(), "4 weeks");
    // The 28 days up to Friday 20 March begin on Saturday 21 February, in the middle of a week, so
    // they touch five calendar weeks.
    EXPECT_EQ(w.currentTable()->rowCount(), 5);
    expectEveryTableMatchesItsChart(w);

    // Alt+H to the chart box, Down: the next chart and its table. It
    // stays in view while the student changes.
    w.showChart(0);
    alt(w, Qt::Key_H);
    EXPECT_EQ(QApplication::focusWidget(), w.cboChart);
    press(Qt::Key_Down);
    EXPECT_EQ(w.stkCharts->currentIndex(), 1);
    EXPECT_EQ(w.currentTable()->objectName(), "table_knownGrid");
    alt(w, Qt::Key_T);
    EXPECT_EQ(QApplication::focusWidget(), w.cboStudent);
    press(Qt::Key_Down);
    EXPECT_EQ(w.cboStudent->currentText(), "Anna");
    // The list and the period chosen for the class still hold for Anna: the last title names
    // Capitals, and the calendar below covers four weeks.
    EXPECT_EQ(tabTitles(w),
              (QStringList{"Reviews per day", "Correct answers by week", "Cards by chance of recall today",
                           "Cards falling due in the next 30 days", "Hardest cards of Capitals"}));
    EXPECT_EQ(w.shownTables()[0].rows.size(), 28u); // a calendar day for every day of four weeks
    expectEveryTableMatchesItsChart(w);

    // All lists again: a student's bands count all 24 cards.
    alt(w, Qt::Key_L);
    press(Qt::Key_Home);
    w.showChart(2);
    double cards = 0;
    // Each band is dereferenced without a check, so a band with no cards must hold 0 rather than
    // no value. Three lists of eight cards make the 24.
    for (const progress::ChartRow& r : w.shownTables()[2].rows)
        cards += *r.values[0];
    EXPECT_EQ(cards, 24);
    expectEveryTableMatchesItsChart(w);
}

TEST_F(ChartsWindow, TablesAreNamedForScreenReadersAndKeysAreUnique)
{
    frmCharts w(nullptr);
    expectEveryTableMatchesItsChart(w);
    QTableWidget* table = w.currentTable();
    // The helper above ended on the last chart, which is why the current table is compared with
    // the last entry.
    EXPECT_EQ(table->accessibleName(), w.shownTables().back().title + QStringLiteral(": table"));
    EXPECT_EQ(table->accessibleDescription(), w.shownTables().back().summary);
    // The grid writes its numbers, not only its colours.
    w.showChart(1);
    auto* cells = w.currentChart()->findChild<charts::CellChart*>();
    ASSERT_NE(cells, nullptr);
    // The chart's first number column is column 1 of the table, as column 0 holds the student's
    // name.
    EXPECT_EQ(cells->cellText(0, 0), w.currentTable()->item(0, 1)->text());
    EXPECT_FALSE(cells->cellText(0, 0).isEmpty());

    QStringList keys;
    // Searches the whole window, including the pages of the stack that are not in view, since a
    // caption there could claim the same key.
    for (QWidget* c : w.findChildren<QWidget*>()) {
        QString caption;
        if (auto* b = qobject_cast<QPushButton*>(c))
            caption = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            caption = l->text();
        const qsizetype amp = caption.indexOf(QLatin1Char('&'));
        // Takes the letter after the first ampersand, in lower case, so that &S and &s count as
        // the same key. An ampersand at the very end marks no letter and is skipped.
        if (amp >= 0 && amp + 1 < caption.size())
            keys << caption.mid(amp + 1, 1).toLower();
    }
    QStringList unique = keys;
    unique.removeDuplicates();
    EXPECT_EQ(keys.size(), unique.size()) << keys.join(QLatin1Char(',')).toStdString();
    // The fixed count keeps the uniqueness check from passing on an empty list.
    EXPECT_EQ(keys.size(), 8);
    for (QPushButton* b : {w.cmdPrint, w.cmdSave, w.cmdExport})
        EXPECT_FALSE(b->toolTip().isEmpty());
}

TEST_F(ChartsWindow, WithoutALogItSaysSoAndShowsTodaysMarks)
{
    // SetUp has already written a log. It has to go before the window is built, so that the window
    // finds none.
    QDir(reviewFolderFor(module1().doc.strQuizFile)).removeRecursively();
    frmCharts w(nullptr);
    EXPECT_EQ(w.lblNotice->text(),
              "No reviews have been recorded for this quiz yet. The charts show today's marks.");
    EXPECT_EQ(tabTitles(w), QStringList{"Today's marks"});
    // Ben has three of eight Rivers questions marked.
    EXPECT_EQ(w.currentTable()->item(1, 0)->text(), "Ben");
    // Five of eight right is 62.5 percent, shown as 62. Column 2 is Rivers, after the name and
    // Capitals. Anna, in row 0, has no marks and stands at 100.
    EXPECT_EQ(w.currentTable()->item(1, 2)->text(), "62");
    EXPECT_EQ(w.currentTable()->item(0, 2)->text(), "100");
    expectEveryTableMatchesItsChart(w);
}

TEST_F(ChartsWindow, SavedPdfCarriesTheTitleAndTheNumbers)
{
    frmCharts w(nullptr);
    showActive(w);
    w.showChart(1);
    const QString pdf = dir.filePath(QStringLiteral("grid.pdf"));
    // The answer is registered before the key is pressed, so that it is ready when the dialog
    // opens.
    ui::expectModal(QStringLiteral("Save Chart"), ui::answerFileDialog(pdf));
    alt(w, Qt::Key_S);
    ui::verifyModals();
    const auto pages = pdfPageLines(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const QString text = pages[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(w.shownTables()[1].title)) << text.toStdString();
    // The table's heading: the grid writes its list names upright.
    EXPECT_TRUE(pages[0].contains("Student Capitals Rivers Spanish")) << text.toStdString();
    // Every student's row of the table, with the numbers the chart has.
    for (const progress::ChartRow& r : w.shownTables()[1].rows) {
        // A missing value leaves no text on the page, so the expected line is the name followed by
        // just the numbers that exist.
        QStringList numbers{r.label};
        for (const auto& v : r.values)
            if (v)
                numbers << progress::valueText(*v);
        EXPECT_TRUE(text.contains(numbers.join(QLatin1Char(' ')))) << numbers.join(' ').toStdString() << "\n"
                                                                   << text.toStdString();
    }
}

TEST_F(ChartsWindow, PngAndCsvGoOutThroughTheSaveDialog)
{
    frmCharts w(nullptr);
    showActive(w);
    // The name is given without an extension. The picture is then looked for under weeks.png, so
    // the save has to add it.
    const QString png = dir.filePath(QStringLiteral("weeks"));
    ui::expectModal(QStringLiteral("Save Chart"), ui::answerFileDialog(png));
    ui::click(&w, QStringLiteral("cmdSave"));
    ui::verifyModals();
    const QImage image(png + QStringLiteral(".png"));
    // An image that fails to load is null and has width 0, so this also covers a missing or broken
    // file.
    EXPECT_GE(image.width(), 300);
    EXPECT_FALSE(QFile::exists(png + QStringLiteral(".png.tmp")));

    const QString csv = dir.filePath(QStringLiteral("weeks.csv"));
    ui::expectModal(QStringLiteral("Export Table"), ui::answerFileDialog(csv));
    alt(w, Qt::Key_E);
    ui::verifyModals();
    const QByteArray text = file(csv);
    EXPECT_EQ(text, progress::tableCsv(w.shownTables()[0], true));
    // Spelled out byte by byte, since the comparison above uses the same function as a yardstick.
    // The file starts with the UTF-8 byte order mark, and its lines end in CR LF.
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBFWeek of,All lists,Capitals,Rivers,Spanish\r\n"));
}

TEST_F(ChartsWindow, PrintedThroughThePrintDialog)
{
    frmCharts w(nullptr);
    showActive(w);
    w.showChart(3);
    const QString out = dir.filePath(QStringLiteral("hardest.pdf"));
    // The dialog is given a file name, so the print-out lands in a PDF whose text can be read
    // back.
    ui::expectModal(QStringLiteral("Print"), [&](QWidget* d) {
        ui::type(d, QStringLiteral("filename"), out);
        ui::key(ui::findNamed(d, QStringLiteral("filename")), Qt::Key_Return);
    });
    alt(w, Qt::Key_P);
    ui::verifyModals();
    const auto pages = pdfPageLines(out);
    ASSERT_GE(pages.size(), 1u);
    const QString text = pages[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains("Hardest cards")) << text.toStdString();
    EXPECT_TRUE(text.contains(w.shownTables()[3].rows[0].label)) << text.toStdString();
}

TEST_F(ChartsWindow, AClassOfFiftyOnAHundredListsFitsOneA4Page)
{
    Module1& m = module1();
    // Throws away the class that SetUp made. The new quiz gets a path of its own, which keeps its
    // log apart from the earlier one.
    m.reset();
    newQuizDocument(m.doc);
    for (int l = 0; l < 100; ++l) {
        addQuizList(m.doc, QStringLiteral("List %1").arg(l + 1));
        for (int c = 1; c <= 3; ++c) {
            Card card;
            card.varQuestion = QStringLiteral("L%1 Q%2").arg(l).arg(c).toLatin1();
            m.doc.lists[size_t(l)].cards.push_back(card);
        }
    }
    m.doc.strQuizFile = dir.filePath(QStringLiteral("big.cdk"));
    m.doc.boolFileOpen = true;
    m.doc.boolNewFile = false;
    ReviewLog log(m.doc.strQuizFile, QStringLiteral("pc1-000000000001"));
    for (int s = 0; s < 50; ++s) {
        m.roster.strStudent[size_t(s)] = QStringLiteral("Student %1").arg(s + 1);
        // One good answer per student and list, spread over the last 20 days. The minus applies
        // before the remainder, so student 30 on list 15 gives -45 % 20 = -5, five days ago.
        for (int l = 0; l < 100; ++l)
            log.record(m.roster.strStudent[size_t(s)],
                       {reviewTimeOf(today().addDays(-(s + l) % 20)), cardId(m.doc.card(l, 1)), kRatingGood,
                        1, RunKind::Begin});
    }
    frmCharts w(nullptr);
    w.showChart(1);
    ASSERT_EQ(w.shownTables()[1].rows.size(), 50u);
    ASSERT_EQ(w.shownTables()[1].columns.size(), 100);
    const QString pdf = dir.filePath(QStringLiteral("class.pdf"));
    ASSERT_TRUE(w.saveChartTo(pdf));
    const auto pages = pdfPageLines(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const QString text = pages[0].join(QLatin1Char('\n'));
    // The last student and the last list are both looked for on the single page, so neither end of
    // the table may be cut off.
    EXPECT_TRUE(text.contains("Student 50")) << text.toStdString();
    EXPECT_TRUE(text.contains("Student List 1 List 2 List 3 ")) << text.toStdString();
    EXPECT_TRUE(text.contains("List 100")) << text.toStdString();

    // Printed through the print dialog too, on the page's long side.
    showActive(w);
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    ui::expectModal(QStringLiteral("Print"), [&](QWidget* d) {
        ui::type(d, QStringLiteral("filename"), printed);
        ui::key(ui::findNamed(d, QStringLiteral("filename")), Qt::Key_Return);
    });
    alt(w, Qt::Key_P);
    ui::verifyModals();
    const auto printedPages = pdfPageLines(printed);
    ASSERT_EQ(printedPages.size(), 1u);
    QProcess info;
    // Needs the pdfinfo tool on the path. The wait fails if the tool can't be started or takes
    // longer than ten seconds.
    info.start(QStringLiteral("pdfinfo"), {printed});
    ASSERT_TRUE(info.waitForFinished(10000));
    const QString size = QString::fromLatin1(info.readAllStandardOutput());
    // A4 is about 595 by 842 points. The longer side comes first here, which means landscape, and
    // 841.89 is accepted as well as 842.
    EXPECT_TRUE(size.contains(QRegularExpression(QStringLiteral("Page size: +84[12][.0-9]* x 595"))))
        << size.toStdString();
    EXPECT_TRUE(printedPages[0].join(QLatin1Char('\n')).contains("Student List 1 List 2 List 3 "));
}

TEST_F(ChartsWindow, TheResultsWindowOpensThemWithAltH)
{
    frmResults results(nullptr);
    showActive(results);
    EXPECT_FALSE(results.cmdCharts->toolTip().isEmpty());
    EXPECT_EQ(results.cmdCharts->accessibleDescription(), results.cmdCharts->toolTip());
    QStringList students;
    ui::expectModal(kTitle, [&](QWidget* d) {
        auto* box = ui::child<QComboBox>(d, QStringLiteral("cboStudent"));
        // The names are collected while the dialog is open and compared after it has closed. If
        // the box isn't found, the list stays empty and the comparison fails.
        for (int i = 0; box && i < box->count(); ++i)
            students << box->itemText(i);
        ui::key(d, Qt::Key_Return); // Okay
    });
    alt(results, Qt::Key_H);
    ui::verifyModals();
    // The named students follow in roster order, and empty slots of the roster are left out.
    EXPECT_EQ(students, (QStringList{"The class", "Anna", "Ben", "Cleo"}));
}

TEST_F(ChartsWindow, AStudentSeesOnlyTheirOwnFromTheQuizWindow)
{
    module1().roster.intStudent = 1; // Ben
    frmQuiz quiz(nullptr);
    showActive(quiz);
    QStringList students, titles;
    // Starts as false, so the check below can't pass unless the handler really saw the dialog.
    bool locked = false;
    ui::expectModal(kTitle, [&](QWidget* d) {
        auto* w = static_cast<frmCharts*>(d);
        for (int i = 0; i < w->cboStudent->count(); ++i)
            students << w->cboStudent->itemText(i);
        locked = !w->cboStudent->isEnabled();
        titles = tabTitles(*w);
        ui::key(d, Qt::Key_Return);
    });
    alt(quiz, Qt::Key_H);
    ui::verifyModals();
    EXPECT_EQ(students, QStringList{"Ben"});
    EXPECT_TRUE(locked);
    EXPECT_EQ(titles.value(0), "Reviews per day");

    // Without a student picked there is no one's progress to show.
    module1().roster.intStudent = 10;
    ASSERT_TRUE(quiz.engine().currentStudent().isEmpty());
    const QStringList said = ui::collectMessages([&] { ui::click(&quiz, QStringLiteral("cmdCharts")); });
    EXPECT_EQ(said, QStringList{"Pick your name first: the charts show one student's progress."});
}

} // namespace
