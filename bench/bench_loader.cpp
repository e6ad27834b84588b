// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz loader with the largest quiz: from the moment the file dialog is
// accepted to the list of its 100 lists painted in the loader, beside a plain
// read of the same file followed by a bare QListWidget of the same size
// given the same 100 entries and painted.
#include "LargestQuiz.h"
#include "PaintCounter.h"
#include "QuizFile.h"
#include "SharedState.h"
#include "frmOpen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds the largest quiz once and writes it to a temporary folder that lasts as long as the
// fixture. Both benchmarks read this one file, and entries holds the row texts for the bare list,
// made by loaderEntry from each list's name and last card.
struct Fixture {
    QTemporaryDir dir;
    QString path;
    QStringList entries;
    Fixture()
    {
        QuizDocument doc = largestQuiz();
        path = dir.filePath(QStringLiteral("big.cdk"));
        QByteArray bytes;
        formatQuizFile(doc, bytes);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        for (const QuizList& l : doc.lists)
            entries << loaderEntry(l.strListName, l.intLastCard());
    }
};

Fixture& fixture()
{
    // Built at the first call, which each benchmark makes before its loop, so making the quiz is
    // never timed.
    static Fixture f;
    return f;
}

// The caller takes before ahead of the step that causes the paint; taken later, it could already
// include that paint and the wait would run out. Gives false after about 5 seconds.
bool waitForPaint(const PaintCounter& counter, int before)
{
    QElapsedTimer t;
    t.start();
    while (counter.paints == before) {
        QApplication::processEvents();
        if (t.elapsed() > 5000)
            return false;
    }
    return true;
}

// Waits for the file dialog, chooses path in it and accepts it, starting the
// clock just before the accept.
void acceptFileDialogWhenShown(const QString& path, QElapsedTimer& clock)
{
    QTimer::singleShot(0, [path, &clock] {
        // The timer has to be armed before the click that opens the dialog. Until a file dialog is
        // the active modal window, the function arms itself again for a later turn of the event
        // loop.
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) {
            acceptFileDialogWhenShown(path, clock);
            return;
        }
        dlg->selectFile(path);
        clock.start();
        // QFileDialog declares accept() protected, so the call goes through QDialog; being
        // virtual, it still runs the file dialog's own version.
        static_cast<QDialog*>(dlg)->accept(); // as the Open button does
    });
}

void BM_LoaderOpenToListPainted(benchmark::State& state)
{
    Fixture& f = fixture();
    Module1& m = module1();
    m.reset();
    m.settings.strQuizDir = f.dir.path();
    frmOpen w(nullptr);
    w.show();
    QApplication::processEvents();
    PaintCounter counter(w.lstListnames->viewport());
    for (auto _ : state) {
        QElapsedTimer clock;
        acceptFileDialogWhenShown(f.path, clock);
        const int before = counter.paints;
        w.cmdOpenFile->click();
        // A paint alone could show an unfilled list, so the row count must also match the quiz's
        // 100 lists.
        if (!waitForPaint(counter, before) || w.lstListnames->count() != 100) {
            state.SkipWithError("the lists were not shown");
            break;
        }
        // Nanoseconds to seconds: 250,000,000 becomes 0.25.
        state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9);
    }
}

void BM_PlainReadAndBareList(benchmark::State& state)
{
    Fixture& f = fixture();
    QListWidget list;
    {
        // This loader exists only to lend its list's size, so both lists paint the same area.
        frmOpen w(nullptr);
        list.resize(w.lstListnames->size());
    }
    list.show();
    QApplication::processEvents();
    PaintCounter counter(list.viewport());
    const QByteArray path = QFile::encodeName(f.path);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        ::fstat(fd, &st);
        // Left unfilled, so that clearing about 40 MB is not timed.
        QByteArray buf(qsizetype(st.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < buf.size()) {
            // One read may return less than asked for, so each continues at done.
            const ssize_t n = ::read(fd, buf.data() + done, size_t(buf.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::close(fd);
        benchmark::DoNotOptimize(buf.data());
        const int before = counter.paints;
        list.clear();
        list.addItems(f.entries);
        list.setCurrentRow(0);
        if (!waitForPaint(counter, before)) {
            state.SkipWithError("never painted");
            break;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9);
    }
}

} // namespace

BENCHMARK(BM_PlainReadAndBareList)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoaderOpenToListPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform when constructed; a value already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
