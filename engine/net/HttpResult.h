#pragma once

#include <functional>
#include <string>

namespace Engine {

// The end of one HTTP request, as the main thread receives it. Either an answer arrived
// (any status code) or the request failed before one did (network failure, time-out, a cut
// transfer, a download that could not be written).
struct HttpResult {
    int requestId = 0;
    std::string url;
    bool isAnswered = false;  // an HTTP answer arrived whole
    bool isTimedOut = false;  // no answer within the request's time-out
    int statusCode = 0;       // of the answer; 0 without one
    std::string body;         // the answer's bytes (empty for downloads, which go to their file)
    // Why the request failed, or the client's text for an answer with status 400 or more
    // ("HTTP 404 Not Found"); empty for a good answer.
    std::string error;

    // Network failure, time-out, or an answer with status 400 or more: the request did not
    // give what was asked for.
    [[nodiscard]] bool IsFailure() const { return !isAnswered || statusCode >= 400; }
    // The text a request that timed out carries.
    [[nodiscard]] static std::string TimeOutText(double timeoutSeconds);
};

// Runs once, on the main thread, at the start of a later frame.
using HttpCallback = std::function<void(const HttpResult&)>;

}  // namespace Engine
