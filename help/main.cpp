// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"
#include "ProgramStart.h"
#include "Translations.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("cramdeck-help"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CRAMDECK_VERSION));
}

// The viewer's command line; --help and --version end the program here.
QString parseCommandLine(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("HelpWindow", "Shows the Cramdeck help."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("PATH"),
        QCoreApplication::translate("HelpWindow", "Help file to show (default: the built-in help)."),
        QStringLiteral("[PATH]"));
    parser.process(app);
    return parser.positionalArguments().value(0);
}

} // namespace

// cramdeck-help [PATH]: shows the help file at PATH, or the built-in help
// when there is none there.
int main(int argc, char** argv)
{
    if (asksForHelpOrVersion(argc, argv)) {
        QCoreApplication plain(argc, argv);
        nameApplication();
        Translations::install(plain);
        parseCommandLine(plain);
    }

    QApplication app(argc, argv);
    nameApplication();
    Translations::install(app);
    QApplication::setApplicationDisplayName(QCoreApplication::translate("HelpWindow", "Cramdeck Help"));
    // The window toolkit's own options are gone from the arguments now.
    HelpWindow window(parseCommandLine(app));
    window.exec();
    return 0;
}
