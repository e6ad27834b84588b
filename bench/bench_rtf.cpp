// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing RTF of every shape a card side or a pasted document
// takes, from 4 KB to 1 MB, each beside its anchor measured in the same
// samples: Qt's setHtml of the same content for reading, toHtml for
// writing. Each row shows the time per KB and the ratio to the anchor; the
// table at the end puts the sizes of each shape side by side, with the
// spread of the time per KB (linear means flat) and the worst ratio.
// Also the same through the rich-text box, where the edit widget lays the
// text out, beside a bare QTextEdit given the same HTML; and Qt's floor
// under each side (the "Qt floor" rows): building the same document through
// QTextCursor from ready-made pieces, and walking its blocks and fragments.
//
// Numbered lists read in time that grows with the square of their length,
// and so does setHtml of the same list (the ratio stays near 1): Qt keeps a
// list as one QTextBlockGroup, and QTextBlockGroup::blockInserted, which
// runs for every block that joins it, calls markBlocksDirty, which asks
// every block already in the list for its position (a walk of the
// document's tree each). Every public way in gets there: a block inserted
// after an item and inheriting its format, QTextList::add, createList or
// setBlockFormat over a whole range (one blockInserted per block), blocks
// inserted in reverse order, with or without an edit block, with no layout
// at all. Measured on 4,000 and 16,000 one-letter items each way takes 24
// to 28 times as long for 4 times the items. Qt 6.4's QTextListFormat has no
// start number, so a list cannot be split into shorter ones that go on
// counting; the "read Qt floor" rows of the numbered shapes show the same
// growth with no RTF read at all.
#include "RichTextBox.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const QByteArray kHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans "
                           "Serif;}{\\f1\\fnil\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset2 "
                           "Symbol;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
                           "\\viewkind4\\uc1\\pard\\f0\\fs16 ";

// One shape: the RTF that is repeated, numbered n = 1, 2, ... until the
// wanted size is reached.
struct Shape {
    const char* name;
    QByteArray (*unit)(int n);
    QByteArray start = {}; // after the header, once
};

QByteArray plainUnit(int n)
{
    return "Question " + QByteArray::number(n) +
           ": what is the capital of France? The answer is Paris, and more words here.\\par\r\n";
}
QByteArray formatsUnit(int n)
{
    return "\\b Q" + QByteArray::number(n) +
           "\\b0  is \\i it\\i0  \\cf1 red\\cf0  or \\ul un\\ulnone  \\f1\\fs24 big\\f0\\fs16 "
           "caf\\'e9, \\strike no\\strike0 ?" +
           (n % 4 == 0 ? "\\par\r\n" : " ");
}
QByteArray bulletUnit(int n)
{
    return "{\\pntext\\f2\\'B7\\tab}Bullet item " + QByteArray::number(n) + " with a few words\\par\r\n";
}
// As our writer writes a numbered list: one \pard, then a number per item.
QByteArray numberedUnit(int n)
{
    return "{\\pntext " + QByteArray::number(n) + ".\\tab}Numbered item with a few words\\par\r\n";
}
QByteArray shortNumberedUnit(int n)
{
    return "{\\pntext " + QByteArray::number(n) + ".\\tab}x\\par\r\n";
}
QByteArray deepUnit(int n)
{
    return QByteArray(64, '{') + "\\b deep " + QByteArray::number(n) + QByteArray(64, '}') + " text\\par\r\n";
}
QByteArray unicodeUnit(int n)
{
    return "\\u945?\\u946?\\u947?\\u1087?\\u1088?\\u1080?\\u20013?\\u25991? " + QByteArray::number(n) +
           (n % 8 == 0 ? "\\par\r\n" : " ");
}
QByteArray longParagraphUnit(int n)
{
    return "words of one long paragraph " + QByteArray::number(n) + (n % 50 == 0 ? " \\b bold\\b0 " : " ");
}

const Shape kShapes[] = {
    {"plain", plainUnit},
    {"formats", formatsUnit},
    {"bullets", bulletUnit, "\\pard{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li360 "},
    {"numbered", numberedUnit,
     "\\pard{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pndec{\\pntxta.}}\\fi-360\\li360 "},
    {"short_numbered", shortNumberedUnit,
     "\\pard{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pndec{\\pntxta.}}\\fi-360\\li360 "},
    {"deep_groups", deepUnit},
    {"unicode", unicodeUnit},
    {"long_paragraph", longParagraphUnit},
};
constexpr int kShapeCount = int(std::size(kShapes));

