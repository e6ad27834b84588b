// SPDX-License-Identifier: GPL-3.0-or-later
// The results window as a user meets it: the report box, printing through
// the printer dialog and saving through the save dialog.
#include "CommonDialogUi.h"
#include "PdfText.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"

#include "CommonDialog.h"
#include "RichTextBox.h"
#include "frmResults.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace {

// Names the results window to ui::expectModal in the tests that run it with exec.
const QString kTitle = QStringLiteral("Cramdeck Quiz Results");

// A file that cannot be opened gives an empty array, the same as an empty file, so callers check
// for expected content such as the RTF opening and a missing file fails that check.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and the whole of bytes was accepted; older content is cut off
// first. The QFile closes on return, so a caller can read the file back straight away.
bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Access keys reach only the active window.
void showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    // Showing and activating are only requests to the window system, so this waits until they are
    // granted; an Alt key sent earlier could be lost.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

// The report box's text in document positions (one character per break)
// with the bold characters' runs, to compare boxes with each other.
struct BoxContent {
    QString plain;
    QStringList boldRuns;
};

// Selects the characters one at a time and asks the box whether each is bold, so a run is built
// from what the box reports and not from its RTF. This replaces any selection the box had: a test
// that cares about the selection must read it before calling this.
BoxContent contentOf(RichTextBox* box)
{
    BoxContent c;
    c.plain = box->textEdit()->toPlainText();
    QString run;
    for (int p = 0; p < c.plain.size(); ++p) {
        box->setSelStart(p);
        box->setSelLength(1);
        const bool bold = box->SelBold().value_or(false);
        const QChar ch = c.plain.at(p);
        // A bold break neither joins the run nor ends it, so a bold name "Two", break, "Lines"
        // comes out as the single run "TwoLines". A plain character or a plain break does end the
        // run.
        if (bold && ch != QLatin1Char('\n'))
            run += ch;
        else if (!run.isEmpty() && ch != QLatin1Char('\n')) {
            c.boldRuns << run;
            run.clear();
        } else if (!bold && !run.isEmpty()) {
            // Only a plain break gets here, since the branches above took the bold characters and
            // the plain visible ones.
            c.boldRuns << run;
            run.clear();
        }
    }
    // Bold text that reaches the end of the box has no plain character after it to close its run.
    if (!run.isEmpty())
        c.boldRuns << run;
    box->setSelStart(0);
    return c;
}

// The worked example: two lists, Ann in slot 0 and Bob in slot 2, one mark.
class ResultsWindow : public ::testing::Test {
protected:
    // The state behind module1() is shared by the tests, so it is reset before the example is
    // built. Ann's mark on one card gives her 3 of 4, 75%; Bob has none and gets 4 of 4. Slot 1
    // stays unnamed between them and must add no row.
    void SetUp() override
    {
        Module1& m = module1();
        m.reset();
        m.doc.strQuizFile = dir.file(QStringLiteral("geo.cdk"));
        m.doc.boolFileOpen = true;
        addQuizList(m.doc, QStringLiteral("Capitals"));
        // Five cards make the report say "of 4": one of them is not counted as a question. Rivers
        // keeps just what addQuizList gives it and is reported as "No Questions".
        m.doc.lists[0].cards.resize(5);
        addQuizList(m.doc, QStringLiteral("Rivers"));
        m.doc.card(0, 2).strMistakes.set(0, true);
        m.roster.strStudent[0] = QStringLiteral("Ann");
        m.roster.strStudent[2] = QStringLiteral("Bob");
        m.settings.strQuizDir = dir.path();
    }
    // Googletest runs this even when an ASSERT ended the test early, so the modal bookkeeping is
    // also reset after a failure.
    void TearDown() override { ui::resetModals(); }

    // The report lines as they show: blank lines dropped, tabs as blanks.
    static QStringList visibleLines(const QString& plain)
    {
        QStringList lines;
        // Splitting at either character turns a CR LF pair into an extra empty piece, which the
        // blank check below drops. A kept line is not trimmed, so leading blanks in a name would
        // still show.
        for (QString l : plain.split(QRegularExpression(QStringLiteral("[\r\n]")))) {
            l.replace(QLatin1Char('\t'), QLatin1Char(' '));
            if (!l.trimmed().isEmpty())
                lines << l;
        }
        return lines;
    }

