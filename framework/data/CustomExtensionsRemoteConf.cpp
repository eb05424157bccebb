// The remote key-value fetch of CustomExtensions. It reads the service's answer with
// RemoteConfResponse, which sits in this module, so it is defined here rather than beside
// the other helpers in framework/core.
#include "framework/core/CustomExtensions.h"

#include "engine/base/StringUtil.h"
#include "engine/net/Http.h"
#include "framework/core/Log.h"
#include "framework/core/Timer.h"
#include "framework/data/RemoteConfResponse.h"

#include <exception>
#include <memory>
#include <optional>

namespace Halvern {
namespace {

// One fetch across its attempts.
struct RemoteConfFetch {
    RemoteConfRequest request;
    Engine::HttpHeaders headers;  // the caller's, then the content type unless the caller set one
    CustomExtensions::RemoteConfCallback callback;
    int retriesLeft = 0;
};

void SendRemoteConf(const std::shared_ptr<RemoteConfFetch>& fetch);

// No answer at all, or trouble on the server's side: another attempt may get through. Any
// other answer is the service's last word.
bool IsWorthRetry(const Engine::HttpResult& result) { return !result.isAnswered || result.statusCode >= 500; }

void HandleRemoteConfAnswer(const std::shared_ptr<RemoteConfFetch>& fetch, const Engine::HttpResult& result) {
    if (result.IsFailure() && IsWorthRetry(result) && fetch->retriesLeft > 0) {
        const std::string message = result.error.empty() ? "request to " + result.url + " failed" : result.error;
        --fetch->retriesLeft;
        Log::w("remote conf : {0}; trying again in {1} s", message, fetch->request.retryDelaySeconds);
        Timer::S()->Post2Really([fetch](int) { SendRemoteConf(fetch); },
                                static_cast<float>(fetch->request.retryDelaySeconds));
        return;
    }
    if (!result.isAnswered) {
        Log::e("{0}", result.error.empty() ? "request to " + result.url + " failed" : result.error);
        return;
    }
    // An answer that is not the value: its status and the client's text for it.
    if (result.statusCode != 200 || !result.error.empty()) {
        Log::e("{0} >>> {1}", result.statusCode, result.error);
        return;
    }
    // A garbled answer is logged by the reader and calls nothing.
    const std::optional<RemoteConfResponse> response = RemoteConfResponse::FromJson(result.body);
    if (response && response->HasValue() && fetch->callback) fetch->callback(response->data.v);
}

void SendRemoteConf(const std::shared_ptr<RemoteConfFetch>& fetch) {
    Engine::Http::Client().Get(fetch->request.url, fetch->request.timeoutSeconds, fetch->headers,
                               [fetch](const Engine::HttpResult& result) {
                                   try {
                                       HandleRemoteConfAnswer(fetch, result);
                                   } catch (const std::exception& e) {
                                       Log::e("remote conf :{0}", e.what());
                                   } catch (...) {
                                       Log::e("remote conf :unknown failure");
                                   }
                               });
}

}  // namespace

void CustomExtensions::FetchRemoteConfParams(const std::string& appName, const std::string& key,
                                             RemoteConfCallback responseCallback, const std::string& channelId,
                                             const std::string& baseUrl,
                                             const std::map<std::string, std::string>& headers) {
    auto fetch = std::make_shared<RemoteConfFetch>();
    fetch->request = GetRequestHelper_GetRemoteConf(appName, key, channelId, baseUrl, headers);
    fetch->callback = std::move(responseCallback);
    fetch->retriesLeft = fetch->request.retries;
    bool hasContentType = false;
    for (const auto& [name, value] : fetch->request.headers) {
        fetch->headers.push_back({name, value});
        hasContentType = hasContentType || Engine::ToLower(name) == "content-type";
    }
    if (!hasContentType) fetch->headers.push_back({"Content-Type", fetch->request.contentType});
    SendRemoteConf(fetch);
}

}  // namespace Halvern