QByteArray makeRtf(const Shape& shape, int bytes)
{
    QByteArray rtf = kHeader + shape.start;
    for (int n = 1; rtf.size() < bytes; ++n)
        rtf += shape.unit(n);
    rtf += "}";
    return rtf;
}

struct Content {
    QByteArray rtf;
    QString html;
};

const Content& contentOf(int shape, int bytes)
{
    static std::map<std::pair<int, int>, Content> cache;
    auto it = cache.find({shape, bytes});
    if (it != cache.end())
        return it->second;
    Content c;
    c.rtf = makeRtf(kShapes[shape], bytes);
    QTextDocument doc;
    rtf::readDocument(c.rtf, &doc);
    c.html = doc.toHtml();
    return cache.emplace(std::make_pair(shape, bytes), std::move(c)).first->second;
}

// What the summary shows: per shape and operation, the figures at each size.
struct Figure {
    double usPerKb = 0;    // the median of the samples
    double minUsPerKb = 0; // the fastest sample
    double ratio = 0;      // the median of the paired ratios
};
std::map<std::string, std::map<int, Figure>> g_figures;

// How the time of one call is taken on a shared, loaded machine: a sample is
// a batch of calls of about kBatchSeconds (so that small sizes are not timer
// ticks), ours and then the anchor's, back to back so that both see the same
// load; the figure is the median over the samples, and the ratio the median
// of each sample's own ratio. A few seconds per row at most: sizes whose one
// call takes seconds (long numbered lists) get fewer samples.
constexpr double kBatchSeconds = 0.005;
constexpr size_t kMinSamples = 3, kMaxSamples = 15;
constexpr double kBudget = 1.5, kSlowBudget = 10.0; // seconds of measured calls

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <class Ours, class Anchor>
void measure(benchmark::State& state, const std::string& key, qsizetype bytes, Ours ours, Anchor anchor)
{
    QElapsedTimer t;
    auto timeBatch = [&t](auto& call, int n) {
        t.start();
        for (int i = 0; i < n; ++i)
            call();
        return double(t.nsecsElapsed()) / 1e9 / n;
    };
    std::vector<double> oursTimes, anchorTimes, ratios;
    for (auto _ : state) {
        // One call of each first warms caches, fonts and formats; a call that
        // takes long already tells enough to count as a sample.
        const double firstOurs = timeBatch(ours, 1);
        const double firstAnchor = timeBatch(anchor, 1);
        double spent = firstOurs + firstAnchor;
        if (firstOurs > 0.5) {
            oursTimes.push_back(firstOurs);
            anchorTimes.push_back(firstAnchor);
            ratios.push_back(firstOurs / firstAnchor);
        }
        const int batch = std::clamp(int(kBatchSeconds / std::max(firstOurs, 1e-7)), 1, 100000);
        while ((oursTimes.size() < kMinSamples && spent < kSlowBudget) ||
               (oursTimes.size() < kMaxSamples && spent < kBudget)) {
            const double a = timeBatch(ours, batch);
            const double b = timeBatch(anchor, batch);
            spent += (a + b) * batch;
            oursTimes.push_back(a);
            anchorTimes.push_back(b);
            ratios.push_back(a / b);
        }
        state.SetIterationTime(median(oursTimes));
    }
    const double kb = double(bytes) / 1024.0;
    Figure f;
    f.usPerKb = median(oursTimes) * 1e6 / kb;
    f.minUsPerKb = *std::min_element(oursTimes.begin(), oursTimes.end()) * 1e6 / kb;
    f.ratio = median(ratios);
    state.counters["us_per_KB"] = f.usPerKb;
    state.counters["min_us_per_KB"] = f.minUsPerKb;
    state.counters["anchor_us"] = median(anchorTimes) * 1e6;
    state.counters["ratio"] = f.ratio;
    state.counters["samples"] = double(oursTimes.size());
    state.counters["rtf_KB"] = kb;
    g_figures[key][int(state.range(1))] = f;
}

