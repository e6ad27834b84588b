// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpBrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Presents the help text to screen readers as a document whose links are focusable children, and
// keeps Tab, caret and spoken focus in step. HelpBrowser derives the link list from the document
// and caches it until the contents change; a link counts as focused when the text selection covers
// exactly its range. Tab, a pressed link or a reader's action changes that selection,
// selectionMoved compares the result with the last reported link, and accessibility events and
// focusedLinkChanged follow. The accessible objects hold no text of the page: they ask the browser
// each time, and link objects are rebuilt once their link no longer matches.
QString readable(QString s)
{
    // Block and line breaks are one character each, as the offsets need.
    s.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    s.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    return s;
}

// Both ends are clamped to the caret places of the document, 0 to characterCount() - 1, so offsets
// from a screen reader may lie outside the text. The anchor goes to start and the caret to end;
// equal values give a plain caret. The const_cast is there because QTextCursor takes a non-const
// document.
QTextCursor range(const QTextDocument* doc, int start, int end)
{
    QTextCursor c(const_cast<QTextDocument*>(doc));
    const int last = doc->characterCount() - 1;
    c.setPosition(qBound(0, start, last));
    c.setPosition(qBound(0, end, last), QTextCursor::KeepAnchor);
    return c;
}

// One link of the help as a screen reader meets it: a child of the document
// that takes the focus when Tab selects it, and opens on its press action.
class LinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The link is copied, not referenced, so that isValid can later compare what this object stood
    // for with what the browser now has at the same index.
    LinkAccessible(HelpBrowser* browser, int index, const HelpLink& link)
        : m_browser(browser), m_index(index), m_link(link)
    {
    }

    // Index, start and href must all still match. After a page change, link 2 may exist again at
    // another place, and then this object is stale and syncLinks replaces it.
    bool isValid() const override
    {
        if (!m_browser)
            return false;
        const auto& links = m_browser->links();
        return m_index < int(links.size()) && links[m_index].start == m_link.start &&
               links[m_index].href == m_link.href;
    }
    // A link has no QObject of its own. DocumentAccessible::indexOfChild relies on the null to
    // tell these children from widgets.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_browser ? m_browser->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_browser); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return m_link.text;
        if (t == QAccessible::Value)
            return m_link.href;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!m_browser)
            return {};
        // The union of the caret places along the link: every line it spans.
        QRect r;
        QTextCursor c(m_browser->document());
        for (int pos = m_link.start; pos <= m_link.end; ++pos) {
            c.setPosition(pos);
            r |= m_browser->cursorRect(c);
        }
        // cursorRect works in viewport coordinates, so this cuts off what is scrolled away. A link
        // wholly out of view ends up empty, which state() reports as offscreen.
        r &= m_browser->viewport()->rect();
        if (r.isEmpty())
            return {};
        return QRect(m_browser->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_browser)
            return s;
        s.focusable = true;
        s.linked = true;
        s.selectable = true;
        // Focused needs the keyboard in the browser as well as the selection on this link;
        // selected stays set when the focus is in another widget.
        s.focused = m_browser->hasFocus() && m_browser->focusedLink() == m_index;
        s.selected = m_browser->focusedLink() == m_index;
        s.invisible = !m_browser->isVisible();
        s.offscreen = rect().isEmpty();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override
    {
        if (!m_browser)
            return;
        if (name == pressAction()) {
            m_browser->openLink(m_index);
        } else if (name == setFocusAction()) {
            m_browser->setFocus(Qt::OtherFocusReason);
            // Selecting the link's exact range is what makes focusedLink() return this index. With
            // the browser already focused in an active window, selectionMoved can announce the
            // link at once.
            m_browser->setTextCursor(range(m_browser->document(), m_link.start, m_link.end));
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<HelpBrowser> m_browser;
    int m_index;
    HelpLink m_link;
};

// The help text as a read-only document: its text with the caret and the
// selection, and its links as children after the scroll bars.
class DocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DocumentAccessible(HelpBrowser* browser) : QAccessibleWidget(browser, QAccessible::Document) {}
    // The link interfaces are registered with QAccessible on their own, so they have to be removed
    // here or they would outlive their document.
    ~DocumentAccessible() override { dropLinks(); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        s.focusable = true;
        return s;
    }

    int childCount() const override { return QAccessibleWidget::childCount() + int(links().size()); }
    // Widget children keep the low indexes and links follow. With three widget children, link 0 is
    // child 3; childCount and indexOfChild use the same offset and must change together with this.
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return link(index - widgets);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child->role() == QAccessible::Link && !child->object()) {
            syncLinks();
            // Compares with interfaces already made and creates none: an id of 0 is a link nobody
            // has asked for, so it cannot be the child in question.
            for (size_t i = 0; i < m_linkIds.size(); ++i)
                if (m_linkIds[i] && QAccessible::accessibleInterface(m_linkIds[i]) == child)
                    return QAccessibleWidget::childCount() + int(i);
            return -1;
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int offset = offsetAtPoint(QPoint(x, y));
        const auto& all = links();
        // The end of a link is exclusive: a link from 10 to 18 takes offsets 10 to 17. A negative
        // offset, meaning no text at the point, skips the loop and leaves the answer to the widget
        // children.
        for (size_t i = 0; offset >= 0 && i < all.size(); ++i)
            if (all[i].start <= offset && offset < all[i].end)
                return link(int(i));
        return QAccessibleWidget::childAt(x, y);
    }

    // The interface of link i, made once for as long as the text stays.
    QAccessibleInterface* link(int i) const
    {
        // Must come first: it sizes m_linkIds to the current links, so an index that passes the
        // check below is also valid for links(). The returned pointer is good only until syncLinks
        // or the destructor drops the interface, so ask again instead of keeping it.
        syncLinks();
        if (i < 0 || i >= int(m_linkIds.size()))
            return nullptr;
        if (!m_linkIds[i])
            m_linkIds[i] =
                QAccessible::registerAccessibleInterface(new LinkAccessible(browser(), i, links()[i]));
        return QAccessible::accessibleInterface(m_linkIds[i]);
    }

    // Text. A link that Tab selects has the focus; it is not selected text,
    // or a screen reader reads the link left as unselected on every Tab.
    bool hasTextSelection() const
    {
        return browser()->textCursor().hasSelection() && browser()->focusedLink() < 0;
    }
    void selection(int index, int* start, int* end) const override
    {
        const QTextCursor c = browser()->textCursor();
        *start = *end = 0;
        // A selected link, a missing selection and an index other than 0 all report the empty
        // range 0 to 0, in line with selectionCount.
        if (index == 0 && hasTextSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return hasTextSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor c = browser()->textCursor();
        c.clearSelection();
        browser()->setTextCursor(c);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            browser()->setTextCursor(range(browser()->document(), start, end));
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        browser()->setTextCursor(range(browser()->document(), position, position));
    }
    QString text(int start, int end) const override
    {
        return readable(range(browser()->document(), start, end).selectedText());
    }
    // Qt counts the final paragraph separator too, so an empty document has a count of 1 there and
    // 0 here.
    int characterCount() const override { return browser()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override
    {
        const QRectF r = placeOf(offset);
        if (r.isEmpty())
            return {};
        // placeOf answers in document coordinates; taking away the scroll position gives viewport
        // coordinates, which can then be mapped to the screen. The right and bottom edges lose 1
        // because a QRect built from two points includes both: a character from 10.4 to 20.4
        // covers columns 10 to 19, and its neighbour starts at 20.
        const QPoint scrolled(browser()->horizontalScrollBar()->value(),
                              browser()->verticalScrollBar()->value());
        // Rounded edge by edge, so that neighbours neither overlap nor part.
        const QRect inView = QRect(QPoint(qRound(r.left()), qRound(r.top())),
                                   QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1))
                                 .translated(-scrolled);
        return QRect(browser()->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPointF inDocument =
            browser()->viewport()->mapFromGlobal(point) +
            QPoint(browser()->horizontalScrollBar()->value(), browser()->verticalScrollBar()->value());
        // The layout answers with a caret place near the point, on either side
        // of the character under it.
        const int hit = browser()->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
        // For a point in the right half of character 6 the hit may be caret place 7. Character 7
        // does not contain the point, so the next candidate, 6, is returned. If no candidate
        // contains it, the raw hit stands, which is -1 when no text was found.
        for (int candidate : {hit, hit - 1, hit + 1})
            if (candidate >= 0 && placeOf(candidate).contains(inDocument))
                return candidate;
        return hit;
    }
    void scrollToSubstring(int start, int end) override
    {
        const QTextDocument* doc = browser()->document();
        const QRect first = browser()->cursorRect(range(doc, start, start));
        const QRect last = browser()->cursorRect(range(doc, end, end));
        const QRect view = browser()->viewport()->rect();
        QScrollBar* v = browser()->verticalScrollBar();
        // Scrolls only if one end is out of view, and then brings the first line to the top. The
        // rectangles are relative to the viewport, so first.top() is the distance to move: at
        // scroll value 300 with the line at 450, the new value is 750, within the bar's range.
        if (first.top() < view.top() || last.bottom() > view.bottom())
            v->setValue(v->value() + first.top() - view.top());
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        const int count = characterCount();
        // An offset equal to count is allowed, since the caret can stand after the last character.
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return {};
        }
        const QTextBlock block = browser()->document()->findBlock(offset);
        *start = block.position();
        *end = block.position() + block.length();
        // The whole block with its own format is the fallback, for an offset on the block's
        // separator or in an empty block. When a fragment holds the offset, its narrower run and
        // format replace it.
        QTextCharFormat format = block.charFormat();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.contains(offset)) {
                *start = f.position();
                *end = f.position() + f.length();
                format = f.charFormat();
                break;
            }
        }
        QString out;
        const QFont font = format.font();
        out += QStringLiteral("font-weight:%1;")
                   .arg(font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
        out += QStringLiteral("font-style:%1;")
                   .arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"));
        if (font.underline() || format.underlineStyle() != QTextCharFormat::NoUnderline)
            out += QStringLiteral("text-underline-style:solid;");
        return out;
    }

