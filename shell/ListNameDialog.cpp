#include "ListNameDialog.h"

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

    m_label = new QLabel(this);
    m_label->setObjectName(labelName);
    m_label->setAccessibleName(QStringLiteral("Hint"));
    m_label->setFont(boldFont(9.6));
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setGeometry(twipsRect(1080, 240, 4692, 612));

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
