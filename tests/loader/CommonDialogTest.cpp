// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommonDialog.h"
#include "CommonDialogUi.h"
#include "TempDir.h"
#include "Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Each title is given to the dialog and also used to await it. The warnings and questions the
// dialog raises are awaited under the same title, so both places must use these constants.
const QString kOpenTitle = QStringLiteral("Get Cramdeck Quiz");
const QString kSaveTitle = QStringLiteral("Create New Cramdeck Quiz");

// The ASSERT leaves only this helper: a file that can't be opened marks the test as failed, but
// the caller carries on. An existing file is emptied before the bytes are written.
void touch(const QString& path, const QByteArray& bytes = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The loader's two set-ups.
void setUpOpen(CommonDialog& cd, const QString& initDir)
{
    cd.DefaultExt = QStringLiteral("cdk");
    cd.Filter = QStringLiteral("Cramdeck Quiz (*.cdk)|*.cdk");
    // The name starts as a pattern, not a file. Tests that cancel look for this very text to see
    // that nothing was changed.
    cd.FileName = QStringLiteral("*.cdk");
    cd.InitDir = initDir;
    cd.Flags =
        CommonDialog::OFNHideReadOnly | CommonDialog::OFNPathMustExist | CommonDialog::OFNFileMustExist;
    cd.DialogTitle = kOpenTitle;
}

// Sets no InitDir, so a save starts in the current directory, which the tests take from the
// temporary folder. The overwrite and read-only flags are the ones the tests further down switch
// off again.
void setUpSave(CommonDialog& cd)
{
    cd.DefaultExt = QStringLiteral("cdk");
    cd.Filter = QStringLiteral("Cramdeck Quiz (*.cdk)|*.cdk");
    cd.FileName = QStringLiteral("*.cdk");
    cd.Flags = CommonDialog::OFNOverwritePrompt | CommonDialog::OFNHideReadOnly |
               CommonDialog::OFNPathMustExist | CommonDialog::OFNNoReadOnlyReturn;
    cd.DialogTitle = kSaveTitle;
}

} // namespace

// A Windows filter is a run of description and pattern pairs split by bars, with semicolons
// between patterns; Qt wants one string for each pair, with the patterns in brackets and split by
// spaces.
TEST(CommonDialogFilter, WindowsFiltersBecomeQtNameFilters)
{
    struct Row {
        const char* filter;
        QStringList expected;
    };
    // The second row has no brackets in its description and gains them; the third has them already
    // and they aren't doubled. A description without its partner, or with an empty one, yields no
    // filter at all.
    const Row rows[] = {
        {"Cramdeck Quiz (*.cdk)|*.cdk", {"Cramdeck Quiz (*.cdk)"}},
        {"Rich Text|*.rtf", {"Rich Text (*.rtf)"}},
        {"Text (*.txt;*.asc)|*.txt;*.asc|All Files (*.*)|*.*", {"Text (*.txt *.asc)", "All Files (*.*)"}},
        {"", {}},
        {"Dangling description", {}},
        {"Empty patterns|", {}},
    };
    // The filter is printed with a failure, to tell which row it was.
    for (const Row& r : rows)
        EXPECT_EQ(CommonDialog::qtFilters(QString::fromLatin1(r.filter)), r.expected) << r.filter;
}

TEST(CommonDialogOpen, TypedPathGivesFullNameAndMakesItsFolderCurrent)
{
    TempStartDir start;
    const QString quizzes = start.file(QStringLiteral("quizzes"));
    ASSERT_TRUE(QDir().mkpath(quizzes));
    touch(quizzes + QStringLiteral("/french.cdk"));
    CommonDialog cd(nullptr);
    setUpOpen(cd, quizzes);

    QString shownDir, shownFilter;
    // ShowOpen doesn't return until its dialog closes, so what to do with the dialog must be
    // arranged beforehand. The lambda notes what it sees in outer variables, which are compared
    // once the call is over.
    ui::expectModal(kOpenTitle, [&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(fd);
        shownDir = fd->directory().absolutePath();
        shownFilter = fd->selectedNameFilter();
        // Typed without its extension: the default one is added.
        ui::typeFileName(w, QStringLiteral("french"));
    });
    ASSERT_TRUE(cd.ShowOpen());
    ui::verifyModals();
    EXPECT_EQ(shownDir, QDir(quizzes).absolutePath());
    EXPECT_EQ(shownFilter, QStringLiteral("Cramdeck Quiz (*.cdk)"));
    EXPECT_EQ(cd.FileName, QDir(quizzes).absoluteFilePath(QStringLiteral("french.cdk")));
    // Choosing a file also moves the current directory of the whole process to the folder of that
    // file, which was not current before.
    EXPECT_EQ(QDir::currentPath(), QDir(quizzes).absolutePath());

    // The next showing starts from the name chosen last.
    QString again;
    // Reads the name box before cancelling. By now FileName is a full path, yet the box should
    // show only its last part.
    ui::expectModal(kOpenTitle, [&](QWidget* w) {
        again = ui::child<QLineEdit>(w, QStringLiteral("fileNameEdit"))->text();
        ui::cancelDialog()(w);
    });
    EXPECT_FALSE(cd.ShowOpen());
    ui::verifyModals();
    EXPECT_EQ(again, QStringLiteral("french.cdk"));
}

