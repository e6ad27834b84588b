// The real engine: Qt TextToSpeech over speech-dispatcher, in a thread of its
// own, so that neither its start (seconds, when it has to start the
// dispatcher) nor a slow synthesizer ever holds up the window.
#include "SpeechEngine.h"
#include "SpeechLocale.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>

namespace {

class Voice : public QObject {
    Q_OBJECT
public:
    ~Voice() override { delete m_tts; }

public Q_SLOTS:
    void start()
    {
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty()) {
            Q_EMIT started(false, {},
                           QCoreApplication::translate("ReadAloud", "No speech engine is installed."));
            return;
        }
        const QString name =
            engines.contains(QStringLiteral("speechd")) ? QStringLiteral("speechd") : engines.first();
        m_tts = new QTextToSpeech(name);
        if (m_tts->state() == QTextToSpeech::Error) {
            Q_EMIT started(false, {},
                           QCoreApplication::translate("ReadAloud", "The speech engine does not answer: %1")
                               .arg(m_tts->errorString()));
            return;
        }
        m_locales = m_tts->availableLocales();
        Q_EMIT started(true, m_locales, QString());
    }
    void say(const QString& text, const QLocale& language)
    {
        if (!m_tts)
            return;
        m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
        const std::optional<QLocale> voice = speech::bestLocale(m_locales, language);
        if (!voice)
            return;
        if (m_tts->locale() != *voice)
            m_tts->setLocale(*voice);
        m_tts->say(text);
    }
    void stop()
    {
        if (m_tts)
            m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
    }

Q_SIGNALS:
    void started(bool ok, const QList<QLocale>& locales, const QString& error);

private:
    QTextToSpeech* m_tts = nullptr;
    QList<QLocale> m_locales;
};

class SystemSpeechEngine : public SpeechEngine {
    Q_OBJECT
public:
    explicit SystemSpeechEngine(QObject* parent)
    {
        setParent(parent);
        // The dispatcher started for us inherits our locale variables and
        // gives up on one this machine has not generated.
        speech::repairLocaleEnvironment();
        m_voice = new Voice;
        m_voice->moveToThread(m_thread);
        connect(m_thread, &QThread::finished, m_voice, &QObject::deleteLater);
        connect(m_voice, &Voice::started, this,
                [this](bool ok, const QList<QLocale>& locales, const QString& error) {
                    m_locales = locales;
                    m_error = error;
                    m_state = ok ? State::Ready : State::Unavailable;
                    Q_EMIT stateChanged();
                });
        m_thread->setObjectName(QStringLiteral("speech"));
        m_thread->start();
        QMetaObject::invokeMethod(m_voice, &Voice::start, Qt::QueuedConnection);
    }
    ~SystemSpeechEngine() override
    {
        QMetaObject::invokeMethod(m_voice, &Voice::stop, Qt::QueuedConnection);
        m_thread->quit();
        // A dispatcher that never answers keeps the thread inside Qt's
        // speech start: the program still ends, leaving that thread to the
        // end of the process rather than waiting on it for ever.
        if (m_thread->wait(QDeadlineTimer(3000)))
            delete m_thread;
    }

    State state() const override { return m_state; }
    QString unavailableText() const override { return m_error; }
    bool hasVoiceFor(const QLocale& language) const override
    {
        return speech::bestLocale(m_locales, language).has_value();
    }
    void say(const QString& text, const QLocale& language) override
    {
        if (m_state != State::Ready)
            return;
        QMetaObject::invokeMethod(
            m_voice, [v = m_voice, text, language] { v->say(text, language); }, Qt::QueuedConnection);
    }
    void stop() override
    {
        if (m_state == State::Ready)
            QMetaObject::invokeMethod(m_voice, &Voice::stop, Qt::QueuedConnection);
    }

private:
    QThread* m_thread = new QThread;
    Voice* m_voice = nullptr;
    State m_state = State::Starting;
    QList<QLocale> m_locales;
    QString m_error;
};

} // namespace

std::unique_ptr<SpeechEngine> makeSystemSpeechEngine(QObject* parent)
{
    return std::make_unique<SystemSpeechEngine>(parent);
}

namespace speech {
bool builtWithSpeech()
{
    return true;
}
} // namespace speech

#include "SystemSpeechEngine.moc"
