// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmOpen.h"
#include "ListMetadata.h"

#include "MessageWindow.h"
#include "QuizDrop.h"
#include "QuizFile.h"
#include "QuizRescue.h"
#include "SharedOperations.h"
#include "SharedState.h"
#include "SheetCommands.h"
#include "UserFolders.h"
#include "frmNewList.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {
// Opens or creates a quiz file, shows its lists, and records in the shared document which list
// Begin and Edit will use. While a quiz is open, rows in lstListnames stand in the order of the
// document's lists, so a row number serves as a list index; code that changes the lists has to
// refill or extend the box to match. Replacing the open document begins with saveQuizFile and is
// given up if that fails. A save may also bring in changed lists, which showDocument then
// displays.
constexpr int kOpenFlags =
    CommonDialog::OFNHideReadOnly | CommonDialog::OFNPathMustExist | CommonDialog::OFNFileMustExist;
// The file may be new, so OFNFileMustExist is left out and OFNOverwritePrompt asks before an
// existing one is chosen; cmdNewFile_Click counts on that question having been answered.
constexpr int kNewFlags = CommonDialog::OFNOverwritePrompt | CommonDialog::OFNHideReadOnly |
                          CommonDialog::OFNPathMustExist | CommonDialog::OFNNoReadOnlyReturn;
// Kept outside the class but marked with its context, because tr() in frmOpen looks texts up under
// that name.
constexpr char kOpenAQuizFirst[] = QT_TRANSLATE_NOOP("frmOpen", "Open a Quiz first.");
constexpr char kEditorLocked[] = QT_TRANSLATE_NOOP("frmOpen", "Editor is Locked in Options.");
} // namespace

frmOpen::frmOpen(QWidget* owner)
    : CramdeckDialog(owner, tr("Cramdeck Quiz Loader"), 5880, 4452), CommonDialog1(this)
{
    using namespace kit;
    setObjectName(QStringLiteral("frmOpen"));
    const Module1& m = module1();
    const auto newFileHint = [&m] {
        return m.settings.boolLockEditor ? tr(kEditorLocked) : tr("This will create a brand new Quiz.");
    };
    const auto openListHint = [this, &m] {
        if (!m.doc.boolFileOpen)
            return tr(kOpenAQuizFirst);
        if (highlighted() < 0)
            return tr("Select a Quiz List first.");
        return tr("Start the selected Quiz List.");
    };
    const auto newListHint = [&m] {
        if (m.settings.boolLockEditor)
            return tr(kEditorLocked);
        return m.doc.boolFileOpen ? tr("Create a brand new List in this Quiz.") : tr(kOpenAQuizFirst);
    };
    // The returned hint keeps the pointer, not a copy of the text, so pass string literals, which
    // last as long as the program.
    const auto whenOpen = [&m](const char* text) {
        return [&m, text] { return tr(m.doc.boolFileOpen ? text : kOpenAQuizFirst); };
    };
    build(this, {
                    {.name = "cmdOpenFile",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("&Open"),
                     .place = {120, 120},
                     .hint = QT_TR_NOOP("Open a Quiz to make you smarter."),
                     .accessible = QT_TR_NOOP("Open quiz file"),
                     .icon = "open",
                     .into = cmdOpenFile},
                    {.name = "cmdNewFile",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("&New"),
                     .place = {120, 960},
                     .hint = newFileHint,
                     .accessible = QT_TR_NOOP("New quiz file"),
                     .icon = "new",
                     .into = cmdNewFile},
                    {.name = "cmdOpenList",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("O&pen"),
                     .place = {120, 1800},
                     .hint = openListHint,
                     .accessible = QT_TR_NOOP("Open list"),
                     .icon = "openlist",
                     .into = cmdOpenList},
                    {.name = "cmdNewList",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("N&ew"),
                     .place = {120, 2640},
                     .hint = newListHint,
                     .accessible = QT_TR_NOOP("New list"),
                     .icon = "newlist",
                     .into = cmdNewList},
                    {.name = "cmdCancel",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("&Close"),
                     .place = {120, 3480},
                     .hint = QT_TR_NOOP("Leave this Open Menu."),
                     .icon = "close",
                     .into = cmdCancel},
                    {.name = "txtFilename",
                     .kind = Kind::TextBox,
                     .place = {1080, 120, 4692, 288},
                     .hint = [this, &m] { return fileHint(m.doc.boolFileOpen); },
                     .accessible = QT_TR_NOOP("Quiz file"),
                     .into = txtFilename},
                    {.name = "lblQuizFile",
                     .kind = Kind::HintLabel,
                     .place = {1080, 480, 4572, 252},
                     .into = lblQuizFile},
                    {.name = "lstListnames",
                     .kind = Kind::ListBox,
                     .place = {1080, 840, 4692, 3504},
                     .hint = whenOpen(QT_TR_NOOP("Highlight the Quiz List to select it.")),
                     .accessible = QT_TR_NOOP("Quiz lists"),
                     .into = lstListnames},
                });
    setDefaultButton(cmdOpenFile);
    setCancelButton(cmdCancel);
    // The box is for display: showWriteBlock may add words after the path, so the path itself is
    // taken from doc.strQuizFile and not read back from here.
    txtFilename->setReadOnly(true);
    // A quiz file dropped on the name goes to the window, like anywhere else.
    txtFilename->setAcceptDrops(false);
    lblQuizFile->setWordWrap(false);
    lstListnames->setSelectionMode(QAbstractItemView::SingleSelection);

    // The file dialog as the window keeps it; the title is always replaced.
    CommonDialog1.DefaultExt = QStringLiteral("cdk");
    CommonDialog1.Filter = tr("Cramdeck Quiz (*.cdk)|*.cdk");
    CommonDialog1.FileName = QStringLiteral("*.cdk");
    CommonDialog1.DialogTitle = tr("Get Quiz");

    connect(cmdOpenFile, &QPushButton::clicked, this, &frmOpen::cmdOpenFile_Click);
    connect(cmdNewFile, &QPushButton::clicked, this, &frmOpen::cmdNewFile_Click);
    connect(cmdNewList, &QPushButton::clicked, this, &frmOpen::cmdNewList_Click);
    connect(cmdOpenList, &QPushButton::clicked, this, &frmOpen::chooseList);
    connect(lstListnames, &QListWidget::itemDoubleClicked, this, &frmOpen::chooseList);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOpen::cmdCancel_Click);

    buildSheetMenu();
    acceptQuizDrops(this, [this](const QString& path) { openQuizFile(path); });

    load();
    cmdOpenFile->setFocus();
}

