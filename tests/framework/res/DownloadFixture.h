#pragma once

#include "engine/net/CurlHttpClient.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "framework/res/IDownloadTask.h"
#include "framework/res/ResDownloader.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/framework/res/ResTestFixture.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace ResTesting {

// A download task for tests: its target, address and whether it is still wanted are set by
// the test, and it records every result it hears.
class FakeTask final : public Halvern::IDownloadTask {
public:
    FakeTask(std::string path, std::string address) : path(std::move(path)), address(std::move(address)) {}

    [[nodiscard]] const std::string& localResPath() const override { return path; }
    [[nodiscard]] bool needDownload() const override { return isNeeded; }
    [[nodiscard]] const std::string& url() const override { return address; }
    [[nodiscard]] int fileSize() const override { return 1; }
    [[nodiscard]] bool logError() const override { return true; }
    void SetDownloadProgress(int, int) override {}
    void DeleteOldResFile() override {}
    void OnDownLoadResult(bool result) override {
        results.push_back(result);
        if (onResult) onResult(result);
    }
    [[nodiscard]] bool OnValidCheck(std::span<const std::uint8_t> bytes) override { return !checker || checker(bytes); }

    std::string path;
    std::string address;
    bool isNeeded = true;
    std::vector<bool> results;
    std::function<void(bool)> onResult;
    Halvern::OnDownloadValidCheck checker;
};

// The resource fixture with a fresh download queue installed, a web server on the loopback
// interface and the libcurl client. Files the server gives are set per path; "/held" answers
// only when the test (or the tear-down) lets it go. Requests are recorded in arrival order.
class DownloadTest : public ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        Halvern::IDownloadTaskQueue::Install(&Halvern::ResDownloader::ResetInstance());
        httplib::Server& server = m_Server.Server();
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request.path);
            if (request.path == "/held") {
                m_Server.Hold();
                response.set_content("late", "text/plain");
                return;
            }
            std::lock_guard<std::mutex> lock(m_Lock);
            auto found = m_Files.find(request.path);
            if (found == m_Files.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second, "application/octet-stream");
        });
        ASSERT_TRUE(m_Server.Start());
        Engine::Http::SetClient(m_Client);
    }
    void TearDown() override {
        m_Server.Release();
        ResTest::TearDown();
        Engine::Http::SetClient(nullptr);
        m_Client.reset();  // joins the worker before the server goes
        m_Server.Stop();
        Halvern::IDownloadTaskQueue::Install(nullptr);
    }

    void Serve(const std::string& path, std::string bytes) {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Files[path] = std::move(bytes);
    }
    [[nodiscard]] std::string Url(const std::string& path) const { return m_Server.Url(path); }
    [[nodiscard]] std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Requests;
    }
    static Halvern::ResDownloader& Queue() { return Halvern::ResDownloader::S(); }

public:
    // Waits for the worker to have every answer, then runs the frames that hand one over:
    // the answer arrives, the bytes are checked and written, the result is delivered.
    void Deliver() {
        ASSERT_TRUE(m_Client->WaitForResults(std::chrono::seconds(10)));
        StepFrames(3);
    }

protected:
    std::shared_ptr<Engine::CurlHttpClient> m_Client = std::make_shared<Engine::CurlHttpClient>();
    NetTest::LoopbackServer m_Server;

private:
    void Record(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Requests.push_back(path);
    }

    std::mutex m_Lock;
    std::map<std::string, std::string> m_Files;  // guarded by m_Lock
    std::vector<std::string> m_Requests;          // guarded by m_Lock
};

inline std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The start of a PNG file of that size: signature, IHDR chunk, a few bytes of data.
inline std::string PngBytes(std::uint32_t width, std::uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += std::string("\0\0\0\x0dIHDR", 8);
    for (const std::uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((side >> shift) & 0xFF);
    }
    png += std::string("\x08\x06\0\0\0pixels", 11);
    return png;
}

// The resource fixture with a scripted HTTP client: pictures and texts come from it.
class NetResTest : public ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        Engine::Http::SetClient(m_Http);
    }
    void TearDown() override {
        ResTest::TearDown();
        Engine::Http::SetClient(nullptr);
    }

    std::shared_ptr<Engine::FakeHttpClient> m_Http = std::make_shared<Engine::FakeHttpClient>();
};

}  // namespace ResTesting
