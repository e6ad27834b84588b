// SPDX-License-Identifier: GPL-3.0-or-later
// The formatting toolbar on the real editor window.
#include "EditorTestSupport.h"
#include "MessageWindow.h"
#include "SharedState.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using Toolbar = EditorFixture;

// The lists carry the colour preview in their own palette: the text colour in the ButtonText role,
// the background in the Button role.
QColor textColour(QComboBox* c)
{
    return c->palette().color(QPalette::ButtonText);
}
QColor backColour(QComboBox* c)
{
    return c->palette().color(QPalette::Button);
}

// Card 1, empty, with "abcd" typed into the question box.
class ToolbarOnText : public EditorFixture {
protected:
    // Next moves off the info card before anything is typed, so every test starts on card 1 with
    // positions 0 to 3 holding "abcd".
    void SetUp() override
    {
        EditorFixture::SetUp();
        open();
        ui::click(win.get(), QStringLiteral("cmdNext"));
        typeIn("rtbA", QStringLiteral("abcd"));
    }
    RichTextBox* a() { return box("rtbA"); }
    // The value of a Sel member at one character of rtbA.
    template <class T> T at(int pos, T (RichTextBox::*get)() const)
    {
        // This moves the real selection and leaves it on one character: at(2, ...) ends with only
        // "c" selected. A caller that needs a wider selection afterwards has to select again.
        a()->setSelStart(pos);
        a()->setSelLength(1);
        return (a()->*get)();
    }
};

// Each style goes through the same round: on for "ab", mixed over all four letters, on for all,
// off for all.
TEST_F(ToolbarOnText, TogglesTreatAMixedSelectionAsOff)
{
    struct Row {
        const char* button;
        std::optional<bool> (RichTextBox::*get)() const;
    };
    const Row rows[] = {{"cmdBold", &RichTextBox::SelBold},
                        {"cmdItalics", &RichTextBox::SelItalic},
                        {"cmdUnderline", &RichTextBox::SelUnderline},
                        {"cmdStrikethrough", &RichTextBox::SelStrikeThru}};
    for (const Row& row : rows) {
        const QString button = QString::fromLatin1(row.button);
        selectFromStart("rtbA", 2);
        ui::click(win.get(), button);
        EXPECT_TRUE(edit("rtbA")->hasFocus()) << row.button;
        EXPECT_EQ((a()->*row.get)(), true) << row.button;

        selectAll("rtbA");
        // "ab" has the style and "cd" does not, so there is no single value to report.
        EXPECT_EQ((a()->*row.get)(), std::nullopt) << row.button << ": partly set";
        ui::click(win.get(), button);
        EXPECT_EQ((a()->*row.get)(), true) << row.button;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(at(i, row.get), true) << row.button << " at " << i;

        // The loop above left only "d" selected; without this the next press would clear one
        // letter instead of four.
        selectAll("rtbA");
        ui::click(win.get(), button);
        EXPECT_EQ((a()->*row.get)(), false) << row.button;
    }
}

// Everything is switched on first, so the test shows both what Normal clears and what it must
// leave: colour, size, alignment and bullets.
TEST_F(ToolbarOnText, NormalClearsTheFourStylesOnly)
{
    selectAll("rtbA");
    for (const char* b :
         {"cmdBold", "cmdItalics", "cmdUnderline", "cmdStrikethrough", "cmdCenter", "cmdBullets"})
        ui::click(win.get(), QString::fromLatin1(b));
    choose("cboFontColor", 3); // Green
    choose("cboFontSize", 6);  // 20
    selectAll("rtbA");
    ui::click(win.get(), QStringLiteral("cmdNormal"));
    EXPECT_EQ(a()->SelBold(), false);
    EXPECT_EQ(a()->SelItalic(), false);
    EXPECT_EQ(a()->SelUnderline(), false);
    EXPECT_EQ(a()->SelStrikeThru(), false);
    EXPECT_EQ(a()->SelColor(), 0x00FF00);
    EXPECT_EQ(a()->SelFontSize(), 20.0);
    EXPECT_EQ(a()->SelAlignment(), 2);
    EXPECT_EQ(a()->SelBullet(), true);
}

