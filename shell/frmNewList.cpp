// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmNewList.h"
#include "ListMetadata.h"

#include "MessageWindow.h"
#include "SharedState.h"

#include <QLineEdit>

// Takes a name for a new list and adds that list at the end of the shared document. askNewList
// runs the window and returns whether cmdOK_Click got as far as adding one. An empty or taken name
// leaves the window open, so another can be typed.
frmNewList::frmNewList(QWidget* owner)
    : ListNameDialog(owner, tr("New Quiz List"), 5892, 1896, QStringLiteral("lblNewQuiz"),
                     tr("Type new List name here."))
{
    setObjectName(QStringLiteral("frmNewList"));
    lblNewQuiz = m_label;
    connect(cmdOK, &QPushButton::clicked, this, &frmNewList::cmdOK_Click);
}

void frmNewList::cmdOK_Click()
{
    const QString name = txtName->text();
    if (name.isEmpty())
        return;
    Module1& m = module1();
    // Names the quiz file would keep alike are one name to other programs.
    if (listNameTaken(m.doc, storedListName(name))) {
        showMessage(tr("You already have a List with that Name."), this);
        return;
    }
    addQuizList(m.doc, name);
    // The new list is the last one, so its index is intLastList() read after the add.
    setListName(m.doc, m.doc.intLastList(), name);
    m_added = true;
    closeWindow();
}

bool askNewList(QWidget* owner, const QString& suggested)
{
    frmNewList dlg(owner);
    if (!suggested.isEmpty()) {
        dlg.txtName->setText(suggested);
        dlg.txtName->selectAll();
    }
    dlg.exec();
    return dlg.boolNewListOK();
}
