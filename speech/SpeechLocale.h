#pragma once
// Choosing a voice's locale for a list's language, and the locale variables
// a speech dispatcher started for us can live with. No engine needed here,
// so tests check these alone.
#include <QList>
#include <QLocale>

#include <optional>

namespace speech {

// The locale among voices that speaks language: the same language and
// country first, then the same language with the language's main country,
// then any country. None when no voice speaks the language.
std::optional<QLocale> bestLocale(const QList<QLocale>& voices, const QLocale& language);

// The language a list is read in: its teacher's setting (a BCP 47 name such
// as "de" or "pt-BR"), else the desktop's language; the C locale reads as
// English.
QLocale listLanguage(const QString& setting);

// Replaces each of LC_ALL, LC_MESSAGES, LC_CTYPE and LANG that names a locale
// this machine lacks with C.UTF-8. Returns the names replaced.
QStringList repairLocaleEnvironment();

} // namespace speech
