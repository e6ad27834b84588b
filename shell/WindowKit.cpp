// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowKit.h"

#include "Accessibility.h"
#include "DeferredIcon.h"
#include "RichTextBox.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <map>

// Builds windows from tables of controls measured in twips, grows them to fit their texts, and
// shows each control's hint to mouse, keyboard and screen reader alike. kit::build creates and
// places the widgets, then hands their hints to CramdeckDialog::addHover, which makes the dialog
// the event filter of the hinted controls. From there eventFilter picks an entry of m_hovers to
// show in its label, while refreshHints copies the same texts into the accessible descriptions.
// The first show runs fitTexts, and the growth collects in m_fitX and m_fitY so that fitted() can
// map designed rectangles. Once that has happened, a changed hint makes refreshHints fit the
// window again.
int twips(int t)
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen the conversion falls back to 96 dots per inch, where 15 twips are one
    // pixel.
    const qreal dpi = s ? s->logicalDotsPerInch() : 96.0;
    // Rounded to the nearest pixel: at 96 dpi, 852 twips are 56.8 and give 57.
    return int(std::lround(t * dpi / 1440.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    // Each value is rounded by itself, so the right edge can be a pixel off the converted sum. At
    // 96 dpi, left 20 and width 20 give 1 + 1 = 2, while twips(40) is 3.
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QFont boldFont(qreal points)
{
    QFont f;
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// Q_INIT_RESOURCE declares a function, so it has to be expanded outside any namespace; that is why
// this small wrapper stands at global scope.
static void initIcons()
{
    Q_INIT_RESOURCE(icons);
}

QString plainCaption(const QString& caption)
{
    QString plain = caption;
    // A doubled ampersand is parked as a control character while the single marks are removed,
    // then put back as one: "Save && &Exit" becomes "Save & Exit". Removing the marks first would
    // lose both halves of the pair.
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return plain;
}

QLabel* boldLabel(QWidget* parent, const QString& objectName, const QRect& place, qreal points)
{
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setFont(boldFont(points));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(place);
    return l;
}

QIcon cramdeckIcon(const QString& name)
{
    // The comma expression registers the icon resource on the first call only; it has to be there
    // before a path under :/icons is read.
    static const bool once = (initIcons(), true);
    (void)once;
    return deferredSvgIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

QIcon cramdeckWindowIcon()
{
    static const bool once = (initIcons(), true);
    (void)once;
    // The sizes a window's icon is asked for at 100 % and 200 %.
    return deferredSvgIcon(QStringLiteral(":/icons/cramdeck.svg"),
                           QStringLiteral(":/icons/window/cramdeck-%1.argb"), {16, 32, 64, 128, 256});
}

PictureButton::PictureButton(const QString& objectName, const QString& caption, const QString& iconName,
                             QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(objectName);
    setIcon(cramdeckIcon(iconName));
    setFont(boldFont(7.8));
    setAccessibleName(plainCaption(caption));
}

PictureButton::PictureButton(const QString& objectName, const QString& caption, const QString& iconName,
                             QWidget* parent, int leftTwips, int topTwips)
    : PictureButton(objectName, caption, iconName, parent)
{
    // Overrides nothing but the geometry of the constructor it delegates to; the position is
    // relative to the parent.
    setGeometry(twipsRect(leftTwips, topTwips, 852, 852));
}

QSize PictureButton::sizeHint() const
{
    return QSize(twips(852), twips(852));
}

// The style draws an empty button, so frame, pressed and default looks stay native, and the
// picture and caption are then painted over it by hand.
void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Text and icon are taken out of the option only; the button keeps both, and they are read
    // again below.
    opt.text.clear();
    opt.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);

    const QFontMetrics fm(font());
    const int textH = fm.height();
    // The picture is a square that leaves room for one caption line. For a 57 by 57 button and a
    // 13 pixel font, side is min(49, 34) = 34, the picture covers rows 4 to 37 and the caption
    // starts at row 39. The floor of 8 keeps the square from vanishing or turning negative in a
    // tiny button.
    const int side = std::max(8, std::min(width() - 8, height() - textH - 10));
    const QRect iconRect((width() - side) / 2, 4, side, side);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&p, iconRect, Qt::AlignCenter, mode);
    const QRect textRect(0, iconRect.bottom() + 2, width(), height() - iconRect.bottom() - 4);
    style()->drawItemText(&p, textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, &p, this);
    }
}

