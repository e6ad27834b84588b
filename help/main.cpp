#include "HelpWindow.h"
#include "Translations.h"

#include <QApplication>
#include <QCommandLineParser>

// cramdeck-help [PATH]: shows the help file at PATH, or the built-in help
// when there is none there.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cramdeck-help"));
    QApplication::setApplicationDisplayName(QCoreApplication::translate("HelpWindow", "Cramdeck Help"));
    QApplication::setApplicationVersion(QStringLiteral(CRAMDECK_VERSION));
    Translations::install(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("HelpWindow", "Shows the Cramdeck help."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("PATH"),
        QCoreApplication::translate("HelpWindow", "Help file to show (default: the built-in help)."),
        QStringLiteral("[PATH]"));
    parser.process(app);

    HelpWindow window(parser.positionalArguments().value(0));
    window.exec();
    return 0;
}