TEST_F(ToolbarOnText, AlignmentAndBullets)
{
    struct Row {
        const char* button;
        int alignment;
    };
    selectAll("rtbA");
    // The alignment values do not run from left to right: 0 is left, 1 right and 2 centred. Left
    // comes last, so it has another alignment to undo.
    for (const Row& row : {Row{"cmdCenter", 2}, Row{"cmdRight", 1}, Row{"cmdLeft", 0}}) {
        ui::click(win.get(), QString::fromLatin1(row.button));
        EXPECT_EQ(a()->SelAlignment(), row.alignment) << row.button;
    }
    ui::click(win.get(), QStringLiteral("cmdBullets"));
    EXPECT_EQ(a()->SelBullet(), true);
    ui::click(win.get(), QStringLiteral("cmdBullets"));
    EXPECT_EQ(a()->SelBullet(), false);
}

TEST_F(ToolbarOnText, SizeListAppliesEvenWhenTheShownEntryIsChosenAgain)
{
    selectAll("rtbA");
    choose("cboFontSize", 8);
    EXPECT_EQ(a()->SelFontSize(), 24.0);
    EXPECT_TRUE(edit("rtbA")->hasFocus());
    typeIn("rtbA", QStringLiteral("ef")); // typed at 24 points
    selectAll("rtbA");
    // A single size over all six letters proves that "ef" took 24 points; had it come out in
    // another size, the result would be empty.
    EXPECT_EQ(a()->SelFontSize(), 24.0);

    // Mixed sizes leave the list on its entry; choosing that entry applies it.
    selectFromStart("rtbA", 1);
    // Entry 0 is 8 points, so "a" is now 8 and the other letters stay at 24.
    choose("cboFontSize", 0);
    selectAll("rtbA");
    EXPECT_EQ(a()->SelFontSize(), std::nullopt);
    EXPECT_EQ(list("cboFontSize")->currentText(), QStringLiteral("8"));
    // The index does not change here, so a list that acted only on a change of index would leave
    // the sizes mixed.
    choose("cboFontSize", 0);
    EXPECT_EQ(a()->SelFontSize(), 8.0);
}

TEST_F(ToolbarOnText, ColourListColoursTheTextAndPreviewsItOnTheBackground)
{
    QComboBox* colour = list("cboFontColor");
    QComboBox* back = list("cboBackGround");
    selectAll("rtbA");
    choose("cboFontColor", 1); // Red
    // The boxes keep red in the lowest byte, the reverse of the usual RRGGBB order: 0x0000FF is
    // red and 0xFF0000 is blue. QColor takes red first.
    EXPECT_EQ(a()->SelColor(), 0x0000FF);
    EXPECT_EQ(textColour(colour), QColor(255, 0, 0));
    // The background list takes the text colour too, so it shows the chosen text on the chosen
    // background.
    EXPECT_EQ(textColour(back), QColor(255, 0, 0));

    // While the list is open its text is black; a choice colours it again.
    QTest::mouseClick(colour, Qt::LeftButton, Qt::NoModifier, colour->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([colour] { return colour->view()->isVisible(); }, 2000));
    EXPECT_EQ(textColour(colour), QColor(0, 0, 0));
    // A click into a list that has just opened is ignored for a moment.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    // Row 2 is Blue. The rectangle is in the coordinates of the view's viewport, which is why the
    // click goes there and not to the list itself.
    const QRect blue = colour->view()->visualRect(colour->model()->index(2, 0));
    QTest::mouseClick(colour->view()->viewport(), Qt::LeftButton, Qt::NoModifier, blue.center());
    QTest::qWaitFor([colour] { return !colour->view()->isVisible(); }, 2000);
    EXPECT_EQ(textColour(colour), QColor(0, 0, 255));
    EXPECT_EQ(a()->SelColor(), 0xFF0000);

    // Mixed colours leave the list alone.
    selectFromStart("rtbA", 1);
    // "a" turns green while the other three letters stay blue, which makes the selection of all
    // four mixed.
    choose("cboFontColor", 3);
    selectAll("rtbA");
    EXPECT_EQ(a()->SelColor(), std::nullopt);
    EXPECT_EQ(colour->currentIndex(), 3);
    // A single colour moves the list to it.
    a()->setSelStart(3);
    a()->setSelLength(1);
    // Position 3 is "d", still blue, so the list moves from Green at 3 to Blue at 2.
    EXPECT_EQ(colour->currentIndex(), 2);
}

