// SPDX-License-Identifier: GPL-3.0-or-later
// From a press of Correct to the next card in the quiz window, for card sides
// of 4 KB and 60 KB of RTF, measured twice: to the first paint of the new
// question, and to the moment its whole text is laid out (every line placed,
// not only the ones in view). Beside them the same side loaded into a bare
// rich-text box, to show how much of the step the RTF reader takes, and one
// long paragraph laid out in our box and in a bare QTextEdit given the same
// formatted text, to show where the time is Qt's own.
#include "PaintCounter.h"
#include "RichTextBox.h"
#include "RtfReader.h"
#include "SharedState.h"
#include "frmQuiz.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>

#include <benchmark/benchmark.h>

namespace {

QByteArray rtfHead()
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 MS Sans Serif;}"
           "{\\f1\\froman\\fcharset0 Times New Roman;}}\r\n"
           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
           "\\viewkind4\\uc1\\pard\\f0\\fs17 ";
}

// A formatted side of about `bytes` bytes: fonts, colours, bold and italic
// runs, accented letters and many paragraphs, as the editor writes them.
QByteArray side(int card, char which, int bytes)
{
    QByteArray rtf = rtfHead();
    rtf += which;
    rtf += QByteArray::number(card) + "\\par\r\n";
    int line = 0;
    while (rtf.size() < bytes - 120) {
        rtf += "\\pard\\f1\\fs24 Line " + QByteArray::number(line++) +
               ": {\\b caf\\'e9} au {\\i lait} \\cf1 rouge\\cf0  et \\cf2 bleu\\cf0 , "
               "the quick brown fox jumps over the lazy dog\\par\r\n";
    }
    return rtf + "}";
}

// The same kind of runs in one paragraph with no break at all.
QByteArray oneParagraph(int card, int bytes)
{
    QByteArray rtf = rtfHead() + "\\f1\\fs24 P" + QByteArray::number(card) + " ";
    int run = 0;
    while (rtf.size() < bytes - 40) {
        rtf += "Run " + QByteArray::number(run++) +
               ": {\\b caf\\'e9} au {\\i lait} \\cf1 rouge\\cf0  et \\cf2 bleu\\cf0 , the quick brown fox ";
    }
    return rtf + "\\par\r\n}";
}

constexpr int kCards = 20;

void setUpDocument(int bytes)
{
    Module1& m = module1();
    m.reset();
    m.colours.fill();
    m.settings.boolMixOrder = false;
    QuizList list;
    list.strListName = QStringLiteral("Bench");
    Card info;
    info.varQuestion = side(0, 'I', bytes);
    info.varAnswer = side(0, 'J', bytes);
    list.cards.push_back(info);
    for (int c = 1; c <= kCards; ++c) {
        Card card;
        card.varQuestion = side(c, 'Q', bytes);
        card.varAnswer = side(c, 'A', bytes);
        card.intColorA = 5;
        card.intColorB = 3;
        list.cards.push_back(card);
    }
    m.doc.lists.push_back(std::move(list));
    m.doc.boolFileOpen = true;
    m.doc.boolListSelected = true;
}

// Whether every line of the document has its place: the layout works from
// the top, so the last block is the last to get its lines.
bool wholeTextLaidOut(const QTextDocument* doc)
{
    const QTextBlock last = doc->lastBlock();
    return last.isValid() && last.layout() && last.layout()->lineCount() > 0;
}

struct StepTimes {
    double firstPaint = -1;
    double wholeLayout = -1;
};

// Runs the event loop until edit has been painted and its text is laid out
// to the end, and says when each first happened after timer was started.
// Nothing here asks the layout for anything that would make it work ahead.
StepTimes waitForPaintAndLayout(QTextEdit* edit, PaintCounter& counter, const QElapsedTimer& timer)
{
    StepTimes t;
    const int paintsBefore = counter.paints;
    while (t.firstPaint < 0 || t.wholeLayout < 0) {
        QApplication::processEvents(QEventLoop::AllEvents);
        const double now = double(timer.nsecsElapsed()) * 1e-9;
        if (t.firstPaint < 0 && counter.paints > paintsBefore)
            t.firstPaint = now;
        if (t.wholeLayout < 0 && wholeTextLaidOut(edit->document()))
            t.wholeLayout = now;
        if (now > 5.0)
            break; // never finishes: report what there is
    }
    return t;
}

