// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window: stepping, appending, deleting, saving and leaving.
#include "AppWiring.h"
#include "EditorSession.h"
#include "EditorTestSupport.h"
#include "QuizFile.h"
#include "SharedOperations.h"
#include "SharedState.h"
#include "frmMain.h"

#include <QFile>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives the editor window with keys and clicks and checks its captions, its boxes, the stored
// cards and the quiz file. The tests build a list in module1().doc, open the editor over it and
// act through the helpers of EditorFixture. Typed text stays in the box until a step to another
// card, a change of list or a save stores it, so many tests compare the box with the document to
// tell the two apart. Card 0 is the info card and questions count from 1, which is why a caption
// such as "0 of 12" belongs to a list of thirteen cards. Settings and cards are prepared before
// the editor opens, and dialog handlers before the click that needs them.
const QString kCannotDelete = QStringLiteral("You cannot delete\nthis one.");

using EditorWindow = EditorFixture;

TEST_F(EditorWindow, OpensOnTheInfoCardOfTheCurrentList)
{
    addQuestions(12);
    open();
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 0 of 12"));
    EXPECT_EQ(box("rtbA")->Text(), QStringLiteral("Put info/instructions here."));
    EXPECT_EQ(box("rtbB")->Text(), QStringLiteral("Put author info here."));
    // The box colour and the entry shown in the background list have to agree: 0xFFFFFF is White.
    EXPECT_EQ(box("rtbA")->BackColor(), 0xFFFFFF);
    EXPECT_TRUE(win->boolLoaded());
    EXPECT_EQ(ui::child<QComboBox>(win.get(), QStringLiteral("cboFontSize"))->count(), 27);
    EXPECT_EQ(ui::child<QComboBox>(win.get(), QStringLiteral("cboBackGround"))->currentText(),
              QStringLiteral("White"));
    EXPECT_FALSE(box("rtbTemp")->isVisible());
}

TEST_F(EditorWindow, NextAppendsPastTheLastCardAndStoresWhatWasTyped)
{
    // The list holds just its info card, so the first Next already goes past the end and appends
    // card 1.
    open();
    ui::click(win.get(), QStringLiteral("cmdNext"));
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 1 of 1"));
    EXPECT_TRUE(box("rtbA")->Text().isEmpty());
    EXPECT_EQ(box("rtbB")->BackColor(), 0xFFFFFF);
    EXPECT_TRUE(edit("rtbA")->hasFocus());
    typeIn("rtbA", QStringLiteral("Paris"));
    typeIn("rtbB", QStringLiteral("France"));

    // Alt+N is the same button.
    QTest::keyClick(edit("rtbB"), Qt::Key_N, Qt::AltModifier);
    // Qt animates a button pressed by its shortcut and emits the click a little later, so the
    // caption has to be waited for.
    QTest::qWaitFor([this] { return caption().endsWith(QStringLiteral("2 of 2")); }, 2000);
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 2 of 2"));

    const QuizList& list = module1().doc.list(0);
    ASSERT_EQ(list.intLastCard(), 2);
    // plainText reads the stored side through a RichTextBox, so the comparison is free of
    // formatting codes.
    EXPECT_EQ(plainText(list.cards[1].varQuestion).trimmed(), QStringLiteral("Paris"));
    EXPECT_EQ(plainText(list.cards[1].varAnswer).trimmed(), QStringLiteral("France"));
    // An appended card starts without a mistake for any student: fifty marks, each 'N'.
    EXPECT_EQ(list.cards[2].strMistakes.bytes, QByteArray(50, 'N'));

    // Previous keeps the appended card.
    ui::click(win.get(), QStringLiteral("cmdPrevious"));
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 1 of 2"));
    EXPECT_EQ(box("rtbA")->Text().trimmed(), QStringLiteral("Paris"));
    EXPECT_EQ(module1().doc.list(0).intLastCard(), 2);
}

