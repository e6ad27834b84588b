// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SheetText.h"
#include "Worksheet.h"

#include <QString>

#include <functional>
#include <vector>

class CommonDialog;
class QLabel;
class QWidget;

// The spreadsheet commands of the loader and the editor: cards from a
// sheet, a list to CSV, the results to CSV, a worksheet to the printer.
// Each reports in the program's words and changes nothing when it fails.
namespace SheetCommands {

// The file dialog's filter for spreadsheets.
QString sheetFilter();

// Reads a sheet chosen in the file dialog into new lists: the first is
// named in the new-list window (the file's name offered), the rest after
// it. Returns the index of the first new list, or -1 when nothing changed.
int importAsNewList(QWidget* owner, CommonDialog& dialog);

// Reads a sheet chosen in the file dialog onto the end of list, then into
// new lists named after it. Returns true when cards were added.
bool importIntoList(QWidget* owner, CommonDialog& dialog, int list);

// Saves list as CSV under a name chosen in the file dialog.
void exportList(QWidget* owner, CommonDialog& dialog, int list);

// Saves every named student's scores as CSV under a chosen name.
void exportResults(QWidget* owner, CommonDialog& dialog);

// Prints list as a worksheet through the printer dialog.
void printWorksheet(QWidget* owner, CommonDialog& dialog, int list, Worksheet::Kind kind);

// A command of a context menu: its caption (with an access key), its hover
// text, and what it does.
struct MenuCommand {
    QString objectName;
    QString caption;
    std::function<QString()> hover;
    std::function<void()> run;
};

// Gives target a context menu of commands, opened with the right mouse
// button, the Menu key or Shift+F10; a text box keeps its own editing
// entries above them. While an entry is highlighted its hover text shows in
// hoverLabel (when given) and as its tool tip.
void addContextMenu(QWidget* target, QLabel* hoverLabel, std::vector<MenuCommand> commands);

} // namespace SheetCommands
