/*
 * Matches a list's language to an installed voice, and mends locale variables before a speech
 * dispatcher inherits them. The functions share no state, but the last one changes the environment
 * of the whole process.
 */
#include "SpeechLocale.h"

#include <QByteArray>
#include <QStringList>

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace speech {

std::optional<QLocale> bestLocale(const QList<QLocale>& voices, const QLocale& language)
{
    if (language.language() == QLocale::C || language.language() == QLocale::AnyLanguage)
        return std::nullopt;
    // Built from the language alone, so Qt fills in its main country. For de_CH with voices de_AT
    // and de_DE, the result is de_DE, though de_AT comes first.
    const QLocale main(language.language());
    std::optional<QLocale> sameLanguage;
    std::optional<QLocale> mainCountry;
    for (const QLocale& v : voices) {
        if (v.language() != language.language())
            continue;
        if (v.territory() == language.territory())
            return v;
        if (!mainCountry && v.territory() == main.territory())
            mainCountry = v;
        if (!sameLanguage)
            sameLanguage = v;
    }
    return mainCountry ? mainCountry : sameLanguage;
}

QLocale listLanguage(const QString& setting)
{
    QLocale l = setting.isEmpty() ? QLocale::system() : QLocale(setting);
    if (l.language() == QLocale::C || l.language() == QLocale::AnyLanguage)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return l;
}

QStringList repairLocaleEnvironment()
{
    QStringList replaced;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value)
            continue;
        // newlocale() gives null for a locale that is not installed; the probe leaves the
        // program's own locale alone.
        locale_t probe = newlocale(LC_ALL_MASK, value, locale_t(nullptr));
        if (probe) {
            freelocale(probe);
            continue;
        }
        setenv(name, "C.UTF-8", 1);
        replaced << QString::fromLatin1(name);
    }
    return replaced;
}

} // namespace speech