CramdeckDialog::CramdeckDialog(QWidget* owner, const QString& caption, int w, int h)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // Called as each dialog is constructed, before it has any controls.
    installAccessibility();
    setWindowTitle(caption);
    setFixedSize(twips(w), twips(h));
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could not
    // empty the hint labels when the mouse passes over bare ground.
    setMouseTracking(true);
}

void CramdeckDialog::setDefaultButton(QPushButton* b)
{
    b->setDefault(true);
}

void CramdeckDialog::closeWindow()
{
    // The flag must be set first, because closeEvent refuses every close until then. It stays set
    // afterwards.
    m_allowClose = true;
    done(QDialog::Accepted);
    close();
}

// Does not call the base class, so Escape by itself never ends the dialog; whatever is connected
// to the cancel button decides.
void CramdeckDialog::reject()
{
    // Escape reaches only the cancel button; windows without one ignore it.
    if (m_cancel && m_cancel->isVisible() && m_cancel->isEnabled())
        m_cancel->click();
}

void CramdeckDialog::closeEvent(QCloseEvent* e)
{
    // An ignored close event leaves the window open, so a close asked for by the window system has
    // no effect before closeWindow().
    if (m_allowClose)
        e->accept();
    else
        e->ignore();
}

namespace {

// The controls the window places by hand (not through a layout): its own
// children and those of the frames among them.
QList<QWidget*> handPlaced(QWidget* window)
{
    QList<QWidget*> out;
    const auto add = [&out](QWidget* parent) {
        // A layout would undo any geometry set by hand, so the children of such a parent are left
        // out.
        if (parent->layout())
            return;
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
                out << w;
    };
    add(window);
    // The list grows while it is walked, which takes in frames inside frames. An index is used
    // because appending may move the elements and would invalidate an iterator.
    for (qsizetype i = 0; i < out.size(); ++i)
        if (qobject_cast<QGroupBox*>(out[i]))
            add(out[i]);
    return out;
}

int captionWidth(const QWidget* w, const QString& text)
{
    return QFontMetrics(w->font()).horizontalAdvance(plainCaption(text));
}

// The width the control's text needs on one line, or 0 when it has none
// that must stay on one line.
int widthNeeded(QWidget* w)
{
    // The order of the casts matters: a PictureButton is also a QPushButton, and that is also a
    // QAbstractButton, so the most derived class is asked first. A picture button needs only its
    // caption's width, since the picture stands above it.
    if (auto* p = qobject_cast<PictureButton*>(w))
        return p->text().isEmpty() ? 0 : captionWidth(p, p->text()) + 6;
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty())
            return 0;
        // The style draws the caption inside the frame (and the default
        // button's ring); a little air keeps it off the edge.
        const QStyle* st = b->style();
        int need = captionWidth(b, b->text()) +
                   2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) +
                   2 * st->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, b) + 4;
        if (!b->icon().isNull())
            need += b->iconSize().width() + 4;
        return need;
    }
    if (auto* c = qobject_cast<QAbstractButton*>(w)) // check boxes, option buttons
        return c->text().isEmpty() ? 0 : c->sizeHint().width();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title().isEmpty() ? 0 : captionWidth(g, g->title()) + 16;
    // Wrapped labels are left to the height pass of fitTexts, and hint labels to its loop over
    // m_hovers, because their present text says nothing about the longest hint they will show.
    if (auto* l = qobject_cast<QLabel*>(w);
        l && !l->wordWrap() && !l->text().isEmpty() && l->pixmap().isNull() && !kit::isHintLabel(l))
        return l->sizeHint().width();
    return 0;
}

int heightFor(const QLabel* l, const QString& text, int width)
{
    // Measuring on a throwaway label with the same font, format, margin and indent lets fitTexts
    // try hover texts without the real label ever changing.
    QLabel probe;
    probe.setFont(l->font());
    probe.setTextFormat(l->textFormat());
    probe.setWordWrap(true);
    probe.setMargin(l->margin());
    probe.setIndent(l->indent());
    probe.setText(text);
    return probe.heightForWidth(width);
}

