// The editor's Read-aloud language list: chosen by keyboard or mouse, kept
// beside the quiz per list, following a rename, and heard in the quiz window.
#include "EditorTestSupport.h"
#include "FakeSpeechEngine.h"
#include "ListMetadata.h"
#include "frmQuiz.h"

#include <QComboBox>

namespace {

// Drives the editor's language list and checks the choice in the metadata read back from disk as
// well as in the control. One test picks a language by keyboard, closes the editor and has the
// quiz window speak a question to a fake engine, which records the text and language. The other
// sets languages for two quiz lists beforehand, then moves between them, renames one and clears
// its setting. An empty language stands for the desktop's own.
class ReadAloudLanguage : public EditorFixture {
protected:
    QComboBox* languages() { return list("cboReadAloudLanguage"); }
    QString stored(const QString& list) const
    {
        return ListMetadata::read(module1().doc.strQuizFile).readAloudLanguage(list);
    }
};

TEST_F(ReadAloudLanguage, TheKeyboardChoosesItAndTheQuizWindowReadsInIt)
{
    addQuestions(1);
    open();
    QComboBox* box = languages();
    EXPECT_EQ(box->accessibleName(), QStringLiteral("Read-aloud language"));
    EXPECT_EQ(box->currentData().toString(), QString()) << "none set: the desktop's language";
    EXPECT_EQ(box->toolTip(), QStringLiteral("Read-aloud language: Desktop"));

    // Starting at Delete and pressing Tab also pins the list's place in the tab order.
    ui::findNamed(ed(), QStringLiteral("cmdDelete"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box);
    const int german = box->findData(QStringLiteral("de"));
    // Entry 0 is the desktop's language, and findData gives -1 for a missing entry, so the index
    // must be above 0. Each Down moves one entry on from 0, so that many presses reach it.
    ASSERT_GT(german, 0);
    for (int i = 0; i < german; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    // Checked before Done is pressed: the choice is written as soon as it is made.
    EXPECT_EQ(stored(QStringLiteral("Capitals")), QStringLiteral("de"));
    EXPECT_EQ(box->toolTip(), QStringLiteral("Read-aloud language: Deutsch"));
    ui::click(ed(), QStringLiteral("cmdDone"));
    EXPECT_FALSE(ed()->isVisible());

    // Declared before the quiz window, so it exists when the window is built and is destroyed
    // after it.
    FakeSpeechEngine engine;
    frmQuiz quiz(nullptr);
    quiz.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&quiz));
    ui::click(&quiz, QStringLiteral("cmdBegin"));
    ui::click(&quiz, QStringLiteral("cmdSpeak"));
    ASSERT_EQ(engine.said.size(), 1u);
    EXPECT_EQ(engine.said[0].text, QStringLiteral("Q1"));
    EXPECT_EQ(engine.said[0].language, QStringLiteral("de"));
}

TEST_F(ReadAloudLanguage, EachListShowsItsOwnAndARenameTakesItAlong)
{
    addQuizList(module1().doc, QStringLiteral("Words"));
    ASSERT_TRUE(updateListMetadata(module1().doc.strQuizFile, [](ListMetadata& m) {
        m.setReadAloudLanguage(QStringLiteral("Capitals"), QStringLiteral("fr"));
        m.setReadAloudLanguage(QStringLiteral("Words"), QStringLiteral("es"));
    }));
    open();
    EXPECT_EQ(languages()->currentData().toString(), QStringLiteral("fr"));
    ui::click(ed(), QStringLiteral("cmdNextList"));
    EXPECT_EQ(languages()->currentData().toString(), QStringLiteral("es"));

    ui::expectModal(QStringLiteral("Rename Quiz List"), [](QWidget* w) {
        ui::type(w, QStringLiteral("txtName"), QStringLiteral("Palabras"));
        ui::click(w, QStringLiteral("cmdOK"));
    });
    ui::click(ed(), QStringLiteral("cmdRename"));
    ui::verifyModals();
    // The setting moves with the name: nothing stays under Words, and Capitals is untouched.
    EXPECT_EQ(stored(QStringLiteral("Palabras")), QStringLiteral("es"));
    EXPECT_TRUE(stored(QStringLiteral("Words")).isEmpty());
    EXPECT_EQ(stored(QStringLiteral("Capitals")), QStringLiteral("fr"));
    EXPECT_EQ(languages()->currentData().toString(), QStringLiteral("es"));

    // Back to the desktop's language with the mouse.
    choose("cboReadAloudLanguage", 0);
    // Entry 0 carries no language, so choosing it leaves none stored for the list.
    EXPECT_TRUE(stored(QStringLiteral("Palabras")).isEmpty());
}

} // namespace
