// SPDX-License-Identifier: GPL-3.0-or-later
// Several machines save one quiz file in a shared folder at once: every mark
// of every machine must be in the file at the end, and no edit overwritten.
#include "FaultKit.h"
#include "QuizFile.h"
#include "TempDir.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// Builds the starting quiz in memory only; each test still has to write it before a machine can
// open it. Three lists, 0 to 2, get six cards each, and the cards are addressed from 1.
QuizDocument roomQuiz(const QString& quiz)
{
    QuizDocument doc;
    newQuizDocument(doc);
    doc.strQuizFile = quiz;
    for (int l = 0; l < 3; ++l) {
        addQuizList(doc, QStringLiteral("List %1").arg(l));
        // appendCard is given no list, so the current list must be set first; the card(l, j)
        // access below relies on the new card having landed in list l.
        doc.intList = int16_t(l);
        for (int j = 1; j <= 6; ++j) {
            appendCard(doc);
            // The text tells list and card apart: list 2, card 3 gets "q23". With j at most 6, no
            // two cards share a question.
            doc.card(l, j).varQuestion = "q" + QByteArray::number(l * 10 + j);
        }
    }
    return doc;
}

// A machine that has opened the quiz and waits for its turn to save.
class Machine {
public:
    Machine(const QString& quiz, const QString& go, const QStringList& action) : m_go(go)
    {
        // The driver takes the action's name before the go file and the action's own arguments
        // after it, so {"edit", "1", "2", "Oslo"} becomes quiz, edit, go file, 1, 2, Oslo. The
        // action list must therefore hold at least its name.
        m_p.start(QStringLiteral(SHARE_DRIVER), QStringList{quiz, action[0], go} + action.mid(1));
    }
    bool waitLoaded()
    {
        // Output may arrive in pieces, so it is gathered in m_out and searched as a whole. The 20
        // seconds apply to each wait for more output, not to the whole loop.
        while (!m_out.contains("loaded\n"))
            if (!m_p.waitForReadyRead(20000))
                return false;
            else
                m_out += m_p.readAllStandardOutput();
        return true;
    }
    // Lets it save, and returns what it printed about the save.
    QString save()
    {
        // The go file must exist before the wait below, since its appearance is what releases the
        // process.
        putFile(m_go, "go");
        if (!m_p.waitForFinished(20000))
            return QStringLiteral("did not finish");
        m_out += m_p.readAllStandardOutput();
        // The 7 is the length of "loaded\n", so "loaded\nsaved\n" yields "saved". This needs an
        // earlier successful waitLoaded(): without the marker, indexOf gives -1 and the cut falls
        // at an arbitrary place.
        return QString::fromUtf8(m_out.mid(m_out.indexOf("loaded\n") + 7)).trimmed();
    }

private:
    QString m_go;
    QProcess m_p;
    QByteArray m_out;
};

TEST(TwoMachines, AnEditAndAMarkOnTheSameCardAreBothKept)
{
    TempStartDir dir;
    const QString quiz = dir.file(QStringLiteral("room.cdk"));
    QuizDocument doc = roomQuiz(quiz);
    ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    Machine teacher(quiz, dir.file(QStringLiteral("go-teacher")), {"edit", "1", "2", "Oslo"});
    Machine student(quiz, dir.file(QStringLiteral("go-student")), {"mark", "12", "1", "2"});
    // Both machines must have loaded before either saves. Otherwise the second would start from
    // the first one's result, and there would be nothing to merge.
    ASSERT_TRUE(teacher.waitLoaded());
    ASSERT_TRUE(student.waitLoaded());
    // The mark reaches the disk first, so the teacher then saves from a document that does not
    // know of it.
    EXPECT_EQ(student.save(), QStringLiteral("saved"));
    EXPECT_EQ(teacher.save(), QStringLiteral("saved"));

    QuizDocument back;
    ASSERT_EQ(readQuizFile(quiz, back).code, QuizRead::Ok);
    EXPECT_EQ(back.card(1, 2).varAnswer, "Oslo");
    EXPECT_EQ(back.card(1, 2).strMistakes.bytes[12], 'Y');
    // The go files lie in the same folder as the quiz; they are removed so that the listing shows
    // only what the saves left behind.
    QFile::remove(dir.file(QStringLiteral("go-teacher")));
    QFile::remove(dir.file(QStringLiteral("go-student")));
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("room.cdk")});
}

