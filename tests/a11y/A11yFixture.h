// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quiz in memory and the screen-reader session, for tests that read the
// real windows over AT-SPI.
#include "Atspi.h"
#include "AtspiSession.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"

#include <QDialog>

#include <memory>

class A11yFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!atspi::unavailable().empty())
            GTEST_SKIP() << "No AT-SPI session here: " << atspi::unavailable();
        Module1& m = module1();
        m.reset();
        m.colours.fill();
        m.settings.strProgramDir = dir.path();
        m.settings.boolMixOrder = false; // the questions in their order
        newQuizDocument(m.doc);
        m.doc.boolNewFile = false;
        m.doc.strQuizFile = dir.file(QStringLiteral("capitals.cdk"));
        addQuizList(m.doc, QStringLiteral("Capitals"));
        m.doc.intList = 0;
        m.doc.boolListSelected = true;
        card("What is the capital of Norway?", "Oslo");
        card("What is the capital of Italy?", "Rome");
    }
    void TearDown() override
    {
        ui::resetModals();
        if (window)
            window->hide();
        window.reset();
    }
    static void card(const char* question, const char* answer)
    {
        QuizDocument& doc = module1().doc;
        appendCard(doc);
        Card& c = doc.currentList().cards.back();
        c.varQuestion = question;
        c.varAnswer = answer;
    }
    // Shows w and waits until the screen reader can see it.
    template <class W> W* show(std::unique_ptr<W> w)
    {
        W* raw = w.get();
        window = std::move(w);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The virtual screen has no window manager to hand out the focus.
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }, 2000));
        return raw;
    }
    std::vector<atspi::Node> read() const { return atspi::windowNodes(atspi::tree(), window->windowTitle()); }

    TempStartDir dir;
    std::unique_ptr<QDialog> window;
};