// Ninety-nine questions is where Next stops appending. From card 99 it goes to card 0, and the
// list must still end at 99.
TEST_F(EditorWindow, NextOnCard99WrapsAndPreviousOnCard0ShowsTheLast)
{
    addQuestions(99);
    open();
    ui::click(win.get(), QStringLiteral("cmdPrevious"));
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 99 of 99"));
    EXPECT_EQ(box("rtbA")->Text().trimmed(), QStringLiteral("Q99"));
    ui::click(win.get(), QStringLiteral("cmdNext"));
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 0 of 99"));
    EXPECT_EQ(module1().doc.list(0).intLastCard(), 99);
    EXPECT_EQ(box("rtbA")->Text().trimmed(), QStringLiteral("Put info/instructions here."));
}

// The limit of 99 applies to appending, not to stepping. With 105 questions Next wraps at card
// 105, and the hundred clicks from card 0 pass 99 and end on card 100.
TEST_F(EditorWindow, ForeignListWithMoreThan99QuestionsKeepsEveryCardReachable)
{
    addQuestions(105);
    open();
    ui::click(win.get(), QStringLiteral("cmdPrevious"));
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 105 of 105"));
    ui::click(win.get(), QStringLiteral("cmdNext"));
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 0 of 105"));
    for (int i = 0; i < 100; ++i)
        ui::click(win.get(), QStringLiteral("cmdNext"));
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 100 of 105"));
    EXPECT_EQ(box("rtbA")->Text().trimmed(), QStringLiteral("Q100"));
    EXPECT_EQ(module1().doc.list(0).intLastCard(), 105);
}

TEST_F(EditorWindow, NextListStoresTheCardAndGoesRoundToListZero)
{
    addQuestions(2);
    addQuizList(module1().doc, QStringLiteral("Rivers"));
    open();
    typeIn("rtbA", QStringLiteral(" edited"));
    ui::click(win.get(), QStringLiteral("cmdNextList"));
    // The button keeps the focus, so the user can go through the lists by pressing it repeatedly.
    EXPECT_EQ(QApplication::focusWidget(), ui::findNamed(win.get(), QStringLiteral("cmdNextList")));
    EXPECT_EQ(module1().doc.intList, 1);
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Rivers 0 of 0"));
    // The edit was made on card 0 of the first list, so it has to be stored there before the
    // current list changes.
    EXPECT_TRUE(plainText(module1().doc.card(0, 0).varQuestion).contains(QStringLiteral("edited")));
    // List 1 is the last of two, so the next step goes round to list 0, again at its info card.
    ui::click(win.get(), QStringLiteral("cmdNextList"));
    EXPECT_EQ(module1().doc.intList, 0);
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 0 of 2"));
    EXPECT_TRUE(box("rtbA")->Text().contains(QStringLiteral("edited")));
}

TEST_F(EditorWindow, DeleteRefusesTheInfoCardAndTheFirstQuestionKeepingEdits)
{
    addQuestions(5);
    open();
    for (int record : {0, 1}) {
        // The first pass stays on the info card; the second steps to question 1 before typing.
        if (record == 1)
            ui::click(win.get(), QStringLiteral("cmdNext"));
        // Typed before the refused delete, so a reload of the card from the document would show up
        // as lost text.
        typeIn("rtbA", QStringLiteral("-kept"));
        QString seen;
        ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
        ui::click(win.get(), QStringLiteral("cmdDelete"));
        ui::verifyModals();
        EXPECT_EQ(seen, kCannotDelete) << "card " << record;
        EXPECT_EQ(win->intRecord(), record);
        EXPECT_EQ(module1().doc.list(0).intLastCard(), 5);
        EXPECT_TRUE(box("rtbA")->Text().contains(QStringLiteral("-kept"))) << "card " << record;
    }
}

