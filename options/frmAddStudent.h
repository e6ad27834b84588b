// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "WindowKit.h"

class QLabel;
class QLineEdit;

// Asks for a new student's name and stores it in slot intStudent.
class frmAddStudent : public CramdeckDialog {
    Q_OBJECT
public:
    explicit frmAddStudent(QWidget* owner);
    QLabel* lblRename;
    QLineEdit* txtName;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void cmdOK_Click();
};
