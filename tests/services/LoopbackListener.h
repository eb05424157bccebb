/*
 * Gives a test a real local port to connect to: the constructor does all the set-up, and the
 * object owns the descriptor until it is destroyed.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Halvern::Testing {

// A listening TCP socket on 127.0.0.1 at a port the system picks; closed with the object.
class LoopbackListener {
public:
    LoopbackListener() {
        m_Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_Socket, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_Socket, 4);
        socklen_t len = sizeof addr;
        // The port was left at zero for bind, so the real number is known only by asking the
        // socket afterwards.
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&addr), &len);
        m_Port = ntohs(addr.sin_port);
    }
    ~LoopbackListener() { ::close(m_Socket); }
    // A copy would close the same descriptor twice.
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    [[nodiscard]] int socket() const { return m_Socket; }
    [[nodiscard]] int port() const { return m_Port; }

private:
    int m_Socket = -1;
    int m_Port = 0;
};

}  // namespace Halvern::Testing
