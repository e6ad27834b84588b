// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "WindowKit.h"

class QLabel;

// The yes/no window before every destructive step: it asks its question and
// keeps the answer.
class frmDel : public CramdeckDialog {
    Q_OBJECT
public:
    frmDel(QWidget* owner, const QString& question);
    // Yes was pressed.
    bool boolDeleteOK() const { return m_yes; }
    QPushButton* cmdYes;
    QPushButton* cmdNO;
    QLabel* lblYN;

private:
    bool m_yes = false;
};

// Asks question in frmDel, modally over owner; true when Yes was pressed.
bool confirmDelete(const QString& question, QWidget* owner);
