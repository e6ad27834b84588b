// SPDX-License-Identifier: GPL-3.0-or-later
// Load and save of the largest quiz the program makes, each beside its plain
// counterpart on the same bytes: a read into a fresh buffer for the load, a
// write with the same flushes and rename for the save.
//
// The load is measured twice: in a warm loop, and as the first thing a fresh
// process does, where every page of the heap is new. For the second the
// program starts itself again per iteration (the --child option), and the
// child reports the time of the one operation it ran.
#include "LargestQuiz.h"
#include "QuizFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
    QuizDocument doc;
    Fixture()
    {
        doc = largestQuiz();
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

// The anchor of the load: the file's bytes into a buffer of their own, with
// nothing looked at.
size_t plainRead(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat st {};
    ::fstat(fd, &st);
    QByteArray buf(qsizetype(st.st_size), Qt::Uninitialized);
    size_t done = 0;
    while (done < size_t(st.st_size)) {
        const ssize_t n = ::read(fd, buf.data() + done, size_t(st.st_size) - done);
        if (n <= 0)
            break;
        done += size_t(n);
    }
    ::close(fd);
    benchmark::DoNotOptimize(buf.data());
    return done;
}

// The anchor of the save: the same bytes written to a file beside the
// target, flushed to disk, renamed over the target, and the rename itself
// flushed through the folder, as a save does.
bool plainWrite(const QString& target, const QByteArray& bytes)
{
    const QByteArray tmp = QFile::encodeName(target + QStringLiteral(".plain"));
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    bool ok = done == bytes.size() && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(tmp.constData(), QFile::encodeName(target).constData()) == 0;
    const int dir = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ok = ::fsync(dir) == 0 && ok;
        ::close(dir);
    }
    return ok;
}

// Heap in use, small blocks and mapped ones alike.
size_t heapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

// In a child: runs one operation on path and prints its time in nanoseconds.
int runChild(const std::string& op, const char* path)
{
    const auto start = std::chrono::steady_clock::now();
    bool ok = true;
    if (op == "load") {
        QuizDocument doc;
        ok = readQuizFile(QFile::decodeName(path), doc).code == QuizRead::Ok;
        const auto end = std::chrono::steady_clock::now();
        std::printf("%lld\n",
                    (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
        return ok ? 0 : 1;
    }
    if (op == "read") {
        ok = plainRead(path) > 0;
        const auto end = std::chrono::steady_clock::now();
        std::printf("%lld\n",
                    (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
        return ok ? 0 : 1;
    }
    return 2;
}

// Starts this program again with --child=op and reads the time it reports;
// negative when the child failed.
double timeInFreshProcess(const char* op, const QString& path)
{
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
    const std::string opArg = std::string("--child=") + op;
    const QByteArray pathArg = QFile::encodeName(path);
    char* argv[] = {const_cast<char*>("bench_quizfile"), const_cast<char*>(opArg.c_str()),
                    const_cast<char*>(pathArg.constData()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, "/proc/self/exe", &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        return -1;
    }
    char text[64] = {};
    size_t got = 0;
    ssize_t n = 0;
    while (got + 1 < sizeof text && (n = ::read(out[0], text + got, sizeof text - 1 - got)) > 0)
        got += size_t(n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::strtod(text, nullptr) * 1e-9;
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
    const QByteArray path = QFile::encodeName(f.path);
    for (auto _ : state)
        if (plainRead(path.constData()) != size_t(f.bytes.size()))
            state.SkipWithError("read failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * f.bytes.size());
}

// The first load in a fresh process, beside the first plain read in one.
void BM_FreshProcess(benchmark::State& state, const char* op)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        const double seconds = timeInFreshProcess(op, f.path);
        if (seconds < 0) {
            state.SkipWithError("child failed");
            break;
        }
        state.SetIterationTime(seconds);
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

void BM_PlainWrite(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString target = f.path + QStringLiteral(".copy");
    for (auto _ : state)
        if (!plainWrite(target, f.bytes))
            state.SkipWithError("write failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * f.bytes.size());
}

// Heap taken by a loaded document, as a multiple of the file's size.
void BM_LoadedDocumentMemory(benchmark::State& state)
{
    Fixture& f = fixture();
    double ratio = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const size_t before = heapInUse();
        auto* doc = new QuizDocument;
        readQuizFile(f.path, *doc);
        const size_t after = heapInUse();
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
BENCHMARK_CAPTURE(BM_FreshProcess, PlainRead, "read")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FreshProcess, LoadQuizFile, "load")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveQuizFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadedDocumentMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    if (argc == 3 && std::strncmp(argv[1], "--child=", 8) == 0)
        return runChild(argv[1] + 8, argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
