#include "frmDel.h"

#include "SharedState.h"

#include <QLabel>

frmDel::frmDel(QWidget* owner) : CramdeckDialog(owner, QStringLiteral("Confirm Delete"), 3744, 1920)
{
    setObjectName(QStringLiteral("frmDel"));
    cmdYes = new PictureButton(QStringLiteral("cmdYes"), QStringLiteral("&Yes"), QStringLiteral("yes"), this, 120, 120);
    cmdNO = new PictureButton(QStringLiteral("cmdNO"), QStringLiteral("&No"), QStringLiteral("no"), this, 120, 960);
    setDefaultButton(cmdYes);
    setCancelButton(cmdNO);
    lblYN = boldLabel(this, QStringLiteral("lblYN"), twipsRect(1080, 240, 2532, 1572));
    QString text = module1().strMessage;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblYN->setText(text);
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
