/*
 * Checks the scripted HTTP client that needs no network. A test assigns an outcome to a URL, makes
 * the request and steps the world, and the callback fires in the frame the script names, or once
 * enough real time has passed for a time-out. The client also records each request for later
 * inspection. Headers, cancelling, world resets and file downloads are held to rules that match
 * those tested for the curl client.
 */
#include "engine/net/FakeHttpClient.h"

#include "engine/net/Http.h"
#include "tests/engine/net/NetFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Engine {
namespace {

using Outcome = FakeHttpClient::Outcome;

class FakeHttpClientTest : public NetTest::NetFixture {
protected:
    FakeHttpClient m_Client;
};

// A delay of n frames means the callback fires during the nth Step. With 3, the loop runs two
// frames, the list must still be empty, and the next Step delivers. With 1 the loop does not run
// at all.
TEST_F(FakeHttpClientTest, EachScriptEndsOnItsFrameWithItsResult) {
    struct Case {
        const char* name;
        FakeHttpClient::Script script;
        bool isAnswered;
        bool isFailure;
    };
    // The 204 row carries an error text and still is no failure, while the 404 row is answered and
    // is one: for an answer the status decides, not the text.
    const Case cases[] = {
        {"200", {Outcome::kAnswer, 200, "id\n", "", 1}, true, false},
        {"204 with error text", {Outcome::kAnswer, 204, "", "No Content", 1}, true, false},
        {"404", {Outcome::kAnswer, 404, "gone", "HTTP 404 Not Found", 2}, true, true},
        {"network failure", {Outcome::kFailure, 0, "", "Couldn't connect to server", 3}, false, true},
        {"cut transfer", {Outcome::kFailure, 0, "", "Transferred a partial file", 1}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own URL, so a script left from an earlier case cannot answer for it.
        const std::string url = std::string("http://cloud/") + c.name;
        m_Client.SetScript(url, c.script);
        Results results;
        const int id = m_Client.Get(url, 15.0, results.Callback());
        for (int frame = 1; frame < c.script.delayFrames; ++frame) Step();
        EXPECT_TRUE(results.list.empty()) << "ended before its frame";
        Step();
        ASSERT_EQ(results.list.size(), 1u);
        const HttpResult& r = results.list[0];
        EXPECT_EQ(r.requestId, id);
        EXPECT_EQ(r.url, url);
        EXPECT_EQ(r.isAnswered, c.isAnswered);
        EXPECT_FALSE(r.isTimedOut);
        EXPECT_EQ(r.IsFailure(), c.isFailure);
        EXPECT_EQ(r.statusCode, c.script.statusCode);
        EXPECT_EQ(r.body, c.script.body);
        EXPECT_EQ(r.error, c.script.error);
        Step();
        EXPECT_EQ(results.list.size(), 1u) << "ended twice";
    }
    // Requests stay recorded after they have ended, oldest first, so index 0 is the first case.
    ASSERT_EQ(m_Client.GetRequests().size(), std::size(cases));
    EXPECT_EQ(m_Client.GetRequests()[0].timeoutSeconds, 15.0);
}

// The record holds the headers after filtering, so X-Bad is missing from it. The overload without
// headers records an empty list.
TEST_F(FakeHttpClientTest, RequestsRecordTheHeadersThatWouldBeSent) {
    m_Client.Answer("http://conf/kv", 200, "{}");
    Results results;
    m_Client.Get("http://conf/kv", 15.0, {{"X-Token", "t"}, {"X-Bad", "t\r\nX-Admin: 1"}}, results.Callback());
    m_Client.Get("http://conf/kv", 15.0, results.Callback());
    ASSERT_EQ(m_Client.GetRequests().size(), 2u);
    EXPECT_EQ(m_Client.GetRequests()[0].headers, (HttpHeaders{{"X-Token", "t"}}));
    EXPECT_TRUE(m_Client.GetRequests()[1].headers.empty());
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "\"X-Bad\" refused"));
    Step();
    EXPECT_EQ(results.list.size(), 2u) << "a refused header does not stop the request";
}

