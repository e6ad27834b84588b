// SPDX-License-Identifier: GPL-3.0-or-later
// A quiz file handed to Cramdeck from outside (named at start, or dropped on
// its windows) opens in the loader exactly as the loader's Open would.
#include "AppWiring.h"
#include "FaultKit.h"
#include "Program.h"
#include "SettingsFile.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmMain.h"
#include "frmOpen.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Opens quiz files through the main window and checks what the loader shows and what reaches the
// shared document. Tests that expect a dialog register a handler for it with ui::expectModal
// before the action that raises it, and call ui::verifyModals afterwards. The loader is closed by
// its handler, so the handler first copies its visible state into a LoaderView for the later
// assertions. Those compare the copy with module1(), which the fixture resets before each test.
const QString kLoader = QStringLiteral("Cramdeck Quiz Loader");
const QStringList kSampleEntries = {QStringLiteral("European Capitals (6 Questions)"),
                                    QStringLiteral("Spanish Words (5 Questions)")};

struct LoaderView {
    QStringList entries;
    // Neither a row nor the -1 of a loader without a highlight, so a handler that did not run
    // cannot pass for an empty loader.
    int highlighted = -2;
    QString fileName;
};

LoaderView look(QWidget* loader)
{
    LoaderView v;
    auto* list = ui::child<QListWidget>(loader, QStringLiteral("lstListnames"));
    for (int i = 0; list && i < list->count(); ++i)
        v.entries << list->item(i)->text();
    // The cast is unchecked: look() may be given nothing but a frmOpen, which the handlers
    // registered under kLoader receive.
    v.highlighted = static_cast<frmOpen*>(loader)->highlighted();
    v.fileName = ui::child<QLineEdit>(loader, QStringLiteral("txtFilename"))->text();
    return v;
}

// A drag from a file manager, delivered to the control under the pointer:
// enter, then the drop if the window took the drag. True when it was taken.
bool dropFiles(QWidget* onto, const QList<QUrl>& urls)
{
    // The events hold a pointer to this object, so it has to outlive both sendEvent calls.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = onto->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Delivery is synchronous, so the event's accepted state can be read right after the call.
    QApplication::sendEvent(onto, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &drop);
    return drop.isAccepted();
}

// The program as it starts: start-up run, wiring set, main window shown.
class OpenQuizFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shared state outlives a single test, so it is cleared before the new main window can
        // read anything from it.
        module1().reset();
        m_sample = m_dir.file(QStringLiteral("My Quiz.cdk"));
        // Works on a copy, which also makes the quiz folder a known one for the tests to compare.
        ASSERT_TRUE(QFile::copy(QStringLiteral(CRAMDECK_SAMPLE_QUIZ), m_sample));
        m_main = std::make_unique<frmMain>();
        ASSERT_TRUE(m_main->load(QDir::currentPath()));
        m_main->setOpeners(cramdeckOpeners());
        m_main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    }
    void TearDown() override
    {
        releaseInstanceLock();
        ui::resetModals();
    }

    // The loader, after checking what it shows, left with Close.
    std::function<void(QWidget*)> closeAfter(LoaderView* seen, QWidget** owner = nullptr)
    {
        // The handler keeps raw pointers and runs later, so their targets must live until the
        // dialogs have been verified. A null owner means the caller does not need the window's
        // address.
        return [seen, owner](QWidget* loader) {
            *seen = look(loader);
            if (owner)
                *owner = loader;
            ui::key(loader, Qt::Key_Escape);
        };
    }

    // Declared before m_main and therefore destroyed after it.
    TempStartDir m_dir;
    QString m_sample;
    std::unique_ptr<frmMain> m_main;
};

} // namespace

TEST_F(OpenQuizFile, AFileGivenAtStartShowsItsListsWithTheFirstHighlighted)
{
    LoaderView seen;
    ui::expectModal(kLoader, closeAfter(&seen));
    m_main->openQuizFile(m_sample);
    ui::verifyModals();

    EXPECT_EQ(seen.entries, kSampleEntries);
    EXPECT_EQ(seen.highlighted, 0);
    EXPECT_EQ(seen.fileName, m_sample);
    const Module1& m = module1();
    EXPECT_TRUE(m.doc.boolFileOpen);
    EXPECT_EQ(m.doc.strQuizFile, m_sample);
    // The sample lies directly in the temporary folder, so opening it must leave that folder as
    // the stored quiz directory.
    EXPECT_EQ(m.settings.strQuizDir, m_dir.path());
    // Close chose the first list, so Begin has something to run.
    EXPECT_TRUE(m.doc.boolListSelected);
    EXPECT_EQ(m.doc.intList, 0);
}

