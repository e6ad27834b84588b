// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Password.h"
#include "WindowKit.h"

#include <utility>
#include <vector>

struct OptionRow;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The options window: quiz rules and style, the password lock, the student
// roster and the clearing of mistake marks. Every box writes its flag at once.
class frmOptions : public CramdeckDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* owner);
    ~frmOptions() override;

    // Enables or disables the advanced controls and refills cboClear.
    void setAdvancedFeatures(bool enabled);
    bool boolIsPassword() const { return m_lock.boolIsPassword(); }
    bool boolPassOnce() const { return m_lock.boolPassOnce(); }

    QPushButton* cmdOkay;
    QPushButton* cmdAbout;
    QPushButton* cmdHelp;
    QLabel* lblOptions;
    QGroupBox* frmQuizStyle;
    QRadioButton* optOverUnder;
    QRadioButton* optSideBySide;
    QLabel* Label1;
    QLineEdit* txtPassword;
    QPushButton* cmdNewPassword;
    QLabel* lblStudentName;
    QComboBox* cboStudents;
    QComboBox* cboClear;
    QComboBox* cboLanguage;
    QPushButton* cmdGoClear;
    QPushButton* cmdViewResults;
    QPushButton* cmdNewStudent;
    QPushButton* cmdRemoveStudent;

private:
    QMetaObject::Connection m_focusWatch;
    void load();
    void cmdOkay_Click();
    void cmdViewResults_Click();
    void txtPassword_Change();
    // The notice that a new password comes into force, once per opening.
    void showPasswordNotice();
    void passwordBoxLeft();
    void cmdNewPassword_Click();
    void cmdNewStudent_Click();
    void cmdRemoveStudent_Click();
    void cmdGoClear_Click();
    void cboClear_Change();
    int selectedStudentSlot() const;

    PasswordLock m_lock;
    // The lists of numbers, stored at Done when right; a wrong one says so
    // and keeps the window open with the teacher's text in its field.
    bool listFieldsAreRight();

    // The control of every option row the window shows.
    std::vector<std::pair<const OptionRow*, QWidget*>> m_optionBoxes;
};

// Starts the help viewer on the help file (as an argument list, never
// through a shell); when it cannot be started, says so over owner.
void openHelp(QWidget* owner, const QString& viewer, const QString& helpFile);
// The viewer beside the program and the help file in the program directory.
void openProgramHelp(QWidget* owner);
