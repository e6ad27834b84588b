// Reading cards aloud in the real quiz window, through a recording engine:
// what is said, in which language, and when it stops.
#include "ReadAloud.h"
#include "FakeSpeechEngine.h"
#include "ListMetadata.h"
#include "QuizFile.h"
#include "RichTextBox.h"
#include "SettingsFile.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmQuiz.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Opens frmQuiz with a FakeSpeechEngine in place of real speech and compares its log of "stop" and
// "say" entries after each action. The lists built here start with an info card, followed by one
// card for each pair of sides. The fixture stores a language for each list beside the quiz file,
// and the window must pass that language on with the text. takeLog and takeSaid hand over what was
// recorded and empty it, so each check sees only what happened since the last one. An engine made
// inside a test takes over from the fixture's, so it has to exist before the window opens.
QuizList makeList(const QString& name, const std::vector<std::pair<QByteArray, QByteArray>>& cards)
{
    QuizList list;
    list.strListName = name;
    Card info;
    info.varQuestion = "About " + name.toLatin1();
    info.varAnswer = "By the class.";
    list.cards.push_back(info);
    for (const auto& [q, a] : cards) {
        Card c;
        c.varQuestion = q;
        c.varAnswer = a;
        list.cards.push_back(c);
    }
    return list;
}

class ReadAloudTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1& m = module1();
        m.reset();
        m.colours.fill();
        m.settings.boolMixOrder = false;
        m.doc.boolFileOpen = true;
        // Must be set before updateListMetadata below, which files the languages under this quiz
        // file.
        m.doc.strQuizFile = dir.file(QStringLiteral("quiz.cdk"));
        // The first side is RTF: what is said is its plain text.
        m.doc.lists.push_back(
            makeList(QStringLiteral("Capitales"),
                     {{"{\\rtf1\\ansi Capitale de la {\\b France}?}", "Paris"}, {"Italie", "Rome"}}));
        m.doc.lists.push_back(makeList(QStringLiteral("Hauptstädte"), {{"Spanien", "Madrid"}}));
        m.doc.intList = 0;
        m.doc.boolListSelected = true;
        // Languages are kept by list name, so the names here must match those given to makeList
        // exactly.
        ASSERT_TRUE(updateListMetadata(m.doc.strQuizFile, [](ListMetadata& lists) {
            lists.setReadAloudLanguage(QStringLiteral("Capitales"), QStringLiteral("fr"));
            lists.setReadAloudLanguage(QStringLiteral("Hauptstädte"), QStringLiteral("de"));
        }));
        // The choice is kept outside the window for the whole session, so it is cleared here and
        // again in TearDown to keep one test from affecting the next.
        ReadAloud::setChosen(false);
    }
    void TearDown() override
    {
        ui::resetModals();
        ReadAloud::setChosen(false);
    }

    std::unique_ptr<frmQuiz> openWindow()
    {
        auto w = std::make_unique<frmQuiz>(nullptr);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    static void press(frmQuiz& w, QPushButton* b) { ui::click(&w, b->objectName()); }

    TempStartDir dir;
    FakeSpeechEngine engine;
};

TEST_F(ReadAloudTest, ChosenReadsEachQuestionAndAnswerInTheListsLanguageAndStopsAtTheNextCard)
{
    auto w = openWindow();
    EXPECT_EQ(engine.takeLog(), QStringList{QStringLiteral("stop")}) << "the info card is not read by itself";
    ui::click(w.get(), QStringLiteral("chkReadAloud"));
    ASSERT_TRUE(w->chkReadAloud->isChecked());

    press(*w, w->cmdBegin);
    // The stop comes before the new text, so two cards never overlap. The RTF side is said as
    // plain text, with the bold word joined to the question mark that follows its group.
    EXPECT_EQ(engine.takeLog(),
              QStringList({QStringLiteral("stop"), QStringLiteral("say Capitale de la France?")}));
    ASSERT_EQ(engine.said.size(), 1u);
    EXPECT_EQ(engine.said[0].language, QStringLiteral("fr"));
    engine.takeSaid();

    // Typing while it speaks leaves the speech alone.
    ui::type(w.get(), QStringLiteral("txtTypeInAnswer"), QStringLiteral("Par"));
    EXPECT_TRUE(engine.takeLog().isEmpty());

    press(*w, w->cmdReveal);
    EXPECT_EQ(engine.takeLog(), QStringList({QStringLiteral("stop"), QStringLiteral("say Paris")}));
    press(*w, w->cmdIncorrect);
    EXPECT_EQ(engine.takeLog(), QStringList({QStringLiteral("stop"), QStringLiteral("say Italie")}));

    // A new run drops what was being said and starts again.
    press(*w, w->cmdBegin);
    EXPECT_EQ(engine.takeLog(),
              QStringList({QStringLiteral("stop"), QStringLiteral("say Capitale de la France?")}));

    // F10 leaves the run: the info card comes back, unread.
    QTest::keyClick(w->txtTypeInAnswer, Qt::Key_F10);
    // With the box still checked, the info card is shown again but not read; only the running
    // speech is stopped.
    EXPECT_EQ(engine.takeLog(), QStringList{QStringLiteral("stop")});

    press(*w, w->cmdBegin);
    engine.takeLog();
    // Done is pressed in the middle of a run, so messages it may open are collected here instead
    // of blocking the test.
    ui::collectMessages([&] { press(*w, w->cmdCancel); });
    EXPECT_FALSE(w->isVisible());
    const QStringList atDone = engine.takeLog();
    EXPECT_TRUE(atDone.contains(QStringLiteral("stop"))) << atDone.join(QStringLiteral(", ")).toStdString();
    // Looks for any entry containing "say", since only the absence of speech matters and not the
    // number of stops.
    EXPECT_FALSE(atDone.filter(QStringLiteral("say")).size()) << "nothing is said after Done";
}

