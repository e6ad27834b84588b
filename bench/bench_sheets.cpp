// Importing a word list as cards: 900 and 9,000 rows as CSV, ODS and XLSX,
// from the file to a document of lists of 99 questions (10 and 91 lists),
// beside the save of the quiz file that import makes. bench/check_sheets.sh
// runs it and checks the import is linear in rows and within three saves.
#include "CardImport.h"
#include "QuizDocument.h"
#include "QuizFile.h"
#include "SheetReader.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString sheet(const char* base, int rows, const char* ext)
{
    return QStringLiteral(CRAMDECK_BENCH_DATA "/%1%2.%3")
        .arg(QLatin1String(base))
        .arg(rows)
        .arg(QLatin1String(ext));
}

// The whole import as the loader runs it once the file is chosen.
QuizDocument importSheet(const QString& path)
{
    QuizDocument doc;
    newQuizDocument(doc);
    const SheetReader::Result r = SheetReader::readFile(path);
    const CardImport::Cards cards = CardImport::cardsFromRows(r.rows);
    CardImport::intoNewLists(doc, QStringLiteral("Words"), cards.cards);
    return doc;
}

void BM_Import(benchmark::State& state, const char* ext)
{
    const int rows = int(state.range(0));
    const QString path = sheet("rows", rows, ext);
    size_t lists = 0;
    for (auto _ : state) {
        QuizDocument doc = importSheet(path);
        lists = doc.lists.size();
        benchmark::DoNotOptimize(doc);
    }
    if (lists != size_t((rows + 98) / 99))
        state.SkipWithError("the sheet did not give the expected lists");
    state.counters["lists"] = double(lists);
    state.SetItemsProcessed(state.iterations() * rows);
}

// The save of the quiz file the import made: through the temporary file,
// flushed to disk and renamed, as the program saves.
void BM_SaveImported(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    QuizDocument doc = importSheet(sheet("rows", rows, "csv"));
    doc.strQuizFile = dir.filePath(QStringLiteral("words.cdk"));
    for (auto _ : state) {
        doc.boolNewFile = true;
        if (writeQuizFile(doc) != QuizWrite::Ok)
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

} // namespace

BENCHMARK_CAPTURE(BM_Import, csv, "csv")->Arg(900)->Arg(9000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, ods, "ods")->Arg(900)->Arg(9000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, xlsx, "xlsx")->Arg(900)->Arg(9000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveImported)->Arg(900)->Arg(9000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
