// SPDX-License-Identifier: GPL-3.0-or-later
// The spreadsheet commands as a teacher uses them: the context menus of the
// loader's list and of the editor's boxes, opened from the keyboard and the
// mouse, the file and printer dialogs, and what the program says.
#include "CardImport.h"
#include "CommonDialogUi.h"
#include "CsvExport.h"
#include "ListMetadata.h"
#include "ListNameDialog.h"
#include "PdfText.h"
#include "RichTextBox.h"
#include "SharedState.h"
#include "SheetCommands.h"
#include "SheetReader.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmEdit.h"
#include "frmNewList.h"
#include "frmOpen.h"
#include "frmResults.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The titles by which the tests expect a window: kMsg for the program's message boxes, kImport for
// the file dialog of the import.
const QString kMsg = QStringLiteral("Cramdeck");
const QString kImport = QStringLiteral("Import Cards");

QString fixture(const char* name)
{
    return QStringLiteral(CRAMDECK_TEST_DATA "/sheets/") + QString::fromLatin1(name);
}

// Gives an empty array when the file cannot be opened, so a comparison with expected export bytes
// fails if nothing was saved.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Once the context menu is up, records its entries and hover texts and
// presses key in it.
struct MenuSeen {
    // Separators are left out, so an index counts real entries. The texts keep their "&", which
    // marks the letter that chooses the entry.
    QStringList captions;
    // Filled together with captions, so the same index means the same entry.
    QStringList hovers;
    QString objectName;
};

// Call this before the step that opens the menu. It returns at once and a timer does the work
// later, so the key arrives even if the opening call does not return until the menu has closed.
// seen is filled at that later moment and must still exist then.
void pressInNextMenu(Qt::Key key, MenuSeen* seen = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, key, seen] {
        // Null until a popup is open; the timer then looks again 10 ms later.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        // Stopped before the key is pressed, because the chosen command can open a dialog, and
        // that dialog's event loop would let a running timer fire again in the middle of this
        // call.
        timer->stop();
        timer->deleteLater();
        if (seen) {
            seen->objectName = menu->objectName();
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) {
                    seen->captions << a->text();
                    seen->hovers << a->toolTip();
                }
        }
        // Comes last, since choosing an entry closes the menu and its actions have to be recorded
        // first. The key is the entry's marked letter, such as Qt::Key_I for "&Import Cards from a
        // Spreadsheet...".
        QTest::keyClick(menu, key);
    });
    timer->start();
}

// A right click as the window system delivers it, which is what asks for a
// context menu.
void rightClick(QWidget* w, QPoint at)
{
    // The window must have been shown already: windowHandle() is null until the native window
    // exists. Clicking the QWindow instead of the widget sends the event through Qt's
    // window-system path.
    QWindow* window = w->window()->windowHandle();
    // A QWindow takes positions relative to itself, so the point is translated from the widget's
    // own coordinates.
    const QPoint inWindow = w->mapTo(w->window(), at);
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, inWindow);
}