    // Must stay declared before workedLines, whose initializer calls dir.file(): members are built
    // in the order of their declaration.
    TempStartDir dir;
    // Written with blanks for tabs, the form that both visibleLines and pdfPageLines give, so one
    // list checks the box and the printed pages.
    const QStringList workedLines = {
        dir.file(QStringLiteral("geo.cdk")), QStringLiteral("Capitals"), QStringLiteral("Ann 3 of 4 75%"),
        QStringLiteral("Bob 4 of 4 100%"),   QStringLiteral("Rivers"),   QStringLiteral("No Questions")};
};

TEST_F(ResultsWindow, ShowsTheWorkedExampleWithOnlyListNamesBold)
{
    frmResults w(nullptr);
    const BoxContent c = contentOf(w.rtbDetails);
    const QString path = dir.file(QStringLiteral("geo.cdk"));
    // The path's LF CR may show as one break or two; what follows is exact.
    const QString rest = QStringLiteral("\nCapitals\nAnn\t3 of 4\t75%\nBob\t4 of 4\t100%\n\nRivers\n"
                                        "No Questions\n");
    // The expected rest starts with a break of its own, so "Capitals" follows the path after two
    // or three breaks in all.
    EXPECT_TRUE(c.plain == path + QLatin1Char('\n') + rest || c.plain == path + QStringLiteral("\n\n") + rest)
        << c.plain.toStdString();
    EXPECT_EQ(c.boldRuns, (QStringList{QStringLiteral("Capitals"), QStringLiteral("Rivers")}));
    EXPECT_EQ(visibleLines(w.rtbDetails->Text()), workedLines);
}

// "NN" covers slots 0 and 1 only. Ann in slot 0 is right on card 1 but wrong on card 2, marked in
// SetUp, and on card 3, whose text is empty: 2 of 4. Bob in slot 2 lies past the end on cards 1
// and 3: also 2 of 4.
TEST_F(ResultsWindow, AMarkMissingFromAShortTextIsAMistake)
{
    // Marks from a foreign file, too short to reach Bob's slot 2 on two cards:
    // the Mistake run asks those cards, so the score may not count them.
    module1().doc.card(0, 1).strMistakes.bytes = "NN";
    module1().doc.card(0, 3).strMistakes.bytes = "";
    frmResults w(nullptr);
    const QStringList lines = visibleLines(w.rtbDetails->Text());
    EXPECT_TRUE(lines.contains(QStringLiteral("Ann 2 of 4 50%"))) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Bob 2 of 4 50%"))) << lines.join('|').toStdString();
}

TEST_F(ResultsWindow, OpensAtTheTopOfALongReport)
{
    // Far more rows than the box shows: every slot named, ten lists.
    Module1& m = module1();
    for (int j = 0; j < kStudentSlots; ++j)
        m.roster.strStudent[size_t(j)] = QStringLiteral("Student %1").arg(j);
    for (int i = 0; i < 8; ++i) {
        addQuizList(m.doc, QStringLiteral("More %1").arg(i));
        m.doc.lists.back().cards.resize(3);
    }
    // The handler has to be registered before exec, which does not return until the window closes;
    // the Enter at the handler's end is what closes it. An ASSERT in here leaves only the handler,
    // not the test.
    ui::expectModal(kTitle, [](QWidget* w) {
        auto* box = ui::child<RichTextBox>(w, QStringLiteral("rtbDetails"));
        ASSERT_NE(box, nullptr);
        QTextEdit* edit = box->textEdit();
        QScrollBar* bar = edit->verticalScrollBar();
        // Without anything to scroll, the bar would stand at 0 whatever the window did, and the
        // next check would prove nothing.
        ASSERT_GT(bar->maximum(), 0) << "the report must be longer than the box";
        EXPECT_EQ(bar->value(), 0);
        // The path and the first list's name are in view.
        const QTextDocument* doc = edit->document();
        for (const QString& text : {module1().doc.strQuizFile, QStringLiteral("Capitals")}) {
            const QTextCursor found = doc->find(text);
            ASSERT_FALSE(found.isNull()) << text.toStdString();
            // find leaves the cursor at the end of the match, and cursorRect answers in viewport
            // coordinates, so the comparison with the viewport's rectangle needs no conversion.
            const QRect at = edit->cursorRect(found);
            EXPECT_TRUE(edit->viewport()->rect().contains(at)) << text.toStdString();
        }
        // Enter is Okay.
        ui::key(QApplication::focusWidget(), Qt::Key_Return);
    });
    frmResults dlg(nullptr);
    dlg.exec();
    ui::verifyModals();
}

