#include "MessageWindow.h"

#include "MsgText.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

frmMsg::frmMsg(QWidget* owner, const QString& message) : CramdeckDialog(owner, tr("Cramdeck"), 3588, 1500)
{
    setObjectName(QStringLiteral("frmMsg"));
    using namespace kit;
    build(this,
          {
              {.name = "cmdOkay",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Okay"),
               .place = {120, 120},
               .icon = "okay",
               .into = cmdOkay},
              {.name = "lblMsg", .kind = Kind::Message, .place = {1080, 120, 2292, 1212}, .into = lblMsg},
          });
    setDefaultButton(cmdOkay);
    // A carriage return starts a new line.
    QString text = message;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblMsg->setText(text);
    fitMessage();
    setAccessibleDescription(text);
    connect(cmdOkay, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    cmdOkay->setFocus();
}

void frmMsg::fitMessage()
{
    // The window grows, never shrinks, keeping the margins around the label,
    // so a message longer than its designed box is still shown whole.
    const QRect designed = lblMsg->geometry();
    const int rightMargin = width() - designed.right() - 1;
    const int bottomMargin = height() - designed.bottom() - 1;
    QRect room(0, 0, 1 << 15, 1 << 15);
    if (const QScreen* s = screen())
        room = s->availableGeometry();
    const int widest = room.width() - designed.left() - rightMargin;
    const int tallest = room.height() - designed.top() - bottomMargin;

    // A word wider than the label (a path, say) cannot wrap: widen for it.
    const QFontMetrics fm(lblMsg->font());
    int labelWidth = designed.width();
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : lblMsg->text().split(blanks, Qt::SkipEmptyParts))
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(word) + 2 * lblMsg->margin() + 1);
    labelWidth = std::min(labelWidth, std::max(designed.width(), widest));
    const int labelHeight = std::min(std::max(designed.height(), lblMsg->heightForWidth(labelWidth)),
                                     std::max(designed.height(), tallest));
    if (labelWidth == designed.width() && labelHeight == designed.height())
        return;
    lblMsg->resize(labelWidth, labelHeight);
    setFixedSize(designed.left() + labelWidth + rightMargin, designed.top() + labelHeight + bottomMargin);
}

void showMessage(const QString& text, QWidget* owner)
{
    frmMsg dlg(owner, text);
    dlg.exec();
}

QString twoLines(const char* first, const char* second)
{
    return Msg::tr(first) + QLatin1Char('\r') + Msg::tr(second);
}
