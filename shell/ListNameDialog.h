// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "SheetText.h"
#include "WindowKit.h"

class QLabel;
class QLineEdit;
struct QuizDocument;

// The shape both list name windows share: Okay and Cancel at the left, the
// name box and the hover label at the right.
class ListNameDialog : public CramdeckDialog {
    Q_OBJECT
public:
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QLineEdit* txtName;

protected:
    ListNameDialog(QWidget* owner, const QString& caption, int widthTwips, int heightTwips,
                   const QString& labelName, const QString& nameHover);
    QLabel* m_label;
};

// Whether a list of doc already has exactly this name (letter case and
// blanks count; nothing is trimmed).
bool listNameTaken(const QuizDocument& doc, const QString& name);

// Whether the quiz file can keep the name as typed: it stores names in the
// 8-bit code page, where other characters would all become "?".
bool listNameStorable(const QString& name);
// The refusal of a name that is not storable, two lines.
QString listNameUnstorableMessage();
