#include "framework/res/AbstractNetRes.h"

#include "engine/net/Http.h"
#include "framework/core/ERunner.h"
#include "framework/core/Log.h"
#include "framework/data/FilePath.h"
#include "framework/res/ResMgr.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Halvern {

namespace {

// FNV-1a: stable across runs and platforms, which a file name needs.
std::uint32_t HashOf(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Cancels the request when the task is dropped before its answer (the manager died).
class RequestGuard {
public:
    explicit RequestGuard(int id) : m_Id(id) {}
    ~RequestGuard() {
        if (m_Id > 0) Engine::Http::Client().Cancel(m_Id);
    }
    RequestGuard(const RequestGuard&) = delete;
    RequestGuard& operator=(const RequestGuard&) = delete;
    void Dismiss() { m_Id = 0; }

private:
    int m_Id;
};

}  // namespace

void AbstractNetRes::InitName(const std::string& name, std::string_view prefix) {
    SetName(name);
    if (name.size() > prefix.size()) SetUrl(name.substr(prefix.size()));
}

void AbstractNetRes::SetUrl(const std::string& url) {
    if (url.empty()) return;
    m_Url = url;
    m_HashCode = "Photo_" + std::to_string(HashOf(url));
    m_LocalResPath.clear();
}

const std::string& AbstractNetRes::localResPath() const {
    if (m_LocalResPath.empty() && !m_HashCode.empty()) m_LocalResPath = FilePath::persistentDataPath4Photo() + m_HashCode;
    return m_LocalResPath;
}

void AbstractNetRes::LoadAsync() {
    if (!CheckLoadAble() || name().empty()) return;
    SetResState(eResState::kLoading);
    if (m_Url.empty()) {
        LOG_E("{0}: no address in {1}", kindName(), name());
        OnResLoadFaild();
        return;
    }
    OnDownLoadResult(true);
}

void AbstractNetRes::OnDownLoadResult(bool result) {
    // Without a holder there is nothing to fetch for; whoever still listens hears the failure.
    if (!result || refCount() <= 0) {
        OnResLoadFaild();
        return;
    }
    PostLoadTask();
}

Engine::Coroutine AbstractNetRes::StartFrameTask(Run<> finishCallback) {
    if (refCount() <= 0) {
        FailTask(finishCallback);
        co_return;
    }
    auto answer = std::make_shared<std::optional<Engine::HttpResult>>();
    m_RequestId = Engine::Http::Client().Get(m_Url, kRequestTimeOutSeconds,
                                             [answer](const Engine::HttpResult& result) { *answer = result; });
    RequestGuard guard(m_RequestId);
    // A named awaiter: GCC 12 destroys a temporary one holding captures twice.
    Engine::WaitUntil untilAnswered([answer] { return answer->has_value(); });
    co_await untilAnswered;
    guard.Dismiss();
    m_RequestId = 0;
    const Engine::HttpResult& result = **answer;
    if (result.IsFailure()) {
        Log::e("{0}: {1} failed: {2}", kindName(), m_Url, result.error);
        OnResLoadFaild();
    } else if (refCount() <= 0) {
        OnResLoadFaild();  // everyone let go while it was on its way: the answer is dropped
    } else if (OnResponse(result.body)) {
        SetResState(eResState::kReady);
    } else {
        OnResLoadFaild();
    }
    ERunner::Run(finishCallback);
}

void AbstractNetRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    m_Url.clear();
    m_HashCode.clear();
    m_LocalResPath.clear();
    m_RequestId = 0;
}

}  // namespace Halvern
