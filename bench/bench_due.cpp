// The schedule from the review log, beside a plain read of the same files:
// the largest quiz (100 lists of 99 cards), 50 students and 1,000,000
// reviews over a school year, each student on two machines (two files).
// "Plain read" is every byte of the files read into memory and split into
// lines, which any use of the log must do at least.
#include "LargestQuiz.h"
#include "ReviewSchedule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <random>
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
        std::mt19937_64 random(42);
        const int64_t start = 1788000000000; // September 2026
        for (int s = 0; s < kStudents; ++s) {
            const QString name = QStringLiteral("Student %1").arg(s);
            QByteArray files[kMachines];
            // A student works through the lists in order over the year, with
            // cards coming back as a spaced schedule would bring them.
            const int each = kReviews / kStudents;
            for (int k = 0; k < each; ++k) {
                const int64_t t = start + int64_t(k) * (300LL * 86400000 / each);
                const int list = int(random() % 100);
                const int card = 1 + int(random() % 99);
                const Review r{{t, 3600},
                               ids.id(list, card),
                               uint8_t(random() % 5 == 0 ? 1 : 3),
                               uint32_t(800 + random() % 9000),
                               RunKind::Begin};
                files[(t / 86400000) % kMachines] += reviewLine(r);
            }
            for (int m = 0; m < kMachines; ++m) {
                QFile f(folder + QStringLiteral("/pc%1-00000000000%1.").arg(m) + studentFileKey(name) +
                        QStringLiteral(".log"));
                f.open(QIODevice::WriteOnly);
                f.write(files[m]);
            }
        }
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

void BM_PlainReadClass(benchmark::State& state)
{
    Fixture& f = fixture();
    const QStringList files = reviewLogFiles(f.folder);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRead(files));
}
BENCHMARK(BM_PlainReadClass)->Unit(benchmark::kMillisecond);

void BM_ClassSchedule(benchmark::State& state)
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
BENCHMARK(BM_ClassSchedule)->Unit(benchmark::kMillisecond);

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
