#include "SessionEnd.h"

#include "SharedOperations.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};

// Only what is safe in a signal handler: one write, errno kept.
void onSignal(int signo)
{
    const int saved = errno;
    const char byte = char(signo);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &byte, 1);
    errno = saved;
}
} // namespace

void watchSessionEnd()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        char bytes[16];
        while (::read(g_pipe[1], bytes, sizeof bytes) > 0) {
        }
        notifier->setEnabled(false);
        if (!quitHasRun())
            saveAsQuitWould();
        // exit(), not quit(): quit() first asks every window to close, and
        // the program's windows close only through their own buttons.
        // Every window's own loop ends with the program's.
        QCoreApplication::exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (const int signo : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signo, &sa, nullptr);

    // At logout the session manager asks for the work to be saved; the
    // program may live on if the logout is cancelled, so it does not end.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager&) {
        if (!quitHasRun())
            saveAsQuitWould(false);
    });
    // Ended any other way the toolkit knows of: the same saves.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
        if (!quitHasRun())
            saveAsQuitWould();
    });
}
