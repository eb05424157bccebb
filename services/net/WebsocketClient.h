#pragma once

#include "services/net/PackageProtocol.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Halvern {

// A small websocket client (RFC 6455, plain "ws://" addresses) for the game server. A worker
// thread connects, shakes hands, reads frames, answers the server's pings and sends the
// automatic pings; its reports wait in a queue until Poll() hands them to the callbacks on
// the main thread. Sending happens on the caller's thread. Made and used on the main thread.
class WebsocketClient {
public:
    explicit WebsocketClient(std::string url);
    ~WebsocketClient();
    WebsocketClient(const WebsocketClient&) = delete;
    WebsocketClient& operator=(const WebsocketClient&) = delete;

    // --- reports, called from Poll() only
    std::function<void()> onOpen;
    std::function<void(const std::string&)> onText;
    std::function<void(const Bytes&)> onBinary;
    std::function<void()> onClosed;
    std::function<void(const std::string&)> onError;

    // --- settings, before Open()
    // A ping every `interval` while open; a server that answers none of two in a row counts as lost.
    void SetAutoPing(bool enabled, std::chrono::milliseconds interval = std::chrono::seconds(15));
    void SetConnectTimeout(std::chrono::milliseconds timeout) { m_ConnectTimeout = timeout; }

    // --- connection
    // Starts connecting; the open or error report follows. A second call does nothing.
    void Open();
    // Sends a close frame when open, stops the worker and drops any report not yet polled.
    void Close();
    [[nodiscard]] bool IsOpen() const { return m_IsOpen.load(); }
    [[nodiscard]] const std::string& url() const { return m_Url; }

    // --- sending: false (nothing sent) when not open or when the write fails
    bool SendText(const std::string& text);
    bool SendBinary(const Bytes& bytes);

    // Hands the queued reports to the callbacks, in arrival order.
    void Poll();

private:
    enum class ReportKind { kOpen, kText, kBinary, kClosed, kError };
    struct Report {
        ReportKind kind;
        std::string text;
        Bytes bytes;
    };

    void Run();
    bool Connect(std::string& error);
    bool Handshake(std::string& error);
    bool ReadLoop(std::string& error);  // false on an error, true on a close
    bool SendFrame(std::uint8_t opcode, const Bytes& payload);
    bool WaitReadable(int timeoutMs) const;
    void Push(ReportKind kind, std::string text = {}, Bytes bytes = {});
    void CloseSocket();

    std::string m_Url;
    std::string m_Host;
    std::string m_Port = "80";
    std::string m_Path = "/";
    std::chrono::milliseconds m_ConnectTimeout{5000};
    bool m_IsAutoPing = false;
    std::chrono::milliseconds m_PingInterval{15000};

    std::thread m_Worker;
    std::atomic<bool> m_IsStopping{false};
    std::atomic<bool> m_IsOpen{false};
    std::atomic<int> m_Socket{-1};
    Bytes m_ReadBuffer;              // worker only: bytes read and not yet framed
    std::mutex m_SendLock;           // one frame on the wire at a time
    std::mutex m_ReportLock;
    std::deque<Report> m_Reports;    // guarded by m_ReportLock
};

}  // namespace Halvern
