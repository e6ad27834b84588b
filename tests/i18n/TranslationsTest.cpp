// The language the program speaks follows the desktop: LANGUAGE's list
// first, then the first of LC_ALL, LC_MESSAGES and LANG; a country's
// language stands in for it (de_AT speaks de), and Qt's own texts come in
// the same language.
#include "Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Follows the choice of language from environment variables to the words shown. A map of variables
// becomes a lookup function, desktopLanguages turns that into an ordered list, catalogFor picks a
// catalog file from a folder, and install puts the result to work in the running application. The
// later tests check that messageKind recognises translated messages and that the language box in
// Options writes settings.strLanguage. The application object is shared, so an installed language
// stays in force after a test until the next install.
struct LanguageCase {
    const char* label;
    std::map<std::string, std::string> env;
    // The expected codes in order of preference, without encoding or modifier.
    QStringList languages;
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.label;
}

Translations::Environment environment(const std::map<std::string, std::string>& env)
{
    // The map is captured by copy because the returned function outlives the argument, which may
    // be a temporary as in the QtCatalog test.
    return [env](const char* name) {
        const auto it = env.find(name);
        return it == env.end() ? QByteArray() : QByteArray::fromStdString(it->second);
    };
}

class DesktopLanguages : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(DesktopLanguages, AreReadInTheDesktopsOrder)
{
    EXPECT_EQ(Translations::desktopLanguages(environment(GetParam().env)), GetParam().languages);
}

// LANGUAGE is split at its colons and the locale's own language comes last: "uk:pl_PL:de" with
// LANG en_GB gives uk, pl_PL, de, en_GB. A locale of C empties the list even when LANGUAGE names a
// language.
const LanguageCase kLanguages[] = {
    {"Nothing", {}, {}},
    {"Lang", {{"LANG", "de_AT.UTF-8"}}, {"de_AT"}},
    {"ModifierDropped", {{"LANG", "ca_ES.UTF-8@valencia"}}, {"ca_ES"}},
    {"MessagesBeforeLang", {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, {"pl_PL"}},
    {"AllBeforeMessages", {{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, {"es_ES"}},
    {"LanguageListFirst",
     {{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "uk:pl_PL:de"}},
     {"uk", "pl_PL", "de", "en_GB"}},
    {"LanguageWithoutLocale", {{"LANGUAGE", "de"}}, {"de"}},
    {"PosixLocaleIsEnglish", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, {}},
    {"CUtf8IsEnglish", {{"LANG", "C.UTF-8"}}, {}},
};

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopLanguages, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CatalogChoice, TheFirstLanguageWithACatalogWinsAndACountryFallsBackToItsLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"cramdeck_de.qm", "cramdeck_pl.qm", "cramdeck_pt_BR.qm"}) {
        QFile f(dir.path() + QLatin1Char('/') + QLatin1String(name));
        // Opening for writing creates the file, and it stays empty: catalogFor has to decide by
        // file name, without loading anything.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString d = dir.path();
    EXPECT_EQ(Translations::catalogFor({"de_AT"}, d), d + "/cramdeck_de.qm");
    // Neither fr_FR nor fr has a file, so the search moves on; pl_PL falls back to pl and wins
    // before de is reached.
    EXPECT_EQ(Translations::catalogFor({"fr_FR", "pl_PL", "de"}, d), d + "/cramdeck_pl.qm");
    EXPECT_EQ(Translations::catalogFor({"pt_BR"}, d), d + "/cramdeck_pt_BR.qm");
    // The fallback goes from country to bare language, not to another country: pt_PT may use pt,
    // which does not exist here, but not pt_BR.
    EXPECT_EQ(Translations::catalogFor({"pt_PT"}, d), QString());
    EXPECT_EQ(Translations::catalogFor({"fr"}, d), QString());
    EXPECT_EQ(Translations::catalogFor({}, d), QString());
}

TEST(CatalogChoice, EnglishIsBuiltIn)
{
    EXPECT_EQ(Translations::catalogFor({"en_GB"}, Translations::builtInFolder()),
              Translations::builtInFolder() + "/cramdeck_en.qm");
}

TEST(QtCatalog, ComesInTheDesktopsLanguage)
{
    const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    // Qt's own German texts come from the Qt installation, not from this program, so a machine
    // without them skips the test instead of failing it.
    if (!QFile::exists(qt))
        GTEST_SKIP() << qt.toStdString() << " is missing (qt6-translations-l10n)";
    // Fetched before install, since afterwards the same call gives the German word.
    const QString english = QCoreApplication::translate("QPlatformTheme", "Cancel");
    Translations::install(*QCoreApplication::instance(), environment({{"LANG", "de_AT.UTF-8"}}));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), english);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

} // namespace

// A message window shows the icon of its message's kind in every language,
// whichever window's catalog texts the message comes from.
#include "MessageWindow.h"