// Scales the edges rather than the size, so controls that touched still touch. With a factor of
// 1.25, left 5 and width 5 give edges 6 and 13, and a neighbour starting at 10 also starts at 13;
// scaling the width alone would give 6 and leave a gap.
QRect scaledRect(const QRect& r, double fx, double fy)
{
    const int left = int(std::lround(r.left() * fx));
    const int top = int(std::lround(r.top() * fy));
    const int right = int(std::lround((r.left() + r.width()) * fx));
    const int bottom = int(std::lround((r.top() + r.height()) * fy));
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

QRect CramdeckDialog::fitted(const QRect& designed) const
{
    return scaledRect(designed, m_fitX, m_fitY);
}

// Works in two passes: the widest need of any single-line text sets fx, then the wrapped texts are
// measured at the widths fx gives and set fy. Every control gets the same two factors. Both start
// at 1.0, so a call can grow the window but never shrink it.
void CramdeckDialog::fitTexts()
{
    // Far beyond any language's needs; keeps a runaway text from making a
    // window larger than a screen.
    constexpr double maxFactor = 2.5;
    const QList<QWidget*> controls = handPlaced(this);
    // A window with a layout of its own sizes its controls itself.
    if (controls.isEmpty() || layout())
        return;
    double fx = 1.0;
    for (QWidget* w : controls) {
        const int need = widthNeeded(w);
        // The control that is shortest of room decides for all: a button 80 pixels wide that needs
        // 100 raises fx to 1.25.
        if (need > 0 && w->width() > 0)
            fx = std::max(fx, double(need) / w->width());
        if (qEnvironmentVariableIsSet("CRAMDECK_FIT_DEBUG") && need > w->width())
            qWarning("fit %s %s: %d > %d", qPrintable(objectName()), qPrintable(w->objectName()), need,
                     w->width());
    }
    // A hint label on one line shows each of its hover texts on that line.
    for (const Hover& h : m_hovers)
        if (h.label && !h.label->wordWrap() && h.text && h.label->width() > 0) {
            const QString text = h.text();
            const int need =
                QFontMetrics(h.label->font()).horizontalAdvance(text) + 2 * h.label->margin() + 2;
            fx = std::max(fx, double(need) / h.label->contentsRect().width());
        }
    // Capped before the heights are measured, so that wrapping is computed for the widths the
    // labels will really get.
    fx = std::min(fx, maxFactor);
    // The wrapped texts at their new widths, hover texts included.
    std::map<const QLabel*, QStringList> texts;
    for (QWidget* w : controls)
        if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap() && l->pixmap().isNull())
            texts[l] << l->text();
    // Only labels already collected as wrapped take part; single-line hint labels were dealt with
    // in the width pass.
    for (const Hover& h : m_hovers)
        if (texts.count(h.label) && h.text)
            texts[h.label] << h.text();
    double fy = 1.0;
    for (const auto& [label, all] : texts) {
        const int width = int(std::lround(label->width() * fx));
        if (label->height() <= 0 || width <= 0)
            continue;
        // The tallest text counts: a label 40 pixels high whose longest hint needs 60 raises fy to
        // 1.5.
        for (const QString& text : all)
            if (!text.isEmpty())
                fy = std::max(fy, double(heightFor(label, text, width)) / label->height());
    }
    fy = std::min(fy, maxFactor);
    // Rounding must not grow a window whose texts fit.
    if (fx < 1.005)
        fx = 1.0;
    if (fy < 1.005)
        fy = 1.0;
    if (fx == 1.0 && fy == 1.0)
        return;
    for (QWidget* w : controls) {
        // Geometry is relative to the parent, and handPlaced lists frames as well as their
        // contents, so scaling each one once keeps them aligned.
        w->setGeometry(scaledRect(w->geometry(), fx, fy));
        // A check box stays as wide as its box and caption (see place()).
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            w->resize(std::min(w->width(), w->sizeHint().width()), w->height());
    }
    const QSize grown = scaledRect(QRect(QPoint(0, 0), size()), fx, fy).size();
    // Equal minimum and maximum mean a fixed size, which a plain resize could not change.
    // Otherwise the minimum grows along, so the window cannot be shrunk below its scaled design.
    if (minimumSize() == maximumSize()) {
        setFixedSize(grown);
    } else {
        setMinimumSize(scaledRect(QRect(QPoint(0, 0), minimumSize()), fx, fy).size());
        resize(grown);
    }
    // Multiplied, not assigned, because a later call measures controls that are already scaled:
    // growth by 1.2 and then by 1.1 makes 1.32 of the design.
    m_fitX *= fx;
    m_fitY *= fy;
}

