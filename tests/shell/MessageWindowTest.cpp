#include "MessageWindow.h"
#include "SharedState.h"
#include "Ui.h"

#include <QLabel>

#include <gtest/gtest.h>

TEST(MessageWindow, ShowsTwoLinesWrapsAndClosesOnlyWithOkayOrEnter)
{
    bool checked = false;
    ui::expectModal(QStringLiteral("Cramdeck"), [&](QWidget* w) {
        auto* label = ui::child<QLabel>(w, QStringLiteral("lblMsg"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("You must finish\nthe Quiz first."));
        EXPECT_TRUE(label->wordWrap());
        EXPECT_TRUE(label->font().bold());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.6);
        EXPECT_EQ(label->geometry(), twipsRect(1080, 120, 2292, 1212));
        EXPECT_EQ(w->size(), QSize(twips(3588), twips(1500)));
        auto* okay = ui::child<QPushButton>(w, QStringLiteral("cmdOkay"));
        ASSERT_NE(okay, nullptr);
        EXPECT_EQ(okay->text(), QStringLiteral("&Okay"));
        EXPECT_TRUE(okay->isDefault());
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowSystemMenuHint);
        // Escape and a close request leave the window open.
        QTest::keyClick(w, Qt::Key_Escape);
        w->close();
        QApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
        checked = true;
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    });
    showMessage(twoLines("You must finish", "the Quiz first."), nullptr);
    ui::verifyModals();
    EXPECT_TRUE(checked);
    EXPECT_EQ(module1().strMessage, QStringLiteral("You must finish\rthe Quiz first."));
}

TEST(MessageWindow, ALongTextWrapsInsideTheLabel)
{
    ui::expectModal(QStringLiteral("Cramdeck"), [](QWidget* w) {
        auto* label = ui::child<QLabel>(w, QStringLiteral("lblMsg"));
        const QFontMetrics fm(label->font());
        const QRect needed = fm.boundingRect(label->rect(), Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.width(), label->width());
        EXPECT_GT(needed.height(), fm.height()); // more than one line
        ui::click(w, QStringLiteral("cmdOkay"));
    });
    showMessage(QStringLiteral("For Mistake Tracking to work you must select a Student."), nullptr);
    ui::verifyModals();
}
