#include "platform/ending_signals.h"

#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kSignalCount = sizeof kEndingSignals / sizeof kEndingSignals[0];

// Read by the handler; the paths are written only while it cannot run.
volatile sig_atomic_t g_child = 0;
char g_file[PATH_MAX];
char g_folder[PATH_MAX];
struct sigaction g_previous[kSignalCount];
bool g_caught[kSignalCount];

// Only calls that are safe in a signal handler.
void OnEndingSignal(int signal) {
    const int savedErrno = errno;
    // Only a child not yet reaped: the id of one reaped may be another's.
    int status = 0;
    const pid_t child = static_cast<pid_t>(g_child);
    if (child > 0 && waitpid(child, &status, WNOHANG) == 0) kill(child, SIGKILL);
    if (g_file[0] != '\0') unlink(g_file);
    if (g_folder[0] != '\0') rmdir(g_folder);
    for (int i = 0; i < kSignalCount; ++i) {
        if (kEndingSignals[i] != signal) continue;
        // The signal, blocked while this runs, arrives again on return and
        // is then handled as before.
        sigaction(signal, &g_previous[i], nullptr);
        raise(signal);
    }
    errno = savedErrno;
}

void CopyPath(char* to, const std::string& path) {
    const bool fits = path.size() < PATH_MAX;
    std::memcpy(to, path.data(), fits ? path.size() : 0);
    to[fits ? path.size() : 0] = '\0';
}

sigset_t EndingSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kEndingSignals) sigaddset(&set, signal);
    return set;
}

}  // namespace

CEndingSignalGuard::CEndingSignalGuard() {
    g_child = 0;
    g_file[0] = '\0';
    g_folder[0] = '\0';
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    action.sa_mask = EndingSignalSet();
    for (int i = 0; i < kSignalCount; ++i) {
        g_caught[i] = sigaction(kEndingSignals[i], nullptr, &g_previous[i]) == 0 &&
                      g_previous[i].sa_handler != SIG_IGN && sigaction(kEndingSignals[i], &action, nullptr) == 0;
    }
}

CEndingSignalGuard::~CEndingSignalGuard() {
    for (int i = 0; i < kSignalCount; ++i)
        if (g_caught[i]) sigaction(kEndingSignals[i], &g_previous[i], nullptr);
    g_child = 0;
    g_file[0] = '\0';
    g_folder[0] = '\0';
}

void CEndingSignalGuard::SetFiles(const std::string& file, const std::string& folder) {
    // The handler never sees a path half copied.
    const sigset_t ending = EndingSignalSet();
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &ending, &previous);
    CopyPath(g_file, file);
    CopyPath(g_folder, folder);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void CEndingSignalGuard::SetChild(pid_t pid) {
    g_child = pid;
}
