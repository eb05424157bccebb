#pragma once

#include "engine/net/HttpHeader.h"
#include "engine/net/HttpResult.h"

#include <string>

namespace Engine {

// What the game asks of HTTP: a GET whose answer comes back on the main thread, and a GET
// into a file. The libcurl client serves the game; a scriptable fake serves the tests.
// Requests are made on the main thread.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // --- requests (each returns its id > 0; onDone runs once, on the main thread, in a
    // later frame, unless the request is cancelled first)
    int Get(const std::string& url, double timeoutSeconds, HttpCallback onDone) {
        return Get(url, timeoutSeconds, {}, std::move(onDone));
    }
    // With request headers; those that fail HttpHeader::IsSendable are dropped (and logged).
    virtual int Get(const std::string& url, double timeoutSeconds, const HttpHeaders& headers, HttpCallback onDone) = 0;
    // The answer's bytes go to a temporary file beside path, which is renamed over path only
    // for a whole answer with a 2xx status; path is left as it was otherwise.
    virtual int Download(const std::string& url, const std::string& path, double timeoutSeconds,
                         HttpCallback onDone) = 0;
    // The request's callback will not run.
    virtual void Cancel(int requestId) = 0;
};

}  // namespace Engine
