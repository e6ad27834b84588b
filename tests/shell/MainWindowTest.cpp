#include "MessageWindow.h"
#include "Module1.h"
#include "Ui.h"
#include "frmDel.h"
#include "frmMain.h"

#include <gtest/gtest.h>

namespace {
const QString kMsg = QStringLiteral("Cramdeck");
}

TEST(ConfirmDialog, EnterAnswersYesAndEscapeAnswersNo)
{
    QString seen;
    ui::expectModal(QStringLiteral("Confirm Delete"), ui::pressKey(Qt::Key_Return, &seen, QStringLiteral("lblYN")));
    EXPECT_TRUE(confirmDelete(twoLines("Are you sure you want", "to delete this one?"), nullptr));
    ui::verifyModals();
    EXPECT_EQ(seen, QStringLiteral("Are you sure you want\nto delete this one?"));

    // An earlier yes does not leak into the next answer.
    ui::expectModal(QStringLiteral("Confirm Delete"), ui::pressKey(Qt::Key_Escape));
    EXPECT_FALSE(confirmDelete(QStringLiteral("Are you sure you wish to Remove this Student?"), nullptr));
    ui::verifyModals();
    EXPECT_FALSE(module1().boolDeleteOK);
}
