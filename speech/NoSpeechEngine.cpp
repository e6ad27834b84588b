// A build without Qt TextToSpeech: the engine is always unavailable.
#include "SpeechEngine.h"

#include <QCoreApplication>

namespace {

class NoSpeechEngine : public SpeechEngine {
public:
    // SpeechEngine declares no constructor that takes a parent, so it is set afterwards.
    explicit NoSpeechEngine(QObject* parent) { setParent(parent); }
    // This never changes, so stateChanged() is not emitted here.
    State state() const override { return State::Unavailable; }
    QString unavailableText() const override
    {
        return QCoreApplication::translate("ReadAloud", "This Cramdeck was built without speech.");
    }
    bool hasVoiceFor(const QLocale&) const override { return false; }
    void say(const QString&, const QLocale&) override {}
    void stop() override {}
};

} // namespace

std::unique_ptr<SpeechEngine> makeSystemSpeechEngine(QObject* parent)
{
    // Both a unique_ptr and a parent hold the engine; systemEngine() releases the former, leaving
    // the parent as owner.
    return std::make_unique<NoSpeechEngine>(parent);
}

namespace speech {
bool builtWithSpeech()
{
    return false;
}
} // namespace speech
