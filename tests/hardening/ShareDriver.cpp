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
#include "QuizFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <random>

namespace {

bool open(const QString& path, QuizDocument& doc)
{
    doc.strQuizFile = path;
    if (readQuizFile(path, doc).code != QuizRead::Ok)
        return false;
    doc.boolFileOpen = true;
    return true;
}

int stress(const QString& path, int slot, int rounds, unsigned seed)
{
    std::mt19937 rng(seed);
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
            std::fprintf(stderr, "round %d: save gave %d\n", round, int(w));
            return 1;
        }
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
    if (a.size() == 6 && a[2] == QLatin1String("stress"))
        return stress(a[1], a[3].toInt(), a[4].toInt(), a[5].toUInt());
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
    std::printf("%s %s\n",
                w == QuizWrite::Ok         ? "saved"
                : w == QuizWrite::Conflict ? "conflict"
                                           : "failed",
                qPrintable(copy));
    return w == QuizWrite::Ok || w == QuizWrite::Conflict ? 0 : 1;
}
