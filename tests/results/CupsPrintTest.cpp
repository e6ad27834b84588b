// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through a real print system: a CUPS daemon with a cups-pdf queue
// takes the jobs, runs them through its filters and writes what a printer
// would have printed; the pages are then read back as a reader sees them.
#include "ChartsFixture.h"
#include "CupsQueue.h"
#include "RichTextBox.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmCharts.h"
#include "frmResults.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// One daemon for the whole program: the print system a process talks to is
// fixed once it has been asked for its printers.
class CupsPrint : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_whyNot = CupsQueue::whyNot();
        if (!s_whyNot.isEmpty())
            return;
        s_queue = new CupsQueue;
        if (!s_queue->start(&s_whyNot)) {
            delete s_queue;
            s_queue = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete s_queue;
        s_queue = nullptr;
    }
    void SetUp() override
    {
        if (!s_queue)
            GTEST_SKIP() << "CUPS cannot run here, so nothing is printed through it: "
                         << s_whyNot.toStdString();
    }
    void TearDown() override { ui::resetModals(); }

    // Every line of what a job printed, read off its pages.
    QStringList printed(const QString& pdf)
    {
        QString error;
        const QStringList lines = readPrintedLines(pdf, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return lines;
    }

    static inline CupsQueue* s_queue = nullptr;
    static inline QString s_whyNot;
    CupsQueue& m_queue = *s_queue;
    TempStartDir m_dir;
};

// The printer dialog as a user answers it: the queue chosen from the list,
// the copies typed, then Print.
std::function<void(QWidget*)> printOn(const QString& printer, int copies)
{
    return [=](QWidget* d) {
        auto* printers = ui::child<QComboBox>(d, QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        const int row = printers->findText(printer);
        ASSERT_GE(row, 0) << "the dialog does not offer " << printer.toStdString();
        printers->setFocus();
        printers->setCurrentIndex(row);
        auto* spin = ui::child<QSpinBox>(d, QStringLiteral("copies"));
        ASSERT_NE(spin, nullptr);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(copies));
        auto* buttons = d->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };
}

} // namespace

TEST_F(CupsPrint, TheResultsReportPrintsOneJobPerCopyWithEveryScore)
{
    Module1& m = module1();
    m.reset();
    m.doc.strQuizFile = m_dir.file(QStringLiteral("geo.cdk"));
    m.doc.boolFileOpen = true;
    addQuizList(m.doc, QStringLiteral("Capitals"));
    m.doc.lists[0].cards.resize(5);
    addQuizList(m.doc, QStringLiteral("Rivers"));
    m.doc.card(0, 2).strMistakes.set(0, true);
    m.roster.strStudent[0] = QStringLiteral("Ann");
    m.roster.strStudent[2] = QStringLiteral("Bob");

    frmResults w(nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QStringList before = m_queue.pdfs();
    ui::expectModal(QStringLiteral("Print"), printOn(QString::fromLatin1(CupsQueue::kPrinter), 2));
    ui::click(&w, QStringLiteral("cmdPrint"));
    ui::verifyModals();

    const QStringList jobs = m_queue.waitForNew(before, 2);
    ASSERT_EQ(jobs.size(), 2) << "the queue printed " << jobs.size() << " of 2 copies\n"
                              << m_queue.log().toStdString();
    for (const QString& job : jobs) {
        SCOPED_TRACE(job.toStdString());
        const QStringList lines = printed(job);
        for (const char* expected :
             {"Capitals", "Ann 3 of 4 75%", "Bob 4 of 4 100%", "Rivers", "No Questions"})
            EXPECT_TRUE(lines.contains(QString::fromLatin1(expected)))
                << "no line \"" << expected << "\" in:\n"
                << lines.join(QLatin1Char('\n')).toStdString();
    }
    // Nothing more: two copies are two jobs, each printed once.
    EXPECT_EQ(m_queue.waitForNew(before, 3, 3000).size(), 2);
}

TEST_F(CupsPrint, ACardPrintsWithItsTextAsTheBoxShowsIt)
{
    RichTextBox card(QStringLiteral("rtbQuestion"));
    card.setTextRTF("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Arial;}}"
                    "\\pard\\f0\\fs48 What is the capital of \\b France\\b0 ?\\par"
                    "\\fs28 Think before you turn the card.\\par}");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(QString::fromLatin1(CupsQueue::kPrinter));
    ASSERT_TRUE(printer.isValid());
    ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    printer.setDocName(QStringLiteral("card"));
    const QStringList before = m_queue.pdfs();
    card.SelPrint(&printer);
    EXPECT_NE(printer.printerState(), QPrinter::Error);

    const QStringList jobs = m_queue.waitForNew(before, 1);
    ASSERT_EQ(jobs.size(), 1) << m_queue.log().toStdString();
    const QStringList lines = printed(jobs.first());
    EXPECT_TRUE(lines.contains(QStringLiteral("What is the capital of France?")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Think before you turn the card.")))
        << lines.join(QLatin1Char('\n')).toStdString();
}

// A chart and its table through the real queue: the title and the table's
// numbers are on the printed page.
TEST_F(CupsPrint, AChartPrintsWithItsTitleAndTable)
{
    chartsfixture::makeClass(m_dir.path(), false);
    frmCharts w(nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QStringList before = m_queue.pdfs();
    ui::expectModal(QStringLiteral("Print"), printOn(QString::fromLatin1(CupsQueue::kPrinter), 1));
    ui::click(&w, QStringLiteral("cmdPrint"));
    ui::verifyModals();
    const QStringList jobs = m_queue.waitForNew(before, 1);
    ASSERT_EQ(jobs.size(), 1) << m_queue.log().toStdString();
    const QStringList lines = printed(jobs[0]);
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("Today's marks"))) << all.toStdString();
    // Ben's row of the table: three of eight Rivers questions marked.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith(QLatin1String("Ben")) && l.contains(QLatin1String("62"));
    })) << all.toStdString();
}