TEST_F(ResultsWindow, NamesThatLookLikeRtfShowAsTyped)
{
    // Braces and backslashes in names have to come through as text and not as RTF groups. Slots 1
    // and 3 have no marks, so both rows read 4 of 4. The second name also checks a leading blank
    // and capitals in the control word.
    module1().roster.strStudent[1] = QStringLiteral("{\\rtf1 {\\b Eve}}");
    module1().roster.strStudent[3] = QStringLiteral(" {\\RTF x}");
    // The same for characters that HTML would take as markup, and for a letter outside ASCII.
    module1().doc.lists[0].strListName = QStringLiteral("Caf\u00e9 & <b>");
    module1().doc.lists[1].strListName = QStringLiteral("{\\rtf1\\ansi Rivers}");
    frmResults w(nullptr);
    const QString plain = w.rtbDetails->textEdit()->toPlainText();
    EXPECT_TRUE(plain.contains(QStringLiteral("{\\rtf1 {\\b Eve}}\t4 of 4\t100%\n"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QStringLiteral("\n {\\RTF x}\t4 of 4\t100%\n"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QStringLiteral("\nCaf\u00e9 & <b>\n"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QStringLiteral("\n{\\rtf1\\ansi Rivers}\nNo Questions")))
        << plain.toStdString();
}

// Names show as the code page keeps them: a character it has no place for
// as "?", a control character not at all, and a break inside a list name
// ends its line, with the rows after it still plain.
TEST_F(ResultsWindow, NamesShowAsTheCodePageKeepsThem)
{
    // The e with diaeresis is kept, the Greek capital omega turns into "?" and the bell character
    // vanishes, which leaves "?mega" after the first word.
    module1().roster.strStudent[1] = QString::fromUtf8("Zo\u00eb \u03a9mega\u0007");
    module1().doc.lists[0].strListName = QStringLiteral("Two\r\nLines");
    frmResults w(nullptr);
    const QString plain = w.rtbDetails->textEdit()->toPlainText();
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\nZo\u00eb ?mega\t4 of 4\t100%\n"))) << plain.toStdString();
    // The CR LF inside the name shows as one break, not as two with an empty line between them.
    EXPECT_TRUE(plain.contains(QStringLiteral("\nTwo\nLines\nAnn\t3 of 4")));
    // The break inside the name is bold with it, so the name is one run.
    EXPECT_EQ(contentOf(w.rtbDetails).boldRuns,
              (QStringList{QStringLiteral("TwoLines"), QStringLiteral("Rivers")}));
}

TEST_F(ResultsWindow, ReportIsTimesTenPointWithTabStopsAtOneAndTwoInches)
{
    frmResults w(nullptr);
    RichTextBox* box = w.rtbDetails;
    box->setSelStart(0);
    // Selecting the whole text makes the font answers below cover the list names and the rows
    // alike, not just the first line.
    box->setSelLength(int(box->textEdit()->toPlainText().size()));
    EXPECT_EQ(box->SelFontName(), std::optional<QString>(QStringLiteral("Times New Roman")));
    EXPECT_EQ(box->SelFontSize(), std::optional<double>(10));
    EXPECT_EQ(box->Font().Name, QStringLiteral("Times New Roman"));
    const QByteArray rtf = box->TextRTF();
    // RTF gives tab positions in twips, 1440 to the inch, so these two are one and two inches.
    EXPECT_TRUE(rtf.contains("\\tx1440") && rtf.contains("\\tx2880")) << rtf.toStdString();
}

TEST_F(ResultsWindow, NoQuizOpenShowsOneTwelvePointLineAndPrintAndSaveDoNothing)
{
    // Only the flag changes; the lists and names from SetUp are still there, so the flag alone
    // must decide what is shown.
    module1().doc.boolFileOpen = false;
    frmResults w(nullptr);
    RichTextBox* box = w.rtbDetails;
    EXPECT_EQ(box->Text(), QStringLiteral("There is no Quiz Open."));
    box->setSelStart(0);
    box->setSelLength(int(box->Text().size()));
    EXPECT_EQ(box->SelFontName(), std::optional<QString>(QStringLiteral("Times New Roman")));
    EXPECT_EQ(box->SelFontSize(), std::optional<double>(12));

    // Neither button may open a window; one that did is closed and reported.
    QStringList opened;
    // Watches with a timer because a dialog's own event loop still delivers timeouts: if a button
    // did open a window, the click would not return until something closed it. The timer is
    // declared after the objects its lambda refers to, so it is destroyed before them.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget(); m && m != &w) {
            opened << m->windowTitle();
            m->close();
        }
    });
    watch.start(20);
    w.show();
    ui::click(&w, QStringLiteral("cmdPrint"));
    ui::click(&w, QStringLiteral("cmdSave"));
    // Leaves time for several ticks of the 20 ms timer, so a window that opens late is noticed
    // too.
    QTest::qWait(100);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(',')).toStdString();
}

