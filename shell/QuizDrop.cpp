// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuizDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

// Lets a window open a quiz file that is dragged onto it. An event filter on the window checks
// each drag for such a file, accepts it if there is one and otherwise leaves the event to the
// window. On a drop the path is queued, and the callback runs from the event loop after the filter
// has returned.
QString droppedQuizFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (QFileInfo(path).suffix().compare(QLatin1String("cdk"), Qt::CaseInsensitive) == 0)
            return path;
    }
    return {};
}

namespace {
class QuizDropFilter : public QObject {
public:
    QuizDropFilter(QWidget* window, std::function<void(const QString&)> open)
        : QObject(window), m_open(std::move(open))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Qt's drag enter and drag move events both derive from QDropEvent, so one cast serves
            // both.
            auto* d = static_cast<QDropEvent*>(e);
            if (droppedQuizFile(d->mimeData()).isEmpty())
                return false;
            d->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            const QString path = droppedQuizFile(d->mimeData());
            if (path.isEmpty())
                return false;
            d->acceptProposedAction();
            // The lambda holds its own copies, as the event's data may be gone by then. With this
            // as context, the call is dropped if the window is destroyed first.
            QMetaObject::invokeMethod(
                this, [open = m_open, path] { open(path); }, Qt::QueuedConnection);
            return true;
        }
        default:
            return QObject::eventFilter(o, e);
        }
    }

private:
    std::function<void(const QString&)> m_open;
};
} // namespace

void acceptQuizDrops(QWidget* window, std::function<void(const QString&)> open)
{
    window->setAcceptDrops(true);
    window->installEventFilter(new QuizDropFilter(window, std::move(open)));
}
