/*
 * Runs the websocket manager against a real TCP server on the loopback address, with both ends
 * driven from one test thread. The fixture points the manager at that server and records the four
 * websocket events, and a test usually opens a session, makes one side act, then looks at the
 * frames on the wire, the events and the log. Some results appear only while engine frames run, so
 * waits for events step frames, whereas plain server reads block without stepping. Reconnect
 * timing is measured in stepped frames, and ping timing is shortened through the manager's
 * interval setting.
 */
#include "services/net/WebsocketMgr.h"

#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "services/net/WebsocketFrame.h"
#include "tests/services/LoopbackListener.h"
#include "tests/support/EngineTest.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace Halvern::Testing {
namespace {

using namespace std::chrono_literals;

// A one-client websocket server on 127.0.0.1 driven step by step from the test thread; every
// wait is bounded.
class LoopbackServer {
public:
    ~LoopbackServer() { Drop(); }
    [[nodiscard]] std::string Url() const { return "ws://127.0.0.1:" + std::to_string(m_Listen.port()) + "/game"; }

    // Accepts the next client and answers its handshake.
    bool Accept(int timeoutMs = 3000) {
        // One client at a time: the earlier connection is closed and its unread bytes are
        // discarded before the next one is taken.
        Drop();
        pollfd p{m_Listen.socket(), POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        m_Client = accept(m_Listen.socket(), nullptr, nullptr);
        std::string request;
        // The request may arrive in several pieces, so reading goes on until the blank line that
        // ends the HTTP headers. The timeout applies to each wait, not to the whole handshake.
        while (request.find("\r\n\r\n") == std::string::npos) {
            if (!Readable(timeoutMs)) return false;
            char chunk[512];
            const ssize_t n = recv(m_Client, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            request.append(chunk, static_cast<std::size_t>(n));
        }
        m_Request = request;
        const std::string marker = "Sec-WebSocket-Key: ";
        const std::size_t at = request.find(marker);
        if (at == std::string::npos) return false;
        // The key runs from the end of the marker to the end of its line; the length subtracts
        // both the start of the header and the marker from the position of the line break.
        const std::string key = request.substr(at + marker.size(), request.find("\r\n", at) - at - marker.size());
        const std::string answer = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                   "Sec-WebSocket-Accept: " + WebsocketFrame::AcceptKey(key) + "\r\n\r\n";
        // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
        // SIGPIPE, which would by default end the test process.
        return send(m_Client, answer.data(), answer.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(answer.size());
    }
    void Send(std::uint8_t opcode, const Bytes& payload) {
        // No mask is passed because the websocket standard has only the client mask its frames.
        const Bytes frame = WebsocketFrame::Encode(opcode, payload, std::nullopt);
        (void)send(m_Client, frame.data(), frame.size(), MSG_NOSIGNAL);
    }
    // The next frame from the client (pings skipped unless asked for); nothing after the wait.
    std::optional<WebsocketFrame> Read(bool keepPings = false, int timeoutMs = 3000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            std::string error;
            // The buffer is parsed before the socket is touched, since one recv can bring several
            // frames and the later ones would otherwise wait for new traffic. Bytes received on
            // the last pass before the deadline stay in m_Buffer and are parsed by the next call.
            if (std::optional<WebsocketFrame> frame = WebsocketFrame::Parse(m_Buffer, error)) {
                if (frame->opcode == WebsocketFrame::kPing && !keepPings) continue;
                return frame;
            }
            // Waiting in slices of 20 ms lets the loop look at the deadline again, so a short
            // timeout can be exceeded by about one slice.
            if (!error.empty() || !Readable(20)) continue;
            std::uint8_t chunk[4096];
            const ssize_t n = recv(m_Client, chunk, sizeof chunk, 0);
            if (n <= 0) return std::nullopt;
            m_Buffer.insert(m_Buffer.end(), chunk, chunk + n);
        }
        return std::nullopt;
    }
    // Ends the connection without a close frame.
    void Drop() {
        if (m_Client >= 0) ::close(m_Client);
        m_Client = -1;
        // Half a frame left from this connection would otherwise be put in front of the next
        // client's bytes.
        m_Buffer.clear();
    }
    const std::string& request() const { return m_Request; }

private:
    bool Readable(int timeoutMs) const {
        pollfd p{m_Client, POLLIN, 0};
        // A hang-up also makes poll return a positive number; the recv that follows then returns 0
        // and the caller gives up. With no client the descriptor is -1, which poll ignores, so the
        // call just waits out its time.
        return poll(&p, 1, timeoutMs) > 0;
    }
    LoopbackListener m_Listen;
    int m_Client = -1;
    Bytes m_Buffer;
    std::string m_Request;
};

// Keeps the events in order of arrival, so tests can check the sequence by index as well as the
// number of each kind.
struct Heard {
    std::vector<std::pair<int, EventParam>> events;
    void On(int key, const EventParam& param) { events.emplace_back(key, param); }
    [[nodiscard]] int Count(EngineEventID id) const {
        int n = 0;
        for (const auto& e : events) n += e.first == static_cast<int>(id);
        return n;
    }
};

constexpr EngineEventID kEvents[] = {EngineEventID::OnWebSocketOpen, EngineEventID::OnWebsocketBinaryRecv,
                                     EngineEventID::OnWebsocketStringMsg, EngineEventID::OnWebsocketError};

class WebsocketMgrTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the event system is used within
        // its bounds. The override has to be in place before a test calls Connect.
        EngineTest::SetUp();
        for (EngineEventID id : kEvents) EventSystem::S().Register(id, OnEvent(&m_Heard, &Heard::On));
        m_Mgr = WebsocketMgr::S();
        m_Mgr->SetUriOverride(m_Server.Url());
    }
    void TearDown() override {
        // The handlers point into this fixture's m_Heard, so they are removed before the fixture
        // goes away; the same object and method are given as at registration.
        for (EngineEventID id : kEvents) EventSystem::S().UnRegister(id, OnEvent(&m_Heard, &Heard::On));
        EngineTest::TearDown();
    }
    // Frames until the condition holds, the client's thread given real time between them (at most 3 s).
    bool WaitFor(const std::function<bool()>& condition) {
        return RunUntil([&] {
            std::this_thread::sleep_for(5ms);
            return condition();
        }, 600);
    }
    // The client's next frame while frames run (the manager answers in its update).
    std::optional<WebsocketFrame> ReadStepping() {
        std::optional<WebsocketFrame> frame;
        // A plain Read would block this thread and no frame would run, so each frame makes one
        // short attempt instead. A frame that arrives in parts is still completed, because the
        // server keeps its buffer between attempts.
        WaitFor([&] { return (frame = m_Server.Read(false, 5)).has_value(); });
        return frame;
    }
    void Open() {
        m_Mgr->Connect();
        // Accept blocks without stepping frames, so the client has to send its handshake from its
        // own thread. The open event is then awaited with frames running. The count of 1 makes
        // this helper fit for the first connection of a test.
        ASSERT_TRUE(m_Server.Accept());
        ASSERT_TRUE(WaitFor([&] { return m_Heard.Count(EngineEventID::OnWebSocketOpen) == 1; }));
    }