// Gives each test a fresh quiz in the state shared through module1(): one list without cards,
// "Capitals", selected at index 0, and a temporary folder as the quiz folder. The windows under
// test work on that same state, so tests prepare it before open() and look into it afterwards.
class SheetWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1& m = module1();
        m.reset();
        m.colours.fill();
        m.settings.strQuizDir = dir.path();
        newQuizDocument(m.doc);
        m.doc.boolNewFile = false;
        // Later expectations rest on this name: the results dialog offers "quiz results.csv", and
        // the worksheet heading has to show "quiz.cdk" without the folder.
        m.doc.strQuizFile = dir.file(QStringLiteral("quiz.cdk"));
        addQuizList(m.doc, QStringLiteral("Capitals"));
        m.doc.intList = 0;
        m.doc.boolListSelected = true;
        // Cleared after the list is added, so a true value at the end of a test comes from what
        // the test did.
        m.doc.boolModified = false;
    }
    // Runs after a failed assertion too, so expectations left over from one test do not reach the
    // next.
    void TearDown() override
    {
        ui::resetModals();
        if (win && win->isVisible())
            win->hide();
    }

    // The fixture owns the window through win; the returned pointer is for typed access and must
    // not be deleted. A second call in the same test would destroy the first window and leave its
    // pointer dangling.
    template <class W> W* open()
    {
        auto w = std::make_unique<W>(nullptr);
        W* raw = w.get();
        win = std::move(w);
        // Set before show(), as Qt does not apply a changed modality to a window that is already
        // visible.
        win->setWindowModality(Qt::ApplicationModal);
        win->show();
        // The tests send keys to the focused widget, which needs an active window. It is EXPECT
        // and not ASSERT because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(win.get()));
        return raw;
    }

    // Reads the rows as displayed, with their counts, which shows whether the list on screen has
    // followed the document.
    QStringList entries(frmOpen* loader)
    {
        QStringList out;
        for (int i = 0; i < loader->lstListnames->count(); ++i)
            out << loader->lstListnames->item(i)->text();
        return out;
    }

    TempStartDir dir;
    // Declared after dir, so it is destroyed before it: the window goes while its folder still
    // exists.
    std::unique_ptr<QWidget> win;
};

TEST_F(SheetWindows, LoaderImportsASheetAsANewListFromTheKeyboard)
{
    frmOpen* loader = open<frmOpen>();
    loader->lstListnames->setFocus();
    MenuSeen menu;
    QString named, said;
    // The answers to the three windows are set up before anything is opened, in the order in which
    // they will appear: file dialog, name dialog, message. The Shift+F10 below then starts the
    // whole chain.
    ui::expectModal(kImport, ui::answerFileDialog(fixture("words.ods")));
    ui::expectModal(QStringLiteral("New Quiz List"), [&named](QWidget* w) {
        // Read before typing, as this is the name the program suggests; it is compared with
        // "words", taken from words.ods.
        named = ui::child<QLineEdit>(w, QStringLiteral("txtName"))->text();
        ui::type(w, QStringLiteral("txtName"), QStringLiteral("French words"));
        ui::key(QApplication::focusWidget(), Qt::Key_Return);
    });
    ui::expectModal(kMsg, ui::pressOkay(&said));
    pressInNextMenu(Qt::Key_I, &menu);
    QTest::keyClick(loader->lstListnames, Qt::Key_F10, Qt::ShiftModifier);
    ui::verifyModals();

    EXPECT_EQ(menu.objectName, QStringLiteral("lstListnamesMenu"));
    EXPECT_EQ(menu.captions,
              (QStringList{QStringLiteral("&Import Cards from a Spreadsheet..."),
                           QStringLiteral("E&xport List as CSV..."), QStringLiteral("Print &Worksheet..."),
                           QStringLiteral("Print Questions with Answer &Key...")}));
    EXPECT_EQ(menu.hovers.value(0), QStringLiteral("Make a new List from a spreadsheet."));
    EXPECT_EQ(named, QStringLiteral("words"));
    // Six is the length of wordListCards(). The card without an answer counts; the heading and the
    // empty row do not.
    EXPECT_EQ(said, QStringLiteral("6 Cards went into French words.\nThe heading row was left out."));
    EXPECT_EQ(entries(loader),
              (QStringList{QStringLiteral("Capitals (0 Questions)"), QStringLiteral("French words (new)")}));
    EXPECT_EQ(loader->highlighted(), 1);
    const QuizList& l = module1().doc.list(1);
    ASSERT_EQ(l.intLastCard(), 6);
    // Imported cards are numbered from 1, so the second entry of the word list is at index 2.
    // Index 0 is the one the editor shows as card 0. The two-line text checks that a line break
    // inside a cell reaches the stored card.
    EXPECT_EQ(l.cards[2].varQuestion, CardImport::sideRtf(QStringLiteral("Two-line\nquestion")));
    EXPECT_EQ(l.cards[2].varAnswer, CardImport::sideRtf(QStringLiteral("First line\nSecond line")));
    EXPECT_TRUE(module1().doc.boolModified);
}