// The refusal must not end the dialog: the warning comes up over it, and once that is answered the
// same dialog is still there to be cancelled.
TEST(CommonDialogOpen, MissingFileIsRefusedInsideTheDialogAndCancelKeepsEverything)
{
    TempStartDir start;
    CommonDialog cd(nullptr);
    setUpOpen(cd, start.path());
    QString warning;
    // The three expectations are met in this order: the missing name is typed, the warning is
    // closed with OK, the dialog is cancelled. ShowOpen is called just once for all of them.
    ui::expectModal(kOpenTitle, ui::answerFileDialog(start.file(QStringLiteral("nothere.cdk"))));
    ui::expectModal(kOpenTitle, ui::answerBox(QMessageBox::Ok, &warning));
    ui::expectModal(kOpenTitle, ui::cancelDialog());
    EXPECT_FALSE(cd.ShowOpen());
    ui::verifyModals();
    EXPECT_TRUE(warning.contains(QStringLiteral("nothere.cdk"))) << warning.toStdString();
    // Neither the refused name nor its folder leaves a trace: the pattern is still in FileName,
    // and the current directory hasn't moved.
    EXPECT_EQ(cd.FileName, QStringLiteral("*.cdk"));
    EXPECT_EQ(QDir::currentPath(), QDir(start.path()).absolutePath());
}

// A folder typed as a name makes the dialog go into it and stay open. The second name, "a.cdk",
// has no path and can be found only if that move took place.
TEST(CommonDialogOpen, TypedFolderIsEnteredNotChosen)
{
    TempStartDir start;
    const QString sub = start.file(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(sub));
    touch(sub + QStringLiteral("/a.cdk"));
    CommonDialog cd(nullptr);
    setUpOpen(cd, start.path());
    QString dirAfter;
    // The same window stays active, so it is looked at within one action.
    ui::expectModal(kOpenTitle, [&](QWidget* w) {
        ui::typeFileName(w, sub);
        // Gives the dialog time to change folder before it is asked where it is.
        QTest::qWait(50);
        dirAfter = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
        EXPECT_TRUE(w->isVisible());
        // This name is a file, so it closes the dialog and lets ShowOpen return.
        ui::typeFileName(w, QStringLiteral("a.cdk"));
    });
    ASSERT_TRUE(cd.ShowOpen());
    ui::verifyModals();
    EXPECT_EQ(dirAfter, QDir(sub).absolutePath());
    EXPECT_EQ(cd.FileName, QDir(sub).absoluteFilePath(QStringLiteral("a.cdk")));
}

// Starts from a full path instead of the pattern, as after an earlier choice, and expects cancel
// to leave it in place.
TEST(CommonDialogOpen, CancelReturnsFalse)
{
    TempStartDir start;
    CommonDialog cd(nullptr);
    setUpOpen(cd, start.path());
    cd.FileName = QStringLiteral("/previous/choice.cdk");
    ui::expectModal(kOpenTitle, ui::cancelDialog());
    EXPECT_FALSE(cd.ShowOpen());
    ui::verifyModals();
    EXPECT_EQ(cd.FileName, QStringLiteral("/previous/choice.cdk"));
}

