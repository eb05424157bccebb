/*
 * Loads one asset bundle, at once or one frame later, and lets it go again. Both ways read through
 * ReadBundle and end in FinishLoad, which stores the bundle and reports ready, or reports the
 * failure. OnReleaseRes, OnCacheReset and the destructor are the ways out. The shared count of
 * loaded bundles goes up in FinishLoad and down in whichever of those three finds a bundle still
 * held, so a load is counted off once.
 */
#include "framework/res/AssetBundleRes.h"

#include "framework/core/ERunner.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/res/AssetBundle.h"
#include "framework/res/AssetDataTable.h"
#include "framework/res/IResLoaderStrategy.h"
#include "framework/res/ResMgr.h"
#include "framework/res/ResPathConfig.h"

namespace Halvern {

namespace {

// The bundle file behind a bundle name; null when the name would leave the bundle folder.
std::shared_ptr<AssetBundle> ReadBundle(const std::string& name) {
    const std::optional<std::string> path = ResPathConfig::AssetBundleName2Url(name);
    if (!path) return nullptr;
    return AssetBundle::LoadFromFile(name, *path);
}

}  // namespace

AssetBundleRes::~AssetBundleRes() {
    // Freed with a bundle still loaded (the manager went away): the count follows.
    if (assetBundle()) --s_ActiveCount;
}

std::unique_ptr<AssetBundleRes> AssetBundleRes::Allocate(const std::string& name) {
    std::unique_ptr<AssetBundleRes> res = ObjectPool<AssetBundleRes>::S().Allocate();
    if (!res) return nullptr;
    res->SetName(name);
    // The list is copied out of the index here, so a later language switch or index load does not
    // change it for this resource.
    res->m_DependResList = AssetDataTable::S().GetAllDependenciesByUrl(name);
    return res;
}

bool AssetBundleRes::LoadSync() {
    if (!CheckLoadAble()) return false;
    SetResState(eResState::kLoading);
    std::shared_ptr<AssetBundle> bundle = ReadBundle(name());
    m_UnloadFlag = true;
    // Read before the move below, which leaves the pointer empty.
    const bool loaded = bundle != nullptr;
    FinishLoad(std::move(bundle));
    return loaded;
}

void AssetBundleRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    PostLoadTask();
}

Engine::Coroutine AssetBundleRes::StartFrameTask(Run<> finishCallback) {
    if (refCount() <= 0) {
        FailTask(finishCallback);
        co_return;
    }
    // The bundle becomes available on the next frame, as an engine request would.
    co_await Engine::WaitForNextFrame();
    FinishLoad(ReadBundle(name()));
    ERunner::Run(finishCallback);
}

void AssetBundleRes::FinishLoad(std::shared_ptr<AssetBundle> bundle) {
    if (!bundle) {
        Log::e("Failed Load AssetBundle:{0}", name());
        OnResLoadFaild();
        return;
    }
    // The asset is set before the state turns ready, so whoever sees kReady can take the bundle.
    m_AssetBundle = std::move(bundle);
    SetAsset(m_AssetBundle);
    ++s_ActiveCount;
    SetResState(eResState::kReady);
}

bool AssetBundleRes::UnloadImage(bool flag) {
    if (assetBundle()) m_UnloadFlag = flag;
    return true;
}

void AssetBundleRes::OnReleaseRes() {
    if (!m_AssetBundle) return;
    // Unload needs the bundle, so it runs before the pointer is dropped. The early return above
    // keeps a second release from lowering the count twice.
    m_AssetBundle->Unload(m_UnloadFlag);
    m_AssetBundle.reset();
    SetAsset(nullptr);
    --s_ActiveCount;
}

void AssetBundleRes::AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnSyncLoadFinish(loader, this);
}

void AssetBundleRes::AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnAsyncLoadFinish(loader, this);
}

void AssetBundleRes::Recycle2Cache(std::unique_ptr<IRes> self) { RecycleTo<AssetBundleRes>(std::move(self)); }

void AssetBundleRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    // Tested before the reset below, since the held pointer is what says this resource was
    // counted.
    if (m_AssetBundle) --s_ActiveCount;
    m_AssetBundle.reset();
    m_UnloadFlag = true;
    m_DependResList.clear();
}

}  // namespace Halvern
