// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmDel.h"

#include <QLabel>

// Puts a yes/no question in a modal window and returns the answer as a bool. confirmDelete makes
// the window on the stack, runs it, and reads the answer after exec has returned. That answer
// starts as false and is set in the Yes handler alone, so closing the window in another way counts
// as No.
frmDel::frmDel(QWidget* owner, const QString& question)
    : CramdeckDialog(owner, tr("Confirm Delete"), 3744, 1920)
{
    setObjectName(QStringLiteral("frmDel"));
    using namespace kit;
    build(this, {
                    {.name = "cmdYes",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("&Yes"),
                     .place = {120, 120},
                     .icon = "yes",
                     .into = cmdYes},
                    {.name = "cmdNO",
                     .kind = Kind::PictureButton,
                     .caption = QT_TR_NOOP("&No"),
                     .place = {120, 960},
                     .icon = "no",
                     .into = cmdNO},
                    {.name = "lblYN", .kind = Kind::Message, .place = {1080, 240, 2532, 1572}, .into = lblYN},
                });
    setDefaultButton(cmdYes);
    setCancelButton(cmdNO);
    QString text = question;
    // Done before both uses below, so the label and the screen reader get the same line breaks.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblYN->setText(text);
    // Read with the window's title when it opens, before "Yes".
    setAccessibleDescription(text);
    connect(cmdYes, &QPushButton::clicked, this, [this] {
        // Set before closing, because confirmDelete reads it as soon as exec returns.
        m_yes = true;
        closeWindow();
    });
    connect(cmdNO, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    cmdYes->setFocus();
}

bool confirmDelete(const QString& question, QWidget* owner)
{
    frmDel dlg(owner, question);
    dlg.exec();
    return dlg.boolDeleteOK();
}
