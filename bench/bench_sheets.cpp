// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a word list as cards: 900 and 9,000 rows as CSV, ODS and XLSX,
// from the file to a document of lists of 99 questions (10 and 91 lists),
// beside the save of the quiz file that import makes. bench/check_sheets.sh
// runs it and checks the import is linear in rows and within three saves.
// BM_LibraryOnly is liborcus's own import filters reading the same ODS and
// XLSX files with every cell dropped as it arrives: what the import took
// before it read the first sheet itself, for comparison.
#include "CardImport.h"
#include "Program.h"
#include "QuizDocument.h"
#include "QuizFile.h"
#include "Reporter.h"
#include "SheetParse.h"
#include "SheetReader.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <orcus/config.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    std::optional<QuizDocument> doc;
    for (auto _ : state) {
        doc.emplace(importSheet(path));
        lists = doc->lists.size();
        benchmark::DoNotOptimize(*doc);
        // The quiz stays open after an import: letting it go is no part of it.
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    if (lists != size_t((rows + 98) / 99))
        state.SkipWithError("the sheet did not give the expected lists");
    state.counters["lists"] = double(lists);
    state.SetItemsProcessed(state.iterations() * rows);
}

// The save's answer tells a failure; its message is not needed here.
class SilentReporter : public Reporter {
public:
    void report(const QString&) override {}
};

// The save of the quiz file the import made, by the program's own Save: the
// lock beside the quiz, the check for changes by others, the temporary file
// flushed to disk and renamed. The first save, outside the timing, makes the
// file, so the timed ones save a quiz that is on disk, as a teacher's does.
void BM_SaveImported(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    QuizDocument doc = importSheet(sheet("rows", rows, "csv"));
    doc.strQuizFile = dir.filePath(QStringLiteral("words.cdk"));
    SilentReporter reporter;
    if (!saveQuizFile(doc, reporter) || doc.boolNewFile)
        state.SkipWithError("the first save failed");
    for (auto _ : state) {
        doc.boolModified = true;
        if (!saveQuizFile(doc, reporter))
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

namespace ss = orcus::spreadsheet;

// Receives what liborcus reads and keeps nothing but the string count.
class DropStrings : public ss::iface::import_shared_strings {
public:
    size_t append(std::string_view) override { return m_count++; }
    size_t add(std::string_view) override { return m_count++; }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override
    {
    }
    void append_segment(std::string_view) override {}
    size_t commit_segments() override { return m_count++; }
    size_t count() const { return m_count; }

private:
    size_t m_count = 0;
};

class DropSheet : public ss::iface::import_sheet {
public:
    void set_auto(ss::row_t, ss::col_t, std::string_view) override {}
    void set_string(ss::row_t, ss::col_t, ss::string_id_t) override {}
    void set_value(ss::row_t, ss::col_t, double) override {}
    void set_bool(ss::row_t, ss::col_t, bool) override {}
    void set_date_time(ss::row_t, ss::col_t, int, int, int, int, int, double) override {}
    void set_format(ss::row_t, ss::col_t, size_t) override {}
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
    void fill_down_cells(ss::row_t, ss::col_t, ss::row_t) override {}
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }
};

// The Office Open XML reader needs each cell's name ("B7") made a position.
class CellNames : public ss::iface::import_reference_resolver {
public:
    ss::src_address_t resolve_address(std::string_view text) override
    {
        long col = 0;
        long row = 0;
        size_t i = 0;
        for (; i < text.size() && text[i] >= 'A' && text[i] <= 'Z'; ++i)
            col = col * 26 + (text[i] - 'A' + 1);
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            row = row * 10 + (text[i] - '0');
        return {0, ss::row_t(row - 1), ss::col_t(col - 1)};
    }
    ss::src_range_t resolve_range(std::string_view text) override
    {
        const ss::src_address_t a = resolve_address(text);
        return {a, a};
    }
};

class DropFactory : public ss::iface::import_factory {
public:
    ss::iface::import_shared_strings* get_shared_strings() override { return &m_strings; }
    ss::iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override
    {
        return &m_names;
    }
    ss::iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override
    {
        m_sheetNames.emplace_back(name);
        return &m_sheet;
    }
    ss::iface::import_sheet* get_sheet(std::string_view name) override
    {
        for (const std::string& n : m_sheetNames)
            if (n == name)
                return &m_sheet;
        return nullptr;
    }
    ss::iface::import_sheet* get_sheet(ss::sheet_t index) override
    {
        return index >= 0 && size_t(index) < m_sheetNames.size() ? &m_sheet : nullptr;
    }
    void finalize() override {}
    size_t strings() const { return m_strings.count(); }

private:
    DropStrings m_strings;
    CellNames m_names;
    DropSheet m_sheet;
    std::vector<std::string> m_sheetNames;
};

// The import filters' share of the former import: the file read from disk
// and taken apart by liborcus's filters with the settings it used, the cells
// dropped.
void BM_LibraryOnly(benchmark::State& state, const char* ext)
{
    const int rows = int(state.range(0));
    const QString path = sheet("rows", rows, ext);
    const bool ods = QLatin1String(ext) == QLatin1String("ods");
    size_t strings = 0;
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the sheet could not be read");
            break;
        }
        const QByteArray bytes = f.readAll();
        DropFactory factory;
        std::unique_ptr<orcus::iface::import_filter> filter;
        if (ods)
            filter = std::make_unique<orcus::orcus_ods>(&factory);
        else
            filter = std::make_unique<orcus::orcus_xlsx>(&factory);
        orcus::config cfg(ods ? orcus::format_t::ods : orcus::format_t::xlsx);
        cfg.structure_check = false;
        filter->set_config(cfg);
        filter->read_stream(std::string_view(bytes.constData(), size_t(bytes.size())));
        strings = factory.strings();
    }
    // Every row has a question and an answer; the heading adds two strings.
    if (strings < size_t(2 * rows))
        state.SkipWithError("the library did not read every cell");
    state.SetItemsProcessed(state.iterations() * rows);
}

} // namespace

