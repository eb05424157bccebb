/*
 * Draws pooled scene resources and marks them ready once their bundle is found loaded.
 */
#include "framework/res/SceneRes.h"

#include "framework/core/ObjectPool.h"

namespace Halvern {

std::unique_ptr<SceneRes> SceneRes::Allocate(const std::string& name) {
    std::unique_ptr<SceneRes> res = ObjectPool<SceneRes>::S().Allocate();
    if (!res) return nullptr;
    res->SetName(name);
    res->InitAssetBundleName();
    return res;
}

// Loads no bundle itself: when the bundle name is empty or the bundle is not found, it returns
// false without setting kReady.
bool SceneRes::LoadSync() {
    if (!CheckLoadAble() || assetBundleName().empty()) return false;
    if (!FindLoadedBundle()) return false;
    SetResState(eResState::kReady);
    return true;
}

void SceneRes::Recycle2Cache(std::unique_ptr<IRes> self) { RecycleTo<SceneRes>(std::move(self)); }

}  // namespace Halvern