TEST_F(ResultsWindow, LayoutNamesAndKeys)
{
    ui::expectModal(kTitle, [](QWidget* w) {
        EXPECT_EQ(w->size(), QSize(twips(6936), twips(4416)));
        // The ampersands mark the access keys; the printing and saving tests rely on Alt+P and
        // Alt+S.
        const struct {
            const char* name;
            const char* caption;
            QRect place;
        } buttons[] = {{"cmdOkay", "&Okay", twipsRect(120, 120, 852, 852)},
                       {"cmdPrint", "&Print", twipsRect(120, 960, 852, 852)},
                       {"cmdSave", "&Save", twipsRect(120, 1800, 852, 852)}};
        for (const auto& b : buttons) {
            auto* button = ui::child<QPushButton>(w, QLatin1String(b.name));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), QLatin1String(b.caption));
            EXPECT_EQ(button->geometry(), b.place) << b.name;
            EXPECT_FALSE(button->accessibleName().isEmpty());
        }
        auto* box = ui::child<RichTextBox>(w, QStringLiteral("rtbDetails"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), twipsRect(1080, 120, 5772, 4212));
        EXPECT_FALSE(box->accessibleName().isEmpty());
        EXPECT_TRUE(ui::child<QPushButton>(w, QStringLiteral("cmdOkay"))->isDefault());
        // Escape does nothing here; Enter is Okay.
        ui::key(w, Qt::Key_Escape);
        // Gives a close that was only queued by Escape the chance to happen before the window is
        // checked.
        QTest::qWait(50);
        EXPECT_TRUE(w->isVisible());
        ui::key(QApplication::focusWidget(), Qt::Key_Return);
    });
    frmResults dlg(nullptr);
    dlg.exec();
    ui::verifyModals();
    EXPECT_FALSE(dlg.isVisible());
}

// Answers the printer dialog: where no printer is installed it prints to a
// PDF file; the copies are typed into the dialog's own box.
std::function<void(QWidget*)> printToFile(const QString& file, int copies,
                                          std::function<void(QPrintDialog*)> more = {})
{
    // Captures by copy, because the handler runs after printToFile has returned and its parameters
    // are gone.
    return [=](QWidget* d) {
        auto* pd = qobject_cast<QPrintDialog*>(d);
        ASSERT_NE(pd, nullptr);
        auto* printers = ui::child<QComboBox>(d, QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        // With a real printer chosen the job would go to paper, so the test fails here and cancels
        // the dialog instead of going on.
        if (!printers->currentText().contains(QLatin1String("PDF"))) {
            ADD_FAILURE() << "a printer is installed: " << printers->currentText().toStdString();
            ui::key(d, Qt::Key_Escape);
            return;
        }
        // Runs before the file name is entered, because Return in that field accepts the dialog.
        // The default is an empty function, and calling that would throw.
        if (more)
            more(pd);
        auto* spin = ui::child<QSpinBox>(d, QStringLiteral("copies"));
        ASSERT_NE(spin, nullptr);
        spin->setFocus();
        // The typed digits must replace the number in the box: added to a 1 already there, a 2
        // would make 12 or 21.
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(copies));
        ui::type(d, QStringLiteral("filename"), file);
        ui::key(ui::findNamed(d, QStringLiteral("filename")), Qt::Key_Return);
    };
}

