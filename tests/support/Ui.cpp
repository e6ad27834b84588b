// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ui.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <deque>
#include <memory>

namespace ui {
namespace {

struct Expectation {
    QString title;
    std::function<void(QWidget*)> action;
    std::source_location where;
};

std::string describe(const Expectation& e)
{
    return "expectModal(\"" + e.title.toStdString() + "\") at " +
           QFileInfo(QString::fromUtf8(e.where.file_name())).fileName().toStdString() + ":" +
           std::to_string(e.where.line());
}

// Meets modal windows as they open and runs the expected action on each. It
// also watches for a modal window that nobody closes: without it a test whose
// expectation did not match, or whose action stopped at a failed assertion,
// would sit in that window's event loop until the test runner kills it and
// its messages with it.
class ModalWatcher : public QObject {
public:
    ModalWatcher()
    {
        m_timer.setInterval(15);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    }
    void add(Expectation e)
    {
        m_queue.push_back(std::move(e));
        m_timer.start();
    }
    void watch() { m_timer.start(); }
    bool empty() const { return m_queue.empty(); }
    size_t pendingActions() const { return m_running; }
    void reset()
    {
        m_queue.clear();
        m_last = nullptr;
        m_seen = nullptr;
    }
    std::string frontDescription() const
    {
        return m_queue.empty() ? std::string() : describe(m_queue.front());
    }
    QString frontTitle() const { return m_queue.empty() ? QString() : m_queue.front().title; }

private:
    void poll()
    {
        QWidget* active = QApplication::activeModalWidget();
        if (!active || !active->isVisible()) {
            m_seen = nullptr;
            return;
        }
        if (active != m_seen) {
            m_seen = active;
            m_since.start();
        }
        if (active != m_last && !m_queue.empty() && active->windowTitle() == m_queue.front().title) {
            take(active);
            return;
        }
        // A window whose action still runs (waiting for a screen reader,
        // say) is being answered, not left open.
        if (active != m_answering && m_since.elapsed() > kStuckMs)
            closeStuck(active);
    }

    void take(QWidget* active)
    {
        Expectation e = std::move(m_queue.front());
        m_queue.pop_front();
        m_last = active;
        m_since.start();
        QPointer<QWidget> target(active);
        ++m_running;
        // Run from the event loop, not the timer, so an action that opens a
        // nested window does not stop this watcher from seeing it.
        QMetaObject::invokeMethod(
            this,
            [this, target, action = std::move(e.action)] {
                if (target) {
                    const QPointer<QWidget> outer = m_answering;
                    m_answering = target;
                    action(target);
                    m_answering = outer;
                }
                --m_running;
                // The window gets its own time to close after the action.
                m_since.start();
            },
            Qt::QueuedConnection);
    }

    void closeStuck(QWidget* w)
    {
        const std::string title = w->windowTitle().toStdString();
        std::string waiting =
            m_queue.empty() ? std::string("no window was expected") : "waiting: " + describe(m_queue.front());
        if (w == m_last)
            waiting = "its action ran and left it open; " + waiting;
        ADD_FAILURE() << "modal window \"" << title << "\" was left open for " << kStuckMs / 1000 << " s ("
                      << waiting << ")";
        m_seen = nullptr;
        // Ends the window's modal loop, so the test goes on and reports.
        w->hide();
    }

