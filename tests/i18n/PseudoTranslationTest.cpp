// Every text a window shows goes through a catalog: with a pseudo-catalog
// that turns each marked text into "[!text!]" loaded, no caption, label,
// hover text, accessible name or description of any window is left in plain
// English. Names (of the quiz file, its lists, the students) and font names
// are the user's, not ours.
#include "Ui.h"
#include "WindowCases.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace windowcases;

class PseudoTranslation : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_catalog.load(QStringLiteral(CRAMDECK_PSEUDO_CATALOG)))
            << "the pseudo-catalog " << CRAMDECK_PSEUDO_CATALOG << " was not built";
        ASSERT_FALSE(m_catalog.isEmpty());
        QCoreApplication::installTranslator(&m_catalog);
        enterState(GetParam().state);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_catalog);
        ui::resetModals();
    }

    QTranslator m_catalog;
};

// Ours or the user's: a text holding a pseudo-translated piece, or one made
// of names, numbers and signs only.
bool isTranslatedOrData(const QString& text)
{
    if (text.contains(QStringLiteral("[!")))
        return true;
    QString rest = text;
    for (const QString& name : {kList, kStudent, QStringLiteral("zqxquiz.cdk"), QStringLiteral("/tmp/")})
        rest.remove(name);
    // "Open:" marks a free place in the roster as stored in the settings
    // file, and so is the file's, not a text of ours.
    rest.remove(QStringLiteral("Open:"));
    // What the tests' stand-in speech engine says of itself.
    rest.remove(QStringLiteral("No speech engine in this test."));
    // The program's name and version.
    rest.remove(QCoreApplication::applicationName());
    return !rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
}

QStringList untranslated(QWidget* window)
{
    QStringList left;
    const auto check = [&left](const QWidget* w, const char* what, const QString& text) {
        if (!isTranslatedOrData(text))
            left << QStringLiteral("%1 %2: \"%3\"").arg(w->objectName(), QLatin1String(what), text);
    };
    check(window, "title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) && w != window)
            continue;
        check(w, "tip", w->toolTip());
        check(w, "name", w->accessibleName());
        check(w, "description", w->accessibleDescription());
        if (auto* l = qobject_cast<QLabel*>(w))
            check(w, "label", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            check(w, "caption", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            check(w, "frame", g->title());
        // The machine's fonts and their sizes are not texts of ours.
        if (auto* box = qobject_cast<QComboBox*>(w); box && w->objectName() != QLatin1String("cboFontName") &&
                                                     w->objectName() != QLatin1String("cboFontSize"))
            // Languages are offered by their own names, after the desktop's.
            for (int i = 0; i < box->count(); ++i)
                if (i == 0 || (w->objectName() != QLatin1String("cboReadAloudLanguage") &&
                               w->objectName() != QLatin1String("cboLanguage")))
                    check(w, "entry", box->itemText(i));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                check(w, "entry", list->item(i)->text());
    }
    return left;
}

TEST_P(PseudoTranslation, NoTextOfAWindowIsLeftInEnglish)
{
    std::unique_ptr<QDialog> window(GetParam().window.make());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Hints show what the state says once the window is up.
    if (auto* d = qobject_cast<CramdeckDialog*>(window.get()))
        d->refreshHints();
    const QStringList left = untranslated(window.get());
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, PseudoTranslation, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return caseName(info.param); });

// The loader lists the lists of the open quiz in words of the catalog.
TEST(PseudoTranslationOfTheLoader, ListEntriesAndTheQuizCaptionAreTranslated)
{
    QTranslator catalog;
    ASSERT_TRUE(catalog.load(QStringLiteral(CRAMDECK_PSEUDO_CATALOG)));
    QCoreApplication::installTranslator(&catalog);
    EXPECT_EQ(quizCaption(kList, 3), QStringLiteral("[!Cramdeck Quiz : Zqxlist (3 Questions)!]"));
    QCoreApplication::removeTranslator(&catalog);
    EXPECT_EQ(quizCaption(kList, 3), QStringLiteral("Cramdeck Quiz : Zqxlist (3 Questions)"));
}

} // namespace

// What the quiz says in its message window comes through the catalog too.
TEST(PseudoTranslationOfTheQuiz, TheQuizMessagesAreTranslated)
{
    QTranslator catalog;
    ASSERT_TRUE(catalog.load(QStringLiteral(CRAMDECK_PSEUDO_CATALOG)));
    QCoreApplication::installTranslator(&catalog);
    Module1& m = module1();
    m.reset();
    m.colours.fill();
    m.doc.boolFileOpen = true;
    m.doc.lists.push_back(aList());
    m.doc.intList = 0;
    m.doc.boolListSelected = true;
    frmQuiz window(nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QStringList said =
        ui::collectMessages([&window] { ui::click(&window, QStringLiteral("cmdReveal")); });
    ASSERT_FALSE(said.isEmpty()) << "Reveal before Begin says nothing";
    for (const QString& text : said)
        EXPECT_TRUE(text.contains(QStringLiteral("[!"))) << text.toStdString();
    QCoreApplication::removeTranslator(&catalog);
}