TEST_F(Toolbar, BackgroundColoursAreKeptPerSideWhenMovingBetweenCards)
{
    addQuestions(1);
    open();
    QComboBox* back = list("cboBackGround");
    // The focus decides which side a background choice goes to, so each choice below comes after a
    // focus change.
    focusBox("rtbA");
    choose("cboBackGround", 1); // Red
    EXPECT_TRUE(edit("rtbA")->hasFocus());
    focusBox("rtbB");
    EXPECT_EQ(back->currentIndex(), 7); // the answer side is still White
    choose("cboBackGround", 2);         // Blue
    const Card& info = module1().doc.card(0, 0);
    // The card stores the index in the colour list and the box holds the colour itself: index 1
    // becomes 0x0000FF, index 2 becomes 0xFF0000.
    EXPECT_EQ(info.intColorA, 1);
    EXPECT_EQ(info.intColorB, 2);
    EXPECT_EQ(box("rtbA")->BackColor(), 0x0000FF);
    EXPECT_EQ(box("rtbB")->BackColor(), 0xFF0000);
    // rtbB has the focus, so both lists take the answer side's blue, not the question side's red.
    EXPECT_EQ(backColour(back), QColor(0, 0, 255));
    EXPECT_EQ(backColour(list("cboFontColor")), QColor(0, 0, 255));

    ui::click(win.get(), QStringLiteral("cmdNext"));
    // Card 1 has its own pair of colours, both White, so nothing of the info card's red and blue
    // may stay in the boxes.
    EXPECT_EQ(box("rtbA")->BackColor(), 0xFFFFFF);
    EXPECT_EQ(box("rtbB")->BackColor(), 0xFFFFFF);
    EXPECT_EQ(back->currentIndex(), 7);
    ui::click(win.get(), QStringLiteral("cmdPrevious"));
    EXPECT_EQ(box("rtbA")->BackColor(), 0x0000FF);
    EXPECT_EQ(box("rtbB")->BackColor(), 0xFF0000);
    // Back on the info card, the list shows the question side's colour, although the answer box
    // was the last one chosen for.
    EXPECT_EQ(back->currentIndex(), 1);
    focusBox("rtbB");
    EXPECT_EQ(back->currentIndex(), 2);
    // Card 1 was shown but not changed, so it still holds White.
    EXPECT_EQ(module1().doc.card(0, 1).intColorA, 7);
}

TEST_F(Toolbar, ForeignColourIndexShowsWhiteAndIsKeptUntilChanged)
{
    // Set before open(), which loads the info card into the boxes. 12 has no entry in the list, so
    // White at 7 is shown in its place.
    module1().doc.card(0, 0).intColorA = 12;
    open();
    focusBox("rtbA");
    EXPECT_EQ(list("cboBackGround")->currentIndex(), 7);
    EXPECT_EQ(box("rtbA")->BackColor(), 0xFFFFFF);
    ui::click(win.get(), QStringLiteral("cmdNext"));
    // Next stores the card; had the shown entry been written back, this would now be 7.
    EXPECT_EQ(module1().doc.card(0, 0).intColorA, 12);
}

