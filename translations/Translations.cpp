#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>

namespace Translations {

QByteArray systemEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? QByteArray(value) : QByteArray();
}

namespace {

// "de_AT.UTF-8@euro" as "de_AT"; empty for C and POSIX.
QString localeName(const QByteArray& value)
{
    QString name = QString::fromLatin1(value).trimmed();
    name = name.left(name.indexOf(QLatin1Char('@')) < 0 ? name.size() : name.indexOf(QLatin1Char('@')));
    name = name.left(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return {};
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

// "de_AT" then "de".
QStringList withFallbacks(const QString& name)
{
    QStringList out{name};
    const qsizetype cut = name.indexOf(QLatin1Char('_'));
    if (cut > 0)
        out << name.left(cut);
    return out;
}

bool installCatalog(QCoreApplication& app, const QString& path)
{
    auto* t = new QTranslator(&app);
    if (t->load(path) && QCoreApplication::installTranslator(t))
        return true;
    delete t;
    return false;
}

} // namespace

QStringList desktopLanguages(const Environment& env)
{
    // Under the C or POSIX locale LANGUAGE does not count, as gettext has it.
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = env(name);
        if (!value.isEmpty()) {
            locale = localeName(value);
            if (locale.isEmpty())
                return {};
            break;
        }
    }
    QStringList out;
    for (const QByteArray& part : env("LANGUAGE").split(':'))
        if (const QString name = localeName(part); !name.isEmpty() && !out.contains(name))
            out << name;
    if (!locale.isEmpty() && !out.contains(locale))
        out << locale;
    return out;
}

QString catalogFor(const QStringList& languages, const QString& folder)
{
    for (const QString& language : languages)
        for (const QString& name : withFallbacks(language)) {
            const QString path = folder + QStringLiteral("/cramdeck_") + name + QStringLiteral(".qm");
            if (QFileInfo::exists(path))
                return path;
        }
    return {};
}

QString builtInFolder()
{
    return QStringLiteral(":/i18n");
}

void installEnglish(QCoreApplication& app)
{
    installCatalog(app, builtInFolder() + QStringLiteral("/cramdeck_en.qm"));
}

void install(QCoreApplication& app, const Environment& env)
{
    // English first, so that a catalog lacking a text still says "1 Card"
    // and not "1 Card(s)".
    installEnglish(app);
    const QStringList languages = desktopLanguages(env);
    const QString ours = catalogFor(languages, builtInFolder());
    if (!ours.isEmpty() && !ours.endsWith(QLatin1String("/cramdeck_en.qm")))
        installCatalog(app, ours);
    // Qt's own texts (the buttons of its dialogs) in the same language.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& language : languages) {
        bool found = false;
        for (const QString& name : withFallbacks(language))
            if (installCatalog(app, qtFolder + QStringLiteral("/qtbase_") + name + QStringLiteral(".qm"))) {
                found = true;
                break;
            }
        if (found)
            break;
    }
}

} // namespace Translations
