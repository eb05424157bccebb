#pragma once

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace NetTest {

// An HTTP server on 127.0.0.1 and a free port, for the length of a test. Routes are added
// through Server() before Start(); the socket is bound before Start returns, so requests
// made right after it queue up instead of failing.
class LoopbackServer {
public:
    ~LoopbackServer() { Stop(); }

    httplib::Server& Server() { return m_Server; }

    bool Start() {
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        if (m_Port <= 0) return false;
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        return true;
    }
    void Stop() {
        Release();
        if (!m_Thread.joinable()) return;
        // stop() is lost on a server whose thread has not entered its loop yet.
        while (!m_Server.is_running()) std::this_thread::yield();
        m_Server.stop();
        m_Thread.join();
    }
    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + path;
    }

    // --- a handler that holds its answer back until the test lets it go
    void Hold() {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Released.wait(lock, [this] { return m_IsReleased; });
    }
    void Release() {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_IsReleased = true;
        m_Released.notify_all();
    }

private:
    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    std::mutex m_Lock;
    std::condition_variable m_Released;
    bool m_IsReleased = false;
};

// A loopback address with nothing listening on it: the port was free a moment ago.
inline std::string UnusedUrl(const std::string& path) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    if (fd >= 0) ::close(fd);
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace NetTest
