// SPDX-License-Identifier: GPL-3.0-or-later
// One machine of a classroom, as a small program on the model alone.
//   share_driver QUIZ stress SLOT ROUNDS SEED
//     opens the quiz, records a mistake for its own student slot on a random
//     card and saves, round after round; prints each mark as "list card".
//   share_driver QUIZ mark GOFILE SLOT LIST CARD
//   share_driver QUIZ edit GOFILE LIST CARD TEXT
//     opens the quiz, prints "loaded", waits until GOFILE exists, then records
//     the mark or sets the card's answer and saves; prints the save's outcome
//     and, after a conflict, the copy's path.
//   share_driver QUIZ mixed SLOT ROUNDS SEED
//     like stress, but first adds a list "Writer SLOT" of its own (printed as
//     "list NAME"), and prints each mark as "mark LISTNAME CARD".
//   share_driver QUIZ create GOFILE NAME
//     a new quiz with one list NAME, saved to QUIZ (which need not exist yet)
//     once GOFILE exists.
// Machines of a classroom differ in ways a test sets through the
// environment: CRAMDECK_TEST_CLOCK_SKEW_MS (its wall clock),
// CRAMDECK_TEST_STALE_MS (when a lock counts as abandoned) and
// CRAMDECK_TEST_STALL_MS (a save that stalls that long before its rename).
#include "QuizFile.h"
#include "SafeFile.h"
#include "ShareLock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <random>
#include <unistd.h>

namespace {

bool open(const QString& path, QuizDocument& doc)
{
    doc.strQuizFile = path;
    if (readQuizFile(path, doc).code != QuizRead::Ok)
        return false;
    doc.boolFileOpen = true;
    return true;
}

const char* outcome(QuizWrite w)
{
    switch (w) {
    case QuizWrite::Ok:
        return "saved";
    case QuizWrite::Conflict:
        return "conflict";
    case QuizWrite::Locked:
        return "locked";
    default:
        return "failed";
    }
}

int stress(const QString& path, int slot, int rounds, unsigned seed, bool mixed)
{
    std::mt19937 rng(seed);
    if (mixed) {
        QuizDocument doc;
        if (!open(path, doc)) {
            std::fprintf(stderr, "the quiz did not read cleanly\n");
            return 1;
        }
        const QString name = QStringLiteral("Writer %1").arg(slot);
        addQuizList(doc, name);
        doc.intList = doc.intLastList();
        appendCard(doc);
        doc.card(doc.intList, 1).varQuestion = name.toUtf8();
        doc.boolModified = true;
        const QuizWrite w = writeQuizFile(doc);
        if (w != QuizWrite::Ok) {
            std::fprintf(stderr, "adding the list gave %s\n", outcome(w));
            return 1;
        }
        std::printf("list %s\n", qPrintable(name));
        std::fflush(stdout);
    }
    for (int round = 0; round < rounds; ++round) {
        QuizDocument doc;
        if (!open(path, doc)) {
            std::fprintf(stderr, "round %d: the quiz did not read cleanly\n", round);
            return 1;
        }
        // Some time passes between opening and saving, as in a real run.
        QThread::msleep(std::uniform_int_distribution<int>(0, 8)(rng));
        const int list = std::uniform_int_distribution<int>(0, doc.intLastList())(rng);
        const int card = std::uniform_int_distribution<int>(1, doc.list(list).intLastCard())(rng);
        doc.card(list, card).strMistakes.set(slot, true);
        doc.boolModified = true;
        const QuizWrite w = writeQuizFile(doc);
        if (w != QuizWrite::Ok) {
            std::fprintf(stderr, "round %d: save gave %s\n", round, outcome(w));
            return 1;
        }
        if (mixed)
            std::printf("mark %s|%d\n", qPrintable(doc.list(list).strListName), card);
        else
            std::printf("%d %d\n", list, card);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    ShareLock::hooks().wallClockSkewMs = qEnvironmentVariableIntValue("CRAMDECK_TEST_CLOCK_SKEW_MS");
    if (const int stale = qEnvironmentVariableIntValue("CRAMDECK_TEST_STALE_MS"))
        ShareLock::hooks().staleMs = stale;
    if (const int stall = qEnvironmentVariableIntValue("CRAMDECK_TEST_STALL_MS"))
        SafeFile::hooks().sync = [stall](int fd) {
            QThread::msleep(unsigned(stall));
            return ::fsync(fd);
        };
    if (a.size() == 6 && (a[2] == QLatin1String("stress") || a[2] == QLatin1String("mixed")))
        return stress(a[1], a[3].toInt(), a[4].toInt(), a[5].toUInt(), a[2] == QLatin1String("mixed"));
    if (a.size() == 5 && a[2] == QLatin1String("create")) {
        QuizDocument doc;
        newQuizDocument(doc);
        doc.strQuizFile = a[1];
        addQuizList(doc, a[4]);
        doc.intList = 0;
        appendCard(doc);
        doc.card(0, 1).varQuestion = a[4].toUtf8();
        std::printf("loaded\n");
        std::fflush(stdout);
        while (!QFileInfo::exists(a[3]))
            QThread::msleep(5);
        QString copy;
        const QuizWrite w = writeQuizFile(doc, &copy);
        std::printf("%s %s\n", outcome(w), qPrintable(copy));
        return w == QuizWrite::Ok || w == QuizWrite::Conflict ? 0 : 1;
    }
    if (a.size() != 7 || (a[2] != QLatin1String("mark") && a[2] != QLatin1String("edit"))) {
        std::fprintf(stderr, "usage: see the top of ShareDriver.cpp\n");
        return 2;
    }
    QuizDocument doc;
    if (!open(a[1], doc))
        return 1;
    std::printf("loaded\n");
    std::fflush(stdout);
    while (!QFileInfo::exists(a[3]))
        QThread::msleep(5);
    if (a[2] == QLatin1String("mark"))
        doc.card(a[5].toInt(), a[6].toInt()).strMistakes.set(a[4].toInt(), true);
    else
        doc.card(a[4].toInt(), a[5].toInt()).varAnswer = a[6].toUtf8();
    doc.boolModified = true;
    QString copy;
    const QuizWrite w = writeQuizFile(doc, &copy);
    std::printf("%s %s\n", outcome(w), qPrintable(copy));
    return w == QuizWrite::Ok || w == QuizWrite::Conflict ? 0 : 1;
}