private:
    HelpBrowser* browser() const { return static_cast<HelpBrowser*>(widget()); }

    // Where character offset is laid out, in document coordinates.
    QRectF placeOf(int offset) const
    {
        const QTextDocument* doc = browser()->document();
        // The place after the last character has no character to measure and gives an empty
        // rectangle, as does a block that has not been laid out.
        if (offset < 0 || offset >= characterCount())
            return {};
        const QTextBlock block = doc->findBlock(offset);
        const QTextLayout* layout = block.layout();
        // A text layout counts from the start of its block. For offset 57 in a block at 50, the
        // line is looked up at 7.
        const int at = offset - block.position();
        const QTextLine line = layout ? layout->lineForTextPosition(at) : QTextLine();
        if (!line.isValid())
            return {};
        const QPointF origin = doc->documentLayout()->blockBoundingRect(block).topLeft();
        qreal left = line.cursorToX(at), right = line.cursorToX(at + 1);
        if (right == left) // the end of a line: a space's width
            right = left + QFontMetricsF(block.charFormat().font()).horizontalAdvance(QLatin1Char(' '));
        // In right-to-left text the next caret place lies to the left, and without the swap the
        // width would be negative and contain no point.
        if (right < left)
            std::swap(left, right);
        return QRectF(origin.x() + left, origin.y() + line.y(), right - left, line.height());
    }
    const std::vector<HelpLink>& links() const { return browser()->links(); }

    // Link interfaces of an earlier text are dropped once it has changed.
    void syncLinks() const
    {
        const auto& now = links();
        bool same = m_linkIds.size() == now.size();
        // Only interfaces already made can be stale, so ids of 0 are skipped. One failed check
        // drops the whole set, and link() makes new ones on demand.
        for (size_t i = 0; same && i < m_linkIds.size(); ++i)
            if (m_linkIds[i]) {
                QAccessibleInterface* l = QAccessible::accessibleInterface(m_linkIds[i]);
                same = l && l->isValid();
            }
        if (!same) {
            dropLinks();
            m_linkIds.assign(now.size(), 0);
        }
    }
    void dropLinks() const
    {
        // An id may outlast its interface in Qt's registry, hence the lookup before the delete.
        for (QAccessible::Id id : m_linkIds)
            if (id && QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
        m_linkIds.clear();
    }

    // Runs parallel to links(): entry i is the id of link i, or 0 until link() has made it.
    // Mutable because const queries fill it.
    mutable std::vector<QAccessible::Id> m_linkIds;
};

