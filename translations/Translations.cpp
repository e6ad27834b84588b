#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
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

// Named "catalog" so that a second install can take the first one's away.
bool installCatalog(QCoreApplication& app, const QString& path)
{
    auto* t = new QTranslator(&app);
    t->setObjectName(QStringLiteral("cramdeckCatalog"));
    if (t->load(path) && QCoreApplication::installTranslator(t))
        return true;
    delete t;
    return false;
}

void removeCatalogs(QCoreApplication& app)
{
    for (QTranslator* t :
         app.findChildren<QTranslator*>(QStringLiteral("cramdeckCatalog"), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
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

bool isLanguageName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    return re.match(name).hasMatch();
}

QStringList availableLanguages()
{
    QStringList out;
    const QStringList files =
        QDir(builtInFolder()).entryList({QStringLiteral("cramdeck_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString name = file.mid(9, file.size() - 9 - 3);
        if (isLanguageName(name))
            out << name;
    }
    return out;
}

QString nativeName(const QString& language)
{
    // Qt names English after its American form.
    if (language == QLatin1String("en"))
        return QStringLiteral("English");
    const QLocale locale(language);
    QString name = locale.nativeLanguageName();
    if (name.isEmpty() || locale.language() == QLocale::C)
        return language;
    // Languages are written small inside sentences in many of them, but a
    // name offered on its own starts with a capital.
    name[0] = name[0].toUpper();
    return name;
}

void install(QCoreApplication& app, const Environment& env, const QString& chosen)
{
    removeCatalogs(app);
    // English first, so that a catalog lacking a text still says "1 Card"
    // and not "1 Card(s)".
    installEnglish(app);
    // A language chosen in Options is the only one asked for; a stored name
    // that is not a language's is taken as no choice.
    const QStringList languages = isLanguageName(chosen) ? QStringList{chosen} : desktopLanguages(env);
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
