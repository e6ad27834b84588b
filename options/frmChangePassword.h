// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "WindowKit.h"

class QLabel;
class QLineEdit;

// Asks for the password once more and keeps whether it matched.
class frmChangePassword : public CramdeckDialog {
    Q_OBJECT
public:
    frmChangePassword(QWidget* owner, const QString& prompt);
    QLabel* lblPasswordText;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    // Okay was pressed with the password in the box.
    bool boolPasswordOK() const { return m_matched; }

private:
    bool m_matched = false;
};

// Shows frmChangePassword modally over owner; true when the stored password
// was given.
bool askOldPassword(QWidget* owner, const QString& prompt);
