#include "AppWiring.h"

#include "Module1.h"
#include "frmEdit.h"
#include "frmOpen.h"
#include "frmOptions.h"
#include "frmQuiz.h"

#include <QApplication>

frmMain::Openers cramdeckOpeners()
{
    frmMain::Openers o;
    o.openLoader = [](QWidget* owner) { showLoader(owner); };
    o.openQuiz = showQuizWindow;
    o.openEditor = [](QWidget* owner) {
        const QuizDocument& doc = module1().doc;
        // The editor works on an existing list of an open file.
        if (!doc.boolFileOpen || doc.intList < 0 || doc.intList > doc.intLastList())
            return;
        frmEdit editor(owner);
        editor.exec();
    };
    o.openOptions = [](QWidget* owner) {
        frmOptions options(owner);
        options.exec();
    };
    o.endProgram = [] { QApplication::quit(); };
    return o;
}