void readRtf(benchmark::State& state)
{
    const int shape = int(state.range(0));
    const Content& c = contentOf(shape, int(state.range(1)));
    state.SetLabel(kShapes[shape].name);
    // Each side reads into a document of its own again and again, as the box
    // does: replacing what the last call left is part of the cost, making a
    // document object is not.
    QTextDocument oursDoc, anchorDoc;
    measure(
        state, std::string(kShapes[shape].name) + " read", c.rtf.size(),
        [&] {
            rtf::readDocument(c.rtf, &oursDoc);
            benchmark::DoNotOptimize(oursDoc.characterCount());
        },
        [&] {
            anchorDoc.setHtml(c.html);
            benchmark::DoNotOptimize(anchorDoc.characterCount());
        });
}

// Qt's own floor under each side, beside the same anchor: what any reader
// must at least do through the public API (the same blocks, runs and list
// items inserted with formats made beforehand), and what any writer must at
// least do (walk the same blocks and fragments, nothing written). Where the
// codec's time per KB grows with size, these show how much of it is Qt's.
struct Piece {
    QString text;
    QTextCharFormat format;
};
struct BlockPlan {
    QTextBlockFormat format;
    QTextCharFormat charFormat;
    int list = -1; // which list, in order of first item
    QTextListFormat listFormat;
    std::vector<Piece> pieces;
};

std::vector<BlockPlan> planOf(const QTextDocument& doc)
{
    std::vector<BlockPlan> plan;
    std::map<QTextList*, int> lists;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        BlockPlan p;
        p.format = b.blockFormat();
        p.format.clearProperty(QTextFormat::ObjectIndex);
        p.charFormat = b.charFormat();
        if (QTextList* l = b.textList()) {
            p.list = lists.emplace(l, int(lists.size())).first->second;
            p.listFormat = l->format();
        }
        for (auto it = b.begin(); !it.atEnd(); ++it)
            p.pieces.push_back({it.fragment().text(), it.fragment().charFormat()});
        plan.push_back(std::move(p));
    }
    return plan;
}

void build(QTextDocument& doc, const std::vector<BlockPlan>& plan)
{
    doc.clear();
    QTextCursor c(&doc);
    c.beginEditBlock();
    std::vector<QTextList*> lists;
    for (size_t i = 0; i < plan.size(); ++i) {
        const BlockPlan& p = plan[i];
        if (i == 0) {
            c.setBlockFormat(p.format);
            c.setBlockCharFormat(p.charFormat);
        } else {
            c.insertBlock(p.format, p.charFormat);
        }
        if (p.list >= 0) {
            if (size_t(p.list) < lists.size())
                lists[size_t(p.list)]->add(c.block());
            else
                lists.push_back(c.createList(p.listFormat));
        }
        for (const Piece& piece : p.pieces)
            c.insertText(piece.text, piece.format);
    }
    c.endEditBlock();
}

void qtBuild(benchmark::State& state)
{
    const int shape = int(state.range(0));
    const Content& c = contentOf(shape, int(state.range(1)));
    state.SetLabel(kShapes[shape].name);
    QTextDocument read;
    rtf::readDocument(c.rtf, &read);
    const std::vector<BlockPlan> plan = planOf(read);
    QTextDocument oursDoc, anchorDoc;
    measure(
        state, std::string(kShapes[shape].name) + " read Qt floor", c.rtf.size(),
        [&] {
            build(oursDoc, plan);
            benchmark::DoNotOptimize(oursDoc.characterCount());
        },
        [&] {
            anchorDoc.setHtml(c.html);
            benchmark::DoNotOptimize(anchorDoc.characterCount());
        });
}

void qtWalk(benchmark::State& state)
{
    const int shape = int(state.range(0));
    const Content& c = contentOf(shape, int(state.range(1)));
    state.SetLabel(kShapes[shape].name);
    QTextDocument doc;
    rtf::readDocument(c.rtf, &doc);
    measure(
        state, std::string(kShapes[shape].name) + " write Qt floor", c.rtf.size(),
        [&] {
            qint64 sum = 0;
            for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
                sum += b.blockFormatIndex();
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    sum += it.fragment().length() + it.fragment().charFormatIndex();
            }
            benchmark::DoNotOptimize(sum);
        },
        [&] {
            QString out = doc.toHtml();
            benchmark::DoNotOptimize(out.data());
        });
}

void writeRtf(benchmark::State& state)
{
    const int shape = int(state.range(0));
    const Content& c = contentOf(shape, int(state.range(1)));
    state.SetLabel(kShapes[shape].name);
    QTextDocument doc;
    rtf::readDocument(c.rtf, &doc);
    measure(
        state, std::string(kShapes[shape].name) + " write", c.rtf.size(),
        [&] {
            QByteArray out = rtf::writeDocument(&doc);
            benchmark::DoNotOptimize(out.data());
        },
        [&] {
            QString out = doc.toHtml();
            benchmark::DoNotOptimize(out.data());
        });
}

