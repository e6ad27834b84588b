// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAddStudent.h"

#include "MessageWindow.h"
#include "Roster.h"
#include "SharedState.h"

#include <QLabel>
#include <QLineEdit>

frmAddStudent::frmAddStudent(QWidget* owner, int slot)
    : CramdeckDialog(owner, tr("New Student"), 4680, 2040), m_slot(slot)
{
    setObjectName(QStringLiteral("frmAddStudent"));
    using namespace kit;
    // Building comes first: it fills the control pointers given as .into, which the calls below
    // use.
    build(this, {
                    {.name = "cmdOK",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("&Okay"),
                     .place = {120, 120},
                     .hint = QT_TR_NOOP("I like it like that!"),
                     .icon = "okay",
                     .into = cmdOK},
                    {.name = "cmdCancel",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("&Cancel"),
                     .place = {120, 1080},
                     .hint = QT_TR_NOOP("Forget it."),
                     .icon = "cancel",
                     .into = cmdCancel},
                    {.name = "lblRename",
                     .kind = Kind::HintLabel,
                     .place = {1140, 240, 3420, 540},
                     .into = lblRename},
                    {.name = "txtName",
                     .kind = Kind::TextBox,
                     .place = {1140, 1200, 3420, 420},
                     .hint = QT_TR_NOOP("Type new Student Name here."),
                     .accessible = QT_TR_NOOP("Student Name"),
                     .into = txtName},
                });
    setDefaultButton(cmdOK);
    setCancelButton(cmdCancel);

    connect(cmdOK, &QPushButton::clicked, this, &frmAddStudent::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    txtName->setFocus();
}

// A refused name leaves the window open for another try. An empty one is refused without a
// message, other refusals are explained over this window, and only an accepted name reaches the
// roster slot.
void frmAddStudent::cmdOK_Click()
{
    StudentRoster& roster = module1().roster;
    const QString name = txtName->text();
    const NameCheck check = checkNewStudentName(name, roster);
    if (check == NameCheck::Empty)
        return;
    if (check != NameCheck::Accept) {
        showMessage(nameCheckMessage(check), this);
        return;
    }
    setStudentName(roster, m_slot, name);
    // Set only after the name has gone to the roster, as askNewStudent() reports this flag once
    // exec() returns.
    m_added = true;
    closeWindow();
}

// The slot is neither chosen nor checked for being free here, so the caller must do that first.
// Cancelling leaves the flag at its initial false and the roster untouched.
bool askNewStudent(QWidget* owner, int slot)
{
    frmAddStudent dlg(owner, slot);
    dlg.exec();
    return dlg.added();
}
