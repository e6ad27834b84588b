// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppWiring.h"
#include "CommonDialogUi.h"
#include "FaultKit.h"
#include "ListMetadata.h"
#include "Program.h"
#include "QuizFile.h"
#include "Reporter.h"
#include "SettingsFile.h"
#include "ShareLock.h"
#include "SharedOperations.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmMain.h"
#include "frmOpen.h"

#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Window titles by which ui::expectModal tells the windows apart. The file dialogs' own questions
// and warnings carry the dialog's title too, so kGet and kCreate can be expected twice in a row.
const QString kLoader = QStringLiteral("Cramdeck Quiz Loader");
const QString kGet = QStringLiteral("Get Cramdeck Quiz");
const QString kCreate = QStringLiteral("Create New Cramdeck Quiz");
const QString kNewList = QStringLiteral("New Quiz List");
const QString kMsg = QStringLiteral("Cramdeck");

// One list for quizBytes: its name in Latin-1 and how many cards it gets.
struct ListSpec {
    const char* name;
    int questions;
};

// A quiz file made by the program's own writer.
QByteArray quizBytes(std::initializer_list<ListSpec> lists)
{
    QuizDocument doc;
    newQuizDocument(doc);
    for (const ListSpec& l : lists) {
        addQuizList(doc, QString::fromLatin1(l.name));
        // appendCard adds to the current list, so the list just added has to be made current
        // first.
        doc.intList = doc.intLastList();
        // Cards count from 1 while lists count from 0. A ListSpec of {"French", 3} gives Q1/A1 to
        // Q3/A3, and 0 questions skips the loop.
        for (int j = 1; j <= l.questions; ++j) {
            appendCard(doc);
            doc.card(doc.intList, j).varQuestion = "Q" + QByteArray::number(j);
            doc.card(doc.intList, j).varAnswer = "A" + QByteArray::number(j);
        }
    }
    QByteArray out;
    EXPECT_EQ(formatQuizFile(doc, out), QuizWrite::Ok);
    return out;
}