void CramdeckDialog::showEvent(QShowEvent* e)
{
    // Fitting comes before centring, so the final size is the one centred. The flag also tells
    // refreshHints that hints changing from now on need another fit.
    if (!m_fittedOnce) {
        m_fittedOnce = true;
        fitTexts();
    }
    QDialog::showEvent(e);
    if (const QScreen* s = screen()) {
        const QRect avail = s->availableGeometry();
        move(avail.center() - rect().center());
    }
}

// The entries keep plain pointers and are never removed, so w and label must live as long as the
// window still looks up or shows hints.
void CramdeckDialog::addHover(QWidget* w, QLabel* label, std::function<QString()> text)
{
    w->setMouseTracking(true);
    w->installEventFilter(this);
    // Scroll areas such as list boxes get their mouse events on the viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
        area->viewport()->setMouseTracking(true);
        area->viewport()->installEventFilter(this);
    }
    m_hovers.push_back({w, label, std::move(text)});
    kit::addHintedControl(label, w);
    // A repeated installEventFilter with the same filter only moves it to the front, so a control
    // watched twice still reports each event once.
    watchFocus(w);
    // The label's hint also speaks for its buddy, so the buddy's focus has to be seen too.
    // Children are watched as they exist now; any added later need a watchFocus call.
    if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
        watchFocus(l->buddy());
    for (QWidget* c : w->findChildren<QWidget*>())
        watchFocus(c);
    refreshHints();
}

void CramdeckDialog::watchFocus(QWidget* w)
{
    // Widgets that cannot take the focus themselves are skipped, unless they pass it on through a
    // proxy.
    if (w->focusPolicy() != Qt::NoFocus || w->focusProxy())
        w->installEventFilter(this);
}

void CramdeckDialog::clearHoverLabels()
{
    for (const Hover& h : m_hovers)
        setHintText(h.label, QString());
}

void CramdeckDialog::showHint(const Hover& h)
{
    const QString text = h.text();
    // Emptying comes before showing, because h.label is itself among the labels that are cleared.
    clearHoverLabels();
    setHintText(h.label, text);
}

// Three passes from the closest match to the widest, so a control's own hint beats that of its
// label, and that beats a frame's. The pointer leads into m_hovers and does not survive a further
// addHover.
const CramdeckDialog::Hover* CramdeckDialog::hintFor(const QWidget* w) const
{
    for (const Hover& h : m_hovers)
        if (h.widget == w || h.widget->focusProxy() == w)
            return &h;
    for (const Hover& h : m_hovers)
        if (auto* l = qobject_cast<QLabel*>(h.widget);
            l && l->buddy() && (l->buddy() == w || l->buddy()->focusProxy() == w))
            return &h;
    // Walks outwards from the parent, so with nested frames the innermost one that has a hint
    // answers. The window itself is not asked.
    for (const QWidget* p = w ? w->parentWidget() : nullptr; p && p != this; p = p->parentWidget())
        for (const Hover& h : m_hovers)
            if (h.widget == p)
                return &h;
    return nullptr;
}

void CramdeckDialog::refreshHints()
{
    // Every control a hint speaks for, described by that hint.
    bool changed = false;
    for (QWidget* w : findChildren<QWidget*>()) {
        // Frames and labels are kept although they take no focus, since they can carry a hint of
        // their own.
        if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QGroupBox*>(w) && !qobject_cast<QLabel*>(w))
            continue;
        if (const Hover* h = hintFor(w)) {
            const QString text = h->text();
            // Compared before the description is overwritten; only a real change leads to a new
            // fit, which spares the measuring on every focus change.
            changed = changed || w->accessibleDescription() != text;
            kit::setAccessibleDescription(w, text);
        }
    }
    // The hints of a new state may be longer than those the window was
    // fitted to.
    if (m_fittedOnce && changed)
        fitTexts();
}

bool CramdeckDialog::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        refreshHints();
    return QDialog::event(e);
}

void setHintText(QLabel* label, const QString& text)
{
    // Text and name are set only when they differ, so showing the same hint again does not
    // announce a change.
    if (label->text() != text)
        label->setText(text);
    const QString name = text.isEmpty() ? QCoreApplication::translate("CramdeckDialog", "Hint") : text;
    if (label->accessibleName() != name)
        label->setAccessibleName(name);
}

