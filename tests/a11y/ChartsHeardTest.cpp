// The charts as a screen reader reads them: each chart by its title with
// its summary, and the table beside it with the same numbers, cell by cell.
#include "A11yFixture.h"

#include "ReviewLog.h"
#include "frmCharts.h"

#include <QStackedWidget>
#include <QTableWidget>

namespace {

class ChartsHeard : public A11yFixture {
protected:
    void SetUp() override
    {
        A11yFixture::SetUp();
        if (IsSkipped())
            return;
        Module1& m = module1();
        m.roster.strStudent[0] = QStringLiteral("Nora");
        m.roster.strStudent[1] = QStringLiteral("Olaf");
        ReviewLog log(m.doc.strQuizFile, QStringLiteral("pc1-000000000001"));
        const QDateTime now = QDateTime::currentDateTime();
        // Nora: right twice; Olaf: wrong once, right once.
        for (int d : {3, 1})
            log.record(QStringLiteral("Nora"), {reviewTimeOf(now.addDays(-d)), cardId(m.doc.card(0, 1)),
                                                kRatingGood, 1, RunKind::Begin});
        log.record(QStringLiteral("Olaf"), {reviewTimeOf(now.addDays(-2)), cardId(m.doc.card(0, 2)),
                                            kRatingAgain, 1, RunKind::Begin});
        log.record(QStringLiteral("Olaf"),
                   {reviewTimeOf(now.addDays(-1)), cardId(m.doc.card(0, 2)), kRatingGood, 1, RunKind::Begin});
    }
};

TEST_F(ChartsHeard, EachChartIsReadByItsTitleAndSummaryAndItsTableCellByCell)
{
    auto* w = show(std::make_unique<frmCharts>(nullptr));
    w->showChart(1); // how well each list is known
    const progress::ChartTable& t = w->shownTables()[1];
    QTableWidget* table = w->currentTable();
    ASSERT_NE(table, nullptr);
    QApplication::processEvents();
    const std::vector<atspi::Node> nodes = read();

    auto find = [&](const QString& role, const QString& name) -> const atspi::Node* {
        for (const atspi::Node& n : nodes)
            if (n.role == role && n.name == name)
                return &n;
        return nullptr;
    };
    const atspi::Node* tableNode = find(QStringLiteral("table"), t.title + QStringLiteral(": table"));
    ASSERT_NE(tableNode, nullptr);
    EXPECT_EQ(tableNode->description, t.summary);
    EXPECT_TRUE(t.summary.contains(QStringLiteral("Nora, Capitals"))) << t.summary.toStdString();

    // The chart itself: its title as its name, the summary as what follows.
    bool chartHeard = false;
    for (const atspi::Node& n : nodes)
        chartHeard = chartHeard || (n.name == t.title && n.description == t.summary && n.role != "page tab");
    EXPECT_TRUE(chartHeard);

    // Every cell of the table is read with the number the grid shows.
    QStringList cells;
    for (const atspi::Node& n : nodes)
        if (n.role == QLatin1String("table cell"))
            cells << n.name;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            EXPECT_TRUE(cells.contains(table->item(r, c)->text())) << table->item(r, c)->text().toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("Nora")));
    EXPECT_TRUE(find(QStringLiteral("combo box"), QStringLiteral("Chart")));
}

} // namespace