// Export and print ask for the highlighted row when they run, not when the menu is made, so they
// work on the list selected at that moment. Each action uses a dialog of its own, which leaves the
// settings of CommonDialog1 alone.
void frmOpen::buildSheetMenu()
{
    const Module1& m = module1();
    auto listHover = [this, &m](const char* text) {
        return [this, &m, text] {
            if (!m.doc.boolFileOpen)
                return tr(kOpenAQuizFirst);
            if (highlighted() < 0)
                return tr("Select a Quiz List first.");
            return tr(text);
        };
    };
    auto print = [this](Worksheet::Kind kind) {
        return [this, kind] {
            CommonDialog dialog(this);
            SheetCommands::printWorksheet(this, dialog, highlighted(), kind);
        };
    };
    SheetCommands::addContextMenu(
        lstListnames, lblQuizFile,
        {{QStringLiteral("mnuImportSheet"), tr("&Import Cards from a Spreadsheet..."),
          [&m] {
              if (m.settings.boolLockEditor)
                  return tr(kEditorLocked);
              return m.doc.boolFileOpen ? tr("Make a new List from a spreadsheet.") : tr(kOpenAQuizFirst);
          },
          [this] { importSheet(); }},
         {QStringLiteral("mnuExportList"), tr("E&xport List as CSV..."),
          listHover(QT_TR_NOOP("Save the selected List for a spreadsheet.")),
          [this] {
              CommonDialog dialog(this);
              SheetCommands::exportList(this, dialog, highlighted());
          }},
         {QStringLiteral("mnuPrintTable"), tr("Print &Worksheet..."),
          listHover(QT_TR_NOOP("Print the selected List: questions beside answers.")),
          print(Worksheet::Kind::Table)},
         {QStringLiteral("mnuPrintKey"), tr("Print Questions with Answer &Key..."),
          listHover(QT_TR_NOOP("Print the questions, with the answers on a last page.")),
          print(Worksheet::Kind::AnswerKey)}});
}

void frmOpen::importSheet()
{
    CommonDialog dialog(this);
    Module1& m = module1();
    // A negative result leaves the box as it is. Otherwise it is the index of the first new list:
    // if the document had lists 0 to 2 and two came in, first is 3, the loop adds rows 3 and 4,
    // and row 3 is highlighted.
    const int first = SheetCommands::importAsNewList(this, dialog);
    if (first < 0)
        return;
    for (int i = first; i <= m.doc.intLastList(); ++i)
        lstListnames->addItem(shownListName(m.doc, i) + tr(" (new)"));
    highlight(first);
}

QString frmOpen::fileHint(bool open) const
{
    if (!open)
        return tr(kOpenAQuizFirst);
    if (m_block != WriteBlock::None)
        return tr("This is the current Quiz File (read-only).");
    return tr("This is the current Quiz File.");
}

