// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmResults.h"

#include "SheetCommands.h"

#include "CodePage.h"
#include "CommonDialog.h"
#include "MessageWindow.h"
#include "ResultsReport.h"
#include "RichTextBox.h"
#include "SharedState.h"
#include "frmCharts.h"
#include "frmDel.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QResizeEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {
constexpr char kNotSaved[] = QT_TRANSLATE_NOOP("frmResults", "File was not saved.");
constexpr char kSaveTitle[] = QT_TRANSLATE_NOOP("frmResults", "Save Results");
constexpr char kRtfFilter[] = QT_TRANSLATE_NOOP("frmResults", "RTF (*.rtf)|*.rtf");
constexpr char kRtfExtension[] = "rtf";
// The report box keeps the designed distance to the window's right and
// bottom edges when the window is enlarged.
constexpr int kClientWidth = 6936;
constexpr int kClientHeight = 4416;
constexpr int kBoxLeft = 1080;
constexpr int kBoxTop = 120;
constexpr int kBoxWidth = 5772;
constexpr int kBoxHeight = 4212;
constexpr int kPrintFlags =
    CommonDialog::PDHidePrintToFile | CommonDialog::PDReturnDC | CommonDialog::PDNoPageNums;
constexpr int kSaveFlags =
    CommonDialog::OFNOverwritePrompt | CommonDialog::OFNHideReadOnly | CommonDialog::OFNPathMustExist;

// The output file of one copy when a print job goes to a file: every copy
// is a job of its own, and a second job into the same file would replace
// the first.
QString copyFileName(const QString& first, int copy)
{
    if (copy <= 1)
        return first;
    const QFileInfo fi(first);
    QString name = fi.completeBaseName() + QLatin1Char('-') + QString::number(copy);
    if (!fi.suffix().isEmpty())
        name += QLatin1Char('.') + fi.suffix();
    return fi.dir().filePath(name);
}
} // namespace

frmResults::frmResults(QWidget* owner)
    : CramdeckDialog(owner, tr("Cramdeck Quiz Results"), kClientWidth, kClientHeight)
{
    setObjectName(QStringLiteral("frmResults"));
    using namespace kit;
    build(this, {
                    {.name = "cmdOkay",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("&Okay"),
                     .place = {120, 120},
                     .icon = "okay",
                     .into = cmdOkay},
                    {.name = "cmdPrint",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("&Print"),
                     .place = {120, 960},
                     .accessible = QT_TR_NOOP("Print results"),
                     .icon = "print",
                     .into = cmdPrint},
                    {.name = "cmdSave",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("&Save"),
                     .place = {120, 1800},
                     .accessible = QT_TR_NOOP("Save results"),
                     .icon = "save",
                     .into = cmdSave},
                    {.name = "cmdExport",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("&Export"),
                     .place = {120, 2640},
                     .accessible = QT_TR_NOOP("Export scores"),
                     .icon = "export",
                     .into = cmdExport},
                    {.name = "cmdCharts",
                     .kind = Kind::PictureButton,
                     .caption = QT_TRANSLATE_NOOP("frmResults", "C&harts"),
                     .place = {120, 3480},
                     .accessible = QT_TRANSLATE_NOOP("frmResults", "Progress charts"),
                     .icon = "charts",
                     .into = cmdCharts},
                    {.name = "rtbDetails",
                     .kind = Kind::RichText,
                     .place = {kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight},
                     .accessible = QT_TR_NOOP("Quiz results"),
                     .into = rtbDetails},
                });
    // The window has no hover label: the text is the button's tool tip and
    // its description for screen readers.
    cmdExport->setToolTip(tr("Save the scores as CSV for a mark book."));
    kit::setAccessibleDescription(cmdExport, cmdExport->toolTip());
    cmdCharts->setToolTip(tr("Show the class's progress in charts, each with its table."));
    kit::setAccessibleDescription(cmdCharts, cmdCharts->toolTip());
    CommonDialog1 = std::make_unique<CommonDialog>(this);

    // A long report reads better in a larger window: it opens at its
    // designed size, which is also the smallest it can be made.
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);

    // No cancel button: Escape does nothing here.
    setDefaultButton(cmdOkay);
    connect(cmdOkay, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    connect(cmdPrint, &QPushButton::clicked, this, &frmResults::printReport);
    connect(cmdSave, &QPushButton::clicked, this, &frmResults::saveReport);
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        CommonDialog dialog(this);
        SheetCommands::exportResults(this, dialog);
    });

    connect(cmdCharts, &QPushButton::clicked, this, [this] {
        frmCharts charts(this);
        charts.exec();
    });

    buildReport();
    // The caret ended the build at the end; the reader starts at the top,
    // with the file name and the first list in view.
    rtbDetails->setSelStart(0);
    cmdOkay->setFocus();
}

