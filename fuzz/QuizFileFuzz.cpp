// SPDX-License-Identifier: GPL-3.0-or-later
// Quiz files come from anywhere: the reader must neither crash nor take more
// memory than the file's size, and what it read must save and read back the
// same.
#include "DocumentFootprint.h"
#include "QuizFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QuizDocument doc;
    const QuizReadResult r = parseQuizFile(bytes, doc);
    if (!footprintWithinInput(doc, size))
        std::abort();
    if (r.code != QuizRead::Ok && r.code != QuizRead::TrailerWrong)
        return 0;
    QByteArray saved;
    QuizDocument copy = doc;
    if (formatQuizFile(copy, saved) != QuizWrite::Ok)
        std::abort();
    QuizDocument back;
    if (parseQuizFile(saved, back).code != QuizRead::Ok || !(back.lists == doc.lists))
        std::abort();
    return 0;
}