void settle(QTextEdit* edit)
{
    QElapsedTimer timer;
    timer.start();
    while (!wholeTextLaidOut(edit->document()) && timer.elapsed() < 5000)
        QApplication::processEvents();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

enum class Until { FirstPaint, WholeLayout };

void CorrectToNextCard(benchmark::State& state, Until until)
{
    const int bytes = int(state.range(0));
    setUpDocument(bytes);
    frmQuiz w(nullptr);
    w.show();
    QApplication::processEvents();
    w.cmdBegin->click();
    QTextEdit* question = w.rtbA->textEdit();
    PaintCounter counter(question->viewport());
    int answered = 0;
    double paintSum = 0, layoutSum = 0;
    for (auto _ : state) {
        // A run of kCards cards ends with a message; start a new one first.
        if (answered == kCards - 1) {
            w.cmdBegin->click();
            answered = 0;
        }
        w.cmdReveal->click();
        // The revealed answer settles completely before the step.
        settle(w.rtbB->textEdit());

        QElapsedTimer timer;
        timer.start();
        w.cmdCorrect->click();
        const StepTimes t = waitForPaintAndLayout(question, counter, timer);
        ++answered;
        if (t.firstPaint < 0 || t.wholeLayout < 0) {
            state.SkipWithError("the question was not painted and laid out");
            break;
        }
        state.SetIterationTime(until == Until::FirstPaint ? t.firstPaint : t.wholeLayout);
        paintSum += t.firstPaint;
        layoutSum += t.wholeLayout;
    }
    const double n = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["first_paint_ms"] = paintSum / n * 1e3;
    state.counters["whole_layout_ms"] = layoutSum / n * 1e3;
    state.counters["side_bytes"] = double(module1().doc.card(0, 1).varQuestion.size());
}

void LoadSideIntoBox(benchmark::State& state)
{
    const QByteArray a = side(1, 'Q', int(state.range(0)));
    const QByteArray b = side(2, 'Q', int(state.range(0)));
    RichTextBox box(QStringLiteral("rtbA"));
    box.show();
    bool flip = false;
    for (auto _ : state) {
        box.setTextRTF(flip ? a : b);
        flip = !flip;
    }
    state.counters["side_bytes"] = double(a.size());
}

// One long paragraph shown and laid out to its end: in our box from RTF, and
// in a bare QTextEdit of the same size given the same formatted text as a
// finished document (read once, outside the timing), so that only Qt's own
// layout and paint are left in the second.
enum class Shown { OurBox, BareQTextEdit };

void OneParagraphLaidOut(benchmark::State& state, Shown shown)
{
    const QByteArray a = oneParagraph(1, int(state.range(0)));
    const QByteArray b = oneParagraph(2, int(state.range(0)));
    QTextDocument docs[2];
    rtf::readDocument(a, &docs[0]);
    rtf::readDocument(b, &docs[1]);

    frmQuiz host(nullptr); // a quiz window's question box, as the step shows it
    RichTextBox box(QStringLiteral("rtbA"));
    QTextEdit bare;
    QTextEdit* edit = shown == Shown::OurBox ? box.textEdit() : &bare;
    QWidget* top = shown == Shown::OurBox ? static_cast<QWidget*>(&box) : &bare;
    top->resize(host.rtbA->size());
    top->show();
    QApplication::processEvents();
    PaintCounter counter(edit->viewport());
    bool flip = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (shown == Shown::OurBox) {
            box.setTextRTF(flip ? a : b);
        } else {
            // The finished document goes in as one piece of formatted text.
            bare.clear();
            QTextCursor(bare.document()).insertFragment(QTextDocumentFragment(flip ? &docs[0] : &docs[1]));
        }
        const StepTimes t = waitForPaintAndLayout(edit, counter, timer);
        if (t.wholeLayout < 0) {
            state.SkipWithError("never laid out");
            break;
        }
        state.SetIterationTime(t.wholeLayout);
        flip = !flip;
    }
    state.counters["side_bytes"] = double(a.size());
}

} // namespace

BENCHMARK_CAPTURE(CorrectToNextCard, FirstPaint, Until::FirstPaint)
    ->Arg(4 * 1024)
    ->Arg(60 * 1024)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CorrectToNextCard, WholeLayout, Until::WholeLayout)
    ->Arg(4 * 1024)
    ->Arg(60 * 1024)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSideIntoBox)->Arg(4 * 1024)->Arg(60 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneParagraphLaidOut, OurBox, Shown::OurBox)
    ->Arg(60 * 1024)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneParagraphLaidOut, BareQTextEdit, Shown::BareQTextEdit)
    ->Arg(60 * 1024)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
