// Connections to the sender link's socket that outstay their welcome. The
// toolkit reads a new connection's first message, and every later one, on
// the user-interface thread and waits for it as long as the peer keeps the
// connection open, without running the event loop when none is active.
// This watch runs on a thread of its own, finds the connections by their
// socket and shuts down the ones that had their time, which ends any such
// wait at once.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

class CLinkPeerWatch {
public:
    CLinkPeerWatch() = default;
    // Stops the watch.
    ~CLinkPeerWatch();
    CLinkPeerWatch(const CLinkPeerWatch&) = delete;
    CLinkPeerWatch& operator=(const CLinkPeerWatch&) = delete;

    // Starts watching the connections accepted on the local socket at that
    // path, every interval; each may stay open for grace.
    void Start(const std::string& socketPath, std::chrono::milliseconds grace, std::chrono::milliseconds interval);
    // The connection on descriptor fd may stay as long as it likes.
    void Keep(int fd);
    void Stop();

private:
    using SocketId = std::pair<dev_t, ino_t>;

    void Run();
    // Shuts down every watched connection open longer than the grace.
    void Check();

    std::string m_socketPath;
    std::chrono::milliseconds m_grace{0};
    std::chrono::milliseconds m_interval{0};
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_keeping = false;
    SocketId m_kept{};
    // When each connection was first seen; only the watch's thread uses it.
    std::map<SocketId, std::chrono::steady_clock::time_point> m_firstSeen;
};
