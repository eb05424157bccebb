/*
 * Keeps the game's single server connection and translates between its events and the wire format.
 * Outgoing data is wrapped twice, as a message and then as a package, before it goes to the client
 * as a binary frame. Incoming reports arrive only while Update() polls, and are passed on as
 * engine events, except heartbeats, which are answered here. An error drops the socket and
 * schedules a new connection, while a close by the server does not. A dropped socket is kept until
 * the poll is over, because its own callback may be the one dropping it.
 */
#include "services/net/WebsocketMgr.h"

#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/Timer.h"
#include "framework/data/AppConfig.h"
#include "services/net/WebsocketClient.h"

#include <charconv>

namespace Halvern {

namespace {

constexpr unsigned kMessageIdCycle = 253;

// The hex number in text[from, from + count); 0 when the text is too short or not hex.
unsigned HexField(std::string_view text, std::size_t from, std::size_t count) {
    // from_chars stops at the first character that is not hex, so the end is compared too: 1G
    // gives 0, not 1.
    if (text.size() < from + count) return 0;
    unsigned value = 0;
    const char* begin = text.data() + from;
    const auto [end, ec] = std::from_chars(begin, begin + count, value, 16);
    if (ec != std::errc{} || end != begin + count) return 0;
    return value;
}

}  // namespace

WebsocketMgr::WebsocketMgr() = default;
WebsocketMgr::~WebsocketMgr() = default;

void WebsocketMgr::Connect() {
    // An existing socket, even one still connecting, makes this do nothing; a new connection needs
    // DestroySocket() first.
    if (m_Websocket) return;
    const std::string uri = m_UriOverride.empty() ? AppConfig::S().websocketUri() : m_UriOverride;
    m_Websocket = std::make_unique<WebsocketClient>(uri);
    // Settings and callbacks have to be in place before Open() starts the worker.
    m_Websocket->SetAutoPing(true, std::chrono::milliseconds(m_PingIntervalMs));
    m_Websocket->onOpen = [this] { OnOpen(); };
    m_Websocket->onText = [this](const std::string& text) { OnText(text); };
    m_Websocket->onBinary = [this](const Bytes& bytes) { OnBinary(bytes); };
    m_Websocket->onClosed = [this] { OnClosed(); };
    m_Websocket->onError = [this](const std::string& error) { OnError(error); };
    m_Websocket->Open();
}

void WebsocketMgr::DestroySocket() {
    if (!m_Websocket) return;
    m_Websocket->Close();
    // Kept to the end of the poll: this may run inside one of its reports.
    m_Retired.push_back(std::move(m_Websocket));
}

void WebsocketMgr::SendMsg(const std::string& text) {
    if (m_Websocket) m_Websocket->SendText(text);
}

void WebsocketMgr::SendMsg(unsigned flag, unsigned mainid, unsigned subid, const Bytes& data) {
    SendPackage(MessageProtocol::kRequestKind, flag, mainid, subid, data);
}

void WebsocketMgr::SendMsg(std::string_view protocol, const Bytes& data) { Send(false, protocol, data); }

void WebsocketMgr::SendNotify(std::string_view protocol, const Bytes& data) { Send(true, protocol, data); }

void WebsocketMgr::Send(bool notify, std::string_view protocol, const Bytes& data) {
    // For the route A1020304 the flag is 1, the main id 2 and the sub id 0x0304, which is 772. The
    // letter at the front is not read, and a field that is missing or not hex becomes 0.
    SendPackage(notify ? MessageProtocol::kNotifyKind : MessageProtocol::kRequestKind, HexField(protocol, 1, 1),
                HexField(protocol, 2, 2), HexField(protocol, 4, 4), data);
}

void WebsocketMgr::SendPackage(int kind, unsigned flag, unsigned mainid, unsigned subid, const Bytes& data) {
    if (!m_Websocket) return;
    // Ids run from 1 to 253 and start over: a counter of 252 gives 253, and 253 gives 1. They thus
    // fit in the header's byte and are never 0.
    const unsigned mid = static_cast<unsigned>(m_Mid++) % kMessageIdCycle + 1;
    const std::optional<Bytes> message = kind == MessageProtocol::kNotifyKind
                                             ? MessageProtocol::encodeNotify(mid, flag, mainid, subid, data)
                                             : MessageProtocol::encode(mid, flag, mainid, subid, data);
    // The message id fits by the line above, which leaves the main id as the cause.
    if (!message) {
        Log::e("WebsocketMgr: overflow, main id {0} does not fit in a byte; not sent", mainid);
        return;
    }
    m_Websocket->SendBinary(PackageProtocol::encode(PackageType::PKG_DATA, *message));
}

void WebsocketMgr::Update() {
    if (m_Websocket) m_Websocket->Poll();
    // Only now has the poll returned, so clients dropped by their own callbacks can be destroyed.
    m_Retired.clear();
}

void WebsocketMgr::OnDestroy() {
    // A pending reconnection is cancelled first, so that it does not open a socket again after
    // this one is gone.
    if (m_ReconnectTimer >= 0) {
        if (Timer* timer = Timer::Live()) timer->Cancel(m_ReconnectTimer);
        m_ReconnectTimer = -1;
    }
    DestroySocket();
    m_Retired.clear();
}

// --- reports

void WebsocketMgr::OnOpen() {
    // The count goes out with the event, so listeners can tell a first connection from a later
    // one.
    ++m_ConcentCount;
    EventSystem::S().Send(EngineEventID::OnWebSocketOpen, EventParam{Engine::Value(m_ConcentCount)});
}

void WebsocketMgr::OnText(const std::string& text) {
    EventSystem::S().Send(EngineEventID::OnWebsocketStringMsg, EventParam{Engine::Value(text)});
}

void WebsocketMgr::OnBinary(const Bytes& bytes) {
    const std::optional<Package> package = PackageProtocol::decode(bytes);
    if (!package) {
        Log::w("WebsocketMgr: a package of {0} bytes is shorter than its header", bytes.size());
        return;
    }
    // Every type but the heartbeat is passed on as its body alone; listeners do not see the type.
    if (package->type != static_cast<int>(PackageType::PKG_HEARTBEAT)) {
        EventSystem::S().Send(EngineEventID::OnWebsocketBinaryRecv, EventParam{Engine::Value::Box(package->body)});
        return;
    }
    if (m_Websocket) {
        // The answer to a heartbeat is a bare heartbeat header.
        m_Websocket->SendBinary(PackageProtocol::encode(PackageType::PKG_HEARTBEAT));
        return;
    }
    EventSystem::S().Send(EngineEventID::OnWebsocketError);
    ReconnectLater();
}

void WebsocketMgr::OnError(const std::string& error) {
    Log::w("WebsocketMgr: {0}", error);
    // Dropped before the event is sent, so a listener that calls Connect() gets a new client. The
    // timer set below then finds that client and leaves it alone.
    DestroySocket();
    EventSystem::S().Send(EngineEventID::OnWebsocketError);
    ReconnectLater();
}

void WebsocketMgr::OnClosed() {
    // The server ended the session: no reconnection until the next Connect.
    DestroySocket();
}

void WebsocketMgr::ReconnectLater() {
    Timer* timer = Timer::S();
    // One reconnection at a time: a valid timer id means that one is already waiting.
    if (!timer || m_ReconnectTimer >= 0) return;
    m_ReconnectTimer = timer->Post2Really(Run<int>([](int) {
                                              // Looked up when the timer fires instead of being
                                              // captured, since the manager may be gone by then.
                                              WebsocketMgr* mgr = WebsocketMgr::Live();
                                              if (!mgr) return;
                                              // Cleared before connecting, so that a failure of
                                              // the new attempt can schedule the next one.
                                              mgr->m_ReconnectTimer = -1;
                                              mgr->Connect();
                                          }),
                                          kReconnectSeconds);
}

}  // namespace Halvern