// Put the plain path in txtFilename before calling this: a blocked file gets its suffix added
// here, while an unblocked one leaves the text as it is.
void frmOpen::showWriteBlock()
{
    const QuizDocument& doc = module1().doc;
    // Nothing is checked on disk for a document marked as new or when no file is open; both count
    // as not blocked.
    m_block = doc.boolFileOpen && !doc.boolNewFile ? writeBlock(doc.strQuizFile) : WriteBlock::None;
    // Said where the file is shown, for as long as it is open, and to the
    // screen reader by the box's name and text.
    txtFilename->setAccessibleName(m_block == WriteBlock::None ? tr("Quiz file")
                                                               : tr("Quiz file, read-only"));
    if (m_block == WriteBlock::File)
        txtFilename->setText(doc.strQuizFile + QLatin1Char(' ') + tr("(read-only)"));
    else if (m_block == WriteBlock::Folder)
        txtFilename->setText(doc.strQuizFile + QLatin1Char(' ') + tr("(read-only folder)"));
    refreshHints();
}

// Called once, from the constructor, while the list box is still empty; it adds rows without
// clearing.
void frmOpen::load()
{
    const QuizDocument& doc = module1().doc;
    if (!doc.boolFileOpen)
        return;
    for (const QuizList& list : doc.lists)
        lstListnames->addItem(loaderEntry(shownListName(doc, list.strListName), list.intLastCard()));
    // intList can be -1, left by cmdCancel_Click when nothing was highlighted; highlight then
    // clears the selection.
    highlight(doc.intList);
    txtFilename->setText(doc.strQuizFile);
    showWriteBlock();
}

QString frmOpen::highlightedName() const
{
    const QuizDocument& doc = module1().doc;
    const int row = highlighted();
    // The row is held against the document, because after a failed open the box can show rows that
    // belong to no list. An empty name means none.
    return doc.boolFileOpen && row >= 0 && row <= doc.intLastList() ? doc.list(row).strListName : QString();
}

void frmOpen::showDocument(const QString& highlightName)
{
    const QuizDocument& doc = module1().doc;
    lstListnames->clear();
    if (!doc.boolFileOpen) {
        txtFilename->clear();
        showWriteBlock();
        return;
    }
    // The highlight follows its list by name, wherever the list went.
    int keep = -1;
    // The first list of that name wins. With "Verbs" highlighted in row 1 and found at index 3
    // after the save, keep is 3; if it is gone or no name was given, keep stays -1 and nothing is
    // highlighted.
    for (int i = 0; i <= doc.intLastList(); ++i) {
        const QuizList& list = doc.list(i);
        if (keep < 0 && !highlightName.isEmpty() && list.strListName == highlightName)
            keep = i;
        lstListnames->addItem(loaderEntry(list.strListName, list.intLastCard()));
    }
    highlight(keep);
    txtFilename->setText(doc.strQuizFile);
    showWriteBlock();
}

int frmOpen::highlighted() const
{
    // Goes by the selection and not by the current row, since Qt can have a current item that is
    // not selected.
    const QList<QListWidgetItem*> items = lstListnames->selectedItems();
    return items.isEmpty() ? -1 : lstListnames->row(items.first());
}

void frmOpen::highlight(int row)
{
    // A row outside the box clears the highlight; so does row 0 when the box is empty, as for a
    // quiz without lists.
    if (row >= 0 && row < lstListnames->count()) {
        lstListnames->setCurrentRow(row);
    } else {
        lstListnames->clearSelection();
        lstListnames->setCurrentRow(-1);
    }
}

void frmOpen::restoreFileName(const QString& previous)
{
    module1().doc.strQuizFile = previous;
    txtFilename->setText(previous);
}

void frmOpen::cmdOpenFile_Click()
{
    Module1& m = module1();
    const QString previous = m.doc.strQuizFile;
    CommonDialog1.InitDir = quizDialogFolder(m.settings);
    CommonDialog1.Flags = kOpenFlags;
    CommonDialog1.DialogTitle = tr("Get Cramdeck Quiz");
    if (!CommonDialog1.ShowOpen()) {
        // Nothing has been saved or replaced so far, so the open document carries on.
        showMessage(tr("File not Opened."), this);
        restoreFileName(previous);
        return;
    }
    openQuizFile(CommonDialog1.FileName);
}

