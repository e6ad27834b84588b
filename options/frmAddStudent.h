// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "WindowKit.h"

class QLabel;
class QLineEdit;

// Asks for a new student's name and stores it in the roster slot it was given.
class frmAddStudent : public CramdeckDialog {
    Q_OBJECT
public:
    frmAddStudent(QWidget* owner, int slot);
    // A name was stored.
    bool added() const { return m_added; }
    QLabel* lblRename;
    QLineEdit* txtName;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void cmdOK_Click();
    int m_slot;
    bool m_added = false;
};

// Shows frmAddStudent modally over owner for a free slot; true when a name
// was stored in it.
bool askNewStudent(QWidget* owner, int slot);
