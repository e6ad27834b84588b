// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ListNameDialog.h"

// Asks for the name of a new list and adds it to the document; an empty name
// does nothing and a name already used is refused.
class frmNewList : public ListNameDialog {
    Q_OBJECT
public:
    explicit frmNewList(QWidget* owner);
    QLabel* lblNewQuiz;
    // A list was added.
    bool boolNewListOK() const { return m_added; }

private:
    void cmdOK_Click();
    bool m_added = false;
};

// Shows frmNewList modally over owner (with suggested in the name box,
// selected); true when a list was added.
bool askNewList(QWidget* owner, const QString& suggested = QString());
