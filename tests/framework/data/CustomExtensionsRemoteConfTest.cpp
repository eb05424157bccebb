/*
 * Checks CustomExtensions::FetchRemoteConfParams against a key-value service on the loopback
 * interface: how the request path and headers are formed, which answers yield a value and which
 * are tried again. The server's thread records each request and takes the next scripted answer
 * under one lock; the libcurl client brings the answer back, and a frame on the main thread hands
 * the value to the callback. A test calls Script if it needs other answers, then Fetch, then
 * Settle, and reads m_Values and SeenRequests. Retry delays are passed by giving a frame more real
 * seconds.
 */
#include "framework/core/CustomExtensions.h"

#include "engine/net/CurlHttpClient.h"
#include "engine/net/Http.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace Halvern {
namespace {

using namespace std::chrono_literals;
using Engine::LogKind;

constexpr const char* kFound = R"({"success": true, "msg": "ok", "data": {"app": "a", "k": "level", "ns": "game", "v": "12"}})";

// What the service saw of one request.
struct Seen {
    std::string target;  // the request line's path as sent, before any decoding
    std::string token;
    std::string contentType;
    // Whether X-Admin arrived. No test sends it by name, so it could only come from a header value
    // that broke out of its own line.
    bool hasInjected = false;
};

// A key-value service on the loopback interface with scripted answers (the last one
// repeats), fetched through the real HTTP client, frames driven by the headless engine.
class CustomExtensionsRemoteConfTest : public Engine::Testing::EngineTest {
protected:
    struct Answer {
        int status = 200;
        std::string body;
    };

    void SetUp() override {
        EngineTest::SetUp();
        // Runs on the server's thread. The request is recorded before the answer is set, so once
        // the client has its answer, SeenRequests already shows the request.
        m_Server.Server().Get(R"(/v1/kv/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_Seen.push_back({req.target, req.get_header_value("X-Token"), req.get_header_value("Content-Type"),
                              req.has_header("X-Admin")});
            // With {503, 500, 200} the first two answers are popped and the 200 stays for each
            // later request. A script needs at least one answer, as front() on an empty deque is
            // undefined.
            const Answer answer = m_Answers.size() > 1 ? Pop() : m_Answers.front();
            res.status = answer.status;
            res.set_content(answer.body, "application/json");
        });
        ASSERT_TRUE(m_Server.Start());
        Engine::Http::SetClient(m_Client);
    }
    void TearDown() override {
        Engine::Http::SetClient(nullptr);
        m_Client.reset();  // joins the worker before the server goes
        m_Server.Stop();
        EngineTest::TearDown();
    }

    // Replaces what is left of the earlier script but keeps m_Seen, so tests that loop compare
    // against a count taken before.
    void Script(std::deque<Answer> answers) {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Answers = std::move(answers);
    }
    std::vector<Seen> SeenRequests() {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Seen;
    }
    void Fetch(const std::string& app, const std::string& key, const std::string& channel,
               const std::map<std::string, std::string>& headers = {{"X-Token", "t-1"}}) {
        CustomExtensions::FetchRemoteConfParams(app, key, [this](const std::string& v) { m_Values.push_back(v); },
                                                channel, m_Server.Url(""), headers);
    }
    // Lets the HTTP worker finish what is in flight, then one frame of realSeconds hands it over.
    void Settle(float realSeconds = 1.f / 60.f) {
        ASSERT_TRUE(m_Client->WaitForResults(10s));
        Step(1.f / 60.f, realSeconds);
    }

    // The private members below are destroyed before m_Server, yet its request handler uses them,
    // so TearDown has to stop the server first.
    NetTest::LoopbackServer m_Server;
    std::shared_ptr<Engine::CurlHttpClient> m_Client = std::make_shared<Engine::CurlHttpClient>();
    std::vector<std::string> m_Values;

