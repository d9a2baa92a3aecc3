/*
 * Starts other programs by absolute path without a shell. StartDetachedProgram forks twice so the
 * program outlives this one and the system reaps it. RunProgram spawns the program with standard
 * input and error on /dev/null and can collect its standard output through a pipe. One deadline
 * covers both reading that output and waiting for the exit.
 */
#include "platform/child_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Passed to execve and posix_spawn so that the child gets this process's environment.
extern char** environ;

namespace {

// Reading goes on past this cap and discards the rest, so the child never blocks on a full pipe.
constexpr size_t kMaxOutput = 64 * 1024;

// The argument vector: the path, the arguments and the closing null.
std::vector<char*> ArgumentVector(const std::string& path, std::vector<std::string>& words,
                                  const std::vector<std::string>& arguments) {
    words.assign(1, path);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers point into words, so words must stay alive and unchanged until the exec or
    // spawn has used argv.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

// A relative path is refused, so nothing is looked up through PATH or the working folder.
bool IsExecutableFile(const std::string& path) {
    return !path.empty() && path[0] == '/' && access(path.c_str(), X_OK) == 0;
}

long long NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The clock is monotonic, so a change of the wall clock cannot move a deadline; tv_sec 5 and
    // tv_nsec 250000000 give 5250.
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// Waits for the child, killing it at the deadline.
int WaitForChild(pid_t child, long long deadline) {
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0) return -1;
        if (NowMs() >= deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        usleep(2000);
    }
    // A child ended by a signal, or killed at the deadline, answers -1, the same as a failed
    // waitpid.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool StartDetachedProgram(const std::string& path, const std::vector<std::string>& arguments) {
    if (!IsExecutableFile(path)) return false;
    std::vector<std::string> words;
    std::vector<char*> argv = ArgumentVector(path, words, arguments);

    // Two forks, so that the program is adopted by the system and never
    // left as a zombie of ours; between fork and exec only calls that are
    // safe there.
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        setsid();
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            // Open files such as the single-instance lock stay with us.
            close_range(3, ~0U, 0);
            execve(argv[0], argv.data(), environ);
            _exit(127);
        }
        // The middle process exits 0 once the grandchild exists and 1 when that fork failed; the
        // wait below turns this into the answer.
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int RunProgram(const std::string& path, const std::vector<std::string>& arguments, std::string* output, int timeoutMs) {
    if (!IsExecutableFile(path)) return -1;
    int pipeEnds[2] = {-1, -1};
    // O_CLOEXEC keeps the read end out of the child; dup2 gives the child its own copy on
    // descriptor 1 without that flag.
    if (output && pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (output)
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> words;
    std::vector<char*> argv = ArgumentVector(path, words, arguments);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must close so that read sees end of file once the child closes its
    // copy.
    if (output) close(pipeEnds[1]);
    if (spawned != 0) {
        if (output) close(pipeEnds[0]);
        return -1;
    }

    const long long deadline = NowMs() + timeoutMs;
    if (output) {
        output->clear();
        char buffer[4096];
        for (;;) {
            const long long left = deadline - NowMs();
            pollfd readable{pipeEnds[0], POLLIN, 0};
            // Zero from poll means the deadline passed and below zero means an error; either ends
            // the reading.
            if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0) break;
            const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
            if (got <= 0) break;
            if (output->size() < kMaxOutput) output->append(buffer, static_cast<size_t>(got));
        }
        close(pipeEnds[0]);
    }
    // The same deadline applies here: with timeoutMs 1000 and 300 ms spent reading, the child gets
    // the remaining 700 ms.
    return WaitForChild(child, deadline);
}
