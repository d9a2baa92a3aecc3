// Starts a program and measures it: the time from the start to the mapping
// of its window whose title holds the given text, and its peak resident
// size (VmHWM) after it settled, just before it is ended.
//   qv_start_probe --title <text> [--settle <ms>] [--timeout <ms>] -- <program> [arguments]
// Prints "start_ms=<ms> vmhwm_kb=<kB>"; exit code 1 when the window did not
// appear in time or the program ended first.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1.0e6;
}

// WM_NAME or _NET_WM_NAME of the window; empty when it has none.
std::string WindowTitle(Display* display, Window window) {
    std::string title;
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "VmHWM:") == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

void EndProgram(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: qv_start_probe --title <text> [--settle <ms>] [--timeout <ms>] -- <program> [arguments]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string title;
    int settleMs = 2000, timeoutMs = 30000, first = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            first = i + 1;
            break;
        }
        if (i + 1 == argc) return Usage();
        if (std::strcmp(argv[i], "--title") == 0)
            title = argv[++i];
        else if (std::strcmp(argv[i], "--settle") == 0)
            settleMs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--timeout") == 0)
            timeoutMs = std::atoi(argv[++i]);
        else
            return Usage();
    }
    if (first == 0 || first >= argc || title.empty()) return Usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "qv_start_probe: no display\n");
        return 1;
    }
    // Top-level windows are the root's children: their mapping is reported
    // to whoever listens to the root's structure.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
        std::fprintf(stderr, "qv_start_probe: cannot start %s\n", argv[first]);
        return 1;
    }

    double mapped = -1;
    while (mapped < 0) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "qv_start_probe: %s ended before its window appeared\n", argv[first]);
            return 1;
        }
        if (NowMs() - start > timeoutMs) {
            std::fprintf(stderr, "qv_start_probe: no window \"%s\" within %d ms\n", title.c_str(), timeoutMs);
            EndProgram(pid);
            return 1;
        }
        if (XPending(display) == 0) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 5);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify) continue;
        const double at = NowMs();
        if (WindowTitle(display, event.xmap.window).find(title) != std::string::npos) mapped = at;
    }

    usleep(static_cast<useconds_t>(settleMs) * 1000);
    const long peakKb = PeakResidentKb(pid);
    EndProgram(pid);
    XCloseDisplay(display);
    std::printf("start_ms=%.1f vmhwm_kb=%ld\n", mapped - start, peakKb);
    return 0;
}
