#pragma once
// A speech engine that says nothing and remembers what it was asked, put in
// place of the engine before it for as long as it lives.
#include "SpeechEngine.h"

#include <QStringList>

class FakeSpeechEngine : public SpeechEngine {
public:
    struct Said {
        QString text;
        QString language; // BCP 47, e.g. "fr-FR"
    };

    explicit FakeSpeechEngine(State state = State::Ready,
                              QStringList voices = {QStringLiteral("en-US"), QStringLiteral("fr-FR"),
                                                    QStringLiteral("de-DE")})
        : m_state(state), m_voices(std::move(voices))
    {
        m_previous = speech::setEngineForTests(this);
    }
    ~FakeSpeechEngine() override { speech::setEngineForTests(m_previous); }

    State state() const override { return m_state; }
    QString unavailableText() const override { return QStringLiteral("No speech engine in this test."); }
    bool hasVoiceFor(const QLocale& language) const override
    {
        for (const QString& v : m_voices)
            if (QLocale(v).language() == language.language())
                return true;
        return false;
    }
    void say(const QString& text, const QLocale& language) override
    {
        said.push_back({text, language.bcp47Name()});
        log << QStringLiteral("say ") + text;
    }
    void stop() override { log << QStringLiteral("stop"); }

    void become(State s)
    {
        m_state = s;
        Q_EMIT stateChanged();
    }
    // What was said since the last call.
    std::vector<Said> takeSaid() { return std::exchange(said, {}); }
    QStringList takeLog() { return std::exchange(log, {}); }

    std::vector<Said> said;
    // Every call in order: "say TEXT" or "stop".
    QStringList log;

private:
    State m_state;
    QStringList m_voices;
    SpeechEngine* m_previous = nullptr;
};
