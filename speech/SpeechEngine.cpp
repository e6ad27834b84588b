/*
 * Hands out the one engine the quiz windows talk to, and words the reason when it cannot read a
 * card. engine() looks for a replacement first and falls back on the real engine, which is made on
 * first use.
 */
#include "SpeechEngine.h"

#include <QCoreApplication>

#include <utility>

std::unique_ptr<SpeechEngine> makeSystemSpeechEngine(QObject* parent);

namespace {

SpeechEngine* g_replacement = nullptr;

// The program's engine lives as long as the application: starting one takes
// seconds, so every quiz window shares it.
SpeechEngine& systemEngine()
{
    // Runs once, on the first call. The application object must exist by then, as it becomes the
    // parent that deletes the engine.
    static SpeechEngine* engine = [] {
        std::unique_ptr<SpeechEngine> made = makeSystemSpeechEngine(QCoreApplication::instance());
        return made.release();
    }();
    return *engine;
}

} // namespace

namespace speech {

SpeechEngine& engine()
{
    return g_replacement ? *g_replacement : systemEngine();
}

SpeechEngine* setEngineForTests(SpeechEngine* replacement)
{
    return std::exchange(g_replacement, replacement);
}

void warmUp()
{
    if (!g_replacement)
        systemEngine();
}

QString unavailableReason(const SpeechEngine& engine, const QLocale& language)
{
    switch (engine.state()) {
    case SpeechEngine::State::Starting:
        return QCoreApplication::translate("ReadAloud", "The speech engine is starting.");
    case SpeechEngine::State::Unavailable:
        return engine.unavailableText();
    case SpeechEngine::State::Ready:
        break;
    }
    // Asked last, since voices are known only once the engine is Ready.
    if (!engine.hasVoiceFor(language))
        return QCoreApplication::translate("ReadAloud", "No voice for %1 is installed.")
            .arg(QLocale::languageToString(language.language()));
    return QString();
}

} // namespace speech
