// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor of the start-up benchmark: the least a Qt Widgets program does
// to show a window, one dialog of the main window's size.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Anchor"));
    dialog.resize(310, 295);
    dialog.show();
    return app.exec();
}