// Qt asks the factory with class names, and a null answer lets it go on to other factories for
// widgets that are not ours.
QAccessibleInterface* helpAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("HelpBrowser"))
        if (auto* browser = qobject_cast<HelpBrowser*>(object))
            return new DocumentAccessible(browser);
    return nullptr;
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // The static makes the installation happen once per process, however many browsers are
    // created.
    static const bool installed = (QAccessible::installFactory(helpAccessibleFactory), true);
    (void)installed;
    // Bound to the document in place now. Swapping in another with setDocument would leave the
    // link cache without its signal.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { m_linksKnown = false; });
    connect(this, &QTextEdit::selectionChanged, this, &HelpBrowser::selectionMoved);
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        m_caretInSection = false;
        selectionMoved();
    });
    // A link within the help takes the caret to its section, so the next Tab
    // and the screen reader go on from there, as in a web browser.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Takes only a bare fragment such as "#words"; a URL that also has a path or a host leaves
        // the caret alone.
        if (url.hasFragment() && url.path().isEmpty() && url.host().isEmpty())
            moveCaretToAnchor(url.fragment());
    });
}

void HelpBrowser::moveCaretToAnchor(const QString& name)
{
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name)) {
                // The browser then scrolls the section to the top.
                setTextCursor(range(document(), it.fragment().position(), it.fragment().position()));
                // Set after setTextCursor on purpose: moving the caret emits
                // cursorPositionChanged, whose handler clears this flag.
                m_caretInSection = true;
                return;
            }
}

