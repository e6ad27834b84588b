// SPDX-License-Identifier: GPL-3.0-or-later
// The results window for 50 students and 100 lists of 99 questions, from its
// creation to its first paint, beside a bare QTextEdit of the same size given
// the same formatted text (the report already worked out, list names bold,
// the same font and tab stops) in one pass and painted.
#include "PaintCounter.h"
#include "ResultsReport.h"
#include "RichTextBox.h"
#include "RtfFormat.h"
#include "SharedState.h"
#include "frmResults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void setUpQuiz()
{
    Module1& m = module1();
    m.reset();
    m.doc.strQuizFile = QStringLiteral("/home/teacher/quizzes/everything.cdk");
    m.doc.boolFileOpen = true;
    for (int i = 0; i < 100; ++i) {
        addQuizList(m.doc, QStringLiteral("List number %1").arg(i));
        QuizList& list = m.doc.lists.back();
        for (int j = 1; j <= 99; ++j) {
            Card c;
            for (int s = 0; s < kStudentSlots; ++s)
                c.strMistakes.set(s, (i * 7 + j * 3 + s) % 5 == 0);
            list.cards.push_back(c);
        }
    }
    for (int s = 0; s < kStudentSlots; ++s)
        m.roster.strStudent[size_t(s)] = QStringLiteral("Student %1 Surname").arg(s);
}

// Runs the event loop until the widget has been painted; false after 5 s.
bool waitForPaint(const PaintCounter& counter)
{
    QElapsedTimer t;
    t.start();
    while (counter.paints == 0) {
        QApplication::processEvents();
        if (t.elapsed() > 5000)
            return false;
    }
    return true;
}

void BM_ResultsWindowOpened(benchmark::State& state)
{
    setUpQuiz();
    qsizetype chars = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto w = std::make_unique<frmResults>(nullptr);
        PaintCounter counter(w->rtbDetails->textEdit()->viewport());
        w->show();
        if (!waitForPaint(counter)) {
            state.SkipWithError("never painted");
            break;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) * 1e-9);
        chars = w->rtbDetails->textEdit()->document()->characterCount();
        w.reset();
        QApplication::processEvents();
    }
    state.counters["characters"] = double(chars);
}

// The anchor: the report's pieces go into a plain QTextEdit through one
// cursor in one edit block, each with its format, and the caret is left at
// the top. With runs, neighbouring pieces of one format go in together, the
// fewest calls Qt can be given the text in (a bold name's closing break goes
// with the plain text after it, as in the window).
enum class Feed { Pieces, Runs };

void BM_BareQTextEditOnePass(benchmark::State& state, Feed feed)
{
    setUpQuiz();
    const Module1& m = module1();
    const ResultsReport report = buildResultsReport(m.doc, m.roster);
    QSize size;
    {
        frmResults w(nullptr);
        size = w.rtbDetails->size();
    }
    qsizetype chars = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto edit = std::make_unique<QTextEdit>();
        edit->resize(size);
        QTextDocument* doc = edit->document();
        QFont font(report.fontName);
        font.setPointSizeF(report.fontSize);
        doc->setDefaultFont(font);
        QTextCursor c(doc);
        c.beginEditBlock();
        QTextBlockFormat block;
        QList<QTextOption::Tab> tabs;
        for (int t : report.tabStopsTwips)
            tabs.append(QTextOption::Tab(rtf::twipsToTabPixels(t), QTextOption::LeftTab));
        block.setTabPositions(tabs);
        c.setBlockFormat(block);
        QTextCharFormat plain;
        plain.setFontFamilies(QStringList{report.fontName});
        plain.setFontPointSize(report.fontSize);
        QTextCharFormat bold = plain;
        bold.setFontWeight(QFont::Bold);
        if (feed == Feed::Pieces) {
            for (const ReportPiece& p : report.pieces)
                c.insertText(p.text, p.bold ? bold : plain);
        } else {
            QString run;
            for (const ReportPiece& p : report.pieces) {
                if (!p.bold) {
                    run += p.text;
                    continue;
                }
                c.insertText(run, plain);
                c.insertText(p.text.chopped(1), bold);
                run = p.text.right(1);
            }
            c.insertText(run, plain);
        }
        c.endEditBlock();
        // Read from the top, as setPlainText and setHtml leave it.
        edit->moveCursor(QTextCursor::Start);
        PaintCounter counter(edit->viewport());
        edit->show();
        if (!waitForPaint(counter)) {
            state.SkipWithError("never painted");
            break;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) * 1e-9);
        chars = doc->characterCount();
        edit.reset();
        QApplication::processEvents();
    }
    state.counters["characters"] = double(chars);
}

} // namespace

BENCHMARK_CAPTURE(BM_BareQTextEditOnePass, Pieces, Feed::Pieces)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareQTextEditOnePass, Runs, Feed::Runs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultsWindowOpened)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
