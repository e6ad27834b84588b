// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the screen-reader tests: the windows run on a virtual screen
// with the accessibility bridge on, and a helper reads them as Orca would.
#include "AtspiSession.h"
#include "FakeSpeechEngine.h"
#include "Ui.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstring>

namespace {
class ModalWatch : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        ui::resetModals();
        ui::watchModals();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { ui::resetModals(); }
};
} // namespace

int main(int argc, char** argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    // Listing the tests needs no desktop.
    if (listing)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        atspi::startSession();
#ifdef CRAMDECK_SPEECH_RECORDER
    if (!listing)
        atspi::startScreenReader(CRAMDECK_SPEECH_RECORDER);
#endif
    if (!atspi::unavailable().empty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("CUPS_SERVER", "/nonexistent/no-print-system");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cramdeck"));
    QApplication::setApplicationVersion(QStringLiteral(CRAMDECK_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    // These tests listen to the screen reader's view, not to speech: no
    // dispatcher of their own.
    FakeSpeechEngine noSpeech(SpeechEngine::State::Unavailable);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModalWatch);
    return RUN_ALL_TESTS();
}
