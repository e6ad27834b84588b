// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ListNameDialog.h"

// Asks for the name of a new list and adds it to the document; an empty name
// does nothing and a name already used is refused. The answer goes to
// boolNewListOK.
class frmNewList : public ListNameDialog {
    Q_OBJECT
public:
    explicit frmNewList(QWidget* owner);
    QLabel* lblNewQuiz;

private:
    void cmdOK_Click();
};

// The protocol: boolNewListOK = false, frmNewList shown modally over owner
// (with suggested in the name box, selected); returns boolNewListOK.
bool askNewList(QWidget* owner, const QString& suggested = QString());
