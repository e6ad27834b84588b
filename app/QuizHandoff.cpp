#include "QuizHandoff.h"

#include "Program.h"
#include "frmMain.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int kWaitMs = 2000;
// A path, with room to spare; anything longer is no path of ours.
constexpr qint64 kMaxMessage = 64 * 1024;

QString socketPath()
{
    QString path = instanceLockPath();
    path.chop(QStringLiteral(".lock").size());
    return path + QStringLiteral(".socket");
}

// The other end of a local socket is this user's own process.
bool sameUser(qintptr fd)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    return ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::geteuid();
}

class HandoffServer : public QObject {
public:
    explicit HandoffServer(frmMain& main) : QObject(&main), m_main(&main)
    {
        m_retry.setInterval(300);
        connect(&m_retry, &QTimer::timeout, this, &HandoffServer::openPending);
        const QString path = socketPath();
        // Only the holder of the single-instance lock gets here, so a socket
        // left at the path belongs to a program that is gone.
        QLocalServer::removeServer(path);
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        if (!m_server.listen(path))
            return;
        // Writing is what connecting takes: the owner alone may.
        QFile::setPermissions(m_server.fullServerName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        connect(&m_server, &QLocalServer::newConnection, this, &HandoffServer::accept);
    }
    ~HandoffServer() override { m_server.close(); }

private:
    void accept()
    {
        while (QLocalSocket* peer = m_server.nextPendingConnection()) {
            if (!sameUser(peer->socketDescriptor())) {
                peer->abort();
                peer->deleteLater();
                continue;
            }
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] { read(peer); });
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QTimer::singleShot(kWaitMs, peer, [peer] { peer->abort(); });
            read(peer);
        }
    }

    void read(QLocalSocket* peer)
    {
        if (!peer->canReadLine()) {
            if (peer->bytesAvailable() > kMaxMessage)
                peer->abort();
            return;
        }
        const QString path = QString::fromUtf8(peer->readLine(kMaxMessage)).chopped(1);
        if (!QFileInfo(path).isAbsolute()) {
            peer->abort();
            return;
        }
        peer->write("ok\n");
        peer->flush();
        peer->disconnectFromServer();
        // The latest file handed over is the one the user wants now.
        m_pending = path;
        raise();
        QTimer::singleShot(0, this, &HandoffServer::openPending);
    }

    // The program's window comes to the front: the one the user works in.
    void raise()
    {
        if (m_main && m_main->isMinimized())
            m_main->showNormal();
        QWidget* top = QApplication::activeModalWidget();
        if (!top)
            top = m_main;
        if (!top)
            return;
        top->raise();
        top->activateWindow();
    }

    void openPending()
    {
        if (m_pending.isEmpty() || !m_main) {
            m_retry.stop();
            return;
        }
        // Nothing the user is doing is torn down: the file waits until the
        // user is back at the main window.
        const QWidget* modal = QApplication::activeModalWidget();
        if ((modal && modal != m_main) || !m_main->isVisible()) {
            m_retry.start();
            return;
        }
        m_retry.stop();
        const QString path = std::exchange(m_pending, QString());
        m_main->raise();
        m_main->activateWindow();
        m_main->openQuizFile(path);
    }

    QPointer<frmMain> m_main;
    QLocalServer m_server;
    QTimer m_retry;
    QString m_pending;
};
} // namespace

bool handQuizToRunningProgram(const QString& absolutePath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(kWaitMs))
        return false;
    if (!sameUser(socket.socketDescriptor()))
        return false;
    socket.write(absolutePath.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kWaitMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kWaitMs))
            return false;
    return socket.readLine() == "ok\n";
}

void acceptHandedQuizzes(frmMain& main)
{
    new HandoffServer(main);
}
