// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetCommands.h"
#include "ListMetadata.h"

#include "CardImport.h"
#include "CommonDialog.h"
#include "CsvExport.h"
#include "MessageWindow.h"
#include "SafeFile.h"
#include "SharedState.h"
#include "SheetReader.h"
#include "Transliterate.h"
#include "frmNewList.h"

#include <QCoreApplication>

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QShortcut>
#include <QTextDocument>
#include <QTextEdit>

namespace SheetCommands {

namespace {

// Carries cards between spreadsheet files and the open quiz document, prints lists as worksheets
// and hangs context menus on widgets. An import goes through pickCards, which asks for a file and
// turns its rows into cards, before CardImport::appendToList touches the document; an export
// builds CSV bytes and hands them to saveCsv. The dialog belongs to the caller and may hold values
// from an earlier command, so the members relied on are set before it is shown.
constexpr int kOpenFlags =
    CommonDialog::OFNHideReadOnly | CommonDialog::OFNPathMustExist | CommonDialog::OFNFileMustExist;
// The overwrite prompt makes the dialog ask before an existing file is replaced, so saveCsv writes
// without asking again.
constexpr int kSaveFlags = CommonDialog::OFNOverwritePrompt | CommonDialog::OFNHideReadOnly |
                           CommonDialog::OFNPathMustExist | CommonDialog::OFNNoReadOnlyReturn;

// The cards of a sheet the user picks, or none after saying why.
std::optional<CardImport::Cards> pickCards(QWidget* owner, CommonDialog& dialog, QString* path)
{
    const Module1& m = module1();
    dialog.InitDir = m.settings.strQuizDir;
    dialog.DialogTitle = QCoreApplication::translate("SheetCommands", "Import Cards");
    dialog.Filter = sheetFilter();
    // pickSaveName leaves "csv" and a suggested name in the same dialog; both must go before a
    // file is opened.
    dialog.DefaultExt.clear();
    dialog.FileName.clear();
    dialog.Flags = kOpenFlags;
    if (!dialog.ShowOpen())
        return std::nullopt;
    *path = dialog.FileName;
    const SheetReader::Result sheet = SheetReader::readFile(*path);
    if (sheet.status != SheetReader::Status::Ok) {
        showMessage(Msg::tr(SheetText::forSheet(sheet.status)), owner);
        return std::nullopt;
    }
    CardImport::Cards cards = CardImport::cardsFromRows(sheet.rows);
    // Filled in before the status check, because forCards() is given the whole value; the
    // importers later add it to their count of what was left out.
    cards.notRead = int(sheet.rowsNotKept);
    if (cards.status != CardImport::Status::Ok) {
        showMessage(SheetText::forCards(cards), owner);
        return std::nullopt;
    }
    return cards;
}

// Asks for a file name to save under; the current directory is left as the
// file dialog leaves it.
bool pickSaveName(CommonDialog& dialog, const QString& title, const QString& suggested)
{
    dialog.InitDir = module1().settings.strQuizDir;
    dialog.DialogTitle = title;
    dialog.Filter = QCoreApplication::translate("SheetCommands", "CSV (*.csv)|*.csv");
    dialog.DefaultExt = QStringLiteral("csv");
    dialog.FileName = suggested;
    dialog.Flags = kSaveFlags;
    return dialog.ShowSave();
}

void saveCsv(QWidget* owner, const QString& path, const QByteArray& bytes)
{
    if (!SafeFile::write(path, path + QStringLiteral(".tmp"), bytes, false))
        showMessage(Msg::tr(SheetText::kNotSaved), owner);
}

// A name for a file: characters a file name cannot hold become blanks.
QString fileNameFor(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            c = u' ';
    // Trimming follows the replacement, so blanks it made at the ends go too: "/Unit 1/2" becomes
    // "Unit 1 2", while "//" ends up empty and falls back to "List".
    out = out.trimmed();
    return out.isEmpty() ? QStringLiteral("List") : out;
}

} // namespace

QString sheetFilter()
{
    return QCoreApplication::translate(
        "SheetCommands", "Spreadsheets (*.ods;*.xlsx;*.csv;*.tsv;*.txt)|*.ods;*.xlsx;*.csv;*.tsv;*.txt|"
                         "All Files (*)|*");
}

int importAsNewList(QWidget* owner, CommonDialog& dialog)
{
    Module1& m = module1();
    if (m.settings.boolLockEditor || !m.doc.boolFileOpen)
        return -1;
    // intLastList() is an index, so with a limit of 10 a last index of 9 means ten lists, and the
    // import stops before asking for a file.
    if (m.doc.intLastList() >= kMaxCreatedLists - 1) {
        showMessage(Msg::tr(SheetText::kNoMoreLists), owner);
        return -1;
    }
    QString path;
    // Read before the new list exists, so a cancelled dialog or an unusable sheet leaves no empty
    // list behind.
    const std::optional<CardImport::Cards> cards = pickCards(owner, dialog, &path);
    if (!cards)
        return -1;
    // The new-list window names the first list and adds it, empty.
    // The file's name; one the quiz file cannot hold is kept beside it.
    if (!askNewList(owner, QFileInfo(path).completeBaseName()))
        return -1;
    // Taken before the append, which may add further lists and so move intLastList() past the one
    // just named.
    const int first = m.doc.intLastList();
    CardImport::Outcome out = CardImport::appendToList(m.doc, first, cards->cards);
    for (CardImport::Placement& p : out.placed)
        p.name = shownListName(m.doc, p.list);
    // Rows the reader dropped join those the append left out: 3 and 2 are reported as 5.
    out.leftOut += cards->notRead;
    showMessage(CardImport::describe(out, cards->headingSkipped), owner);
    return first;
}

bool importIntoList(QWidget* owner, CommonDialog& dialog, int list)
{
    Module1& m = module1();
    // The editor lock stops imports because they change the document; exportList and
    // printWorksheet only read it and do not check the lock.
    if (m.settings.boolLockEditor || !m.doc.boolFileOpen || list < 0 || list > m.doc.intLastList())
        return false;
    QString path;
    const std::optional<CardImport::Cards> cards = pickCards(owner, dialog, &path);
    if (!cards)
        return false;
    CardImport::Outcome out = CardImport::appendToList(m.doc, list, cards->cards);
    out.leftOut += cards->notRead;
    showMessage(CardImport::describe(out, cards->headingSkipped), owner);
    return out.total() > 0;
}

void exportList(QWidget* owner, CommonDialog& dialog, int list)
{
    const Module1& m = module1();
    if (!m.doc.boolFileOpen || list < 0 || list > m.doc.intLastList())
        return;
    const QuizList& l = m.doc.list(list);
    if (!pickSaveName(dialog, QCoreApplication::translate("SheetCommands", "Export List"),
                      fileNameFor(shownListName(m.doc, l.strListName)) + QStringLiteral(".csv")))
        return;
    saveCsv(owner, dialog.FileName, CsvExport::listCsv(l, true));
}

void exportResults(QWidget* owner, CommonDialog& dialog)
{
    const Module1& m = module1();
    if (!m.doc.boolFileOpen)
        return;
    // Only the last extension is dropped, so "unit.2.abc" suggests "unit.2 results.csv"; an empty
    // file name gives "List results.csv".
    const QString base = QFileInfo(m.doc.strQuizFile).completeBaseName();
    if (!pickSaveName(dialog, QCoreApplication::translate("SheetCommands", "Export Results"),
                      fileNameFor(base) + QStringLiteral(" results.csv")))
        return;
    saveCsv(owner, dialog.FileName, CsvExport::resultsCsv(m.doc, m.roster, true));
}

void printWorksheet(QWidget* /*owner*/, CommonDialog& dialog, int list, Worksheet::Kind kind)
{
    const Module1& m = module1();
    if (!m.doc.boolFileOpen || list < 0 || list > m.doc.intLastList())
        return;
    dialog.Flags = CommonDialog::PDHidePrintToFile | CommonDialog::PDReturnDC | CommonDialog::PDNoPageNums;
    dialog.DialogTitle = QCoreApplication::translate("SheetCommands", "Print Worksheet");
    // Cancel and printing errors end the print without a word, as the
    // results report's print does.
    if (!dialog.ShowPrinter())
        return;
    QPrinter* printer = dialog.printer();
    if (!printer || !printer->isValid())
        return;
    printer->setDocName(shownListName(m.doc, list));
    // A count of 0 or less is raised to 1.
    printer->setCopyCount(std::max(1, dialog.Copies));
    // The document is owned here and may go at return, since print() has finished drawing the
    // pages by then.
    const std::unique_ptr<QTextDocument> sheet = Worksheet::build(m.doc, list, kind);
    sheet->print(printer);
}

void addContextMenu(QWidget* target, QLabel* hoverLabel, std::vector<MenuCommand> commands)
{
    // A QTextEdit is also a scroll area, so a text box sets both pointers, a list view only area,
    // and a plain widget neither.
    auto* edit = qobject_cast<QTextEdit*>(target);
    auto* area = qobject_cast<QAbstractScrollArea*>(target);
    // The commands are copied in because the menu opens long after this call returns. The label is
    // held as a bare pointer, so it must outlive the target's use of the menu.
    auto popup = [target, edit, area, hoverLabel, commands](QPoint local, bool fromKeyboard) {
        // A text box keeps its own entries (cut, copy, paste) above ours.
        QMenu* menu = edit ? edit->createStandardContextMenu(local) : new QMenu(target);
        menu->setObjectName(target->objectName() + QStringLiteral("Menu"));
        menu->setAccessibleName(QCoreApplication::translate("SheetCommands", "Commands"));
        menu->setToolTipsVisible(true);
        if (edit)
            menu->addSeparator();
        for (const MenuCommand& c : commands) {
            QAction* a = menu->addAction(c.caption);
            a->setObjectName(c.objectName);
            // Asked for at each opening, so the text can follow the current state.
            const QString text = c.hover();
            a->setToolTip(text);
            a->setStatusTip(text);
            QObject::connect(a, &QAction::hovered, menu, [a, hoverLabel] {
                if (hoverLabel)
                    hoverLabel->setText(a->toolTip());
            });
            QObject::connect(a, &QAction::triggered, menu, c.run);
        }
        // For scroll areas the request position, the cursor rectangle and the item rectangle are
        // all in viewport coordinates, so mapping from the target itself would shift the menu by
        // its frame.
        QWidget* surface = area ? area->viewport() : target;
        QAction* chosen = nullptr;
        // The commands are the last actions in the menu: with 10 entries before 3 commands, 13 - 3
        // gives index 10, the first command. An empty list would give an index past the end, hence
        // the check.
        if (fromKeyboard && !commands.empty()) {
            // From the keyboard the menu opens with its first command
            // highlighted, so arrow keys and access keys work at once.
            menu->setActiveAction(menu->actions().at(menu->actions().size() - int(commands.size())));
        }
        chosen = menu->exec(surface->mapToGlobal(local));
        (void)chosen;
        // A chosen command runs inside exec(), so the label is cleared after it has finished.
        if (hoverLabel)
            hoverLabel->clear();
        // Each opening builds a new menu; without this they would pile up.
        menu->deleteLater();
    };
    // With this policy Qt emits the signal handled below instead of opening a text box's standard
    // menu itself.
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(target, &QWidget::customContextMenuRequested, target,
                     [popup](const QPoint& p) { popup(p, false); });
    // Shift+F10 opens it too, as on other desktops; the Menu key comes in as
    // a context menu request by itself.
    auto* shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), target);
    // Fires only while the target itself has focus, so several widgets in one window can each have
    // this key without clashing.
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, target, [target, edit, area, popup] {
        // Fallback near the top left corner, for a plain widget or a view with no current item.
        QPoint at(8, 8);
        if (edit)
            at = edit->cursorRect().bottomRight();
        else if (auto* view = qobject_cast<QAbstractItemView*>(area); view && view->currentIndex().isValid())
            at = view->visualRect(view->currentIndex()).center();
        popup(at, true);
    });
}

} // namespace SheetCommands