TEST_F(ReadAloudTest, ButtonAltSAndF5ReadTheShownSideOnlyWhenAsked)
{
    auto w = openWindow();
    EXPECT_FALSE(w->chkReadAloud->isChecked());
    EXPECT_EQ(w->chkReadAloud->toolTip(),
              QStringLiteral("Reads each new question and each revealed answer by itself."));
    EXPECT_TRUE(w->cmdSpeak->isEnabled());
    EXPECT_EQ(w->cmdSpeak->toolTip(), QStringLiteral("Reads the shown side aloud (F5)."));
    engine.takeLog();

    // The info card: both its sides.
    press(*w, w->cmdSpeak);
    // Asked for on the info card, both sides are read in one piece with a line break between them;
    // during a run only the side just shown is read.
    EXPECT_EQ(engine.takeLog(), QStringList{QStringLiteral("say About Capitales\nBy the class.")});

    press(*w, w->cmdBegin);
    EXPECT_EQ(engine.takeLog(), QStringList{QStringLiteral("stop")}) << "not chosen: nothing said by itself";
    // A click reads without taking the focus from the answer box.
    press(*w, w->cmdSpeak);
    EXPECT_EQ(engine.takeLog(), QStringList{QStringLiteral("say Capitale de la France?")});
    // The focus must stay in the answer box, or the student would have to click back before typing
    // on.
    EXPECT_EQ(QApplication::focusWidget(), w->txtTypeInAnswer);

    QTest::keyClick(w->txtTypeInAnswer, Qt::Key_F5);
    EXPECT_EQ(engine.takeLog(), QStringList{QStringLiteral("say Capitale de la France?")});

    press(*w, w->cmdReveal);
    engine.takeLog();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // The access key presses the button with an animation, so the speech comes a moment later and
    // has to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !engine.log.isEmpty(); }, 2000));
    EXPECT_EQ(engine.takeLog(), QStringList{QStringLiteral("say Paris")});
    for (const auto& s : engine.takeSaid())
        EXPECT_EQ(s.language, QStringLiteral("fr"));
}

TEST_F(ReadAloudTest, EachListIsReadInItsOwnLanguageAndAListWithoutOneInTheDesktops)
{
    // This list gets no entry in the metadata, so its language has to come from the desktop.
    module1().doc.lists.push_back(makeList(QStringLiteral("Unset"), {{"One", "1"}}));
    auto w = openWindow();
    press(*w, w->cmdNext);
    press(*w, w->cmdSpeak);
    ASSERT_EQ(engine.said.size(), 1u);
    EXPECT_EQ(engine.said[0].text, QStringLiteral("About Hauptstädte\nBy the class."));
    EXPECT_EQ(engine.said[0].language, QStringLiteral("de"));
    engine.takeSaid();

    press(*w, w->cmdNext);
    press(*w, w->cmdSpeak);
    ASSERT_EQ(engine.said.size(), 1u);
    // The tests run in the C locale, read as English.
    EXPECT_EQ(QLocale(engine.said[0].language).language(), QLocale::English);
}

TEST_F(ReadAloudTest, ReversedCardsReadTheAnswerSideFirst)
{
    module1().settings.boolReverseQA = true;
    ReadAloud::setChosen(true);
    auto w = openWindow();
    EXPECT_TRUE(w->chkReadAloud->isChecked()) << "the choice is kept for the session";
    engine.takeLog();
    press(*w, w->cmdBegin);
    // With question and answer reversed, the first side shown is the answer, so "Paris" is read at
    // Begin and the question only at Reveal.
    EXPECT_EQ(engine.takeLog(), QStringList({QStringLiteral("stop"), QStringLiteral("say Paris")}));
    press(*w, w->cmdReveal);
    EXPECT_EQ(engine.takeLog(),
              QStringList({QStringLiteral("stop"), QStringLiteral("say Capitale de la France?")}));
}

