// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "WindowKit.h"

#include <QComboBox>

#include <memory>
#include <optional>

class Announcer;
class CommonDialog;
class QLabel;
class RichTextBox;

// A drop-down list that tells when its list opens.
class EditorComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
Q_SIGNALS:
    void DropDown();
};

// The font name box: only a choice from its list, with the mouse or the
// arrow keys, counts as picking a font; a name typed into it, or set from
// code, does not.
class FontNameBox : public QComboBox {
    Q_OBJECT
public:
    explicit FontNameBox(QWidget* parent);
Q_SIGNALS:
    void Picked();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_fromList = false;
};

class ReadAloudLanguageBox;

// The quiz editor: the current list card by card, with the formatting
// toolbar along the top. Left only through Done, which saves.
class frmEdit : public CramdeckDialog {
    Q_OBJECT
public:
    explicit frmEdit(QWidget* owner);
    ~frmEdit() override;

    QPushButton* cmdLaunch;
    QPushButton* cmdNext;
    QPushButton* cmdPrevious;
    QPushButton* cmdRename;
    QPushButton* cmdNextList;
    QPushButton* cmdDelete;
    QComboBox* cboReadAloudLanguage;
    QPushButton* cmdDone;
    QLabel* lblA;
    QLabel* lblB;
    RichTextBox* rtbA;
    RichTextBox* rtbB;
    RichTextBox* rtbTemp;
    std::unique_ptr<CommonDialog> CommonDialog1;

    FontNameBox* cboFontName;
    EditorComboBox* cboFontSize;
    EditorComboBox* cboFontColor;
    EditorComboBox* cboBackGround;
    QPushButton* cmdBold;
    QPushButton* cmdItalics;
    QPushButton* cmdUnderline;
    QPushButton* cmdStrikethrough;
    QPushButton* cmdNormal;
    QPushButton* cmdLeft;
    QPushButton* cmdCenter;
    QPushButton* cmdRight;
    QPushButton* cmdBullets;
    QPushButton* cmdFont;

    int intRecord() const { return m_intRecord; }
    bool boolLoaded() const { return m_boolLoaded; }

private:
    class KeyPreview;

    void setUpToolbar();
    void load();

    // False when a side is too long for the quiz file: the author was told
    // and stays on the card.
    bool storeCurrentCard();
    void showCurrentCard();
    void showListsForCard();
    void setCaption();
    void showStyleAtCaret();
    RichTextBox* activeBox() const;

    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdNextList_Click();
    void cmdDelete_Click();
    void cmdRename_Click();
    void cmdDone_Click();
    void cmdLaunch_Click();
    bool saveKey(); // false when the shown card could not be stored whole
    void boxGotFocus(bool boxA);
    void buildSheetMenus();

    // Setting a list from code runs its change handling, as a user's choice does.
    void selectEntry(QComboBox* list, int index);
    void runListHandler(QComboBox* list);
    void cboFontSize_Click();
    void cboFontColor_Click();
    void cboBackGround_Click();
    void cboFontColor_DropDown();
    void reformatSelection();
    void toggle(std::optional<bool> (RichTextBox::*get)() const, void (RichTextBox::*set)(bool));
    void cmdNormal_Click();
    void align(int alignment);
    void cmdFont_Click();
    void mirrorBox(RichTextBox* box);

    KeyPreview* m_keyPreview = nullptr;
    ReadAloudLanguageBox* m_readAloudLanguage = nullptr;
    // Tells a screen reader what changes while the focus stays put.
    Announcer* m_announcer = nullptr;
    int m_intRecord = 0;
    bool m_boolLoaded = false;
    bool m_mirroring = false;    // lists follow the card and caret; nothing goes back into the box
    bool m_reformatting = false; // inside a scratch-box step: one mirroring at its end
};

// Shows the editor modally over owner, on the current list of the open file;
// without one there is nothing to edit and nothing opens.
void showEditor(QWidget* owner);
