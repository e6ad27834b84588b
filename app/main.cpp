// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppWiring.h"
#include "MessageWindow.h"
#include "Program.h"
#include "ProgramStart.h"
#include "QuizHandoff.h"
#include "SessionEnd.h"
#include "SettingsExtra.h"
#include "SettingsPlace.h"
#include "Translations.h"
#include "frmMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("cramdeck"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CRAMDECK_VERSION));
}

struct CommandLine {
    QString settingsDir;
    QString quizFile; // absolute, taken from the start folder
};

// Ends the program for --help, --version and a command line it cannot use.
CommandLine parseCommandLine(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("Cramdeck", "Cramdeck, the flash-card trainer."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption settingsDir(
        QStringLiteral("settings-dir"),
        QCoreApplication::translate("Cramdeck",
                                    "Keep the settings (cramdeck.ini) in DIR instead of the folder named by "
                                    "CRAMDECK_SETTINGS_DIR, %1 or the per-user configuration folder.")
            .arg(QString::fromLatin1(kSystemSettingsDirFile)),
        QStringLiteral("DIR"));
    parser.addOption(settingsDir);
    parser.addPositionalArgument(
        QStringLiteral("FILE"), QCoreApplication::translate("Cramdeck", "Quiz file (.cdk) to open at start."),
        QStringLiteral("[FILE]"));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "cramdeck: give at most one quiz file\n");
        std::exit(1);
    }
    if (parser.isSet(settingsDir) && parser.value(settingsDir).isEmpty()) {
        std::fprintf(stderr, "cramdeck: --settings-dir needs a folder\n");
        std::exit(1);
    }
    return {parser.value(settingsDir),
            files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath()};
}

} // namespace

int main(int argc, char** argv)
{
    // Help and version are answered without a display.
    if (asksForHelpOrVersion(argc, argv)) {
        QCoreApplication plain(argc, argv);
        nameApplication();
        Translations::install(plain);
        parseCommandLine(plain);
    }

    QApplication app(argc, argv);
    nameApplication();
    Translations::install(app);
    // The window toolkit's own options are gone from the arguments now.
    const CommandLine cl = parseCommandLine(app);
    QApplication::setApplicationName(QStringLiteral("Cramdeck"));
    QApplication::setQuitOnLastWindowClosed(false);

    const SettingsPlace place = chooseSettingsDir(settingsPlaceSources(cl.settingsDir));
    // The language a teacher chose in Options, before any window speaks.
    {
        Settings stored{};
        applyExtraSettings(readExtraSettingsFile(place.dir), stored);
        if (!stored.strLanguage.isEmpty())
            Translations::install(app, Translations::systemEnvironment, stored.strLanguage);
    }
    // A second start with a quiz file gives it to the Cramdeck running for
    // this user, which opens it; without one running this start goes on.
    if (!cl.quizFile.isEmpty() && handQuizToRunningProgram(cl.quizFile))
        return 0;
    frmMain main;
    if (!enterSettingsDir(place)) {
        std::fprintf(stderr, "cramdeck: cannot use the settings folder %s\n", qPrintable(place.dir));
        showMessage(Msg::tr(Msg::FatalIni) + QChar(13) + place.dir, &main);
        return 1;
    }
    StartupResult started = StartupResult::Fatal;
    if (!main.load(place.dir, &started))
        return started == StartupResult::AlreadyRunning ? 0 : 1;
    main.setOpeners(cramdeckOpeners());
    watchSessionEnd();
    acceptHandedQuizzes(main);
    main.show();
    if (!cl.quizFile.isEmpty())
        QMetaObject::invokeMethod(
            &main, [&main, file = cl.quizFile] { main.openQuizFile(file); }, Qt::QueuedConnection);
    return app.exec();
}
