#include "AppWiring.h"

#include <QApplication>

frmMain::Openers cramdeckOpeners()
{
    frmMain::Openers o;
    o.endProgram = [] { QApplication::quit(); };
    return o;
}