bool CramdeckDialog::eventFilter(QObject* o, QEvent* e)
{
    auto* ow = qobject_cast<QWidget*>(o);
    // Over a control inside a frame the mouse is over that control, which
    // speaks for itself (or, without a text, stays silent); the frame only
    // answers over its bare area. Unnamed children are parts of their owner.
    const auto overOwnControl = [ow](QPointF at) {
        if (!ow)
            return false;
        // childAt gives the deepest child, so the walk goes up to ow looking for a named one. An
        // unnamed viewport, or a part whose name starts with "qt_", does not count.
        for (QWidget* c = ow->childAt(at.toPoint()); c && c != ow; c = c->parentWidget())
            if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
                return true;
        return false;
    };
    const bool moved =
        e->type() == QEvent::MouseMove && !overOwnControl(static_cast<QMouseEvent*>(e)->position());
    const bool entered =
        e->type() == QEvent::Enter && !overOwnControl(static_cast<QEnterEvent*>(e)->position());
    // Only the controls that have a hint of their own follow the mouse.
    const bool hovered = ow && std::any_of(m_hovers.begin(), m_hovers.end(), [ow](const Hover& h) {
                             auto* area = qobject_cast<QAbstractScrollArea*>(h.widget);
                             return h.widget == ow || (area && area->viewport() == ow);
                         });
    if (hovered && (moved || entered)) {
        for (const Hover& h : m_hovers) {
            if (ow && (h.widget == ow || h.widget->isAncestorOf(ow))) {
                showHint(h);
                break;
            }
        }
    }
    // The filter runs before the control handles the key, and ShortcutOverride comes before an
    // access key is matched, so the flag is up by the time the focus moves.
    if (ow && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::AltModifier))
            m_keyMovesFocus = true;
    }
    if (ow && e->type() == QEvent::FocusIn) {
        // The keyboard gets the hint hovering gives; a click keeps the mouse
        // rules, and the focus a window starts with shows nothing.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        // Key and focus reason must agree: focus given with a Tab reason by code, with no key seen
        // before it, shows nothing. The flag is used up by the first focus change.
        if (m_keyMovesFocus &&
            (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason))
            if (const Hover* h = hintFor(ow))
                showHint(*h);
        m_keyMovesFocus = false;
        refreshHints();
    }
    // A key that moved no focus, such as Alt pressed and let go, must not leave the flag up for a
    // later change.
    if (e->type() == QEvent::KeyRelease)
        m_keyMovesFocus = false;
    // A step by key or click may change what a hint says (a list highlighted).
    if (ow && (e->type() == QEvent::KeyRelease || e->type() == QEvent::MouseButtonRelease))
        QMetaObject::invokeMethod(this, &CramdeckDialog::refreshHints, Qt::QueuedConnection);
    return QDialog::eventFilter(o, e);
}

void CramdeckDialog::mouseMoveEvent(QMouseEvent* e)
{
    // Moves a child ignores also arrive here; only the bare window clears.
    if (!childAt(e->position().toPoint()))
        clearHoverLabels();
    QDialog::mouseMoveEvent(e);
}

