#include "gui/wx/link/link_peer_watch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

// Whether fd is a connection accepted on the local socket at path: an
// accepted socket carries its listener's address; the listener itself
// accepts connections.
bool IsAcceptedOn(int fd, const std::string& path) {
    sockaddr_un address{};
    socklen_t length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sun_family != AF_UNIX)
        return false;
    const std::size_t offset = offsetof(sockaddr_un, sun_path);
    const std::size_t nameLength = length > offset ? length - offset : 0;
    const std::string name(address.sun_path, strnlen(address.sun_path, nameLength));
    if (name != path) return false;
    int listening = 0;
    socklen_t size = sizeof listening;
    return getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening == 0;
}

}  // namespace

CLinkPeerWatch::~CLinkPeerWatch() {
    Stop();
}

void CLinkPeerWatch::Start(const std::string& socketPath, std::chrono::milliseconds grace,
                           std::chrono::milliseconds interval) {
    Stop();
    m_socketPath = socketPath;
    m_grace = grace;
    m_interval = interval;
    m_stop = false;
    m_keeping = false;
    m_firstSeen.clear();
    m_thread = std::thread([this] { Run(); });
}

void CLinkPeerWatch::Keep(int fd) {
    struct stat state {};
    if (fd < 0 || fstat(fd, &state) != 0) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_kept = SocketId(state.st_dev, state.st_ino);
    m_keeping = true;
}

void CLinkPeerWatch::Stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void CLinkPeerWatch::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_wake.wait_for(lock, m_interval, [this] { return m_stop; })) {
        lock.unlock();
        Check();
        lock.lock();
    }
}

void CLinkPeerWatch::Check() {
    DIR* descriptors = opendir("/proc/self/fd");
    if (!descriptors) return;
    const auto now = std::chrono::steady_clock::now();
    std::map<SocketId, std::chrono::steady_clock::time_point> seen;
    while (const dirent* entry = readdir(descriptors)) {
        char* end = nullptr;
        const long number = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || number == dirfd(descriptors)) continue;
        // The user-interface thread may close the number and hand it to a
        // new socket at any time: a copy pins the socket that is checked,
        // so the shutdown below reaches that socket and no other.
        const int fd = fcntl(static_cast<int>(number), F_DUPFD_CLOEXEC, 0);
        if (fd < 0) continue;
        struct stat state {};
        if (fstat(fd, &state) != 0 || !S_ISSOCK(state.st_mode) || !IsAcceptedOn(fd, m_socketPath)) {
            close(fd);
            continue;
        }
        const SocketId id(state.st_dev, state.st_ino);
        bool kept = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            kept = m_keeping && id == m_kept;
        }
        if (!kept) {
            const auto known = m_firstSeen.find(id);
            const auto first = known == m_firstSeen.end() ? now : known->second;
            seen.emplace(id, first);
            // Shutting down leaves the descriptor to its owner, who sees the
            // connection end.
            if (now - first >= m_grace) shutdown(fd, SHUT_RDWR);
        }
        close(fd);
    }
    closedir(descriptors);
    m_firstSeen.swap(seen);
}
