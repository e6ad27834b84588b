#pragma once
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
