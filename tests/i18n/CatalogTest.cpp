// The catalogs keep their messages: every text the sources mark (as lupdate
// finds them at build time) is in every catalog, the English catalog gives
// each text with a count its singular and plural, and what the program loads
// is what the catalogs hold, never an empty catalog compiled by mistake.
#include "Translations.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct Message {
    QString context, source;
    bool plural = false;
    QStringList forms; // the translation, or its plural forms
    auto operator<=>(const Message& o) const
    {
        return std::tie(context, source) <=> std::tie(o.context, o.source);
    }
    bool operator==(const Message& o) const { return context == o.context && source == o.source; }
};

// The text of the element just started; a control character is written as
// <byte value="xd"/>.
QString readText(QXmlStreamReader& xml)
{
    QString out;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            out += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            out += QChar(char16_t(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16)));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return out;
}

void PrintTo(const Message& m, std::ostream* os)
{
    *os << m.context.toStdString() << ": " << m.source.toStdString();
}

std::vector<Message> readCatalog(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&f);
    std::vector<Message> out;
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message")) {
            m = Message{
                context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = readText(xml);
            out.push_back(m);
        } else if (xml.name() == QLatin1String("numerusform")) {
            out.back().forms << readText(xml);
        } else if (xml.name() == QLatin1String("translation") && !out.back().plural) {
            out.back().forms << readText(xml);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

const std::vector<Message>& allTexts()
{
    static const std::vector<Message> all = readCatalog(QStringLiteral(CRAMDECK_ALL_TEXTS));
    return all;
}

QStringList catalogFiles()
{
    return QDir(QStringLiteral(CRAMDECK_CATALOG_FOLDER))
        .entryList({QStringLiteral("cramdeck_*.ts")}, QDir::Files, QDir::Name);
}

TEST(Catalogs, TheSourcesMarkTheirTexts)
{
    // A broken scan (lupdate finding nothing) would make every test below pass.
    const std::vector<Message>& all = allTexts();
    EXPECT_GT(all.size(), 300u);
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const Message& m) {
        return m.context == QLatin1String("frmMain") && m.source == QLatin1String("&Open");
    }));
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const Message& m) { return m.plural; }));
}

TEST(Catalogs, EveryCatalogHoldsEveryTextOfItsKindAndIsBuiltIntoTheProgram)
{
    const QStringList files = catalogFiles();
    ASSERT_TRUE(files.contains(QStringLiteral("cramdeck_en.ts")));
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const std::vector<Message> held = readCatalog(QStringLiteral(CRAMDECK_CATALOG_FOLDER "/") + file);
        const std::set<Message> have(held.begin(), held.end());
        // English is the source language: it holds the texts with a count.
        const bool english = file == QLatin1String("cramdeck_en.ts");
        for (const Message& m : allTexts())
            if (!english || m.plural) {
                EXPECT_TRUE(have.count(m)) << m.context.toStdString() << ": " << m.source.toStdString()
                                           << " is missing: run the update_translations target";
            }
        QTranslator built;
        const QString qm = Translations::builtInFolder() + QLatin1Char('/') +
                           QString(file).replace(QLatin1String(".ts"), QLatin1String(".qm"));
        ASSERT_TRUE(built.load(qm)) << qm.toStdString();
        // What the catalog translates, the built one says; a new catalog
        // without translations yet is empty.
        int translated = 0;
        for (const Message& m : held) {
            if (m.forms.isEmpty() || m.forms.first().isEmpty())
                continue;
            ++translated;
            EXPECT_EQ(built.translate(m.context.toUtf8(), m.source.toUtf8(), nullptr, 1), m.forms.first())
                << m.source.toStdString();
        }
        if (translated > 0) {
            EXPECT_FALSE(built.isEmpty());
        }
    }
}

// Each text with a count, in English as the program shows it.
class EnglishPlurals : public ::testing::TestWithParam<Message> {};

TEST_P(EnglishPlurals, OneAndManyAreSaidWithoutTheBracketedEnding)
{
    QTranslator english;
    ASSERT_TRUE(english.load(Translations::builtInFolder() + QStringLiteral("/cramdeck_en.qm")));
    const Message& m = GetParam();
    for (int n : {0, 1, 2, 5, 22}) {
        const QString text = english.translate(m.context.toUtf8(), m.source.toUtf8(), nullptr, n);
        ASSERT_FALSE(text.isEmpty()) << "no English for " << m.source.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("(s)"))) << text.toStdString();
    }
}

