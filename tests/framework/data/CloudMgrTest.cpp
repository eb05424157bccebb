/*
 * Checks how CloudMgr::GetCloudTextRes builds its request and where the answer goes: to the
 * success handler, to the error handler, or to neither with a line in the error log. The fixture
 * writes two configuration assets, sets the application identifier and installs a fake HTTP
 * client; a test then scripts an answer by URL, sends the request and steps frames until the
 * answer is handed over. The last test swaps in the libcurl client and a loopback server, so it
 * waits for the transfer before stepping.
 */
#include "framework/data/CloudMgr.h"

#include "engine/net/CurlHttpClient.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/framework/data/ConfigFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Halvern {
namespace {

using Engine::FakeHttpClient;
using Engine::LogKind;
using Outcome = FakeHttpClient::Outcome;

constexpr const char* kCloud = "https://cloud.example/tables";
// Three header lines, then two rows, with a line break after the last one. That final break
// matters: a text that stops inside a line, or that has only two of the header lines, reaches no
// handler in the cases below.
constexpr const char* kTable = "id\tname\nint\tstring\nId\tName\n1\tAlpha\n2\tBeta\n";

// What the table's two handlers received.
struct Handlers {
    std::vector<std::string> texts;
    std::vector<std::string> errors;
    // The returned callback keeps a pointer to this object, so a Handlers must stay in place until
    // its answer has been handed over.
    OnGetCloudTextSuccess Success() {
        return [this](const std::string& text) { texts.push_back(text); };
    }
    OnGetCloudError Error() {
        return [this](const std::string& text) { errors.push_back(text); };
    }
};

class CloudMgrTest : public DataTest::ConfigFixture {
protected:
    // The base SetUp comes first because it creates the resource folder that WriteResource fills.
    // The client is a new one in each test, so its request list starts empty.
    void SetUp() override {
        ConfigFixture::SetUp();
        Engine::Application::SetIdentifier("com.fenmark.game");
        WriteResource("Config/ProjectConfig.txt", "{}");
        UseCloud(kCloud);
        Engine::Http::SetClient(m_Http);
    }
    void TearDown() override {
        Engine::Http::SetClient(nullptr);
        ConfigFixture::TearDown();
    }
    // The url is pasted into the JSON as it is, so it must hold no quotes or backslashes. Forget
    // has to follow the write, otherwise an AppConfig loaded earlier would keep the old address.
    void UseCloud(const std::string& url) {
        WriteResource("Config/AppConfig.txt", R"({"m_CloudUtl": ")" + url + R"(", "m_IsCloudLanguage": true})");
        Forget();
    }
    static std::string UrlOf(const std::string& file) { return std::string(kCloud) + "/com.fenmark.game/" + file; }

