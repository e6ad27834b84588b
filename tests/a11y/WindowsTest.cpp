// SPDX-License-Identifier: GPL-3.0-or-later
// Every window as a screen reader finds it: each control the focus can reach
// has a name of its own, hinted controls are described by their hints, and
// no decoration is read as an unnamed picture.
#include "A11yFixture.h"
#include "MessageWindow.h"
#include "frmAbout.h"
#include "frmAddStudent.h"
#include "frmChangePassword.h"
#include "frmCharts.h"
#include "frmDel.h"
#include "frmEdit.h"
#include "frmMain.h"
#include "frmNewList.h"
#include "frmOpen.h"
#include "frmOptions.h"
#include "frmQuiz.h"
#include "frmRenameList.h"
#include "frmResults.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSet>

#include <functional>
#include <map>

namespace {

// One row of the window table. make defers construction until the test runs, because the table is
// filled during static initialisation and a widget needs a running QApplication. The caller owns
// the dialog it returns. An empty described map skips only the hint checks; the name checks still
// apply.
struct WindowCase {
    const char* label;
    std::function<QDialog*()> make;
    // Controls whose hint a screen reader must get as their description.
    std::map<QString, QString> described;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WindowCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.label;
}

// Each label ends up in a test name, so it must be unique and hold only letters, digits and
// underscores. The hints are compared whole, so a changed full stop in a window has to be changed
// here too.
const WindowCase kWindows[] = {
    {"MainWindow",
     [] { return new frmMain; },
     {{"Open quiz", "Open a Quiz List. (Do this first)"},
      {"Begin quiz", "Quiz yourself on the Quiz List you've selected."},
      {"Edit quiz", "Edit the current Quiz List."},
      {"Quit", "Your brain is full, better quit."}}},
    {"Loader",
     [] { return new frmOpen(nullptr); },
     {{"Open quiz file", "Open a Quiz to make you smarter."},
      {"Open list", "Start the selected Quiz List."},
      {"New list", "Create a brand new List in this Quiz."},
      {"Quiz lists", "Highlight the Quiz List to select it."}}},
    {"NewList",
     [] { return new frmNewList(nullptr); },
     {{"List name", "Type new List name here."}, {"Cancel", "Forget it."}}},
    {"RenameList", [] { return new frmRenameList(nullptr); }, {{"List name", "Type new List Name here."}}},
    {"Confirmation",
     [] { return new frmDel(nullptr, QStringLiteral("Are you sure you want\rto delete this one?")); },
     {}},
    {"Message", [] { return new frmMsg(nullptr, QStringLiteral("File not Opened.")); }, {}},
    {"Quiz", [] { return new frmQuiz(nullptr); }, {}},
    {"Results", [] { return new frmResults(nullptr); }, {}},
    {"Charts",
     [] { return new frmCharts(nullptr); },
     {{"Print chart", "Print the chart shown and its table."},
      {"Period", "How far back the charts of past weeks and days go."}}},
    {"Editor", [] { return new frmEdit(nullptr); }, {}},
    {"Options",
     [] { return new frmOptions(nullptr); },
     {{"Reverse Question & Answer", "Check this box if you want to see the Answers first."},
      {"Password", "Enter Password for protecting Advanced Features."},
      {"Over/Under", "How do you want the Question and Answer Boxes displayed?"},
      {"Student Name", "Select current Student in box below."},
      {"Clear", "Select Mistake Tracking to clear and press Me."}}},
    {"NewStudent",
     [] { return new frmAddStudent(nullptr, 0); },
     {{"Student Name", "Type new Student Name here."}, {"Okay", "I like it like that!"}}},
    {"DeletePassword",
     [] { return new frmChangePassword(nullptr, QStringLiteral("Enter Old Password.")); },
     {{"Old password", "Enter Old Password."}}},
    {"About", [] { return new frmAbout(nullptr); }, {}},
};

class ScreenReaderView : public A11yFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ScreenReaderView, FocusableControlsHaveUniqueNamesAndHintsAsDescriptions)
{
    // The raw pointer from make goes straight into a unique_ptr, so the dialog has an owner before
    // show() takes it over.
    show(std::unique_ptr<QDialog>(GetParam().make()));
    // One snapshot serves all the checks below, so they judge the same state of the window.
    const std::vector<atspi::Node> nodes = read();
    // Stop here on an empty tree: the loops over the nodes would otherwise pass without checking
    // anything.
    ASSERT_FALSE(nodes.empty()) << "the window " << window->windowTitle().toStdString() << " is not exposed";

