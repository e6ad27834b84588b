// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include <QApplication>
#include <QCommandLineParser>

// cramdeck-help [PATH]: shows the help file at PATH, or the built-in help
// when there is none there.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cramdeck-help"));
    QApplication::setApplicationDisplayName(QStringLiteral("Cramdeck Help"));
    QApplication::setApplicationVersion(QStringLiteral(CRAMDECK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the Cramdeck help."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("PATH"),
                                 QStringLiteral("Help file to show (default: the built-in help)."),
                                 QStringLiteral("[PATH]"));
    parser.process(app);

    HelpWindow window(parser.positionalArguments().value(0));
    window.exec();
    return 0;
}
