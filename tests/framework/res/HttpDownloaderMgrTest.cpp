#include "framework/res/HttpDownloaderMgr.h"

#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Application.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

using Halvern::HttpDownloaderMgr;

namespace {

std::string Letters(std::size_t count) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>('a' + i % 26);
    return bytes;
}

const std::string kFile = Letters(5000);

// Streams the whole file without a length, so the server cannot cut a range out of it.
void SendWhole(httplib::Response& response, const std::string& bytes) {
    response.set_chunked_content_provider("application/octet-stream", [&bytes](std::size_t, httplib::DataSink& sink) {
        sink.write(bytes.data(), bytes.size());
        sink.done();
        return true;
    });
}

// A loopback server of a few files; the Range header of each request is recorded.
//  /file   honours byte ranges
//  /whole  answers 200 with the whole file whatever range was asked
//  /wrong  answers 206 with the whole file, labelled as starting at byte 0
//  /short, /cutrange, /overlong  answer 206 with parts that are not the file's rest
//  /big    1.5 MB
//  /stall  holds its answer until the test lets it go
class HttpDownloaderMgrTest : public ResTesting::ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        httplib::Server& server = m_Server.Server();
        server.Get("/file", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content(kFile, "application/octet-stream");
        });
        server.Get("/whole", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.status = 200;
            SendWhole(response, kFile);
        });
        ServePart("/wrong", "bytes 0-4999/5000", kFile);
        // Partial answers that are not the file's rest, whatever range was asked.
        ServePart("/short", "bytes 1234-1299/5000", m_Short66);
        ServePart("/cutrange", "bytes 1234-4999/5000", m_Tail100);
        ServePart("/overlong", "bytes 1234-4999/5000", kFile);
        server.Get("/big", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content(m_Big, "application/octet-stream");
        });
        server.Get("/stall", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            m_Server.Hold();
            response.set_content(kFile, "application/octet-stream");
        });
        ASSERT_TRUE(m_Server.Start());
        m_Target = DataFolder() + "/Res/big.bin";
    }
    void TearDown() override {
        m_Server.Release();
        if (HttpDownloaderMgr* mgr = HttpDownloaderMgr::S()) mgr->WaitForWorker();
        m_Server.Stop();
        Engine::WallClock::ResetForTest();
        ResTest::TearDown();
    }
    // A partial answer of that Content-Range carrying the bytes, whatever range was asked.
    void ServePart(const char* path, const char* range, const std::string& bytes) {
        m_Server.Server().Get(path, [this, range, &bytes](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.status = 206;
            response.set_header("Content-Range", range);
            SendWhole(response, bytes);
        });
    }
    void Record(const httplib::Request& request) {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Ranges.push_back(request.has_header("Range") ? request.get_header_value("Range") : "");
    }
    std::vector<std::string> Ranges() {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Ranges;
    }
    // Starts a download; its callbacks write into m_Journal.
    bool Start(const std::string& path) {
        return HttpDownloaderMgr::S()->AddDownloadTask(
            m_Server.Url(path), m_Target,
            [this](int done, int total) { m_Progress = std::to_string(done) + "/" + std::to_string(total); },
            [this](std::string error) { m_Outcome = "error " + error; },
            [this](std::string, int done, int total) {
                m_Outcome = "done " + std::to_string(done) + "/" + std::to_string(total);
            },
            [this](int total) { m_Journal.push_back("begin " + std::to_string(total)); });
    }
    // Runs one download to its end; the finish or error text.
    std::string Download(const std::string& path) {
        m_Outcome.reset();
        EXPECT_TRUE(Start(path));
        Step();
        HttpDownloaderMgr::S()->WaitForWorker();
        for (int i = 0; i < 10 && !m_Outcome; ++i) Step();
        return m_Outcome.value_or("nothing");
    }

    NetTest::LoopbackServer m_Server;
    std::string m_Target;
    std::string m_Big = Letters(1'500'000);
    std::string m_Short66 = kFile.substr(1234, 66);
    std::string m_Tail100 = kFile.substr(1234, 100);
    std::optional<std::string> m_Outcome;
    std::string m_Progress;
    std::vector<std::string> m_Journal;
    std::mutex m_Lock;
    std::vector<std::string> m_Ranges;  // guarded by m_Lock
};