namespace kit {
namespace {

// These marks are dynamic properties on the widgets, so plain Qt classes can carry them and they
// disappear with the widget.
constexpr char kHiddenProperty[] = "cramdeckHiddenFromScreenReaders";
constexpr char kValueInNameProperty[] = "cramdeckValueInName";
constexpr char kHintedProperty[] = "cramdeckHintedControls";
constexpr char kHintLabelProperty[] = "cramdeckHintLabel";

QWidget* create(const Control& c, QWidget* parent, const char* context)
{
    const QString caption = c.caption ? QCoreApplication::translate(context, c.caption) : QString();
    const QString name = QString::fromLatin1(c.name);
    // A factory takes precedence over the kind here and must return a widget, as it is used at
    // once. The kind still governs placing, icons and names in place() and build().
    if (c.make) {
        QWidget* w = c.make(parent);
        w->setObjectName(name);
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && c.caption)
            b->setText(caption);
        return w;
    }
    switch (c.kind) {
    case Kind::PictureButton:
        return new PictureButton(name, caption, QString::fromLatin1(c.icon ? c.icon : ""), parent);
    case Kind::Button:
        return new QPushButton(caption, parent);
    case Kind::ToolButton:
        return new QPushButton(caption, parent);
    case Kind::Label:
        return new QLabel(caption, parent);
    case Kind::HintLabel: {
        QLabel* l = boldLabel(parent, name, QRect());
        // Marked before a screen reader can ask for it.
        l->setProperty(kHintLabelProperty, true);
        setHintText(l, caption);
        return l;
    }
    case Kind::Message:
        return boldLabel(parent, name, QRect());
    case Kind::CheckBox:
        return new QCheckBox(caption, parent);
    case Kind::OptionButton:
        return new QRadioButton(caption, parent);
    case Kind::Frame:
        return new QGroupBox(caption, parent);
    case Kind::TextBox:
    case Kind::PasswordBox: {
        auto* t = new QLineEdit(parent);
        if (c.kind == Kind::PasswordBox) {
            t->setEchoMode(QLineEdit::Password);
            t->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
        }
        return t;
    }
    case Kind::ListBox:
        return new QListWidget(parent);
    case Kind::ComboBox:
    case Kind::DropDown: {
        auto* box = new QComboBox(parent);
        if (c.kind == Kind::ComboBox) {
            box->setEditable(true);
            // Typing never adds entries, and no completion jumps to another entry.
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setCompleter(nullptr);
        }
        return box;
    }
    case Kind::RichText:
        return new RichTextBox(name, parent);
    case Kind::Picture:
        return new QLabel(parent);
    case Kind::Line: {
        auto* f = new QFrame(parent);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        return f;
    }
    }
    // Reached only by a value outside the enumeration, since the switch handles each kind.
    return nullptr;
}

void place(const Control& c, QWidget* w)
{
    Twips t = c.place;
    // Filling in the default size first also keeps a picture button at 0, 0 from being taken for
    // one without a place.
    if (c.kind == Kind::PictureButton && t.width == 0 && t.height == 0)
        t.width = t.height = 852;
    if (t.width == 0 && t.height == 0 && t.left == 0 && t.top == 0)
        return; // placed by the window's own layout
    w->setGeometry(twipsRect(t.left, t.top, t.width, t.height));
    // A check box or option button reacts only over its box and caption, so
    // it is no wider than they are: the hover text then follows the same area.
    if (c.kind == Kind::CheckBox || c.kind == Kind::OptionButton)
        w->resize(std::min(w->width(), w->sizeHint().width()), w->height());
}

} // namespace

void build(CramdeckDialog* window, std::initializer_list<Control> table)
{
    build(window, std::vector<Control>(table));
}

// Any place a row already has is overwritten. With top 100 and pitch 360, three rows land at 100,
// 460 and 820, and 1180 is returned, ready to be the top of a following column.
int addColumn(std::vector<Control>& table, const Column& column, std::vector<Control> rows)
{
    int top = column.top;
    for (Control& c : rows) {
        c.place = {column.left, top, column.width, column.rowHeight};
        table.push_back(std::move(c));
        top += column.pitch;
    }
    return top;
}