TEST_F(EditorWindow, DeleteShiftsTheFollowingCardsAndDoesNotStoreTheShownCard)
{
    addQuestions(5);
    QuizDocument& doc = module1().doc;
    // Colours and a mistake mark make card 4 differ in more than its text, so the comparison after
    // the shift covers the whole card.
    doc.card(0, 4).intColorA = 3;
    doc.card(0, 4).intColorB = 5;
    doc.card(0, 4).strMistakes.set(7, true);
    // Copies, because the delete moves other cards into these positions.
    const Card fourth = doc.card(0, 4);
    const Card fifth = doc.card(0, 5);
    open();
    ui::click(win.get(), QStringLiteral("cmdNext"));
    ui::click(win.get(), QStringLiteral("cmdNext"));
    // Typed on card 2 and stored by the following Next; the text typed after that belongs to card
    // 3 and is dropped with it.
    typeIn("rtbA", QStringLiteral(" stored"));
    ui::click(win.get(), QStringLiteral("cmdNext"));
    typeIn("rtbA", QStringLiteral(" lost"));

    QString question;
    // Return confirms the question, whose text is read from lblYN.
    ui::expectModal(QStringLiteral("Confirm Delete"),
                    ui::pressKey(Qt::Key_Return, &question, QStringLiteral("lblYN")));
    ui::click(win.get(), QStringLiteral("cmdDelete"));
    ui::verifyModals();
    EXPECT_EQ(question, QStringLiteral("Are you sure you want\nto delete this one?"));

    // Card 3 of 5 is gone, and the editor shows the card before it.
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 2 of 4"));
    EXPECT_EQ(win->focusWidget(), ui::findNamed(win.get(), QStringLiteral("cmdDelete")));
    EXPECT_EQ(box("rtbA")->Text().trimmed(), QStringLiteral("Q2 stored"));
    ASSERT_EQ(doc.list(0).intLastCard(), 4);
    // Cards 4 and 5 have each moved down by one, with their contents unchanged.
    EXPECT_EQ(doc.card(0, 3), fourth);
    EXPECT_EQ(doc.card(0, 4), fifth);
    // Storing the box after the shift would put the deleted card's text into a neighbour, so the
    // whole list is searched.
    for (const Card& c : doc.list(0).cards)
        EXPECT_FALSE(plainText(c.varQuestion).contains(QStringLiteral("lost")));

    // Deleting the last card shows the new last card.
    ui::click(win.get(), QStringLiteral("cmdPrevious"));
    // From card 2 the three clicks lead to 1, to 0 and round to the last card, 4.
    ui::click(win.get(), QStringLiteral("cmdPrevious"));
    ui::click(win.get(), QStringLiteral("cmdPrevious"));
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 4 of 4"));
    ui::expectModal(QStringLiteral("Confirm Delete"), ui::pressKey(Qt::Key_Return));
    ui::click(win.get(), QStringLiteral("cmdDelete"));
    ui::verifyModals();
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 3 of 3"));
    EXPECT_EQ(doc.intMaxCards, 5); // never reduced by a delete
}

TEST_F(EditorWindow, AnsweringNoLeavesTheListAndTheUnsavedEdits)
{
    addQuestions(3);
    open();
    ui::click(win.get(), QStringLiteral("cmdPrevious"));
    typeIn("rtbB", QStringLiteral(" draft"));
    // Taken after the typing: the draft is still in the box alone, so the list must equal this
    // copy once the question has been declined.
    const QuizList before = module1().doc.list(0);
    // Escape answers No.
    ui::expectModal(QStringLiteral("Confirm Delete"), ui::pressKey(Qt::Key_Escape));
    ui::click(win.get(), QStringLiteral("cmdDelete"));
    ui::verifyModals();
    EXPECT_EQ(module1().doc.list(0), before);
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 3 of 3"));
    EXPECT_EQ(box("rtbB")->Text().trimmed(), QStringLiteral("A3 draft"));
}