TEST_F(FakeHttpClientTest, TimeOutFollowsTheRealClockNotTheFrameCount) {
    m_Client.TimeOut("http://cloud/slow");
    Results results;
    m_Client.Get("http://cloud/slow", 15.0, results.Callback());
    Step(0.f, 14.9f);  // the game clock may stand still; the time-out does not
    // A frame in which no real time passes must not bring the time-out nearer: the total stays at
    // 14.9 of 15 seconds. The next step takes it to 15.1 and ends the request.
    Step(0.f, 0.f);
    EXPECT_TRUE(results.list.empty());
    Step(0.f, 0.2f);
    ASSERT_EQ(results.list.size(), 1u);
    EXPECT_TRUE(results.list[0].isTimedOut);
    EXPECT_FALSE(results.list[0].isAnswered);
    // The text is built from the request's own limit: 15.0 seconds become 15000 milliseconds.
    EXPECT_EQ(results.list[0].error, "Operation timed out after 15000 milliseconds");
    EXPECT_EQ(m_Client.GetPendingCount(), 0);
}

TEST_F(FakeHttpClientTest, UnscriptedCancelledAndResetRequestsEndAsExpected) {
    Results unscripted;
    // A URL without a script ends as a failure that names the URL, so a forgotten setup shows up
    // in the result instead of leaving the request pending.
    m_Client.Get("http://cloud/unknown", 1.0, unscripted.Callback());
    m_Client.Answer("http://cloud/a", 200, "a");
    Results cancelled;
    const int id = m_Client.Get("http://cloud/a", 1.0, cancelled.Callback());
    m_Client.Cancel(id);
    Step();
    ASSERT_EQ(unscripted.list.size(), 1u);
    EXPECT_TRUE(unscripted.list[0].IsFailure());
    EXPECT_EQ(unscripted.list[0].error, "FakeHttpClient: nothing scripted for http://cloud/unknown");
    EXPECT_TRUE(cancelled.list.empty());

    // A world reset drops what the old world asked for; the client serves the new one.
    Results dropped;
    m_Client.Get("http://cloud/a", 1.0, dropped.Callback());
    World::Get().Reset();
    Step();
    EXPECT_TRUE(dropped.list.empty());
    Results fresh;
    // The script for this URL outlives both its earlier requests and the world reset; only the
    // pending request was dropped.
    m_Client.Get("http://cloud/a", 1.0, fresh.Callback());
    Step();
    ASSERT_EQ(fresh.list.size(), 1u);
    EXPECT_EQ(fresh.list[0].body, "a");
}

// The 404 row has a body, yet neither the file nor the result receives it: a download reports an
// empty body whatever happens.
TEST_F(FakeHttpClientTest, DownloadsReplaceTheFileOnlyForAGoodAnswer) {
    struct Case {
        const char* name;
        FakeHttpClient::Script script;
        const char* fileAfter;
    };
    const Case cases[] = {
        {"200", {Outcome::kAnswer, 200, "new bytes", "", 1}, "new bytes"},
        {"404", {Outcome::kAnswer, 404, "error page", "HTTP 404 Not Found", 1}, "old bytes"},
        {"cut", {Outcome::kFailure, 0, "", "Transferred a partial file", 1}, "old bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = File(std::string("res/") + c.name + ".ab");
        std::filesystem::create_directories(File("res"));
        WriteFile(path, "old bytes");
        const std::string url = std::string("http://cdn/") + c.name;
        m_Client.SetScript(url, c.script);
        Results results;
        m_Client.Download(url, path, 10.0, results.Callback());
        Step();
        ASSERT_EQ(results.list.size(), 1u);
        EXPECT_EQ(ReadFile(path), c.fileAfter);
        EXPECT_TRUE(results.list[0].body.empty());
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    }
    // A download into a folder that does not exist yet makes it.
    m_Client.Answer("http://cdn/deep", 200, "deep");
    Results deep;
    m_Client.Download("http://cdn/deep", File("a/b/c.ab"), 10.0, deep.Callback());
    Step();
    ASSERT_EQ(deep.list.size(), 1u);
    EXPECT_FALSE(deep.list[0].IsFailure());
    EXPECT_EQ(ReadFile(File("a/b/c.ab")), "deep");
}

TEST_F(FakeHttpClientTest, InstalledClientIsTheOneTheGameReaches) {
    // The local pointer keeps the fake alive after it is uninstalled, so its address cannot be
    // reused and the inequality below stays meaningful.
    auto fake = std::make_shared<FakeHttpClient>();
    Http::SetClient(fake);
    EXPECT_EQ(&Http::Client(), fake.get());
    // Installing null removes the fake, and Client() still returns a usable reference to some
    // other client.
    Http::SetClient(nullptr);
    EXPECT_NE(&Http::Client(), fake.get());
    Http::Shutdown();
}

}  // namespace
}  // namespace Engine