    LoopbackServer m_Server;
    Heard m_Heard;
    WebsocketMgr* m_Mgr = nullptr;
};

TEST_F(WebsocketMgrTest, OpensAndSendsFramedMessages) {
    Open();
    EXPECT_NE(m_Server.request().find("GET /game HTTP/1.1"), std::string::npos);
    EXPECT_EQ(m_Heard.events[0].second.at(0).Get<int>(), 1);  // the connection count

    m_Mgr->SendMsg("C5123456", {0xAA, 0xBB});
    m_Mgr->SendNotify("N5123456", {});
    m_Mgr->SendMsg(1, 2, 3, {0x01});
    m_Mgr->SendMsg(std::string("hello"));
    // Each package length is the five header bytes plus the data: 7, 5 and 6. The ids 1, 2, 3 show
    // that requests and notifies share one counter, and the three numbers of the third call are
    // flag, main id and sub id. The plain string goes out as a text frame without package or
    // message header.
    const Bytes expected[] = {{0x00, 0x00, 0x00, 0x07, 0x01, 0x25, 0x12, 0x34, 0x56, 0xAA, 0xBB},
                              {0x00, 0x00, 0x00, 0x05, 0x02, 0x35, 0x12, 0x34, 0x56},
                              {0x00, 0x00, 0x00, 0x06, 0x03, 0x21, 0x02, 0x00, 0x03, 0x01}};
    for (const Bytes& bytes : expected) {
        std::optional<WebsocketFrame> frame = m_Server.Read();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->opcode, WebsocketFrame::kBinary);
        EXPECT_EQ(frame->payload, bytes);
    }
    std::optional<WebsocketFrame> text = m_Server.Read();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->opcode, WebsocketFrame::kText);
    EXPECT_EQ(std::string(text->payload.begin(), text->payload.end()), "hello");
}

