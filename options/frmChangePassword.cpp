// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmChangePassword.h"

#include "Password.h"
#include "SharedState.h"

#include <QLabel>
#include <QLineEdit>

frmChangePassword::frmChangePassword(QWidget* owner, const QString& prompt)
    : CramdeckDialog(owner, tr("Delete Password"), 4680, 2040)
{
    setObjectName(QStringLiteral("frmChangePassword"));
    using namespace kit;
    build(this, {
                    {.name = "txtPassword",
                     .kind = Kind::PasswordBox,
                     .place = {1140, 1140, 3420, 480},
                     .accessible = QT_TR_NOOP("Old password"),
                     .boldPoints = 12,
                     .into = txtPassword},
                    {.name = "cmdOK",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("&Okay"),
                     .place = {120, 120},
                     .icon = "okay",
                     .into = cmdOK},
                    {.name = "cmdCancel",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("&Cancel"),
                     .place = {120, 1080},
                     .icon = "cancel",
                     .into = cmdCancel},
                    {.name = "lblPasswordText",
                     .kind = Kind::Message,
                     .place = {1140, 240, 3420, 540},
                     .buddy = "txtPassword",
                     .into = lblPasswordText},
                });
    setDefaultButton(cmdOK);
    setCancelButton(cmdCancel);
    // Shown as given: the caller passes text that is already translated, unlike the table's
    // captions, which are only marked for translation.
    lblPasswordText->setText(prompt);
    // The prompt is what the box asks for.
    kit::setAccessibleDescription(txtPassword, prompt);

    // Okay closes the window whether or not the password matched, so each opening allows one try.
    // A wrong entry shows no message here; it just leaves m_matched false.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // Compared with the stored password as it stands when Okay is pressed, not with a copy
        // taken at opening.
        if (passwordMatches(txtPassword->text(), module1().settings.strPassword))
            m_matched = true;
        closeWindow();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    txtPassword->setFocus();
}

// False covers both a wrong password and a cancelled window; the caller cannot tell them apart.
// The stored password is only read here, so deleting it is left to the caller.
bool askOldPassword(QWidget* owner, const QString& prompt)
{
    frmChangePassword dlg(owner, prompt);
    dlg.exec();
    return dlg.boolPasswordOK();
}
