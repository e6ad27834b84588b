// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppWiring.h"

#include "SharedOperations.h"
#include "frmEdit.h"
#include "frmOpen.h"
#include "frmOptions.h"
#include "frmQuiz.h"

#include <QApplication>

frmMain::Openers cramdeckOpeners()
{
    frmMain::Openers o;
    o.openLoader = [](QWidget* owner) { showLoader(owner); };
    o.openLoaderWith = [](QWidget* owner, const QString& file) { showLoader(owner, file); };
    o.openQuiz = showQuizWindow;
    o.openEditor = showEditor;
    o.openOptions = [](QWidget* owner) {
        {
            frmOptions options(owner);
            options.exec();
        }
        // A student added or an option changed is on disk as soon as the
        // window closes, for the command-line tool and for a crash.
        writeSettingsNow(owner);
    };
    o.endProgram = [] { QApplication::quit(); };
    return o;
}
