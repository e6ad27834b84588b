// SPDX-License-Identifier: GPL-3.0-or-later
// Hover texts under the pointer as a desktop delivers it: the move goes to
// the window, reaches the control under the pointer, and whatever the control
// does not use is passed on to the window behind it.
#include "Ui.h"
#include "frmMain.h"

#include <QWindow>

#include <gtest/gtest.h>

namespace {

void pointerTo(QWidget& window, QWidget* over, QPoint at)
{
    const QPoint p = over->mapTo(&window, at);
    QTest::mouseMove(window.windowHandle(), p + QPoint(1, 1));
    QTest::mouseMove(window.windowHandle(), p);
    QApplication::processEvents();
}

} // namespace

TEST(PointerHover, TextStaysWhileThePointerRestsOnTheButton)
{
    frmMain w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* open = ui::findNamed(&w, QStringLiteral("cmdList"));
    pointerTo(w, open, open->rect().center());
    EXPECT_EQ(ui::labelText(&w, QStringLiteral("lblList")),
              QStringLiteral("Open a Quiz List. (Do this first)"));

    // Onto a label: labels react to nothing, so the text stands.
    auto* label = ui::findNamed(&w, QStringLiteral("lblQuit"));
    pointerTo(w, label, label->rect().center());
    EXPECT_EQ(ui::labelText(&w, QStringLiteral("lblList")),
              QStringLiteral("Open a Quiz List. (Do this first)"));

    // The bare window below the labels clears it.
    pointerTo(w, &w, QPoint(w.width() - 4, w.height() - 4));
    EXPECT_EQ(ui::labelText(&w, QStringLiteral("lblList")), QString());
}
