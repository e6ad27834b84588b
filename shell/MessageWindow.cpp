#include "MessageWindow.h"

#include "SharedState.h"

#include <QLabel>

frmMsg::frmMsg(QWidget* owner) : CramdeckDialog(owner, QStringLiteral("Cramdeck"), 3588, 1500)
{
    setObjectName(QStringLiteral("frmMsg"));
    cmdOkay = new PictureButton(QStringLiteral("cmdOkay"), QStringLiteral("&Okay"), QStringLiteral("okay"),
                                this, 120, 120);
    setDefaultButton(cmdOkay);
    lblMsg = boldLabel(this, QStringLiteral("lblMsg"), twipsRect(1080, 120, 2292, 1212));
    // A carriage return starts a new line.
    QString text = module1().strMessage;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblMsg->setText(text);
    setAccessibleDescription(text);
    connect(cmdOkay, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    cmdOkay->setFocus();
}

void showMessage(const QString& text, QWidget* owner)
{
    module1().strMessage = text;
    frmMsg dlg(owner);
    dlg.exec();
}

QString twoLines(const char* first, const char* second)
{
    return QString::fromLatin1(first) + QLatin1Char('\r') + QString::fromLatin1(second);
}
