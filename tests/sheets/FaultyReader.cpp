// Stands in for cramdeck-sheet-reader in the tests, failing as a library
// might inside it: faulty-reader MODE FILENAME.
#include "SheetFormat.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "";
    if (!std::strcmp(mode, "abort"))
        std::abort();
    if (!std::strcmp(mode, "segv"))
        std::raise(SIGSEGV);
    if (!std::strcmp(mode, "hang"))
        for (;;)
            pause();
    if (!std::strcmp(mode, "exit1"))
        return 1;
    if (!std::strcmp(mode, "greedy")) {
        // Far more than the reader may have: stopped by its memory limit.
        std::vector<char*> blocks;
        for (int i = 0; i < 64; ++i) {
            char* b = static_cast<char*>(std::malloc(size_t(64) << 20));
            if (!b)
                return 3;
            std::memset(b, 1, size_t(64) << 20);
            blocks.push_back(b);
        }
        return 0;
    }
    SheetReader::Result r;
    r.status = SheetReader::Status::Ok;
    r.format = SheetReader::Format::Csv;
    r.rows = {QStringList{QStringLiteral("dog"), QStringLiteral("Hund")}};
    const QByteArray whole = SheetFormat::encode(r);
    QByteArray out = whole;
    if (!std::strcmp(mode, "truncated"))
        out = whole.left(whole.size() - 6);
    else if (!std::strcmp(mode, "garbage"))
        out = QByteArray("CDSR") + QByteArray(64, '\xff');
    else if (!std::strcmp(mode, "silent-hang"))
        out.clear();
    if (write(STDOUT_FILENO, out.constData(), size_t(out.size())) != out.size())
        return 2;
    if (!std::strcmp(mode, "silent-hang")) {
        // Output closed, but the reader never ends.
        close(STDOUT_FILENO);
        for (;;)
            pause();
    }
    return 0;
}
