#include "frmAddStudent.h"

#include "MessageWindow.h"
#include "Roster.h"
#include "SharedState.h"

#include <QLabel>
#include <QLineEdit>

frmAddStudent::frmAddStudent(QWidget* owner) : CramdeckDialog(owner, QStringLiteral("New Student"), 4680, 2040)
{
    setObjectName(QStringLiteral("frmAddStudent"));
    cmdOK = new PictureButton(QStringLiteral("cmdOK"), QStringLiteral("&Okay"), QStringLiteral("okay"), this, 120, 120);
    cmdCancel =
        new PictureButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), QStringLiteral("cancel"), this, 120, 1080);
    setDefaultButton(cmdOK);
    setCancelButton(cmdCancel);

    lblRename = boldLabel(this, QStringLiteral("lblRename"), twipsRect(1140, 240, 3420, 540));

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(QStringLiteral("Student Name"));
    txtName->setGeometry(twipsRect(1140, 1200, 3420, 420));

    addHover(cmdOK, lblRename, [] { return QStringLiteral("I like it like that!"); });
    addHover(cmdCancel, lblRename, [] { return QStringLiteral("Forget it."); });
    addHover(txtName, lblRename, [] { return QStringLiteral("Type new Student Name here."); });

    connect(cmdOK, &QPushButton::clicked, this, &frmAddStudent::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    txtName->setFocus();
}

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
    roster.strStudent[size_t(roster.intStudent)] = name;
    closeWindow();
}
