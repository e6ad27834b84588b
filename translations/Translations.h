#pragma once
// The language the program speaks: the desktop's, through our catalogs
// (built into the program) and Qt's own (Debian's qt6-translations-l10n).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

namespace Translations {

// Reads an environment variable; empty when unset.
using Environment = std::function<QByteArray(const char*)>;
QByteArray systemEnvironment(const char* name);

// The languages the desktop asks for, best first, as locale names ("de_AT",
// "pl"): LANGUAGE's colon-separated list, else the first of LC_ALL,
// LC_MESSAGES and LANG that is set. Encodings and modifiers are dropped; the
// C and POSIX locales ask for none, so English.
QStringList desktopLanguages(const Environment& env = systemEnvironment);

// The name of our catalog for the first of languages that we have one for,
// a country falling back to its language ("de_AT" to "de"); empty for none.
// Catalogs are named cramdeck_<language>.qm in folder.
QString catalogFor(const QStringList& languages, const QString& folder);

// Where the catalogs built into the program are.
QString builtInFolder();

// Installs on app the English catalog alone: English as the program speaks
// it whatever the desktop's language (tests).
void installEnglish(QCoreApplication& app);

// Installs on app the English catalog (the plural forms of English), then our
// catalog and Qt's own for the language chosen (a catalog's language, "pl"),
// or for the desktop's when none is. Call after the application object exists
// and before any window is made; a second call replaces what the first
// installed.
void install(QCoreApplication& app, const Environment& env = systemEnvironment,
             const QString& chosen = QString());

// The languages we have catalogs for ("de", "en", "pl", ...), by name.
QStringList availableLanguages();
// Whether name reads as a language ("pl", "de_AT"), and so may name a file.
bool isLanguageName(const QString& name);
// A language's name in itself, starting with a capital ("Deutsch", "Polski").
QString nativeName(const QString& language);

} // namespace Translations