// "spanish" is typed without folder or extension: DefaultExt adds ".cdk" and the current directory
// supplies the rest of the path.
TEST(CommonDialogSave, NewNameGetsExtensionInTheCurrentDirectory)
{
    TempStartDir start;
    CommonDialog cd(nullptr);
    setUpSave(cd);
    ui::expectModal(kSaveTitle, ui::answerFileDialog(QStringLiteral("spanish")));
    ASSERT_TRUE(cd.ShowSave());
    ui::verifyModals();
    EXPECT_EQ(cd.FileName, QDir(start.path()).absoluteFilePath(QStringLiteral("spanish.cdk")));
    EXPECT_FALSE(QFile::exists(cd.FileName)); // choosing writes nothing
}

// Goes through the three outcomes for a file that exists: the question answered No, answered Yes,
// and not put at all.
TEST(CommonDialogSave, ReplacingAnExistingFileIsAskedFirst)
{
    TempStartDir start;
    const QString existing = start.file(QStringLiteral("old.cdk"));
    touch(existing);

    // "No" keeps the dialog open; the user then cancels.
    CommonDialog cd(nullptr);
    setUpSave(cd);
    QString question;
    // No leads back to the dialog and not out of ShowSave, so a third step is needed to cancel it.
    ui::expectModal(kSaveTitle, ui::answerFileDialog(existing));
    ui::expectModal(kSaveTitle, ui::answerBox(QMessageBox::No, &question));
    ui::expectModal(kSaveTitle, ui::cancelDialog());
    EXPECT_FALSE(cd.ShowSave());
    ui::verifyModals();
    EXPECT_TRUE(question.contains(QStringLiteral("old.cdk"))) << question.toStdString();

    // The same object is shown again, with the overwrite flag still set, so the question comes
    // back; Yes now ends the call with the path.
    ui::expectModal(kSaveTitle, ui::answerFileDialog(existing));
    ui::expectModal(kSaveTitle, ui::answerBox(QMessageBox::Yes));
    ASSERT_TRUE(cd.ShowSave());
    ui::verifyModals();
    EXPECT_EQ(cd.FileName, QFileInfo(existing).absoluteFilePath());

    // Without the flag nobody asks.
    cd.Flags &= ~CommonDialog::OFNOverwritePrompt;
    // The Yes above left the path of the existing file here. It is cleared so that the name can
    // come only from what is typed.
    cd.FileName.clear();
    // Only the file dialog is awaited: a question would find no answer prepared for it.
    ui::expectModal(kSaveTitle, ui::answerFileDialog(existing));
    ASSERT_TRUE(cd.ShowSave());
    ui::verifyModals();
}

// The path lacks three folders, "no", "such" and "dir", and the dialog has to refuse it instead of
// creating them.
TEST(CommonDialogSave, MissingFolderIsRefused)
{
    TempStartDir start;
    CommonDialog cd(nullptr);
    setUpSave(cd);
    QString warning;
    ui::expectModal(kSaveTitle, ui::answerFileDialog(start.file(QStringLiteral("no/such/dir/x.cdk"))));
    ui::expectModal(kSaveTitle, ui::answerBox(QMessageBox::Ok, &warning));
    ui::expectModal(kSaveTitle, ui::cancelDialog());
    EXPECT_FALSE(cd.ShowSave());
    ui::verifyModals();
    EXPECT_TRUE(warning.contains(QStringLiteral("does not exist"))) << warning.toStdString();
    // Looks at the topmost missing folder, which would exist if any of the three had been made.
    EXPECT_FALSE(QDir(start.file(QStringLiteral("no"))).exists());
}

// The file both exists and can't be written, so the replace question and the read-only refusal
// would each apply. One box is awaited, and its text shows that it is the refusal.
TEST(CommonDialogSave, ReadOnlyFileIsRefusedBeforeTheReplaceQuestion)
{
    TempStartDir start;
    const QString locked = start.file(QStringLiteral("locked.cdk"));
    touch(locked);
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Checks the set-up first. If the permissions had no effect, the test stops here and not at a
    // warning that never came.
    ASSERT_TRUE(CommonDialog::isReadOnly(locked));
    CommonDialog cd(nullptr);
    setUpSave(cd);
    QString warning;
    ui::expectModal(kSaveTitle, ui::answerFileDialog(locked));
    ui::expectModal(kSaveTitle, ui::answerBox(QMessageBox::Ok, &warning));
    ui::expectModal(kSaveTitle, ui::cancelDialog());
    EXPECT_FALSE(cd.ShowSave());
    ui::verifyModals();
    EXPECT_TRUE(warning.contains(QStringLiteral("read-only"))) << warning.toStdString();

    // The results window's save does not refuse it (no such flag there).
    cd.Flags = CommonDialog::OFNHideReadOnly | CommonDialog::OFNPathMustExist;
    ui::expectModal(kSaveTitle, ui::answerFileDialog(locked));
    EXPECT_TRUE(cd.ShowSave());
    ui::verifyModals();
}