TEST_F(WebsocketMgrTest, AMainIdAboveAByteIsRefused) {
    Open();
    // The refused message still uses up id 1, so the next one carries 0x02 as its message id. Its
    // main id of 255 is the largest that fits the byte.
    m_Mgr->SendMsg(0, 256, 1, {});
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "overflow"));
    m_Mgr->SendMsg(0, 255, 1, {});
    std::optional<WebsocketFrame> frame = m_Server.Read();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payload, (Bytes{0x00, 0x00, 0x00, 0x05, 0x02, 0x20, 0xFF, 0x00, 0x01}));  // the next one
}

TEST_F(WebsocketMgrTest, MessageIdsCycleFrom1To253) {
    Open();
    for (int i = 0; i < 254; ++i) m_Mgr->SendMsg(0, 1, 1, {});
    std::vector<int> ids;
    for (int i = 0; i < 254; ++i) {
        std::optional<WebsocketFrame> frame = m_Server.Read();
        ASSERT_TRUE(frame);
        // Byte 4 is the message id: the package header takes bytes 0 to 3.
        ids.push_back(frame->payload.at(4));
    }
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[252], 253);
    EXPECT_EQ(ids[253], 1);  // the 254th message
    // The counter itself does not wrap with the id on the wire: after 254 sends it reads 254,
    // while that message carried 1.
    EXPECT_EQ(m_Mgr->mid(), 254);
}

TEST_F(WebsocketMgrTest, AnswersHeartbeatsAndReportsTraffic) {
    Open();
    m_Server.Send(WebsocketFrame::kBinary, {0x03, 0x00, 0x00, 0x00});
    // Stepping is needed here because the heartbeat is answered from the manager's update. The
    // answer is the same empty package of type 3.
    std::optional<WebsocketFrame> answer = ReadStepping();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->payload, (Bytes{0x03, 0x00, 0x00, 0x00}));

    m_Server.Send(WebsocketFrame::kBinary, {0x00, 0x00, 0x00, 0x05, 0x01, 0x25, 0x12, 0x34, 0x56});
    m_Server.Send(WebsocketFrame::kText, {'h', 'i'});
    m_Server.Send(WebsocketFrame::kPing, {'p'});
    // The text was sent after the binary package, so once it is reported the binary event must
    // already be in the list: open at index 0, binary at 1, text at 2.
    ASSERT_TRUE(WaitFor([&] { return m_Heard.Count(EngineEventID::OnWebsocketStringMsg) == 1; }));
    std::optional<WebsocketFrame> pong = m_Server.Read();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->opcode, WebsocketFrame::kPong);
    EXPECT_EQ(pong->payload, Bytes{'p'});

    ASSERT_EQ(m_Heard.Count(EngineEventID::OnWebsocketBinaryRecv), 1);  // the heartbeat is not reported
    const auto& binary = m_Heard.events[1];
    EXPECT_EQ(binary.first, static_cast<int>(EngineEventID::OnWebsocketBinaryRecv));
    std::shared_ptr<Bytes> body = binary.second.at(0).GetShared<Bytes>();
    ASSERT_TRUE(body);
    // The event carries the message without the four package header bytes, and still undecoded.
    EXPECT_EQ(*body, (Bytes{0x01, 0x25, 0x12, 0x34, 0x56}));
    EXPECT_EQ(m_Heard.events[2].second.at(0).Get<std::string>(), "hi");
    EXPECT_EQ(m_Heard.Count(EngineEventID::OnWebsocketError), 0);
}

TEST_F(WebsocketMgrTest, PingsTheServerOnItsOwn) {
    // Set before the connection opens, so that the first ping already follows the short interval.
    m_Mgr->SetPingIntervalMs(50);
    Open();
    for (int i = 0; i < 3; ++i) {
        std::optional<WebsocketFrame> ping = m_Server.Read(true);
        ASSERT_TRUE(ping);
        EXPECT_EQ(ping->opcode, WebsocketFrame::kPing);
        // Each ping needs its pong, as an unanswered one counts as an error, which the silent
        // server case below relies on.
        m_Server.Send(WebsocketFrame::kPong, {});
    }
    EXPECT_TRUE(m_Mgr->HasSocket());
    EXPECT_EQ(m_Heard.Count(EngineEventID::OnWebsocketError), 0);
}

