#pragma once

#include "engine/net/FrameMailbox.h"
#include "engine/net/IHttpClient.h"

#include <chrono>
#include <cstddef>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Engine {

// libcurl's process-wide set-up, done once before the first transfer of any client. Any thread.
void InitCurlOnce();

// The HTTP client of the game, over libcurl: one worker thread runs every transfer at once
// through a curl multi handle, with the request's time-out for the whole transfer (the
// default one when it asks for 0 or less), redirects over http and https only, and
// compressed answers accepted. A body that grows past the body limit once uncompressed ends
// its transfer with an error, so a small answer can't unpack into a huge one. Results reach the main thread
// through a frame mailbox, at the start of the next frame after they arrive. A world reset
// cancels what is in flight. Requests from the main thread; the destructor stops and joins
// the worker (in-flight requests end without callbacks).
class CurlHttpClient : public IHttpClient {
public:
    static constexpr double kDefaultTimeOutSeconds = 30.0;
    static constexpr std::size_t kDefaultMaxBodyBytes = std::size_t{32} << 20;

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // --- IHttpClient
    using IHttpClient::Get;
    int Get(const std::string& url, double timeoutSeconds, const HttpHeaders& headers, HttpCallback onDone) override;
    int Download(const std::string& url, const std::string& path, double timeoutSeconds, HttpCallback onDone) override;
    void Cancel(int requestId) override;

    // --- tools and tests
    // Blocks until every request made so far has its result waiting for the next frame (or
    // was cancelled), at most for limit; true when that happened.
    bool WaitForResults(std::chrono::milliseconds limit);
    // The time-out of requests that ask for 0 or less, and the largest body a request takes;
    // both count for requests made afterwards.
    void SetDefaultTimeOut(double seconds);
    void SetMaxBodyBytes(std::size_t bytes);

private:
    struct Job {
        int id = 0;
        std::string url;
        std::string path;  // downloads only
        bool isDownload = false;
        long timeoutMs = 0;
        std::size_t maxBodyBytes = 0;
        HttpHeaders headers;  // checked: every one is sendable
    };
    struct Transfer;

    int Start(Job job, HttpCallback onDone);
    [[nodiscard]] long TimeOutMs(double seconds) const;
    void Work();
    void Finish(Transfer& transfer, int code);
    void Deliver(int id, HttpResult result);
    void CancelAll();  // after a world reset

    FrameMailbox m_Mailbox;
    void* m_Multi = nullptr;  // CURLM*, used by the worker and curl_multi_wakeup only

    std::mutex m_Lock;                                      // guards everything below
    std::condition_variable m_Idle;                         // m_InFlight reached 0
    std::vector<Job> m_Incoming;                            // not yet picked up by the worker
    std::vector<int> m_Cancelled;                           // ids for the worker to drop
    std::unordered_map<int, HttpCallback> m_Callbacks;      // main-thread callbacks by id
    int m_NextId = 1;
    double m_DefaultTimeOutSeconds = kDefaultTimeOutSeconds;
    std::size_t m_MaxBodyBytes = kDefaultMaxBodyBytes;
    int m_InFlight = 0;                                     // requests whose result is not posted yet
    bool m_IsStopping = false;

    std::thread m_Worker;  // started last, joined first
};

}  // namespace Engine