struct Refusal {
    const char* name;
    // Written to disk as they are under the name sheet.xlsx, whatever they contain.
    QByteArray bytes;
    const char* message;
};

void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.name;
}

// Takes the parameter through WithParamInterface, since SheetWindows already derives from
// testing::Test and TestWithParam would add a second Test base.
class LoaderRefusesSheet : public SheetWindows, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LoaderRefusesSheet, WithAClearMessageAndChangesNothing)
{
    const QString path = dir.file(QStringLiteral("sheet.xlsx"));
    {
        // Lives in its own block so that its destructor closes and flushes the file before the
        // loader opens it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GetParam().bytes);
    }
    // A copy, so that the comparison at the end covers the names and cards of the lists and not
    // just their number.
    const std::vector<QuizList> before = module1().doc.lists;
    frmOpen* loader = open<frmOpen>();
    QString said;
    ui::expectModal(kImport, ui::answerFileDialog(path));
    ui::expectModal(kMsg, ui::pressOkay(&said));
    pressInNextMenu(Qt::Key_I);
    loader->lstListnames->setFocus();
    QTest::keyClick(loader->lstListnames, Qt::Key_F10, Qt::ShiftModifier);
    ui::verifyModals();
    EXPECT_EQ(said, QString::fromLatin1(GetParam().message));
    EXPECT_EQ(module1().doc.lists, before);
    EXPECT_FALSE(module1().doc.boolModified);
    EXPECT_EQ(entries(loader), QStringList{QStringLiteral("Capitals (0 Questions)")});
}

// "only_heading" is readable text, but after the heading there is just a row of two empty fields,
// so no card is left. In "binary" the literal is split after \x7F, because the E that follows is a
// hexadecimal digit and would be read as part of the escape; the length of 10 keeps the zeros at
// the end.
INSTANTIATE_TEST_SUITE_P(
    Files, LoaderRefusesSheet,
    ::testing::Values(Refusal{"cut_workbook", fileBytes(fixture("words.xlsx")).left(2000),
                              SheetText::kUnreadable},
                      Refusal{"binary",
                              QByteArray("\x7F"
                                         "ELF\x02\x01\x01\0\0\0",
                                         10),
                              SheetText::kNotASheet},
                      Refusal{"only_heading", "Question,Answer\r\n,\r\n", SheetText::kNoCards}),
    [](const auto& info) { return std::string(info.param.name); });

// A library crashing on a file takes down only the reader process: the
// loader says the file cannot be read, and the unsaved work stays.
TEST_F(SheetWindows, AReaderThatCrashesLeavesTheProgramAndItsWork)
{
    Module1& m = module1();
    // One card and a set modified flag stand for unsaved work; the list must still read "(1
    // Questions)" after the crash.
    appendCard(m.doc);
    m.doc.boolModified = true;
    const std::vector<QuizList> before = m.doc.lists;
    SheetReader::setReaderForTests(QStringLiteral(CRAMDECK_FAULTY_READER), {QStringLiteral("abort")});
    frmOpen* loader = open<frmOpen>();
    QString said;
    ui::expectModal(kImport, ui::answerFileDialog(fixture("words.ods")));
    ui::expectModal(kMsg, ui::pressOkay(&said));
    pressInNextMenu(Qt::Key_I);
    loader->lstListnames->setFocus();
    QTest::keyClick(loader->lstListnames, Qt::Key_F10, Qt::ShiftModifier);
    ui::verifyModals();
    // This fixture's TearDown does not restore the reader, so it is done here, before the checks.
    // No ASSERT may be placed between the two calls, or a failure would leave the crashing reader
    // in use for later tests.
    SheetReader::setReaderForTests(QString());
    EXPECT_EQ(said, QString::fromLatin1(SheetText::kUnreadable));
    EXPECT_EQ(m.doc.lists, before);
    EXPECT_TRUE(m.doc.boolModified);
    EXPECT_EQ(entries(loader), QStringList{QStringLiteral("Capitals (1 Questions)")});
    // The next file, with the reader back, is read.
    EXPECT_EQ(SheetReader::readFile(fixture("words.ods")).status, SheetReader::Status::Ok);
}

