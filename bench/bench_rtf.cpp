// Reading a card side's RTF into a document and writing it out again, beside
// Qt's own HTML reader and writer on the same content, both on a bare
// document and through the rich-text box. Sizes are those of a
// typical (4 KB) and a nearly full (60 KB) card side.
#include "RichTextBox.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

namespace {

// A card side of about `bytes` of RTF: paragraphs of mixed runs, accents,
// a colour, a bullet list now and then.
QByteArray makeRtf(int bytes)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans "
                     "Serif;}{\\f1\\fnil\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset2 "
                     "Symbol;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
                     "\\viewkind4\\uc1\\pard\\f0\\fs16 ";
    int n = 0;
    while (rtf.size() < bytes) {
        ++n;
        if (n % 7 == 0)
            rtf += "\\pard{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li360"
                   "{\\pntext\\f2\\'B7\\tab}";
        else if (n % 7 == 1)
            rtf += "\\pard ";
        if (n % 5 == 0)
            rtf += "\\qc ";
        rtf += "Question ";
        rtf += QByteArray::number(n);
        rtf += ": what is the \\b capital\\b0  of \\cf1 France\\cf0 ? The answer is "
               "\\i Paris\\i0 , caf\\'e9 cr\\'e8me and \\f1\\fs24 \\'abna\\'efve\\'bb\\f0\\fs16 "
               "text, \\ul underlined\\ulnone , \\u945?\\u946? and more words here.\\par\r\n";
    }
    rtf += "}";
    return rtf;
}

struct Content {
    QByteArray rtf;
    QString html;
};

Content contentOf(int bytes)
{
    Content c;
    c.rtf = makeRtf(bytes);
    QTextDocument doc;
    rtf::readDocument(c.rtf, &doc);
    // What our writer makes of it is the RTF a saved card holds.
    c.rtf = rtf::writeDocument(&doc);
    c.html = doc.toHtml();
    return c;
}

void readRtf(benchmark::State& state)
{
    const Content c = contentOf(int(state.range(0)));
    for (auto _ : state) {
        QTextDocument doc;
        rtf::readDocument(c.rtf, &doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * c.rtf.size());
    state.counters["rtf_bytes"] = double(c.rtf.size());
}

void readHtml(benchmark::State& state)
{
    const Content c = contentOf(int(state.range(0)));
    for (auto _ : state) {
        QTextDocument doc;
        doc.setHtml(c.html);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.counters["html_chars"] = double(c.html.size());
}

void writeRtf(benchmark::State& state)
{
    const Content c = contentOf(int(state.range(0)));
    QTextDocument doc;
    rtf::readDocument(c.rtf, &doc);
    for (auto _ : state) {
        QByteArray out = rtf::writeDocument(&doc);
        benchmark::DoNotOptimize(out.data());
    }
}

void writeHtml(benchmark::State& state)
{
    const Content c = contentOf(int(state.range(0)));
    QTextDocument doc;
    rtf::readDocument(c.rtf, &doc);
    for (auto _ : state) {
        QString out = doc.toHtml();
        benchmark::DoNotOptimize(out.data());
    }
}

// The same through the rich-text box, where the edit widget lays the text out.
void boxReadRtf(benchmark::State& state)
{
    const Content c = contentOf(int(state.range(0)));
    RichTextBox box(QStringLiteral("rtbA"));
    box.resize(640, 480);
    for (auto _ : state) {
        box.setTextRTF(c.rtf);
        benchmark::DoNotOptimize(box.SelStart());
    }
}

void boxReadHtml(benchmark::State& state)
{
    const Content c = contentOf(int(state.range(0)));
    RichTextBox box(QStringLiteral("rtbA"));
    box.resize(640, 480);
    for (auto _ : state) {
        box.textEdit()->setHtml(c.html);
        benchmark::DoNotOptimize(box.SelStart());
    }
}

void boxWriteRtf(benchmark::State& state)
{
    const Content c = contentOf(int(state.range(0)));
    RichTextBox box(QStringLiteral("rtbA"));
    box.setTextRTF(c.rtf);
    box.setSelRTF("!"); // an edit: the box writes its own RTF from now on
    for (auto _ : state) {
        QByteArray out = box.TextRTF();
        benchmark::DoNotOptimize(out.data());
    }
}

void boxWriteHtml(benchmark::State& state)
{
    const Content c = contentOf(int(state.range(0)));
    RichTextBox box(QStringLiteral("rtbA"));
    box.setTextRTF(c.rtf);
    for (auto _ : state) {
        QString out = box.textEdit()->toHtml();
        benchmark::DoNotOptimize(out.data());
    }
}

} // namespace

BENCHMARK(boxReadRtf)->Arg(4 * 1024)->Arg(60 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(boxReadHtml)->Arg(4 * 1024)->Arg(60 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(boxWriteRtf)->Arg(4 * 1024)->Arg(60 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(boxWriteHtml)->Arg(4 * 1024)->Arg(60 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(readRtf)->Arg(4 * 1024)->Arg(60 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(readHtml)->Arg(4 * 1024)->Arg(60 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(writeRtf)->Arg(4 * 1024)->Arg(60 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(writeHtml)->Arg(4 * 1024)->Arg(60 * 1024)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