    // The entries of a list are its values, not controls of their own.
    std::vector<std::vector<int>> lists;
    // The paths of the lists are gathered first, so that inList can judge a node wherever it
    // stands in the snapshot.
    for (const atspi::Node& n : nodes)
        if (n.role == QStringLiteral("combo box"))
            lists.push_back(n.path);
    const auto inList = [&lists](const atspi::Node& n) {
        return std::any_of(lists.begin(), lists.end(), [&n](const std::vector<int>& p) {
            // A node is inside a list when the list's path is a proper prefix of its own. With a
            // list at 0,2 the node 0,2,1 is inside, while 0,3,1 and the list itself are not. The
            // size test comes first and also keeps std::equal from reading past the end of n.path.
            return n.path.size() > p.size() && std::equal(p.begin(), p.end(), n.path.begin());
        });
    };
    QSet<QString> names;
    int focusable = 0;
    for (const atspi::Node& n : nodes) {
        // Inside a list only a text field gets past this line; outside one, whatever is focusable
        // and showing does.
        if (!n.has("focusable") || !n.has("showing") || (inList(n) && n.role != QStringLiteral("text")))
            continue;
        // The text field of an editable list is the list itself.
        if (inList(n)) {
            // The field needs a name but is neither counted nor put into names, so it may share
            // the name of its list without being reported as a duplicate.
            EXPECT_FALSE(n.name.isEmpty()) << "an unnamed text field in a list";
            continue;
        }
        ++focusable;
        EXPECT_FALSE(n.name.isEmpty()) << "an unnamed " << n.role.toStdString();
        // The lookup must come before the insert, or each control would clash with itself. Two
        // unnamed controls are reported here as well, since the empty name is also stored.
        EXPECT_FALSE(names.contains(n.name)) << "two controls called " << n.name.toStdString();
        names.insert(n.name);
    }
    // Guards against a window where no control passed the filter and so no name was checked.
    EXPECT_GT(focusable, 0);
    for (const auto& [name, hint] : GetParam().described) {
        // Asking for focusable passes over a plain caption that carries the same text as the
        // control it belongs to.
        const auto it = std::find_if(nodes.begin(), nodes.end(), [&](const atspi::Node& n) {
            return n.name == name && n.has("focusable");
        });
        // This has to be an ASSERT, since the next line dereferences the iterator.
        ASSERT_NE(it, nodes.end()) << "no control called " << name.toStdString();
        EXPECT_EQ(it->description, hint) << name.toStdString();
    }
    // Decorations are left out, and every label can be read.
    for (const atspi::Node& n : nodes) {
        // These checks cover every node of the snapshot, including those that are not showing.
        EXPECT_NE(n.role, QStringLiteral("image")) << n.name.toStdString();
        EXPECT_NE(n.role, QStringLiteral("separator"));
        if (n.role == QStringLiteral("label"))
            EXPECT_FALSE(n.name.isEmpty()) << "a label without a name";
    }
}

// The lambda replaces the numeric suffix with the label, so a case can be picked by name, as in a
// filter ending in /MainWindow.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenReaderView, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.label); });

class ScreenReaderLabels : public A11yFixture {};

// A focused list is read by its name alone: the toolbar's lists, which have
// no caption beside them, say what they choose and their value.
TEST_F(ScreenReaderLabels, TheEditorListsAreReadByWhatTheyChooseAndTheirValue)
{
    // The fixture takes the window over; editor is only a way to reach its widgets.
    auto* editor = show(std::make_unique<frmEdit>(nullptr));
    // Reads the tree afresh on each call, which lets the wait at the end see a name that changes
    // late. Sorting makes the result independent of the order of the toolbar.
    const auto listNames = [this] {
        QStringList lists;
        for (const atspi::Node& n : read())
            if (n.role == QStringLiteral("combo box"))
                lists << n.name;
        lists.sort();
        return lists;
    };
    // Builds the name a list must have: with "12" chosen, "Font size" becomes "Font size 12". An
    // empty value is reported, because the name would then say nothing about the choice.
    const auto valued = [](const char* name, const QComboBox* list) {
        EXPECT_FALSE(list->currentText().isEmpty()) << name;
        return QString::fromLatin1(name) + QLatin1Char(' ') + list->currentText();
    };
    // Worked out again on each call, so it follows the current values. The entries must be written
    // in sorted order to match listNames. Two of the lists are expected by their caption alone,
    // without a value.
    const auto expected = [&] {
        return QStringList({valued("Background colour", editor->cboBackGround), QStringLiteral("Font name"),
                            valued("Font size", editor->cboFontSize), QStringLiteral("Read-aloud language"),
                            valued("Text colour", editor->cboFontColor)});
    };
    EXPECT_EQ(listNames(), expected());
    // A value chosen on the keyboard is in the name a screen reader reads next.
    const QString before = editor->cboFontSize->currentText();
    editor->cboFontSize->setFocus();
    QTest::keyClick(editor->cboFontSize, Qt::Key_Down);
    // If the key changed nothing, the old names would still match and the wait below would pass
    // without proving anything.
    ASSERT_NE(editor->cboFontSize->currentText(), before);
    // The new name may reach the reader later than the widget shows it, so the comparison is
    // repeated for up to five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listNames() == expected(); }, 5000))
        << listNames().join(u'|').toStdString();
}

