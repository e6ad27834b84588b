// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmDel.h"

#include "SharedState.h"

#include <QLabel>

frmDel::frmDel(QWidget* owner) : CramdeckDialog(owner, QStringLiteral("Confirm Delete"), 3744, 1920)
{
    setObjectName(QStringLiteral("frmDel"));
    using namespace kit;
    build(this, {
                    {.name = "cmdYes",
                     .kind = Kind::PictureButton,
                     .caption = "&Yes",
                     .place = {120, 120},
                     .icon = "yes",
                     .into = cmdYes},
                    {.name = "cmdNO",
                     .kind = Kind::PictureButton,
                     .caption = "&No",
                     .place = {120, 960},
                     .icon = "no",
                     .into = cmdNO},
                    {.name = "lblYN", .kind = Kind::Message, .place = {1080, 240, 2532, 1572}, .into = lblYN},
                });
    setDefaultButton(cmdYes);
    setCancelButton(cmdNO);
    QString text = module1().strMessage;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblYN->setText(text);
    // Read with the window's title when it opens, before "Yes".
    setAccessibleDescription(text);
    connect(cmdYes, &QPushButton::clicked, this, [this] {
        module1().boolDeleteOK = true;
        closeWindow();
    });
    connect(cmdNO, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    cmdYes->setFocus();
}

bool confirmDelete(const QString& question, QWidget* owner)
{
    Module1& m = module1();
    m.boolDeleteOK = false;
    m.strMessage = question;
    frmDel dlg(owner);
    dlg.exec();
    return m.boolDeleteOK;
}
