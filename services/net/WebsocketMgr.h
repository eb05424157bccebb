#pragma once

#include "framework/core/TComponentSingleton.h"
#include "services/net/MessageProtocol.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

class WebsocketClient;

// The game-server connection: connects to the application configuration's websocket
// address, sends messages in the two-level codec, answers server heartbeats, reports
// traffic on the global event bus and reconnects a second after every error. Nothing in the
// game connects yet. Main thread only: the client's reports are polled in Update.
class WebsocketMgr : public TComponentSingleton<WebsocketMgr> {
public:
    static constexpr std::string_view kAbsolutePath = "[Tools]/WebsocketMgr";
    static constexpr float kReconnectSeconds = 1.0f;  // real time after an error

    WebsocketMgr();
    ~WebsocketMgr() override;

    // --- connection
    // Nothing when a socket exists; otherwise makes one for AppConfig's websocket address.
    void Connect();
    // Closes the socket when there is one and drops it (no event, no reconnection).
    void DestroySocket();
    void Destroy() { DestroySocket(); }
    [[nodiscard]] bool HasSocket() const { return m_Websocket != nullptr; }

    // --- sending: nothing without a socket (the message counter stays)
    void SendMsg(const std::string& text);
    void SendMsg(unsigned flag, unsigned mainid, unsigned subid, const Bytes& data);
    // `protocol` is the route text: a letter, the flag (1 hex digit), the main id (2) and the
    // sub id (4); the letter is not read.
    void SendMsg(std::string_view protocol, const Bytes& data);
    void SendNotify(std::string_view protocol, const Bytes& data);

    [[nodiscard]] int mid() const { return m_Mid; }
    [[nodiscard]] int concentCount() const { return m_ConcentCount; }
    // The address used instead of AppConfig's (tests point it at a loopback server); empty: AppConfig's.
    void SetUriOverride(std::string uri) { m_UriOverride = std::move(uri); }
    // The automatic ping interval of the next sockets (tests shorten it).
    void SetPingIntervalMs(int ms) { m_PingIntervalMs = ms; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Send(bool notify, std::string_view protocol, const Bytes& data);
    void SendPackage(int kind, unsigned flag, unsigned mainid, unsigned subid, const Bytes& data);
    void OnOpen();
    void OnBinary(const Bytes& bytes);
    void OnText(const std::string& text);
    void OnError(const std::string& error);
    void OnClosed();
    void ReconnectLater();

    std::unique_ptr<WebsocketClient> m_Websocket;  // null when there is none
    std::vector<std::unique_ptr<WebsocketClient>> m_Retired;  // closed, dropped after the poll
    int m_Mid = 0;                                 // messages sent; the message id is m_Mid % 253 + 1
    int m_ConcentCount = 0;                        // successful connections
    int m_ReconnectTimer = -1;                     // pending Timer item, -1 when none
    int m_PingIntervalMs = 15000;
    std::string m_UriOverride;
};

}  // namespace Halvern