TEST_F(SheetWindows, TheSuggestedNameIsTheFilesAndTheQuizFileKeepsItsReadableForm)
{
    frmOpen* loader = open<frmOpen>();
    const QString greek = QString::fromUtf8("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1");
    const QString greekFile = dir.file(greek + QStringLiteral(".csv"));
    // The fixture has an ASCII name; the copy gets a Greek one, so that the suggested list name is
    // Greek too.
    QFile::copy(fixture("unicode-comma-utf8.csv"), greekFile);
    QString suggested, said;
    ui::expectModal(kImport, [greekFile](QWidget* w) {
        auto* edit = ui::child<QLineEdit>(w, QStringLiteral("fileNameEdit"));
        edit->setFocus();
        // The path is set in one step, as simulated key presses are meant for Latin characters and
        // this name is Greek.
        edit->setText(greekFile);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    ui::expectModal(QStringLiteral("New Quiz List"), [&suggested](QWidget* w) {
        auto* box = ui::child<QLineEdit>(w, QStringLiteral("txtName"));
        suggested = box->text();
        // Accepts the suggestion unchanged, so the list is made from the file's name.
        ui::key(box, Qt::Key_Return);
    });
    ui::expectModal(kMsg, ui::pressOkay(&said));
    pressInNextMenu(Qt::Key_I);
    loader->lstListnames->setFocus();
    QTest::keyClick(loader->lstListnames, Qt::Key_F10, Qt::ShiftModifier);
    ui::verifyModals();
    EXPECT_EQ(suggested, greek);
    // No second line about a heading: the unicode fixture has none, and both its rows are cards.
    EXPECT_EQ(said, QStringLiteral("2 Cards went into ") + greek + QStringLiteral("."));
    // The list has two names: strListName holds a form in Latin letters, while shownListName()
    // gives the Greek one that the user sees.
    EXPECT_EQ(module1().doc.list(1).strListName, QStringLiteral("Ellada"));
    EXPECT_EQ(shownListName(module1().doc, 1), greek);
    // The cards themselves keep every character.
    EXPECT_EQ(CsvExport::sidePlainText(module1().doc.card(1, 1).varQuestion), greek);
}

TEST_F(SheetWindows, LoaderExportsTheHighlightedListWithTheMouse)
{
    QuizDocument& doc = module1().doc;
    // The new list goes in after "Capitals", so it has index 1 in the document and row 1 in the
    // loader.
    CardImport::intoNewLists(doc, QStringLiteral("Verbs"),
                             CardImport::cardsFromRows({{QStringLiteral("gehen"), QStringLiteral("to go")},
                                                        {QStringLiteral("sein"), QStringLiteral("to be")}})
                                 .cards);
    frmOpen* loader = open<frmOpen>();
    loader->lstListnames->setCurrentRow(1);
    const QString out = dir.file(QStringLiteral("verbs.csv"));
    QString offered;
    // The locals are captured by reference; this works because the dialog is answered during the
    // right click below, while they are still in scope.
    ui::expectModal(QStringLiteral("Export List"), [&](QWidget* w) {
        offered = ui::child<QLineEdit>(w, QStringLiteral("fileNameEdit"))->text();
        ui::typeFileName(w, out);
    });
    pressInNextMenu(Qt::Key_X);
    // visualItemRect() gives viewport coordinates, so the click is sent to the viewport and not to
    // the list widget around it.
    rightClick(loader->lstListnames->viewport(),
               loader->lstListnames->visualItemRect(loader->lstListnames->item(1)).center());
    ui::verifyModals();
    EXPECT_EQ(offered, QStringLiteral("Verbs.csv"));
    EXPECT_EQ(fileBytes(out), CsvExport::listCsv(doc.list(1), true));
    // The line above compares the file with the exporter's own output and would miss a change in
    // both. These fixed bytes pin the format: a UTF-8 byte order mark, the heading and CRLF line
    // ends.
    EXPECT_EQ(fileBytes(out), QByteArray("\xEF\xBB\xBFQuestion,Answer\r\ngehen,to go\r\nsein,to be\r\n"));
}

TEST_F(SheetWindows, EditorAppendsASheetToTheCurrentListAndUpdatesTheCaption)
{
    QuizDocument& doc = module1().doc;
    // With 95 cards, four of the six imported ones bring the list to 99 and the other two go into
    // a new list, "Capitals 2".
    for (int i = 0; i < 95; ++i)
        appendCard(doc);
    frmEdit* editor = open<frmEdit>();
    QTextEdit* box = editor->rtbA->textEdit();
    box->setFocus();
    // Typed but not stored by any step of the test, so the import itself has to save the shown
    // card first; the last check looks for this text.
    QTest::keyClicks(box, QStringLiteral("Read these first"));
    QString said;
    ui::expectModal(kImport, ui::answerFileDialog(fixture("words-semicolon-utf8.csv")));
    ui::expectModal(kMsg, ui::pressOkay(&said));
    MenuSeen menu;
    pressInNextMenu(Qt::Key_I, &menu);
    // Sent to the viewport, the part of a QTextEdit that receives mouse events.
    rightClick(box->viewport(), box->viewport()->rect().center());
    ui::verifyModals();
    // The box keeps its own entries above ours.
    EXPECT_TRUE(menu.captions.contains(QStringLiteral("&Import Cards from a Spreadsheet...")));
    // At least three entries must come before the import command.
    EXPECT_GT(menu.captions.indexOf(QStringLiteral("&Import Cards from a Spreadsheet...")), 2);
    EXPECT_EQ(said, QStringLiteral("6 Cards went into 2 Lists:\n4 into Capitals, 2 into Capitals 2."
                                   "\nThe heading row was left out."));
    EXPECT_EQ(doc.list(0).intLastCard(), 99);
    EXPECT_EQ(doc.list(1).strListName, QStringLiteral("Capitals 2"));
    // The import leaves card 0 on display; the total alone moves, from 95 to 99.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Cramdeck Quiz Editor: Capitals 0 of 99"));
    // What was typed in the shown card was stored before the cards went in.
    EXPECT_TRUE(
        CsvExport::sidePlainText(doc.card(0, 0).varQuestion).startsWith(QStringLiteral("Read these first")));
}

struct PrintCase {
    Worksheet::Kind kind;
    Qt::Key key;
    // Pages expected in the PDF: one for the table, two for the questions followed by their answer
    // key.
    int pages;
};

class WorksheetPrint : public SheetWindows, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(WorksheetPrint, GoesThroughThePrintDialogWithTheListAndFileAsHeading)
{
    QuizDocument& doc = module1().doc;
    CardImport::intoNewLists(
        doc, QStringLiteral("Rivers"),
        CardImport::cardsFromRows(
            {{QStringLiteral("Longest river?"), QStringLiteral("Nile")},
             {QStringLiteral("Flows through Paris?"), QStringLiteral("Seine\nsince Roman times")}})
            .cards);
    // Set before the editor is opened, so that it starts on "Rivers" and not on "Capitals".
    doc.intList = 1;
    frmEdit* editor = open<frmEdit>();
    const QString pdf = dir.file(QStringLiteral("sheet.pdf"));
    ui::expectModal(QStringLiteral("Print Worksheet"), [&](QWidget* w) {
        ui::choosePdfPrinter(w, pdf, 1);
        // Return in the copies field accepts the dialog with the PDF file chosen just before.
        ui::key(ui::findNamed(w, QStringLiteral("copies")), Qt::Key_Return);
    });
    pressInNextMenu(GetParam().key);
    QTextEdit* box = editor->rtbB->textEdit();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    ui::verifyModals();

    const std::vector<QStringList> pages = pdfPageLines(pdf);
    // An ASSERT, because pages[0] and pages.back() below need at least one page.
    ASSERT_EQ(int(pages.size()), GetParam().pages);
    const QString all = pages[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(pages[0].value(0).contains(QStringLiteral("Rivers")));
    // The file is named, its folder is not.
    EXPECT_TRUE(all.contains(QFileInfo(doc.strQuizFile).fileName()));
    EXPECT_FALSE(all.contains(QFileInfo(doc.strQuizFile).absolutePath()));
    EXPECT_TRUE(all.contains(QStringLiteral("Longest river?")));
    EXPECT_TRUE(all.contains(QStringLiteral("Flows through Paris?")));
    // The last page is where the answers must be. For the table it is also the first page, so the
    // answers stand beside the questions there; for the answer key it is the second.
    const QString key = pages.back().join(QLatin1Char('\n'));
    EXPECT_TRUE(key.contains(QStringLiteral("Nile")));
    // This is the second line of an answer, so a print that stopped at the line break would fail
    // here.
    EXPECT_TRUE(key.contains(QStringLiteral("since Roman times")));
    if (GetParam().kind == Worksheet::Kind::AnswerKey) {
        // The sheet handed to the students must not give the answers away.
        EXPECT_FALSE(all.contains(QStringLiteral("Nile")));
        EXPECT_TRUE(key.contains(QStringLiteral("Answer Key")));
    }
}

// The keys are the letters marked in the menu: "Print &Worksheet..." and "Print Questions with
// Answer &Key...".
INSTANTIATE_TEST_SUITE_P(Kinds, WorksheetPrint,
                         ::testing::Values(PrintCase{Worksheet::Kind::Table, Qt::Key_W, 1},
                                           PrintCase{Worksheet::Kind::AnswerKey, Qt::Key_K, 2}));

TEST_F(SheetWindows, ResultsExportButtonSavesTheScoresForAMarkBook)
{
    Module1& m = module1();
    for (int i = 0; i < 4; ++i)
        appendCard(m.doc);
    // Student 0 gets a mistake on card 2. With four cards that leaves three right, so Ann has 3/4
    // = 75%, and Bob, without a mistake, 100%.
    m.doc.card(0, 2).strMistakes.set(0, true);
    m.roster.strStudent[0] = QStringLiteral("Ann");
    // Place 1 is skipped on purpose: the exported file has to leave out the unnamed student while
    // Bob's score still comes from place 2.
    m.roster.strStudent[2] = QStringLiteral("Bob");
    frmResults* results = open<frmResults>();
    EXPECT_EQ(results->cmdExport->accessibleDescription(),
              QStringLiteral("Save the scores as CSV for a mark book."));
    const QString out = dir.file(QStringLiteral("marks.csv"));
    QString offered;
    ui::expectModal(QStringLiteral("Export Results"), [&](QWidget* w) {
        offered = ui::child<QLineEdit>(w, QStringLiteral("fileNameEdit"))->text();
        ui::typeFileName(w, out);
    });
    // Alt+E reaches the export button by its keyboard shortcut, without the mouse.
    QTest::keyClick(results, Qt::Key_E, Qt::AltModifier);
    ui::verifyModals();
    EXPECT_EQ(offered, QStringLiteral("quiz results.csv"));
    EXPECT_EQ(fileBytes(out), QByteArray("\xEF\xBB\xBFStudent,Capitals\r\nAnn,75%\r\nBob,100%\r\n"));
}

} // namespace
