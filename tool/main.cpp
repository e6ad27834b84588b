// SPDX-License-Identifier: GPL-3.0-or-later
// cramdeck-tool: the quiz files and spreadsheets of a school from a command
// line, with the model code and the safe save of the program itself.
#include "ToolCommands.h"
#include "Translations.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Text documents need a Gui application; a command line has no display,
    // and the notes Qt writes about that are not the user's business.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "cramdeck-tool: %s\n", text.toLocal8Bit().constData());
    });
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("cramdeck-tool"));
    QGuiApplication::setApplicationVersion(QStringLiteral(CRAMDECK_VERSION));
    Translations::install(app);
    QStringList args = QGuiApplication::arguments();
    args.removeFirst();
    ToolOutput out;
    const int status = runTool(args, out);
    std::fwrite(out.out.constData(), 1, size_t(out.out.size()), stdout);
    std::fwrite(out.err.constData(), 1, size_t(out.err.size()), stderr);
    return status;
}
