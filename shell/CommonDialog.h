// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QPrinter;
class QWidget;

// The file, font and printer chooser the windows use, over Qt's own dialogs.
// Each Show* returns false when the user cancelled or the dialog failed;
// that ends the caller's step.
class CommonDialog {
public:
    enum FileFlags : int {
        OFNReadOnly = 0x1,
        OFNOverwritePrompt = 0x2,
        OFNHideReadOnly = 0x4,
        OFNNoReadOnlyReturn = 0x8000,
        OFNPathMustExist = 0x800,
        OFNFileMustExist = 0x1000,
    };
    enum FontFlags : int { CFScreenFonts = 0x1, CFPrinterFonts = 0x2, CFEffects = 0x100 };
    enum PrintFlags : int {
        PDSelection = 0x1,
        PDNoPageNums = 0x8,
        PDReturnDC = 0x100,
        PDHidePrintToFile = 0x100000,
    };

    explicit CommonDialog(QWidget* owner);
    ~CommonDialog();

    QString InitDir;
    int Flags = 0;
    QString DialogTitle;
    QString DefaultExt;
    QString Filter; // "Description (*.ext)|*.ext" pairs
    QString FileName;

    QString FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontStrikethru = false;
    bool FontUnderline = false;
    int32_t Color = 0;

    // Copies to print, one print job each: the printer itself is left at one copy.
    int Copies = 1;
    // After ShowPrinter: the printer the user chose.
    QPrinter* printer() const { return m_printer.get(); }
    // After ShowPrinter with PDSelection: whether the user printed the selection only.
    bool printSelectionOnly() const { return m_selectionOnly; }

    // After ShowOpen or ShowSave the current directory is the chosen file's folder.
    bool ShowOpen();
    bool ShowSave();
    bool ShowFont();
    bool ShowPrinter();

    // "Description (*.a;*.b)|*.a;*.b|..." as the name filters of Qt's dialog.
    static QStringList qtFilters(const QString& filter);
    // A file the save dialog refuses with OFNNoReadOnlyReturn.
    static bool isReadOnly(const QString& path);

private:
    bool showFile(bool save);
    QWidget* m_owner;
    std::unique_ptr<QPrinter> m_printer;
    bool m_selectionOnly = false;
};
