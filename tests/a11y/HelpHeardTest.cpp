// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer as a screen reader meets it: a document whose text can be
// read, and whose links take the focus one by one as Tab selects them.
#include "A11yFixture.h"
#include "HelpWindow.h"

#include <QTextBrowser>

namespace {

// Reads the help window over the accessibility bus in two ways. One test takes a snapshot of the
// tree with read() and checks the document's role, text and links; the other presses Tab and
// Shift+Tab and waits for the focus events in a Listener. Both open the window through openHelp(),
// which waits until the text has the keyboard focus. The order of this list matters: the first
// test compares it with the leading links, and the second expects entry 0, then 1, then 0 again.
const QStringList kContents = {QStringLiteral("What Cramdeck is"),
                               QStringLiteral("The main window"),
                               QStringLiteral("Preparing a quiz"),
                               QStringLiteral("The editor"),
                               QStringLiteral("Options for the teacher"),
                               QStringLiteral("Taking a quiz"),
                               QStringLiteral("Keys"),
                               QStringLiteral("Files")};

class HelpHeard : public A11yFixture {
protected:
    QTextBrowser* openHelp()
    {
        show(std::make_unique<HelpWindow>(QString{}));
        auto* text = ui::child<QTextBrowser>(window.get(), QStringLiteral("txtHelp"));
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT.
        // After a timeout the test goes on with the unfocused browser.
        EXPECT_TRUE(QTest::qWaitFor([text] { return text->hasFocus(); }, 2000));
        return text;
    }
    // The focus event of the link called name.
    const atspi::Node* focusOnLink(atspi::Listener& listener, const QString& name)
    {
        return listener.waitFor([&name](const atspi::Node& e) {
            return e.event == QLatin1String("focus:") && e.role == QLatin1String("link") && e.name == name;
        });
    }
};

TEST_F(HelpHeard, TheHelpIsADocumentWithItsTextAndItsLinks)
{
    openHelp();
    const std::vector<atspi::Node> nodes = read();
    const auto doc = std::find_if(nodes.begin(), nodes.end(),
                                  [](const atspi::Node& n) { return n.name == QLatin1String("Help text"); });
    ASSERT_NE(doc, nodes.end()) << "the help text is not exposed";
    EXPECT_EQ(doc->role, QStringLiteral("document frame"));
    EXPECT_TRUE(doc->has("focusable"));
    EXPECT_TRUE(doc->text.contains(QStringLiteral("Cramdeck is a flash-card trainer.")))
        << doc->text.toStdString();

    QStringList links;
    // Only direct children of the document count: with the document at path {0, 2}, a link at {0,
    // 2, 5} is taken, but {0, 3, 5} and {0, 2, 5, 1} are not. The size test comes first, so
    // std::equal never runs past a shorter path.
    for (const atspi::Node& n : nodes)
        if (n.role == QLatin1String("link") && n.path.size() == doc->path.size() + 1 &&
            std::equal(doc->path.begin(), doc->path.end(), n.path.begin())) {
            EXPECT_TRUE(n.has("focusable")) << n.name.toStdString();
            links << n.name;
        }
    ASSERT_GE(links.size(), kContents.size());
    EXPECT_EQ(links.mid(0, kContents.size()), kContents) << "the contents links, in order, by their text";
}

TEST_F(HelpHeard, TabAndShiftTabFocusEachLinkByItsText)
{
    QTextBrowser* text = openHelp();
    // Started before the first Tab, so its event is not missed, and after openHelp() has waited
    // out the text's own focus, which the last loop rejects.
    atspi::Listener listener({QStringLiteral("focus:"), QStringLiteral("object:text-selection-changed")});
    ASSERT_TRUE(listener.ready()) << "the AT-SPI listener did not start";

    QTest::keyClick(text, Qt::Key_Tab);
    const atspi::Node* first = focusOnLink(listener, kContents[0]);
    ASSERT_NE(first, nullptr) << "Tab onto the first link was not heard as that link";
    EXPECT_TRUE(first->has("focused"));

    QTest::keyClick(text, Qt::Key_Tab);
    ASSERT_NE(focusOnLink(listener, kContents[1]), nullptr) << "the second Tab";
    // The link has the focus; it is not selected text, which a screen reader
    // would read, with the link left, as unselected and selected.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            // Each poll reads the tree afresh. Requiring the link's text as well keeps a document
            // without its text from passing as one with no selection.
            const std::vector<atspi::Node> nodes = read();
            const auto doc = std::find_if(nodes.begin(), nodes.end(), [](const atspi::Node& n) {
                return n.name == QLatin1String("Help text");
            });
            return doc != nodes.end() && doc->selected.isEmpty() && doc->text.contains(kContents[1]);
        },
        5000))
        << "the focused link is reported as selected text";
    EXPECT_TRUE(text->textCursor().hasSelection()) << "the browser marks the link it will open";

    QTest::keyClick(text, Qt::Key_Backtab);
    ASSERT_NE(focusOnLink(listener, kContents[0]), nullptr) << "Shift+Tab back";
    for (const atspi::Node& e : listener.events())
        EXPECT_FALSE(e.event == QLatin1String("focus:") && e.name == QLatin1String("Help text"))
            << "a Tab between links was heard as the whole text";
}

} // namespace
