#include "frmResults.h"

#include "SheetCommands.h"

#include "CodePage.h"
#include "CommonDialog.h"
#include "MessageWindow.h"
#include "ResultsReport.h"
#include "RichTextBox.h"
#include "SharedState.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

namespace {
constexpr char kNotSaved[] = "File was not saved.";
constexpr char kSaveTitle[] = "Save Results";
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
    : CramdeckDialog(owner, QStringLiteral("Cramdeck Quiz Results"), 6936, 4416)
{
    setObjectName(QStringLiteral("frmResults"));
    cmdOkay = new PictureButton(QStringLiteral("cmdOkay"), QStringLiteral("&Okay"),
                                QStringLiteral("okay"), this);
    cmdOkay->setGeometry(twipsRect(120, 120, 852, 852));
    cmdPrint = new PictureButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"),
                                 QStringLiteral("print"), this);
    cmdPrint->setGeometry(twipsRect(120, 960, 852, 852));
    cmdSave = new PictureButton(QStringLiteral("cmdSave"), QStringLiteral("&Save"),
                                QStringLiteral("save"), this);
    cmdSave->setGeometry(twipsRect(120, 1800, 852, 852));
    cmdExport = new PictureButton(QStringLiteral("cmdExport"), QStringLiteral("&Export"),
                                  QStringLiteral("export"), this);
    cmdExport->setGeometry(twipsRect(120, 2640, 852, 852));
    // The window has no hover label: the text is the button's tool tip and
    // its description for screen readers.
    cmdExport->setToolTip(QStringLiteral("Save the scores as CSV for a mark book."));
    cmdExport->setAccessibleDescription(cmdExport->toolTip());
    rtbDetails = new RichTextBox(QStringLiteral("rtbDetails"), this);
    rtbDetails->setGeometry(twipsRect(1080, 120, 5772, 4212));
    rtbDetails->setAccessibleName(QStringLiteral("Quiz results"));
    CommonDialog1 = std::make_unique<CommonDialog>(this);

    // No cancel button: Escape does nothing here.
    setDefaultButton(cmdOkay);
    connect(cmdOkay, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    connect(cmdPrint, &QPushButton::clicked, this, &frmResults::printReport);
    connect(cmdSave, &QPushButton::clicked, this, &frmResults::saveReport);
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        CommonDialog dialog(this);
        SheetCommands::exportResults(this, dialog);
    });
    setTabOrder(cmdOkay, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);
    setTabOrder(cmdSave, cmdExport);
    setTabOrder(cmdExport, rtbDetails);

    buildReport();
    // The caret ended the build at the end; the reader starts at the top,
    // with the file name and the first list in view.
    rtbDetails->setSelStart(0);
    cmdOkay->setFocus();
}

frmResults::~frmResults() = default;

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
    // Each piece goes in at the caret, which stays at the end of the text.
    for (const ReportPiece& piece : report.pieces) {
        const int q = rtbDetails->SelStart();
        insertPlain(piece.text);
        const int end = rtbDetails->SelStart();
        if (piece.bold) {
            rtbDetails->setSelStart(q);
            rtbDetails->setSelLength(end - q);
            rtbDetails->setSelBold(true);
            rtbDetails->setSelStart(end);
            // Text typed after a bold run would carry its format on; only
            // the list names are meant to stand out.
            rtbDetails->setSelBold(false);
        }
    }
}

void frmResults::insertPlain(const QString& text)
{
    const QByteArray bytes = CodePage::fromUnicode(text);
    // The box reads text that starts like RTF, after any blanks and line
    // breaks, as RTF; a name such as "{\rtf1 x}" must show as typed, so the
    // text up to its brace goes in on its own.
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' ||
                                bytes[i] == '\n'))
        ++i;
    if (bytes.mid(i, 5).toLower() == "{\\rtf") {
        rtbDetails->setSelRTF(bytes.left(i + 1));
        rtbDetails->setSelRTF(bytes.mid(i + 1));
        return;
    }
    rtbDetails->setSelRTF(bytes);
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
    printCopies(printer, CommonDialog1->Copies,
                hasSelection && CommonDialog1->printSelectionOnly());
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
    if (!QDir::setCurrent(m.settings.strQuizDir)) {
        showMessage(QString::fromLatin1(kNotSaved), this);
        return;
    }
    CommonDialog1->InitDir = QDir::currentPath();
    CommonDialog1->Flags = kSaveFlags;
    CommonDialog1->DialogTitle = QString::fromLatin1(kSaveTitle);
    CommonDialog1->DefaultExt.clear();
    CommonDialog1->Filter.clear();
    if (!CommonDialog1->ShowSave() || CommonDialog1->FileName.isEmpty() ||
        !rtbDetails->SaveFile(CommonDialog1->FileName)) {
        showMessage(QString::fromLatin1(kNotSaved), this);
    }
}
