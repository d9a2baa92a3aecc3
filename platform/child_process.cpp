#include "platform/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// How long a running child is waited for when its owner goes.
constexpr int kEndWaitMs = 2000;
constexpr int kEndPollMs = 10;

int StatusOf(int waitStatus) {
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The child's whole environment: a search path for the system's own
// programs and, in a build with the sanitizers, their settings, so that a
// checked child reports as its parent does.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> variables{"PATH=/usr/bin:/bin"};
#if defined(__SANITIZE_ADDRESS__)
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(name)) variables.push_back(std::string(name) + "=" + value);
#endif
    return variables;
}

}  // namespace

CChildProcess::~CChildProcess() {
    for (int waited = 0; IsRunning() && waited < kEndWaitMs; waited += kEndPollMs) usleep(kEndPollMs * 1000);
    Kill();
}

bool CChildProcess::Start(const std::string& path, const std::vector<std::string>& arguments,
                          const std::string& input) {
    if (m_pid != 0 || path.empty() || path[0] != '/' || access(path.c_str(), X_OK) != 0) return false;
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0) return false;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
    // Sockets, locks and documents of this process stay here.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    std::vector<std::string> words(1, path);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = ChildEnvironment();
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[0]);
    if (spawned != 0) {
        close(ends[1]);
        return false;
    }
    m_pid = child;
    m_status = -1;
    // A child that ends without reading its input must not end us.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    WriteAll(ends[1], input);
    sigaction(SIGPIPE, &previous, nullptr);
    close(ends[1]);
    return true;
}

bool CChildProcess::IsRunning() {
    if (m_pid == 0) return false;
    int status = 0;
    const pid_t done = waitpid(m_pid, &status, WNOHANG);
    if (done == 0) return true;
    m_status = done == m_pid ? StatusOf(status) : -1;
    m_pid = 0;
    return false;
}

void CChildProcess::Kill() {
    if (m_pid == 0) return;
    kill(m_pid, SIGKILL);
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {}
    m_pid = 0;
    m_status = -1;
}
