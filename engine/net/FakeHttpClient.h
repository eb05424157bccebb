#pragma once

#include "engine/net/FrameMailbox.h"
#include "engine/net/IHttpClient.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// A scripted HTTP client for tests: each URL gets a scripted outcome, and a request ends on
// a later frame (at the start of it, like the real client's results): an answer or a failure
// after its delay in frames, a time-out once the request's time-out has passed on the real
// clock. A URL without a script fails as a network failure naming it. Downloads store their
// body with the real client's file rules. Records every request. Main thread only.
class FakeHttpClient : public IHttpClient {
public:
    enum class Outcome {
        kAnswer,          // an HTTP answer with the status, body and error text below
        kFailure,         // no answer: a network failure or a cut transfer, with the error text
        kTimeOut,         // no answer within the request's time-out
    };
    struct Script {
        Outcome outcome = Outcome::kAnswer;
        int statusCode = 200;
        std::string body;
        std::string error;
        int delayFrames = 1;  // frames from the request to its end (at least 1)
    };
    struct Request {
        int id = 0;
        std::string url;
        std::string path;  // downloads only
        double timeoutSeconds = 0;
        HttpHeaders headers;  // as they would be sent: refused ones are not here
    };

    FakeHttpClient();
    ~FakeHttpClient() override;
    FakeHttpClient(const FakeHttpClient&) = delete;
    FakeHttpClient& operator=(const FakeHttpClient&) = delete;

    // --- scripting
    void SetScript(const std::string& url, Script script);
    // Shorthands.
    void Answer(const std::string& url, int statusCode, std::string body, std::string error = {});
    void Fail(const std::string& url, std::string error);
    void TimeOut(const std::string& url);

    // --- inspection
    [[nodiscard]] const std::vector<Request>& GetRequests() const { return m_Requests; }
    [[nodiscard]] int GetPendingCount() const { return static_cast<int>(m_Pending.size()); }

    // --- IHttpClient
    using IHttpClient::Get;
    int Get(const std::string& url, double timeoutSeconds, const HttpHeaders& headers, HttpCallback onDone) override;
    int Download(const std::string& url, const std::string& path, double timeoutSeconds, HttpCallback onDone) override;
    void Cancel(int requestId) override;

private:
    struct Pending {
        Request request;
        Script script;
        HttpCallback onDone;
        int framesLeft = 1;
        double startRealTime = 0;
    };

    int Start(Request request, HttpCallback onDone);
    void Tick();  // once a frame while requests are pending
    [[nodiscard]] static HttpResult ResultOf(const Pending& pending);

    std::unordered_map<std::string, Script> m_Scripts;
    std::vector<Request> m_Requests;
    std::vector<Pending> m_Pending;  // in request order
    std::vector<int> m_CancelledInTick;  // due this tick, then cancelled by an earlier callback
    int m_NextId = 1;
    bool m_IsTickPosted = false;
    FrameMailbox m_Mailbox;  // runs the ticks; a world reset drops every pending request
};

}  // namespace Engine
