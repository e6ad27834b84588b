/*
 * Runs an action that may open message boxes, clicks each one away and returns their texts in
 * order, so that a test can check what the user was told. A timer watches for the active modal
 * window while the action blocks in it; any other modal window fails the test and is hidden.
 */
#include "FaultKit.h"

#include "Ui.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

QStringList collectMessages(const std::function<void()>& run)
{
    QStringList seen;
    QPointer<QWidget> last;
    QTimer poll;
    poll.setInterval(15);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        // A box can still be open at the next 15 ms tick, before its queued click has run;
        // comparing with the last window records it once.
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
            w, [target = QPointer<QWidget>(w)] {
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