    // Long enough for a dialog to settle on a loaded machine (a full test run
    // keeps every core busy), short enough to fail long before the timeout.
    static constexpr int kStuckMs = 8000;
    QTimer m_timer;
    std::deque<Expectation> m_queue;
    QPointer<QWidget> m_last;
    QPointer<QWidget> m_seen;
    QPointer<QWidget> m_answering; // the window whose action is running
    QElapsedTimer m_since;
    size_t m_running = 0;
};

ModalWatcher& watcher()
{
    static ModalWatcher* w = new ModalWatcher;
    return *w;
}

} // namespace

void expectModal(const QString& title, std::function<void(QWidget*)> action, std::source_location where)
{
    watcher().add({title, std::move(action), where});
}

void watchModals()
{
    watcher().watch();
}

void verifyModals(int timeoutMs)
{
    const bool met =
        QTest::qWaitFor([] { return watcher().empty() && watcher().pendingActions() == 0; }, timeoutMs);
    if (!met) {
        QWidget* active = QApplication::activeModalWidget();
        ADD_FAILURE() << "expected window \"" << watcher().frontTitle().toStdString() << "\" did not appear ("
                      << watcher().frontDescription() << ")" << (active ? "; showing instead: \"" : "")
                      << (active ? active->windowTitle().toStdString() + "\"" : std::string());
        watcher().reset();
        // Close whatever waits, so the test does not hang in a modal loop.
        while (QWidget* w = QApplication::activeModalWidget()) {
            w->hide();
            QApplication::processEvents();
        }
    }
}

void resetModals()
{
    watcher().reset();
}

void typeAhead(const QString& text)
{
    auto left = std::make_shared<int>(int(text.size()));
    for (const QChar c : text)
        QMetaObject::invokeMethod(
            qApp,
            [c, left] {
                QWidget* top = QApplication::activeModalWidget();
                QWidget* target = top ? top->focusWidget() : QApplication::focusWidget();
                if (!target)
                    target = top;
                if (target)
                    QTest::keyClick(target, c.toLatin1());
                --*left;
            },
            Qt::QueuedConnection);
    EXPECT_TRUE(QTest::qWaitFor([&left] { return *left == 0; }, 10000)) << "keys still queued";
}

QStringList collectMessages(const std::function<void()>& run)
{
    QStringList seen;
    QPointer<QWidget> last;
    QTimer poll;
    poll.setInterval(15);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == last)
            return;
        last = w;
        if (w->objectName() != QStringLiteral("frmMsg")) {
            ADD_FAILURE() << "unexpected window " << w->windowTitle().toStdString();
            w->hide();
            return;
        }
        seen << ui::labelText(w, QStringLiteral("lblMsg"));
        // Click from the event loop, not from inside the timer.
        QMetaObject::invokeMethod(
            w,
            [target = QPointer<QWidget>(w)] {
                if (target)
                    ui::click(target, QStringLiteral("cmdOkay"));
            },
            Qt::QueuedConnection);
    });
    poll.start();
    run();
    poll.stop();
    return seen;
}

QWidget* findNamed(QWidget* root, const QString& name)
{
    if (!root) {
        ADD_FAILURE() << "no window to look for " << name.toStdString() << " in";
        return nullptr;
    }
    if (root->objectName() == name)
        return root;
    QWidget* w = root->findChild<QWidget*>(name);
    if (!w)
        ADD_FAILURE() << "control " << name.toStdString() << " not found in "
                      << root->windowTitle().toStdString();
    return w;
}

void click(QWidget* root, const QString& name)
{
    if (QWidget* w = findNamed(root, name))
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void type(QWidget* root, const QString& name, const QString& text)
{
    QWidget* w = findNamed(root, name);
    if (!w)
        return;
    w->setFocus();
    if (auto* le = qobject_cast<QLineEdit*>(w))
        le->selectAll();
    else if (auto* te = qobject_cast<QTextEdit*>(w))
        te->selectAll();
    // QTest::keyClicks takes ASCII only (Qt 6.4 asserts on anything else):
    // other characters go as key events that carry their text, as a
    // keyboard layout of that script sends them.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, char(c.unicode()));
            continue;
        }
        const qsizetype n = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, n);
        i += n - 1;
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, one, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, one, Qt::NoModifier);
    }
}

QString labelText(QWidget* root, const QString& name)
{
    auto* l = child<QLabel>(root, name);
    return l ? l->text() : QString();
}

void hover(QWidget* root, const QString& name, QPoint bare)
{
    QWidget* w = name.isEmpty() ? root : findNamed(root, name);
    if (!w)
        return;
    // Qt needs a move to a different place to report one.
    const QPoint at = name.isEmpty() ? bare : w->rect().center();
    QTest::mouseMove(w, at + QPoint(1, 1));
    QTest::mouseMove(w, at);
    // The offscreen platform reports moves without a button as well.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m)
{
    QTest::keyClick(w, k, m);
}

std::function<void(QWidget*)> pressOkay(QString* seen)
{
    return [seen](QWidget* w) {
        if (seen)
            *seen = labelText(w, QStringLiteral("lblMsg"));
        click(w, QStringLiteral("cmdOkay"));
    };
}

std::function<void(QWidget*)> pressKey(Qt::Key k, QString* seen, const QString& label)
{
    return [k, seen, label](QWidget* w) {
        if (seen && !label.isEmpty())
            *seen = labelText(w, label);
        QWidget* target = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(target, k);
    };
}

} // namespace ui
