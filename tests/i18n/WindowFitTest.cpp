// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language of the catalogs: each caption, label, frame
// title and hover text fits its control as measured with the control's font,
// every control stays inside its window, and no two controls of a window
// share an access key unless they already do in English. The same tests run
// at 200 % (QT_SCALE_FACTOR=2) as a test of their own.
#include "Translations.h"
#include "Ui.h"
#include "WindowCases.h"
#include "WindowKit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

using namespace windowcases;

// The catalogs' languages, English first.
std::vector<QString> languages()
{
    // English is put in by hand, so it leads the list even when the folder holds no catalog for
    // it. The loop below then leaves out an English catalog, which would otherwise give each case
    // twice and clash in the test names.
    std::vector<QString> out{QStringLiteral("en")};
    const QStringList files = QDir(QStringLiteral(CRAMDECK_CATALOG_FOLDER))
                                  .entryList({QStringLiteral("cramdeck_*.ts")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        // The prefix "cramdeck_" has 9 characters and the suffix ".ts" has 3: "cramdeck_de.ts" has
        // 14, so mid(9, 2) leaves "de".
        const QString language = f.mid(9, f.size() - 9 - 3);
        if (language != QLatin1String("en"))
            out.push_back(language);
    }
    return out;
}

// Installs the language on the application object, so it lasts until the next call. Tests call it
// before they open a window, because the texts are fetched while the window is built and shown.
void speak(const QString& language)
{
    Translations::install(
        *qApp, [](const char*) { return QByteArray(); }, language);
}

struct FitCase {
    Case window;
    QString language;
};

// gtest finds this overload by the type's namespace, so it must stay beside FitCase. A failure
// then names its case as "OptionsNoQuiz/de" instead of dumping the bytes of the struct.
void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << caseName(c.window) << '/' << c.language.toStdString();
}

// The shared state is set before the window is made, so the constructor already finds the quiz,
// list and student of the case. The caller owns the window, which goes when the pointer leaves its
// scope.
std::unique_ptr<QDialog> openWindow(const Case& c)
{
    enterState(c.state);
    std::unique_ptr<QDialog> w(c.window.make());
    w->show();
    // Measuring waits until the window is really on screen. EXPECT is used because gtest's ASSERT
    // macros return without a value and so can't stand in a function that returns one.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    if (auto* d = qobject_cast<CramdeckDialog*>(w.get()))
        d->refreshHints();
    return w;
}

// Measures wrapped text at the label's real width. On a misfit it fills in the sizes for the
// report; on a fit it leaves the string alone.
bool wrappedFits(const QLabel* l, const QString& text, QString* why)
{
    const QRect room = l->contentsRect();
    // The height of 1 << 20 pixels is practically unlimited, so only the width forces line breaks
    // and the result tells the height the text would like.
    const QRect need = QFontMetrics(l->font()).boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                            int(l->alignment()) | Qt::TextWordWrap, text);
    // The width is compared as well, since a single word longer than the line isn't broken by word
    // wrap and sticks out sideways.
    if (need.height() <= room.height() && need.width() <= room.width())
        return true;
    *why = QStringLiteral("needs %1 x %2, has %3 x %4")
               .arg(need.width())
               .arg(need.height())
               .arg(room.width())
               .arg(room.height());
    return false;
}

