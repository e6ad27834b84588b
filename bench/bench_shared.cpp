// SPDX-License-Identifier: GPL-3.0-or-later
// Saves in a shared folder: the save of the largest quiz (100 lists of 99
// cards, 2 KB sides) with its lock and change check beside what the lock and
// check cost alone, and the merge with a version another machine saved beside
// a plain load of the file. CRAMDECK_BENCH_DIR names the folder to work in
// (a network mount, say); without it a temporary folder on the local disk.
#include "LargestQuiz.h"
#include "QuizFile.h"
#include "QuizMerge.h"
#include "SafeFile.h"

#include "ShareLock.h"
#include <QFile>

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString folder;
    QString path;
    QuizDocument doc;
    Fixture()
    {
        doc = largestQuiz();
        folder = qEnvironmentVariableIsSet("CRAMDECK_BENCH_DIR") ? qEnvironmentVariable("CRAMDECK_BENCH_DIR")
                                                                 : dir.path();
        path = QDir(folder).filePath(QStringLiteral("big.cdk"));
        doc.strQuizFile = path;
        writeQuizFile(doc);
        doc.boolNewFile = false;
        doc.boolFileOpen = true;
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Anchor: the same file written without lock and check, through the same
// safe write (temporary file, sync, rename, sync of the folder); the bytes
// are made outside the timing.
void BM_SaveAnchor_Plain(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString plain = QDir(f.folder).filePath(QStringLiteral("plain.cdk"));
    for (auto _ : state) {
        state.PauseTiming();
        f.doc.card(3, 4).strMistakes.set(int(state.iterations() % 50), true);
        QByteArray bytes;
        formatQuizFile(f.doc, bytes);
        state.ResumeTiming();
        if (!SafeFile::write(plain, plain + QStringLiteral(".tmp"), bytes, false))
            state.SkipWithError("save failed");
    }
    QFile::remove(plain);
}
BENCHMARK(BM_SaveAnchor_Plain)->Unit(benchmark::kMillisecond)->UseRealTime();

// The save as the program does it: lock, change check, write.
void BM_Save_WithLockAndCheck(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        f.doc.card(3, 4).strMistakes.set(int(state.iterations() % 50), true);
        if (writeQuizFile(f.doc) != QuizWrite::Ok)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_Save_WithLockAndCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the lock and the change check add to a save, alone: taking and
// releasing the lock file (its refresh thread included), the check of the
// file on disk (on a network file system the file is read and its digest
// compared), the read-back of the lock before the rename, and keeping the
// saved lists as the new base. The goal: BM_Save_WithLockAndCheck within
// 1.1 times BM_SaveAnchor_Plain on a local disk, 2 times over sshfs.
void BM_SaveOverhead_LockAndCheckAlone(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        ShareLock lock(quizLockPath(f.path));
        if (lock.take(60000, 30000) != ShareLock::Taken::Ok)
            state.SkipWithError("lock failed");
        if (!quizFileUnchanged(f.path, f.doc.diskStamp))
            state.SkipWithError("the file changed");
        benchmark::DoNotOptimize(lock.stillOurs());
        f.doc.listsAsLoaded = f.doc.lists;
        lock.release();
    }
}
BENCHMARK(BM_SaveOverhead_LockAndCheckAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// Anchor for the merge: a plain load of the file.
void BM_MergeAnchor_Load(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        QuizDocument doc;
        benchmark::DoNotOptimize(readQuizFile(f.path, doc));
    }
}
BENCHMARK(BM_MergeAnchor_Load)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading the version another machine saved and merging it with this one's
// marks: the work a save does when the file changed on disk.
void BM_Merge_TwoVersions(benchmark::State& state)
{
    Fixture& f = fixture();
    QuizDocument theirs;
    readQuizFile(f.path, theirs);
    for (int i = 0; i < 100; ++i)
        theirs.card(i, 1 + i % 99).strMistakes.set(1, true);
    QByteArray theirBytes;
    formatQuizFile(theirs, theirBytes);
    const QString theirPath = QDir(f.folder).filePath(QStringLiteral("theirs.cdk"));
    QFile out(theirPath);
    out.open(QIODevice::WriteOnly);
    out.write(theirBytes);
    out.close();
    for (auto _ : state) {
        state.PauseTiming();
        QuizDocument mine = f.doc;
        for (int i = 0; i < 100; ++i)
            mine.card(i, 1 + (i * 7) % 99).strMistakes.set(2, true);
        state.ResumeTiming();
        QuizDocument disk;
        readQuizFile(theirPath, disk);
        if (mergeQuiz(f.doc.listsAsLoaded, mine, disk) != MergeOutcome::Merged)
            state.SkipWithError("conflict");
    }
}
BENCHMARK(BM_Merge_TwoVersions)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
