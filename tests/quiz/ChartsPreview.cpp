// Shows the charts window over the test class, to look at it as a user
// does (screenshots at 100 % and 200 %): charts_preview [STUDENT [TAB]].
#include "ChartsFixture.h"
#include "frmCharts.h"

#include <QApplication>
#include <QComboBox>
#include <QStackedWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    FixedClock clock(chartsfixture::today());
    setReviewClock(&clock);
    chartsfixture::makeClass(dir.path());
    const QStringList args = app.arguments();
    frmCharts w(nullptr);
    if (args.size() > 1)
        w.cboStudent->setCurrentIndex(std::max(0, w.cboStudent->findText(args[1])));
    if (args.size() > 2)
        w.showChart(args[2].toInt());
    return w.exec();
}