// Goes through the table twice more after creating the widgets: buddies need every control to
// exist, and hints come after the buddies because addHover and hintFor follow them. A wrong name,
// type or missing hint label ends the program through qFatal, so table mistakes show on the first
// run.
void build(CramdeckDialog* window, const std::vector<Control>& table)
{
    std::map<QString, QWidget*> built;
    const auto find = [&built, window](const char* name) -> QWidget* {
        const auto it = built.find(QString::fromLatin1(name));
        if (it == built.end())
            qFatal("%s: no control %s earlier in its table", qPrintable(window->objectName()), name);
        return it->second;
    };
    // The class whose constructor runs now: a base window's own table
    // translates in the base's context.
    const char* context = window->metaObject()->className();
    const auto translated = [context](const char* text) {
        return QCoreApplication::translate(context, text);
    };
    QLabel* firstHintLabel = nullptr;
    for (const Control& c : table) {
        // Looked up while the table is still being built, so a frame must stand above the rows
        // that name it.
        QWidget* parent = c.parent ? find(c.parent) : window;
        QWidget* w = create(c, parent, context);
        w->setObjectName(QString::fromLatin1(c.name));
        if (c.boldPoints > 0)
            w->setFont(boldFont(c.boldPoints));
        if (c.icon && c.kind != Kind::PictureButton)
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                b->setIcon(cramdeckIcon(QString::fromLatin1(c.icon)));
                if (c.kind == Kind::ToolButton)
                    b->setIconSize(QSize(twips(228), twips(228)));
            }
        if (c.kind == Kind::ToolButton) {
            // Push buttons in a dialog are auto-default and could take the Enter key from the
            // default button. The cast requires that a factory used with this kind returns a
            // QPushButton.
            static_cast<QPushButton*>(w)->setAutoDefault(false);
            if (c.accessible)
                w->setToolTip(translated(c.accessible));
        }
        // Placed after font, caption and icon are set, because place() trims check boxes and
        // option buttons to a size hint that depends on them.
        place(c, w);
        if (c.accessible)
            setAccessibleName(w, translated(c.accessible));
        else if (c.caption && c.kind != Kind::HintLabel && c.kind != Kind::Label)
            setAccessibleName(w, plainCaption(translated(c.caption)));
        if (c.kind == Kind::Picture || c.kind == Kind::Line)
            hideFromScreenReaders(w);
        if (c.kind == Kind::HintLabel && !firstHintLabel)
            firstHintLabel = static_cast<QLabel*>(w);
        // Stores the widget in the window's member; the call fails when the member's type does not
        // match, and an empty Into accepts anything.
        if (!c.into(w))
            qFatal("%s: control %s is not of its member's kind", qPrintable(window->objectName()), c.name);
        built[w->objectName()] = w;
    }
    // Buddies and hints name controls anywhere in the table.
    for (const Control& c : table) {
        QWidget* w = built[QString::fromLatin1(c.name)];
        if (c.buddy)
            if (auto* l = qobject_cast<QLabel*>(w))
                l->setBuddy(find(c.buddy));
    }
    for (const Control& c : table) {
        if (!c.hint)
            continue;
        auto* label = c.hintLabel ? qobject_cast<QLabel*>(find(c.hintLabel)) : firstHintLabel;
        if (!label)
            qFatal("%s: control %s has a hint but no label to show it", qPrintable(window->objectName()),
                   c.name);
        std::function<QString()> text = c.hint.text();
        // A fixed hint is translated once and captured by value; a computed one is kept as a
        // function and evaluated at each showing or refresh.
        if (const char* fixed = c.hint.fixed())
            text = [t = translated(fixed)] { return t; };
        window->addHover(built[QString::fromLatin1(c.name)], label, std::move(text));
    }
    // Controls without a hint are watched as well, since a frame or a label may speak for them.
    for (auto& [name, w] : built)
        window->watchFocus(w);
    window->refreshHints();
}

void addHintedControl(QLabel* label, QWidget* control)
{
    // property() returns a copy, so the longer list has to be written back.
    QVariantList controls = label->property(kHintedProperty).toList();
    controls.push_back(QVariant::fromValue(static_cast<QObject*>(control)));
    label->setProperty(kHintedProperty, controls);
}

// A null label, or one never marked by create(), gives false.
bool isHintLabel(const QLabel* label)
{
    return label && label->property(kHintLabelProperty).toBool();
}

std::vector<QWidget*> hintedControls(const QLabel* label)
{
    std::vector<QWidget*> out;
    for (const QVariant& v : label->property(kHintedProperty).toList())
        if (auto* w = qobject_cast<QWidget*>(v.value<QObject*>()))
            out.push_back(w);
    return out;
}

void hideFromScreenReaders(QWidget* w)
{
    w->setProperty(kHiddenProperty, true);
}

bool hiddenFromScreenReaders(const QWidget* w)
{
    return w && w->property(kHiddenProperty).toBool();
}

void readValueWithName(QComboBox* list)
{
    list->setProperty(kValueInNameProperty, true);
}

bool readsValueWithName(const QComboBox* list)
{
    return list && list->property(kValueInNameProperty).toBool();
}

// Names the inner box too, because the focus lands there and a screen reader would otherwise find
// it nameless. Names on w and its proxy are set only when they differ.
void setAccessibleName(QWidget* w, const QString& name)
{
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
    // The text field of an editable list is read as the list.
    if (auto* box = qobject_cast<QComboBox*>(w); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(name);
    if (QWidget* inner = w->focusProxy(); inner && inner->accessibleName() != name)
        inner->setAccessibleName(name);
}

void setAccessibleDescription(QWidget* w, const QString& description)
{
    if (w->accessibleDescription() != description)
        w->setAccessibleDescription(description);
    if (QWidget* inner = w->focusProxy(); inner && inner->accessibleDescription() != description)
        inner->setAccessibleDescription(description);
}

} // namespace kit
