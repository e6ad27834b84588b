// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "WindowKit.h"

class QLabel;

// The yes/no window before every destructive step; the question comes from
// strMessage and the answer goes to boolDeleteOK.
class frmDel : public CramdeckDialog {
    Q_OBJECT
public:
    explicit frmDel(QWidget* owner);
    QPushButton* cmdYes;
    QPushButton* cmdNO;
    QLabel* lblYN;
};

// The confirmation protocol: boolDeleteOK = false, strMessage = question,
// frmDel shown modally over owner; returns boolDeleteOK.
bool confirmDelete(const QString& question, QWidget* owner);
