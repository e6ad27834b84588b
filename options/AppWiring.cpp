#include "AppWiring.h"

#include "frmOpen.h"

#include <QApplication>

frmMain::Openers cramdeckOpeners()
{
    frmMain::Openers o;
    o.openLoader = [](QWidget* owner) { showLoader(owner); };
    o.endProgram = [] { QApplication::quit(); };
    return o;
}
