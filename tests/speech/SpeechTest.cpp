// The choice of a voice for a list's language, the locale variables the
// dispatcher inherits, and the real engine where this machine has one.
#include "SpeechEngine.h"
#include "SpeechLocale.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct VoiceRow {
    const char* wanted;
    const char* expected; // "" when no voice fits
};

void PrintTo(const VoiceRow& row, std::ostream* os)
{
    *os << row.wanted;
}

class BestLocale : public ::testing::TestWithParam<VoiceRow> {};

TEST_P(BestLocale, PicksTheVoiceClosestToTheListsLanguage)
{
    const QList<QLocale> voices = {QLocale(QStringLiteral("en-GB")), QLocale(QStringLiteral("en-US")),
                                   QLocale(QStringLiteral("pt-BR")), QLocale(QStringLiteral("pt-PT")),
                                   QLocale(QStringLiteral("de-CH"))};
    const std::optional<QLocale> got =
        speech::bestLocale(voices, QLocale(QString::fromLatin1(GetParam().wanted)));
    const QString expected = QString::fromLatin1(GetParam().expected);
    if (expected.isEmpty())
        EXPECT_FALSE(got.has_value());
    else {
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->bcp47Name(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BestLocale,
                         ::testing::Values(VoiceRow{"en-GB", "en-GB"}, // the same country
                                           VoiceRow{"en", "en"},       // the language's main country
                                           VoiceRow{"pt", "pt"},       // (QLocale names pt-BR "pt")
                                           VoiceRow{"pt-PT", "pt-PT"},
                                           VoiceRow{"de", "de-CH"}, // any country of the language
                                           VoiceRow{"fr", ""}, VoiceRow{"C", ""}));

TEST(ListLanguage, TheTeachersSettingElseTheDesktopsWithCAsEnglish)
{
    EXPECT_EQ(speech::listLanguage(QStringLiteral("pl")).language(), QLocale::Polish);
    EXPECT_EQ(speech::listLanguage(QStringLiteral("pt-BR")).territory(), QLocale::Brazil);
    const QLocale desktop = speech::listLanguage(QString());
    if (QLocale::system().language() == QLocale::C)
        EXPECT_EQ(desktop.language(), QLocale::English);
    else
        EXPECT_EQ(desktop.language(), QLocale::system().language());
}

TEST(LocaleEnvironment, ALocaleTheMachineLacksIsReplacedAndAGoodOneKept)
{
    const QByteArray lang = qgetenv("LANG"), all = qgetenv("LC_ALL");
    qputenv("LANG", "xx_YY.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    const QStringList replaced = speech::repairLocaleEnvironment();
    EXPECT_EQ(replaced, QStringList{QStringLiteral("LANG")});
    EXPECT_EQ(qgetenv("LANG"), QByteArray("C.UTF-8"));
    EXPECT_EQ(qgetenv("LC_ALL"), QByteArray("C.UTF-8"));
    qputenv("LANG", lang);
    if (all.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", all);
}

TEST(RealSpeech, ABuildWithoutSpeechSaysSoAndSaysNothing)
{
    if (speech::builtWithSpeech())
        GTEST_SKIP() << "this build has speech (configured with CRAMDECK_SPEECH on)";
    SpeechEngine& engine = speech::engine();
    EXPECT_EQ(engine.state(), SpeechEngine::State::Unavailable);
    EXPECT_EQ(speech::unavailableReason(engine, QLocale(QStringLiteral("en"))),
              QStringLiteral("This Cramdeck was built without speech."));
}

// The real engine: speech-dispatcher with its espeak-ng voices.
TEST(RealSpeech, TheDispatcherIsReadyWithAnEnglishVoiceAndSaysACardWithoutWaiting)
{
    if (!speech::builtWithSpeech())
        GTEST_SKIP() << "built without Qt TextToSpeech";
#ifdef __SANITIZE_ADDRESS__
    // Started from an instrumented process the dispatcher does not come up
    // within the wait; the normal build runs this test.
    GTEST_SKIP() << "the real dispatcher is tested in the build without sanitizers";
#endif
    if (QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty())
        GTEST_SKIP() << "speech-dispatcher is not installed";
    // Started by the engine with a locale this machine lacks, the dispatcher
    // would give up; the engine mends the variables first.
    qputenv("LANG", "xx_YY.UTF-8");
    SpeechEngine& engine = speech::engine();
    QTest::qWaitFor([&engine] { return engine.state() != SpeechEngine::State::Starting; }, 30000);
    if (engine.state() == SpeechEngine::State::Unavailable)
        GTEST_SKIP() << "speech-dispatcher does not run here: " << engine.unavailableText().toStdString();
    ASSERT_EQ(engine.state(), SpeechEngine::State::Ready) << "still starting after 30 s";
    EXPECT_EQ(qgetenv("LANG"), QByteArray("C.UTF-8"));
    EXPECT_TRUE(engine.hasVoiceFor(QLocale(QStringLiteral("en"))));
    EXPECT_TRUE(speech::unavailableReason(engine, QLocale(QStringLiteral("en"))).isEmpty());
    // A language espeak-ng has no voice for: the reason names it.
    for (QLocale::Language none : {QLocale::Tibetan, QLocale::Dzongkha, QLocale::Sango, QLocale::Tongan}) {
        if (engine.hasVoiceFor(QLocale(none)))
            continue;
        EXPECT_EQ(speech::unavailableReason(engine, QLocale(none)),
                  QStringLiteral("No voice for %1 is installed.").arg(QLocale::languageToString(none)));
        break;
    }
    // Saying and stopping return at once; the engine's own thread does the work.
    engine.say(QStringLiteral("What is the capital of France?"), QLocale(QStringLiteral("en")));
    engine.stop();
    EXPECT_EQ(engine.state(), SpeechEngine::State::Ready);
}

} // namespace
