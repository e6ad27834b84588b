// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "CommonDialog.h"
#include "QuizRescue.h"
#include "WindowKit.h"

class QLabel;
class QLineEdit;
class QListWidget;

// The quiz loader: opens or creates the quiz file, shows its lists with
// their question counts, adds lists and chooses the one Begin and Edit use.
class frmOpen : public CramdeckDialog {
    Q_OBJECT
public:
    explicit frmOpen(QWidget* owner);

    QPushButton* cmdOpenFile;
    QPushButton* cmdNewFile;
    QPushButton* cmdOpenList;
    QPushButton* cmdNewList;
    QPushButton* cmdCancel;
    QLineEdit* txtFilename;
    QLabel* lblQuizFile;
    QListWidget* lstListnames;
    CommonDialog CommonDialog1;

    // The highlighted entry, -1 when none.
    int highlighted() const;

    // Opens path as Open does once the file dialog has given it: the same
    // messages, and the first list highlighted.
    void openQuizFile(const QString& path);

private:
    // The file box's hint: what is open, and whether it can be saved there.
    QString fileHint(bool open) const;
    void showWriteBlock();
    void load();
    // The document's lists and file as they are now, after a save took in
    // another computer's changes; highlightName's list stays highlighted.
    void showDocument(const QString& highlightName);
    QString highlightedName() const;
    void cmdOpenFile_Click();
    void cmdNewFile_Click();
    void cmdNewList_Click();
    void chooseList();
    void cmdCancel_Click();
    void highlight(int row);
    void restoreFileName(const QString& previous);
    void buildSheetMenu();
    void importSheet();
    WriteBlock m_block = WriteBlock::None;
};

// Shows the loader modally over owner; with a quiz file, the loader opens it
// as soon as it is on screen (a file given at start or dropped on the main
// window).
void showLoader(QWidget* owner, const QString& quizFile = {});
