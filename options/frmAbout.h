// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "WindowKit.h"

class QLabel;

// The program's name, icon and version.
class frmAbout : public CramdeckDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);
    QPushButton* cmdOK;
    QLabel* Picture1;
    QLabel* lblTitle;
    QLabel* lblVersion;
};
