/*
 * Loads built-in assets through the engine's Resources, either at once in LoadSync or over several
 * frames when LoadAsync posts a task whose body is StartFrameTask. Both routes turn the resource
 * name into a path and normally end in SettleLoad, which takes the asset, or null, together with
 * the failure text. Objects are taken from an ObjectPool and handed back to it.
 */
#include "framework/res/InternalRes.h"

#include "framework/core/ERunner.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/res/IResLoaderStrategy.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ResourceRequest.h"
#include "framework/res/ResMgr.h"

namespace Halvern {

std::unique_ptr<InternalRes> InternalRes::Allocate(const std::string& name) {
    std::unique_ptr<InternalRes> res = ObjectPool<InternalRes>::S().Allocate();
    if (res) res->SetName(name);
    return res;
}

std::string InternalRes::Name2Path(std::string_view name) {
    // "Resources/UI/UIRoot" gives "UI/UIRoot". A name no longer than the prefix gives an empty
    // path, which both loads turn into a null asset without asking the engine. The prefix itself
    // is not compared, just cut by length.
    return name.size() <= PREFIX_KEY.size() ? std::string() : std::string(name.substr(PREFIX_KEY.size()));
}

bool InternalRes::LoadSync() {
    if (!CheckLoadAble() || name().empty()) return false;
    SetResState(eResState::kLoading);
    const std::string path = Name2Path(name());
    std::shared_ptr<const Engine::Asset> loaded = path.empty() ? nullptr : Engine::Resources::Load(path);
    return SettleLoad(std::move(loaded), "Failed to Load Asset From Resources:" + path);
}

void InternalRes::LoadAsync() {
    if (!CheckLoadAble() || name().empty()) return;
    PostLoadTask();
}

Engine::Coroutine InternalRes::StartFrameTask(Run<> finishCallback) {
    // The task runs later than it was posted, so the holders may have let go by now.
    if (refCount() <= 0) {
        FailTask(finishCallback);
        co_return;
    }
    const std::string path = Name2Path(name());
    std::shared_ptr<Engine::ResourceRequest> request = path.empty() ? nullptr : Engine::Resources::LoadAsync(path);
    // Shared with CalculateProgress while the coroutine waits, and dropped as soon as the wait is
    // over.
    m_ResourceRequest = request;
    if (request) {
        // A named awaiter: GCC 12 destroys a temporary one holding captures twice.
        Engine::WaitUntil untilDone([request] { return request->IsDone(); });
        co_await untilDone;
    }
    m_ResourceRequest.reset();
    if (request && !request->IsDone()) {
        Log::e("Failed to Load Resources:{0}", name());
        OnResLoadFaild();
    } else {
        // An empty path has no request, so it arrives here as a null asset.
        SettleLoad(request ? request->GetAsset() : nullptr, "Failed to Load Asset From Resources:" + path);
    }
    ERunner::Run(finishCallback);
}

// Reads 0 whenever no asynchronous request is held, including after the load has finished.
float InternalRes::CalculateProgress() const { return m_ResourceRequest ? m_ResourceRequest->GetProgress() : 0.0f; }

void InternalRes::AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnSyncLoadFinish(loader, this);
}

void InternalRes::AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnAsyncLoadFinish(loader, this);
}

void InternalRes::Recycle2Cache(std::unique_ptr<IRes> self) { RecycleTo<InternalRes>(std::move(self)); }

}  // namespace Halvern
