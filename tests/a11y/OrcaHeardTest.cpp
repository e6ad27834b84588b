// What a student and a teacher hear: Orca runs over the real windows and
// every utterance it sends to the speech server is recorded.
#include "A11yFixture.h"
#include "MessageWindow.h"
#include "RichTextBox.h"
#include "frmEdit.h"
#include "frmMain.h"
#include "frmQuiz.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTextEdit>

namespace {

// The recorded utterances, read from where the last mark left off.
class Speech {
public:
    QStringList all() const
    {
        QFile f(QString::fromStdString(atspi::spokenFile()));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void mark() { m_seen = all().size(); }
    // Waits until Orca has been quiet a moment, so what a test hears is not
    // the end of what the test before it made Orca say.
    void settle() const
    {
        qsizetype before = -1;
        for (int i = 0; i < 20 && all().size() != before; ++i) {
            before = all().size();
            QTest::qWait(1000);
        }
    }
    QStringList since() const { return all().mid(m_seen); }
    // Waits, answering Orca meanwhile, until an utterance after the mark
    // contains text; the utterances heard so far go to the failure message.
    bool heard(const QString& text, int timeoutMs = 15000) const
    {
        const auto found = [this, &text] {
            const QStringList s = since();
            return std::any_of(s.begin(), s.end(), [&text](const QString& u) { return u.contains(text); });
        };
        return QTest::qWaitFor(found, timeoutMs);
    }
    std::string said() const { return since().join(QStringLiteral(" | ")).toStdString(); }

private:
    qsizetype m_seen = 0;
};

// A key pressed on the X server, as a user presses it: Orca learns of it
// (and so of why text appears) only through the server's keyboard.
void realKey(QWidget* w, const char* keys)
{
    const QString window = QString::number(w->window()->winId());
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)});
}

class OrcaHeard : public A11yFixture {
protected:
    void SetUp() override
    {
        if (!atspi::readerUnavailable().empty())
            GTEST_SKIP() << "Orca cannot run here: " << atspi::readerUnavailable();
        A11yFixture::SetUp();
        speech.settle();
        speech.mark();
    }
    Speech speech;
};

// Each quiz step waits for the engine: keys reach the window only after
// the accessibility bus has offered them to Orca.
class QuizSpoken : public OrcaHeard {
protected:
    frmQuiz* begin()
    {
        quiz = show(std::make_unique<frmQuiz>(nullptr));
        QTest::keyClick(quiz, Qt::Key_B, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([this] { return quiz->engine().boolQuizRunning(); }, 10000));
        return quiz;
    }
    void answer(const QString& typed)
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return quiz->txtTypeInAnswer->hasFocus(); }, 10000));
        QTest::keyClicks(quiz->txtTypeInAnswer, typed);
        realKey(quiz, "Return");
        EXPECT_TRUE(QTest::qWaitFor([this] { return quiz->engine().boolAnswerShown(); }, 10000));
    }
    void expectHeard(const QString& text)
    {
        EXPECT_TRUE(speech.heard(text))
            << "not heard: " << text.toStdString() << "\nheard: " << speech.said();
    }
    frmQuiz* quiz = nullptr;
};

TEST_F(QuizSpoken, EveryQuestionTheVerdictAndTheAnswerAreSpoken)
{
    begin();
    expectHeard(QStringLiteral("What is the capital of Norway?"));
    speech.mark();
    answer(QStringLiteral("Berlin"));
    expectHeard(QStringLiteral("Berlin INCORRECT"));
    expectHeard(QStringLiteral("Oslo"));
    speech.mark();
    // Space on the focused Incorrect button: the next card.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    expectHeard(QStringLiteral("What is the capital of Italy?"));
    EXPECT_FALSE(speech.since().join(QLatin1Char(' ')).contains(QLatin1String("colon")))
        << "a prefix is pronounced: " << speech.said();
}