TEST_F(ToolbarOnText, FontNamePickAppliesTheListedSizeToTheSelection)
{
    QComboBox* name = list("cboFontName");
    const int serif = name->findText(QStringLiteral("DejaVu Serif"));
    ASSERT_GE(serif, 0) << "font list: " << name->count() << " entries";
    // "a" at 20 points, "d" at 14: the size list then shows 14, and stays on
    // it for the mixed selection of all four letters.
    selectFromStart("rtbA", 1);
    choose("cboFontSize", 6);
    a()->setSelStart(3);
    a()->setSelLength(1);
    choose("cboFontSize", 3);
    selectAll("rtbA");
    EXPECT_EQ(list("cboFontSize")->currentText(), QStringLiteral("14"));
    EXPECT_EQ(a()->SelFontSize(), std::nullopt);

    // A pick applies the family together with the size the list shows. "a" therefore drops from 20
    // points to 14, and the mixed selection ends with one size.
    choose("cboFontName", serif);
    EXPECT_TRUE(edit("rtbA")->hasFocus());
    EXPECT_EQ(a()->SelStart(), 0);
    EXPECT_EQ(a()->SelLength(), 4);
    EXPECT_EQ(a()->SelFontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(a()->SelFontSize(), 14.0);
    EXPECT_EQ(a()->Text().trimmed(), QStringLiteral("abcd"));
    EXPECT_EQ(name->currentText(), QStringLiteral("DejaVu Serif"));
}

TEST_F(ToolbarOnText, FontNamePickWithoutASelectionChangesNothing)
{
    // The RTF holds the formatting as well as the letters, so comparing it catches a changed font
    // that the plain text would not show.
    const QByteArray before = a()->TextRTF();
    const int serif = list("cboFontName")->findText(QStringLiteral("DejaVu Serif"));
    ASSERT_GE(serif, 0);
    choose("cboFontName", serif);
    EXPECT_EQ(a()->TextRTF(), before);
    EXPECT_TRUE(edit("rtbA")->hasFocus());
}

// Only a choice from the font list reformats: a name typed into the box, or
// put there by the mirroring, does nothing when the box is left.
TEST_F(ToolbarOnText, TypingAFontNameDoesNotReformat)
{
    selectAll("rtbA");
    auto* name = list("cboFontName");
    QWidget* line = name->lineEdit();
    line->setFocus();
    // Selects the name in the list's own line edit, so the typed name replaces it instead of being
    // added to it.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, QStringLiteral("DejaVu Serif"));
    // Return and Tab are two ways to finish typing in the box; neither may apply the name.
    QTest::keyClick(line, Qt::Key_Return);
    QTest::keyClick(line, Qt::Key_Tab);
    selectAll("rtbA");
    EXPECT_EQ(a()->SelFontName(), QStringLiteral("MS Sans Serif"));

    // The arrow keys choose from the list.
    line->setFocus();
    QTest::keyClick(line, Qt::Key_Down);
    EXPECT_TRUE(edit("rtbA")->hasFocus());
    // Which family comes next depends on the fonts installed, so the text is compared with what
    // the list now shows and not with a fixed name.
    EXPECT_EQ(a()->SelFontName(), name->currentText());
    EXPECT_NE(a()->SelFontName(), QStringLiteral("MS Sans Serif"));

    // So does a click on an entry of the open list.
    const int mono = name->findText(QStringLiteral("DejaVu Sans Mono"));
    ASSERT_GE(mono, 0);
    // Six pixels in from the right edge is the drop-down arrow. In the middle the click would land
    // in the line edit and open nothing.
    QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, QPoint(name->width() - 6, name->height() / 2));
    QAbstractItemView* view = name->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 2000));
    // A click into a list that has just opened is ignored for a moment.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    // The entry can lie below the visible part of a long list. Scrolling has to come before
    // visualRect, or the click would miss the viewport.
    view->scrollTo(view->model()->index(mono, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->model()->index(mono, 0)).center());
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }, 2000));
    EXPECT_EQ(a()->SelFontName(), QStringLiteral("DejaVu Sans Mono"));
}