// Changes size, underline and colour in one showing and leaves the other effects alone, so the
// checks see both that changes arrive and that untouched values stay as they were.
TEST(CommonDialogFont, ChosenValuesAndColourComeBackTogether)
{
    CommonDialog cd(nullptr);
    // CFEffects brings in the strikeout and underline boxes and the colour list that the steps
    // below use.
    cd.Flags = CommonDialog::CFScreenFonts | CommonDialog::CFPrinterFonts | CommonDialog::CFEffects;
    cd.FontName = QStringLiteral("MS Sans Serif");
    cd.FontSize = 12;
    cd.Color = 0x000000;
    ui::expectModal(QStringLiteral("Font"), [](QWidget* w) {
        auto* chooser = ui::child<QFontDialog>(w, QStringLiteral("fontChooser"));
        ASSERT_TRUE(chooser);
        QLineEdit* size = ui::fontSizeBox(w);
        ASSERT_TRUE(size);
        size->setFocus();
        // Selects the old "12" so that the typed "18" replaces it and isn't added to it.
        size->selectAll();
        QTest::keyClicks(size, QStringLiteral("18"));
        // The box is found by its caption, ampersand included. The space key switches it as a user
        // would, so the dialog's own handling takes part.
        for (QCheckBox* c : chooser->findChildren<QCheckBox*>())
            if (c->text() == QStringLiteral("&Underline"))
                QTest::keyClick(c, Qt::Key_Space);
        auto* colour = ui::child<QComboBox>(w, QStringLiteral("cboColor"));
        ASSERT_TRUE(colour);
        ASSERT_TRUE(colour->isVisible());
        colour->setFocus();
        colour->setCurrentIndex(colour->findText(QStringLiteral("Red")));
        auto* ok = w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    ASSERT_TRUE(cd.ShowFont());
    ui::verifyModals();
    EXPECT_EQ(cd.FontName, QStringLiteral("MS Sans Serif")); // family untouched: name kept
    EXPECT_DOUBLE_EQ(cd.FontSize, 18.0);
    EXPECT_TRUE(cd.FontUnderline);
    EXPECT_FALSE(cd.FontStrikethru);
    EXPECT_FALSE(cd.FontItalic);
    EXPECT_EQ(cd.Color, 0x0000FF); // red in the low byte
}

// The size is altered before Escape is pressed, so the test shows that an edit is dropped and not
// merely that an untouched dialog changes nothing.
TEST(CommonDialogFont, CancelLeavesEveryValue)
{
    CommonDialog cd(nullptr);
    cd.Flags = CommonDialog::CFEffects;
    cd.FontName = QStringLiteral("Serif");
    cd.FontSize = 12;
    cd.FontBold = true;
    cd.Color = 0x123456; // not one of the list's colours
    // Starts at a value that is no colour, so a lambda that stops early can't pass for a right
    // answer.
    int shownColour = -1;
    ui::expectModal(QStringLiteral("Font"), [&](QWidget* w) {
        // The list must offer and select the colour it was given even though it isn't one of its
        // own; otherwise the user would see a wrong one.
        shownColour = ui::child<QComboBox>(w, QStringLiteral("cboColor"))->currentData().toInt();
        QLineEdit* size = ui::fontSizeBox(w);
        ASSERT_TRUE(size);
        size->selectAll();
        QTest::keyClicks(size, QStringLiteral("30"));
        QTest::keyClick(size, Qt::Key_Escape);
    });
    EXPECT_FALSE(cd.ShowFont());
    ui::verifyModals();
    EXPECT_EQ(shownColour, 0x123456);
    EXPECT_EQ(cd.FontName, QStringLiteral("Serif"));
    EXPECT_DOUBLE_EQ(cd.FontSize, 12.0);
    EXPECT_TRUE(cd.FontBold);
    EXPECT_EQ(cd.Color, 0x123456);
}

// The copies are handed over in one place only. The caller prints Copies times, so if the printer
// also kept 3, three rounds of three would give nine.
TEST(CommonDialogPrinter, ChosenPrinterAndCopiesComeBack)
{
    TempStartDir start;
    const QString pdf = start.file(QStringLiteral("report.pdf"));
    CommonDialog cd(nullptr);
    cd.Flags = CommonDialog::PDHidePrintToFile | CommonDialog::PDReturnDC | CommonDialog::PDNoPageNums;
    // Starts as the opposite of what is expected, so the check fails if the lambda never gets this
    // far.
    bool selectionOffered = true;
    ui::expectModal(QStringLiteral("Print"), [&](QWidget* w) {
        ui::choosePdfPrinter(w, pdf, 3);
        // Without PDSelection in the flags the choice is hidden. isHidden tells this even while
        // the part of the dialog around the button is folded away, when isVisible would be false
        // in either case.
        selectionOffered = !ui::child<QRadioButton>(w, QStringLiteral("printSelection"))->isHidden();
        // Return in the copies box accepts the dialog.
        QTest::keyClick(ui::child<QSpinBox>(w, QStringLiteral("copies")), Qt::Key_Return);
    });
    ASSERT_TRUE(cd.ShowPrinter());
    ui::verifyModals();
    ASSERT_TRUE(cd.printer());
    EXPECT_EQ(cd.Copies, 3);
    EXPECT_EQ(cd.printer()->copyCount(), 1); // the caller prints each copy itself
    EXPECT_EQ(cd.printer()->outputFileName(), pdf);
    EXPECT_FALSE(selectionOffered);
    EXPECT_FALSE(cd.printSelectionOnly());
}

// With PDSelection the choice is both offered and already made, so accepting the dialog as it
// stands prints the selection.
TEST(CommonDialogPrinter, SelectionIsOfferedAndPreselectedWhenAsked)
{
    TempStartDir start;
    CommonDialog cd(nullptr);
    cd.Flags = CommonDialog::PDHidePrintToFile | CommonDialog::PDReturnDC | CommonDialog::PDNoPageNums |
               CommonDialog::PDSelection;
    bool selectionChecked = false;
    ui::expectModal(QStringLiteral("Print"), [&](QWidget* w) {
        ui::choosePdfPrinter(w, start.file(QStringLiteral("sel.pdf")), 1);
        auto* selection = ui::child<QRadioButton>(w, QStringLiteral("printSelection"));
        selectionChecked = !selection->isHidden() && selection->isChecked();
        QTest::keyClick(ui::child<QSpinBox>(w, QStringLiteral("copies")), Qt::Key_Return);
    });
    ASSERT_TRUE(cd.ShowPrinter());
    ui::verifyModals();
    EXPECT_TRUE(selectionChecked);
    EXPECT_TRUE(cd.printSelectionOnly());
    EXPECT_EQ(cd.Copies, 1);

    // Choosing "Print all" instead prints everything.
    ui::expectModal(QStringLiteral("Print"), [&](QWidget* w) {
        // The range buttons lie in the part of the dialog that this button unfolds, so it is
        // opened before keys are sent to them.
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Options >>"))
                QTest::keyClick(b, Qt::Key_Space);
        // The flag is still set and would preselect the selection again, so Space has to pick the
        // other button before Return accepts. A result left over from the first showing would fail
        // the last check.
        QTest::keyClick(ui::child<QRadioButton>(w, QStringLiteral("printAll")), Qt::Key_Space);
        QTest::keyClick(ui::child<QRadioButton>(w, QStringLiteral("printAll")), Qt::Key_Return);
    });
    ASSERT_TRUE(cd.ShowPrinter());
    ui::verifyModals();
    EXPECT_FALSE(cd.printSelectionOnly());
}

// Copies is set to 2 beforehand so that a cancel which put back a single copy would be noticed.
TEST(CommonDialogPrinter, CancelReturnsFalse)
{
    CommonDialog cd(nullptr);
    cd.Copies = 2;
    ui::expectModal(QStringLiteral("Print"), ui::cancelDialog());
    EXPECT_FALSE(cd.ShowPrinter());
    ui::verifyModals();
    EXPECT_EQ(cd.Copies, 2);
}
