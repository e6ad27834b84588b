#include "AppWiring.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cramdeck"));
    QApplication::setApplicationVersion(QStringLiteral(CRAMDECK_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);

    frmMain main;
    if (!main.load())
        return 0;
    main.setOpeners(cramdeckOpeners());
    main.show();
    return app.exec();
}
