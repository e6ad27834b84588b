// What a student and a teacher hear: Orca runs over the real windows and
// every utterance it sends to the speech server is recorded.
#include "A11yFixture.h"
#include "Announcer.h"
#include "HelpWindow.h"
#include "MessageWindow.h"
#include "QuizFile.h"
#include "RichTextBox.h"
#include "frmEdit.h"
#include "frmMain.h"
#include "frmOpen.h"
#include "frmOptions.h"
#include "frmQuiz.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTextBrowser>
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
    // Waits until Orca has handled every event sent so far: a notification
    // shown in window now is read only after them. A check that something
    // was not said sees all Orca made of what came before, and a busy
    // machine only makes the wait longer. The mark stays where it was.
    bool sync(QWidget* window, int timeoutMs = 90000)
    {
        static int count = 0;
        if (!m_announcer || m_announcer->window() != window->window())
            m_announcer = new Announcer(window->window());
        const QString token = QStringLiteral("Orca caught up %1 times").arg(++count);
        m_announcer->say(token);
        return heard(token, timeoutMs);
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
    QPointer<Announcer> m_announcer;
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
        // A user answers after hearing the card out: Orca is done with it.
        EXPECT_TRUE(speech.sync(quiz)) << speech.said();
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
    // Heard to the end, as a user listens before going on.
    ASSERT_TRUE(speech.sync(quiz)) << speech.said();
    speech.mark();
    // Space on the focused Incorrect button: the next card.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    expectHeard(QStringLiteral("What is the capital of Italy?"));
    EXPECT_TRUE(speech.sync(quiz)) << speech.said();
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
    ASSERT_TRUE(speech.sync(quiz)) << speech.said();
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
    ASSERT_TRUE(speech.sync(quiz)) << speech.said();
    speech.mark();
    QStringList said;
    ui::expectModal(QStringLiteral("Cramdeck"), [&](QWidget* w) {
        // The focused button is the last thing read with the window.
        EXPECT_TRUE(speech.heard(QStringLiteral("Okay"))) << speech.said();
        EXPECT_TRUE(speech.sync(w)) << speech.said();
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
    ASSERT_TRUE(speech.sync(main)) << speech.said();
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
    ASSERT_TRUE(speech.sync(editor)) << speech.said();
    // Next and Previous pressed on the keyboard: the focus goes on into the
    // question box, which says the card's number.
    const auto press = [this, editor](QPushButton* b, const char* heard) {
        b->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(speech.sync(editor)) << speech.said();
        speech.mark();
        QTest::keyClick(b, Qt::Key_Space);
        EXPECT_TRUE(speech.heard(QString::fromLatin1(heard))) << speech.said();
    };
    press(editor->cmdNext, "Question, card 1 of 2");
    press(editor->cmdPrevious, "Question, info card");
}

// The toolbar's lists have no caption beside them: reaching one says its
// value, and a value stepped to while the list keeps the focus is heard.
TEST_F(OrcaHeard, TheEditorsSizeAndColourListsAreHeardWithTheirValues)
{
    auto* editor = show(std::make_unique<frmEdit>(nullptr));
    ASSERT_TRUE(speech.sync(editor)) << speech.said();
    for (QComboBox* list :
         {static_cast<QComboBox*>(editor->cboFontSize), static_cast<QComboBox*>(editor->cboFontColor)}) {
        speech.mark();
        list->setFocus(Qt::TabFocusReason);
        const QString heard = list->accessibleName() + QLatin1Char(' ') + list->currentText();
        EXPECT_TRUE(speech.heard(heard))
            << "not heard: " << heard.toStdString() << "\nheard: " << speech.said();
    }
    for (QComboBox* list :
         {static_cast<QComboBox*>(editor->cboFontColor), static_cast<QComboBox*>(editor->cboFontSize)}) {
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(speech.sync(editor)) << speech.said();
        speech.mark();
        const int before = list->currentIndex();
        realKey(editor, "Down");
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->currentIndex() != before; }, 10000));
        const QString heard = list->accessibleName() + QLatin1Char(' ') + list->currentText();
        EXPECT_TRUE(speech.heard(heard))
            << "not heard: " << heard.toStdString() << "\nheard: " << speech.said();
    }
}

// Entering a frame, its title is heard once, as the group of the button.
TEST_F(OrcaHeard, AFramesTitleIsReadOnce)
{
    auto* options = show(std::make_unique<frmOptions>(nullptr));
    options->cmdHelp->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(speech.sync(options)) << speech.said();
    speech.mark();
    QRadioButton* option =
        options->optOverUnder->isChecked() ? options->optOverUnder : options->optSideBySide;
    option->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(speech.heard(QStringLiteral("radio button"))) << speech.said();
    ASSERT_TRUE(speech.sync(options)) << speech.said();
    const QString all = speech.since().join(QLatin1Char('\n'));
    EXPECT_EQ(all.count(QLatin1String("Quiz Style")), 1) << all.toStdString();
}

