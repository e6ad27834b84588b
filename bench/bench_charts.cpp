// The progress charts beside the schedule they are made from: the largest
// quiz (100 lists of 99 cards), 50 students and 1,000,000 reviews over a
// school year, each student on two machines. The class overview (every
// chart of the class, and the window showing them) should cost at most
// twice the class's schedule; a student's charts at most 100 ms on top of
// that student's schedule.
#include "LargestQuiz.h"
#include "ProgressCharts.h"
#include "ReviewYear.h"
#include "SharedState.h"
#include "frmCharts.h"

#include <QApplication>
#include <QDir>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kStudents = 50;
constexpr int kReviews = 1000000;
constexpr int kMachines = 2;
constexpr int64_t kStart = 1788000000000; // September 2026

struct Fixture {
    QTemporaryDir dir;
    QuizDocument doc = largestQuiz();
    QuizCardIds ids{doc};
    StudentRoster roster;
    QString folder;
    QString student = QStringLiteral("Student 7");
    int64_t today = reviewDay(ReviewTime{kStart + 301LL * 86400000, 3600});
    Fixture()
    {
        doc.strQuizFile = dir.filePath(QStringLiteral("largest.cdk"));
        doc.boolNewFile = false;
        doc.boolFileOpen = true;
        folder = reviewFolderFor(doc.strQuizFile);
        QDir().mkpath(folder);
        for (int s = 0; s < kStudents; ++s)
            roster.strStudent[size_t(s)] = QStringLiteral("Student %1").arg(s);
        writeYearOfReviews(folder, ids, kStudents, kReviews, kMachines, kStart);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// What the overview is measured against: the log read and every student
// scheduled.
void BM_ClassSchedule(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(scheduleClass(readReviewFolder(f.folder), &f.ids, {}).size());
}
BENCHMARK(BM_ClassSchedule)->Unit(benchmark::kMillisecond);

// The same log made into every chart of the class view.
void BM_ClassOverview(benchmark::State& state)
{
    Fixture& f = fixture();
    size_t cells = 0;
    for (auto _ : state) {
        const auto data = progress::ProgressData::load(f.doc, f.roster, {}, {}, f.today);
        cells = 0;
        for (const progress::ChartTable& t : data.charts({}))
            cells += t.rows.size() * size_t(t.columns.size());
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = double(cells);
}
BENCHMARK(BM_ClassOverview)->Unit(benchmark::kMillisecond);

// The teacher's window opened over that log, its first chart laid out.
void BM_ClassOverviewWindow(benchmark::State& state)
{
    Fixture& f = fixture();
    Module1& m = module1();
    m.doc = f.doc;
    m.roster = f.roster;
    for (auto _ : state) {
        frmCharts w(nullptr);
        w.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.stkCharts->count());
    }
}
BENCHMARK(BM_ClassOverviewWindow)->Unit(benchmark::kMillisecond);

void BM_StudentSchedule(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(loadStudentSchedule(f.doc, f.ids, f.student, {}).cards().size());
}
BENCHMARK(BM_StudentSchedule)->Unit(benchmark::kMillisecond);

// One student's charts: their log, their schedule and their five charts.
void BM_StudentCharts(benchmark::State& state)
{
    Fixture& f = fixture();
    const progress::Filter filter{.student = f.student, .list = {}, .period = progress::Period::Year};
    for (auto _ : state) {
        const auto data = progress::ProgressData::load(f.doc, f.roster, f.student, {}, f.today);
        benchmark::DoNotOptimize(data.charts(filter).size());
    }
}
BENCHMARK(BM_StudentCharts)->Unit(benchmark::kMillisecond);

void BM_StudentChartsWindow(benchmark::State& state)
{
    Fixture& f = fixture();
    Module1& m = module1();
    m.doc = f.doc;
    m.roster = f.roster;
    for (auto _ : state) {
        frmCharts w(nullptr, f.student);
        w.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.stkCharts->count());
    }
}
BENCHMARK(BM_StudentChartsWindow)->Unit(benchmark::kMillisecond);

} // namespace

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
