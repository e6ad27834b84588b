// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmRenameList.h"
#include "ListMetadata.h"

#include "MessageWindow.h"
#include "SharedState.h"

#include <QLineEdit>

frmRenameList::frmRenameList(QWidget* owner)
    : ListNameDialog(owner, tr("Rename Quiz List"), 5904, 1908, QStringLiteral("lblRename"),
                     tr("Type new List Name here."))
{
    setObjectName(QStringLiteral("frmRenameList"));
    lblRename = m_label;
    const QuizDocument& doc = module1().doc;
    if (doc.intList >= 0 && doc.intList <= doc.intLastList())
        txtName->setText(shownListName(doc, doc.intList));
    txtName->selectAll();
    connect(cmdOK, &QPushButton::clicked, this, &frmRenameList::cmdOK_Click);
}

void frmRenameList::cmdOK_Click()
{
    // Taken as typed, an empty name or a taken one too; a name the quiz file
    // cannot hold is kept beside it, its readable form inside.
    QuizDocument& doc = module1().doc;
    if (doc.intList >= 0 && doc.intList <= doc.intLastList()) {
        setListName(doc, doc.intList, txtName->text());
        doc.boolModified = true;
        m_renamed = true;
    }
    closeWindow();
}

bool renameCurrentList(QWidget* owner)
{
    frmRenameList dlg(owner);
    dlg.exec();
    return dlg.renamed();
}