// Tab from link to link in the help: the link reached is heard, not again
// the link left.
TEST_F(OrcaHeard, EachTabInTheHelpSaysOnlyTheLinkReached)
{
    show(std::make_unique<HelpWindow>(QString{}));
    auto* text = ui::child<QTextBrowser>(window.get(), QStringLiteral("txtHelp"));
    ASSERT_TRUE(QTest::qWaitFor([text] { return text->hasFocus(); }, 10000));
    ASSERT_TRUE(speech.sync(text)) << speech.said();
    speech.mark();
    realKey(text, "Tab");
    ASSERT_TRUE(speech.heard(QStringLiteral("What Cramdeck is"))) << speech.said();
    ASSERT_TRUE(speech.sync(text)) << speech.said();
    speech.mark();
    realKey(text, "Tab");
    ASSERT_TRUE(speech.heard(QStringLiteral("The main window"))) << speech.said();
    ASSERT_TRUE(speech.sync(text)) << speech.said();
    EXPECT_FALSE(speech.since().join(QLatin1Char('\n')).contains(QLatin1String("What Cramdeck is")))
        << speech.said();
}

// Keys pressed in the question box, where the focus stays: the style they
// toggle and the card they step to are heard.
TEST_F(OrcaHeard, StyleKeysAndStepsInTheQuestionBoxAreHeard)
{
    auto* editor = show(std::make_unique<frmEdit>(nullptr));
    editor->rtbA->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->rtbA->textEdit()->hasFocus(); }, 10000));
    ASSERT_TRUE(speech.sync(editor)) << speech.said();
    QStringList said;
    const auto press = [&](const char* keys, const char* heard) {
        speech.mark();
        realKey(editor, keys);
        EXPECT_TRUE(speech.heard(QString::fromLatin1(heard), 60000)) << keys << " heard: " << speech.said();
        ASSERT_TRUE(speech.sync(editor)) << speech.said();
        said << speech.since();
    };
    press("ctrl+b", "Bold on");
    press("ctrl+b", "Bold off");
    press("ctrl+i", "Italic on");
    press("ctrl+u", "Underline on");
    press("alt+n", "Question, card 1 of 2");
    EXPECT_TRUE(editor->rtbA->textEdit()->hasFocus());
    // Each is heard alone, not after the window's title.
    EXPECT_FALSE(said.join(QLatin1Char('\n')).contains(QLatin1String("Quiz Editor")))
        << said.join(QStringLiteral(" | ")).toStdString();
}

// Enter in the file dialog opens the quiz, and the loader takes the keys
// again: Tab goes on from the focused control, and the lists are heard.
TEST_F(OrcaHeard, AfterTheFileDialogTheLoaderTakesTheKeys)
{
    Module1& m = module1();
    m.doc.boolNewFile = true;
    ASSERT_EQ(writeQuizFile(m.doc), QuizWrite::Ok);
    const QString path = m.doc.strQuizFile;
    m.doc = QuizDocument{};
    m.settings.strQuizDir = dir.path();
    auto* loader = show(std::make_unique<frmOpen>(nullptr));
    ASSERT_TRUE(QTest::qWaitFor([loader] { return loader->cmdOpenFile->hasFocus(); }, 10000));
    ASSERT_TRUE(speech.sync(loader)) << speech.said();
    ui::expectModal(QStringLiteral("Get Cramdeck Quiz"), [&](QWidget* d) {
        auto* name = ui::child<QLineEdit>(d, QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }, 10000));
        ASSERT_TRUE(speech.sync(d)) << speech.said();
        // The name is put in whole: typed, each letter floods Orca with
        // the folder view's updates. Enter is the key that matters.
        name->setText(QFileInfo(path).fileName());
        realKey(d, "Return");
        ASSERT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, 20000));
    });
    realKey(loader, "Return");
    ui::verifyModals(60000);
    ASSERT_TRUE(QTest::qWaitFor([&m] { return m.doc.boolFileOpen; }, 20000));
    // Nobody gives the loader the focus: the keys go where the closed
    // dialog left them.
    ASSERT_TRUE(QTest::qWaitFor([loader] { return loader->isActiveWindow(); }, 10000))
        << "the loader is not the active window again";
    ASSERT_TRUE(speech.sync(loader)) << speech.said();
    QWidget* before = QApplication::focusWidget();
    ASSERT_NE(before, nullptr);
    speech.mark();
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Tab")});
    ASSERT_TRUE(QTest::qWaitFor(
        [before, loader] {
            QWidget* now = QApplication::focusWidget();
            return now && now != before && now->window() == loader;
        },
        20000))
        << "Tab did not move on from " << before->objectName().toStdString();
    QAccessibleInterface* reached = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_NE(reached, nullptr);
    EXPECT_TRUE(speech.heard(reached->text(QAccessible::Name), 60000))
        << "not heard: " << reached->text(QAccessible::Name).toStdString() << "\nheard: " << speech.said();
}

} // namespace