// The name has the right extension, so the refusal has to come from the contents.
TEST_F(OpenQuizFile, AFileThatIsNoQuizGetsTheLoadersMessageOverTheLoader)
{
    const QString notes = m_dir.file(QStringLiteral("notes.cdk"));
    {
        // The inner scope closes the file, which flushes the text before the loader reads it.
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just some notes, no quiz\n");
    }
    QString message;
    QWidget* messageOwner = nullptr;
    // Registered ahead of the loader's handler although the loader is the message's parent.
    ui::expectModal(QStringLiteral("Cramdeck"), [&](QWidget* msg) {
        messageOwner = msg->parentWidget();
        // pressOkay returns a handler, which is called here at once. The parent is read first
        // because the press closes the message.
        ui::pressOkay (&message)(msg);
    });
    LoaderView seen;
    QWidget* loader = nullptr;
    ui::expectModal(kLoader, closeAfter(&seen, &loader));
    m_main->openQuizFile(notes);
    ui::verifyModals();

    EXPECT_EQ(message, QStringLiteral("This is not a Cramdeck 1.0 File!"));
    // Compares addresses only; both windows are closed by now.
    EXPECT_EQ(messageOwner, loader);
    EXPECT_EQ(seen.entries, QStringList());
    EXPECT_EQ(seen.highlighted, -1);
    EXPECT_EQ(seen.fileName, QString());
    EXPECT_FALSE(module1().doc.boolFileOpen);
    // With no entry to highlight, Close selects nothing, unlike after a readable quiz.
    EXPECT_FALSE(module1().doc.boolListSelected);
}

// The text file comes first in the drop, so the quiz has to be picked out of the list rather than
// taken from its front.
TEST_F(OpenQuizFile, AQuizDroppedOnTheMainWindowOpensInTheLoader)
{
    LoaderView seen;
    ui::expectModal(kLoader, closeAfter(&seen));
    // Dropped on a button: the window takes what its controls do not.
    EXPECT_TRUE(dropFiles(
        ui::findNamed(m_main.get(), QStringLiteral("cmdQuiz")),
        {QUrl::fromLocalFile(m_dir.file(QStringLiteral("readme.txt"))), QUrl::fromLocalFile(m_sample)}));
    ui::verifyModals();
    EXPECT_EQ(seen.entries, kSampleEntries);
    EXPECT_EQ(seen.highlighted, 0);
    EXPECT_EQ(module1().doc.intList, 0);
}

TEST_F(OpenQuizFile, AQuizDroppedOnTheLoaderReplacesTheFileOpenThere)
{
    // The upper-case extension shows that case does not matter when a drop is judged.
    const QString other = m_dir.file(QStringLiteral("second.CDK"));
    ASSERT_TRUE(QFile::copy(m_sample, other));
    LoaderView first, second;
    ui::expectModal(kLoader, [&](QWidget* loader) {
        first = look(loader);
        // Moves the highlight off the first row, so finding row 0 after the drop proves that the
        // new file reset it.
        static_cast<frmOpen*>(loader)->lstListnames->setCurrentRow(1);
        // Onto the read-only file name, which takes no text drops itself.
        EXPECT_TRUE(
            dropFiles(ui::findNamed(loader, QStringLiteral("txtFilename")), {QUrl::fromLocalFile(other)}));
        // Lets the event loop run in case the drop is handled after its event has returned.
        QTest::qWait(50);
        second = look(loader);
        ui::key(loader, Qt::Key_Escape);
    });
    m_main->openQuizFile(m_sample);
    ui::verifyModals();
    EXPECT_EQ(first.fileName, m_sample);
    // The second file is a copy with the same lists, so the name is what tells the two apart.
    EXPECT_EQ(second.fileName, other);
    EXPECT_EQ(second.entries, kSampleEntries);
    EXPECT_EQ(second.highlighted, 0);
    EXPECT_EQ(module1().doc.strQuizFile, other);
}

