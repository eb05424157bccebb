/*
 * Queues the bare name of each asset in a loaded bundle on the loader that loaded it, going from
 * the last name to the first. Without a loader, a resource or a bundle it queues nothing.
 */
#include "framework/ui/UILoaderStrategy.h"

#include "framework/data/PathHelper.h"
#include "framework/res/AssetBundle.h"
#include "framework/res/AssetBundleRes.h"
#include "framework/res/ResLoader.h"

namespace Halvern {

void UILoaderStrategy::QueueBundleAssets(ResLoader* loader, AssetBundleRes* res) {
    if (!loader || !res || !res->assetBundle()) return;
    const std::vector<std::string> names = res->assetBundle()->GetAllAssetNames();
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        loader->Add2Load(PathHelper::FullAssetPath2Name(*it), {}, false);
    }
}

}  // namespace Halvern
