/*
 * Runs CurlHttpClient over real sockets against a server started inside the test process. Each
 * test sends a request to a route that SetUp registered, blocks until the client's worker holds a
 * result, then runs one world frame, which is where the callback fires on the test's own thread.
 * The collected HttpResult then shows whether an answer, an error or a time-out came back. The
 * order matters: routes before the server starts, waiting before stepping, and at the end the
 * client goes before the server.
 */
#include "engine/net/CurlHttpClient.h"

#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/NetFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <zlib.h>

namespace Engine {
namespace {

using namespace std::chrono_literals;

// The bytes in gzip form, as a server sends them with "Content-Encoding: gzip".
std::string Gzip(const std::string& bytes) {
    z_stream stream{};
    // Adding 16 to the window size of 15 makes zlib write a gzip header and trailer instead of its
    // own wrapper. If the setup fails, the caller gets an empty string.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // deflateBound gives the largest size the output can reach, so a single deflate call with
    // Z_FINISH has room to complete. The string is then cut to the bytes really written.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    // zlib's next_in is a non-const pointer, though deflate only reads through it, hence the
    // const_cast.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A real client against a server on the loopback interface. Results arrive on the worker
// in real time; the test waits for them, then one frame hands them over.
class CurlHttpClientTest : public NetTest::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        httplib::Server& s = m_Server.Server();
        s.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("id\tname\n1\tA\n", "text/plain"); });
        s.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
        s.Get("/nocontent", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        s.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server trouble", "text/plain");
        });
        s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Promises 100 bytes, sends 10, then drops the connection.
            res.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                // The first call has offset 0 and sends 10 bytes. The next comes with offset 10,
                // and returning false ends the response 90 bytes short of the announced length.
                if (offset > 0) return false;
                sink.write("id\tname\n1\t", 10);
                return true;
            });
        });
        s.Get("/headers", [](const httplib::Request& req, httplib::Response& res) {
            // What arrived, one header a line; "-" for a header that did not.
            std::string text;
            // X-Admin is on the list because it would appear here if the line break inside X-Bad's
            // value ever started a header of its own.
            for (const char* name : {"X-Token", "X-Admin", "X-After"}) {
                text += std::string(name) + "=" + (req.has_header(name) ? req.get_header_value(name) : "-") + "\n";
            }
            res.set_content(text, "text/plain");
        });
        s.Get("/inflating", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(Inflating(), "application/octet-stream");
        });
        s.Get("/gzipped", [this](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(m_Gzipped, "text/plain");
        });
        s.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            // Blocks this server thread until Release(). The release is lasting, so later requests
            // to the route in the same test answer at once.
            m_Server.Hold();
            res.set_content("late", "text/plain");
        });
        ASSERT_TRUE(m_Server.Start());
    }
    void TearDown() override {
        // A handler may still be blocked in Hold(), so it is let go first. The base class comes
        // last, because it deletes the folder that downloads write to.
        m_Server.Release();
        m_Client.reset();  // joins the worker before the server goes
        m_Server.Stop();
        NetFixture::TearDown();
    }

    // Waits for the worker, then lets one frame deliver.
    void Settle() {
        // A failed ASSERT leaves only this helper, not the test that called it. That is why tests
        // assert the size of the result list before they read an element.
        ASSERT_TRUE(m_Client->WaitForResults(10s));
        Step();
    }

    // 64 MiB of zeros, gzipped to about 65 KB (made once); and a short text.
    static const std::string& Inflating() {
        // A function-local static is built once, on first use, even when a server thread and the
        // test ask for it together.
        static const std::string s_Bytes = Gzip(std::string(std::size_t{64} << 20, '\0'));
        return s_Bytes;
    }
    // Declared before m_Server and so destroyed after it, since the /gzipped handler reads it from
    // a server thread.
    const std::string m_Gzipped = Gzip("id\tname\n1\tA\n");
    NetTest::LoopbackServer m_Server;
    // Made anew for each test, so a default time-out or body limit set in one test does not carry
    // over to the next.
    std::unique_ptr<CurlHttpClient> m_Client = std::make_unique<CurlHttpClient>();
};

