// The schedule from the review log, beside a plain read of the same files:
// the largest quiz (100 lists of 99 cards), 50 students and 1,000,000
// reviews over a school year, each student on two machines (two files).
// "Plain read" is every byte of the files read into memory and split into
// lines, which any use of the log must do at least.
#include "LargestQuiz.h"
#include "QuizFile.h"
#include "ReviewSchedule.h"
#include "ReviewYear.h"
#include "ScheduleCache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int kStudents = 50;
constexpr int kReviews = 1000000;
constexpr int kMachines = 2;

struct Fixture {
    QTemporaryDir dir;
    QuizDocument doc = largestQuiz();
    QuizCardIds ids{doc};
    QString folder;
    QString student = QStringLiteral("Student 7");
    Fixture()
    {
        doc.strQuizFile = dir.filePath(QStringLiteral("largest.cdk"));
        doc.boolNewFile = false;
        folder = reviewFolderFor(doc.strQuizFile);
        QDir().mkpath(folder);
        writeYearOfReviews(folder, ids, kStudents, kReviews, kMachines, 1788000000000); // September 2026
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

size_t plainRead(const QStringList& files)
{
    size_t lines = 0;
    std::string bytes;
    for (const QString& path : files) {
        bytes.clear();
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        char buf[1 << 16];
        for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
            bytes.append(buf, size_t(n));
        ::close(fd);
        for (const char* p = bytes.data();
             (p = static_cast<const char*>(std::memchr(p, '\n', size_t(bytes.data() + bytes.size() - p))));
             ++p)
            ++lines;
    }
    return lines;
}

void BM_PlainReadStudent(benchmark::State& state)
{
    Fixture& f = fixture();
    const QStringList files = reviewLogFiles(f.folder, &f.student);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRead(files));
}
BENCHMARK(BM_PlainReadStudent)->Unit(benchmark::kMillisecond);

void BM_StudentDueCards(benchmark::State& state)
{
    Fixture& f = fixture();
    const int64_t today = reviewDay(ReviewTime{1788000000000 + 301LL * 86400000, 3600});
    size_t due = 0;
    for (auto _ : state) {
        const StudentSchedule s = loadStudentSchedule(f.doc, f.ids, f.student, {});
        due = dueCards(f.ids, s, today, {}).size();
        benchmark::DoNotOptimize(due);
    }
    state.counters["due"] = double(due);
}
BENCHMARK(BM_StudentDueCards)->Unit(benchmark::kMillisecond);

// The same with no cache: the whole log replayed.
void BM_StudentReplay(benchmark::State& state)
{
    Fixture& f = fixture();
    const int64_t today = reviewDay(ReviewTime{1788000000000 + 301LL * 86400000, 3600});
    for (auto _ : state) {
        const LogContents log = readReviewFolder(f.folder, &f.student);
        std::vector<const LogFile*> files;
        for (const LogFile& l : log.files)
            files.push_back(&l);
        const StudentSchedule s = scheduleStudent(files, EditHistory(log.edits), &f.ids, {});
        benchmark::DoNotOptimize(dueCards(f.ids, s, today, {}).size());
    }
}
BENCHMARK(BM_StudentReplay)->Unit(benchmark::kMillisecond);

void BM_PlainReadClass(benchmark::State& state)
{
    Fixture& f = fixture();
    const QStringList files = reviewLogFiles(f.folder);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRead(files));
}
BENCHMARK(BM_PlainReadClass)->Unit(benchmark::kMillisecond);

// Every student's schedule through this machine's caches (the first
// iteration makes them; the log grows by appends, so this is the usual case).
void BM_ClassSchedule(benchmark::State& state)
{
    Fixture& f = fixture();
    size_t cards = 0;
    for (auto _ : state) {
        const auto all = cachedClassSchedule(f.folder, QStringLiteral("bench-000000000000"), f.ids, {});
        cards = 0;
        for (const auto& [name, s] : all)
            cards += s.cards().size();
        benchmark::DoNotOptimize(cards);
    }
    state.counters["cards"] = double(cards);
}
BENCHMARK(BM_ClassSchedule)->Unit(benchmark::kMillisecond);

// The same from the whole log with no cache: the first time, or after the
// parameters changed.
void BM_ClassReplay(benchmark::State& state)
{
    Fixture& f = fixture();
    size_t cards = 0;
    for (auto _ : state) {
        const auto all = scheduleClass(readReviewFolder(f.folder), &f.ids, {});
        cards = 0;
        for (const auto& [name, s] : all)
            cards += s.cards().size();
        benchmark::DoNotOptimize(cards);
    }
    state.counters["cards"] = double(cards);
}
BENCHMARK(BM_ClassReplay)->Unit(benchmark::kMillisecond);

// Opening the largest quiz, beside what the quiz window adds to show the
// student's due count: the card ids, the student's log and the summary.
void BM_OpenLargestQuiz(benchmark::State& state)
{
    Fixture& f = fixture();
    QByteArray bytes;
    formatQuizFile(f.doc, bytes);
    const QString path = f.dir.filePath(QStringLiteral("open.cdk"));
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    out.close();
    for (auto _ : state) {
        QuizDocument doc;
        benchmark::DoNotOptimize(readQuizFile(path, doc).code);
    }
}
BENCHMARK(BM_OpenLargestQuiz)->Unit(benchmark::kMillisecond);

void BM_DueCountOfAList(benchmark::State& state)
{
    Fixture& f = fixture();
    const int64_t today = reviewDay(ReviewTime{1788000000000 + 301LL * 86400000, 3600});
    for (auto _ : state) {
        const QuizCardIds ids(f.doc, 0);
        const StudentSchedule s = loadStudentSchedule(f.doc, ids, f.student, {});
        benchmark::DoNotOptimize(dueSummary(ids, s, today, {}, 0).due);
    }
}
BENCHMARK(BM_DueCountOfAList)->Unit(benchmark::kMillisecond);

// What opening the quiz adds for the schedule: the ids of its 9,900 cards.
void BM_CardIds(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(QuizCardIds(f.doc).lists().size());
}
BENCHMARK(BM_CardIds)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