TEST_F(ScreenReaderLabels, TheOptionsListsAreNamedAndTheStudentBoxByItsCaption)
{
    show(std::make_unique<frmOptions>(nullptr));
    const std::vector<atspi::Node> nodes = read();
    // The role is part of the search because the caption beside a box can have the same name as
    // the box.
    const auto find = [&nodes](const char* name) {
        return std::find_if(nodes.begin(), nodes.end(), [name](const atspi::Node& n) {
            return n.role == QStringLiteral("combo box") && n.name == QLatin1String(name);
        });
    };
    ASSERT_NE(find("Clear Mistake Tracking"), nodes.end());
    const auto students = find("Student Name");
    ASSERT_NE(students, nodes.end());
    // The name alone could have been set by hand; this asks for the relation to the caption as
    // well.
    EXPECT_TRUE(students->labelledBy.contains(QStringLiteral("Student Name")))
        << "the caption labels the box";
}

// A screen reader names the frame as the group the focus enters; a button
// labelled by its frame as well had the frame's title read twice.
TEST_F(ScreenReaderLabels, AFramesOptionButtonsAreInsideItNotLabelledByIt)
{
    auto* options = show(std::make_unique<frmOptions>(nullptr));
    const std::vector<atspi::Node> nodes = read();
    // Only the frame's path is needed: it serves below as the prefix that marks a button as lying
    // inside the frame.
    const auto frame = std::find_if(nodes.begin(), nodes.end(), [](const atspi::Node& n) {
        return n.name == QStringLiteral("Quiz Style");
    });
    ASSERT_NE(frame, nodes.end());
    int inFrame = 0;
    for (const atspi::Node& n : nodes) {
        if (n.role != QStringLiteral("radio button") || n.path.size() <= frame->path.size() ||
            !std::equal(frame->path.begin(), frame->path.end(), n.path.begin()))
            continue;
        ++inFrame;
        EXPECT_FALSE(n.labelledBy.contains(QStringLiteral("Quiz Style"))) << n.name.toStdString();
        // Any name other than "Over/Under" is taken for the side-by-side button; the count at the
        // end keeps that to two buttons.
        const bool checked = n.name == QStringLiteral("Over/Under") ? options->optOverUnder->isChecked()
                                                                    : options->optSideBySide->isChecked();
        // Compared with the widget's own state, so the test does not depend on which style is
        // preset.
        EXPECT_EQ(n.has("checked"), checked) << n.name.toStdString();
    }
    // Without the count, a frame with no buttons in it would pass the loop unchecked.
    EXPECT_EQ(inFrame, 2) << "Over/Under and Side by Side are in the frame";
}

TEST_F(ScreenReaderLabels, HintLabelsAreReadByTheHintTheyShow)
{
    auto* main = show(std::make_unique<frmMain>());
    // The focus starts on a known button, so that a single Tab lands on cmdQuiz. The hint shown
    // depends on which button has the focus, hence the ASSERT before the tree is read.
    main->cmdList->setFocus();
    QTest::keyClick(main->cmdList, Qt::Key_Tab);
    ASSERT_TRUE(main->cmdQuiz->hasFocus());
    const std::vector<atspi::Node> nodes = read();
    int named = 0;
    // Only labels count here. The button carries the same sentence as its description, but its
    // name is "Begin quiz".
    for (const atspi::Node& n : nodes)
        if (n.role == QStringLiteral("label") &&
            n.name == QStringLiteral("Quiz yourself on the Quiz List you've selected."))
            ++named;
    EXPECT_EQ(named, 1) << "Tab to Begin shows its hint, and the label reads it";
}

} // namespace
