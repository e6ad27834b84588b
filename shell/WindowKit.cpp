#include "WindowKit.h"

#include "DeferredIcon.h"

#include <QCloseEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>

#include <cmath>

int twips(int t)
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const qreal dpi = s ? s->logicalDotsPerInch() : 96.0;
    return int(std::lround(t * dpi / 1440.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QFont boldFont(qreal points)
{
    QFont f;
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

static void initIcons()
{
    Q_INIT_RESOURCE(icons);
}

QString plainCaption(const QString& caption)
{
    QString plain = caption;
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
    static const bool once = (initIcons(), true);
    (void)once;
    return deferredSvgIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

QIcon cramdeckWindowIcon()
{
    static const bool once = (initIcons(), true);
    (void)once;
    // The sizes a window's icon is asked for at 100 % and 200 %.
    return deferredSvgIcon(QStringLiteral(":/icons/cramdeck.svg"), QStringLiteral(":/icons/window/cramdeck-%1.argb"),
                           {16, 32, 64, 128, 256});
}

PictureButton::PictureButton(const QString& objectName, const QString& caption,
                             const QString& iconName, QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(objectName);
    setIcon(cramdeckIcon(iconName));
    setFont(boldFont(7.8));
    setAccessibleName(plainCaption(caption));
}

PictureButton::PictureButton(const QString& objectName, const QString& caption,
                             const QString& iconName, QWidget* parent, int leftTwips, int topTwips)
    : PictureButton(objectName, caption, iconName, parent)
{
    setGeometry(twipsRect(leftTwips, topTwips, 852, 852));
}

QSize PictureButton::sizeHint() const
{
    return QSize(twips(852), twips(852));
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);

    const QFontMetrics fm(font());
    const int textH = fm.height();
    const int side = std::max(8, std::min(width() - 8, height() - textH - 10));
    const QRect iconRect((width() - side) / 2, 4, side, side);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&p, iconRect, Qt::AlignCenter, mode);
    const QRect textRect(0, iconRect.bottom() + 2, width(), height() - iconRect.bottom() - 4);
    style()->drawItemText(&p, textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic,
                          palette(), isEnabled(), text(), QPalette::ButtonText);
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
    setWindowTitle(caption);
    setFixedSize(twips(w), twips(h));
    setMouseTracking(true);
}

void CramdeckDialog::setDefaultButton(QPushButton* b)
{
    b->setDefault(true);
}

void CramdeckDialog::closeWindow()
{
    m_allowClose = true;
    done(QDialog::Accepted);
    close();
}

void CramdeckDialog::reject()
{
    // Escape reaches only the cancel button; windows without one ignore it.
    if (m_cancel && m_cancel->isVisible() && m_cancel->isEnabled())
        m_cancel->click();
}

void CramdeckDialog::closeEvent(QCloseEvent* e)
{
    if (m_allowClose)
        e->accept();
    else
        e->ignore();
}

void CramdeckDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (const QScreen* s = screen()) {
        const QRect avail = s->availableGeometry();
        move(avail.center() - rect().center());
    }
}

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
}

void CramdeckDialog::clearHoverLabels()
{
    for (const Hover& h : m_hovers)
        h.label->clear();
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
        for (QWidget* c = ow->childAt(at.toPoint()); c && c != ow; c = c->parentWidget())
            if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
                return true;
        return false;
    };
    const bool moved = e->type() == QEvent::MouseMove &&
                       !overOwnControl(static_cast<QMouseEvent*>(e)->position());
    const bool entered = e->type() == QEvent::Enter &&
                         !overOwnControl(static_cast<QEnterEvent*>(e)->position());
    if (ow && (moved || entered)) {
        for (const Hover& h : m_hovers) {
            if (ow && (h.widget == ow || h.widget->isAncestorOf(ow))) {
                const QString text = h.text();
                clearHoverLabels();
                h.label->setText(text);
                break;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void CramdeckDialog::mouseMoveEvent(QMouseEvent* e)
{
    // Moves a child ignores also arrive here; only the bare window clears.
    if (!childAt(e->position().toPoint()))
        clearHoverLabels();
    QDialog::mouseMoveEvent(e);
}
