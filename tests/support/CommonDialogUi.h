// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the common dialog's real windows as a user would.
#include "Ui.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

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

// The font window's size box (Qt's chooser names none of its boxes: family,
// style and size come in that order).
inline QLineEdit* fontSizeBox(QWidget* fontWindow)
{
    auto* chooser = child<QFontDialog>(fontWindow, QStringLiteral("fontChooser"));
    const QList<QLineEdit*> edits = chooser ? chooser->findChildren<QLineEdit*>() : QList<QLineEdit*>();
    if (edits.size() < 3) {
        ADD_FAILURE() << "the font window has no size box";
        return nullptr;
    }
    return edits[2];
}

// In the printer window: prints to a PDF file, the one printer an offscreen
// machine is sure to have, with the given number of copies. Press Enter in
// the copies box (or the window's Print) afterwards.
inline void choosePdfPrinter(QWidget* printWindow, const QString& pdf, int copies)
{
    auto* printers = child<QComboBox>(printWindow, QStringLiteral("printers"));
    if (!printers)
        return;
    printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)" comes last
    auto* file = child<QLineEdit>(printWindow, QStringLiteral("filename"));
    if (!file)
        return;
    file->setFocus();
    file->selectAll();
    QTest::keyClicks(file, pdf);
    for (QPushButton* b : printWindow->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Options >>"))
            QTest::keyClick(b, Qt::Key_Space);
    auto* count = child<QSpinBox>(printWindow, QStringLiteral("copies"));
    if (!count)
        return;
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, QString::number(copies));
}

} // namespace ui