// Ctrl with any other modifiers saves and the window stays; S without Ctrl
// is only typing.
TEST_F(EditorWindow, SaveKeyIsCtrlSWhateverElseIsHeld)
{
    struct Row {
        Qt::KeyboardModifiers mods;
        bool saves;
    };
    const Row rows[] = {
        {Qt::ShiftModifier, false},
        {Qt::AltModifier, false},
        {Qt::ControlModifier | Qt::ShiftModifier, true},
        {Qt::ControlModifier, true},
        {Qt::ControlModifier | Qt::AltModifier, true},
    };
    open();
    const QString path = module1().doc.strQuizFile;
    int typed = 0;
    for (const Row& row : rows) {
        // Without this, the file from an earlier row would count as a save by the present one.
        QFile::remove(path);
        // A successful save clears this flag, so it is set again for each row.
        module1().doc.boolNewFile = true;
        // Each row types its own number, so the file read back must hold the latest text. The
        // plain Ctrl row is the fourth and looks for x4.
        typeIn("rtbA", QStringLiteral("x%1").arg(++typed));
        QTest::keyClick(edit("rtbA"), Qt::Key_S, row.mods);
        EXPECT_EQ(QFile::exists(path), row.saves) << int(row.mods);
        EXPECT_TRUE(win->isVisible());
        // Without a save there is no file to read back.
        if (!row.saves)
            continue;
        QuizDocument back;
        ASSERT_EQ(readQuizFile(path, back).code, QuizRead::Ok);
        EXPECT_TRUE(plainText(back.card(0, 0).varQuestion).contains(QStringLiteral("x%1").arg(typed)));
        EXPECT_FALSE(module1().doc.boolModified);
        EXPECT_FALSE(module1().doc.boolNewFile);
    }
}

TEST_F(EditorWindow, EscapeInABoxIsDoneAndSaves)
{
    addQuestions(1);
    open();
    ui::click(win.get(), QStringLiteral("cmdNext"));
    typeIn("rtbB", QStringLiteral(" saved"));
    // Sent to the text control inside the box, which must pass Escape on as Done instead of
    // keeping it.
    QTest::keyClick(edit("rtbB"), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !win->isVisible(); }, 2000));
    QuizDocument back;
    ASSERT_EQ(readQuizFile(module1().doc.strQuizFile, back).code, QuizRead::Ok);
    EXPECT_EQ(plainText(back.card(0, 1).varAnswer).trimmed(), QStringLiteral("A1 saved"));
    EXPECT_FALSE(module1().doc.boolModified);
}

TEST_F(EditorWindow, DoneClosesEvenWhenSavingFails)
{
    // The folder named missing is not created, so the write has to fail.
    module1().doc.strQuizFile = dir.file(QStringLiteral("missing/quiz.cdk"));
    open();
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    ui::click(win.get(), QStringLiteral("cmdDone"));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Error writing file!"));
    // The failed save is reported once and does not hold the window open.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !win->isVisible(); }, 2000));
    EXPECT_TRUE(module1().doc.boolModified); // kept in memory for a later save
}

TEST_F(EditorWindow, RenameChangesOnlyTheCaption)
{
    addQuestions(2);
    open();
    ui::click(win.get(), QStringLiteral("cmdNext"));
    typeIn("rtbA", QStringLiteral(" unsaved"));
    ui::expectModal(QStringLiteral("Rename Quiz List"), [](QWidget* w) {
        ui::type(w, QStringLiteral("txtName"), QStringLiteral("Cities"));
        ui::click(w, QStringLiteral("cmdOK"));
    });
    ui::click(win.get(), QStringLiteral("cmdRename"));
    ui::verifyModals();
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Cities 1 of 2"));
    EXPECT_EQ(box("rtbA")->Text().trimmed(), QStringLiteral("Q1 unsaved"));
    // Still the bytes put there by addQuestions: the rename has not stored the edited box.
    EXPECT_EQ(module1().doc.card(0, 1).varQuestion, QByteArray("Q1"));
}

// The active box is tracked in state shared outside the window, read here through editorBoolBoxA.
// A selection left in the other box would show two at once.
TEST_F(EditorWindow, FocusMakesABoxActiveAndClearsTheOthersSelection)
{
    open();
    selectAll("rtbA");
    EXPECT_TRUE(editorBoolBoxA());
    EXPECT_GT(box("rtbA")->SelLength(), 0);
    focusBox("rtbB");
    EXPECT_FALSE(editorBoolBoxA());
    EXPECT_EQ(box("rtbA")->SelLength(), 0);
}

