/*
 * Reads the sides shown in a quiz aloud, on request or by itself. sideShown collects the texts of
 * one step, stepEnded closes the step and may speak them, and readShown repeats them on a click or
 * F5. Sides must therefore be reported before their step is ended.
 */
#include "ReadAloud.h"

#include "PlainText.h"
#include "SharedState.h"
#include "SpeechEngine.h"
#include "SpeechLocale.h"
#include "WindowKit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QShortcut>

bool ReadAloud::chosen()
{
    return module1().settings.boolReadAloud;
}

void ReadAloud::setChosen(bool on)
{
    module1().settings.boolReadAloud = on;
}

ReadAloud::ReadAloud(QWidget* window, QPushButton* button, QCheckBox* automatic)
    : QObject(window), m_window(window), m_button(button), m_automatic(automatic), m_engine(speech::engine())
{
    m_lists = ListMetadata::read(module1().doc.strQuizFile);
    // A click reads without taking the focus from the answer being typed.
    m_button->setFocusPolicy(Qt::TabFocus);
    // Set before toggled is connected, so showing the stored choice doesn't write it back.
    m_automatic->setChecked(chosen());
    const QString automaticHint = QCoreApplication::translate(
        "ReadAloud", "Reads each new question and each revealed answer by itself.");
    m_automatic->setToolTip(automaticHint);
    kit::setAccessibleDescription(m_automatic, automaticHint);
    connect(m_automatic, &QCheckBox::toggled, this, [](bool on) { setChosen(on); });
    connect(m_button, &QPushButton::clicked, this, &ReadAloud::readShown);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F5), window);
    connect(key, &QShortcut::activated, this, &ReadAloud::readShown);
    connect(&m_engine, &SpeechEngine::stateChanged, this, &ReadAloud::refresh);
    window->installEventFilter(this);
    speech::warmUp();
    refresh();
}

ReadAloud::~ReadAloud()
{
    // The engine comes from speech::engine() and isn't owned here, so speech has to be stopped
    // explicitly when the window goes.
    m_engine.stop();
}

bool ReadAloud::eventFilter(QObject* o, QEvent* e)
{
    // Done and F10's end close the window: nothing is said after it.
    if (o == m_window && e->type() == QEvent::Hide)
        m_engine.stop();
    return QObject::eventFilter(o, e);
}

QLocale ReadAloud::language() const
{
    const QuizDocument& doc = module1().doc;
    // The list of the card shown, which a Due run of the whole quiz changes.
    const int list = m_listShown ? m_listShown() : int(doc.intList);
    QString setting;
    if (list >= 0 && list <= doc.intLastList())
        setting = m_lists.readAloudLanguage(doc.list(list).strListName);
    return speech::listLanguage(setting);
}

bool ReadAloud::canSpeak() const
{
    return speech::unavailableReason(m_engine, language()).isEmpty();
}

// An empty reason means speech is possible. Runs on each engine state change and at each step's
// end, as either can change the answer.
void ReadAloud::refresh()
{
    const QString reason = speech::unavailableReason(m_engine, language());
    m_button->setEnabled(reason.isEmpty());
    const QString hint = reason.isEmpty()
                             ? QCoreApplication::translate("ReadAloud", "Reads the shown side aloud (F5).")
                             : reason;
    m_button->setToolTip(hint);
    kit::setAccessibleDescription(m_button, hint);
}

void ReadAloud::sideShown(QuizBox, const QByteArray& rtf)
{
    // The old texts are dropped only when the next step shows its first side, not when a step
    // ends, so F5 can still repeat them in between.
    if (m_newStep) {
        m_engine.stop();
        m_shown.clear();
        m_newStep = false;
    }
    m_changedInStep = true;
    QString text = rtf::sideText(rtf);
    // Pairs of CR and LF go first; otherwise the second replacement would turn each pair into two
    // line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar(13), QChar(10));
    text = text.trimmed();
    if (!text.isEmpty())
        m_shown << text;
}

void ReadAloud::stepEnded(bool quizRunning)
{
    // Kept before the flag is cleared: a step that showed nothing new must not read the earlier
    // texts again by itself.
    const bool changed = m_changedInStep;
    m_newStep = true;
    m_changedInStep = false;
    // The list may be another one now, in another language.
    refresh();
    if (changed && quizRunning && m_automatic->isChecked() && !m_shown.isEmpty() && canSpeak())
        m_engine.say(m_shown.join(QChar(10)), language());
}

void ReadAloud::readShown()
{
    if (m_shown.isEmpty() || !canSpeak())
        return;
    m_engine.say(m_shown.join(QChar(10)), language());
}