// An answer is any complete HTTP response, whatever its status: 404 and 500 count as answered but
// carry an error text, while a cut transfer is unanswered with status 0. The /moved row shows that
// redirects are followed, as it reports the status and body of /ok.
TEST_F(CurlHttpClientTest, AnswersAndFailuresAreToldApart) {
    struct Case {
        const char* path;
        bool isAnswered;
        int status;
        const char* body;
        const char* error;  // start of the error text
    };
    const Case cases[] = {
        {"/ok", true, 200, "id\tname\n1\tA\n", ""},
        {"/empty", true, 200, "", ""},
        {"/nocontent", true, 204, "", ""},
        {"/moved", true, 200, "id\tname\n1\tA\n", ""},
        {"/missing", true, 404, "", "HTTP 404 Not Found"},
        {"/broken", true, 500, "server trouble", "HTTP 500 Internal Server Error"},
        {"/cut", false, 0, "", "Transferred a partial file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Results results;
        m_Client->Get(m_Server.Url(c.path), 10.0, results.Callback());
        ASSERT_TRUE(m_Client->WaitForResults(10s));
        EXPECT_TRUE(results.list.empty()) << "results wait for the main thread's frame";
        Step();
        ASSERT_EQ(results.list.size(), 1u);
        const HttpResult& r = results.list[0];
        EXPECT_EQ(r.isAnswered, c.isAnswered);
        EXPECT_FALSE(r.isTimedOut);
        EXPECT_EQ(r.statusCode, c.status);
        // For /cut the body is not compared, so the test fixes no rule for the 10 bytes that did
        // arrive.
        if (c.isAnswered) {
            EXPECT_EQ(r.body, c.body);
        }
        // Each text starts with the empty string, so for rows without an error this check passes
        // regardless; the comparison of emptiness below is what catches an unexpected error.
        EXPECT_TRUE(r.error.starts_with(c.error)) << r.error;
        EXPECT_EQ(r.error.empty(), std::string(c.error).empty()) << r.error;
    }
}

// X-Bad is dropped whole and the request still goes out. X-After stands behind it to show that the
// headers following a refused one are sent too.
TEST_F(CurlHttpClientTest, RequestHeadersReachTheServerAndInjectedOnesDoNot) {
    Results results;
    m_Client->Get(m_Server.Url("/headers"), 10.0,
                  {{"X-Token", "t-1"}, {"X-Bad", "x\r\nX-Admin: 1"}, {"X-After", "a"}},
                  results.Callback());
    Settle();
    ASSERT_EQ(results.list.size(), 1u);
    EXPECT_EQ(results.list[0].statusCode, 200);
    EXPECT_EQ(results.list[0].body, "X-Token=t-1\nX-Admin=-\nX-After=a\n");
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "\"X-Bad\" refused"));
}

TEST_F(CurlHttpClientTest, TimeOutEndsTheRequestWithoutAnAnswer) {
    Results results;
    // /held answers only after Release(), which does not run before TearDown, so the 0.2 second
    // limit is what ends this request.
    m_Client->Get(m_Server.Url("/held"), 0.2, results.Callback());
    Settle();
    ASSERT_EQ(results.list.size(), 1u);
    EXPECT_TRUE(results.list[0].isTimedOut);
    EXPECT_FALSE(results.list[0].isAnswered);
    EXPECT_TRUE(results.list[0].IsFailure());
}

// A time-out of 0 or less is the default one, never none: a hanging server still ends.
TEST_F(CurlHttpClientTest, AZeroOrNegativeTimeOutIsTheDefaultOne) {
    // A short default keeps both passes well inside the 10 seconds Settle() allows. If 0 or -1
    // meant no limit, the wait would run out and fail the test.
    m_Client->SetDefaultTimeOut(0.2);
    for (double timeout : {0.0, -1.0}) {
        SCOPED_TRACE(timeout);
        Results results;
        m_Client->Get(m_Server.Url("/held"), timeout, results.Callback());
        Settle();
        ASSERT_EQ(results.list.size(), 1u);
        EXPECT_TRUE(results.list[0].isTimedOut);
        EXPECT_FALSE(results.list[0].isAnswered);
    }
}