// Tab and Ctrl+Tab both move on from a card box, so every control can be
// reached from the keyboard; Shift goes back.
TEST_F(EditorWindow, TabAndCtrlTabLeaveTheBoxes)
{
    open();
    focusBox("rtbA");
    QTest::keyClick(edit("rtbA"), Qt::Key_Tab);
    EXPECT_TRUE(edit("rtbB")->hasFocus());
    // Tab has to move the focus without also leaving a tab character in the question.
    EXPECT_FALSE(box("rtbA")->Text().contains(QLatin1Char('\t')));
    QTest::keyClick(edit("rtbB"), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), ui::findNamed(win.get(), QStringLiteral("cmdLaunch")));
    // Qt reports Shift+Tab as its own key, Key_Backtab, with Shift still set.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(edit("rtbB")->hasFocus());
    QTest::keyClick(edit("rtbB"), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(edit("rtbA")->hasFocus());
}

// The walk starts at cmdLaunch and ends on rtbA. The step from rtbA over rtbB back to cmdLaunch is
// covered by the test before, so together they close the ring.
TEST_F(EditorWindow, TabVisitsEveryControlFromTheButtonColumnOn)
{
    open();
    ui::findNamed(win.get(), QStringLiteral("cmdLaunch"))->setFocus();
    const QStringList expected = {QStringLiteral("cmdNext"),          QStringLiteral("cmdPrevious"),
                                  QStringLiteral("cmdRename"),        QStringLiteral("cmdNextList"),
                                  QStringLiteral("cmdDelete"),        QStringLiteral("cboReadAloudLanguage"),
                                  QStringLiteral("cmdDone"),          QStringLiteral("cboFontName"),
                                  QStringLiteral("cboFontSize"),      QStringLiteral("cboFontColor"),
                                  QStringLiteral("cboBackGround"),    QStringLiteral("cmdBold"),
                                  QStringLiteral("cmdItalics"),       QStringLiteral("cmdUnderline"),
                                  QStringLiteral("cmdStrikethrough"), QStringLiteral("cmdNormal"),
                                  QStringLiteral("cmdLeft"),          QStringLiteral("cmdCenter"),
                                  QStringLiteral("cmdRight"),         QStringLiteral("cmdBullets"),
                                  QStringLiteral("cmdFont"),          QStringLiteral("rtbA")};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        // Goes to whichever control has the focus now, so each step starts where the last one
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        // The editable list and the boxes take the focus on an inner part.
        while (w && w != win.get() && !expected.contains(w->objectName()))
            w = w->parentWidget();
        // If no expected control is found on the way up, the walk ends at the window or at null,
        // and the name recorded then fails the comparison.
        visited << (w ? w->objectName() : QString());
    }
    EXPECT_EQ(visited, expected);
}

// One quiz style with the places it gives the second label and both boxes. For labelB only the
// corner is compared, so its size is a filler of 1 by 1.
struct LayoutRow {
    bool overUnder;
    QRect a, labelB, b; // twips
};

class EditorLayout : public EditorFixture, public ::testing::WithParamInterface<LayoutRow> {};

TEST_P(EditorLayout, BoxesFollowTheQuizStyle)
{
    const LayoutRow& row = GetParam();
    // Set before open(), because the window is laid out for the style it finds.
    module1().settings.boolOverUnder = row.overUnder;
    open();
    // Expected values go through twipsRect too, so the table does not depend on how many pixels a
    // twip makes.
    auto px = [](const QRect& t) { return twipsRect(t.x(), t.y(), t.width(), t.height()); };
    EXPECT_EQ(box("rtbA")->geometry(), px(row.a));
    EXPECT_EQ(box("rtbB")->geometry(), px(row.b));
    EXPECT_EQ(ui::child<QLabel>(win.get(), QStringLiteral("lblB"))->pos(), px(row.labelB).topLeft());
    // The first label has the same place in both styles.
    EXPECT_EQ(ui::child<QLabel>(win.get(), QStringLiteral("lblA"))->pos(),
              twipsRect(1320, 480, 1, 1).topLeft());
}