TEST_F(OpenQuizFile, WhatIsNotALocalQuizFileIsRefused)
{
    QWidget* list = ui::findNamed(m_main.get(), QStringLiteral("cmdList"));
    // The extension is what follows the last dot, here txt, although .cdk appears earlier in the
    // name.
    EXPECT_FALSE(dropFiles(list, {QUrl::fromLocalFile(m_dir.file(QStringLiteral("quiz.cdk.txt")))}));
    // The ending is right, but the address is not a local file.
    EXPECT_FALSE(dropFiles(list, {QUrl(QStringLiteral("https://example.com/quiz.cdk"))}));
    EXPECT_FALSE(dropFiles(list, {}));
    // Gives a wrongly queued opening time to appear before the check for a modal window.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(module1().doc.boolFileOpen);
}

// What is not a file is named for what it is, with its path, whether it came
// from the command line or was dropped; nothing is opened.
struct NoFileCase {
    const char* name;
    bool folder;
    bool dropped;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NoFileCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const NoFileCase& c, std::ostream* os)
{
    *os << c.name;
}
// Adds only the parameter; start-up and clean-up come from OpenQuizFile.
class OpenNoFile : public OpenQuizFile, public ::testing::WithParamInterface<NoFileCase> {};

TEST_P(OpenNoFile, IsReportedAsWhatItIsWithItsPath)
{
    const NoFileCase& c = GetParam();
    // The quiz extension gets the path past the drop filter, so that what is reported is the
    // missing file or the folder.
    const QString path = m_dir.file(QStringLiteral("Lessons.cdk"));
    // In the other cases nothing is created, and the same path is simply absent.
    if (c.folder) {
        ASSERT_TRUE(QDir().mkpath(path));
    }
    QString message;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&message));
    LoaderView seen;
    ui::expectModal(kLoader, closeAfter(&seen));
    if (c.dropped)
        EXPECT_TRUE(dropFiles(m_main.get(), {QUrl::fromLocalFile(path)}));
    else
        m_main->openQuizFile(path);
    ui::verifyModals();
    // For FolderGiven this is the folder sentence, a line break and the full path.
    EXPECT_EQ(message, (c.folder ? QStringLiteral("This is a folder, not a Quiz File.\n")
                                 : QStringLiteral("The file was not found.\n")) +
                           path);
    EXPECT_EQ(seen.fileName, QString());
    EXPECT_EQ(seen.entries, QStringList());
    EXPECT_FALSE(module1().doc.boolFileOpen);
}

// The last argument turns each name into part of the test's name, so names must be unique and hold
// no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(OpenQuizFile, OpenNoFile,
                         ::testing::Values(NoFileCase{"MissingFileGiven", false, false},
                                           NoFileCase{"FolderGiven", true, false},
                                           NoFileCase{"MissingFileDropped", false, true},
                                           NoFileCase{"FolderDropped", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A student added in Options is in the settings file as soon as the window
// closes, for the command-line tool's report while the program runs.
TEST_F(OpenQuizFile, ClosingOptionsWritesTheRosterAtOnce)
{
    const QString ini = m_dir.file(QStringLiteral("cramdeck.ini"));
    const QByteArray before = fileBytes(ini);
    // The inner dialog is registered inside the outer handler, just before the click that opens
    // it, and is finished before Options gets its own OK.
    ui::expectModal(QStringLiteral("Cramdeck Options"), [](QWidget* options) {
        ui::expectModal(QStringLiteral("New Student"), [](QWidget* add) {
            ui::type(add, QStringLiteral("txtName"), QStringLiteral("Zoe"));
            ui::key(add, Qt::Key_Return);
        });
        ui::click(options, QStringLiteral("cmdNewStudent"));
        ui::click(options, QStringLiteral("cmdOkay"));
    });
    ui::click(m_main.get(), QStringLiteral("cmdOptions"));
    ui::verifyModals();
    // Reads the file rather than module1(), since another process can see no more than what is on
    // disk.
    const SettingsReadResult back = readSettingsFile(m_dir.path());
    ASSERT_EQ(back.code, SettingsRead::Ok);
    EXPECT_NE(fileBytes(ini), before);
    EXPECT_TRUE(std::find(back.values.students.begin(), back.values.students.end(), QStringLiteral("Zoe")) !=
                back.values.students.end());
    EXPECT_TRUE(m_main->isVisible()) << "the program goes on";
}
