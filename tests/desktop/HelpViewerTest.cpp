// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: the file asked for when it can be read, the built-in help
// otherwise, and nothing written anywhere.
#include "HelpBrowser.h"
#include "HelpTranslation.h"
#include "HelpWindow.h"
#include "Ui.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A sentence found only in the built-in help.
const QString builtInMarker = QStringLiteral("Taking a quiz (for the student)");

// The bytes are written as given, so each test decides the encoding itself. The file is flushed
// and closed when f goes out of scope. A failed ASSERT leaves only this helper, not the test that
// called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Returns the text after the browser has parsed it: tags are gone and entities are decoded, so
// tests compare what a reader sees.
QString shownText(HelpWindow& w)
{
    return ui::child<QTextBrowser>(&w, QStringLiteral("txtHelp"))->toPlainText();
}

} // namespace

TEST(HelpViewer, ShowsTheGivenHtmlFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cramdeck.hlp"));
    // The entity shows that the file is parsed as HTML: it must come out as a single letter in the
    // text below.
    writeFile(path, "<html><body><h1>School rules</h1><p>Ask Mrs &Aring;berg.</p></body></html>");

    HelpWindow w(path);
    w.show();
    EXPECT_FALSE(w.help().builtIn);
    EXPECT_EQ(w.help().source, QFileInfo(path).absoluteFilePath());
    const QString text = shownText(w);
    EXPECT_TRUE(text.contains(QStringLiteral("Ask Mrs \u00C5berg."))) << text.toStdString();
    // A visible tag would mean the file was shown as its own source.
    EXPECT_FALSE(text.contains(QStringLiteral("<h1>")));
    EXPECT_FALSE(text.contains(builtInMarker));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Cramdeck Help"));
}

TEST(HelpViewer, PicturesBesideTheGivenFileAreFound)
{
    QTemporaryDir dir;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("school.png"))));
    const QString path = dir.filePath(QStringLiteral("cramdeck.hlp"));
    // The picture is named without a directory, so it can be found only by looking beside the help
    // file.
    writeFile(path, "<html><body><img src=\"school.png\"> Our school</body></html>");

    HelpWindow w(path);
    auto* browser = ui::child<QTextBrowser>(&w, QStringLiteral("txtHelp"));
    // Asks the browser directly, as its document does when it lays out a picture, so the window
    // need not be shown.
    const QVariant data =
        browser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("school.png")));
    QImage shown;
    // A resource may arrive as the raw bytes of the file or as a decoded image. The bytes are
    // tried first, and the image is used if they gave nothing.
    if (data.canConvert<QByteArray>())
        shown.loadFromData(data.toByteArray());
    if (shown.isNull())
        shown = data.value<QImage>();
    ASSERT_FALSE(shown.isNull());
    // PNG keeps colours exactly, so the pixel can be compared without a tolerance.
    EXPECT_EQ(shown.pixel(1, 1), QColor(Qt::red).rgb());
}

TEST(HelpViewer, ShowsAPlainTextFileAsItIs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cramdeck.hlp"));
    // The text is chosen to suffer if taken for HTML: the line break would collapse into a space,
    // and the angle brackets could be read as markup.
    writeFile(path, "Answers: 2 < 3 and 5 > 4\nSecond line");

    HelpWindow w(path);
    EXPECT_FALSE(w.help().builtIn);
    EXPECT_EQ(shownText(w), QStringLiteral("Answers: 2 < 3 and 5 > 4\nSecond line"));
}

TEST(HelpViewer, FileNamingItsEncodingIsDecodedWithIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cramdeck.hlp"));
    // The byte E9 is é in windows-1252 but is not valid UTF-8 in this place, so the right letter
    // appears only if the declared charset is used.
    writeFile(path, "<html><head><meta charset=\"windows-1252\"></head><body>caf\xE9</body></html>");

    HelpWindow w(path);
    EXPECT_TRUE(shownText(w).contains(QStringLiteral("caf\u00E9")));
}

// Every way the program directory can fail to hold a usable help file.
struct FallbackCase {
    // Becomes the end of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<QString(const QDir&)> prepare; // returns the path to pass
};