// Both styles fill the same area. Stacked, the lower box ends at 3360 + 2292 = 5652, the same as
// 720 + 4932 for the tall ones. Side by side, the right box ends at 4510 + 3182 = 7692, the same
// as 1200 + 6492 for the wide ones.
INSTANTIATE_TEST_SUITE_P(
    Styles, EditorLayout,
    ::testing::Values(LayoutRow{true, {1200, 720, 6492, 2292}, {1320, 3120, 1, 1}, {1200, 3360, 6492, 2292}},
                      LayoutRow{false, {1200, 720, 3182, 4932}, {4630, 480, 1, 1}, {4510, 720, 3182, 4932}}));

// A stand-in word processor on PATH that writes down how it was started.
class WordPadButton : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // PATH belongs to the whole process, so it is kept here and put back in TearDown for the
        // tests that follow.
        oldPath = qgetenv("PATH");
        QDir().mkpath(bin());
    }
    void TearDown() override
    {
        qputenv("PATH", oldPath);
        EditorFixture::TearDown();
    }
    QString bin() const { return dir.file(QStringLiteral("bin")); }
    void fakeProgram(const QString& name)
    {
        QFile f(bin() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho \"started $*\" > \"${0%/*}/../marker.txt\"\n");
        f.close();
        // A search of PATH passes over files that are not executable.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString marker() const { return dir.file(QStringLiteral("marker.txt")); }
    QByteArray oldPath;
};

TEST_F(WordPadButton, StartsWriterFoundOnPath)
{
    struct Row {
        const char* program;
        const char* expected;
    };
    // The programs add up: lowriter is created while libreoffice is still in the folder. The
    // second row therefore also shows that lowriter is preferred and is started without an
    // argument.
    for (const Row& row : {Row{"libreoffice", "started --writer\n"}, Row{"lowriter", "started \n"}}) {
        fakeProgram(QString::fromLatin1(row.program));
        // Replaces PATH rather than extending it, so an office suite installed on the test machine
        // cannot be found.
        qputenv("PATH", bin().toLocal8Bit());
        // The editor is opened once and used for both rows, so the program must be looked up at
        // each click.
        if (!win)
            open();
        // A marker left by the previous row would end the wait below too early.
        QFile::remove(marker());
        ui::click(win.get(), QStringLiteral("cmdLaunch"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(marker()); }, 5000)) << row.program;
        // The shell creates the marker before echo writes into it, so a file that exists may still
        // be empty for a moment.
        QTest::qWait(100);
        QFile f(marker());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(row.expected)) << row.program;
        EXPECT_EQ(QApplication::activeModalWidget(), win.get()); // no message
    }
}

TEST_F(WordPadButton, NoWordProcessorShowsTheErrorAndTheEditorStays)
{
    // The bin folder is empty in this test, so no program can be found.
    qputenv("PATH", bin().toLocal8Bit());
    open();
    QString seen;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    // Alt+W does the same as cmdLaunch, here while the focus is in a card box.
    QTest::keyClick(edit("rtbA"), Qt::Key_W, Qt::AltModifier);
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Error Loading Editor!"));
    EXPECT_TRUE(win->isVisible());
}

TEST_F(EditorWindow, EnterInAListPressesNoButton)
{
    addQuestions(1);
    open();
    QStringList pressed;
    // Listens to each push button of the window, so a default button set off by Return is noticed
    // whichever it is.
    for (QPushButton* b : win->findChildren<QPushButton*>())
        QObject::connect(b, &QPushButton::clicked, [&pressed, b] { pressed << b->objectName(); });
    for (const char* name : {"cboFontSize", "cboFontColor", "cboBackGround", "cboFontName"}) {
        QWidget* list = ui::findNamed(win.get(), QString::fromLatin1(name));
        list->setFocus();
        // An editable list gives the focus to an inner field, so the key goes to the focus widget
        // and not to the list itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // A click that arrives late, as an animated one does, still has to be counted.
    QTest::qWait(50);
    EXPECT_TRUE(pressed.isEmpty()) << pressed.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 0 of 1"));
}

// The main window's Edit opens the editor over the selected list unless the
// editor is locked.
class MainWindowEdit : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        main = std::make_unique<frmMain>();
        // The openers connect the main window's buttons to the other windows, so they must be set
        // before a test clicks Edit.
        main->setOpeners(cramdeckOpeners());
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    std::unique_ptr<frmMain> main;
};