// Gathers a line for each misfit instead of stopping at the first, so one run shows all that a
// translation must shorten. An empty list means everything fits.
QStringList misfits(QWidget* window)
{
    QStringList out;
    const auto report = [&out](const QWidget* w, const QString& text, const QString& why) {
        out << QStringLiteral("%1 \"%2\": %3").arg(w->objectName(), text, why);
    };
    // Measures what plainCaption makes of the text, not the raw caption. A text exactly as wide as
    // its room still fits.
    const auto oneLine = [&report](const QWidget* w, const QString& text, int room) {
        const int need = QFontMetrics(w->font()).horizontalAdvance(plainCaption(text));
        if (need > room)
            report(w, text, QStringLiteral("needs %1 px, has %2").arg(need).arg(room));
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Asks whether the control would show if the window did, so controls hidden in this state,
        // whose text nobody sees, are passed over.
        if (!w->isVisibleTo(window))
            continue;
        // A geometry is given in the coordinates of the parent, so it can be compared with the
        // parent's own rect. Direct children of the window and of frames are checked this way;
        // deeper ones, such as the inner parts of a list or scroll area, may rightly be larger
        // than what holds them.
        if (w->parentWidget() == window || qobject_cast<QGroupBox*>(w->parentWidget())) {
            if (!w->parentWidget()->rect().contains(w->geometry()))
                report(w, QString(),
                       QStringLiteral("reaches out of its window: %1,%2 %3x%4 in %5x%6")
                           .arg(w->x())
                           .arg(w->y())
                           .arg(w->width())
                           .arg(w->height())
                           .arg(w->parentWidget()->width())
                           .arg(w->parentWidget()->height()));
        }
        // This branch has to stay ahead of the QPushButton one: a picture button is allowed its
        // width less 2 pixels, a plain push button its width less 4.
        if (auto* p = qobject_cast<PictureButton*>(w)) {
            if (!p->text().isEmpty())
                oneLine(p, p->text(), p->width() - 2);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (!b->text().isEmpty())
                oneLine(b, b->text(), b->width() - 4);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            // The style knows how much of the control the box or circle and its gap take up. What
            // it returns is the room left for the caption, at the current style and scale.
            const QRect text = b->style()->subElementRect(
                qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                &opt, b);
            oneLine(b, b->text(), text.width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // A frame 120 pixels wide leaves 112 for its title.
            oneLine(g, g->title(), g->width() - 8);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            // A label that holds a picture has no text to measure.
            if (!l->pixmap().isNull())
                continue;
            QStringList texts;
            if (!l->text().isEmpty())
                texts << l->text();
            // A hint label shows each of its controls' hints in turn.
            if (kit::isHintLabel(l))
                for (QWidget* c : kit::hintedControls(l))
                    if (!c->accessibleDescription().isEmpty())
                        texts << c->accessibleDescription();
            for (const QString& text : texts) {
                // Font metrics would count the tags of rich text as letters. A label set to plain
                // text shows the tags as they are, so there they are measured.
                if (l->textFormat() != Qt::PlainText && Qt::mightBeRichText(text))
                    continue;
                QString why;
                if (l->wordWrap()) {
                    if (!wrappedFits(l, text, &why))
                        report(l, text, why);
                } else {
                    oneLine(l, text, l->contentsRect().width());
                }
            }
        }
    }
    return out;
}

// The controls of a window by their access key.
std::map<QChar, std::set<QString>> accessKeys(QWidget* window)
{
    std::map<QChar, std::set<QString>> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        QString text;
        // A label counts only when it has a buddy, because without one its ampersand gives no
        // working access key.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            text = g->title();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            text = l->text();
        // "&Open" gives Alt+O; a text with no marked letter gives an empty sequence.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            continue;
        // Takes what follows the last plus sign, so "Alt+O" becomes "O" and is stored as "o". With
        // the plus key itself nothing follows the sign, and the null character stands for it.
        const QString name = key.toString(QKeySequence::PortableText).section(QLatin1Char('+'), -1);
        out[name.isEmpty() ? QChar() : name.at(0).toLower()].insert(w->objectName());
    }
    return out;
}

// Returns the groups of controls without their key: translations move keys to other letters, so
// only who shares with whom can be compared across languages.
std::vector<std::set<QString>> sharedKeys(QWidget* window)
{
    std::vector<std::set<QString>> out;
    for (const auto& [key, controls] : accessKeys(window))
        if (controls.size() > 1)
            out.push_back(controls);
    return out;
}

QString joined(const std::set<QString>& names)
{
    QStringList l(names.begin(), names.end());
    return l.join(QStringLiteral(", "));
}

class WindowFit : public ::testing::TestWithParam<FitCase> {
protected:
    // The installed language outlives the test, so it is put back here, which gtest also does
    // after a failed test. Otherwise the next test would start in this one's language.
    void TearDown() override
    {
        speak(QStringLiteral("en"));
        ui::resetModals();
    }
};

TEST_P(WindowFit, EveryTextFitsItsControl)
{
    speak(GetParam().language);
    auto window = openWindow(GetParam().window);
    const QStringList left = misfits(window.get());
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
}

// Opens the window twice, first in English to learn which controls share a key there, then in the
// language under test.
TEST_P(WindowFit, AccessKeysAreUniqueWhereTheyAreInEnglish)
{
    speak(QStringLiteral("en"));
    std::vector<std::set<QString>> english;
    {
        // The block closes the English window before the language changes, so the two never exist
        // together.
        auto window = openWindow(GetParam().window);
        english = sharedKeys(window.get());
    }
    speak(GetParam().language);
    auto window = openWindow(GetParam().window);
    for (const std::set<QString>& shared : sharedKeys(window.get())) {
        // A group passes if one English group contains all of it. When a, b and c share a key in
        // English, a and b may share one here, but a and d may not. std::includes needs sorted
        // ranges, which std::set supplies.
        const bool asInEnglish = std::any_of(english.begin(), english.end(), [&shared](const auto& e) {
            return std::includes(e.begin(), e.end(), shared.begin(), shared.end());
        });
        EXPECT_TRUE(asInEnglish) << "one access key for " << joined(shared).toStdString();
    }
}