frmResults::~frmResults() = default;

void frmResults::resizeEvent(QResizeEvent* e)
{
    CramdeckDialog::resizeEvent(e);
    const int right = twips(kClientWidth) - twips(kBoxLeft + kBoxWidth);
    const int bottom = twips(kClientHeight) - twips(kBoxTop + kBoxHeight);
    const QRect designed = twipsRect(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
    rtbDetails->setGeometry(designed.left(), designed.top(),
                            std::max(designed.width(), width() - designed.left() - right),
                            std::max(designed.height(), height() - designed.top() - bottom));
}

QString frmResults::suggestedFileName(const QString& quizFile)
{
    return QFileInfo(quizFile).completeBaseName() + QStringLiteral(" results.") +
           QString::fromLatin1(kRtfExtension);
}

QString frmResults::withRtfExtension(const QString& fileName)
{
    const QString dotted = QLatin1Char('.') + QString::fromLatin1(kRtfExtension);
    if (fileName.endsWith(dotted, Qt::CaseInsensitive))
        return fileName;
    return fileName + dotted;
}

void frmResults::buildReport()
{
    const Module1& m = module1();
    const ResultsReport report = buildResultsReport(m.doc, m.roster);
    if (!report.tabStopsTwips.empty()) {
        rtbDetails->setSelTabCount(int(report.tabStopsTwips.size()));
        for (size_t i = 0; i < report.tabStopsTwips.size(); ++i)
            rtbDetails->setSelTabs(int(i), report.tabStopsTwips[i]);
    }
    rtbDetails->setFontName(report.fontName);
    rtbDetails->setFontSize(report.fontSize);

    // The pieces go in one after another at the caret, as plain text in the
    // caret's format with the list names made bold. They go in as runs of
    // one format, each through one cursor call in one edit, so Qt takes the
    // report in and lays it out once rather than once for every piece.
    QTextEdit* edit = rtbDetails->textEdit();
    QTextDocument* doc = edit->document();
    QTextCursor c = edit->textCursor();
    c.movePosition(QTextCursor::End);
    const QTextCharFormat plain = edit->currentCharFormat();
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    // A report is not typing: it starts a history of its own.
    doc->setUndoRedoEnabled(false);
    c.beginEditBlock();
    QString run; // plain text still to go in
    for (const ReportPiece& piece : report.pieces) {
        const QString text = shownAsPlain(piece.text);
        if (!piece.bold) {
            // CR then LF from two pieces are two breaks, not one.
            if (run.endsWith(QLatin1Char('\r')) && text.startsWith(QLatin1Char('\n'))) {
                c.insertText(run, plain);
                run.clear();
            }
            run += text;
            continue;
        }
        if (!run.isEmpty())
            c.insertText(run, plain);
        // A break that ends a bold piece belongs to the plain text after
        // it, so that text does not come out bold.
        qsizetype cut = text.size();
        if (text.endsWith(QLatin1String("\r\n")))
            cut -= 2;
        else if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            cut -= 1;
        if (cut > 0)
            c.insertText(text.left(cut), bold);
        run = text.mid(cut);
    }
    if (!run.isEmpty())
        c.insertText(run, plain);
    c.endEditBlock();
    doc->setUndoRedoEnabled(true);
    // The report is read from its top, so only that much is laid out before
    // the window shows.
    c.movePosition(QTextCursor::Start);
    edit->setTextCursor(c);
}

QString frmResults::shownAsPlain(const QString& text)
{
    // Most text needs nothing: every character has its place in the code
    // page, and the only control characters are tabs and line breaks.
    bool asIs = true;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (!((u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF) || u == '\t' || u == '\n' || u == '\r')) {
            asIs = false;
            break;
        }
    }
    if (asIs)
        return text;
    // Shown as it is stored: a character the code page has no place for
    // reads as "?"; control characters other than tabs and breaks go.
    const QString stored = CodePage::toUnicode(CodePage::fromUnicode(text));
    QString out;
    out.reserve(stored.size());
    for (QChar ch : stored)
        if (ch.unicode() >= 0x20 || ch == QLatin1Char('\t') || ch == QLatin1Char('\n') ||
            ch == QLatin1Char('\r'))
            out += ch;
    return out;
}

