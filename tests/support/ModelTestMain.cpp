// SPDX-License-Identifier: GPL-3.0-or-later
// The test main of the model and the codec: a QGuiApplication, because text
// documents need fonts, and no widgets at all.
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "Translations.h"

#include <gtest/gtest.h>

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
    // A screen of another logical DPI than the offscreen 96, as a desktop
    // without scaling set to larger fonts has (CRAMDECK_TEST_LOGICAL_DPI=144).
    if (const QByteArray dpi = qgetenv("CRAMDECK_TEST_LOGICAL_DPI"); !dpi.isEmpty()) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        qputenv("QT_FONT_DPI", dpi);
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Cramdeck"));
    QGuiApplication::setApplicationVersion(QStringLiteral(CRAMDECK_VERSION));
    // English as the program speaks it, whatever the language of the machine.
    Translations::installEnglish(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
