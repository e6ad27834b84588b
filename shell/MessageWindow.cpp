#include "MessageWindow.h"

#include "SharedState.h"

#include <QLabel>

frmMsg::frmMsg(QWidget* owner) : CramdeckDialog(owner, QStringLiteral("Cramdeck"), 3588, 1500)
{
    setObjectName(QStringLiteral("frmMsg"));
    using namespace kit;
    build(this, {
        {.name = "cmdOkay", .kind = Kind::PictureButton, .caption = "&Okay", .place = {120, 120},
         .icon = "okay", .into = cmdOkay},
        {.name = "lblMsg", .kind = Kind::Message, .place = {1080, 120, 2292, 1212}, .into = lblMsg},
    });
    setDefaultButton(cmdOkay);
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
