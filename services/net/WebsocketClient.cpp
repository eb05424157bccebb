/*
 * Runs one websocket connection on a worker thread and hands what happens there to the owner's
 * thread through a locked queue. The worker goes through connect, handshake and read loop in that
 * order, and a failure in any of them ends it with one error report. Both threads write to the
 * socket, so each frame is sent under the send lock, which also covers closing the descriptor. The
 * stop flag is looked at between short waits, which lets a close join the worker soon. After the
 * worker has ended by itself, a close is still needed before the client can be opened again.
 */
#include "services/net/WebsocketClient.h"

#include "services/net/WebsocketFrame.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Halvern {

namespace {

constexpr int kPollSliceMs = 20;          // how often the worker looks at the stop flag
// Bound on the answer's header while its end has not been seen; without it a peer could feed the
// buffer until the timeout.
constexpr std::size_t kMaxHandshakeBytes = 16 * 1024;

// Gives a new masking key for each frame, as RFC 6455 asks of clients; the system's random device
// steps in when OpenSSL has no random bytes.
std::uint32_t RandomMask() {
    std::uint32_t mask = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&mask), sizeof mask) != 1) {
        mask = static_cast<std::uint32_t>(std::random_device{}());
    }
    return mask;
}

// A copy is called, so a callback that replaces itself runs to its end.
template <class F, class... A>
void Call(const F& callback, const A&... args) {
    // An unset callback tests false, so its report is simply dropped.
    if (F copy = callback) copy(args...);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

WebsocketClient::WebsocketClient(std::string url) : m_Url(std::move(url)) {}

WebsocketClient::~WebsocketClient() { Close(); }

// The worker reads both values without a lock. Setting them before Open() is enough, because
// starting the thread makes earlier writes visible to it.
void WebsocketClient::SetAutoPing(bool enabled, std::chrono::milliseconds interval) {
    m_IsAutoPing = enabled;
    m_PingInterval = interval;
}

void WebsocketClient::Open() {
    // A worker that has ended by itself stays joinable until Close() joins it, so Open() does
    // nothing until then.
    if (m_Worker.joinable()) return;
    // Close() leaves the flag set; it must be cleared before the thread starts or the new worker
    // would stop at once.
    m_IsStopping = false;
    m_Worker = std::thread(&WebsocketClient::Run, this);
}

// The order matters: the close frame needs the socket still open, the worker must be joined before
// its descriptor is closed, and the queue is emptied last, when nobody can push to it any more. A
// second call finds nothing left to do.
void WebsocketClient::Close() {
    // The exchange lets just one caller see the open state, so the frame goes out once. The
    // payload is the status code 1000, normal closure: 0x03E8 is 3 * 256 + 232.
    if (m_IsOpen.exchange(false)) (void)SendFrame(WebsocketFrame::kClose, Bytes{0x03, 0xE8});
    m_IsStopping = true;
    if (m_Worker.joinable()) m_Worker.join();
    CloseSocket();
    std::lock_guard<std::mutex> lock(m_ReportLock);
    m_Reports.clear();
}

bool WebsocketClient::SendText(const std::string& text) {
    // The flag turns true only after the handshake, which keeps frames from mixing with the HTTP
    // request.
    if (!m_IsOpen) return false;
    return SendFrame(WebsocketFrame::kText, Bytes(text.begin(), text.end()));
}

bool WebsocketClient::SendBinary(const Bytes& bytes) {
    if (!m_IsOpen) return false;
    return SendFrame(WebsocketFrame::kBinary, bytes);
}

void WebsocketClient::Poll() {
    for (;;) {
        Report report;
        {
            // The lock covers only taking the report out. It must be free again before the
            // callback runs, since a callback that calls Close() takes the same non-recursive
            // mutex.
            std::lock_guard<std::mutex> lock(m_ReportLock);
            if (m_Reports.empty()) return;
            report = std::move(m_Reports.front());
            m_Reports.pop_front();
        }
        // A callback may close this client (its owner keeps it alive until the poll ends):
        // a closed client has no reports left, and nothing follows a close or an error.
        switch (report.kind) {
            case ReportKind::kOpen: Call(onOpen); break;
            case ReportKind::kText: Call(onText, report.text); break;
            case ReportKind::kBinary: Call(onBinary, report.bytes); break;
            case ReportKind::kClosed: Call(onClosed); return;
            case ReportKind::kError: Call(onError, report.text); return;
        }
    }
}

// --- worker

void WebsocketClient::Push(ReportKind kind, std::string text, Bytes bytes) {
    std::lock_guard<std::mutex> lock(m_ReportLock);
    m_Reports.push_back(Report{kind, std::move(text), std::move(bytes)});
}

// The worker's whole life. It ends with at most one closing report, either closed or error, and
// with none when Close() asked it to stop.
void WebsocketClient::Run() {
    std::string error;
    if (!Connect(error) || !Handshake(error)) {
        CloseSocket();
        if (!m_IsStopping) Push(ReportKind::kError, error);
        return;
    }
    // ReadLoop takes a non-empty error as a failed parse, so it has to start with an empty one.
    error.clear();
    // Set before the report is queued, so that the open callback can already send.
    m_IsOpen = true;
    Push(ReportKind::kOpen);
    const bool closed = ReadLoop(error);
    // Sends are refused from here on, before the descriptor goes away.
    m_IsOpen = false;
    CloseSocket();
    if (m_IsStopping) return;
    if (closed) {
        Push(ReportKind::kClosed);
    } else {
        Push(ReportKind::kError, error);
    }
}

// Splits the address, then tries the resolved addresses in turn until one accepts. With
// host:9000/game after the scheme, the path becomes /game, the port 9000 and the host what
// remains; a missing port or path keeps the member's default of 80 or /.
bool WebsocketClient::Connect(std::string& error) {
    constexpr std::string_view kScheme = "ws://";
    if (m_Url.compare(0, kScheme.size(), kScheme) != 0) {
        error = "unsupported address (only ws:// is served): " + m_Url;
        return false;
    }
    std::string rest = m_Url.substr(kScheme.size());
    const std::size_t slash = rest.find('/');
    if (slash != std::string::npos) {
        m_Path = rest.substr(slash);
        rest.resize(slash);
    }
    const std::size_t colon = rest.rfind(':');
    if (colon != std::string::npos && rest.find(']') == std::string::npos) {
        m_Port = rest.substr(colon + 1);
        rest.resize(colon);
    }
    m_Host = rest;
    if (m_Host.empty()) {
        error = "no host in " + m_Url;
        return false;
    }

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int rc = getaddrinfo(m_Host.c_str(), m_Port.c_str(), &hints, &found); rc != 0) {
        error = std::string("cannot resolve ") + m_Host + ": " + gai_strerror(rc);
        return false;
    }
    // One deadline for all addresses together, so a slow first address leaves less time for the
    // next.
    const auto deadline = std::chrono::steady_clock::now() + m_ConnectTimeout;
    error = "cannot connect to " + m_Host + ":" + m_Port;
    for (addrinfo* a = found; a && !m_IsStopping; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        // Non-blocking, so connect returns at once and the wait below can watch the stop flag. The
        // socket stays that way, which is why the later reads and writes handle EAGAIN.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        int rc = connect(fd, a->ai_addr, a->ai_addrlen);
        if (rc != 0 && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            while (!m_IsStopping && std::chrono::steady_clock::now() < deadline) {
                if (poll(&p, 1, kPollSliceMs) > 0) break;
            }
            // Stays a timeout unless poll reported something. A wakeup alone does not mean
            // success, as a refused connection wakes poll too; SO_ERROR tells the two apart.
            int soError = ETIMEDOUT;
            socklen_t len = sizeof soError;
            if ((p.revents & (POLLOUT | POLLERR | POLLHUP)) != 0) getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len);
            rc = soError == 0 ? 0 : -1;
            if (rc != 0) error += std::string(": ") + std::strerror(soError);
        }
        if (rc == 0) {
            m_Socket = fd;
            break;
        }
        ::close(fd);
    }
    freeaddrinfo(found);
    if (m_Socket < 0) return false;
    error.clear();
    return true;
}

