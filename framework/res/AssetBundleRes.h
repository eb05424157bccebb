#pragma once

#include "framework/res/AbstractRes.h"

#include <memory>
#include <string>
#include <vector>

namespace Halvern {

class AssetBundle;

// One asset bundle, loaded from the downloaded-resource folder when a copy is there, else
// from the application package. Its dependencies are the bundles the index says it needs.
// Pooled (20 kept); owned by ResMgr; main thread only.
class AssetBundleRes : public AbstractRes {
public:
    AssetBundleRes() = default;
    ~AssetBundleRes() override;

    [[nodiscard]] static std::unique_ptr<AssetBundleRes> Allocate(const std::string& name);
    // Bundles loaded and not yet freed.
    [[nodiscard]] static int activeCount() { return s_ActiveCount; }

    [[nodiscard]] const std::shared_ptr<AssetBundle>& assetBundle() const { return m_AssetBundle; }
    [[nodiscard]] bool unloadFlag() const { return m_UnloadFlag; }
    [[nodiscard]] const std::vector<std::string>& GetDependResList() const override { return m_DependResList; }

    bool LoadSync() override;
    void LoadAsync() override;
    Engine::Coroutine StartFrameTask(Run<> finishCallback) override;
    // Always agrees; a loaded bundle keeps the flag for its release (false keeps the assets
    // already taken from it alive).
    bool UnloadImage(bool flag) override;
    void AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    void AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    void Recycle2Cache(std::unique_ptr<IRes> self) override;
    void OnCacheReset() override;

protected:
    void OnReleaseRes() override;
    [[nodiscard]] float CalculateProgress() const override { return 0.0f; }

private:
    // Stores a loaded bundle and reports ready, or reports the failure.
    void FinishLoad(std::shared_ptr<AssetBundle> bundle);

    std::shared_ptr<AssetBundle> m_AssetBundle;  // the loaded bundle, also the resource's asset
    bool m_UnloadFlag = true;                  // freeing the bundle destroys what was loaded from it
    std::vector<std::string> m_DependResList;  // bundles it needs, from the index

    static inline int s_ActiveCount = 0;
};

}  // namespace Halvern
