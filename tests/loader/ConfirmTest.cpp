// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageWindow.h"
#include "SharedState.h"
#include "Ui.h"
#include "WindowKit.h"
#include "frmDel.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {
// Passed to ui::expectModal to name the window a handler waits for, and compared with
// windowTitle() in the layout test.
const QString kConfirm = QStringLiteral("Confirm Delete");
}

// confirmDelete hands back the user's answer, so it returns only once the window is closed. The
// handler that presses the key therefore has to be queued before the call.
TEST(Confirm, EveryQuestionShowsInTheLabelAndYesOrNoAnswers)
{
    // The first row joins its halves with twoLines and expects a line break between them; the
    // others pass through unchanged. Return must give true and Escape false.
    const struct {
        QString question;
        QString shown;
        Qt::Key answer;
        bool yes;
    } rows[] = {
        {twoLines("Are you sure you want", "to delete this one?"),
         QStringLiteral("Are you sure you want\nto delete this one?"), Qt::Key_Return, true},
        {QStringLiteral("Are you sure you wish to Remove this Student?"),
         QStringLiteral("Are you sure you wish to Remove this Student?"), Qt::Key_Escape, false},
        {QStringLiteral("Are you sure you want to clear Mistake Tracking information?"),
         QStringLiteral("Are you sure you want to clear Mistake Tracking information?"), Qt::Key_Return,
         true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.question.toStdString());
        QString seen;
        int labelHeightNeeded = 0, oneLine = 0;
        ui::expectModal(kConfirm, [&](QWidget* w) {
            auto* label = ui::child<QLabel>(w, QStringLiteral("lblYN"));
            // The height the text needs at the label's present width. It is measured inside the
            // handler, while the window is up, and compared later with the height of one line.
            labelHeightNeeded = label->heightForWidth(label->width());
            oneLine = label->fontMetrics().height();
            ui::pressKey(r.answer, &seen, QStringLiteral("lblYN"))(w);
        });
        EXPECT_EQ(confirmDelete(r.question, nullptr), r.yes);
        ui::verifyModals();
        EXPECT_EQ(seen, r.shown);
        // The longer questions wrap inside the label's width.
        EXPECT_GT(labelHeightNeeded, oneLine);
    }
}

TEST(Confirm, WindowLayoutAndButtons)
{
    frmDel w(nullptr, QStringLiteral("Delete?"));
    w.show();
    EXPECT_EQ(w.windowTitle(), kConfirm);
    EXPECT_EQ(w.size(), QSize(twips(3744), twips(1920)));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    auto* yes = ui::child<QPushButton>(&w, QStringLiteral("cmdYes"));
    auto* no = ui::child<QPushButton>(&w, QStringLiteral("cmdNO"));
    // Fatal, because the checks below dereference both pointers.
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(yes->text(), QStringLiteral("&Yes"));
    EXPECT_EQ(no->text(), QStringLiteral("&No"));
    // Being the default button is what makes Return count as Yes in the test above.
    EXPECT_TRUE(yes->isDefault());
    EXPECT_TRUE(yes->font().bold());
    EXPECT_DOUBLE_EQ(yes->font().pointSizeF(), 7.8);
    EXPECT_EQ(yes->geometry(), twipsRect(120, 120, 852, 852));
    EXPECT_EQ(no->geometry(), twipsRect(120, 960, 852, 852));
    auto* label = ui::child<QLabel>(&w, QStringLiteral("lblYN"));
    EXPECT_EQ(label->geometry(), twipsRect(1080, 240, 2532, 1572));
    EXPECT_TRUE(label->wordWrap());
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.6);
    // A close request from the window system is refused: only the buttons leave.
    w.close();
    EXPECT_TRUE(w.isVisible());
    // The No button does hide the window, which shows that the refused close above did not leave
    // it stuck.
    ui::click(&w, QStringLiteral("cmdNO"));
    EXPECT_FALSE(w.isVisible());
}
