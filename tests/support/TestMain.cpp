// SPDX-License-Identifier: GPL-3.0-or-later
// The test main: an offscreen QApplication so windows are real but invisible.
#include "FakeSpeechEngine.h"
#include "Translations.h"
#include "Ui.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Every test starts with the modal watch on and no expectation left over
// from the one before.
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test process gets its own runtime directory, so the
    // single-instance lock of one test never meets another's.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    // Work the program keeps for the user (copies of quizzes it could not
    // save) goes there too, never into the home folder of whoever runs them.
    qputenv("XDG_DATA_HOME", (runtime.path() + QStringLiteral("/data")).toLocal8Bit());
    // The machine's own printers stay out of the tests: they see a print
    // system with none, unless a test starts one of its own.
    qputenv("CUPS_SERVER", (runtime.path() + QStringLiteral("/no-print-system")).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cramdeck"));
    QApplication::setApplicationVersion(QStringLiteral(CRAMDECK_VERSION));
    // English as the program speaks it, whatever the language of the machine.
    Translations::installEnglish(app);
    QApplication::setQuitOnLastWindowClosed(false);
    // Window tests never start a speech dispatcher of their own (one per
    // runtime folder); a test that reads aloud puts its own engine in place.
    FakeSpeechEngine noSpeech(SpeechEngine::State::Unavailable);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModalWatch);
    return RUN_ALL_TESTS();
}