void frmOpen::openQuizFile(const QString& path)
{
    Module1& m = module1();
    // Whatever replaces the open document, its work is on disk first (the
    // same file too: saved, then read back). A save that fails has said so,
    // and the open stops with the document and this window as they were.
    const QString before = m.doc.strQuizFile;
    // Taken by name before the save, which can bring in changes and move lists to other rows.
    const QString shown = highlightedName();
    bool changed = false;
    // After a good save the window is refilled from the new file, so changed lists need showing
    // here only when the save failed.
    if (!saveQuizFile(this, &changed)) {
        if (changed || m.doc.strQuizFile != before)
            showDocument(shown);
        return;
    }
    // The dialog starts with the file last opened, however it was chosen.
    CommonDialog1.FileName = path;
    // loadQuizFile is given no path, so the shared document has to name the file before the call.
    m.doc.strQuizFile = path;
    m.settings.strQuizDir = QFileInfo(path).absolutePath();
    txtFilename->setText(m.doc.strQuizFile);
    lstListnames->clear();

    const QuizLoadOutcome outcome = loadQuizFile(this);
    lstListnames->addItems(outcome.entries);
    if (outcome.opened) {
        highlight(0);
        showWriteBlock();
    } else {
        // Nothing is open: the entries read before the failure stay in view,
        // but none is highlighted and none can be chosen.
        highlight(-1);
        txtFilename->clear();
        showWriteBlock();
    }
    // The window was activated again before the file was read; a screen
    // reader reads the controls now, so their hints must speak of this file.
    refreshHints();
}

void frmOpen::cmdNewFile_Click()
{
    Module1& m = module1();
    if (m.settings.boolLockEditor)
        return;
    // The document about to be replaced must be on disk first; if it cannot
    // be written (already reported), the user keeps it rather than lose it.
    const QString before = m.doc.strQuizFile;
    const QString shown = highlightedName();
    bool changed = false;
    // Unlike openQuizFile, this shows the changes after a good save as well: the user may still
    // cancel the dialog and go on with this document.
    const bool saved = saveQuizFile(this, &changed);
    // Another computer's changes came in: the lists are shown as they now are.
    if (changed || m.doc.strQuizFile != before)
        showDocument(shown);
    if (!saved)
        return;
    // Read after the save, which can change the path, so a cancelled dialog puts back the present
    // one.
    const QString previous = m.doc.strQuizFile;
    bool chosen = QDir::setCurrent(quizDialogFolder(m.settings));
    if (chosen) {
        CommonDialog1.Flags = kNewFlags;
        CommonDialog1.DialogTitle = tr("Create New Cramdeck Quiz");
        chosen = CommonDialog1.ShowSave();
    }
    if (!chosen) {
        showMessage(tr("Did not Create File."), this);
        restoreFileName(previous);
        return;
    }
    m.settings.strQuizDir = QFileInfo(CommonDialog1.FileName).absolutePath();
    m.doc.strQuizFile = CommonDialog1.FileName;
    txtFilename->setText(m.doc.strQuizFile);
    newQuizDocument(m.doc);
    // The last file may have been read-only; its mark must not pass to the new one.
    m_block = WriteBlock::None;
    txtFilename->setAccessibleName(tr("Quiz file"));
    // The user chose to replace a file of that name: that file is not merged in.
    noteReplacedFile(m.doc);
    lstListnames->clear();
    cmdNewList_Click();
}

void frmOpen::cmdNewList_Click()
{
    Module1& m = module1();
    if (m.settings.boolLockEditor)
        return;
    // intLastList() is an index, one less than the number of lists. If the limit were 10, index 9
    // would mean ten lists and be refused, while 8 would still allow one more.
    if (m.doc.intLastList() >= kMaxCreatedLists - 1) {
        showMessage(tr("No more Lists for you!"), this);
        return;
    }
    if (m.doc.boolFileOpen && askNewList(this)) {
        lstListnames->addItem(shownListName(m.doc, m.doc.intLastList()) + tr(" (new)"));
        highlight(lstListnames->count() - 1);
    }
}

void frmOpen::chooseList()
{
    QuizDocument& doc = module1().doc;
    const int row = highlighted();
    // With no quiz or no highlight the window stays open; after a failed open this also keeps
    // leftover rows from being chosen.
    if (!doc.boolFileOpen || row < 0)
        return;
    doc.intList = int16_t(row);
    doc.boolListSelected = true;
    closeWindow();
}

// Close keeps the highlight as the choice, just as Open does: row 2 gives intList 2 and a selected
// list, while no highlight gives -1 and boolListSelected false, so Begin and Edit do nothing. With
// no quiz open the shared values are left alone.
void frmOpen::cmdCancel_Click()
{
    QuizDocument& doc = module1().doc;
    if (doc.boolFileOpen) {
        const int row = highlighted();
        doc.intList = int16_t(row);
        doc.boolListSelected = row >= 0;
    }
    closeWindow();
}

void showLoader(QWidget* owner, const QString& quizFile)
{
    frmOpen dlg(owner);
    // Queued, so that the loader is on screen to own what the opening says.
    if (!quizFile.isEmpty())
        QMetaObject::invokeMethod(
            &dlg, [&dlg, quizFile] { dlg.openQuizFile(quizFile); }, Qt::QueuedConnection);
    // exec runs the event loop that delivers the queued call. Naming dlg as the receiver ties the
    // call to its life: if dlg is gone, Qt drops the call and the captured reference is not used.
    dlg.exec();
}