// Through the box, beside a bare QTextEdit of the same size given the HTML.
void boxReadRtf(benchmark::State& state)
{
    const int shape = int(state.range(0));
    const Content& c = contentOf(shape, int(state.range(1)));
    state.SetLabel(kShapes[shape].name);
    RichTextBox box(QStringLiteral("rtbA"));
    box.resize(640, 480);
    QTextEdit bare;
    bare.resize(640, 480);
    measure(
        state, std::string(kShapes[shape].name) + " box read", c.rtf.size(),
        [&] {
            box.setTextRTF(c.rtf);
            benchmark::DoNotOptimize(box.SelStart());
        },
        [&] {
            bare.setHtml(c.html);
            benchmark::DoNotOptimize(bare.textCursor().position());
        });
}

void boxWriteRtf(benchmark::State& state)
{
    const int shape = int(state.range(0));
    const Content& c = contentOf(shape, int(state.range(1)));
    state.SetLabel(kShapes[shape].name);
    RichTextBox box(QStringLiteral("rtbA"));
    box.setTextRTF(c.rtf);
    box.setSelRTF("!"); // an edit: the box writes its own RTF from now on
    QTextEdit bare;
    bare.setHtml(c.html);
    measure(
        state, std::string(kShapes[shape].name) + " box write", c.rtf.size(),
        [&] {
            QByteArray out = box.TextRTF();
            benchmark::DoNotOptimize(out.data());
        },
        [&] {
            QString out = bare.toHtml();
            benchmark::DoNotOptimize(out.data());
        });
}

const std::vector<int> kSizes = {4 << 10, 16 << 10, 64 << 10, 256 << 10, 1 << 20};

void shapesAndSizes(benchmark::internal::Benchmark* b)
{
    for (int s = 0; s < kShapeCount; ++s)
        for (int size : kSizes)
            b->Args({s, size});
    b->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1);
}

// Card sides: every shape at a small and a large side.
void cardSizes(benchmark::internal::Benchmark* b)
{
    for (int s = 0; s < kShapeCount; ++s)
        for (int size : {4 << 10, 64 << 10})
            b->Args({s, size});
    b->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1);
}

// The goals: time per KB within 30 % over the sizes, and at most 0.3 of the
// anchor at every size. The spread is that of the medians; the one of the
// fastest samples beside it shows how much of it was the machine's load.
void printSummary()
{
    std::printf("\n%-26s", "shape, op: us/KB | ratio");
    for (int size : kSizes)
        std::printf("%18s", (std::to_string(size >> 10) + " KB").c_str());
    std::printf("%10s%10s%10s\n", "spread", "fastest", "worst");
    for (const auto& [key, bySize] : g_figures) {
        std::printf("%-26s", key.c_str());
        double lo = 1e300, hi = 0, minLo = 1e300, minHi = 0, worst = 0;
        for (int size : kSizes) {
            auto it = bySize.find(size);
            if (it == bySize.end()) {
                std::printf("%18s", "-");
                continue;
            }
            const Figure& f = it->second;
            std::printf("%10.2f |%5.2f", f.usPerKb, f.ratio);
            lo = std::min(lo, f.usPerKb);
            hi = std::max(hi, f.usPerKb);
            minLo = std::min(minLo, f.minUsPerKb);
            minHi = std::max(minHi, f.minUsPerKb);
            worst = std::max(worst, f.ratio);
        }
        std::printf("%9.0f%%%9.0f%%%10.2f\n", hi > 0 ? (hi / lo - 1) * 100 : 0.0,
                    minHi > 0 ? (minHi / minLo - 1) * 100 : 0.0, worst);
    }
}

} // namespace

BENCHMARK(readRtf)->Apply(shapesAndSizes);
BENCHMARK(writeRtf)->Apply(shapesAndSizes);
BENCHMARK(qtBuild)->Apply(shapesAndSizes);
BENCHMARK(qtWalk)->Apply(shapesAndSizes);
BENCHMARK(boxReadRtf)->Apply(cardSizes);
BENCHMARK(boxWriteRtf)->Apply(cardSizes);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
