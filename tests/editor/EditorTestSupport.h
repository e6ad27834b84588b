// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quiz in a temporary folder and the editor open over it, driven through
// real keys and clicks.
#include "RichTextBox.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmEdit.h"

#include <QAbstractItemView>
#include <QTextEdit>

#include <memory>

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1& m = module1();
        m.colours.fill();
        newQuizDocument(m.doc);
        addQuizList(m.doc, QStringLiteral("Capitals"));
        m.doc.strQuizFile = dir.file(QStringLiteral("quiz.cdk"));
        m.doc.intList = 0;
        m.doc.boolListSelected = true;
    }
    void TearDown() override
    {
        ui::resetModals();
        if (win && win->isVisible())
            win->hide();
    }

    // Questions 1..n of list 0 as plain text "Qj" / "Aj".
    void addQuestions(int n, int list = 0)
    {
        QuizDocument& doc = module1().doc;
        const int16_t keep = doc.intList;
        doc.intList = int16_t(list);
        for (int j = 0; j < n; ++j) {
            appendCard(doc);
            Card& c = doc.currentList().cards.back();
            const QByteArray no = QByteArray::number(doc.currentList().intLastCard());
            c.varQuestion = "Q" + no;
            c.varAnswer = "A" + no;
        }
        doc.intList = keep;
    }

    frmEdit* open()
    {
        win = std::make_unique<frmEdit>(nullptr);
        win->setWindowModality(Qt::ApplicationModal);
        win->show();
        current = win.get();
        EXPECT_TRUE(QTest::qWaitForWindowActive(current));
        return current;
    }

    RichTextBox* box(const char* name) { return ui::child<RichTextBox>(ed(), QString::fromLatin1(name)); }
    QTextEdit* edit(const char* name) { return box(name)->textEdit(); }

    void focusBox(const char* name)
    {
        QTextEdit* e = edit(name);
        if (e->hasFocus())
            return;
        QTest::mouseClick(e->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QTest::qWaitFor([e] { return e->hasFocus(); }, 1000);
    }
    void typeIn(const char* name, const QString& text)
    {
        focusBox(name);
        QTest::keyClick(edit(name), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(edit(name), text);
    }
    // Selects count characters from the start of the box, in one key step
    // when possible so the toolbar mirrors the whole selection at once.
    void selectFromStart(const char* name, int count)
    {
        focusBox(name);
        QTest::keyClick(edit(name), Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < count; ++i)
            QTest::keyClick(edit(name), Qt::Key_Right, Qt::ShiftModifier);
    }
    void selectAll(const char* name)
    {
        focusBox(name);
        QTest::keyClick(edit(name), Qt::Key_A, Qt::ControlModifier);
    }

    // Opens the named list with the mouse and picks the entry with the keys
    // of its open list (a click into a list that has just opened is ignored
    // for a moment, by design).
    void choose(const char* list, int row)
    {
        auto* c = ui::child<QComboBox>(ed(), QString::fromLatin1(list));
        ASSERT_TRUE(c);
        // An editable list opens from its arrow, a drop-down list anywhere.
        const QPoint at = c->isEditable() ? QPoint(c->width() - 6, c->height() / 2) : c->rect().center();
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, at);
        QAbstractItemView* view = c->view();
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 2000)) << list << " did not open";
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }, 2000)) << list << " stayed open";
        ASSERT_EQ(c->currentIndex(), row) << list;
    }
    // After a nested window the box is the one to get the focus back when
    // the editor is active again (the test platform does not reactivate it).
    bool focusReturnsTo(const char* name) { return current->focusWidget() == edit(name); }
    QComboBox* list(const char* name) { return ui::child<QComboBox>(ed(), QString::fromLatin1(name)); }

    QString caption() const { return current->windowTitle(); }
    // The editor the helpers act on: the one opened here, or one opened by
    // the main window.
    frmEdit* ed() const { return current; }

    TempStartDir dir;
    std::unique_ptr<frmEdit> win;
    frmEdit* current = nullptr;
};

// The plain text of a stored side.
inline QString plainText(const QByteArray& side)
{
    RichTextBox b(QStringLiteral("scratch"));
    b.setTextRTF(side);
    return b.Text();
}
