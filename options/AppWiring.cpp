/*
 * Supplies the two callbacks that show the options window modally and quit the application.
 */
#include "AppWiring.h"

#include "frmOptions.h"

#include <QApplication>

frmMain::Openers cramdeckOpeners()
{
    frmMain::Openers o;
    o.openOptions = [](QWidget* owner) {
        frmOptions options(owner);
        options.exec();
    };
    o.endProgram = [] { QApplication::quit(); };
    return o;
}
