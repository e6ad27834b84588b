// cramdeck-sheet-reader: reads one spreadsheet from standard input and
// writes what it holds to standard output (SheetFormat::encode). The
// programs run it for every import with a memory and a time limit, so that
// whatever a file does to the libraries it meets ends here, not in them.
//   cramdeck-sheet-reader FILENAME   (the name only tells tab separated text)
#include "SheetFormat.h"
#include "SheetParse.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <new>

#include <unistd.h>

namespace {

bool readAll(int fd, QByteArray& out)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out.append(buffer, qsizetype(n));
    }
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += qsizetype(n);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
        QByteArray bytes;
        SheetReader::Result result;
        if (readAll(STDIN_FILENO, bytes))
            result = SheetParse::read(bytes, name);
        else
            result.status = SheetReader::Status::CannotOpen;
        bytes = QByteArray();
        return writeAll(STDOUT_FILENO, SheetFormat::encode(result)) ? 0 : 2;
    } catch (const std::bad_alloc&) {
        std::fputs("cramdeck-sheet-reader: out of memory\n", stderr);
        return 3;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cramdeck-sheet-reader: %s\n", e.what());
        return 4;
    }
}