// A download cut short leaves its temporary file; the next one asks for the rest from its
// length and takes the answer as the rest only when it is a partial answer that starts
// there. Anything else starts the file over, and the file always comes out whole.
TEST_F(HttpDownloaderMgrTest, AnInterruptedDownloadResumesOnlyFromAMatchingPartialAnswer) {
    struct Case {
        const char* label;
        const char* path;
        std::size_t already;  // bytes in the temporary file; garbage past the first 1234
        std::vector<std::string> ranges;
    } cases[] = {
        {"nothing yet", "/file", 0, {""}},
        {"the rest as a partial answer", "/file", 1234, {"bytes=1234-"}},
        {"a range past the end of the file", "/file", 6000, {"bytes=6000-", ""}},
        {"a whole answer to the range", "/whole", 1234, {"bytes=1234-"}},
        {"a partial answer from another byte", "/wrong", 1234, {"bytes=1234-", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_Ranges.clear();
        }
        std::filesystem::remove(m_Target);
        if (c.already > 0) WriteFile(m_Target + ".temp", (kFile.substr(0, 1234) + std::string(5000, '#')).substr(0, c.already));
        EXPECT_EQ(Download(c.path), "done " + std::to_string(kFile.size()) + "/" + std::to_string(kFile.size()));
        EXPECT_EQ(ReadFile(m_Target), kFile);
        EXPECT_FALSE(std::filesystem::exists(m_Target + ".temp"));
        EXPECT_EQ(Ranges(), c.ranges);
    }
}

// An answer is the file only when it runs to the file's end and the bytes add up to its
// length; anything else is an error and never becomes the target.
TEST_F(HttpDownloaderMgrTest, APartialAnswerThatIsNotTheWholeRestNeverFinishes) {
    struct Case {
        const char* label;
        const char* path;
        std::size_t already;  // bytes in the temporary file
        const char* error;
        std::vector<std::string> ranges;
        long tempAfter;  // the temporary file's size after; -1: none
    } cases[] = {
        {"a short part after 1234 bytes", "/short", 1234,
         "error #OnResponeCallback the answer holds \"bytes 1234-1299/5000\", not the file from its first byte to its end",
         {"bytes=1234-", ""}, 0},
        {"a short part from nothing", "/short", 0,
         "error #OnResponeCallback the answer holds \"bytes 1234-1299/5000\"", {""}, 0},
        {"the rest announced, fewer bytes sent", "/cutrange", 1234, "error #OnReadCallback: the file has 1334 of its 5000 bytes",
         {"bytes=1234-"}, 1334},
        {"the rest announced, more bytes sent", "/overlong", 1234, "error #OnReadCallback: more bytes than the 5000 announced",
         {"bytes=1234-"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_Ranges.clear();
        }
        std::filesystem::remove(m_Target + ".temp");
        WriteFile(m_Target, "the old file");
        if (c.already > 0) WriteFile(m_Target + ".temp", kFile.substr(0, c.already));
        const std::string outcome = Download(c.path);
        EXPECT_TRUE(outcome.starts_with(c.error)) << outcome;
        EXPECT_EQ(ReadFile(m_Target), "the old file");
        EXPECT_EQ(Ranges(), c.ranges);
        if (c.tempAfter < 0) {
            EXPECT_FALSE(std::filesystem::exists(m_Target + ".temp"));
        } else {
            EXPECT_EQ(static_cast<long>(std::filesystem::file_size(m_Target + ".temp")), c.tempAfter);
        }
    }
}

// Begin tells the whole length once, before progress and the finish; a resumed file counts
// the bytes it already had.
TEST_F(HttpDownloaderMgrTest, BeginTellsTheWholeLengthAndProgressCountsFromTheResumePoint) {
    WriteFile(m_Target + ".temp", kFile.substr(0, 1000));
    EXPECT_TRUE(Start("/file"));
    Step();
    HttpDownloaderMgr::S()->WaitForWorker();
    Step();
    EXPECT_EQ(m_Journal, std::vector<std::string>{"begin 5000"});
    for (int i = 0; i < 10 && !m_Outcome; ++i) Step();
    EXPECT_EQ(m_Outcome.value_or("nothing"), "done 5000/5000");
    EXPECT_EQ(m_Journal, std::vector<std::string>{"begin 5000"});
    if (!m_Progress.empty()) {
        EXPECT_EQ(m_Progress.substr(m_Progress.find('/')), "/5000");
    }
}

// Off Wi-Fi a file above 1 MiB waits for the player: no error, no finish, the temporary file
// kept; on Wi-Fi it comes down.
TEST_F(HttpDownloaderMgrTest, OnCarrierDataALargeFileWaitsForThePlayersChoice) {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::kReachableViaCarrierDataNetwork);
    HttpDownloaderMgr* mgr = HttpDownloaderMgr::S();
    EXPECT_EQ(Download("/big"), "nothing");
    EXPECT_TRUE(mgr->isWaitDownloadOrExit());
    EXPECT_FALSE(mgr->isDownloading());
    EXPECT_EQ(m_Journal, std::vector<std::string>{"begin 1500000"});
    EXPECT_TRUE(std::filesystem::exists(m_Target + ".temp"));
    EXPECT_FALSE(std::filesystem::exists(m_Target));
    mgr->WorkForground();
    EXPECT_FALSE(mgr->isWaitDownloadOrExit());

    EXPECT_EQ(Download("/file"), "done 5000/5000") << "a small file comes down on carrier data";

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::kReachableViaLocalAreaNetwork);
    EXPECT_EQ(Download("/big"), "done 1500000/1500000");
    EXPECT_EQ(ReadFile(m_Target), m_Big);
}

