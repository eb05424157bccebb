/*
 * Resolves an asset name to the one bundle that holds it, then reads the asset out of that bundle
 * once the bundle resource is loaded. Allocate does the index look-up and stores the bundle name
 * as the sole dependency. Both load paths then fetch the bundle from ResMgr, hold the dependencies
 * during the read and settle the result; LoadSync does so in one call, while StartFrameTask waits
 * a frame before it reads.
 */
#include "framework/res/AssetRes.h"

#include "framework/core/ERunner.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/res/AssetBundle.h"
#include "framework/res/AssetBundleRes.h"
#include "framework/res/AssetDataTable.h"
#include "framework/res/IResLoaderStrategy.h"
#include "framework/res/ResMgr.h"

namespace Halvern {

namespace {

// assetBundleName returns a reference, so its fallback has to outlive the call.
const std::string kNoBundle;

}  // namespace

std::unique_ptr<AssetRes> AssetRes::Allocate(const std::string& name) {
    std::unique_ptr<AssetRes> res = ObjectPool<AssetRes>::S().Allocate();
    if (!res) return nullptr;
    // The look-up reads the name, so the name is set first. A failed look-up still gives a
    // resource, but one without a bundle, and both of its load calls return early.
    res->SetName(name);
    res->InitAssetBundleName();
    return res;
}

void AssetRes::InitAssetBundleName() {
    m_AssetBundleArray.clear();
    const AssetDataTable& table = AssetDataTable::S();
    const AssetData* data = table.GetAssetData(name());
    if (!data) {
        Log::e("Not Find AssetData For Asset:{0}", name());
        return;
    }
    // The record holds a bundle index, not a name, so the table is asked a second time to turn it
    // into one.
    std::string bundle = table.GetAssetBundleName(data->assetName(), data->assetBundleIndex());
    if (bundle.empty()) {
        Log::e("Not Find AssetBundle In Config:{0}", data->assetBundleIndex());
        return;
    }
    m_AssetBundleArray.push_back(std::move(bundle));
}

const std::string& AssetRes::assetBundleName() const {
    return m_AssetBundleArray.empty() ? kNoBundle : m_AssetBundleArray.front();
}

AssetBundleRes* AssetRes::FindLoadedBundle() const {
    ResMgr* mgr = ResMgr::Find();
    auto* bundleRes = mgr ? mgr->GetRes<AssetBundleRes>(assetBundleName()) : nullptr;
    if (!bundleRes || !bundleRes->assetBundle()) {
        Log::e("Failed to Load Asset, Not Find AssetBundleImage:{0}", assetBundleName());
        return nullptr;
    }
    return bundleRes;
}

bool AssetRes::LoadSync() {
    if (!CheckLoadAble() || assetBundleName().empty()) return false;
    // A bundle that is not loaded ends the call before the state changes, so the resource is not
    // left in the loading state.
    AssetBundleRes* bundleRes = FindLoadedBundle();
    if (!bundleRes) return false;
    SetResState(eResState::kLoading);
    std::vector<ResRef> held = HoldDependRes();
    std::shared_ptr<const Engine::Asset> loaded = bundleRes->assetBundle()->LoadAsset(name());
    held.clear();
    return SettleLoad(std::move(loaded), "Failed Load Asset:" + name());
}

void AssetRes::LoadAsync() {
    if (!CheckLoadAble() || assetBundleName().empty()) return;
    PostLoadTask();
}

Engine::Coroutine AssetRes::StartFrameTask(Run<> finishCallback) {
    // Every user may have let go before the task starts; it then fails without looking for the
    // bundle.
    AssetBundleRes* bundleRes = refCount() > 0 ? FindLoadedBundle() : nullptr;
    if (!bundleRes) {
        FailTask(finishCallback);
        co_return;
    }
    // The held bundle cannot be freed while the asset loads from it.
    std::vector<ResRef> held = HoldDependRes();
    // This shared pointer is what the code uses after the wait, so bundleRes is not read again
    // once a frame has passed.
    const std::shared_ptr<AssetBundle> bundle = bundleRes->assetBundle();
    m_IsRequesting = true;
    co_await Engine::WaitForNextFrame();
    m_IsRequesting = false;
    std::shared_ptr<const Engine::Asset> loaded = bundle->LoadAsset(name());
    held.clear();
    // The count is checked again because the last user may let go during the wait. The asset just
    // read is then dropped and the load ends as failed.
    if (refCount() <= 0) {
        OnResLoadFaild();
    } else {
        SettleLoad(std::move(loaded), "Failed Load Asset:" + name());
    }
    ERunner::Run(finishCallback);
}

float AssetRes::CalculateProgress() const { return 0.0f; }

void AssetRes::AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnSyncLoadFinish(loader, this);
}

void AssetRes::AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnAsyncLoadFinish(loader, this);
}

void AssetRes::Recycle2Cache(std::unique_ptr<IRes> self) { RecycleTo<AssetRes>(std::move(self)); }

void AssetRes::OnCacheReset() {
    BaseRes::OnCacheReset();
    // A reused object must not carry the previous asset's bundle as its dependency.
    m_AssetBundleArray.clear();
    m_IsRequesting = false;
}

}  // namespace Halvern