void frmResults::printReport()
{
    if (!module1().doc.boolFileOpen)
        return;
    const bool hasSelection = rtbDetails->SelLength() != 0;
    CommonDialog1->Flags = kPrintFlags | (hasSelection ? int(CommonDialog::PDSelection) : 0);
    // The window's one dialog title names the save; the printer dialog
    // keeps its own.
    CommonDialog1->DialogTitle.clear();
    // Cancel and every failure end the print without a word.
    if (!CommonDialog1->ShowPrinter())
        return;
    QPrinter* printer = CommonDialog1->printer();
    if (!printer || !printer->isValid())
        return;
    printCopies(printer, CommonDialog1->Copies, hasSelection && CommonDialog1->printSelectionOnly());
}

void frmResults::printCopies(QPrinter* printer, int copies, bool selectionOnly)
{
    // The box prints its selection when it has one; the whole report
    // needs the selection set aside for the jobs and put back afterwards.
    const int selStart = rtbDetails->SelStart();
    const int selLength = rtbDetails->SelLength();
    const bool whole = !selectionOnly && selLength != 0;
    if (whole)
        rtbDetails->setSelLength(0);
    // The copies are our jobs, so the printer must not repeat each one.
    printer->setCopyCount(1);
    const QString firstFile = printer->outputFileName();
    for (int c = 1; c <= copies; ++c) {
        if (!firstFile.isEmpty())
            printer->setOutputFileName(copyFileName(firstFile, c));
        rtbDetails->SelPrint(printer);
        if (printer->printerState() == QPrinter::Error)
            break;
    }
    if (!firstFile.isEmpty())
        printer->setOutputFileName(firstFile);
    if (whole) {
        rtbDetails->setSelStart(selStart);
        rtbDetails->setSelLength(selLength);
    }
}

void frmResults::saveReport()
{
    const Module1& m = module1();
    if (!m.doc.boolFileOpen)
        return;
    // The report goes beside its quiz, under the quiz's name.
    const QString folder = QFileInfo(m.doc.strQuizFile).absolutePath();
    if (!QDir(folder).exists()) {
        showMessage(tr(kNotSaved), this);
        return;
    }
    CommonDialog1->InitDir = folder;
    CommonDialog1->Flags = kSaveFlags;
    CommonDialog1->DialogTitle = tr(kSaveTitle);
    CommonDialog1->DefaultExt = QString::fromLatin1(kRtfExtension);
    CommonDialog1->Filter = tr(kRtfFilter);
    CommonDialog1->FileName = suggestedFileName(m.doc.strQuizFile);
    if (!CommonDialog1->ShowSave() || CommonDialog1->FileName.isEmpty()) {
        showMessage(tr(kNotSaved), this);
        return;
    }
    // The dialog adds the extension only to a name without any; "Class 7.2"
    // gets it here, and the file it then names is not replaced unasked.
    const QString chosen = CommonDialog1->FileName;
    const QString target = withRtfExtension(chosen);
    if (target != chosen && QFileInfo::exists(target) &&
        !confirmDelete(tr("%1 already exists.\rDo you want to replace it?").arg(QFileInfo(target).fileName()),
                       this)) {
        showMessage(tr(kNotSaved), this);
        return;
    }
    CommonDialog1->FileName = target;
    if (!rtbDetails->SaveFile(target))
        showMessage(tr(kNotSaved), this);
}