// The lines of a one-page PDF, without a page number the box may print.
QStringList onePage(const QString& file)
{
    // Any other number of pages is reported as a failure and gives an empty list, so the caller's
    // comparison with the expected lines fails as well.
    const std::vector<QStringList> pages = pdfPageLines(file);
    if (pages.size() != 1) {
        ADD_FAILURE() << file.toStdString() << " has " << pages.size() << " pages";
        return {};
    }
    QStringList lines = pages[0];
    // toInt gives 0 for text that is not a number as a whole, so "Ann 3 of 4 75%" stays and a line
    // holding just "1" goes. A report line that was a bare positive number would be lost too.
    lines.removeIf([](const QString& l) { return l.toInt() > 0; });
    return lines;
}

TEST_F(ResultsWindow, TwoCopiesAreTwoJobsEachWithTheWholeReport)
{
    frmResults w(nullptr);
    showActive(w);
    const QString first = dir.file(QStringLiteral("report.pdf"));
    // Registered before the click, since the dialog is answered while the click is still being
    // handled.
    ui::expectModal(QStringLiteral("Print"), printToFile(first, 2));
    ui::click(&w, QStringLiteral("cmdPrint"));
    ui::verifyModals();

    // A file printer gets one file per job: the second beside the first.
    EXPECT_EQ(onePage(first), workedLines);
    EXPECT_EQ(onePage(dir.file(QStringLiteral("report-2.pdf"))), workedLines);
    // Two copies must make exactly two files; a third would mean that the copies were counted once
    // more somewhere.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("report-3.pdf"))));
    EXPECT_EQ(w.CommonDialog1->Flags, 1048840);
    EXPECT_EQ(w.CommonDialog1->Copies, 2);
}

TEST_F(ResultsWindow, ASelectionPrintsAloneOncePerCopy)
{
    frmResults w(nullptr);
    showActive(w);
    RichTextBox* box = w.rtbDetails;
    const QString bobLine = QStringLiteral("Bob\t4 of 4\t100%");
    // The box's text has one character per break, so an index into it serves directly as a
    // selection start. The search uses tabs, as the box holds them; the printed line is compared
    // with blanks.
    const int bob = int(box->textEdit()->toPlainText().indexOf(bobLine));
    ASSERT_GE(bob, 0);
    box->setSelStart(bob);
    box->setSelLength(int(bobLine.size()));

    bool offered = false;
    const QString first = dir.file(QStringLiteral("bob.pdf"));
    // Reads the range as the dialog opened, before anything is typed, so it shows what the window
    // offered and not what the test chose.
    ui::expectModal(QStringLiteral("Print"), printToFile(first, 2, [&](QPrintDialog* pd) {
                        offered = pd->printRange() == QAbstractPrintDialog::Selection;
                    }));
    ui::key(&w, Qt::Key_P, Qt::AltModifier);
    ui::verifyModals();

    EXPECT_TRUE(offered);
    // The same number as without a selection, with the lowest bit added because text is selected.
    EXPECT_EQ(w.CommonDialog1->Flags, 1048840 | 1);
    EXPECT_EQ(onePage(first), QStringList{QStringLiteral("Bob 4 of 4 100%")});
    EXPECT_EQ(onePage(dir.file(QStringLiteral("bob-2.pdf"))), QStringList{QStringLiteral("Bob 4 of 4 100%")});
}

