// Load and save of the largest quiz the program makes (100 lists of 99
// question cards, 2 KB of RTF a side, about 40 MB), beside a plain read and
// write of the same bytes.
#include "QuizFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

namespace {

QByteArray side(int i, int j, char which)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 MS Sans Serif;}}\r\n"
                     "\\viewkind4\\uc1\\pard\\f0\\fs17 ";
    rtf += which;
    rtf += QByteArray::number(i) + "/" + QByteArray::number(j) + " ";
    while (rtf.size() < 2040)
        rtf += "caf\\'e9 au lait ";
    rtf.truncate(2040);
    return rtf + "\\par\r\n}";
}

QuizDocument largest()
{
    QuizDocument doc;
    newQuizDocument(doc);
    for (int i = 0; i < 100; ++i) {
        addQuizList(doc, QStringLiteral("List %1").arg(i));
        doc.intList = int16_t(i);
        for (int j = 1; j <= 99; ++j) {
            appendCard(doc);
            Card& c = doc.card(i, j);
            c.varQuestion = side(i, j, 'Q');
            c.varAnswer = side(i, j, 'A');
        }
    }
    return doc;
}

struct Fixture {
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
    QuizDocument doc;
    Fixture()
    {
        doc = largest();
        path = dir.filePath(QStringLiteral("big.cdk"));
        doc.strQuizFile = path;
        formatQuizFile(doc, bytes);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_LoadQuizFile(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        QuizDocument doc;
        const QuizReadResult r = readQuizFile(f.path, doc);
        if (r.code != QuizRead::Ok)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(doc.lists.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * f.bytes.size());
}

// Parsing alone, from bytes already in memory.
void BM_ParseOnly(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        QuizDocument doc;
        parseQuizFile(f.bytes, doc);
        benchmark::DoNotOptimize(doc.lists.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * f.bytes.size());
}

void BM_FormatOnly(benchmark::State& state)
{
    Fixture& f = fixture();
    QByteArray out;
    for (auto _ : state) {
        formatQuizFile(f.doc, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * f.bytes.size());
}

void BM_PlainRead(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        QFile file(f.path);
        file.open(QIODevice::ReadOnly);
        QByteArray b = file.readAll();
        benchmark::DoNotOptimize(b.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * f.bytes.size());
}

void BM_SaveQuizFile(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        if (writeQuizFile(f.doc) != QuizWrite::Ok)
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * f.bytes.size());
}

// The same bytes written, flushed to disk and renamed, as a save does.
void BM_PlainWrite(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString tmp = f.path + QStringLiteral(".plain");
    for (auto _ : state) {
        QFile file(tmp);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(f.bytes);
        file.flush();
        ::fsync(file.handle());
        file.close();
        std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(f.path + ".copy").constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * f.bytes.size());
}

// Heap taken by a loaded document, as a multiple of the file's size.
void BM_LoadedDocumentMemory(benchmark::State& state)
{
    Fixture& f = fixture();
    double ratio = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        auto* doc = new QuizDocument;
        readQuizFile(f.path, *doc);
        const size_t after = mallinfo2().uordblks;
        ratio = double(after - before) / double(f.bytes.size());
        delete doc;
    }
    state.counters["heap_per_file_byte"] = ratio;
}

} // namespace

BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadQuizFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveQuizFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadedDocumentMemory)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
