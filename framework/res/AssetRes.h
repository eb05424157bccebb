#pragma once

#include "framework/res/BaseRes.h"

#include <memory>
#include <string>
#include <vector>

namespace Halvern {

class AssetBundle;
class AssetBundleRes;

// One asset inside an asset bundle, named as the asset-bundle index lists it. Its one
// dependency is the bundle that holds it, so a loader always loads the bundle first.
// Pooled (40 kept); owned by ResMgr; main thread only.
class AssetRes : public BaseRes {
public:
    [[nodiscard]] static std::unique_ptr<AssetRes> Allocate(const std::string& name);

    // The bundle that holds the asset; empty when the index does not tell.
    [[nodiscard]] const std::string& assetBundleName() const;
    [[nodiscard]] const std::vector<std::string>& GetDependResList() const override { return m_AssetBundleArray; }

    bool LoadSync() override;
    void LoadAsync() override;
    Engine::Coroutine StartFrameTask(Run<> finishCallback) override;
    void AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    void AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    void Recycle2Cache(std::unique_ptr<IRes> self) override;
    void OnCacheReset() override;

protected:
    // Looks the asset's bundle up in the index.
    void InitAssetBundleName();
    // The bundle resource when its bundle is loaded; otherwise logs that it is missing.
    [[nodiscard]] AssetBundleRes* FindLoadedBundle() const;
    [[nodiscard]] float CalculateProgress() const override;

private:
    std::vector<std::string> m_AssetBundleArray;  // at most one: the bundle's name
    bool m_IsRequesting = false;                  // an asynchronous load from the bundle is waiting
};

}  // namespace Halvern