// The size list shows the nearest entry; selecting text only looks at it, so
// the text keeps its own size and the card is stored as it was.
TEST_F(Toolbar, MirroringBringsElevenAndSeventyTwoPointTextIntoTheSizeList)
{
    // \fs counts half points, so \fs22 is 11 points and \fs144 is 72. The \par puts "eleven" and
    // "big" on separate lines.
    const QByteArray side =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs22 eleven\\par\\fs144 big}";
    module1().doc.card(0, 0).varQuestion = side;
    open();
    QComboBox* size = list("cboFontSize");
    focusBox("rtbA");
    QTextEdit* e = edit("rtbA");
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
    // Six characters, so the selection holds "eleven" alone and has one size.
    EXPECT_EQ(box("rtbA")->SelLength(), 6);
    EXPECT_EQ(size->currentText(), QStringLiteral("10"));
    EXPECT_EQ(box("rtbA")->SelFontSize(), 11.0);
    EXPECT_EQ(list("cboFontName")->currentText(), QStringLiteral("DejaVu Sans"));

    // The second line is selected from its end backwards, so the caret sits at the start of the
    // selection this time.
    QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(box("rtbA")->SelLength(), 3);
    // 72 points is shown as 60 in the list, while the text itself keeps 72.
    EXPECT_EQ(size->currentText(), QStringLiteral("60"));
    EXPECT_EQ(box("rtbA")->SelFontSize(), 72.0);

    ui::click(win.get(), QStringLiteral("cmdNext"));
    // Next has stored the card by now. A 10 or 60 written back from the list would show here as
    // changed bytes.
    EXPECT_EQ(module1().doc.card(0, 0).varQuestion, side);

    // Choosing the shown entry is an edit: it applies the size.
    ui::click(win.get(), QStringLiteral("cmdPrevious"));
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
    // Entry 1 is 10 points, the one already shown for this 11 point text.
    choose("cboFontSize", 1);
    EXPECT_EQ(box("rtbA")->SelFontSize(), 10.0);
}

TEST_F(Toolbar, AnswerBoxMirrorsItsOwnFormatting)
{
    // \fs40 is 20 points. Only the answer side is given this text, so the values expected below
    // can come only from rtbB.
    module1().doc.card(0, 0).varAnswer = "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Serif;}}\\f0\\fs40 twenty}";
    open();
    focusBox("rtbB");
    QTest::keyClick(edit("rtbB"), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list("cboFontSize")->currentText(), QStringLiteral("20"));
    EXPECT_EQ(list("cboFontName")->currentText(), QStringLiteral("DejaVu Serif"));
    // The question box, inactive, does not steer the lists.
    box("rtbA")->setSelStart(0);
    box("rtbA")->setSelLength(3);
    EXPECT_EQ(list("cboFontSize")->currentText(), QStringLiteral("20"));
}

TEST_F(ToolbarOnText, FontDialogWantsASelection)
{
    QString seen;
    // SetUp typed the text but selected none of it, so a message is expected here in place of the
    // dialog titled "Font".
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    ui::click(win.get(), QStringLiteral("cmdFont"));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("You must select text first."));
    EXPECT_EQ(a()->Text().trimmed(), QStringLiteral("abcd"));
}

