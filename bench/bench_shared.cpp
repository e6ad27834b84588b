// SPDX-License-Identifier: GPL-3.0-or-later
// Saves in a shared folder: the save of the largest quiz (100 lists of 99
// cards, 2 KB sides) with its lock and change check beside what the lock and
// check cost alone, and the merge with a version another machine saved beside
// a plain load of the file.
#include "LargestQuiz.h"
#include "QuizFile.h"
#include "QuizMerge.h"
#include "SafeFile.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString path;
    QuizDocument doc;
    Fixture()
    {
        doc = largestQuiz();
        path = dir.filePath(QStringLiteral("big.cdk"));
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
// releasing the lock file, the stamp of the file on disk, and keeping the
// saved lists as the new base. The save before them took
// BM_Save_WithLockAndCheck minus this; the goal is that the whole save stays
// within 1.1 times that.
void BM_SaveOverhead_LockAndCheckAlone(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        QLockFile lock(quizLockPath(f.path));
        lock.setStaleLockTime(30000);
        if (!lock.tryLock(0))
            state.SkipWithError("lock failed");
        benchmark::DoNotOptimize(FileStamp::ofPath(f.path) == f.doc.diskStamp);
        f.doc.listsAsLoaded = f.doc.lists;
        lock.unlock();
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
    const QString theirPath = f.dir.filePath(QStringLiteral("theirs.cdk"));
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
