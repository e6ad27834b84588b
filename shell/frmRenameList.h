// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ListNameDialog.h"

// Renames the current list to whatever is typed, and marks the document
// changed; Cancel changes nothing.
class frmRenameList : public ListNameDialog {
    Q_OBJECT
public:
    explicit frmRenameList(QWidget* owner);
    QLabel* lblRename;
    // Whether Okay took the new name.
    bool renamed() const { return m_renamed; }

private:
    void cmdOK_Click();
    bool m_renamed = false;
};

// Shows frmRenameList modally over owner; true when the list was renamed.
bool renameCurrentList(QWidget* owner);