TEST_F(MainWindowEdit, OpensTheEditorAndDoneSaves)
{
    ui::expectModal(QStringLiteral("Cramdeck Quiz Editor: Capitals 0 of 0"), [](QWidget* w) {
        // Works on the window passed in, because the main window opened this editor and the
        // fixture's own pointer is still null.
        auto* rtbA = ui::child<RichTextBox>(w, QStringLiteral("rtbA"));
        QTest::keyClick(rtbA->textEdit(), Qt::Key_Escape);
    });
    ui::click(main.get(), QStringLiteral("cmdEdit"));
    ui::verifyModals();
    // The fixture does not write the quiz, so the file can come only from leaving the editor.
    EXPECT_TRUE(QFile::exists(module1().doc.strQuizFile));
}

TEST_F(MainWindowEdit, LockedEditorOrNoListOpensNothing)
{
    struct Row {
        bool locked, selected;
    };
    // Each row has exactly one reason to refuse: the lock with a list selected, then no selection
    // with the editor unlocked.
    for (const Row& row : {Row{true, true}, Row{false, false}}) {
        module1().settings.boolLockEditor = row.locked;
        module1().doc.boolListSelected = row.selected;
        bool opened = false;
        // Should a window open after all, close it so the test can report.
        QTimer::singleShot(1500, [&opened] {
            // A modal window would hold up the click below, but its event loop still runs the
            // timer, which can then close it.
            if (QWidget* w = QApplication::activeModalWidget()) {
                opened = true;
                w->hide();
            }
        });
        ui::click(main.get(), QStringLiteral("cmdEdit"));
        // Longer than the timer's 1500 ms, so the timer has fired before the flag is checked and
        // goes out of scope.
        QTest::qWait(1600);
        EXPECT_FALSE(opened) << row.locked << row.selected;
    }
    EXPECT_FALSE(QFile::exists(module1().doc.strQuizFile));
}

} // namespace

// Ctrl+S takes in what another computer saved meanwhile: the editor then
// shows the list and card as the document holds them, and says so.
TEST_F(EditorWindow, SavingShowsTheCardAsMergedFromAnotherComputer)
{
    addQuestions(2);
    QuizDocument& doc = module1().doc;
    // Puts the two questions on disk as the state that both sides start from.
    ASSERT_EQ(writeQuizFile(doc), QuizWrite::Ok);
    doc.boolNewFile = false;
    QuizDocument there;
    there.strQuizFile = doc.strQuizFile;
    ASSERT_EQ(readQuizFile(there.strQuizFile, there).code, QuizRead::Ok);
    // appendCard works on the list that intList names, so it has to be set first.
    there.intList = 0;
    appendCard(there);
    there.card(0, 3).varAnswer = "Rom";
    // The file now has three questions while the document the editor will open over still has two.
    ASSERT_EQ(writeQuizFile(there), QuizWrite::Ok);

    open();
    ui::click(win.get(), QStringLiteral("cmdNext"));
    ui::click(win.get(), QStringLiteral("cmdNext"));
    ASSERT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 2 of 2"));
    QString notice;
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&notice));
    // The save finds the third question on disk, takes it into the document and then reports the
    // merge.
    QTest::keyClick(edit("rtbA"), Qt::Key_S, Qt::ControlModifier);
    ui::verifyModals();
    EXPECT_EQ(notice, QStringLiteral("Changes made on another computer were merged into this quiz."));
    // The shown card keeps its number and the total grows from 2 to 3.
    EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 2 of 3"));
    // The name read out by screen readers carries the same numbers and has to be renewed with the
    // caption.
    EXPECT_EQ(edit("rtbA")->accessibleName(), QStringLiteral("Question, card 2 of 3"));
    EXPECT_TRUE(win->isVisible());
    ui::click(win.get(), QStringLiteral("cmdNext"));
    // Next reaches the merged card 3 instead of appending a blank one.
    EXPECT_EQ(box("rtbB")->Text().trimmed(), QStringLiteral("Rom"));
}