// True also on a hangup or socket error, which poll reports unasked; the recv that follows then
// finds out which. An interrupted poll counts as not readable, and the callers just loop.
bool WebsocketClient::WaitReadable(int timeoutMs) const {
    pollfd p{m_Socket.load(), POLLIN, 0};
    return poll(&p, 1, timeoutMs) > 0;
}

// Sends the HTTP upgrade request, collects the answer up to its blank line, and accepts it only
// with status 101 and the accept key that belongs to the key sent.
bool WebsocketClient::Handshake(std::string& error) {
    unsigned char nonce[16];
    if (RAND_bytes(nonce, sizeof nonce) != 1) {
        for (auto& b : nonce) b = static_cast<unsigned char>(std::random_device{}());
    }
    // Base64 turns the 16 bytes into 24 characters and a terminating zero, which fits in 32.
    unsigned char keyText[32];
    const int keyLength = EVP_EncodeBlock(keyText, nonce, sizeof nonce);
    const std::string key(reinterpret_cast<const char*>(keyText), static_cast<std::size_t>(keyLength));
    // The Host header leaves out the port when it is the default for HTTP.
    const std::string hostHeader = m_Port == "80" ? m_Host : m_Host + ":" + m_Port;
    const std::string request = "GET " + m_Path + " HTTP/1.1\r\nHost: " + hostHeader +
                                "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + key +
                                "\r\nSec-WebSocket-Version: 13\r\n\r\n";
    {
        std::lock_guard<std::mutex> lock(m_SendLock);
        // The request has to go out in one call; a partial write counts as a failure.
        if (send(m_Socket, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
            error = "handshake not sent";
            return false;
        }
    }
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + m_ConnectTimeout;
    std::size_t end = std::string::npos;
    while ((end = answer.find("\r\n\r\n")) == std::string::npos) {
        // Looked at before each wait, so a stop, the deadline or an oversized header ends the loop
        // even if data keeps trickling in.
        if (m_IsStopping || std::chrono::steady_clock::now() >= deadline || answer.size() > kMaxHandshakeBytes) {
            error = "no handshake answer";
            return false;
        }
        if (!WaitReadable(kPollSliceMs)) continue;
        char chunk[1024];
        const ssize_t n = recv(m_Socket, chunk, sizeof chunk, 0);
        if (n <= 0) {
            error = "connection closed during the handshake";
            return false;
        }
        answer.append(chunk, static_cast<std::size_t>(n));
    }
    // Bytes after the header are the first frames.
    m_ReadBuffer.assign(answer.begin() + static_cast<std::ptrdiff_t>(end + 4), answer.end());
    // Header names are case-insensitive, so both the answer and the expected line are compared in
    // lower case.
    const std::string head = Lower(answer.substr(0, end));
    if (head.rfind("http/1.1 101", 0) != 0) {
        error = "handshake refused: " + answer.substr(0, answer.find("\r\n"));
        return false;
    }
    const std::string expected = Lower("sec-websocket-accept: " + WebsocketFrame::AcceptKey(key));
    if (head.find(expected) == std::string::npos) {
        error = "handshake answer with a wrong accept key";
        return false;
    }
    return true;
}

// Alternates between taking all complete frames out of the buffer and waiting briefly for more
// bytes. Buffered frames come first because the handshake may already have read some, and waiting
// on the socket would not announce those.
bool WebsocketClient::ReadLoop(std::string& error) {
    using Clock = std::chrono::steady_clock;
    auto nextPing = Clock::now() + m_PingInterval;
    // Any pong sets this back to 0. With a 15 second interval, pings go out at 15 and 30 seconds,
    // and at 45 the connection is given up if neither was answered.
    int pingsUnanswered = 0;
    Bytes message;  // a fragmented message being put together
    // 0 means that no message is in progress; it is also the continuation opcode, so it can never
    // be the kind of a message.
    std::uint8_t messageOpcode = 0;
    for (;;) {
        // Frames already buffered first, then the socket.
        for (;;) {
            std::optional<WebsocketFrame> frame = WebsocketFrame::Parse(m_ReadBuffer, error);
            // Parse returns nothing both for a broken frame and for an incomplete one; only the
            // error text tells them apart, so it is tested first.
            if (!error.empty()) return false;
            if (!frame) break;
            switch (frame->opcode) {
                case WebsocketFrame::kPing:
                    // RFC 6455 wants the ping's payload back in the pong.
                    if (!SendFrame(WebsocketFrame::kPong, frame->payload)) {
                        error = "pong not sent";
                        return false;
                    }
                    break;
                case WebsocketFrame::kPong:
                    pingsUnanswered = 0;
                    break;
                case WebsocketFrame::kClose:
                    // Cleared before the reply, so that later sends are refused and Close() sends
                    // no second close frame. The reply repeats the status code, the payload's
                    // first two bytes, and leaves out the reason text.
                    m_IsOpen = false;
                    (void)SendFrame(WebsocketFrame::kClose, frame->payload.size() >= 2
                                                               ? Bytes(frame->payload.begin(), frame->payload.begin() + 2)
                                                               : Bytes{});
                    return true;
                case WebsocketFrame::kText:
                case WebsocketFrame::kBinary:
                case WebsocketFrame::kContinuation:
                    // A text or binary frame starts a message and fixes its kind; continuations
                    // only add bytes. Control frames may come between the fragments and leave this
                    // state alone.
                    if (frame->opcode != WebsocketFrame::kContinuation) {
                        messageOpcode = frame->opcode;
                        message.clear();
                    } else if (messageOpcode == 0) {
                        error = "continuation without a message";
                        return false;
                    }
                    message.insert(message.end(), frame->payload.begin(), frame->payload.end());
                    // Parse bounds a single frame, but many fragments could still add up, so the
                    // assembled message gets the same limit.
                    if (message.size() > WebsocketFrame::kMaxPayload) {
                        error = "message too large";
                        return false;
                    }
                    if (frame->fin) {
                        if (messageOpcode == WebsocketFrame::kText) {
                            Push(ReportKind::kText, std::string(message.begin(), message.end()));
                        } else {
                            Push(ReportKind::kBinary, {}, std::move(message));
                        }
                        // Gives the buffer a known empty state again after the move.
                        message = Bytes{};
                        messageOpcode = 0;
                    }
                    break;
                default:
                    error = "unknown frame opcode " + std::to_string(frame->opcode);
                    return false;
            }
        }
        // The result does not matter here: Run() sees the stop flag and reports nothing.
        if (m_IsStopping) return true;
        if (m_IsAutoPing && Clock::now() >= nextPing) {
            if (pingsUnanswered >= 2) {
                error = "the server answers no ping";
                return false;
            }
            if (!SendFrame(WebsocketFrame::kPing, Bytes{})) {
                error = "ping not sent";
                return false;
            }
            ++pingsUnanswered;
            nextPing = Clock::now() + m_PingInterval;
        }
        if (!WaitReadable(kPollSliceMs)) continue;
        std::uint8_t chunk[4096];
        const ssize_t n = recv(m_Socket, chunk, sizeof chunk, 0);
        if (n == 0) {
            error = "connection lost";
            return false;
        }
        if (n < 0) {
            // Readiness can turn out to be false or the call can be interrupted; neither means the
            // connection is lost.
            if (errno == EAGAIN || errno == EINTR) continue;
            error = std::string("read failed: ") + std::strerror(errno);
            return false;
        }
        m_ReadBuffer.insert(m_ReadBuffer.end(), chunk, chunk + n);
    }
}

// Called from the worker for pings, pongs and close replies and from the owner's thread for data.
// The lock is held for the whole frame, since send may take only part of it and another frame must
// not land in between.
bool WebsocketClient::SendFrame(std::uint8_t opcode, const Bytes& payload) {
    const Bytes frame = WebsocketFrame::Encode(opcode, payload, RandomMask());
    std::lock_guard<std::mutex> lock(m_SendLock);
    // Read under the lock, so CloseSocket cannot close the descriptor, and the system reuse its
    // number, during the write.
    const int fd = m_Socket;
    if (fd < 0) return false;
    std::size_t sent = 0;
    while (sent < frame.size()) {
        // MSG_NOSIGNAL turns a broken connection into an error return instead of a SIGPIPE that
        // would end the process.
        const ssize_t n = send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{fd, POLLOUT, 0};
            // A full send buffer is given one second to drain before the send fails.
            if (poll(&p, 1, 1000) <= 0) return false;
            continue;
        }
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

void WebsocketClient::CloseSocket() {
    std::lock_guard<std::mutex> lock(m_SendLock);
    // Swapping in -1 makes a repeated call harmless: both the worker and Close() come through
    // here.
    const int fd = m_Socket.exchange(-1);
    if (fd >= 0) ::close(fd);
}

}  // namespace Halvern
