#include "framework/res/HttpDownloaderMgr.h"

#include "tests/engine/net/LoopbackServer.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

using Halvern::HttpDownloaderMgr;

namespace {

const std::string kFile = [] {
    std::string bytes;
    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>('a' + i % 26);
    return bytes;
}();

// A server of one file, "/file", that honours byte ranges; the Range header of each request
// is recorded.
class HttpDownloaderMgrTest : public ResTesting::ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        httplib::Server& server = m_Server.Server();
        server.Get("/file", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content(kFile, "application/octet-stream");
        });
        ASSERT_TRUE(m_Server.Start());
        m_Target = DataFolder() + "/Res/big.bin";
    }
    void TearDown() override {
        if (HttpDownloaderMgr* mgr = HttpDownloaderMgr::S()) mgr->WaitForWorker();
        m_Server.Stop();
        ResTest::TearDown();
    }
    void Record(const httplib::Request& request) {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Ranges.push_back(request.has_header("Range") ? request.get_header_value("Range") : "");
    }
    // Runs one download to its end; the finish or error text.
    std::string Download(const std::string& path) {
        std::optional<std::string> outcome;
        HttpDownloaderMgr* mgr = HttpDownloaderMgr::S();
        EXPECT_TRUE(mgr->AddDownloadTask(
            m_Server.Url(path), m_Target, {}, [&outcome](std::string error) { outcome = "error " + error; },
            [&outcome](std::string, int done, int total) { outcome = "done " + std::to_string(done) + "/" + std::to_string(total); }));
        Step();
        mgr->WaitForWorker();
        for (int i = 0; i < 10 && !outcome; ++i) Step();
        return outcome.value_or("nothing");
    }

    NetTest::LoopbackServer m_Server;
    std::string m_Target;
    std::mutex m_Lock;
    std::vector<std::string> m_Ranges;  // guarded by m_Lock
};

// A download cut short leaves its temporary file; the next one continues at its length and
// the file comes out whole, whether the server sends the rest or starts over.
TEST_F(HttpDownloaderMgrTest, AnInterruptedDownloadResumesOrStartsOver) {
    struct Case {
        const char* label;
        const char* path;
        std::size_t already;
    } cases[] = {
        {"nothing yet", "/file", 0},
        {"the rest as a partial answer", "/file", 1234},
        {"a range past the end of the file", "/file", 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(m_Target);
        if (c.already > 0) WriteFile(m_Target + ".temp", (kFile + kFile).substr(0, c.already));
        EXPECT_EQ(Download(c.path), "done " + std::to_string(kFile.size()) + "/" + std::to_string(kFile.size()));
        EXPECT_EQ(ReadFile(m_Target), kFile);
        EXPECT_FALSE(std::filesystem::exists(m_Target + ".temp"));
    }
    std::lock_guard<std::mutex> lock(m_Lock);
    EXPECT_EQ(m_Ranges, (std::vector<std::string>{"", "bytes=1234-", "bytes=6000-", ""}))
        << "a refused range is asked again from the start";
}

TEST_F(HttpDownloaderMgrTest, BadStartsAreRefused) {
    HttpDownloaderMgr* mgr = HttpDownloaderMgr::S();
    Halvern::OnDownloadError onError = [](std::string) {};
    Halvern::OnDownloadFinished onDone = [](std::string, int, int) {};
    EXPECT_FALSE(mgr->AddDownloadTask("", m_Target, {}, onError, onDone));
    EXPECT_FALSE(mgr->AddDownloadTask(m_Server.Url("/file"), "", {}, onError, onDone));
    EXPECT_FALSE(mgr->AddDownloadTask(m_Server.Url("/file"), m_Target, {}, {}, onDone));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "onError & onFinshed should not be null!"));
    EXPECT_EQ(Download("/missing").rfind("error StatusCode=404", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(m_Target));
}

}  // namespace