// The font dialog gives the selection all six font values and a colour in
// one change; a colour outside the table leaves the colour list alone.
TEST_F(ToolbarOnText, FontDialogAppliesItsFontAndColourToTheSelection)
{
    // Only "ab" is selected; "cd" stays outside to show that the change stops at the selection.
    selectFromStart("rtbA", 2);
    const int colourEntry = list("cboFontColor")->currentIndex();
    ui::expectModal(QStringLiteral("Font"), [](QWidget* w) {
        auto* fonts = ui::child<QFontDialog>(w, QStringLiteral("fontChooser"));
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPointSize(18);
        f.setBold(true);
        f.setUnderline(true);
        fonts->setCurrentFont(f);
        auto* colour = ui::child<QComboBox>(w, QStringLiteral("cboColor"));
        colour->setCurrentIndex(colour->findText(QStringLiteral("Maroon")));
        QPushButton* ok = w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    ui::click(win.get(), QStringLiteral("cmdFont"));
    ui::verifyModals();
    EXPECT_TRUE(focusReturnsTo("rtbA"));
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    // The window has been left and activated again, so the two letters are selected afresh before
    // their values are read.
    selectFromStart("rtbA", 2);
    EXPECT_EQ(a()->SelFontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(a()->SelFontSize(), 18.0);
    EXPECT_EQ(a()->SelBold(), true);
    EXPECT_EQ(a()->SelUnderline(), true);
    // The dialog's font was given bold and underline but no italic, so this one must stay off.
    EXPECT_EQ(a()->SelItalic(), false);
    // Maroon is red at 128, which with red in the lowest byte is 0x000080.
    EXPECT_EQ(a()->SelColor(), 0x000080);
    EXPECT_EQ(list("cboFontColor")->currentIndex(), colourEntry);
    EXPECT_EQ(a()->Text().trimmed(), QStringLiteral("abcd"));
    // The rest of the text keeps its font.
    a()->setSelStart(2);
    a()->setSelLength(2);
    EXPECT_EQ(a()->SelBold(), false);
}

TEST_F(ToolbarOnText, CancelledFontDialogChangesNothing)
{
    selectAll("rtbA");
    const QByteArray before = a()->TextRTF();
    // The answer to the dialog is set up before the click that opens it; Escape closes it without
    // accepting.
    ui::expectModal(QStringLiteral("Font"), ui::pressKey(Qt::Key_Escape));
    ui::click(win.get(), QStringLiteral("cmdFont"));
    ui::verifyModals();
    EXPECT_EQ(a()->TextRTF(), before);
    EXPECT_TRUE(focusReturnsTo("rtbA"));
}

} // namespace

namespace {

// Each family once, as the platform's font list has it, and an open list
// wide enough to read every name whole.
TEST_F(Toolbar, FontListShowsEachFamilyOnceAndWideEnoughToRead)
{
    open();
    QComboBox* name = list("cboFontName");
    // Kept in the order of the list, because entries[i] is measured against row i further down.
    QStringList entries;
    for (int i = 0; i < name->count(); ++i)
        entries << name->itemText(i);
    QSet<QString> platform;
    // Qt may add a foundry in brackets, as in "Family [Foundry]". The loop takes a copy because
    // remove() changes the string, and the set folds families that differ only in foundry into
    // one.
    for (QString family : QFontDatabase::families())
        platform.insert(family.remove(QRegularExpression(QStringLiteral("\\s+\\[[^\\[\\]]*\\]$"))));
    EXPECT_EQ(QSet<QString>(entries.begin(), entries.end()), platform);
    // The comparison of sets above cannot see repeats, so the number of entries is checked as
    // well.
    EXPECT_EQ(QSet<QString>(entries.begin(), entries.end()).size(), entries.size()) << "a family shown twice";
    for (const QString& e : entries)
        EXPECT_FALSE(e.endsWith(QLatin1Char(']'))) << e.toStdString();

    QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, QPoint(name->width() - 6, name->height() / 2));
    QAbstractItemView* view = name->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 2000));
    // Measured with the open list's own font, since that is where the names are drawn.
    const QFontMetrics metrics(view->font());
    for (int i = 0; i < name->count(); ++i) {
        const QRect item = view->visualRect(view->model()->index(i, 0));
        EXPECT_GE(item.width(), metrics.horizontalAdvance(entries[i]) + metrics.averageCharWidth())
            << entries[i].toStdString();
        // A row may be wide enough and still run past the visible area, so its right edge is
        // checked too.
        EXPECT_LE(item.right(), view->viewport()->width()) << entries[i].toStdString();
    }
    EXPECT_GT(view->width(), name->width());
    // Closes the list again, so it is not left open when the test ends.
    QTest::keyClick(view, Qt::Key_Escape);
}

} // namespace
