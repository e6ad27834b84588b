#include "frmChangePassword.h"

#include "Password.h"
#include "SharedState.h"

#include <QLabel>
#include <QLineEdit>

frmChangePassword::frmChangePassword(QWidget* owner, const QString& prompt)
    : CramdeckDialog(owner, QStringLiteral("Delete Password"), 4680, 2040)
{
    setObjectName(QStringLiteral("frmChangePassword"));
    cmdOK = new PictureButton(QStringLiteral("cmdOK"), QStringLiteral("&Okay"), QStringLiteral("okay"), this, 120, 120);
    cmdCancel =
        new PictureButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), QStringLiteral("cancel"), this, 120, 1080);
    setDefaultButton(cmdOK);
    setCancelButton(cmdCancel);

    lblPasswordText = boldLabel(this, QStringLiteral("lblPasswordText"), twipsRect(1140, 240, 3420, 540));
    lblPasswordText->setText(prompt);

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setAccessibleName(prompt);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    txtPassword->setFont(boldFont(12));
    txtPassword->setGeometry(twipsRect(1140, 1140, 3420, 480));
    lblPasswordText->setBuddy(txtPassword);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        Module1& m = module1();
        if (passwordMatches(txtPassword->text(), m.settings.strPassword))
            m.boolPasswordOK = true;
        closeWindow();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    txtPassword->setFocus();
}

bool askOldPassword(QWidget* owner, const QString& prompt)
{
    Module1& m = module1();
    m.boolPasswordOK = false;
    frmChangePassword dlg(owner, prompt);
    dlg.exec();
    return m.boolPasswordOK;
}