// Lets GoogleTest print the name of the case instead of the bytes of the struct.
void PrintTo(const FallbackCase& c, std::ostream* os)
{
    *os << c.name;
}

class HelpFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(HelpFallback, ShowsTheBuiltInHelpAndWritesNothing)
{
    QTemporaryDir dir;
    const QDir programDir(dir.path());
    // Prepared before the listing is taken, so that whatever the case itself creates counts as
    // already there.
    const QString path = GetParam().prepare(programDir);
    // Hidden entries are included, so a dot file left behind would show. The comparison is by name
    // and covers the top level of the directory only.
    const QStringList before = programDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    HelpWindow w(path);
    w.show();
    EXPECT_TRUE(w.help().builtIn);
    EXPECT_EQ(w.help().source, QString::fromLatin1(builtInHelpPath));
    EXPECT_TRUE(shownText(w).contains(builtInMarker));
    // Closed before the second listing, so that a file written on closing would be caught too.
    w.close();

    // The viewer never copies its help into the user's directory.
    EXPECT_EQ(programDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpFallback,
    ::testing::Values(
        FallbackCase{"Missing", [](const QDir& d) { return d.filePath(QStringLiteral("cramdeck.hlp")); }},
        FallbackCase{"NoPathGiven", [](const QDir&) { return QString(); }},
        FallbackCase{"PathIsADirectory",
                     [](const QDir& d) {
                         // The path exists but names a directory, so a test for existence alone
                         // would not lead to the built-in help.
                         d.mkdir(QStringLiteral("cramdeck.hlp"));
                         return d.filePath(QStringLiteral("cramdeck.hlp"));
                     }},
        FallbackCase{"EmptyFile",
                     [](const QDir& d) {
                         const QString p = d.filePath(QStringLiteral("cramdeck.hlp"));
                         // The file exists and can be opened, yet holds nothing to show.
                         writeFile(p, "");
                         return p;
                     }},
        FallbackCase{"BlankFile",
                     [](const QDir& d) {
                         const QString p = d.filePath(QStringLiteral("cramdeck.hlp"));
                         // Five bytes, all white space: a test for a size of zero would let this
                         // file through and show an empty page.
                         writeFile(p, " \r\n\t\n");
                         return p;
                     }},
        FallbackCase{"MissingDirectory",
                     [](const QDir& d) { return d.filePath(QStringLiteral("gone/cramdeck.hlp")); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The built-in help must stand on its own: every picture it shows is one the
// viewer carries, and every contents link leads to a section that exists.
TEST(HelpViewer, BuiltInHelpPicturesAndLinksAllResolve)
{
    // With no path the window shows the built-in help, as the NoPathGiven case checks.
    HelpWindow w(QString{});
    auto* browser = ui::child<QTextBrowser>(&w, QStringLiteral("txtHelp"));
    QTextDocument* doc = browser->document();

    QSet<QString> anchors, links, images;
    // Links, anchors and pictures are character formats, so every fragment of every block is
    // visited. The sets keep one entry for each target however often it is used.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // One piece of text can carry several anchor names, and each of them is a possible
            // link target.
            for (const QString& n : f.anchorNames())
                anchors.insert(n);
            if (f.isAnchor() && !f.anchorHref().isEmpty())
                links.insert(f.anchorHref());
            if (f.isImageFormat())
                images.insert(f.toImageFormat().name());
        }
    }
    // The lower bounds keep the two loops below from passing on a help text that lost its pictures
    // or links in loading.
    ASSERT_GE(images.size(), 10);
    ASSERT_GE(links.size(), 8);
    for (const QString& img : images) {
        const QVariant data = browser->loadResource(QTextDocument::ImageResource, QUrl(img));
        // Fails only when the resource is neither bytes nor an image; either form is enough to
        // draw it.
        EXPECT_FALSE(data.toByteArray().isEmpty() && data.value<QImage>().isNull())
            << "missing picture " << img.toStdString();
    }
    for (const QString& link : links) {
        // Each link must point inside the document. The check also makes mid(1) correct, which
        // turns "#main" into the anchor name "main".
        ASSERT_TRUE(link.startsWith(QLatin1Char('#'))) << "outside link " << link.toStdString();
        EXPECT_TRUE(anchors.contains(link.mid(1))) << "no section " << link.toStdString();
    }
}

// The two ways out: Escape, and the Close button by mouse or by its access key.
struct CloseCase {
    // Used as the end of the test name, so it must be unique and a valid identifier part.
    const char* name;
    // Gets the window already shown and active, and performs the one action that should close it.
    std::function<void(HelpWindow&)> act;
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class HelpClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(HelpClose, ClosesTheViewer)
{
    HelpWindow w(QString{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Access keys work only in the active window, so the AltC case depends on this line.
    QApplication::setActiveWindow(&w);
    GetParam().act(w);
    // An access key presses its button after a short animation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpClose,
    ::testing::Values(CloseCase{"Escape",
                                [](HelpWindow& w) {
                                    // Sent to the text rather than to the window, because that is
                                    // where the focus is in use: the key must close the window
                                    // from there.
                                    QTest::keyClick(ui::findNamed(&w, QStringLiteral("txtHelp")),
                                                    Qt::Key_Escape);
                                }},
                      CloseCase{"CloseButton",
                                [](HelpWindow& w) { ui::click(&w, QStringLiteral("cmdClose")); }},
                      CloseCase{"AltC",
                                [](HelpWindow& w) {
                                    // Through the window, where access keys are dispatched.
                                    QTest::keyClick(w.windowHandle(), Qt::Key_C, Qt::AltModifier);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The keyboard in the help text: Tab and Shift+Tab go from link to link,
// Enter opens the selected one as a click does.
namespace {

// Opens the built-in help for each test and waits until its text has the focus, so that every test
// starts with no link visited and the first Tab reaches the first link.
class HelpKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.show();
        // The order matters: the window must be exposed before it is activated, and active before
        // its text can have the focus. A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
        text = ui::child<HelpBrowser>(&w, QStringLiteral("txtHelp"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return text->hasFocus(); }, 2000));
    }
    // Sends the key to whatever has the focus at that moment, so a sequence of presses follows the
    // focus out of the text and back.
    void press(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    // The link reached with Tab is selected in the text, so its text can be read from the cursor.
    QString selected() const { return text->textCursor().selectedText(); }
    HelpWindow w{QString{}};
    // Owned by w and set in SetUp; it is null until then.
    HelpBrowser* text = nullptr;
};

TEST_F(HelpKeys, TabAndShiftTabMoveBetweenTheLinks)
{
    press(Qt::Key_Tab);
    EXPECT_EQ(selected(), QStringLiteral("What Cramdeck is"));
    press(Qt::Key_Tab);
    EXPECT_EQ(selected(), QStringLiteral("The main window"));
    // The index counts from zero, so the second link is 1.
    EXPECT_EQ(text->focusedLink(), 1);
    press(Qt::Key_Backtab);
    EXPECT_EQ(selected(), QStringLiteral("What Cramdeck is"));
    EXPECT_TRUE(text->hasFocus()) << "moving between links keeps the focus in the text";
}

TEST_F(HelpKeys, PastTheLastLinkTabGoesToCloseAndShiftTabComesBack)
{
    const int links = int(text->links().size());
    // One Tab for each link. With three links the presses select 0, 1 and 2, and the focus is
    // still in the text; only the next Tab may leave it. The loop ends early if the focus goes too
    // soon, which the ASSERT then reports.
    for (int i = 0; i < links && text->hasFocus(); ++i)
        press(Qt::Key_Tab);
    ASSERT_TRUE(text->hasFocus()) << "a link was skipped";
    EXPECT_EQ(text->focusedLink(), links - 1);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui::findNamed(&w, QStringLiteral("cmdClose")));
    press(Qt::Key_Backtab);
    EXPECT_TRUE(text->hasFocus());
}

TEST_F(HelpKeys, EnterOpensTheSelectedLinkAsAClickDoes)
{
    // The spy must exist before the key is pressed, as it records only signals sent after its
    // creation.
    QSignalSpy opened(text, &QTextBrowser::anchorClicked);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(selected(), QStringLiteral("The main window"));
    press(Qt::Key_Return);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toUrl(), QUrl(QStringLiteral("#main")));
    // Kept as the yardstick for the mouse: the click below must scroll to the same place.
    const int byKey = text->verticalScrollBar()->value();
    EXPECT_GT(byKey, 0) << "the section was not brought into view";
    EXPECT_TRUE(w.isVisible());

    // A second window starts unscrolled, so the click does not profit from where Enter has already
    // led.
    HelpWindow other{QString{}};
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    auto* clicked = ui::child<HelpBrowser>(&other, QStringLiteral("txtHelp"));
    QSignalSpy byMouse(clicked, &QTextBrowser::anchorClicked);
    // Finds where the second link begins on screen. cursorRect gives a thin caret rectangle before
    // the first letter, so four pixels are added to land on the letter itself.
    const QPoint at = [&] {
        QTextCursor c(clicked->document());
        c.setPosition(clicked->links()[1].start);
        const QRect r = clicked->cursorRect(c);
        return QPoint(r.left() + 4, r.center().y());
    }();
    // The viewport receives the mouse events of a scroll area, and cursorRect counts in its
    // coordinates.
    QTest::mouseClick(clicked->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(byMouse.count(), 1);
    EXPECT_EQ(byMouse.at(0).at(0).toUrl(), QUrl(QStringLiteral("#main")));
    EXPECT_EQ(clicked->verticalScrollBar()->value(), byKey);
}

TEST_F(HelpKeys, AfterALinkTabGoesOnFromTheSectionItOpened)
{
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(selected(), QStringLiteral("Preparing a quiz"));
    press(Qt::Key_Return);
    // The first link inside that section, not the contents again.
    press(Qt::Key_Tab);
    EXPECT_EQ(selected(), QStringLiteral("The editor"));
    // Index 8 or higher is required, because the contents at the top would give a lower one.
    EXPECT_GT(text->focusedLink(), 7) << "Tab went back to the contents";
    // The link before is meant in the order of the text, not in the order of visits: "Preparing a
    // quiz" was opened last, yet "Files" is selected.
    press(Qt::Key_Backtab);
    EXPECT_EQ(selected(), QStringLiteral("Files")) << "Shift+Tab goes to the link before";
}

// What a screen reader asks of the text, answered in this process.
TEST_F(HelpKeys, TheTextReadsAsADocumentWhoseLinksTakeTheFocus)
{
    QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->role(), QAccessible::Document);
    EXPECT_TRUE(doc->state().readOnly);
    QAccessibleTextInterface* t = doc->textInterface();
    ASSERT_NE(t, nullptr);
    const QString all = t->text(0, t->characterCount());
    // Offsets and characters must agree one to one, because the offsets found in this string are
    // used below as positions in the document.
    EXPECT_EQ(all.size(), t->characterCount()) << "one character per offset";
    EXPECT_TRUE(all.contains(builtInMarker));

    // The links are children, by their text, and they open.
    QStringList names;
    QAccessibleInterface* keys = nullptr;
    // The children are not only links, so the others are passed over after the check that each
    // child and its index lead to each other.
    for (int i = 0; i < doc->childCount(); ++i) {
        QAccessibleInterface* c = doc->child(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(doc->indexOfChild(c), i);
        if (c->role() != QAccessible::Link)
            continue;
        EXPECT_EQ(c->parent(), doc);
        names << c->text(QAccessible::Name);
        // Remembered for later: a link that Tab does not visit in this test, used for the checks
        // on place, focus and pressing.
        if (c->text(QAccessible::Name) == QLatin1String("Keys"))
            keys = c;
    }
    EXPECT_EQ(names.mid(0, 3),
              QStringList({QStringLiteral("What Cramdeck is"), QStringLiteral("The main window"),
                           QStringLiteral("Preparing a quiz")}));
    ASSERT_NE(keys, nullptr);
    EXPECT_FALSE(keys->rect().isEmpty()) << "a link on screen has a place";
    // There and back: the centre of the link's rectangle must lead to the same link.
    EXPECT_EQ(doc->childAt(keys->rect().center().x(), keys->rect().center().y()), keys);

    // Tab: the link has the focus, and the text reports no selected text (a
    // screen reader would read the link left as unselected on the next Tab).
    press(Qt::Key_Tab);
    // The two views differ on purpose: the cursor has the link selected, as checked a few lines
    // below, while the screen reader is told of no selection.
    EXPECT_EQ(t->selectionCount(), 0);
    int start = -1, end = -1;
    t->selection(0, &start, &end);
    EXPECT_EQ(start, end);
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("What Cramdeck is"));
    {
        // Text selected that is not a link is reported as selected.
        const int at = int(all.indexOf(QStringLiteral("flash-card")));
        QTextCursor c(text->document());
        c.setPosition(at);
        // "flash-card" is ten characters long, so the anchor stays at its start and the cursor
        // moves to its end.
        c.setPosition(at + 10, QTextCursor::KeepAnchor);
        // The cursor on the link is saved and put back after this block, because the focus checks
        // further down need the link to be selected again.
        const QTextCursor link = text->textCursor();
        text->setTextCursor(c);
        ASSERT_EQ(t->selectionCount(), 1);
        t->selection(0, &start, &end);
        EXPECT_EQ(t->text(start, end), QStringLiteral("flash-card"));
        text->setTextCursor(link);
    }
    // The links are the last children. With 12 children and 9 links, the first link would be child
    // 3.
    QAccessibleInterface* first = doc->child(doc->childCount() - int(names.size()));
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("What Cramdeck is"));
    EXPECT_TRUE(first->state().focused);
    EXPECT_FALSE(keys->state().focused);

    // Pressing the link opens it, as Enter does.
    QSignalSpy opened(text, &QTextBrowser::anchorClicked);
    // Goes through the accessible action rather than a key or a click, and must send the same
    // signal once.
    keys->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toUrl(), QUrl(QStringLiteral("#keys")));
}

// Goes from offset to rectangle and from its centre back to an offset for ten neighbouring
// characters, so an error of a single character shows.
TEST_F(HelpKeys, ACharacterFoundAtItsPlaceIsThatCharacter)
{
    QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(text)->textInterface();
    const int offset = int(t->text(0, t->characterCount()).indexOf(QStringLiteral("flash-card")));
    ASSERT_GE(offset, 0);
    for (int i = offset; i < offset + 10; ++i) {
        const QRect r = t->characterRect(i);
        // An empty rectangle has no usable centre, so the test stops before the point is looked
        // up.
        ASSERT_FALSE(r.isEmpty()) << i;
        EXPECT_EQ(t->offsetAtPoint(r.center()), i) << t->text(i, i + 1).toStdString();
    }
}

} // namespace

// The help goes through the catalog block by block, so a translator
// translates it in the program's catalog file.
namespace {

// Answers for one block only, as a catalog with one translated text would.
class OneBlockCatalog : public QTranslator {
public:
    // Expects the source in the form used as the key, with its white space already made single
    // spaces.
    OneBlockCatalog(QString source, QString translation)
        : m_source(std::move(source)), m_translation(std::move(translation))
    {
    }
    // The base class counts as empty until a file is loaded, and this catalog never loads one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Both the context and the whole text must match, so a block looked up under another
        // context stays untranslated.
        if (QLatin1String(context) == QLatin1String("CramdeckHelp") && QString::fromUtf8(source) == m_source)
            return m_translation;
        // A null string means no translation here, so Qt goes on to the next translator or to the
        // source text.
        return {};
    }

private:
    QString m_source, m_translation;
};

// Loads the help with no path given, which is how the viewer gets its built-in text too.
QString builtInHelpHtml()
{
    const HelpText h = loadHelp(QString{});
    return QString::fromUtf8(h.bytes);
}

} // namespace

TEST(HelpTranslation, TheMarkedBlocksAreTheBlocksOfTheBuiltInHelp)
{
    const QStringList inHelp = helpText::blocks(builtInHelpHtml());
    // Two empty lists would be equal, so the comparison below counts only once the help is known
    // to have been split.
    ASSERT_GT(inHelp.size(), 50) << "the built-in help was not found or not split";
    // Compares the order as well as the texts, so a block that has only moved also fails.
    EXPECT_EQ(helpText::markedBlocks(), inHelp)
        << "the help changed: run python3 help/help_texts.py resources/help/cramdeck.hlp help/HelpTexts.cpp";
}

TEST(HelpTranslation, BlocksAreKeyedByTheirTextWithWhiteSpaceMadeOneSpace)
{
    // Line breaks are put inside two blocks on purpose. Inline tags such as b and the named anchor
    // stay in the key, while the tag around the block and its class do not.
    const QString html =
        QStringLiteral("<html><head><title>Our help</title></head><body>"
                       "<h2><a name=\"x\"></a>First\n  steps</h2>"
                       "<p class=\"k\">Press <b>Begin</b>\nto start.</p>"
                       "<table><tr><td><img src=\"a.svg\"></td><td><b>F10</b></td>"
                       "<td>stops the run</td></tr></table>"
                       "<ul><li>one item</li></ul><p><i>Cramdeck 1.0.3</i></p></body></html>");
    // Pictures, key names and the version alone are left out.
    EXPECT_EQ(helpText::blocks(html),
              (QStringList{QStringLiteral("Our help"), QStringLiteral("<a name=\"x\"></a>First steps"),
                           QStringLiteral("Press <b>Begin</b> to start."), QStringLiteral("stops the run"),
                           QStringLiteral("one item")}));
}

TEST(HelpTranslation, ATranslatedBlockReplacesItsTextAndLeavesTheRestAsWritten)
{
    const QString html =
        QStringLiteral("<p class=\"k\">Press <b>Begin</b>\nto start.</p>\n<p>Left as it is.</p>");
    // The key has a space where the HTML has a line break, so the block is found only if the
    // lookup uses the same single-space form.
    OneBlockCatalog catalog(QStringLiteral("Press <b>Begin</b> to start."),
                            QStringLiteral("Dr\u00fccke <b>Beginnen</b>, um anzufangen."));
    // Installed only around the one call, so that the last check runs without a catalog.
    QCoreApplication::installTranslator(&catalog);
    const QString out = helpText::translated(html);
    QCoreApplication::removeTranslator(&catalog);
    EXPECT_EQ(out, QStringLiteral("<p class=\"k\">Dr\u00fccke <b>Beginnen</b>, um anzufangen.</p>\n"
                                  "<p>Left as it is.</p>"));
    EXPECT_EQ(helpText::translated(html), html) << "without a catalog the help is as written";
}

TEST(HelpTranslation, TheHelpWindowShowsTheTranslatedHelp)
{
    const QStringList blocks = helpText::markedBlocks();
    // The block begins with its anchor tag, so the heading is matched by its end and the exact key
    // is taken from the list.
    const auto heading = std::find_if(blocks.begin(), blocks.end(), [](const QString& b) {
        return b.endsWith(QLatin1String("Taking a quiz (for the student)"));
    });
    ASSERT_NE(heading, blocks.end());
    // The translation has to repeat the anchor, because the whole block is replaced and links to
    // the section would otherwise lead nowhere.
    OneBlockCatalog catalog(*heading, QStringLiteral("<a name=\"take\"></a>Ein Quiz machen"));
    QCoreApplication::installTranslator(&catalog);
    // The window is built while the catalog is installed. The text is read only after the catalog
    // is removed, so it must have been translated during construction.
    HelpWindow w(QString{});
    QCoreApplication::removeTranslator(&catalog);
    const QString text = shownText(w);
    EXPECT_TRUE(text.contains(QStringLiteral("Ein Quiz machen")));
    EXPECT_FALSE(text.contains(builtInMarker));
    // The link to the section still leads there.
    EXPECT_TRUE(w.findChild<QTextBrowser*>()->document()->toHtml().contains(QStringLiteral("name=\"take\"")));
}
