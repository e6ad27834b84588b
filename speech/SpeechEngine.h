#pragma once
// What reads a card aloud: a text in a language, and stop. The quiz window
// talks to this interface only, so tests put a recording engine in its place.
#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class SpeechEngine : public QObject {
    Q_OBJECT
public:
    enum class State {
        Starting,    // still connecting; nothing can be said yet
        Ready,       // voices known
        Unavailable, // no engine: see unavailableText()
    };

    ~SpeechEngine() override = default;

    virtual State state() const = 0;
    // Why nothing can be said, while Unavailable.
    virtual QString unavailableText() const = 0;
    // Whether a voice speaks language (its language, any country), once Ready.
    virtual bool hasVoiceFor(const QLocale& language) const = 0;
    // Starts saying text and returns at once; what is still being said is
    // dropped first.
    virtual void say(const QString& text, const QLocale& language) = 0;
    virtual void stop() = 0;

Q_SIGNALS:
    void stateChanged();
};

namespace speech {

// The engine the quiz window uses: the program's one real engine, or what a
// test put in its place. Never null.
SpeechEngine& engine();
// For tests: replace the engine (null brings the real one back) and return
// the replacement that was in place before. The caller keeps it alive while
// it is in place.
SpeechEngine* setEngineForTests(SpeechEngine* replacement);
// Starts the real engine in the background, so it is ready by the first card.
void warmUp();
// Whether this build has speech at all.
bool builtWithSpeech();

// The reason a card cannot be read aloud in language, or an empty string
// when it can.
QString unavailableReason(const SpeechEngine& engine, const QLocale& language);

} // namespace speech
