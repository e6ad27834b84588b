#pragma once
// Answers the common dialog's real windows as a user would.
#include "Ui.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

// Types text into the file dialog's name box and presses Enter.
inline void typeFileName(QWidget* fileDialog, const QString& text)
{
    auto* edit = child<QLineEdit>(fileDialog, QStringLiteral("fileNameEdit"));
    if (!edit)
        return;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // The completer's list would take the Enter meant for the dialog.
    if (QCompleter* c = edit->completer(); c && c->popup() && c->popup()->isVisible())
        c->popup()->hide();
    QTest::keyClick(edit, Qt::Key_Return);
}

inline std::function<void(QWidget*)> answerFileDialog(const QString& text)
{
    return [text](QWidget* w) { typeFileName(w, text); };
}

// Presses the file, font or printer dialog's Cancel.
inline std::function<void(QWidget*)> cancelDialog()
{
    return [](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape); };
}

// Presses one button of a question box (a warning or "replace it?"), reading its text first.
inline std::function<void(QWidget*)> answerBox(QMessageBox::StandardButton which, QString* seen = nullptr)
{
    return [which, seen](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            ADD_FAILURE() << "not a message box: " << w->windowTitle().toStdString();
            return;
        }
        if (seen)
            *seen = box->text();
        if (QAbstractButton* b = box->button(which))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            ADD_FAILURE() << "the box has no such button";
    };
}

} // namespace ui
