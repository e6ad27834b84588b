#include "AppWiring.h"

#include "frmQuiz.h"

#include <QApplication>

frmMain::Openers cramdeckOpeners()
{
    frmMain::Openers o;
    o.openQuiz = showQuizWindow;
    o.endProgram = [] { QApplication::quit(); };
    return o;
}