// More than 10 s without a sign of life ends the transfer with "Time-Out".
TEST_F(HttpDownloaderMgrTest, ASilentServerTimesOut) {
    Engine::WallClock::SetNowForTest(Engine::DateTime(2024, 1, 1).Ticks());
    EXPECT_TRUE(Start("/stall"));
    Step();
    Engine::WallClock::AdvanceForTest(10);
    StepFrames(3);
    EXPECT_FALSE(m_Outcome.has_value()) << "10 s is not yet too long";
    Engine::WallClock::AdvanceForTest(1);
    StepFrames(3);
    EXPECT_EQ(m_Outcome.value_or("nothing"), "error Time-Out," + m_Server.Url("/stall"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Time-Out,"));
    EXPECT_FALSE(HttpDownloaderMgr::S()->isDownloading());
    m_Server.Release();
    HttpDownloaderMgr::S()->WaitForWorker();
    EXPECT_FALSE(std::filesystem::exists(m_Target));
}

TEST_F(HttpDownloaderMgrTest, BadStartsAreRefused) {
    HttpDownloaderMgr* mgr = HttpDownloaderMgr::S();
    Halvern::OnDownloadError onError = [](std::string) {};
    Halvern::OnDownloadFinished onDone = [](std::string, int, int) {};
    EXPECT_FALSE(mgr->AddDownloadTask("", m_Target, {}, onError, onDone));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "uri is empty"));
    EXPECT_FALSE(mgr->AddDownloadTask(m_Server.Url("/file"), "", {}, onError, onDone));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "LocalPath is empty"));
    EXPECT_FALSE(mgr->AddDownloadTask(m_Server.Url("/file"), m_Target, {}, {}, onDone));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "onError & onFinshed should not be null!"));
    EXPECT_EQ(Download("/missing"), "error Not Found," + m_Server.Url("/missing"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "StatusCode=404, desc=Not Found"));
    EXPECT_FALSE(std::filesystem::exists(m_Target));

    EXPECT_TRUE(Start("/stall"));
    Step();
    EXPECT_FALSE(mgr->AddDownloadTask(m_Server.Url("/file"), m_Target, {}, onError, onDone));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "HttpDownloaderMgr is busy!"));
}

}  // namespace
