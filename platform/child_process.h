// A child program the caller watches and may end: started by absolute path
// with an argument vector (never through a shell), with a few lines written
// to its standard input through a pipe, so that what it must know in secret
// never shows in its arguments or environment. The child gets a minimal
// environment of its own, nothing of this process's: no key-log file, proxy
// or preload setting of the user reaches it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class CChildProcess {
public:
    CChildProcess() = default;
    // A child still running is given a moment to end and is then killed, so
    // none is left behind unreaped.
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    // Starts the program (an absolute path to an executable file) with the
    // arguments; input goes to its standard input, which is then closed.
    // It keeps this process's output and error but no other open file.
    // False when it could not be started or one runs already.
    bool Start(const std::string& path, const std::vector<std::string>& arguments, const std::string& input);
    // Whether it still runs; an ended child is reaped and its status kept.
    bool IsRunning();
    // Ends it with signal 9 (the status becomes -1).
    void Kill();
    // The exit code of a child that ended normally, otherwise -1.
    int ExitStatus() const { return m_status; }
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = 0;
    int m_status = -1;
};
