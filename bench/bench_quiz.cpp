// From a press of Correct to the next card on screen in the quiz window, for
// card sides of 4 KB and 60 KB of RTF; beside it the same side loaded into a
// bare rich-text box, to show how much of the step the RTF reader takes.
#include "RichTextBox.h"
#include "frmQuiz.h"
#include "SharedState.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// A formatted side of about `bytes` bytes: fonts, colours, bold and italic
// runs, accented letters and many paragraphs, as the editor writes them.
QByteArray side(int card, char which, int bytes)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 MS Sans Serif;}"
                     "{\\f1\\froman\\fcharset0 Times New Roman;}}\r\n"
                     "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
                     "\\viewkind4\\uc1\\pard\\f0\\fs17 ";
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

void CorrectToNextCard(benchmark::State& state)
{
    const int bytes = int(state.range(0));
    setUpDocument(bytes);
    frmQuiz w(nullptr);
    w.show();
    QApplication::processEvents();
    w.cmdBegin->click();
    int answered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A run of kCards cards ends with a message; start a new one first.
        if (answered == kCards - 1) {
            w.cmdBegin->click();
            answered = 0;
        }
        w.cmdReveal->click();
        QApplication::processEvents();
        state.ResumeTiming();

        w.cmdCorrect->click();
        QApplication::processEvents(); // the new card painted
        ++answered;
    }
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

} // namespace

BENCHMARK(CorrectToNextCard)->Arg(4 * 1024)->Arg(60 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSideIntoBox)->Arg(4 * 1024)->Arg(60 * 1024)->Unit(benchmark::kMillisecond);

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
