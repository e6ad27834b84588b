// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListNameDialog.h"

#include "CodePage.h"
#include "MessageWindow.h"
#include "QuizDocument.h"

#include <QLabel>
#include <QLineEdit>

// Lays out the window in which a list is given a name and supplies the tests such a name has to
// pass. The constructor builds the controls from one table, which stores each control in a member
// through its into field, so the steps after build can use them. Cancel closes the window here,
// while Okay is only made the default button. The free functions judge a name without changing the
// document.
ListNameDialog::ListNameDialog(QWidget* owner, const QString& caption, int widthTwips, int heightTwips,
                               const QString& labelName, const QString& nameHover)
    : CramdeckDialog(owner, caption, widthTwips, heightTwips)
{
    using namespace kit;
    // The name box first, then Okay and Cancel.
    build(this,
          {
              {.name = "txtName",
               .kind = Kind::TextBox,
               .place = {1080, 960, 4692, 288},
               .hint = [nameHover] { return nameHover; },
               .accessible = QT_TR_NOOP("List name"),
               .into = txtName},
              {.name = "cmdOK",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Okay"),
               .place = {120, 120},
               .hint = QT_TR_NOOP("I like it like that!"),
               .icon = "okay",
               .into = cmdOK},
              {.name = "cmdCancel",
               .kind = Kind::PictureButton,
               .caption = QT_TR_NOOP("&Cancel"),
               .place = {120, 960},
               .hint = QT_TR_NOOP("Forget it."),
               .icon = "cancel",
               .into = cmdCancel},
              {.name = "lblHint", .kind = Kind::HintLabel, .place = {1080, 240, 4692, 612}, .into = m_label},
          });
    // The label's object name is the caller's choice; m_label can be used only once build has
    // filled it in.
    m_label->setObjectName(labelName);
    setDefaultButton(cmdOK);
    setCancelButton(cmdCancel);
    connect(cmdCancel, &QPushButton::clicked, this, &CramdeckDialog::closeWindow);
    txtName->setFocus();
}

bool listNameTaken(const QuizDocument& doc, const QString& name)
{
    // The first exact match settles it; a document without lists has no name taken.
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