std::vector<Message> pluralTexts()
{
    std::vector<Message> out;
    for (const Message& m : allTexts())
        if (m.plural)
            out.push_back(m);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Texts, EnglishPlurals, ::testing::ValuesIn(pluralTexts()), [](const auto& info) {
    QString name = info.param.context + QLatin1Char('_') + info.param.source;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return name.toStdString();
});

// The counts English has words for, through the catalog the program loads.
TEST(EnglishCatalog, SaysOneCardAndTwoCardsAndKeepsTheQuizCaptionAsItWas)
{
    QTranslator english;
    ASSERT_TRUE(english.load(Translations::builtInFolder() + QStringLiteral("/cramdeck_en.qm")));
    const auto say = [&english](const char* context, const char* text, int n) {
        return english.translate(context, text, nullptr, n).replace(QLatin1String("%n"), QString::number(n));
    };
    EXPECT_EQ(say("Cramdeck", "%n Card(s)", 1), QStringLiteral("1 Card"));
    EXPECT_EQ(say("Cramdeck", "%n Card(s)", 2), QStringLiteral("2 Cards"));
    EXPECT_EQ(say("Cramdeck", "%n Card(s)", 0), QStringLiteral("0 Cards"));
    EXPECT_EQ(say("cramdeck-tool", "%n List(s)", 1), QStringLiteral("1 List"));
    EXPECT_EQ(say("cramdeck-tool", "%n List(s)", 3), QStringLiteral("3 Lists"));
    EXPECT_EQ(say("QuizText", "Cramdeck Quiz : %1 (%n Questions)", 1),
              QStringLiteral("Cramdeck Quiz : %1 (1 Questions)"));
}

// Each language's catalog as a translator leaves it: every text translated,
// with the placeholders, line breaks and access key of its source, and as
// many plural forms as the language has.
int pluralForms(const QString& language)
{
    // Polish and Ukrainian tell one, few and many apart; the others here one and many.
    return language == QLatin1String("pl") || language == QLatin1String("uk") ? 3 : 2;
}

QStringList placeholders(const QString& text)
{
    QStringList out;
    static const QRegularExpression re(QStringLiteral("%(?:L?[1-9]|n)"));
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    out.sort();
    return out;
}

bool hasAccessKey(const QString& text)
{
    QString t = text;
    t.remove(QStringLiteral("&&"));
    static const QRegularExpression re(QStringLiteral("&[^\\s]"));
    return t.contains(re);
}

TEST(Catalogs, EveryLanguageTranslatesEveryTextWithItsPlaceholdersAndAccessKey)
{
    for (const QString& file : catalogFiles()) {
        if (file == QLatin1String("cramdeck_en.ts"))
            continue;
        SCOPED_TRACE(file.toStdString());
        const QString language = file.mid(9, file.size() - 12);
        for (const Message& m : readCatalog(QStringLiteral(CRAMDECK_CATALOG_FOLDER "/") + file)) {
            const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
            if (m.plural)
                EXPECT_EQ(m.forms.size(), pluralForms(language)) << where;
            for (const QString& form : m.forms) {
                EXPECT_FALSE(form.trimmed().isEmpty()) << where << " is not translated";
                EXPECT_EQ(placeholders(form), placeholders(m.source))
                    << where << " -> " << form.toStdString();
                EXPECT_EQ(form.count(QLatin1Char('\n')) + form.count(QLatin1Char('\r')),
                          m.source.count(QLatin1Char('\n')) + m.source.count(QLatin1Char('\r')))
                    << where << " -> " << form.toStdString();
                if (m.context != QLatin1String("CramdeckHelp"))
                    EXPECT_EQ(hasAccessKey(form), hasAccessKey(m.source))
                        << where << " -> " << form.toStdString();
            }
        }
    }
}

// Polish counts in three forms (here as the object of a sentence): 1 kartę,
// 2 karty, 5 kart, 22 karty.
TEST(PolishCatalog, CountsTakeTheirThreeForms)
{
    QTranslator polish;
    ASSERT_TRUE(polish.load(Translations::builtInFolder() + QStringLiteral("/cramdeck_pl.qm")));
    const auto say = [&polish](int n) {
        return polish.translate("Cramdeck", "%n Card(s)", nullptr, n)
            .replace(QLatin1String("%n"), QString::number(n));
    };
    EXPECT_EQ(say(1), QStringLiteral("1 kart\u0119"));
    EXPECT_EQ(say(2), QStringLiteral("2 karty"));
    EXPECT_EQ(say(5), QStringLiteral("5 kart"));
    EXPECT_EQ(say(22), QStringLiteral("22 karty"));
    EXPECT_EQ(say(0), QStringLiteral("0 kart"));
}

} // namespace