TEST(TwoMachines, BothEditingTheSameCardLeaveACopyAndLoseNothing)
{
    TempStartDir dir;
    const QString quiz = dir.file(QStringLiteral("room.cdk"));
    QuizDocument doc = roomQuiz(quiz);
    ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    Machine first(quiz, dir.file(QStringLiteral("go-1")), {"edit", "0", "3", "first"});
    Machine second(quiz, dir.file(QStringLiteral("go-2")), {"edit", "0", "3", "second"});
    ASSERT_TRUE(first.waitLoaded());
    ASSERT_TRUE(second.waitLoaded());
    EXPECT_EQ(first.save(), QStringLiteral("saved"));
    const QString copy = dir.file(QStringLiteral("room (conflicting copy).cdk"));
    // The save that comes second yields: the quiz keeps "first", and "second" goes to the copy
    // whose path the driver prints.
    EXPECT_EQ(second.save(), QStringLiteral("conflict ") + copy);

    QuizDocument onDisk, inCopy;
    ASSERT_EQ(readQuizFile(quiz, onDisk).code, QuizRead::Ok);
    ASSERT_EQ(readQuizFile(copy, inCopy).code, QuizRead::Ok);
    EXPECT_EQ(onDisk.card(0, 3).varAnswer, "first");
    EXPECT_EQ(inCopy.card(0, 3).varAnswer, "second");
}

TEST(ClassroomStress, TwentyMachinesFiftyRoundsLoseNoMark)
{
    TempStartDir dir;
    const QString quiz = dir.file(QStringLiteral("room.cdk"));
    {
        QuizDocument doc = roomQuiz(quiz);
        ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    }

    constexpr int kMachines = 20;
    constexpr int kRounds = 50;
    std::vector<std::unique_ptr<QProcess>> machines;
    // All processes are started before any is waited for, so that their saves overlap. The last
    // argument, 1000 to 1019, differs for each machine.
    for (int slot = 0; slot < kMachines; ++slot) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(SHARE_DRIVER), {quiz, QStringLiteral("stress"), QString::number(slot),
                                                QString::number(kRounds), QString::number(1000 + slot)});
        machines.push_back(std::move(p));
    }
    // For each slot, the (list, card) pairs its process printed; a pair printed twice counts once.
    std::vector<std::set<std::pair<int, int>>> recorded(kMachines);
    for (int slot = 0; slot < kMachines; ++slot) {
        QProcess& p = *machines[size_t(slot)];
        ASSERT_TRUE(p.waitForFinished(50000)) << "machine " << slot << " did not finish";
        ASSERT_EQ(p.exitCode(), 0) << "machine " << slot << ": " << p.readAllStandardError().toStdString();
        const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            const QList<QByteArray> f = line.split(' ');
            // The split leaves an empty piece after the final newline, which this length check
            // drops.
            if (f.size() == 2)
                recorded[size_t(slot)].insert({f[0].toInt(), f[1].toInt()});
        }
        // A machine that reported no marks would prove nothing in the comparison below.
        ASSERT_FALSE(recorded[size_t(slot)].empty());
    }

    QuizDocument doc;
    ASSERT_EQ(readQuizFile(quiz, doc).code, QuizRead::Ok);
    // The comparison works both ways: a reported mark missing from the file fails, and so does a
    // mark in the file that its slot never reported. Card 0 is left out.
    for (int slot = 0; slot < kMachines; ++slot)
        for (int l = 0; l <= doc.intLastList(); ++l)
            for (int j = 1; j <= doc.list(l).intLastCard(); ++j)
                EXPECT_EQ(doc.card(l, j).strMistakes.bytes[slot] == 'Y',
                          recorded[size_t(slot)].count({l, j}) == 1)
                    << "slot " << slot << " list " << l << " card " << j;
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("room.cdk")})
        << "no temporary or lock file left";
}

} // namespace