TEST_F(ResultsWindow, ChoosingAllInTheDialogPrintsTheWholeReportAndKeepsTheSelection)
{
    frmResults w(nullptr);
    showActive(w);
    RichTextBox* box = w.rtbDetails;
    // A few characters inside the path line: a job that printed just the selection would give a
    // fragment in place of workedLines.
    box->setSelStart(2);
    box->setSelLength(5);

    const QString file = dir.file(QStringLiteral("all.pdf"));
    ui::expectModal(QStringLiteral("Print"), printToFile(file, 1, [](QPrintDialog* pd) {
                        // The dialog opens on the selection, so "All" has to be picked by hand.
                        // What is checked afterwards is that the choice wins for the job while the
                        // box keeps its start of 2 and length of 5.
                        ui::child<QAbstractButton>(pd, QStringLiteral("printAll"))->click();
                    }));
    ui::click(&w, QStringLiteral("cmdPrint"));
    ui::verifyModals();

    EXPECT_EQ(onePage(file), workedLines);
    EXPECT_EQ(box->SelStart(), 2);
    EXPECT_EQ(box->SelLength(), 5);
}

TEST_F(ResultsWindow, PrinterDialogOffersTheSelectionAndCancelIsSilent)
{
    frmResults w(nullptr);
    showActive(w);
    w.rtbDetails->setSelStart(3);
    w.rtbDetails->setSelLength(4);
    bool offered = false;
    ui::expectModal(QStringLiteral("Print"), [&](QWidget* d) {
        auto* pd = qobject_cast<QPrintDialog*>(d);
        ASSERT_NE(pd, nullptr);
        offered = pd->printRange() == QAbstractPrintDialog::Selection;
        ui::key(d, Qt::Key_Escape);
    });
    ui::key(&w, Qt::Key_P, Qt::AltModifier);
    ui::verifyModals();
    EXPECT_TRUE(offered);
    // Nothing followed the cancel: no message, the window still open.
    QTest::qWait(50);
    // The window was shown and not run with exec, so a modal widget found here would be a message
    // that followed the cancel.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(w.isVisible());
    // The selection bit remains after a cancel, so the flags tell what was offered and not whether
    // anything was printed.
    EXPECT_EQ(w.CommonDialog1->Flags, 1048840 | 1);
}