private:
    // The caller already holds m_Lock; a std::mutex cannot be taken twice by one thread.
    Answer Pop() {
        Answer answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }

    std::mutex m_Lock;  // the server's thread writes, the test reads
    std::deque<Answer> m_Answers{{200, kFound}};
    std::vector<Seen> m_Seen;
};

TEST_F(CustomExtensionsRemoteConfTest, TheValueArrivesOnALaterFrameWithTheCallersHeadersSent) {
    // The X-Evil value contains a line break followed by "X-Admin: 1", which would become a second
    // header if sent as it is. The whole header is refused with a warning, while X-Token still
    // goes out.
    Fetch("app", "level", "ch", {{"X-Token", "t-1"}, {"X-Evil", "1\r\nX-Admin: 1"}});
    ASSERT_TRUE(m_Client->WaitForResults(10s));
    EXPECT_TRUE(m_Values.empty()) << "the answer waits for the main thread's frame";
    Step();
    EXPECT_EQ(m_Values, std::vector<std::string>{"12"});
    const std::vector<Seen> seen = SeenRequests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].target, "/v1/kv/app/ch/level");
    EXPECT_EQ(seen[0].token, "t-1");
    EXPECT_EQ(seen[0].contentType, "application/json");
    EXPECT_FALSE(seen[0].hasInjected) << "a header value must not start a header of its own";
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "\"X-Evil\" refused"));
}

