#pragma once
// A class with a term of reviews behind it, as the charts window meets it:
// a saved quiz of a few lists, three students on the roster, their verdicts
// in the quiz's log over four months, and the clock on a fixed day.
#include "QuizFile.h"
#include "ReviewDay.h"
#include "ReviewLog.h"
#include "SharedState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <random>

namespace chartsfixture {

inline const QStringList kStudents = {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cleo")};
inline const QStringList kLists = {QStringLiteral("Capitals"), QStringLiteral("Rivers"),
                                   QStringLiteral("Spanish")};

inline QDateTime today()
{
    return QDateTime(QDate(2026, 3, 20), QTime(10, 0), QTimeZone(3600));
}

// Fills the shared state with the quiz and writes its file and log under
// dir; with withLog false the quiz has no log at all.
inline void makeClass(const QString& dir, bool withLog = true, int cardsPerList = 8)
{
    Module1& m = module1();
    m.reset();
    m.colours.fill();
    newQuizDocument(m.doc);
    for (const QString& name : kLists)
        addQuizList(m.doc, name);
    for (int l = 0; l < int(kLists.size()); ++l)
        for (int c = 1; c <= cardsPerList; ++c) {
            Card card;
            card.varQuestion = QStringLiteral("%1 question %2").arg(kLists[l]).arg(c).toLatin1();
            card.varAnswer = "answer";
            // Ben has mistakes marked on Rivers.
            if (l == 1 && c <= 3)
                card.strMistakes.set(1, true);
            m.doc.lists[size_t(l)].cards.push_back(card);
        }
    m.doc.strQuizFile = QDir(dir).filePath(QStringLiteral("geography.cdk"));
    QByteArray bytes;
    formatQuizFile(m.doc, bytes);
    QFile f(m.doc.strQuizFile);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    m.doc.boolFileOpen = true;
    m.doc.boolNewFile = false;
    m.doc.boolModified = false;
    m.doc.intList = 0;
    m.doc.boolListSelected = true;
    for (int s = 0; s < int(kStudents.size()); ++s)
        m.roster.strStudent[size_t(s)] = kStudents[s];
    m.roster.intStudent = 0;
    if (!withLog)
        return;
    ReviewLog log(m.doc.strQuizFile, QStringLiteral("pc1-000000000001"));
    std::mt19937 random(7);
    const QDateTime start = today().addDays(-120);
    for (int s = 0; s < int(kStudents.size()); ++s)
        for (int d = 0; d < 120; d += 1 + int(random() % 3)) {
            // Anna knows Capitals best, Cleo has not begun Spanish.
            for (int l = 0; l < int(kLists.size()); ++l) {
                if (s == 2 && l == 2)
                    continue;
                // A list or two a session, some cards twice.
                for (int again = int(random() % 3); again >= 0; --again) {
                    const int card = 1 + int(random() % uint32_t(cardsPerList));
                    const bool right = int(random() % 10) < (s == 0 && l == 0 ? 9 : 6);
                    const QDateTime at = start.addDays(d).addSecs(int(random() % 30000));
                    log.record(kStudents[s], {reviewTimeOf(at), cardId(m.doc.card(l, card)),
                                              right ? kRatingGood : kRatingAgain, 2000, RunKind::Begin});
                }
            }
        }
}

} // namespace chartsfixture
