// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtspiSession.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace atspi {
namespace {

std::string g_unavailable = "the screen-reader session was not started";
std::vector<pid_t> g_children;
std::string g_runtime;
std::string g_readerUnavailable = "the screen reader was not started";
std::string g_spoken;

void stopChildren()
{
    // Newest first: the bus goes last, after the programs that use it.
    for (auto it = g_children.rbegin(); it != g_children.rend(); ++it) {
        kill(*it, SIGTERM);
        waitpid(*it, nullptr, 0);
    }
    g_children.clear();
    if (!g_runtime.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(g_runtime, ignored);
    }
}

// Runs argv with its descriptor 3 writing into a pipe; returns the first
// line written there, or empty when nothing came within the program's life.
std::string startAndRead(std::vector<std::string> args, pid_t& pid)
{
    int fds[2];
    // Close-on-exec: the child keeps only the descriptors it is given.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    const int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    posix_spawn_file_actions_adddup2(&actions, devnull, 1);
    posix_spawn_file_actions_adddup2(&actions, devnull, 2);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    close(devnull);
    if (rc != 0) {
        close(fds[0]);
        pid = 0;
        return {};
    }
    g_children.push_back(pid);
    std::string line;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(fds[0]);
    return line;
}

// Starts argv in the background, its output thrown away.
bool spawn(std::vector<std::string> args)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    g_children.push_back(pid);
    return true;
}

// Waits up to seconds for done() to hold.
bool waitUntil(const std::function<bool()>& done, int seconds)
{
    for (int i = 0; i < seconds * 10; ++i) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

bool run(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

void startSession()
{
    std::atexit(stopChildren);
    // Our own runtime folder: the accessibility bus puts its socket there,
    // and tests run side by side.
    char runtime[] = "/tmp/cramdeck-atspi-XXXXXX";
    if (!mkdtemp(runtime)) {
        g_unavailable = "no runtime folder for the session";
        return;
    }
    chmod(runtime, 0700);
    g_runtime = runtime;
    setenv("XDG_RUNTIME_DIR", runtime, 1);

    pid_t pid = 0;
    const std::string display =
        startAndRead({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, pid);
    if (display.empty()) {
        g_unavailable = "Xvfb could not start a virtual screen (package xvfb)";
        return;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    const std::string bus = startAndRead({"dbus-daemon", "--session", "--nofork", "--print-address=3"}, pid);
    if (bus.empty()) {
        g_unavailable = "dbus-daemon could not start a session bus (package dbus-daemon)";
        return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    // The bridge finds the accessibility bus only when it is up before the
    // application starts; asking for the desktop brings it up.
    if (!run({CRAMDECK_PYTHON, CRAMDECK_ATSPI_PROBE, "ready"})) {
        g_unavailable = "the AT-SPI bus did not answer (packages at-spi2-core and python3-pyatspi)";
        return;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    g_unavailable.clear();
}

const std::string& unavailable()
{
    return g_unavailable;
}

void startScreenReader(const std::string& recorder)
{
    if (!g_unavailable.empty()) {
        g_readerUnavailable = g_unavailable;
        return;
    }
    namespace fs = std::filesystem;
    const fs::path home = fs::path(g_runtime) / "home";
    const fs::path config = home / "config";
    g_spoken = (fs::path(g_runtime) / "spoken.txt").string();
    // Orca's and speech-dispatcher's settings start empty in our own folders;
    // speech-dispatcher gives up under a locale the machine has not built.
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
    setenv("CRAMDECK_SPOKEN", g_spoken.c_str(), 1);
    // The symbol tables are the installed ones, so punctuation is spoken as
    // a user hears it; sound goes to ALSA's null device.
    writeFile(config / "speech-dispatcher" / "speechd.conf",
              "LogLevel 2\n"
              "LogDir \"" +
                  g_runtime +
                  "\"\n"
                  "AudioOutputMethod \"alsa\"\n"
                  "AudioALSADevice \"null\"\n"
                  "AddModule \"recorder\" \"sd_generic\" \"recorder.conf\"\n"
                  "DefaultModule recorder\n"
                  "DefaultLanguage \"en\"\n"
                  "SymbolsPreproc \"char\"\n"
                  "SymbolsPreprocFile \"symbols.dic\"\n"
                  "SymbolsPreprocFile \"orca.dic\"\n"
                  "SymbolsPreprocFile \"orca-chars.dic\"\n");
    writeFile(config / "speech-dispatcher" / "modules" / "recorder.conf",
              "GenericExecuteSynth \"" + recorder +
                  " \\'$DATA\\'\"\n"
                  "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
                  "AddVoice \"en\" \"MALE1\" \"recorder\"\n"
                  "DefaultVoice \"recorder\"\n");
    writeFile(g_spoken, "");
    const fs::path socket = fs::path(g_runtime) / "speech-dispatcher" / "speechd.sock";
    if (!spawn({"speech-dispatcher", "--run-single", "--timeout", "0"}) ||
        !waitUntil([&socket] { return fs::exists(socket); }, 20)) {
        g_readerUnavailable = "speech-dispatcher did not start (package speech-dispatcher)";
        return;
    }
    // One Orca per user and machine: a second one started with --replace
    // kills the first, and without it refuses to start. Test runs in other
    // build folders wait here for the one under way instead of killing its
    // screen reader. The lock is held until this program ends.
    const int lock = open("/tmp/cramdeck-orca-test.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0 || !waitUntil([lock] { return flock(lock, LOCK_EX | LOCK_NB) == 0; }, 900)) {
        g_readerUnavailable = "another test run kept Orca for 15 minutes";
        return;
    }
    // Without a braille display: Orca would try to reach one and lay out
    // every line for it at each event, and fall behind a busy machine.
    std::vector<std::string> orca = {"orca", "--replace", "--disable", "braille"};
    // A trace of what Orca made of each event, for a test being written.
    if (const char* trace = std::getenv("CRAMDECK_ORCA_DEBUG"))
        orca.insert(orca.end(), {"--debug-file", trace});
    if (!spawn(orca) ||
        !waitUntil([] { return readAll(g_spoken).find("Screen reader on") != std::string::npos; }, 40)) {
        g_readerUnavailable = "Orca did not speak over the session (package orca)";
        return;
    }
    g_readerUnavailable.clear();
}

const std::string& readerUnavailable()
{
    return g_readerUnavailable;
}

const std::string& spokenFile()
{
    return g_spoken;
}

} // namespace atspi
