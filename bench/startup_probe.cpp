// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports how long it took from the start to the first
// map of one of its top-level windows, and its resident memory then:
//   startup_probe [--timeout SECONDS] -- PROGRAM [ARGS...]
// prints "MILLISECONDS RSS_KB" on one line. Listening for the X server's map
// event on the root window sees the map the moment it happens, where polling
// for a window would add its own interval and load.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long residentKb(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    std::fclose(f);
    return kb;
}

// The process that owns a window, as the toolkit records it; 0 when unknown.
long windowPid(Display* d, Window w, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 32 && count == 1)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// A window may vanish between its map and our question about it.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

void endChild(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

} // namespace

int main(int argc, char** argv)
{
    double timeoutS = 30;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--timeout") == 0 && first + 1 < argc)
            timeoutS = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        } else
            break;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup_probe [--timeout SECONDS] -- PROGRAM [ARGS...]\n");
        return 2;
    }

    // A screen started just before may take a moment to accept clients.
    Display* d = nullptr;
    for (int attempt = 0; attempt < 30 && !(d = XOpenDisplay(nullptr)); ++attempt)
        usleep(100 * 1000);
    if (!d) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(d);
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    // Top-level windows are the root's children: their maps reach the root.
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("startup_probe: fork");
        return 2;
    }
    if (child == 0) {
        close(ConnectionNumber(d));
        execvp(argv[first], argv + first);
        std::perror("startup_probe: exec");
        _exit(127);
    }

    const double deadline = start + timeoutS * 1e3;
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != MapNotify || e.xmap.event != root || e.xmap.override_redirect)
                continue;
            const double mapped = nowMs();
            // Hold the program still so its memory is read as it was at the map.
            kill(child, SIGSTOP);
            const long owner = windowPid(d, e.xmap.window, pidAtom);
            if (owner != 0 && owner != long(child)) {
                kill(child, SIGCONT);
                continue; // another program's window on a shared screen
            }
            const long kb = residentKb(child);
            endChild(child);
            std::printf("%.3f %ld\n", mapped - start, kb);
            XCloseDisplay(d);
            return kb < 0 ? 1 : 0;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "startup_probe: %s ended before it showed a window\n", argv[first]);
            return 1;
        }
        const double left = deadline - nowMs();
        if (left <= 0) {
            std::fprintf(stderr, "startup_probe: no window from %s within %.0f s\n", argv[first], timeoutS);
            endChild(child);
            return 1;
        }
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        // Wake now and then to notice a program that ended without a window.
        if (poll(&p, 1, left < 50 ? int(left) + 1 : 50) < 0 && errno != EINTR) {
            std::perror("startup_probe: poll");
            endChild(child);
            return 2;
        }
    }
}
