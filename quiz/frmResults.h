// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "WindowKit.h"

#include <memory>

class CommonDialog;
class QPrinter;
class RichTextBox;

// The results window: every named student's score on every list of the open
// quiz, built once when the window opens, to read, print or save as RTF.
class frmResults : public CramdeckDialog {
    Q_OBJECT
public:
    explicit frmResults(QWidget* owner);
    ~frmResults() override;

    QPushButton* cmdOkay;
    QPushButton* cmdPrint;
    QPushButton* cmdSave;
    // Saves the scores as CSV for a mark book.
    QPushButton* cmdExport;
    // Opens the progress charts of the class.
    QPushButton* cmdCharts;
    RichTextBox* rtbDetails;
    std::unique_ptr<CommonDialog> CommonDialog1;

    // The button actions, callable from tests as well.
    void printReport();
    void saveReport();
    // Prints the report k times, each copy its own print job; printing to
    // a file writes copy c (from 2) beside the first as "name-c.ext".
    void printCopies(QPrinter* printer, int copies, bool selectionOnly);

    // The name the save dialog offers: the quiz's base name + " results.rtf".
    static QString suggestedFileName(const QString& quizFile);
    // fileName ending in ".rtf", any case; added when it does not.
    static QString withRtfExtension(const QString& fileName);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildReport();
    // Text as the box shows plain text: never read as RTF, in the code page.
    static QString shownAsPlain(const QString& text);
};