    std::shared_ptr<FakeHttpClient> m_Http = std::make_shared<FakeHttpClient>();
};

TEST_F(CloudMgrTest, RequestGoesToBaseIdentifierAndFileJoinedBySlashes) {
    Handlers h;
    CloudMgr::S()->GetCloudTextRes("1.0.0/cashout_br.txt", h.Success(), h.Error());
    ASSERT_EQ(m_Http->GetRequests().size(), 1u);
    EXPECT_EQ(m_Http->GetRequests()[0].url, "https://cloud.example/tables/com.fenmark.game/1.0.0/cashout_br.txt");
    EXPECT_EQ(m_Http->GetRequests()[0].timeoutSeconds, 15.0);
    EXPECT_TRUE(h.texts.empty()) << "the answer comes on a later frame";
}

// Each answer reaches at most one handler; failures and texts that are not whole tables reach
// neither, so the table read locally stays in use.
TEST_F(CloudMgrTest, AnswersSplitIntoTextErrorAndFailure) {
    struct Case {
        const char* name;
        FakeHttpClient::Script script;
        const char* text;   // handed to success; nullptr: success not called
        const char* error;  // handed to error; nullptr: error not called
        const char* logged; // the error line
    };
    // With status 200 an error text outranks the body: a whole table sent with "late" goes to
    // error as "200 >>> late". A 204 goes to error even without a text, which leaves "204 >>> "
    // with its trailing blank. 404, 503 and failed transfers call neither handler and log the
    // client's message behind the CloudMgr prefix.
    const Case cases[] = {
        {"200", {Outcome::kAnswer, 200, kTable, ""}, kTable, nullptr, nullptr},
        {"200 with error text", {Outcome::kAnswer, 200, kTable, "late"}, nullptr, "200 >>> late", "200 >>> late"},
        {"204 with error text", {Outcome::kAnswer, 204, "", "No Content"}, nullptr, "204 >>> No Content",
         "204 >>> No Content"},
        {"204", {Outcome::kAnswer, 204, "", ""}, nullptr, "204 >>> ", "204 >>> "},
        {"404", {Outcome::kAnswer, 404, "<html>", "HTTP 404 Not Found"}, nullptr, nullptr, "CloudMgr   :HTTP 404 Not Found"},
        {"503", {Outcome::kAnswer, 503, "", "HTTP 503 Service Unavailable"}, nullptr, nullptr,
         "CloudMgr   :HTTP 503 Service Unavailable"},
        {"network failure", {Outcome::kFailure, 0, "", "Couldn't connect to server"}, nullptr, nullptr,
         "CloudMgr   :Couldn't connect to server"},
        {"cut transfer", {Outcome::kFailure, 0, "", "Transferred a partial file"}, nullptr, nullptr,
         "CloudMgr   :Transferred a partial file"},
        {"empty text", {Outcome::kAnswer, 200, "", ""}, nullptr, nullptr, "CloudMgr   :the text is empty"},
        {"text cut inside a row", {Outcome::kAnswer, 200, "id\tname\nint\tstring\nId\tName\n1\tAl", ""}, nullptr, nullptr,
         "CloudMgr   :the text stops inside a line"},
        {"text cut inside the header", {Outcome::kAnswer, 200, "id\tname\nint\tstring\n", ""}, nullptr, nullptr,
         "CloudMgr   :the text ends inside the table's header lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name makes the URL unique, so a script set for one case cannot answer another.
        const std::string file = std::string("language_") + c.name + ".txt";
        m_Http->SetScript(UrlOf(file), c.script);
        Handlers h;
        Log().Clear();
        CloudMgr::S()->GetCloudTextRes(file, h.Success(), h.Error());
        Step();
        EXPECT_EQ(h.texts, c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
        EXPECT_EQ(h.errors, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
        if (c.logged) {
            EXPECT_TRUE(Log().Contains(LogKind::kError, c.logged));
            EXPECT_EQ(Log().Count(LogKind::kError), 1);
        } else {
            EXPECT_EQ(Log().Count(LogKind::kError), 0);
        }
        // Further frames would expose an answer that is handed over a second time.
        StepFrames(3);
        EXPECT_EQ(h.texts.size() + h.errors.size(), (c.text ? 1u : 0u) + (c.error ? 1u : 0u)) << "at most once";
    }
}

TEST_F(CloudMgrTest, TimeOutAfterFifteenSecondsIsOneLoggedErrorAndNoCallback) {
    m_Http->TimeOut(UrlOf("language.txt"));
    Handlers h;
    CloudMgr::S()->GetCloudTextRes("language.txt", h.Success(), h.Error());
    // The second argument of Step is real time; game time stands still here. 14.9 s stays under
    // the 15 s limit, and the next 0.2 s brings the total to 15.1 s.
    Step(0.f, 14.9f);
    EXPECT_EQ(Log().Count(LogKind::kError), 0);
    Step(0.f, 0.2f);
    EXPECT_TRUE(h.texts.empty());
    EXPECT_TRUE(h.errors.empty());
    EXPECT_EQ(Log().Count(LogKind::kError), 1);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "CloudMgr   :Operation timed out after 15000 milliseconds"));
}

TEST_F(CloudMgrTest, HandlerFailuresAndAMissingAddressAreLogged) {
    m_Http->Answer(UrlOf("strategy.txt"), 200, kTable);
    // The exception has to be caught after it leaves the handler and logged with its message; if
    // it escaped, Step would throw and the test would fail.
    CloudMgr::S()->GetCloudTextRes(
        "strategy.txt", [](const std::string&) { throw std::runtime_error("row 3 has no key"); }, {});
    Step();
    EXPECT_TRUE(Log().Contains(LogKind::kError, "CloudMgr   :row 3 has no key"));

    UseCloud("");
    Handlers h;
    Log().Clear();
    CloudMgr::S()->GetCloudTextRes("language.txt", h.Success(), h.Error());
    Step();
    // The one request is that for strategy.txt above, so a count still at 1 means nothing was
    // added.
    EXPECT_EQ(m_Http->GetRequests().size(), 1u) << "nothing is sent without an address";
    EXPECT_TRUE(Log().Contains(LogKind::kError, "CloudMgr   :no cloud address configured"));
    EXPECT_TRUE(h.texts.empty());
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(CloudMgrTest, SeveralRequestsInFlightEachKeepTheirHandlers) {
    m_Http->Answer(UrlOf("1.0.0/strategy.txt"), 200, kTable);
    // This text stops inside a line, so the cashout handlers must stay untouched while the other
    // two requests get their own answers.
    m_Http->SetScript(UrlOf("1.0.0/cashout_br.txt"), {Outcome::kAnswer, 200, "id\ncut", "", 2});
    m_Http->Answer(UrlOf("language_en.txt"), 204, "", "No Content");
    Handlers strategy, cashout, language;
    CloudMgr::S()->GetCloudTextRes("1.0.0/strategy.txt", strategy.Success(), strategy.Error());
    CloudMgr::S()->GetCloudTextRes("1.0.0/cashout_br.txt", cashout.Success(), cashout.Error());
    CloudMgr::S()->GetCloudTextRes("language_en.txt", language.Success(), language.Error());
    StepFrames(2);
    EXPECT_EQ(strategy.texts, std::vector<std::string>{kTable});
    EXPECT_TRUE(cashout.texts.empty() && cashout.errors.empty());
    EXPECT_EQ(language.errors, std::vector<std::string>{"204 >>> No Content"});
}

// The whole way: configuration, the libcurl client, a server on the loopback interface.
TEST_F(CloudMgrTest, FetchesATableFromALoopbackServer) {
    NetTest::LoopbackServer server;
    std::mutex lock;  // the server answers on its own thread
    std::string askedPath;
    // Runs on the server's thread and refers to lock and askedPath on this test's stack, which is
    // why the server is stopped before the test ends.
    server.Server().Get(R"(/cloud/(.*))", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> guard(lock);
        askedPath = req.path;
        res.set_content(kTable, "text/plain");
    });
    ASSERT_TRUE(server.Start());
    auto client = std::make_shared<Engine::CurlHttpClient>();
    Engine::Http::SetClient(client);
    UseCloud(server.Url("/cloud"));

    Handlers h;
    CloudMgr::S()->GetCloudTextRes("language_en.txt", h.Success(), h.Error());
    ASSERT_TRUE(client->WaitForResults(std::chrono::seconds(10)));
    Step();
    {
        std::lock_guard<std::mutex> guard(lock);
        EXPECT_EQ(askedPath, "/cloud/com.fenmark.game/language_en.txt");
    }
    EXPECT_EQ(h.texts, std::vector<std::string>{kTable});
    EXPECT_TRUE(h.errors.empty());
    // Both references to the client are dropped before the server stops, so no transfer is left
    // that still needs the server.
    Engine::Http::SetClient(nullptr);
    client.reset();
    server.Stop();
}

}  // namespace
}  // namespace Halvern
