// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "WindowKit.h"

class QLabel;
class QLineEdit;

// Asks for the password once more; boolPasswordOK tells whether it matched.
class frmChangePassword : public CramdeckDialog {
    Q_OBJECT
public:
    frmChangePassword(QWidget* owner, const QString& prompt);
    QLabel* lblPasswordText;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

// The protocol: boolPasswordOK = false, frmChangePassword shown modally over
// owner; returns boolPasswordOK.
bool askOldPassword(QWidget* owner, const QString& prompt);