TEST_F(ResultsWindow, SaveSuggestsTheQuizNameAsRtfInTheQuizFolder)
{
    // The last quiz folder and the current directory are elsewhere: the
    // report goes beside the quiz it reports on.
    QTemporaryDir other;
    QDir::setCurrent(other.path());
    module1().settings.strQuizDir = other.path();
    frmResults w(nullptr);
    showActive(w);
    ui::expectModal(QStringLiteral("Save Results"), [&](QWidget* d) {
        auto* fd = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(fd, nullptr);
        // Both sides go through absolutePath, so the folders are compared in the same form.
        EXPECT_EQ(fd->directory().absolutePath(), QDir(dir.path()).absolutePath());
        auto* name = ui::child<QLineEdit>(d, QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("geo results.rtf"));
        auto* types = ui::child<QComboBox>(d, QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        EXPECT_EQ(types->count(), 1);
        EXPECT_EQ(types->currentText(), QStringLiteral("RTF (*.rtf)"));
        // Accepts the suggestion without typing, so the file looked for below exists only if the
        // suggested name and folder were really used.
        ui::key(name, Qt::Key_Return);
    });
    ui::key(&w, Qt::Key_S, Qt::AltModifier);
    ui::verifyModals();
    EXPECT_EQ(w.CommonDialog1->Flags, 2054);

    // The file is RTF that our reader gives back whole.
    const QString saved = dir.file(QStringLiteral("geo results.rtf"));
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << saved.toStdString();
    const QByteArray rtf = f.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf")) << rtf.left(40).toStdString();
    // A second box, with no tie to the window, has to rebuild the same text and bold runs from the
    // saved bytes alone.
    RichTextBox back(QStringLiteral("rtbBack"));
    back.setTextRTF(rtf);
    const BoxContent original = contentOf(w.rtbDetails);
    const BoxContent read = contentOf(&back);
    EXPECT_EQ(read.plain, original.plain);
    EXPECT_EQ(read.boldRuns, (QStringList{QStringLiteral("Capitals"), QStringLiteral("Rivers")}));
    EXPECT_EQ(back.Text(), w.rtbDetails->Text());
}

TEST_F(ResultsWindow, TheSuggestionFollowsTheQuizFilesOwnName)
{
    // Only the last extension is taken off: "Klasse 7.2.cdk" keeps its "7.2", and "Vokabeln",
    // which has none, is used whole.
    EXPECT_EQ(frmResults::suggestedFileName(QStringLiteral("/q/Klasse 7.2.cdk")),
              QStringLiteral("Klasse 7.2 results.rtf"));
    EXPECT_EQ(frmResults::suggestedFileName(QStringLiteral("/q/Vokabeln")),
              QStringLiteral("Vokabeln results.rtf"));
}

// One name typed into the save dialog and the file it must lead to. The name field becomes part of
// the test's name, where googletest takes only letters, digits and underscores.
struct TypedName {
    const char* name;
    const char* typed;
    const char* saved; // the file that is written, in the quiz folder
};
// Googletest finds this by the argument's type and uses it to show the parameter in its messages.
void PrintTo(const TypedName& t, std::ostream* os)
{
    *os << t.typed;
}

class ResultsSaveName : public ResultsWindow, public ::testing::WithParamInterface<TypedName> {};

// The ending is added unless the name already has it in either case: "Klasse 7.2" becomes "Klasse
// 7.2.rtf", since ".2" does not count, while "TERM.RTF" stays as typed.
TEST_P(ResultsSaveName, EndsInRtf)
{
    frmResults w(nullptr);
    showActive(w);
    ui::expectModal(QStringLiteral("Save Results"),
                    ui::answerFileDialog(QString::fromUtf8(GetParam().typed)));
    ui::click(&w, QStringLiteral("cmdSave"));
    ui::verifyModals();
    const QString saved = dir.file(QString::fromUtf8(GetParam().saved));
    EXPECT_TRUE(fileBytes(saved).startsWith("{\\rtf")) << saved.toStdString();
    EXPECT_EQ(w.CommonDialog1->FileName, saved);
    // The patterns match the four names both as typed and with the ending added, so a stray second
    // file, such as a bare "Klasse 7.2", would show up in the list and fail the comparison.
    const QStringList files = QDir(dir.path())
                                  .entryList({QStringLiteral("*results*"), QStringLiteral("*.rtf"),
                                              QStringLiteral("*.RTF"), QStringLiteral("*7.2*")},
                                             QDir::Files);
    EXPECT_EQ(files, QStringList{QFileInfo(saved).fileName()});
}

INSTANTIATE_TEST_SUITE_P(Names, ResultsSaveName,
                         ::testing::Values(TypedName{"NoExtension", "geo results", "geo results.rtf"},
                                           TypedName{"DotInTheName", "Klasse 7.2", "Klasse 7.2.rtf"},
                                           TypedName{"RtfGiven", "term results.rtf", "term results.rtf"},
                                           TypedName{"RtfInCapitals", "TERM.RTF", "TERM.RTF"}),
                         [](const ::testing::TestParamInfo<TypedName>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ResultsWindow, AnAddedExtensionDoesNotReplaceAFileUnasked)
{
    // "Klasse 7.2" has an extension of sorts, so the dialog's own question
    // about replacing a file cannot know about "Klasse 7.2.rtf".
    const QString existing = dir.file(QStringLiteral("Klasse 7.2.rtf"));
    ASSERT_TRUE(putFile(existing, "kept"));
    frmResults w(nullptr);
    showActive(w);
    // Refusing comes first: it must leave the old file in place, and that file is then what the
    // second round is asked about and replaces.
    for (const bool replace : {false, true}) {
        QString question, seen;
        ui::expectModal(QStringLiteral("Save Results"), ui::answerFileDialog(QStringLiteral("Klasse 7.2")));
        // The question comes after the save dialog has closed, in a window titled "Confirm
        // Delete"; its text is read from lblYN. Escape stands for no and leads to one more
        // message, Return for yes.
        ui::expectModal(
            QStringLiteral("Confirm Delete"),
            ui::pressKey(replace ? Qt::Key_Return : Qt::Key_Escape, &question, QStringLiteral("lblYN")));
        if (!replace)
            ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
        ui::click(&w, QStringLiteral("cmdSave"));
        ui::verifyModals();
        EXPECT_EQ(question, QStringLiteral("Klasse 7.2.rtf already exists.\nDo you want to replace it?"));
        if (!replace) {
            EXPECT_EQ(seen, QStringLiteral("File was not saved."));
            // The old bytes must still be there, which shows that the file was not opened for
            // writing before the answer came.
            EXPECT_EQ(fileBytes(existing), QByteArray("kept"));
        } else {
            EXPECT_TRUE(fileBytes(existing).startsWith("{\\rtf"));
        }
    }
}

TEST_F(ResultsWindow, EnlargesWithTheReportBoxAndNoSmallerThanDesigned)
{
    frmResults w(nullptr);
    showActive(w);
    const QSize designed(twips(6936), twips(4416));
    const QRect box = twipsRect(1080, 120, 5772, 4212);
    EXPECT_EQ(w.size(), designed);
    EXPECT_EQ(w.minimumSize(), designed);
    EXPECT_GT(w.maximumWidth(), designed.width());
    EXPECT_GT(w.maximumHeight(), designed.height());
    EXPECT_TRUE(w.isSizeGripEnabled());
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // The whole gain of 400 by 300 goes to the report box, whose top left corner stays where it
    // was.
    w.resize(designed + QSize(400, 300));
    QTest::qWait(20);
    EXPECT_EQ(w.rtbDetails->geometry(), QRect(box.topLeft(), box.size() + QSize(400, 300)));
    // The buttons keep their places.
    EXPECT_EQ(w.cmdSave->geometry(), twipsRect(120, 1800, 852, 852));

    // Asks for less than the minimum: the window must stop at its designed size, and the box must
    // shrink back to its first rectangle.
    w.resize(designed - QSize(200, 200));
    QTest::qWait(20);
    EXPECT_EQ(w.size(), designed);
    EXPECT_EQ(w.rtbDetails->geometry(), box);
}

// One way for a save to come to nothing. The arrange step runs before the window is built, and
// answer deals with the save dialog if one is to appear.
struct SaveFailure {
    const char* name;
    std::function<void(const TempStartDir&)> arrange;
    std::function<void(QWidget* saveDialog)> answer; // empty: no dialog expected
};

void PrintTo(const SaveFailure& f, std::ostream* os)
{
    *os << f.name;
}

class ResultsSaveFailure : public ResultsWindow, public ::testing::WithParamInterface<SaveFailure> {};

// Whatever the cause, the user gets the same message and the results window stays open.
TEST_P(ResultsSaveFailure, SaysFileWasNotSaved)
{
    GetParam().arrange(dir);
    frmResults w(nullptr);
    w.show();
    // An empty function tests as false; then no save dialog is announced and the message must come
    // straight after the click.
    if (GetParam().answer)
        ui::expectModal(QStringLiteral("Save Results"), GetParam().answer);
    QString seen;
    // Registered after the save dialog's answer, the order in which the two windows appear.
    ui::expectModal(QStringLiteral("Cramdeck"), ui::pressOkay(&seen));
    ui::click(&w, QStringLiteral("cmdSave"));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("File was not saved."));
    EXPECT_TRUE(w.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsSaveFailure,
    ::testing::Values(SaveFailure{"Cancelled", [](const TempStartDir&) {},
                                  [](QWidget* d) { ui::key(d, Qt::Key_Escape); }},
                      SaveFailure{"QuizFolderGone",
                                  [](const TempStartDir& dir) {
                                      // Only the path changes and the folder "gone" is not
                                      // created, so the window has no quiz folder to open the
                                      // dialog in.
                                      module1().doc.strQuizFile = dir.file(QStringLiteral("gone/geo.cdk"));
                                  },
                                  {}},
                      SaveFailure{"FileCannotBeWritten", [](const TempStartDir&) {},
                                  [](QWidget* d) {
                                      // The folder exists, but no file can be made in it,
                                      // not even by the system's administrator.
                                      ui::type(d, QStringLiteral("fileNameEdit"),
                                               QStringLiteral("/proc/cramdeck-results.rtf"));
                                      // Return goes to the name field itself, so the typed path is
                                      // what the dialog accepts; the failure then comes from
                                      // writing the file.
                                      ui::key(ui::findNamed(d, QStringLiteral("fileNameEdit")),
                                              Qt::Key_Return);
                                  }}),
    [](const ::testing::TestParamInfo<SaveFailure>& info) { return std::string(info.param.name); });

} // namespace
