// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetReader.h"

#include "SheetFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace SheetReader {

namespace {

struct Reader {
    QString program;
    QStringList args;
    int seconds = kSeconds;
};

Reader& testReader()
{
    static Reader r;
    return r;
}

// Installed, the reader sits in the program folder's library folder; in the
// build tree the same folder is under the build folder, an ancestor of every
// program built there.
QString installedReader()
{
    static const QString found = [] {
        const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        const QDir bin = QFileInfo(exe).absoluteDir();
        const QString beside = bin.filePath(QStringLiteral(CRAMDECK_READER_DIR "/cramdeck-sheet-reader"));
        if (QFileInfo(beside).isExecutable())
            return QFileInfo(beside).absoluteFilePath();
        QDir up = bin;
        for (int level = 0; level < 4 && up.cdUp();) {
            const QString candidate =
                up.filePath(QStringLiteral(CRAMDECK_READER_SUBDIR "/cramdeck-sheet-reader"));
            if (QFileInfo(candidate).isExecutable())
                return candidate;
            ++level;
        }
        return QString();
    }();
    return found;
}

long long nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

Result unreadable()
{
    Result r;
    r.status = Status::Unreadable;
    return r;
}

// Runs the reader on the file open as input and takes its result; anything
// but a whole result from a reader that ended by itself is Unreadable.
Result runReader(int input, const QString& fileName)
{
    const Reader& seam = testReader();
    const QString program = seam.program.isEmpty() ? installedReader() : seam.program;
    if (program.isEmpty()) {
        std::fprintf(stderr, "cramdeck: the spreadsheet reader cramdeck-sheet-reader is missing\n");
        return unreadable();
    }
    // Everything the child needs is made before it exists: after fork only
    // calls that are safe there.
    std::vector<std::string> argStore;
    argStore.push_back(QFile::encodeName(program).toStdString());
    for (const QString& a : seam.args)
        argStore.push_back(a.toLocal8Bit().toStdString());
    argStore.push_back(QFile::encodeName(QFileInfo(fileName).fileName()).toStdString());
    std::vector<char*> argv;
    for (std::string& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int seconds = seam.program.isEmpty() ? kSeconds : seam.seconds;

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return unreadable();
    const pid_t pid = fork();
    if (pid < 0) {
        close(out[0]);
        close(out[1]);
        return unreadable();
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        if (dup2(input, STDIN_FILENO) < 0 || dup2(out[1], STDOUT_FILENO) < 0)
            _exit(126);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit cpu{rlim_t(seconds), rlim_t(seconds) + 1};
        setrlimit(RLIMIT_CPU, &cpu);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        // The sanitizers reserve far more address space than this.
        const rlimit memory{rlim_t(kMemoryBytes), rlim_t(kMemoryBytes)};
        setrlimit(RLIMIT_AS, &memory);
#endif
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);

    QByteArray bytes;
    bool complete = false;
    const long long deadline = nowMs() + (long long)seconds * 1000;
    char buffer[65536];
    for (;;) {
        const long long left = deadline - nowMs();
        if (left <= 0)
            break;
        pollfd p{out[0], POLLIN, 0};
        const int ready = poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            complete = n == 0;
            break;
        }
        if (bytes.size() + n > kMaxResultBytes)
            break;
        bytes.append(buffer, qsizetype(n));
    }
    close(out[0]);
    // A reader that closed its output still has until the deadline to end.
    int status = 0;
    pid_t done = 0;
    while (complete && (done = waitpid(pid, &status, WNOHANG)) == 0 && nowMs() < deadline) {
        const timespec pause{0, 1000000};
        nanosleep(&pause, nullptr);
    }
    if (done != pid) {
        kill(pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        complete = false;
    }
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return unreadable();
    std::optional<Result> r = SheetFormat::decode(bytes);
    return r ? std::move(*r) : unreadable();
}

// Separated text is read here: our own bounded reader meets no outside
// library, and the format is our own look at the bytes. Only a ZIP package
// goes to the reader process, which holds the workbook library.
bool isPackage(const QByteArray& head)
{
    return head.startsWith("PK\x03\x04");
}

Result readHere(const QByteArray& bytes, const QString& fileName)
{
    Result r;
    r.format = SheetFormat::detect(bytes, fileName);
    if (r.format == Format::Csv || r.format == Format::Tsv)
        return SheetFormat::readSeparated(bytes, r.format);
    r.format = Format::Unknown;
    r.status = Status::NotASheet;
    return r;
}

// Text larger than this goes to the reader process, whose memory limit
// stops it, rather than into the program's memory.
constexpr qsizetype kMaxTextHere = qsizetype(64) << 20;

} // namespace

Format detect(const QByteArray& bytes, const QString& fileName)
{
    return SheetFormat::detect(bytes, fileName);
}

Result readBytes(const QByteArray& bytes, const QString& fileName)
{
    if (!isPackage(bytes) && bytes.size() <= kMaxTextHere)
        return readHere(bytes, fileName);
    const int fd = memfd_create("cramdeck-sheet", MFD_CLOEXEC);
    if (fd < 0)
        return unreadable();
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t n = write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            close(fd);
            return unreadable();
        }
        at += qsizetype(n);
    }
    lseek(fd, 0, SEEK_SET);
    Result r = runReader(fd, fileName);
    close(fd);
    return r;
}

Result readFile(const QString& path)
{
    Result cannot;
    cannot.status = Status::CannotOpen;
    // Only a regular file: a folder or a pipe is no spreadsheet to wait on.
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return cannot;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return cannot;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    char head[4] = {};
    const ssize_t got = pread(fd, head, sizeof head, 0);
    if (got >= 0 && !isPackage(QByteArray::fromRawData(head, qsizetype(got))) && st.st_size <= kMaxTextHere) {
        QByteArray bytes;
        bytes.resize(qsizetype(st.st_size));
        qsizetype at = 0;
        for (;;) {
            if (at == bytes.size())
                bytes.resize(at + 65536); // grown meanwhile
            const ssize_t n = read(fd, bytes.data() + at, size_t(bytes.size() - at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                close(fd);
                return cannot;
            }
            if (n == 0)
                break;
            at += qsizetype(n);
            if (at > kMaxTextHere)
                break;
        }
        if (at <= kMaxTextHere) {
            close(fd);
            bytes.truncate(at);
            return readHere(bytes, path);
        }
        // It grew past the bound while being read: the reader process takes it.
        bytes = QByteArray();
        lseek(fd, 0, SEEK_SET);
    }
    Result r = runReader(fd, path);
    close(fd);
    return r;
}

void setReaderForTests(const QString& program, const QStringList& args, int seconds)
{
    testReader() = Reader{program, args, seconds};
}

} // namespace SheetReader