TEST_F(WebsocketMgrTest, ReconnectsASecondAfterEachError) {
    Open();
    // Closing without a close frame makes this a lost connection, which is reported as an error
    // and retried, unlike an orderly close.
    m_Server.Drop();
    ASSERT_TRUE(WaitFor([&] { return m_Heard.Count(EngineEventID::OnWebsocketError) == 1; }));
    EXPECT_FALSE(m_Mgr->HasSocket());
    m_Mgr->SendMsg(0, 1, 1, {});  // no socket: nothing sent, the counter stays
    // Zero because this test has sent nothing before; a send without a socket does not use up an
    // id.
    EXPECT_EQ(m_Mgr->mid(), 0);
    EXPECT_TRUE(Log().Contains("connection lost"));

    StepFrames(30);  // half a second: not yet
    EXPECT_FALSE(m_Mgr->HasSocket());
    // Together 62 frames, just past one second when 30 frames are half a second. HasSocket turns
    // true as soon as the new attempt starts, before the server has accepted it.
    StepFrames(32);
    EXPECT_TRUE(m_Mgr->HasSocket());
    ASSERT_TRUE(m_Server.Accept());
    ASSERT_TRUE(WaitFor([&] { return m_Heard.Count(EngineEventID::OnWebSocketOpen) == 2; }));
    EXPECT_EQ(m_Heard.events.back().second.at(0).Get<int>(), 2);
    EXPECT_EQ(m_Mgr->concentCount(), 2);
}

TEST_F(WebsocketMgrTest, ANoisyOrSilentServerCountsAsAnError) {
    struct Case {
        const char* name;
        std::function<void(LoopbackServer&)> misbehave;
        const char* logged;
    } cases[] = {
        {"unknown opcode", [](LoopbackServer& s) { s.Send(0x3, {}); }, "unknown frame opcode"},
        {"no pong", [](LoopbackServer&) {}, "answers no ping"},
    };
    m_Mgr->SetPingIntervalMs(40);
    int errors = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that a count of 1 means the error of this case and not of the
        // one before.
        m_Heard.events.clear();
        m_Mgr->DestroySocket();
        m_Mgr->Connect();
        ASSERT_TRUE(m_Server.Accept());
        // The first server sends opcode 3, which the websocket standard leaves reserved. The
        // second completes the handshake and then stays silent, so the error has to come from the
        // manager's own ping check.
        c.misbehave(m_Server);
        ASSERT_TRUE(WaitFor([&] { return m_Heard.Count(EngineEventID::OnWebsocketError) == 1; }));
        EXPECT_TRUE(Log().Contains(c.logged));
        ++errors;
    }
    EXPECT_EQ(errors, 2);
}

TEST_F(WebsocketMgrTest, AServerCloseEndsTheSessionWithoutReconnecting) {
    Open();
    // The two payload bytes are the close code, 0x03E8 = 1000, which the standard defines as a
    // normal closure. The client must answer with a close frame of its own.
    m_Server.Send(WebsocketFrame::kClose, {0x03, 0xE8});
    std::optional<WebsocketFrame> echo = m_Server.Read();
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->opcode, WebsocketFrame::kClose);
    ASSERT_TRUE(WaitFor([&] { return !m_Mgr->HasSocket(); }));
    // 90 frames are a second and a half, longer than the one-second reconnect delay, so a wrongly
    // scheduled retry would show up here.
    StepFrames(90);
    EXPECT_FALSE(m_Mgr->HasSocket());
    EXPECT_EQ(m_Heard.Count(EngineEventID::OnWebsocketError), 0);
}

TEST_F(WebsocketMgrTest, ClosingItselfSendsACloseFrame) {
    Open();
    m_Mgr->Destroy();
    // The socket is gone for callers at once, without a frame being stepped, yet the close frame
    // must still reach the server.
    EXPECT_FALSE(m_Mgr->HasSocket());
    std::optional<WebsocketFrame> close = m_Server.Read();
    ASSERT_TRUE(close);
    EXPECT_EQ(close->opcode, WebsocketFrame::kClose);
    EXPECT_EQ(close->payload, (Bytes{0x03, 0xE8}));
    StepFrames(90);
    EXPECT_EQ(m_Heard.Count(EngineEventID::OnWebsocketError), 0);
}

TEST_F(WebsocketMgrTest, AnUnreachableServerIsRetried) {
    m_Mgr->SetUriOverride("ws://127.0.0.1:1/game");
    m_Mgr->Connect();
    ASSERT_TRUE(WaitFor([&] { return m_Heard.Count(EngineEventID::OnWebsocketError) == 1; }));
    EXPECT_TRUE(Log().Contains("cannot connect"));
    ASSERT_TRUE(WaitFor([&] { return m_Heard.Count(EngineEventID::OnWebsocketError) == 2; }));  // a second later, again
    // The address is changed between two attempts and the next retry picks it up, so the override
    // is read again for each attempt. An unsupported scheme is reported through the same error
    // event as a failed connection.
    m_Mgr->SetUriOverride("wss://127.0.0.1/game");
    ASSERT_TRUE(WaitFor([&] { return m_Heard.Count(EngineEventID::OnWebsocketError) == 3; }));
    EXPECT_TRUE(Log().Contains("only ws://"));
}

}  // namespace
}  // namespace Halvern::Testing
