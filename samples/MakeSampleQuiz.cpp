// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the sample quiz that ships with Cramdeck: two short lists that show
// what a quiz can hold (formatted sides, background colours, an info card,
// answers whose first line is graded). Used for the installed example and
// for the screenshots.
//   cramdeck-make-sample OUT.cdk
#include "QuizDocument.h"
#include "QuizFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

// Builds a quiz in memory and saves it to the one path given on the command line. `main` prepares
// the document and its target path, then calls `addList` once per list, which turns each text into
// RTF through `side` and stores it in cards. The lists share the document's current-list index,
// which each call moves to the list it has just added. Writing comes last, and its result decides
// the exit code.
constexpr int16_t kYellow = 5, kWhite = 7;

// One side as RTF: a first line in large type, further lines smaller.
QByteArray side(const QByteArray& first, const QByteArray& more = {})
{
    // Sizes are in half points, so \fs36 is 18 pt and \fs24 below is 12 pt. The empty first colour
    // entry is number 0, the automatic colour, which makes \cf2 the dark blue.
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                     "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue160;}"
                     "\\pard\\f0\\fs36 ";
    // Inserted unescaped, so callers can pass control words such as \b, but must escape a literal
    // brace or backslash themselves.
    rtf += first;
    rtf += "\\par";
    if (!more.isEmpty())
        rtf += "\\fs24\\cf2 " + more + "\\par";
    rtf += "}";
    return rtf;
}

struct Question {
    const char* question;
    const char* answer;
    // May be nullptr: it becomes an empty QByteArray, and `side` then leaves out the second line.
    const char* note;
};

void addList(QuizDocument& doc, const QString& name, const QByteArray& info, const QByteArray& author,
             const std::vector<Question>& questions)
{
    addQuizList(doc, name);
    // Must precede the loop, which reaches the new list through `currentList()`.
    doc.intList = doc.intLastList();
    Card& infoCard = doc.card(doc.intList, 0);
    infoCard.varQuestion = side(info);
    infoCard.varAnswer = side(author);
    infoCard.intColorA = kYellow;
    infoCard.intColorB = kYellow;
    for (const Question& q : questions) {
        appendCard(doc);
        Card& c = doc.currentList().cards.back();
        c.varQuestion = side(q.question);
        c.varAnswer = side(q.answer, q.note);
        c.intColorA = kWhite;
        c.intColorB = kWhite;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: cramdeck-make-sample OUT.cdk\n");
        return 2;
    }
    QuizDocument doc;
    newQuizDocument(doc);
    doc.strQuizFile = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();

    addList(doc, QStringLiteral("European Capitals"),
            "Type the capital of each country, with a capital letter, then press \\b Reveal\\b0 .",
            "Sample quiz of Cramdeck",
            {{"What is the capital of \\b France\\b0 ?", "Paris", "on the Seine"},
             {"What is the capital of \\b Italy\\b0 ?", "Rome", "on the Tiber"},
             {"What is the capital of \\b Spain\\b0 ?", "Madrid", "in the middle of the country"},
             {"What is the capital of \\b Portugal\\b0 ?", "Lisbon", "on the Tagus"},
             {"What is the capital of \\b Austria\\b0 ?", "Vienna", "on the Danube"},
             {"What is the capital of \\b Norway\\b0 ?", "Oslo", "at the head of the Oslofjord"}});
    // The blank that ends a control word is not shown, hence the two after \i0: the second is the
    // visible space.
    addList(doc, QStringLiteral("Spanish Words"), "Give the Spanish word for each English one.",
            "Sample quiz of Cramdeck",
            {{"the house", "la casa", nullptr},
             {"the book", "el libro", nullptr},
             {"the water", "el agua", "feminine, but with \\i el\\i0  before a stressed a"},
             {"the city", "la ciudad", nullptr},
             {"thank you", "gracias", nullptr}});
    // `addList` left the second list current; the file is written with the first one selected.
    doc.intList = 0;

    if (writeQuizFile(doc) != QuizWrite::Ok) {
        std::fprintf(stderr, "cramdeck-make-sample: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