TEST_F(ReadAloudTest, TheChoiceOutlivesTheWindow)
{
    {
        auto w = openWindow();
        QTest::keyClick(w->txtTypeInAnswer, Qt::Key_A, Qt::AltModifier);
        EXPECT_TRUE(w->chkReadAloud->hasFocus()) << "Alt+A reaches the check box";
        QTest::keyClick(w->chkReadAloud, Qt::Key_Space);
        EXPECT_TRUE(w->chkReadAloud->isChecked());
        w->hide();
    }
    // The window is gone by now, so the value must have reached the shared settings and not only
    // the check box.
    EXPECT_TRUE(module1().settings.boolReadAloud) << "the box is bound to the setting";
    auto again = openWindow();
    EXPECT_TRUE(again->chkReadAloud->isChecked());
    again->hide();

    // Kept in the second settings file, so it outlives the program too.
    ASSERT_TRUE(writeSettingsFile(dir.path(), module1().settings, module1().roster.strStudent));
    const SettingsReadResult r = readSettingsFile(dir.path());
    ASSERT_EQ(r.code, SettingsRead::Ok);
    EXPECT_TRUE(r.values.settings.boolReadAloud);
    // Takes the values read back from disk, so the third window starts from what the file holds.
    module1().settings = r.values.settings;
    auto third = openWindow();
    EXPECT_TRUE(third->chkReadAloud->isChecked());
    // Unchecking must write through to the setting at once, while the window is still open.
    QTest::mouseClick(third->chkReadAloud, Qt::LeftButton);
    EXPECT_FALSE(module1().settings.boolReadAloud);
}

// State and voices describe the engine; hint is the exact text expected as both the tool tip and
// the screen reader's description.
struct NoSpeechRow {
    const char* what;
    SpeechEngine::State state;
    QStringList voices;
    const char* hint;
};

void PrintTo(const NoSpeechRow& row, std::ostream* os)
{
    *os << row.what;
}

class ReadAloudUnavailable : public ReadAloudTest, public ::testing::WithParamInterface<NoSpeechRow> {};

TEST_P(ReadAloudUnavailable, TheButtonIsDisabledSaysWhyAndTheQuizGoesOn)
{
    const NoSpeechRow& row = GetParam();
    FakeSpeechEngine limited(row.state, row.voices);
    // Reading is switched on, so anything that still reached the engine would show up in said.
    ReadAloud::setChosen(true);
    auto w = openWindow();
    EXPECT_FALSE(w->cmdSpeak->isEnabled());
    EXPECT_EQ(w->cmdSpeak->toolTip(), QString::fromUtf8(row.hint));
    EXPECT_EQ(w->cmdSpeak->accessibleDescription(), QString::fromUtf8(row.hint));
    // The check box stays usable because it only holds the choice; what is missing is the means to
    // speak.
    EXPECT_TRUE(w->chkReadAloud->isEnabled());

    press(*w, w->cmdBegin);
    QTest::keyClick(w->txtTypeInAnswer, Qt::Key_F5);
    EXPECT_TRUE(limited.said.empty());
    EXPECT_EQ(w->rtbA->Text(), QStringLiteral("Capitale de la France?")) << "the quiz runs as before";
    press(*w, w->cmdReveal);
    EXPECT_EQ(w->rtbB->Text(), QStringLiteral("Paris"));
    EXPECT_TRUE(limited.said.empty());
}

// In the first row the engine is ready but has only an English voice, while the list is French, so
// the hint names the missing language. In the other two the engine's state alone gives the reason.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadAloudUnavailable,
    ::testing::Values(
        NoSpeechRow{"NoVoiceForTheList",
                    SpeechEngine::State::Ready,
                    {QStringLiteral("en-US")},
                    "No voice for French is installed."},
        NoSpeechRow{"NoEngine", SpeechEngine::State::Unavailable, {}, "No speech engine in this test."},
        NoSpeechRow{"EngineStarting", SpeechEngine::State::Starting, {}, "The speech engine is starting."}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ReadAloudTest, AnEngineThatBecomesReadyEnablesTheButton)
{
    FakeSpeechEngine slow(SpeechEngine::State::Starting);
    auto w = openWindow();
    EXPECT_FALSE(w->cmdSpeak->isEnabled());
    // The window is already open, so it has to follow the engine's change of state and enable the
    // button without being opened again.
    slow.become(SpeechEngine::State::Ready);
    EXPECT_TRUE(w->cmdSpeak->isEnabled());
    press(*w, w->cmdSpeak);
    ASSERT_EQ(slow.said.size(), 1u);
    EXPECT_EQ(slow.said[0].language, QStringLiteral("fr"));
}

} // namespace
