#include "ListNameDialog.h"

#include "CodePage.h"
#include "MessageWindow.h"
#include "QuizDocument.h"

#include <QLabel>
#include <QLineEdit>

ListNameDialog::ListNameDialog(QWidget* owner, const QString& caption, int widthTwips,
                               int heightTwips, const QString& labelName, const QString& nameHover)
    : CramdeckDialog(owner, caption, widthTwips, heightTwips)
{
    cmdOK = new PictureButton(QStringLiteral("cmdOK"), QStringLiteral("&Okay"), QStringLiteral("okay"), this);
    cmdOK->setGeometry(twipsRect(120, 120, 852, 852));
    cmdCancel = new PictureButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"),
                                  QStringLiteral("cancel"), this);
    cmdCancel->setGeometry(twipsRect(120, 960, 852, 852));
    setDefaultButton(cmdOK);
    setCancelButton(cmdCancel);

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(QStringLiteral("List name"));
    txtName->setGeometry(twipsRect(1080, 960, 4692, 288));

    m_label = boldLabel(this, labelName, twipsRect(1080, 240, 4692, 612));
    m_label->setAccessibleName(QStringLiteral("Hint"));

    addHover(cmdOK, m_label, [] { return QStringLiteral("I like it like that!"); });
    addHover(cmdCancel, m_label, [] { return QStringLiteral("Forget it."); });
    addHover(txtName, m_label, [nameHover] { return nameHover; });
    connect(cmdCancel, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);

    // The name box first, then Okay and Cancel.
    setTabOrder(txtName, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtName->setFocus();
}

bool listNameTaken(const QuizDocument& doc, const QString& name)
{
    for (const QuizList& list : doc.lists)
        if (list.strListName == name)
            return true;
    return false;
}

bool listNameStorable(const QString& name)
{
    return CodePage::canEncode(name);
}

QString listNameUnstorableMessage()
{
    return twoLines(kListNameUnstorable1, kListNameUnstorable2);
}