// Returns void because a fatal ASSERT needs it. A failed open ends this helper only; the calling
// test runs on with the failure recorded.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A file that cannot be opened reads as empty. Tests that compare contents before and after
// therefore check QFile::exists as well where the file may not be there.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(QWidget* loader)
{
    QStringList out;
    auto* list = ui::child<QListWidget>(loader, QStringLiteral("lstListnames"));
    // Testing the pointer in the loop condition makes a window without the list box yield no
    // entries instead of a crash.
    for (int i = 0; list && i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The cast is unchecked, so the widget passed in has to be a frmOpen.
int highlightedRow(QWidget* loader)
{
    return static_cast<frmOpen*>(loader)->highlighted();
}

// A double click as the window system delivers it: the first click, then
// the second press reported as a double click.
void doubleClickEntry(QWidget* loader, int row)
{
    auto* list = ui::child<QListWidget>(loader, QStringLiteral("lstListnames"));
    // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and not
    // to the list itself.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

QString fileBox(QWidget* loader)
{
    return ui::child<QLineEdit>(loader, QStringLiteral("txtFilename"))->text();
}

// The loader shown as a window of its own, as the main window's Open shows it
// but without blocking, so that a test can act on it step by step.
class Loader : public ::testing::Test {
protected:
    // Gives each test a quiz with three lists, one of them without cards. The quiz folder setting
    // starts one level above the file, so a test can see the setting move when the file is opened.
    void SetUp() override
    {
        module1().settings.strQuizDir = m_dir.path();
        m_quizzes = m_dir.file(QStringLiteral("quizzes"));
        ASSERT_TRUE(QDir().mkpath(m_quizzes));
        m_french = m_quizzes + QStringLiteral("/french.cdk");
        writeFile(m_french, quizBytes({{"French", 3}, {"Verbs", 0}, {"Numbers", 12}}));
    }

    // Makes a fresh window over the same shared document, as a second visit would. The previous
    // window is destroyed in the process, so references from an earlier show() must not be used
    // afterwards.
    frmOpen& show()
    {
        m_window = std::make_unique<frmOpen>(nullptr);
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        return *m_window;
    }

    // Open through the real file dialog, typing the path.
    void openThroughDialog(frmOpen& w, const QString& typed)
    {
        // Queued before the click, because the click does not return until the file dialog has
        // been answered.
        ui::expectModal(kGet, ui::answerFileDialog(typed));
        ui::click(&w, QStringLiteral("cmdOpenFile"));
        ui::verifyModals();
    }

    void openFrench(frmOpen& w) { openThroughDialog(w, m_french); }

    // Declared before the window, so it is destroyed after it and the folder outlives the window
    // that uses it.
    TempStartDir m_dir;
    QString m_quizzes;
    QString m_french;
    std::unique_ptr<frmOpen> m_window;
};

} // namespace

// Follows one open from the dialog to the shared state: the list box, the file name, the quiz
// folder setting and the process's current folder all change, but a list counts as selected only
// once the window is left.
TEST_F(Loader, OpenThroughTheFileDialogListsEveryListWithItsQuestionCount)
{
    frmOpen& w = show();
    QString startDir, title;
    ui::expectModal(kGet, [&](QWidget* d) {
        // Read inside the handler, while the dialog still exists. The extension-less relative path
        // typed next must end up as the full path of french.cdk.
        startDir = qobject_cast<QFileDialog*>(d)->directory().absolutePath();
        ui::typeFileName(d, QStringLiteral("quizzes/french")); // relative, extension added
    });
    ui::click(&w, QStringLiteral("cmdOpenFile"));
    ui::verifyModals();

    // A reference to the shared document, so the checks after Close see the new state without
    // fetching it again.
    const QuizDocument& doc = module1().doc;
    EXPECT_EQ(startDir, QDir(m_dir.path()).absolutePath());
    EXPECT_EQ(entries(&w),
              QStringList({"French (3 Questions)", "Verbs (0 Questions)", "Numbers (12 Questions)"}));
    EXPECT_EQ(highlightedRow(&w), 0);
    EXPECT_TRUE(doc.boolFileOpen);
    EXPECT_EQ(doc.strQuizFile, QFileInfo(m_french).absoluteFilePath());
    EXPECT_EQ(fileBox(&w), doc.strQuizFile);
    // Both follow the opened file: the setting moves from the start folder down to quizzes, and
    // the current folder moves with it.
    EXPECT_EQ(module1().settings.strQuizDir, QDir(m_quizzes).absolutePath());
    EXPECT_EQ(QDir::currentPath(), QDir(m_quizzes).absolutePath());
    EXPECT_FALSE(doc.boolListSelected); // chosen only on leaving

    // Close at once selects list 0.
    ui::click(&w, QStringLiteral("cmdCancel"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(doc.boolListSelected);
    EXPECT_EQ(doc.intList, 0);
}

// The window takes its entries and highlight from the document when it is built. An intList of 2
// highlights the third row, and -1 highlights none.
TEST_F(Loader, ReopeningShowsTheDocumentAndItsSelection)
{
    frmOpen& first = show();
    openFrench(first);
    ui::click(&first, QStringLiteral("cmdCancel"));
    module1().doc.intList = 2;

    frmOpen& again = show();
    EXPECT_EQ(entries(&again).size(), 3);
    EXPECT_EQ(highlightedRow(&again), 2);
    EXPECT_EQ(fileBox(&again), module1().doc.strQuizFile);

    module1().doc.intList = -1;
    frmOpen& none = show();
    EXPECT_EQ(highlightedRow(&none), -1);
}

// Goes through the states of the list Open in turn: no file, a file with nothing highlighted, then
// a chosen list. In the first two the button must leave the window open and select nothing; the
// hint says why.
TEST_F(Loader, ChoosingAListWithOpenOrADoubleClick)
{
    frmOpen& w = show();
    // Nothing open yet: the list Open does nothing.
    ui::hover(&w, QStringLiteral("cmdOpenList"));
    EXPECT_EQ(ui::labelText(&w, QStringLiteral("lblQuizFile")), QStringLiteral("Open a Quiz first."));
    ui::click(&w, QStringLiteral("cmdOpenList"));
    EXPECT_TRUE(w.isVisible());

    openFrench(w);
    auto* list = ui::child<QListWidget>(&w, QStringLiteral("lstListnames"));
    // Clearing the selection does not move Qt's current row, so the hint and button have to go by
    // what is selected.
    list->clearSelection();
    ui::hover(&w, QStringLiteral("cmdOpenList"));
    EXPECT_EQ(ui::labelText(&w, QStringLiteral("lblQuizFile")), QStringLiteral("Select a Quiz List first."));
    ui::click(&w, QStringLiteral("cmdOpenList"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(module1().doc.boolListSelected);

    // Keyboard: down to the third list, then Alt+P.
    list->setFocus();
    // Home goes to row 0 and two steps down reach row 2, the value intList must have afterwards.
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    ui::hover(&w, QStringLiteral("cmdOpenList"));
    EXPECT_EQ(ui::labelText(&w, QStringLiteral("lblQuizFile")),
              QStringLiteral("Start the selected Quiz List."));
    // Qt delivers access keys only in the active window, so the test waits for activation before
    // pressing Alt+P.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);
    // An access key presses its button with a short animation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
    EXPECT_TRUE(module1().doc.boolListSelected);
    EXPECT_EQ(module1().doc.intList, 2);

    frmOpen& w2 = show();
    // The window opens with list 2 highlighted from before, so ending on 1 shows that the double
    // click itself made the choice.
    doubleClickEntry(&w2, 1);
    EXPECT_FALSE(w2.isVisible());
    EXPECT_EQ(module1().doc.intList, 1);
}

// Cancelling is reported in a message box, after which the path, the entries and the open flag
// have to be as they were.
TEST_F(Loader, OpenCancelledKeepsTheDocumentAndTheName)
{
    frmOpen& w = show();
    openFrench(w);
    const QString before = module1().doc.strQuizFile;
    QString seen;
    ui::expectModal(kGet, ui::cancelDialog());
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    ui::click(&w, QStringLiteral("cmdOpenFile"));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("File not Opened."));
    EXPECT_EQ(module1().doc.strQuizFile, before);
    EXPECT_EQ(fileBox(&w), before);
    EXPECT_TRUE(module1().doc.boolFileOpen);
    EXPECT_EQ(entries(&w).size(), 3);
    EXPECT_EQ(module1().doc.intLastList(), 2);
}

// Paths the user types that the dialog itself turns away: the user ends up
// cancelling, and what was open stays open.
TEST_F(Loader, MissingPathOrFolderTypedLeavesThePreviousStateAlone)
{
    frmOpen& w = show();
    openFrench(w);
    const QString before = module1().doc.strQuizFile;
    // dialogWarns says whether the file dialog answers the path with a warning box. It does for
    // the two paths that do not exist; an existing folder just becomes the dialog's folder.
    const struct {
        QString typed;
        bool dialogWarns;
    } rows[] = {
        {m_quizzes + QStringLiteral("/missing.cdk"), true},
        {m_dir.file(QStringLiteral("no/such/folder/x.cdk")), true},
        {m_quizzes, false}, // a folder is entered, not opened
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed.toStdString());
        QString seen;
        ui::expectModal(kGet, [&](QWidget* d) {
            ui::typeFileName(d, row.typed);
            if (!row.dialogWarns) {
                // Lets the dialog act on the folder before its visibility is checked. No other
                // window follows, so the same handler cancels it.
                QTest::qWait(50);
                EXPECT_TRUE(d->isVisible());
                ui::cancelDialog()(d);
            }
        });
        // A warned row needs two more handlers under the same title: one for the warning box, one
        // for the file dialog that is active again behind it.
        if (row.dialogWarns) {
            ui::expectModal(kGet, ui::answerBox(QMessageBox::Ok));
            ui::expectModal(kGet, ui::cancelDialog());
        }
        ui::expectModal(kMsg, ui::pressOkay(&seen));
        ui::click(&w, QStringLiteral("cmdOpenFile"));
        ui::verifyModals();
        EXPECT_EQ(seen, QStringLiteral("File not Opened."));
        EXPECT_EQ(module1().doc.strQuizFile, before);
        EXPECT_TRUE(module1().doc.boolFileOpen);
        EXPECT_EQ(entries(&w).size(), 3);
    }
}

struct BadFile {
    const char* name;
    QByteArray bytes;
    // Serves only to say whether entries remain; the exact texts are compared with what the reader
    // itself returns.
    QStringList entriesLeft;
};

// Loader already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class RejectedFile : public Loader, public ::testing::WithParamInterface<BadFile> {};

// A file the reader rejects leaves the loader with no file open, whatever
// was open before.
TEST_P(RejectedFile, LeavesNoFileOpen)
{
    const BadFile& bad = GetParam();
    const QString path = m_quizzes + QLatin1Char('/') + QString::fromLatin1(bad.name);
    writeFile(path, bad.bytes);

    frmOpen& w = show();
    // A good file is opened and a list chosen first, so the flags and the path start out set and
    // the failed open has something to clear.
    openFrench(w);
    ui::click(&w, QStringLiteral("cmdCancel")); // a list was selected
    ASSERT_TRUE(module1().doc.boolListSelected);

    frmOpen& again = show();
    QString seen;
    ui::expectModal(kGet, ui::answerFileDialog(path));
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    ui::click(&again, QStringLiteral("cmdOpenFile"));
    ui::verifyModals();

    const QuizDocument& doc = module1().doc;
    EXPECT_EQ(seen, QString::fromLatin1(Msg::NotQuiz));
    EXPECT_FALSE(doc.boolFileOpen);
    EXPECT_FALSE(doc.boolListSelected);
    EXPECT_EQ(doc.strQuizFile, QString());
    EXPECT_EQ(fileBox(&again), QString());
    // The entries read before the failure stay in view.
    QuizDocument scratch;
    // The expected entries come from reading the same file into a separate document, so the window
    // must show what the reader got through before it gave up.
    EXPECT_EQ(entries(&again), readQuizFile(path, scratch).entries);
    EXPECT_EQ(entries(&again).isEmpty(), bad.entriesLeft.isEmpty());
    EXPECT_EQ(highlightedRow(&again), -1);
    // None of what is shown can be chosen, and leaving chooses nothing.
    if (!bad.entriesLeft.isEmpty())
        ui::child<QListWidget>(&again, QStringLiteral("lstListnames"))->setCurrentRow(0);
    ui::click(&again, QStringLiteral("cmdOpenList"));
    EXPECT_TRUE(again.isVisible());
    ui::click(&again, QStringLiteral("cmdCancel"));
    EXPECT_FALSE(doc.boolListSelected);
    // Nothing is written at Quit for a document that is not open.
    EXPECT_TRUE(saveQuizFile());
    // The rejected file still has the bytes the test wrote.
    EXPECT_EQ(readFile(path), bad.bytes);
}

namespace {
QByteArray tooManyCards()
{
    // The second list claims more cards than the header allows.
    QByteArray b = quizBytes({{"Good", 1}, {"Bad", 2}});
    // The header's maximum comes from the larger list. Lowered to 1, it still admits "Good" with
    // its one card but not "Bad" with two, so the failure comes after both entries have been
    // listed.
    b[18] = 1; // intMaxCards 2 -> 1
    return b;
}
} // namespace

// The first three files fail before a list is read, so they leave no entries. The last fails later
// and leaves two, which covers the branch that tries to choose one of them.
INSTANTIATE_TEST_SUITE_P(
    Reader, RejectedFile,
    ::testing::Values(BadFile{"notes.cdk", "These are my notes, not a quiz.\r\n", {}},
                      BadFile{"empty.cdk", QByteArray(), {}},
                      BadFile{"version2.cdk", QByteArray("\x0c\0\0\0Cramdeck 2.0\0\0\0\0", 20), {}},
                      BadFile{"cards.cdk", tooManyCards(), {"Good (1 Questions)", "Bad (2 Questions)"}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so the extension
        // is cut off: "notes.cdk" becomes "notes".
        std::string n = info.param.name;
        return n.substr(0, n.find('.'));
    });

// The ways a quiz file cannot be read. Root reads a file without read
// permission, so the seam in front of the reader stands in for that, and for
// a read error part way through, on every machine.
struct Unreadable {
    const char* name;
    // Run after the file has been written, with its path. It either changes the file's permissions
    // or sets a read hook, and leaves the contents as they are.
    std::function<void(const QString& path)> make;
};
// Lets GoogleTest print the row's name; the function member has no readable form.
void PrintTo(const Unreadable& u, std::ostream* os)
{
    *os << u.name;
}

class UnreadableFile : public Loader, public ::testing::WithParamInterface<Unreadable> {
protected:
    // The hooks are shared by the whole process, so one left set would make reads fail in later
    // tests. TearDown also runs after a skip or a fatal failure.
    void TearDown() override { clearSafeFileHooks(); }
};

// The file itself is a valid quiz, so the refusal can only come from the reading. The user sees
// the same message as for a file that is not a quiz.
TEST_P(UnreadableFile, LeavesNoFileOpen)
{
    const QString path = m_quizzes + QStringLiteral("/locked.cdk");
    writeFile(path, quizBytes({{"Secret", 1}}));
    GetParam().make(path);
    // Checks whether taking the permission away had an effect: if the file still opens, the row
    // proves nothing and is skipped.
    if (std::string(GetParam().name) == "NoReadPermission")
        if (QFile f(path); f.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "this user reads files without read permission (root); the seam rows cover it";
    frmOpen& w = show();
    QString seen;
    ui::expectModal(kGet, ui::answerFileDialog(path));
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    ui::click(&w, QStringLiteral("cmdOpenFile"));
    ui::verifyModals();
    EXPECT_EQ(seen, QString::fromLatin1(Msg::NotQuiz));
    EXPECT_FALSE(module1().doc.boolFileOpen);
    EXPECT_EQ(fileBox(&w), QString());
    EXPECT_FALSE(module1().doc.boolListSelected);
    // No list of it can be chosen.
    ui::click(&w, QStringLiteral("cmdOpenList"));
    EXPECT_TRUE(w.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Loader, UnreadableFile,
    ::testing::Values(Unreadable{"NoReadPermission",
                                 [](const QString& path) {
                                     // An empty set of flags takes every permission away. A failed
                                     // ASSERT here leaves the lambda, not the test.
                                     ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
                                 }},
                      Unreadable{"OpenRefused", [](const QString&) { refuseReading(); }},
                      Unreadable{"ReadErrorAtTheStart", [](const QString&) { failReadingAfter(0); }},
                      Unreadable{"ReadErrorPartWay", [](const QString&) { failReadingAfter(40); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A read error part way through a good file: the bytes before it arrive,
// and the file is still refused rather than opened as one cut short, which
// would let a later save write the loss back. The last row fails just
// before the trailer, where a short file and a bad sector look alike.
class ReadErrorPartWay : public Loader, public ::testing::WithParamInterface<int> {
protected:
    // Clears the process-wide read hook, which each row of this suite sets.
    void TearDown() override { clearSafeFileHooks(); }
};

// Reads the damaged file twice, first with the reader directly and then through the window, and
// wants both to refuse it.
TEST_P(ReadErrorPartWay, IsRefusedAndNotTakenForAShortFile)
{
    const QByteArray bytes = quizBytes({{"Secret", 3}, {"More", 2}});
    // A negative row is added to the size: -1 on a file of n bytes gives n - 1, so everything but
    // the last byte arrives.
    const qint64 room = GetParam() >= 0 ? GetParam() : bytes.size() + GetParam();
    // If the limit reached the end of the file the error would not occur and the test would check
    // nothing.
    ASSERT_LT(room, bytes.size());
    const QString path = m_quizzes + QStringLiteral("/bad-sector.cdk");
    writeFile(path, bytes);

    qint64 given = 0;
    failReadingAfter(room, &given);
    QuizDocument direct;
    EXPECT_EQ(readQuizFile(path, direct).code, QuizRead::Invalid);
    // The reader took exactly the bytes allowed, which shows that it reached the error and did not
    // refuse the file earlier for some other reason.
    EXPECT_EQ(given, room);

    // The hook stays set for the second read; the counter is zeroed so that it covers that read
    // alone.
    given = 0;
    frmOpen& w = show();
    QString seen;
    ui::expectModal(kGet, ui::answerFileDialog(path));
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    ui::click(&w, QStringLiteral("cmdOpenFile"));
    ui::verifyModals();
    EXPECT_EQ(given, room);
    EXPECT_EQ(seen, QString::fromLatin1(Msg::NotQuiz));
    EXPECT_FALSE(module1().doc.boolFileOpen);
    EXPECT_EQ(fileBox(&w), QString());
    EXPECT_FALSE(module1().doc.boolListSelected);
}

// Bytes before the error; a negative row counts from the end of the file.
INSTANTIATE_TEST_SUITE_P(Loader, ReadErrorPartWay, ::testing::Values(10, 40, 70, -1), [](const auto& info) {
    // A minus sign is not allowed in a test name, so the row counted from the end gets words
    // instead. The others become After10, After40 and After70.
    return info.param >= 0 ? "After" + std::to_string(info.param) : std::string("BeforeTheLastByte");
});

// The counterpart to a read error: the file ends early but every byte of it can be read. It is
// opened with its lists, and the message is a warning, not a refusal.
TEST_F(Loader, FileCutShortOpensWithAWarning)
{
    QByteArray bytes = quizBytes({{"Short", 2}});
    bytes.chop(16); // no trailer
    const QString path = m_quizzes + QStringLiteral("/short.cdk");
    writeFile(path, bytes);
    frmOpen& w = show();
    QString seen;
    ui::expectModal(kGet, ui::answerFileDialog(path));
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    ui::click(&w, QStringLiteral("cmdOpenFile"));
    ui::verifyModals();
    EXPECT_EQ(seen, QString::fromLatin1(Msg::ReadError));
    EXPECT_TRUE(module1().doc.boolFileOpen);
    EXPECT_EQ(entries(&w), QStringList({"Short (2 Questions)"}));
    EXPECT_EQ(highlightedRow(&w), 0);
}

// New only prepares the document: path, folder setting and flags are set and a first list is asked
// for, while the disk stays untouched.
TEST_F(Loader, NewFileThenTheFirstListCreatesNothingOnDiskYet)
{
    frmOpen& w = show();
    QString startDir;
    ui::expectModal(kCreate, [&](QWidget* d) {
        startDir = qobject_cast<QFileDialog*>(d)->directory().absolutePath();
        ui::typeFileName(d, QStringLiteral("quizzes/spanish"));
    });
    // Queued together with the file dialog, because a single click on New opens both windows one
    // after the other.
    ui::expectModal(kNewList, [](QWidget* d) {
        ui::type(d, QStringLiteral("txtName"), QStringLiteral("Colours"));
        ui::click(d, QStringLiteral("cmdOK"));
    });
    ui::click(&w, QStringLiteral("cmdNewFile"));
    ui::verifyModals();

    const QuizDocument& doc = module1().doc;
    const QString spanish = QDir(m_quizzes).absoluteFilePath(QStringLiteral("spanish.cdk"));
    EXPECT_EQ(startDir, QDir(m_dir.path()).absolutePath());
    EXPECT_EQ(doc.strQuizFile, spanish);
    EXPECT_EQ(fileBox(&w), spanish);
    EXPECT_EQ(module1().settings.strQuizDir, QDir(m_quizzes).absolutePath());
    EXPECT_TRUE(doc.boolFileOpen);
    EXPECT_TRUE(doc.boolNewFile);
    // A list made in this visit is marked "(new)" instead of having its questions counted.
    EXPECT_EQ(entries(&w), QStringList({"Colours (new)"}));
    EXPECT_EQ(highlightedRow(&w), 0);
    // The path is taken into the document, but no file exists there until a save.
    EXPECT_FALSE(QFile::exists(spanish));

    // A second list, then leave: the highlighted new list is chosen.
    ui::expectModal(kNewList, [](QWidget* d) {
        ui::type(d, QStringLiteral("txtName"), QStringLiteral("Animals"));
        ui::key(ui::findNamed(d, QStringLiteral("txtName")), Qt::Key_Return);
    });
    ui::click(&w, QStringLiteral("cmdNewList"));
    ui::verifyModals();
    EXPECT_EQ(entries(&w), QStringList({"Colours (new)", "Animals (new)"}));
    EXPECT_EQ(highlightedRow(&w), 1);
    // Escape leaves like Close, so the highlighted row 1 becomes the selected list.
    ui::key(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(doc.intList, 1);
    EXPECT_TRUE(doc.boolListSelected);

    // The next visit counts their questions.
    frmOpen& again = show();
    // A new window builds its entries from the document, so the "(new)" marks give way to counts.
    EXPECT_EQ(entries(&again), QStringList({"Colours (0 Questions)", "Animals (0 Questions)"}));
    EXPECT_EQ(highlightedRow(&again), 1);
}

// Goes through the main window so that the effect of having no list can be seen on its Quiz and
// Edit buttons.
TEST_F(Loader, NewFileWithTheFirstListCancelledHasNoListsAndNoSelection)
{
    int quizOpened = 0, editorOpened = 0;
    frmMain main;
    // Starts from the program's real openers, so the loader opens as usual, and replaces two of
    // them with counters.
    frmMain::Openers openers = cramdeckOpeners();
    openers.openQuiz = [&](QWidget*) { ++quizOpened; };
    openers.openEditor = [&](QWidget*) { ++editorOpened; };
    main.setOpeners(openers);
    main.show();

    // The loader appears twice in the queue: this handler's click opens the two windows that
    // follow, and once they are closed the loader is active again and gets the second handler.
    ui::expectModal(kLoader, [](QWidget* loader) { ui::click(loader, QStringLiteral("cmdNewFile")); });
    ui::expectModal(kCreate, ui::answerFileDialog(QStringLiteral("empty")));
    ui::expectModal(kNewList, [](QWidget* d) { ui::key(d, Qt::Key_Escape); });
    ui::expectModal(kLoader, [](QWidget* loader) {
        EXPECT_EQ(entries(loader), QStringList());
        EXPECT_EQ(highlightedRow(loader), -1);
        ui::click(loader, QStringLiteral("cmdCancel"));
    });
    ui::click(&main, QStringLiteral("cmdList"));
    ui::verifyModals();

    const QuizDocument& doc = module1().doc;
    EXPECT_TRUE(doc.boolFileOpen);
    EXPECT_TRUE(doc.boolNewFile);
    EXPECT_EQ(doc.intLastList(), -1);
    EXPECT_FALSE(doc.boolListSelected);
    EXPECT_EQ(doc.intList, -1);
    // Without a selected list neither button may reach its opener, so both counters have to stay
    // at 0.
    ui::click(&main, QStringLiteral("cmdQuiz"));
    ui::click(&main, QStringLiteral("cmdEdit"));
    EXPECT_EQ(quizOpened, 0);
    EXPECT_EQ(editorOpened, 0);
}

// No file is written that the program could not open again: a new file
// whose first list was cancelled has no lists, so the saves that follow (Quit,
// the next New) leave the replaced file as it was, or make none, until it has
// a list.
class NewFileWithoutLists : public Loader, public ::testing::WithParamInterface<bool> {};

// Saves twice while the document has no list, then once after it gets one. The first two saves
// must succeed without a message and without touching the disk; the last must produce a file that
// reads back.
TEST_P(NewFileWithoutLists, IsNotWrittenUntilItHasAList)
{
    const bool overExisting = GetParam();
    const QString path = overExisting ? m_french : m_quizzes + QStringLiteral("/fresh.cdk");
    // Empty when the path is new, as readFile returns nothing for a file that does not exist.
    const QByteArray before = readFile(path);
    frmOpen& w = show();
    ui::expectModal(kCreate, ui::answerFileDialog(path));
    // Naming an existing file makes the dialog ask whether to replace it, under its own title, so
    // this case needs one more handler.
    if (overExisting)
        ui::expectModal(kCreate, ui::answerBox(QMessageBox::Yes));
    ui::expectModal(kNewList, [](QWidget* d) { ui::key(d, Qt::Key_Escape); });
    ui::click(&w, QStringLiteral("cmdNewFile"));
    ui::verifyModals();
    ui::click(&w, QStringLiteral("cmdCancel"));
    ASSERT_EQ(module1().doc.intLastList(), -1);

    // Quit's save, then another New that saves the open document first.
    EXPECT_EQ(ui::collectMessages([] { EXPECT_TRUE(saveQuizFile()); }), QStringList());
    frmOpen& again = show();
    ui::expectModal(kCreate, ui::cancelDialog());
    ui::expectModal(kMsg, ui::pressOkay());
    ui::click(&again, QStringLiteral("cmdNewFile"));
    ui::verifyModals();
    EXPECT_EQ(readFile(path), before);
    // Needed next to the content check: a file written empty would also read as empty.
    EXPECT_EQ(QFile::exists(path), overExisting);
    // Nor may a skipped save leave its temporary file behind.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmp")));
    // Still marked as new, since the successful saves wrote nothing.
    EXPECT_TRUE(module1().doc.boolNewFile);

    // With its first list it is written, and opens again.
    ui::expectModal(kNewList, [](QWidget* d) {
        ui::type(d, QStringLiteral("txtName"), QStringLiteral("Late start"));
        ui::click(d, QStringLiteral("cmdOK"));
    });
    ui::click(&again, QStringLiteral("cmdNewList"));
    ui::verifyModals();
    EXPECT_EQ(ui::collectMessages([] { EXPECT_TRUE(saveQuizFile()); }), QStringList());
    QuizDocument back;
    const QuizReadResult r = readQuizFile(path, back);
    EXPECT_EQ(r.code, QuizRead::Ok);
    EXPECT_EQ(r.entries, QStringList({"Late start (0 Questions)"}));
}

INSTANTIATE_TEST_SUITE_P(Loader, NewFileWithoutLists, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? "OverAnExistingFile" : "UnderANewName";
});

// The added list exists only in memory until New is pressed. It has to be in french.cdk once the
// document has been replaced by the second file.
TEST_F(Loader, NewFileSavesTheOpenDocumentFirst)
{
    frmOpen& w = show();
    openFrench(w);
    const QByteArray before = readFile(m_french);
    ui::expectModal(kNewList, [](QWidget* d) {
        ui::type(d, QStringLiteral("txtName"), QStringLiteral("Extra"));
        ui::click(d, QStringLiteral("cmdOK"));
    });
    ui::click(&w, QStringLiteral("cmdNewList"));
    ui::verifyModals();
    // Fatal, because without a pending change the save would have nothing to prove.
    ASSERT_TRUE(module1().doc.boolModified);

    ui::expectModal(kCreate, ui::answerFileDialog(QStringLiteral("second")));
    ui::expectModal(kNewList, [](QWidget* d) { ui::key(d, Qt::Key_Escape); });
    ui::click(&w, QStringLiteral("cmdNewFile"));
    ui::verifyModals();

    QuizDocument reread;
    const QuizReadResult r = readQuizFile(m_french, reread);
    EXPECT_EQ(r.code, QuizRead::Ok);
    EXPECT_NE(readFile(m_french), before);
    EXPECT_EQ(r.entries.last(), QStringLiteral("Extra (0 Questions)"));
    EXPECT_EQ(module1().doc.strQuizFile, QDir(m_quizzes).absoluteFilePath(QStringLiteral("second.cdk")));
}

// New saves first and goes on only if that worked. The failed save must leave the whole document
// in memory, including the change that could not be written.
TEST_F(Loader, NewFileStopsWhenTheOpenDocumentCannotBeSaved)
{
    frmOpen& w = show();
    openFrench(w);
    ui::expectModal(kNewList, [](QWidget* d) {
        ui::type(d, QStringLiteral("txtName"), QStringLiteral("Unsaved work"));
        ui::click(d, QStringLiteral("cmdOK"));
    });
    ui::click(&w, QStringLiteral("cmdNewList"));
    ui::verifyModals();
    // The file's folder vanished behind the program's back.
    ASSERT_TRUE(QDir(m_quizzes).removeRecursively());

    QString seen;
    // The only window queued. The save error has to end the action before a file dialog is
    // reached.
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    ui::click(&w, QStringLiteral("cmdNewFile"));
    ui::verifyModals(); // no file dialog followed
    EXPECT_EQ(seen, QString::fromLatin1(Msg::WriteFile));
    const QuizDocument& doc = module1().doc;
    EXPECT_TRUE(doc.boolModified);
    // The three lists from the file are 0 to 2, so the unsaved one is 3.
    EXPECT_EQ(doc.intLastList(), 3);
    EXPECT_EQ(doc.list(3).strListName, QStringLiteral("Unsaved work"));
    EXPECT_EQ(doc.strQuizFile, QFileInfo(m_french).absoluteFilePath());
}

// Covers two ways for New to end without a file: the user cancels the dialog, or the quiz folder
// no longer exists. Both give the same message and keep the open document.
TEST_F(Loader, NewFileCancelledKeepsTheDocumentAndTheName)
{
    frmOpen& w = show();
    openFrench(w);
    const QString before = module1().doc.strQuizFile;
    QString seen;
    ui::expectModal(kCreate, ui::cancelDialog());
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    ui::click(&w, QStringLiteral("cmdNewFile"));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Did not Create File."));
    EXPECT_EQ(module1().doc.strQuizFile, before);
    EXPECT_EQ(fileBox(&w), before);
    EXPECT_FALSE(module1().doc.boolNewFile);
    EXPECT_EQ(module1().doc.intLastList(), 2);

    // A quiz folder that is gone cannot be made current: no dialog either.
    module1().settings.strQuizDir = m_dir.file(QStringLiteral("gone"));
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    // The handler writes into this string only when the message comes up, so clearing it here
    // removes the text of the first message and not the one still to come.
    seen.clear();
    ui::click(&w, QStringLiteral("cmdNewFile"));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Did not Create File."));
    EXPECT_EQ(module1().doc.strQuizFile, before);
}

// A second start from a folder whose name the settings file could only store
// with "?": the last quiz folder, named the same way and since removed, is
// replaced by the program's folder, so Open and New still show their dialog.
TEST_F(Loader, QuizFolderStoredWithQuestionMarksStillGivesBothDialogs)
{
    const QString program = QDir(m_dir.path()).filePath(QString::fromUtf8("\xe6\x96\x87\xe4\xbb\xb6"));
    ASSERT_TRUE(QDir().mkpath(program));
    Settings s;
    s.strProgramDir = program;
    s.strQuizDir = program + QString::fromUtf8("/\xd0\x96\xd1\x83\xd0\xba"); // never made
    std::array<QString, kStudentSlots> roster;
    roster.fill(QStringLiteral("Open:"));
    writeFile(program + QStringLiteral("/cramdeck.ini"), formatSettings(s, roster));
    // Drops the settings made by SetUp, so that runStartup has to take them from the settings file
    // just written.
    module1().reset();
    // Startup is given the current folder, so the process has to be inside the program folder
    // before the call.
    ASSERT_TRUE(QDir::setCurrent(program));
    ASSERT_TRUE(runStartup(nullptr, QDir::currentPath()));
    releaseInstanceLock();
    // The stored quiz folder does not exist, so startup must have put the program's folder in its
    // place.
    EXPECT_EQ(module1().settings.strQuizDir, QDir::currentPath());

    frmOpen& w = show();
    QString openDir, newDir;
    ui::expectModal(kGet, [&](QWidget* d) {
        openDir = qobject_cast<QFileDialog*>(d)->directory().absolutePath();
        ui::cancelDialog()(d);
    });
    ui::expectModal(kMsg, ui::pressOkay());
    ui::click(&w, QStringLiteral("cmdOpenFile"));
    ui::verifyModals();
    ui::expectModal(kCreate, [&](QWidget* d) {
        newDir = qobject_cast<QFileDialog*>(d)->directory().absolutePath();
        ui::typeFileName(d, QStringLiteral("words"));
    });
    ui::expectModal(kNewList, [](QWidget* d) { ui::key(d, Qt::Key_Escape); });
    ui::click(&w, QStringLiteral("cmdNewFile"));
    ui::verifyModals();
    // Symbolic links are resolved, as they are in a path read back from the current folder; the
    // temporary folder may itself be reached through one.
    const QString here = QDir(program).canonicalPath();
    EXPECT_EQ(openDir, here);
    EXPECT_EQ(newDir, here);
    EXPECT_EQ(module1().doc.strQuizFile, QDir(here).filePath(QStringLiteral("words.cdk")));
}

// With the editor locked, New file and New list explain themselves in the hint but do nothing when
// clicked, while opening an existing quiz still works.
TEST_F(Loader, LockedEditorStopsBothNewButtonsButNotOpen)
{
    module1().settings.boolLockEditor = true;
    frmOpen& w = show();
    for (const char* button : {"cmdNewFile", "cmdNewList"}) {
        ui::hover(&w, QString::fromLatin1(button));
        EXPECT_EQ(ui::labelText(&w, QStringLiteral("lblQuizFile")),
                  QStringLiteral("Editor is Locked in Options."));
    }
    openFrench(w);
    // Neither shows a window nor changes the document.
    ui::click(&w, QStringLiteral("cmdNewFile"));
    ui::click(&w, QStringLiteral("cmdNewList"));
    // The clicks have returned and no handler was queued for them, so a window opened by mistake
    // would be the active modal widget here.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(module1().doc.intLastList(), 2);
    EXPECT_EQ(entries(&w).size(), 3);
    EXPECT_FALSE(module1().doc.boolNewFile);
}

// Fills the document directly to one below the limit, then crosses it through the window.
TEST_F(Loader, HundredListsAreTheLimit)
{
    QuizDocument& doc = module1().doc;
    newQuizDocument(doc);
    doc.strQuizFile = m_quizzes + QStringLiteral("/big.cdk");
    // Makes lists 0 to 98. The next one gets index 99 and is the hundredth; the one after that is
    // refused with a message before a name is asked for.
    for (int i = 0; i < 99; ++i)
        addQuizList(doc, QStringLiteral("List %1").arg(i));
    frmOpen& w = show();

    // The hundredth is still allowed.
    ui::expectModal(kNewList, [](QWidget* d) {
        ui::type(d, QStringLiteral("txtName"), QStringLiteral("Last one"));
        ui::click(d, QStringLiteral("cmdOK"));
    });
    ui::click(&w, QStringLiteral("cmdNewList"));
    ui::verifyModals();
    ASSERT_EQ(doc.intLastList(), 99);

    QString seen;
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    ui::click(&w, QStringLiteral("cmdNewList"));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("No more Lists for you!"));
    EXPECT_EQ(doc.intLastList(), 99);
    EXPECT_EQ(entries(&w).size(), 100);
}

// Without an open file the button and Close both have to leave the document alone.
TEST_F(Loader, NewListWithoutAFileShowsNoDialog)
{
    frmOpen& w = show();
    ui::hover(&w, QStringLiteral("cmdNewList"));
    EXPECT_EQ(ui::labelText(&w, QStringLiteral("lblQuizFile")), QStringLiteral("Open a Quiz first."));
    ui::click(&w, QStringLiteral("cmdNewList"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Close with nothing open leaves the selection as it was.
    module1().doc.intList = 4;
    // There is no list 4 in a document that is not open, so finding the 4 again shows that Close
    // did not write the highlighted row into intList.
    ui::click(&w, QStringLiteral("cmdCancel"));
    EXPECT_EQ(module1().doc.intList, 4);
    EXPECT_FALSE(module1().doc.boolListSelected);
}

// Runs the same controls twice, before and after a file is opened, and compares the label with the
// column for that state. The three buttons that do not depend on a file keep their text.
TEST_F(Loader, HoverTextsFollowTheState)
{
    frmOpen& w = show();
    const QString label = QStringLiteral("lblQuizFile");
    struct Row {
        const char* control;
        const char* closed; // no file open
        const char* open;   // a file open, first list highlighted
    };
    const Row rows[] = {
        {"cmdOpenFile", "Open a Quiz to make you smarter.", "Open a Quiz to make you smarter."},
        {"cmdNewFile", "This will create a brand new Quiz.", "This will create a brand new Quiz."},
        {"cmdOpenList", "Open a Quiz first.", "Start the selected Quiz List."},
        {"cmdNewList", "Open a Quiz first.", "Create a brand new List in this Quiz."},
        {"cmdCancel", "Leave this Open Menu.", "Leave this Open Menu."},
        {"lstListnames", "Open a Quiz first.", "Highlight the Quiz List to select it."},
        {"txtFilename", "Open a Quiz first.", "This is the current Quiz File."},
    };
    for (const Row& r : rows) {
        ui::hover(&w, QString::fromLatin1(r.control));
        EXPECT_EQ(ui::labelText(&w, label), QString::fromLatin1(r.closed)) << r.control;
    }
    openFrench(w);
    for (const Row& r : rows) {
        ui::hover(&w, QString::fromLatin1(r.control));
        EXPECT_EQ(ui::labelText(&w, label), QString::fromLatin1(r.open)) << r.control;
    }
    // Over the bare window (between the buttons and the boxes) the label empties.
    ui::hover(&w, QString(), QPoint(twips(1030), twips(2000)));
    EXPECT_EQ(ui::labelText(&w, label), QString());
}

// Positions are given in twips and converted by the same helpers for window and controls, so the
// numbers can be compared directly.
TEST_F(Loader, LayoutCaptionsAndKeys)
{
    frmOpen& w = show();
    EXPECT_EQ(w.windowTitle(), kLoader);
    EXPECT_EQ(w.size(), QSize(twips(5880), twips(4452)));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    const struct {
        const char* name;
        const char* caption;
        // The buttons share the left edge and size and differ in their top, which grows by 840
        // from one to the next: 120, 960, 1800, 2640, 3480.
        int top;
    } buttons[] = {{"cmdOpenFile", "&Open", 120},
                   {"cmdNewFile", "&New", 960},
                   {"cmdOpenList", "O&pen", 1800},
                   {"cmdNewList", "N&ew", 2640},
                   {"cmdCancel", "&Close", 3480}};
    for (const auto& b : buttons) {
        auto* button = ui::child<QPushButton>(&w, QString::fromLatin1(b.name));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->text(), QString::fromLatin1(b.caption));
        EXPECT_EQ(button->geometry(), twipsRect(120, b.top, 852, 852)) << b.name;
        EXPECT_FALSE(button->icon().isNull()) << b.name;
        EXPECT_NE(button->focusPolicy() & Qt::TabFocus, 0);
    }
    EXPECT_TRUE(ui::child<QPushButton>(&w, QStringLiteral("cmdOpenFile"))->isDefault());
    auto* file = ui::child<QLineEdit>(&w, QStringLiteral("txtFilename"));
    // Read-only, so the path shown can change only through the file actions.
    EXPECT_TRUE(file->isReadOnly());
    EXPECT_EQ(file->geometry(), twipsRect(1080, 120, 4692, 288));
    EXPECT_EQ(ui::findNamed(&w, QStringLiteral("lblQuizFile"))->geometry(), twipsRect(1080, 480, 4572, 252));
    EXPECT_EQ(ui::findNamed(&w, QStringLiteral("lstListnames"))->geometry(),
              twipsRect(1080, 840, 4692, 3504));

    // Enter is the file Open; Escape is Close.
    ui::expectModal(kGet, ui::cancelDialog());
    ui::expectModal(kMsg, ui::pressOkay());
    // Sent to the list box on purpose: even with the focus there, Enter has to reach the default
    // button, the file Open, and not choose a list.
    ui::key(ui::findNamed(&w, QStringLiteral("lstListnames")), Qt::Key_Return);
    ui::verifyModals();
    ui::key(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// The whole way from the main window: its button opens the loader, the loader opens a file, a
// double click picks the second list, and the main window's Quiz button then finds a list
// selected.
TEST(LoaderFromMainWindow, OpenButtonShowsTheLoaderAndItsChoiceReachesBegin)
{
    TempStartDir dir;
    module1().settings.strQuizDir = dir.path();
    const QString path = dir.file(QStringLiteral("history.cdk"));
    writeFile(path, quizBytes({{"Kings", 4}, {"Wars", 2}}));
    int quizOpened = 0;
    frmMain main;
    frmMain::Openers openers = cramdeckOpeners();
    // Counts the calls instead of opening the quiz window, which would block the test.
    openers.openQuiz = [&](QWidget*) { ++quizOpened; };
    main.setOpeners(openers);
    main.show();

    // The loader is expected on both sides of the file dialog, because it becomes the active
    // window again when the dialog closes.
    ui::expectModal(kLoader, [](QWidget* loader) { ui::click(loader, QStringLiteral("cmdOpenFile")); });
    ui::expectModal(kGet, ui::answerFileDialog(QStringLiteral("history.cdk")));
    ui::expectModal(kLoader, [](QWidget* loader) { doubleClickEntry(loader, 1); });
    ui::click(&main, QStringLiteral("cmdList"));
    ui::verifyModals();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(module1().doc.boolListSelected);
    EXPECT_EQ(module1().doc.intList, 1);
    ui::click(&main, QStringLiteral("cmdQuiz"));
    EXPECT_EQ(quizOpened, 1);
}

// Where New and Open start when no quiz folder was chosen yet: the settings
// folder of a normal install is hidden, so they start in the documents
// folder instead, or at home without one.
struct StartFolderCase {
    const char* name;
    const char* userDirs;  // user-dirs.dirs, or nullptr for none
    const char* documents; // a folder made in the home folder, or nullptr
    bool quizDirChosen;    // the settings keep a quiz folder of the user's
    const char* expected;  // below the home folder; "" the home folder itself
};
// Makes GoogleTest print the row's name in place of the struct's bytes.
void PrintTo(const StartFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

// The rows change environment variables of the whole process, so the class saves them when it is
// built and puts them back in TearDown, where a failed test gets to as well.
class LoaderStartFolder : public Loader, public ::testing::WithParamInterface<StartFolderCase> {
protected:
    void TearDown() override
    {
        restore("HOME", m_home);
        restore("XDG_CONFIG_HOME", m_config);
    }
    static void restore(const char* name, const QByteArray& value)
    {
        // qgetenv returns a null array for a variable that is not set. Such a variable is removed
        // again; setting it to an empty value would not be the same.
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    // Initialized with the object, before the test body changes the variables.
    QByteArray m_home = qgetenv("HOME");
    QByteArray m_config = qgetenv("XDG_CONFIG_HOME");
};

// Builds a home folder inside the temporary one, points HOME and XDG_CONFIG_HOME at it, and
// records the folder in which each of the two file dialogs starts.
TEST_P(LoaderStartFolder, NewAndOpenStartThere)
{
    const StartFolderCase& c = GetParam();
    const QString home = m_dir.file(QStringLiteral("home"));
    const QString config = home + QStringLiteral("/.config");
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/cramdeck")));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    if (c.userDirs)
        writeFile(config + QStringLiteral("/user-dirs.dirs"), c.userDirs);
    if (c.documents) {
        ASSERT_TRUE(QDir(home).mkpath(QString::fromLatin1(c.documents)));
    }
    Settings& s = module1().settings;
    s.strProgramDir = config + QStringLiteral("/cramdeck");
    // A quiz folder equal to the program folder stands for "none chosen yet". Only then may the
    // dialogs start elsewhere.
    s.strQuizDir = c.quizDirChosen ? m_quizzes : s.strProgramDir;

    frmOpen& w = show();
    QString openDir, newDir;
    ui::expectModal(kGet, [&](QWidget* d) {
        openDir = qobject_cast<QFileDialog*>(d)->directory().absolutePath();
        // Cancelled, so that opening a file does not move the quiz folder before New is tried.
        ui::cancelDialog()(d);
    });
    ui::expectModal(kMsg, ui::pressOkay());
    ui::click(&w, QStringLiteral("cmdOpenFile"));
    ui::verifyModals();
    ui::expectModal(kCreate, [&](QWidget* d) {
        newDir = qobject_cast<QFileDialog*>(d)->directory().absolutePath();
        ui::cancelDialog()(d);
    });
    ui::expectModal(kMsg, ui::pressOkay());
    ui::click(&w, QStringLiteral("cmdNewFile"));
    ui::verifyModals();

    const QString expected =
        c.quizDirChosen ? m_quizzes : QDir(home).filePath(QString::fromLatin1(c.expected));
    // Cleaned so that the rows with an empty name compare as the plain home folder.
    EXPECT_EQ(openDir, QDir::cleanPath(expected));
    EXPECT_EQ(newDir, QDir::cleanPath(expected));
}

// The rows take the named documents folder, then the usual one, then home. The last row has a quiz
// folder chosen, so its documents folder is ignored and its expected value goes unused.
INSTANTIATE_TEST_SUITE_P(
    Loader, LoaderStartFolder,
    ::testing::Values(StartFolderCase{"DocumentsFolderNamedByTheUser", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n",
                                      "Papers", false, "Papers"},
                      StartFolderCase{"DocumentsFolderByItsUsualName", nullptr, "Documents", false,
                                      "Documents"},
                      StartFolderCase{"NoDocumentsFolderGivesHome", nullptr, nullptr, false, ""},
                      StartFolderCase{"NamedDocumentsFolderMissingGivesHome",
                                      "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", nullptr, false, ""},
                      StartFolderCase{"AQuizFolderOfTheUsersStays", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n",
                                      "Papers", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A screen reader reads the controls as soon as the file is open: their
// descriptions already speak of the open quiz, not "Open a Quiz first.".
TEST_F(Loader, HintsAreUpToDateAsSoonAsAFileOpens)
{
    frmOpen& w = show();
    // No hover follows, so the descriptions checked below must have been refreshed by the open
    // itself.
    openFrench(w);
    const std::pair<const char*, const char*> described[] = {
        {"lstListnames", "Highlight the Quiz List to select it."},
        {"txtFilename", "This is the current Quiz File."},
        {"cmdOpenList", "Start the selected Quiz List."},
        {"cmdNewList", "Create a brand new List in this Quiz."}};
    for (const auto& [name, hint] : described)
        EXPECT_EQ(ui::findNamed(&w, QString::fromLatin1(name))->accessibleDescription(),
                  QString::fromLatin1(hint))
            << name;
}

namespace {
// Another computer saving the file while this one has it open.
void saveElsewhere(const QString& path, const std::function<void(QuizDocument&)>& change)
{
    // A document of its own, apart from module1().doc, so the file changes on disk while the
    // program's copy keeps the old content.
    QuizDocument there;
    there.strQuizFile = path;
    // A failed read ends the helper before anything is changed or written.
    ASSERT_EQ(readQuizFile(path, there).code, QuizRead::Ok);
    there.boolFileOpen = true;
    change(there);
    ASSERT_EQ(writeQuizFile(there), QuizWrite::Ok);
}

void addListThroughTheLoader(frmOpen& w, const QString& name)
{
    // The name is captured by value, as the handler runs later, from inside the click.
    ui::expectModal(kNewList, [name](QWidget* d) {
        ui::type(d, QStringLiteral("txtName"), name);
        ui::click(d, QStringLiteral("cmdOK"));
    });
    ui::click(&w, QStringLiteral("cmdNewList"));
    ui::verifyModals();
}

// A drag from a file manager dropped on the loader's list.
void dropOnLoader(frmOpen& w, const QString& path)
{
    // The events hold only a pointer to this object, so it has to live until both have been
    // delivered.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWidget* onto = w.lstListnames;
    const QPoint at = onto->rect().center();
    // A drop is accepted only after the drag has entered, so both events are sent, in the order
    // the window system would use.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &drop);
    ASSERT_TRUE(drop.isAccepted());
    // The open runs once the drop has ended.
    QTest::qWait(50);
}

// How the next file reaches the loader. SameFile also uses the dialog, but names the file that is
// already open.
enum class OpenBy { Dialog, Drop, SameFile };

class OpenKeepsWork : public Loader, public ::testing::WithParamInterface<OpenBy> {};
} // namespace

// Work done in the loader is saved before another file (or the same one
// again) replaces the document, however that file came.
TEST_P(OpenKeepsWork, TheOpenDocumentIsSavedBeforeTheNextFileIsRead)
{
    const QString spanish = m_quizzes + QStringLiteral("/spanish.cdk");
    writeFile(spanish, quizBytes({{"Colores", 4}}));
    frmOpen& w = show();
    openFrench(w);
    addListThroughTheLoader(w, QStringLiteral("Extra"));
    // Opening the same file again is the delicate case: read before the save, it would bring back
    // the old content and lose the added list.
    const QString next = GetParam() == OpenBy::SameFile ? m_french : spanish;
    if (GetParam() == OpenBy::Drop)
        dropOnLoader(w, next);
    else
        openThroughDialog(w, next);

    // Reads the first file from disk into a separate document. "Extra" has to be the last entry
    // there, whichever way the next file came.
    QuizDocument reread;
    const QuizReadResult r = readQuizFile(m_french, reread);
    ASSERT_EQ(r.code, QuizRead::Ok);
    EXPECT_EQ(r.entries, QStringList({"French (3 Questions)", "Verbs (0 Questions)", "Numbers (12 Questions)",
                                      "Extra (0 Questions)"}));
    const QuizDocument& doc = module1().doc;
    EXPECT_EQ(doc.strQuizFile, QFileInfo(next).absoluteFilePath());
    EXPECT_FALSE(doc.boolModified);
    // For the same file the entries must match those on disk, so "Extra" now shows a question
    // count and no longer the "(new)" mark from before.
    EXPECT_EQ(entries(&w), GetParam() == OpenBy::SameFile ? r.entries : QStringList{"Colores (4 Questions)"});
    EXPECT_EQ(highlightedRow(&w), 0);
}

INSTANTIATE_TEST_SUITE_P(Loader, OpenKeepsWork,
                         ::testing::Values(OpenBy::Dialog, OpenBy::Drop, OpenBy::SameFile),
                         [](const auto& info) {
                             switch (info.param) {
                             case OpenBy::Dialog:
                                 return "AnotherFileThroughTheDialog";
                             case OpenBy::Drop:
                                 return "AnotherFileDropped";
                             default:
                                 return "TheSameFileAgain";
                             }
                         });

// The order differs from New: here the file is chosen first and the save comes after it. When the
// save fails, the chosen file is not read and the window keeps its entries, highlight and path.
TEST_F(Loader, OpenStopsWhenTheOpenDocumentCannotBeSaved)
{
    // Placed outside the quizzes folder, so it is still there when that folder is removed and the
    // open could otherwise succeed.
    const QString other = m_dir.file(QStringLiteral("other.cdk"));
    writeFile(other, quizBytes({{"Colores", 4}}));
    frmOpen& w = show();
    openFrench(w);
    addListThroughTheLoader(w, QStringLiteral("Unsaved work"));
    // Taken before the failure; it includes the "(new)" mark, which must survive because the
    // entries are not rebuilt.
    const QStringList shown = entries(&w);
    // The file's folder vanished behind the program's back.
    ASSERT_TRUE(QDir(m_quizzes).removeRecursively());

    QString seen;
    ui::expectModal(kGet, ui::answerFileDialog(other));
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    ui::click(&w, QStringLiteral("cmdOpenFile"));
    ui::verifyModals();
    EXPECT_EQ(seen, QString::fromLatin1(Msg::WriteFile));
    const QuizDocument& doc = module1().doc;
    EXPECT_TRUE(doc.boolModified);
    EXPECT_EQ(doc.list(3).strListName, QStringLiteral("Unsaved work"));
    EXPECT_EQ(doc.strQuizFile, QFileInfo(m_french).absoluteFilePath());
    EXPECT_EQ(entries(&w), shown);
    // The list just added, row 3, stays highlighted.
    EXPECT_EQ(highlightedRow(&w), 3);
    EXPECT_EQ(fileBox(&w), doc.strQuizFile);
}

// A save that takes in another computer's lists and cards shows them at
// once, says so, and keeps the highlighted list highlighted where it went.
TEST_F(Loader, ASaveShowsTheListsMergedFromAnotherComputer)
{
    frmOpen& w = show();
    openFrench(w);
    addListThroughTheLoader(w, QStringLiteral("Mine"));
    saveElsewhere(m_french, [](QuizDocument& d) {
        // Removes "French", which makes "Verbs" list 0. The two cards added after that therefore
        // go to "Verbs", hence its 2 questions below.
        d.lists.erase(d.lists.begin());
        d.intList = 0;
        appendCard(d);
        appendCard(d);
    });
    w.lstListnames->setCurrentRow(2); // Numbers

    QString notice, cancelled;
    // One click leads to three windows: the save reports the merge, the file dialog opens because
    // the save worked, and cancelling it brings the last message.
    ui::expectModal(kMsg, ui::pressOkay(&notice));
    ui::expectModal(kCreate, ui::cancelDialog());
    ui::expectModal(kMsg, ui::pressOkay(&cancelled));
    ui::click(&w, QStringLiteral("cmdNewFile"));
    ui::verifyModals();
    EXPECT_EQ(notice, QStringLiteral("Changes made on another computer were merged into this quiz."));
    EXPECT_EQ(cancelled, QStringLiteral("Did not Create File."));
    EXPECT_EQ(entries(&w),
              QStringList({"Verbs (2 Questions)", "Numbers (12 Questions)", "Mine (0 Questions)"}));
    // "Numbers" was row 2 and moves up to row 1 now that "French" is gone. The highlight follows
    // the list, not the row number.
    EXPECT_EQ(highlightedRow(&w), 1);
    QuizDocument disk;
    // The window and the file agree after the merge: both have the other computer's changes and
    // the list added here.
    EXPECT_EQ(readQuizFile(m_french, disk).entries, entries(&w));
}

// A lock kept by another computer for the whole wait: the message names the
// computer and since when, and nothing is opened over the unsaved work.
TEST_F(Loader, ALockedQuizNamesItsHolder)
{
    frmOpen& w = show();
    openFrench(w);
    addListThroughTheLoader(w, QStringLiteral("Unsaved work"));
    writeFile(quizLockPath(m_french),
              "cramdeck lock 2\nhost=pc-17\ntoken=x\npid=1\nsystem=elsewhere\nsince=2026-12-26T07:05:00Z\n");
    // The wait passes at once: each look at the clock is 40 s later.
    int64_t now = 0;
    // Replaces the clock used for waiting. The lambda refers to the local variable, so the hooks
    // have to be reset before the test ends.
    ShareLock::hooks().monotonicMs = [&now] { return now += 40000; };
    // About 12 days in milliseconds, so that the 40-second jumps of the clock do not make the lock
    // count as abandoned and let the save take it over.
    ShareLock::hooks().staleMs = 1 << 30;
    QString seen;
    ui::expectModal(kMsg, ui::pressOkay(&seen));
    ui::click(&w, QStringLiteral("cmdNewFile"));
    ui::verifyModals(); // no file dialog followed
    // The hooks are shared state; resetting them gives later tests the real clock and drops the
    // reference to the local variable.
    ShareLock::hooks() = {};
    // The lock file has the time in UTC and the message shows it as local time in the user's
    // format. Doing the same conversion here lets the test pass in other time zones and languages.
    const QString since = QLocale().toString(
        QDateTime::fromString(QStringLiteral("2026-12-26T07:05:00Z"), Qt::ISODate).toLocalTime(),
        QLocale::ShortFormat);
    EXPECT_EQ(seen, QStringLiteral("Error writing file!\nThe quiz file is in use on another computer. Try "
                                   "again.\nLocked by pc-17 since %1.")
                        .arg(since));
    // The change and all four lists are still in memory, so the user can try again.
    EXPECT_TRUE(module1().doc.boolModified);
    EXPECT_EQ(entries(&w).size(), 4);
}

// A list name outside the quiz file's code page, typed in the loader's
// new-list window: the loader shows it, the file keeps its readable form.
TEST_F(Loader, ANewListNamedInCyrillicIsShownAndStoredReadable)
{
    // Follows one name through all its places: the input box, the loader's list, the document, the
    // quiz file, the data kept beside it, and a fresh load.
    const QString animals = QString::fromUtf8("Тварини");
    frmOpen& w = show();
    openFrench(w);
    ui::expectModal(kNewList, [&animals](QWidget* d) {
        ui::type(d, QStringLiteral("txtName"), animals);
        auto* box = ui::child<QLineEdit>(d, QStringLiteral("txtName"));
        EXPECT_EQ(box->text(), animals);
        ui::click(d, QStringLiteral("cmdOK"));
    });
    ui::click(&w, QStringLiteral("cmdNewList"));
    ui::verifyModals();
    auto* lists = ui::child<QListWidget>(&w, QStringLiteral("lstListnames"));
    // The window shows the name as typed, while the document checked next already has the readable
    // form.
    EXPECT_EQ(lists->item(lists->count() - 1)->text(), animals + QStringLiteral(" (new)"));
    const QuizDocument& doc = module1().doc;
    EXPECT_EQ(doc.list(doc.intLastList()).strListName, QStringLiteral("Tvaryny"));

    // Turns a message from saving or loading into a test failure, so neither may report anything,
    // and no message window has to be answered.
    struct : Reporter {
        void report(const QString& text) override { ADD_FAILURE() << text.toStdString(); }
    } quiet;
    ASSERT_TRUE(saveQuizFile(module1().doc, quiet));
    const QByteArray bytes = readFile(m_french);
    // The length 7 takes four bytes, low byte first, and the seven letters follow: 11 in all. The
    // size is passed explicitly because the zero bytes would otherwise end the string early.
    EXPECT_TRUE(bytes.contains(QByteArray("\x07\x00\x00\x00Tvaryny", 11)))
        << "the name with its length before it";
    EXPECT_FALSE(bytes.contains(animals.toUtf8()));
    // The typed name is looked up by its stored form, which links the quiz file to the data beside
    // it.
    EXPECT_EQ(ListMetadata::read(m_french).name(QStringLiteral("Tvaryny")), animals);

    // Loads into an empty document, so the typed name can only have come from disk.
    QuizDocument back;
    back.strQuizFile = m_french;
    ASSERT_TRUE(loadQuizFile(back, quiet).opened);
    EXPECT_EQ(shownListName(back, back.intLastList()), animals);
}
