// The test main of the model and the codec: a QGuiApplication, because text
// documents need fonts, and no widgets at all.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Cramdeck"));
    QGuiApplication::setApplicationVersion(QStringLiteral(CRAMDECK_VERSION));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