// What each control of a window shows and says: its caption, label, frame
// title, hint and accessible name and description, and its list entries.
std::map<QString, QStringList> shownTexts(QWidget* window)
{
    // Keyed by object name, so controls with the same name, or with none, pool their texts in one
    // entry.
    std::map<QString, QStringList> out;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren leaves out the window itself, whose title is wanted too.
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w != window && !w->isVisibleTo(window))
            continue;
        QStringList& texts = out[w->objectName()];
        if (w == window)
            texts << w->windowTitle();
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
    }
    return out;
}

// Words that are the same in English and in a language (or are names).
bool sameInBothLanguages(const QString& text, const QString& language)
{
    // Takes out of the text whatever may stay the same, then looks for letters left over. "Quiz"
    // is listed for German and leaves nothing, so it passes; for Spanish it isn't listed, stays
    // whole and counts as English.
    static const std::map<QString, QStringList> same = {
        {QStringLiteral("de"),
         {QStringLiteral("Quiz"), QStringLiteral("Editor"), QStringLiteral("Start"), QStringLiteral("Export"),
          QStringLiteral("Info"), QStringLiteral("Name"), QStringLiteral("Student"),
          QStringLiteral("WordPad"), QStringLiteral("Version"), QStringLiteral("Normal")}},
        {QStringLiteral("fr"),
         {QStringLiteral("Quiz"), QStringLiteral("Question"), QStringLiteral("Date"), QStringLiteral("Note"),
          QStringLiteral("Correct"), QStringLiteral("WordPad"), QStringLiteral("Version"),
          QStringLiteral("Normal"), QStringLiteral("Options"), QStringLiteral("Incorrect")}},
        {QStringLiteral("es"), {QStringLiteral("WordPad"), QStringLiteral("No"), QStringLiteral("Normal")}},
        {QStringLiteral("pl"), {QStringLiteral("Quiz"), QStringLiteral("WordPad")}},
        {QStringLiteral("uk"), {QStringLiteral("WordPad")}},
    };
    QString plain = plainCaption(text);
    for (const QString& name :
         {kList, kStudent, QStringLiteral("zqxquiz.cdk"), QStringLiteral("/tmp/"), QStringLiteral("Open:"),
          QStringLiteral("No speech engine in this test."), QStringLiteral("Cramdeck"), QStringLiteral("CSV"),
          QStringLiteral("PNG"), QStringLiteral("PDF"), QStringLiteral("FSRS")})
        plain.remove(name);
    const auto it = same.find(language);
    // The word boundaries keep longer words whole: Spanish "No" doesn't eat the start of "Not". A
    // language without an entry here is excused only the names removed above.
    if (it != same.end())
        for (const QString& word : it->second)
            plain.remove(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word)));
    // Two Latin letters in a row count as a word. Lone letters, digits and signs pass.
    return !plain.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
}

// A fixture of its own lets this test run on a list of cases without English, while it still
// inherits the clean-up.
class NoEnglishLeft : public WindowFit {};

TEST_P(NoEnglishLeft, NoTextIsLeftInEnglish)
{
    speak(QStringLiteral("en"));
    std::map<QString, QStringList> english;
    {
        auto window = openWindow(GetParam().window);
        english = shownTexts(window.get());
    }
    speak(GetParam().language);
    auto window = openWindow(GetParam().window);
    QStringList left;
    for (const auto& [name, texts] : shownTexts(window.get())) {
        // A control that English doesn't show gets an empty list here, so none of its texts can be
        // reported.
        const QStringList& before = english[name];
        for (const QString& text : texts)
            if (!text.isEmpty() && before.contains(text) && !sameInBothLanguages(text, GetParam().language))
                left << name + QStringLiteral(": \"") + text + QLatin1Char('"');
    }
    // One text may serve as both hover text and description of a control; it is reported once.
    left.removeDuplicates();
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
}

std::vector<FitCase> fitCases()
{
    std::vector<FitCase> out;
    // Of the 14 windows, 3 open only with a quiz, which makes 11 + 14 = 25 cases for each
    // language.
    for (const Case& c : allCases())
        for (const QString& language : languages())
            out.push_back({c, language});
    return out;
}

// gtest takes only letters, digits and underscores in these names and wants each one unique, hence
// "OptionsNoQuiz_de" and not the slash of the printed form.
std::string fitCaseName(const ::testing::TestParamInfo<FitCase>& info)
{
    return caseName(info.param.window) + "_" + info.param.language.toStdString();
}

// gtest builds the list while it registers the tests, before any of them runs, so the catalog
// folder is read at that point.
INSTANTIATE_TEST_SUITE_P(Languages, WindowFit, ::testing::ValuesIn(fitCases()), fitCaseName);

// English is the source language: the others only.
std::vector<FitCase> translatedCases()
{
    // An English case would compare a window with itself and report nearly all its texts.
    std::vector<FitCase> out;
    for (const FitCase& c : fitCases())
        if (c.language != QLatin1String("en"))
            out.push_back(c);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, NoEnglishLeft, ::testing::ValuesIn(translatedCases()), fitCaseName);

} // namespace
