#pragma once
#include "CommonDialog.h"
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

private:
    void load();
    void cmdOpenFile_Click();
    void cmdNewFile_Click();
    void cmdNewList_Click();
    void chooseList();
    void cmdCancel_Click();
    void highlight(int row);
    void restoreFileName(const QString& previous);
    void buildSheetMenu();
    void importSheet();
};

// Shows the loader modally over owner.
void showLoader(QWidget* owner);