namespace {

// One message and the kind its window must show; context and first together are the key under
// which the catalogs hold the text.
struct KindCase {
    const char* context;
    const char* first; // the message's first line as the sources have it
    const char* rest;  // what follows it on the same line, if anything
    MessageKind kind;
};

const KindCase kKindCases[] = {
    {"frmOpen", "File not Opened.", "", MessageKind::Error},
    {"frmOptions", "Error Loading Help File!", "", MessageKind::Error},
    {"QuizText", "You must finish", "", MessageKind::Warning},
    {"Cramdeck", "The quiz file is in use on another computer. Try again.", "", MessageKind::Warning},
    {"QuizText", "Congratulations!", "", MessageKind::Information},
    {"frmOptions", "Password Deleted!", "", MessageKind::Information},
};

TEST(MessageKinds, EveryMessageHasItsKindInEveryLanguage)
{
    for (const char* language : {"en", "de", "pl", "uk"}) {
        SCOPED_TRACE(language);
        // The environment is empty, so the language passed as the third argument alone decides.
        Translations::install(
            *qApp, [](const char*) { return QByteArray(); }, QString::fromLatin1(language));
        for (const KindCase& c : kKindCases) {
            // Builds the message as a window gets it, with a path after the carriage return, so
            // the kind must be found from the beginning of the text and not from the whole of it.
            const QString shown = QCoreApplication::translate(c.context, c.first) + QLatin1String(c.rest) +
                                  QStringLiteral("\r/home/teacher/quiz.cdk");
            // An untranslated text would come back in English and be recognised as such, proving
            // nothing about this language. English itself is exempt because its text equals the
            // source.
            if (QLatin1String(language) != QLatin1String("en"))
                ASSERT_NE(QCoreApplication::translate(c.context, c.first), QLatin1String(c.first))
                    << c.first << " has no translation to look for";
            EXPECT_EQ(messageKind(shown), c.kind) << shown.toStdString();
        }
        // A row's number stands inside its message.
        const QString row = QCoreApplication::translate("Cramdeck", "Row %1 is too long for a Card.")
                                .arg(QStringLiteral("12"));
        EXPECT_EQ(messageKind(row), MessageKind::Warning) << row.toStdString();
    }
    // Puts English back for the tests that follow; a text that matches no known message counts as
    // Information.
    Translations::install(
        *qApp, [](const char*) { return QByteArray(); }, QStringLiteral("en"));
    EXPECT_EQ(messageKind(QStringLiteral("Some note of the program.")), MessageKind::Information);
}

} // namespace

// The teacher's choice of language, in Options and at the next start.
#include "SharedState.h"
#include "Ui.h"
#include "frmOptions.h"

#include <QComboBox>

TEST(LanguageChoice, OptionsOffersEachCatalogByItsOwnNameAndKeepsTheChoice)
{
    Module1& m = module1();
    m.reset();
    m.colours.fill();
    frmOptions w(nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* box = ui::child<QComboBox>(&w, QStringLiteral("cboLanguage"));
    ASSERT_EQ(box->currentIndex(), 0) << "nothing chosen: the desktop's language";
    QStringList names;
    // Starts at 1 because entry 0 stands for the desktop's language and is not a catalog.
    for (int i = 1; i < box->count(); ++i)
        names << box->itemText(i);
    for (const char* name :
         {"Deutsch", "English", "Polski", "\u0443\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name), Qt::CaseInsensitive)) << name;
    const int polish = box->findData(QStringLiteral("pl"));
    // findData gives -1 for a missing code, and 0 is the desktop entry; either would leave the key
    // loop below without a step.
    ASSERT_GT(polish, 0);
    box->setFocus();
    // The box starts at entry 0, so as many Down presses as the index of Polish land on it. Real
    // keys are used so that the setting changes the way it does for a user.
    for (int i = 0; i < polish; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(m.settings.strLanguage, QStringLiteral("pl"));
    // Home returns to entry 0, which is stored as an empty string.
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(m.settings.strLanguage, QString()) << "back to the desktop's language";
}

TEST(LanguageChoice, AChosenLanguageOverridesTheDesktopAndANonsenseOneIsNoChoice)
{
    // Stands for a German desktop: LANG is set and any other variable reads as empty.
    const auto german = [](const char* name) {
        return QByteArray(qstrcmp(name, "LANG") == 0 ? "de_DE.UTF-8" : "");
    };
    const auto open = [] { return QCoreApplication::translate("frmMain", "&Open"); };
    Translations::install(*qApp, german, QStringLiteral("pl"));
    EXPECT_EQ(open(), QStringLiteral("&Otw\u00f3rz"));
    // A value that is no language code is passed over and the desktop's German applies. It also
    // has to replace the Polish installed just before.
    Translations::install(*qApp, german, QStringLiteral("../../tmp/x"));
    EXPECT_EQ(open(), QStringLiteral("\u00d6&ffnen"));
    Translations::install(*qApp, german);
    EXPECT_EQ(open(), QStringLiteral("\u00d6&ffnen"));
    // English must win over the German desktop as an explicit choice, although it is also the
    // language of the sources.
    Translations::install(*qApp, german, QStringLiteral("en"));
    EXPECT_EQ(open(), QStringLiteral("&Open"));
}