TEST_F(QuizSpoken, UnderTheForceRuleTheAnswerAndTheNextQuestionAreSpoken)
{
    module1().settings.boolForceAnswerBox = true;
    begin();
    expectHeard(QStringLiteral("What is the capital of Norway?"));
    speech.mark();
    answer(QStringLiteral("Bergen"));
    expectHeard(QStringLiteral("Bergen INCORRECT"));
    expectHeard(QStringLiteral("Answer, Oslo"));
    speech.mark();
    // Enter in the box applies the verdict; the box keeps the focus.
    realKey(quiz, "Return");
    expectHeard(QStringLiteral("What is the capital of Italy?"));
    EXPECT_TRUE(quiz->txtTypeInAnswer->text().isEmpty()) << "the box is left empty for the answer";
}

// A message is read once, as an alert is, however many lines it has.
TEST_F(OrcaHeard, AMessageIsReadOnce)
{
    frmQuiz* quiz = show(std::make_unique<frmQuiz>(nullptr));
    ASSERT_TRUE(speech.heard(QStringLiteral("Begin push button"))) << speech.said();
    speech.settle();
    speech.mark();
    QStringList said;
    ui::expectModal(QStringLiteral("Cramdeck"), [&](QWidget* w) {
        // The focused button is the last thing read with the window.
        EXPECT_TRUE(speech.heard(QStringLiteral("Okay"))) << speech.said();
        QTest::qWait(1500);
        said = speech.since();
        ui::click(w, QStringLiteral("cmdOkay"));
    });
    // As the quiz window shows it: over the window, by the window's key.
    QTest::keyClick(quiz, Qt::Key_R, Qt::AltModifier); // Reveal before Begin
    ui::verifyModals();
    const QString all = said.join(QLatin1Char('\n'));
    EXPECT_EQ(all.count(QLatin1String("Press Begin or Mistake to commence this Quiz.")), 1)
        << all.toStdString();
}

// Back in a window, Orca reads it and its focused button: the hint the
// button's label shows is heard once, as the button's description.
TEST_F(OrcaHeard, AHintIsReadOnceWithItsWindow)
{
    auto* main = show(std::make_unique<frmMain>());
    main->cmdList->setFocus();
    QTest::keyClick(main->cmdList, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([main] { return main->cmdQuiz->hasFocus(); }, 10000));
    const QString hint = QStringLiteral("Quiz yourself on the Quiz List you've selected.");
    ASSERT_TRUE(speech.heard(hint)) << speech.said();
    ui::expectModal(QStringLiteral("Cramdeck"), [&](QWidget* w) {
        EXPECT_TRUE(speech.heard(QStringLiteral("Okay"))) << speech.said();
        speech.mark();
        ui::click(w, QStringLiteral("cmdOkay"));
    });
    showMessage(QStringLiteral("Password Deleted!"), main);
    ui::verifyModals();
    QApplication::setActiveWindow(main);
    ASSERT_TRUE(speech.heard(QStringLiteral("push button"))) << speech.said();
    QTest::qWait(1500);
    const QString all = speech.since().join(QLatin1Char('\n'));
    EXPECT_EQ(all.count(hint), 1) << all.toStdString();
}

TEST_F(OrcaHeard, TheQuizWindowOpensWithItsInstructions)
{
    show(std::make_unique<frmQuiz>(nullptr));
    EXPECT_TRUE(speech.heard(QStringLiteral("Begin push button"))) << speech.said();
    EXPECT_TRUE(speech.heard(QStringLiteral("Put info"))) << speech.said();
    EXPECT_TRUE(speech.heard(QStringLiteral("Put author info here"))) << speech.said();
}

TEST_F(OrcaHeard, SteppingCardsInTheEditorSaysTheCardNumber)
{
    auto* editor = show(std::make_unique<frmEdit>(nullptr));
    // Whatever Orca reads of the new window first (its title, which says
    // the card shown, unless a later event overtakes it).
    (void)speech.heard(QStringLiteral("dialog"), 10000);
    speech.settle();
    // Next and Previous pressed on the keyboard: the focus goes on into the
    // question box, which says the card's number.
    const auto press = [this](QPushButton* b, const char* heard) {
        b->setFocus(Qt::TabFocusReason);
        (void)speech.heard(b->accessibleName(), 10000);
        speech.settle();
        speech.mark();
        QTest::keyClick(b, Qt::Key_Space);
        EXPECT_TRUE(speech.heard(QString::fromLatin1(heard))) << speech.said();
    };
    press(editor->cmdNext, "Question, card 1 of 2");
    press(editor->cmdPrevious, "Question, info card");
}

} // namespace