TEST_F(CustomExtensionsRemoteConfTest, ValuesStayInsideTheirOwnPathSegment) {
    struct Case {
        const char* app;
        const char* channel;
        const char* key;
        const char* target;
    };
    // A slash inside a key becomes %2F, so "level/../admin" remains one segment and its dots can
    // stay, whereas a channel that is just ".." is written %2E%2E. The literal % in "100%" becomes
    // %25, and the last app is three UTF-8 bytes, each escaped on its own.
    const Case cases[] = {
        {"com.fenmark.game", "google play", "level/../admin", "/v1/kv/com.fenmark.game/google%20play/level%2F..%2Fadmin"},
        {"app", "..", "k?all=1#x", "/v1/kv/app/%2E%2E/k%3Fall%3D1%23x"},
        {"\xE9\x87\x91", "ch", "100%", "/v1/kv/%E9%87%91/ch/100%25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const size_t before = SeenRequests().size();
        Fetch(c.app, c.key, c.channel);
        Settle();
        const std::vector<Seen> seen = SeenRequests();
        ASSERT_EQ(seen.size(), before + 1);
        EXPECT_EQ(seen.back().target, c.target);
    }
    EXPECT_EQ(m_Values.size(), std::size(cases));
}

TEST_F(CustomExtensionsRemoteConfTest, ACallersContentTypeIsSentInsteadOfTheDefault) {
    // HTTP header names ignore case, so this lower-case name has to replace the default
    // Content-Type.
    Fetch("app", "level", "ch", {{"content-type", "text/plain"}});
    Settle();
    ASSERT_EQ(SeenRequests().size(), 1u);
    EXPECT_EQ(SeenRequests()[0].contentType, "text/plain");
}

// Answers that carry no usable value call nothing; each leaves one error line, and none of
// them is asked again.
TEST_F(CustomExtensionsRemoteConfTest, AnswersWithoutAValueCallNothingAndSayWhy) {
    struct Case {
        const char* name;
        Answer answer;
        // nullptr: no error line is expected, as for a well-formed answer that reports no such key
        // or carries an empty value.
        const char* logged;  // in the error line
    };
    const Case cases[] = {
        {"not found", {200, R"({"success": false, "msg": "no such key", "data": null})"}, nullptr},
        {"empty value", {200, R"({"success": true, "data": {"k": "level", "v": ""}})"}, nullptr},
        {"garbled", {200, "<html>502 Bad Gateway</html>"}, "not a JSON object"},
        {"cut", {200, R"({"success": true, "data": {"v": "1)"}, "not a JSON object"},
        {"wrong type", {200, R"({"success": "yes", "data": {"v": "12"}})"}, "wrong type"},
        {"no content", {204, ""}, "204 >>> "},
        {"not there", {404, "{}"}, "404 >>> HTTP 404 Not Found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        Script({c.answer});
        const size_t before = SeenRequests().size();
        Fetch("app", "level", "ch");
        Settle();
        Settle(10.f);  // long past any retry delay
        EXPECT_TRUE(m_Values.empty());
        EXPECT_EQ(SeenRequests().size(), before + 1);
        EXPECT_EQ(Log().Count(LogKind::kError), c.logged ? 1 : 0);
        if (c.logged) {
            EXPECT_TRUE(Log().Contains(LogKind::kError, c.logged));
        }
    }
}

TEST_F(CustomExtensionsRemoteConfTest, ServerTroubleIsTriedAgainFiveSecondsLater) {
    Script({{503, "busy"}, {500, "busy"}, {200, kFound}});
    Fetch("app", "level", "ch");
    Settle();
    ASSERT_EQ(SeenRequests().size(), 1u);
    // Four seconds of real time stay below the delay. The two further one-second frames make six,
    // and the short frame after them takes in the second answer.
    for (int second = 0; second < 4; ++second) Settle(1.f);
    EXPECT_EQ(SeenRequests().size(), 1u) << "tried again before five seconds";
    Settle(1.f);
    Settle(1.f);
    Settle();
    ASSERT_EQ(SeenRequests().size(), 2u);
    Settle(6.f);
    Settle();
    Settle();
    EXPECT_EQ(SeenRequests().size(), 3u);
    EXPECT_EQ(m_Values, std::vector<std::string>{"12"});
    EXPECT_EQ(Log().Count(LogKind::kWarning), 2);
    EXPECT_EQ(Log().Count(LogKind::kError), 0);
}

TEST_F(CustomExtensionsRemoteConfTest, AfterThreeRetriesTheFailureIsLoggedOnce) {
    Script({{500, "down"}});
    Fetch("app", "level", "ch");
    // Each six-second frame outlasts the five-second delay, and twelve are more than four requests
    // need, so a fifth request would show up in the count.
    for (int frame = 0; frame < 12; ++frame) Settle(6.f);
    EXPECT_EQ(SeenRequests().size(), 4u) << "one request and three retries";
    EXPECT_TRUE(m_Values.empty());
    EXPECT_EQ(Log().Count(LogKind::kWarning), 3);
    EXPECT_EQ(Log().Count(LogKind::kError), 1);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "500 >>> HTTP 500 Internal Server Error"));
}

TEST_F(CustomExtensionsRemoteConfTest, NoServerAtAllEndsInOneLoggedFailure) {
    // Called directly because Fetch uses the running server's address. No request reaches a server
    // that could count it, so the three warnings stand for the three retries.
    CustomExtensions::FetchRemoteConfParams("app", "level", [this](const std::string& v) { m_Values.push_back(v); },
                                            "ch", NetTest::UnusedUrl(""), {});
    for (int frame = 0; frame < 12; ++frame) Settle(6.f);
    EXPECT_TRUE(m_Values.empty());
    EXPECT_EQ(Log().Count(LogKind::kWarning), 3);
    EXPECT_EQ(Log().Count(LogKind::kError), 1);
}

TEST_F(CustomExtensionsRemoteConfTest, AFailingCallbackIsLoggedAndTheGameGoesOn) {
    CustomExtensions::FetchRemoteConfParams(
        "app", "level", [](const std::string&) { throw std::runtime_error("bad value"); }, "ch", m_Server.Url(""), {});
    Settle();
    EXPECT_TRUE(Log().Contains(LogKind::kError, "remote conf :bad value"));
    // A second fetch shows that the exception did not stop later answers from being delivered.
    Fetch("app", "level", "ch");
    Settle();
    EXPECT_EQ(m_Values, std::vector<std::string>{"12"});
}

}  // namespace
}  // namespace Halvern