// 65 KB of gzip that unpacks to 64 MiB ends at the body limit with an error; a small
// compressed answer still reads.
TEST_F(CurlHttpClientTest, ABodyPastTheLimitEndsTheTransferWithAnError) {
    // Confirms that the compressed form is far below the first two limits, 33554432 and 1048576
    // bytes, so only counting the unpacked bytes can trip them.
    EXPECT_LT(Inflating().size(), 70000u);
    struct Case {
        const char* path;
        std::size_t limit;
        const char* error;  // empty: the body arrives
    };
    const Case cases[] = {
        {"/inflating", CurlHttpClient::kDefaultMaxBodyBytes, "the answer is larger than the 33554432 bytes allowed"},
        {"/inflating", 1 << 20, "the answer is larger than the 1048576 bytes allowed"},
        {"/ok", 5, "the answer is larger than the 5 bytes allowed"},  // refused on its announced length
        {"/gzipped", 1 << 20, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.limit));
        m_Client->SetMaxBodyBytes(c.limit);
        // Both ways of receiving a body must obey the limit: Get collects it in the result,
        // Download writes it to a file.
        for (bool isDownload : {false, true}) {
            SCOPED_TRACE(isDownload ? "download" : "get");
            Results results;
            const std::string file = File("body.bin");
            if (isDownload) {
                m_Client->Download(m_Server.Url(c.path), file, 10.0, results.Callback());
            } else {
                m_Client->Get(m_Server.Url(c.path), 10.0, results.Callback());
            }
            Settle();
            ASSERT_EQ(results.list.size(), 1u);
            const HttpResult& r = results.list[0];
            EXPECT_EQ(r.error, c.error);
            EXPECT_EQ(r.IsFailure(), *c.error != '\0');
            EXPECT_FALSE(r.isTimedOut);
            if (*c.error == '\0') {
                EXPECT_EQ(isDownload ? ReadFile(file) : r.body, "id\tname\n1\tA\n");
            } else {
                // This matters for downloads: a transfer that was stopped leaves nothing under the
                // target name. A Get creates no file in the first place.
                EXPECT_FALSE(std::filesystem::exists(file));
            }
            // All passes share one file name, so a successful download must not remain for a later
            // pass to find.
            std::filesystem::remove(file);
        }
    }
}

TEST_F(CurlHttpClientTest, NothingListeningIsANetworkFailure) {
    Results results;
    // The refused connection has to show up as an error text, and not as a time-out. The wording
    // is left open; only its presence is checked.
    m_Client->Get(NetTest::UnusedUrl("/ok"), 5.0, results.Callback());
    Settle();
    ASSERT_EQ(results.list.size(), 1u);
    EXPECT_FALSE(results.list[0].isAnswered);
    EXPECT_FALSE(results.list[0].isTimedOut);
    EXPECT_FALSE(results.list[0].error.empty());
}

// Covers two ways to lose a callback: Cancel() on a request the server is still holding, and a
// world reset after a result has arrived but before a frame has delivered it.
TEST_F(CurlHttpClientTest, CancelledAndResetRequestsNeverCallBack) {
    Results cancelled;
    const int id = m_Client->Get(m_Server.Url("/held"), 10.0, cancelled.Callback());
    m_Client->Cancel(id);
    Results dropped;
    m_Client->Get(m_Server.Url("/ok"), 10.0, dropped.Callback());
    ASSERT_TRUE(m_Client->WaitForResults(10s));
    World::Get().Reset();  // the answer waits for a frame of a world that is gone
    // Lets the held handler finish, so a late answer to the cancelled request gets its chance to
    // appear and must still be ignored.
    m_Server.Release();
    Step();
    EXPECT_TRUE(cancelled.list.empty());
    EXPECT_TRUE(dropped.list.empty());

    // The same client must keep working after the reset, now delivering in frames of the new
    // world.
    Results fresh;
    m_Client->Get(m_Server.Url("/ok"), 10.0, fresh.Callback());
    Settle();
    EXPECT_EQ(fresh.list.size(), 1u);
}

// The target keeps its old bytes unless the whole answer arrives with a good status. /cut is the
// telling row: 10 bytes do arrive, and writing them straight to the target would have ruined it.
// The ".tmp" file must be gone after success and failure alike.
TEST_F(CurlHttpClientTest, DownloadsGoThroughATemporaryFile) {
    struct Case {
        const char* path;
        const char* fileAfter;
        bool isFailure;
    };
    const Case cases[] = {
        {"/ok", "id\tname\n1\tA\n", false},
        {"/broken", "old bytes", true},
        {"/cut", "old bytes", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string file = File("Res/table.txt");
        std::filesystem::create_directories(File("Res"));
        WriteFile(file, "old bytes");
        Results results;
        m_Client->Download(m_Server.Url(c.path), file, 10.0, results.Callback());
        Settle();
        ASSERT_EQ(results.list.size(), 1u);
        EXPECT_EQ(results.list[0].IsFailure(), c.isFailure);
        EXPECT_EQ(ReadFile(file), c.fileAfter);
        EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    }
}

}  // namespace
}  // namespace Engine
