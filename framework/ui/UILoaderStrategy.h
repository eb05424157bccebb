#pragma once

#include "framework/core/TSingleton.h"
#include "framework/res/IResLoaderStrategy.h"

namespace Halvern {

// A loader strategy that expands a loaded asset bundle into its assets: each asset's bare
// name is queued on the same loader. Every other hook does nothing. Process-wide; main thread.
class UILoaderStrategy : public TSingleton<UILoaderStrategy>, public AbstractResLoaderStrategy {
public:
    using AbstractResLoaderStrategy::OnAsyncLoadFinish;
    using AbstractResLoaderStrategy::OnSyncLoadFinish;

    void OnSyncLoadFinish(ResLoader* loader, AssetBundleRes* res) override { QueueBundleAssets(loader, res); }
    void OnAsyncLoadFinish(ResLoader* loader, AssetBundleRes* res) override { QueueBundleAssets(loader, res); }

private:
    static void QueueBundleAssets(ResLoader* loader, AssetBundleRes* res);
};

}  // namespace Halvern