// The reference and the indexes into it hold until the contents change; the next call then refills
// the same vector in place.
const std::vector<HelpLink>& HelpBrowser::links() const
{
    if (m_linksKnown)
        return m_links;
    m_links.clear();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            // An anchor without an href is only a named target to jump to, not a link.
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            // A link in several formats (a bold word inside it) is one link.
            HelpLink* last = m_links.empty() ? nullptr : &m_links.back();
            // Joins only fragments that touch and share the target: 10 to 18, a bold 18 to 23 and
            // 23 to 28 become one link from 10 to 28.
            if (last && last->end == f.position() && last->href == format.anchorHref()) {
                last->end = f.position() + f.length();
                last->text += f.text();
            } else {
                m_links.push_back({f.position(), f.position() + f.length(), format.anchorHref(), f.text()});
            }
        }
    }
    // Waits until the pieces are joined, since simplified() would trim the space between "see "
    // and a bold "cards". The text may thus be shorter than end - start; offsets come from start
    // and end alone.
    for (HelpLink& l : m_links)
        l.text = readable(l.text).simplified();
    m_linksKnown = true;
    return m_links;
}

// Both ends must match exactly. A selection of part of a link, or of more than the link, is
// ordinary text and gives -1.
int HelpBrowser::focusedLink() const
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection())
        return -1;
    const auto& all = links();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].start == c.selectionStart() && all[i].end == c.selectionEnd())
            return int(i);
    return -1;
}

void HelpBrowser::openLink(int i)
{
    const auto& all = links();
    if (i < 0 || i >= int(all.size()))
        return;
    // The selection comes before the key events because Enter acts on the selected link. An index
    // outside the list has already returned without effect.
    setTextCursor(range(document(), all[i].start, all[i].end));
    // Through the keyboard's own path, so it opens exactly as Enter does.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QTextBrowser::keyPressEvent(&press);
    QTextBrowser::keyReleaseEvent(&release);
}

bool HelpBrowser::focusNextPrevChild(bool next)
{
    // Qt starts from the top when no link is selected; after a link within
    // the help, Tab goes on from the section it led to.
    if (m_caretInSection && !textCursor().hasSelection()) {
        const int caret = textCursor().position();
        const auto& all = links();
        int pick = -1;
        // Forward keeps the first link at or after the caret, backward the last one ending at or
        // before it. With links at 10 to 18, 40 to 52 and 90 to 97 and the caret at 60, Tab picks
        // the third and Shift+Tab the second. With no match, Qt's own handling below takes over.
        for (int i = 0; i < int(all.size()); ++i)
            if (next ? all[i].start >= caret && pick < 0 : all[i].end <= caret)
                pick = i;
        if (pick >= 0) {
            setTextCursor(range(document(), all[pick].start, all[pick].end));
            return true;
        }
    }
    // Tab moves between the links without telling the text's own signals.
    const bool handled = QTextBrowser::focusNextPrevChild(next);
    selectionMoved();
    return handled;
}

void HelpBrowser::focusInEvent(QFocusEvent* e)
{
    QTextBrowser::focusInEvent(e);
    // Coming back onto a selected link: the reader hears the link, not the
    // page. Qt tells of the page after this handler, so the link comes next.
    m_focused = -1;
    // The reset to -1 makes a selected link look new to the queued call. With no link selected, -1
    // equals -1 and nothing is reported.
    QMetaObject::invokeMethod(this, &HelpBrowser::selectionMoved, Qt::QueuedConnection);
}

void HelpBrowser::selectionMoved()
{
    const int now = focusedLink();
    if (now == m_focused)
        return;
    // Stored before anything is sent, so a nested call caused by the events or the signal finds no
    // change and returns.
    m_focused = now;
    // Screen readers are told only while the browser has the focus; the signal at the end goes out
    // on every change regardless.
    if (QAccessible::isActive() && hasFocus()) {
        QAccessibleTextSelectionEvent selection(this, textCursor().selectionStart(),
                                                textCursor().selectionEnd());
        selection.setCursorPosition(textCursor().position());
        QAccessible::updateAccessibility(&selection);
        if (now >= 0) {
            // The cast fails if Qt hands back some other interface for this widget; then no focus
            // event is sent for the link.
            auto* doc = dynamic_cast<DocumentAccessible*>(QAccessible::queryAccessibleInterface(this));
            if (QAccessibleInterface* link = doc ? doc->link(now) : nullptr) {
                QAccessibleEvent focus(link, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        } else {
            QAccessibleEvent focus(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
    Q_EMIT focusedLinkChanged(now);
}