// What the reader process adds to every import: its start, its limits and
// the way back of a one-row result.
void BM_ReaderStart(benchmark::State& state)
{
    const QByteArray csv("dog,Hund\n");
    for (auto _ : state) {
        const SheetReader::Result r = SheetReader::readBytes(csv, QStringLiteral("one.csv"));
        if (r.status != SheetReader::Status::Ok || r.rows.size() != 1)
            state.SkipWithError("the reader did not read one row");
        benchmark::DoNotOptimize(r);
    }
}

// The same file read in the reader process and here in this one: what the
// process costs beside the reading itself.
void BM_Read(benchmark::State& state, const char* ext, bool inProcess)
{
    const QString path = sheet("rows", int(state.range(0)), ext);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        state.SkipWithError("no sheet");
    const QByteArray bytes = f.readAll();
    for (auto _ : state) {
        const SheetReader::Result r =
            inProcess ? SheetParse::read(bytes, path) : SheetReader::readBytes(bytes, path);
        if (r.status != SheetReader::Status::Ok)
            state.SkipWithError("the sheet was not read");
        benchmark::DoNotOptimize(r);
    }
}

BENCHMARK(BM_ReaderStart)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, ods_process, "ods", false)->Arg(9000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, ods_here, "ods", true)->Arg(9000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, csv_process, "csv", false)->Arg(9000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, csv_here, "csv", true)->Arg(9000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, csv, "csv")->Arg(900)->Arg(9000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, ods, "ods")->Arg(900)->Arg(9000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, xlsx, "xlsx")->Arg(900)->Arg(9000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LibraryOnly, ods, "ods")->Arg(900)->Arg(9000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LibraryOnly, xlsx, "xlsx")->Arg(900)->Arg(9000)->Unit(benchmark::kMillisecond);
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
