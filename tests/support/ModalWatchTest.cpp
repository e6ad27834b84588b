// SPDX-License-Identifier: GPL-3.0-or-later
// A window test that goes wrong must fail in seconds and say why, not sit in
// a modal window until the runner kills it.
#include "MessageWindow.h"
#include "Ui.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

struct StuckCase {
    const char* name;
    // What the test expected before the program showed its message.
    std::function<void()> expect;
    // Texts the failures reported must hold, each in some failure.
    std::vector<std::string> reported;
};

void PrintTo(const StuckCase& c, std::ostream* os)
{
    *os << c.name;
}

class ModalLeftOpen : public ::testing::TestWithParam<StuckCase> {};

TEST_P(ModalLeftOpen, FailsNamingTheWindowAndTheWaitingCheck)
{
    const StuckCase& c = GetParam();
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        c.expect();
        // Returns only once the watcher has closed the window nobody answered.
        showMessage(QStringLiteral("Nobody answers this."), nullptr);
    }
    ui::resetModals();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    std::vector<std::string> messages;
    for (int i = 0; i < failures.size(); ++i)
        messages.push_back(failures.GetTestPartResult(i).message());
    for (const std::string& want : c.reported) {
        const bool found = std::any_of(messages.begin(), messages.end(), [&](const std::string& m) {
            return m.find(want) != std::string::npos;
        });
        EXPECT_TRUE(found) << "no failure says: " << want << "\nreported:\n"
                           << ::testing::PrintToString(messages);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Watcher, ModalLeftOpen,
    ::testing::Values(
        StuckCase{
            "NothingExpected", [] {}, {"modal window \"Cramdeck\" was left open", "no window was expected"}},
        StuckCase{"AnotherTitleExpected",
                  [] { ui::expectModal(QStringLiteral("Get Cramdeck Quiz"), [](QWidget*) {}); },
                  {"modal window \"Cramdeck\" was left open",
                   "waiting: expectModal(\"Get Cramdeck Quiz\") at ModalWatchTest.cpp:"}},
        StuckCase{
            "ActionStoppedAtAFailedAssertion",
            [] {
                ui::expectModal(QStringLiteral("Cramdeck"), [](QWidget* w) {
                    ASSERT_EQ(ui::labelText(w, QStringLiteral("lblMsg")), QStringLiteral("Another text"))
                        << "the message the test wanted";
                    ui::click(w, QStringLiteral("cmdOkay"));
                });
            },
            {"the message the test wanted", "Nobody answers this.", "modal window \"Cramdeck\" was left open",
             "its action ran and left it open"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
