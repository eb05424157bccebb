/*
 * Turns a resource name, or a name with a type number, into a new IRes. Create by name asks the
 * asset-bundle index first and then walks the registered creators from the newest to the oldest.
 * Create by type picks the class directly, except for net images, which still go through their
 * registered creator. The shared registry is built on first access, and building it also sets pool
 * limits and installs the download queue.
 */
#include "framework/res/ResFactory.h"

#include "engine/base/StringUtil.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/res/AssetBundleRes.h"
#include "framework/res/AssetDataTable.h"
#include "framework/res/AssetRes.h"
#include "framework/res/HotUpdateRes.h"
#include "framework/res/InternalRes.h"
#include "framework/res/NetImageRes.h"
#include "framework/res/NetTextRes.h"
#include "framework/res/ResDownloader.h"
#include "framework/res/SceneRes.h"
#include "framework/res/eResType.h"

#include <algorithm>

namespace Halvern {

namespace {

// The typed Create compares this with a wrap's key for equality, so it has to stay the same text
// as the key the net-image creator is registered under.
constexpr std::string_view kNetImagePrefix = "NetImage:";

}  // namespace

// ---------------------------------------------------------------- wraps

bool ResFactory::ResCreatorWrap::CheckResType(const std::string& name) const { return Engine::StartsWith(name, m_Key); }

// An empty creator gives null instead of the exception that calling an empty std::function throws.
std::unique_ptr<IRes> ResFactory::ResCreatorWrap::CreateRes(const std::string& name) const {
    return m_Creator ? m_Creator(name) : nullptr;
}

// The table alone decides; the form of the name plays no part.
bool ResFactory::AssetResCreatorWrap::CheckResType(const std::string& name) const {
    return AssetDataTable::S().GetAssetData(name) != nullptr;
}

// The table's type chooses the class. A listed name of some other type gives null, and Create
// returns that null without trying the prefix creators.
std::unique_ptr<IRes> ResFactory::AssetResCreatorWrap::CreateRes(const std::string& name) const {
    const AssetData* data = AssetDataTable::S().GetAssetData(name);
    if (!data) return nullptr;
    switch (data->assetType()) {
        case eResType::kAssetBundle: return AssetBundleRes::Allocate(name);
        case eResType::kABAsset: return AssetRes::Allocate(name);
        case eResType::kABScene: return SceneRes::Allocate(name);
        default: return nullptr;
    }
}

// ---------------------------------------------------------------- registry

ResFactory::Registry& ResFactory::GetRegistry() {
    // Made on first use and kept for the whole run, like the pools it fills.
    static Registry* s_Registry = [] {
        // Never deleted, so the registry can still be used while other statics are being
        // destroyed.
        auto* registry = new Registry();
        // The registry is passed in because GetRegistry must not be entered again while its static
        // is still being initialised.
        Initialise(*registry);
        return registry;
    }();
    return *s_Registry;
}

void ResFactory::Initialise(Registry& registry) {
    Log::i("Init[ResFactory]");
    ObjectPool<AssetBundleRes>::S().SetMaxCacheCount(20);
    ObjectPool<AssetRes>::S().SetMaxCacheCount(40);
    ObjectPool<InternalRes>::S().SetMaxCacheCount(40);
    // These creators are pushed first and so are scanned last: a later registration whose key also
    // matches takes precedence over them.
    ObjectPool<NetImageRes>::S().SetMaxCacheCount(NetImageRes::kMaxCacheCount);
    // The pool of local music (5) is limited by its kind's own registration.
    registry.creators.push_back(std::make_unique<ResCreatorWrap>(
        std::string(InternalRes::PREFIX_KEY), [](const std::string& name) { return InternalRes::Allocate(name); }));
    registry.creators.push_back(std::make_unique<ResCreatorWrap>(
        std::string(NetImageRes::PREFIX_KEY), [](const std::string& name) { return NetImageRes::Allocate(name); }));
    registry.creators.push_back(std::make_unique<ResCreatorWrap>(
        std::string(NetTextRes::PREFIX_KEY), [](const std::string& name) { return NetTextRes::Allocate(name); }));
    registry.creators.push_back(std::make_unique<ResCreatorWrap>(
        std::string(HotUpdateRes::PREFIX_KEY), [](const std::string& name) { return HotUpdateRes::Allocate(name); }));
    // Downloaded files go through the framework's download queue unless one is installed already.
    if (!IDownloadTaskQueue::Installed()) IDownloadTaskQueue::Install(&ResDownloader::S());
}

// An empty key is refused because it is a prefix of every name, and the newest-first scan would
// let it hide the creators registered before it.
void ResFactory::RegisterResCreate(const std::string& key, ResCreator creator) {
    if (!creator || key.empty()) {
        Log::e("Register InValid Creator.");
        return;
    }
    RegisterResCreateWarp(std::make_unique<ResCreatorWrap>(key, std::move(creator)));
}

// Accepts any kind of wrap, including one that matches names by a rule other than a prefix.
// UnRegisterResCreate cannot take such a wrap out, as it looks only at ResCreatorWrap.
void ResFactory::RegisterResCreateWarp(std::unique_ptr<IResCreatorWrap> wrap) {
    if (!wrap) {
        Log::e("Register InValid Wrap.");
        return;
    }
    GetRegistry().creators.push_back(std::move(wrap));
}

void ResFactory::UnRegisterResCreate(const std::string& key) {
    // Removes every wrap whose key is exactly equal. Unregistering "NetImage:" therefore takes out
    // the framework's own creator together with any registered over it.
    std::erase_if(GetRegistry().creators, [&key](const std::unique_ptr<IResCreatorWrap>& wrap) {
        const auto* keyed = dynamic_cast<const ResCreatorWrap*>(wrap.get());
        return keyed && keyed->key() == key;
    });
}

// ---------------------------------------------------------------- creation

std::unique_ptr<IRes> ResFactory::Create(const std::string& name) {
    Registry& registry = GetRegistry();
    // The index wins over prefixes: a listed name that starts with "Resources/" is made from its
    // index entry.
    if (registry.assetResCreator.CheckResType(name)) return registry.assetResCreator.CreateRes(name);
    for (auto it = registry.creators.rbegin(); it != registry.creators.rend(); ++it) {
        // The first wrap that accepts the name has the last word; if it returns null, older wraps
        // are not asked.
        if ((*it)->CheckResType(name)) return (*it)->CreateRes(name);
    }
    Log::e("Not Find ResCreate For Res:{0}", name);
    return nullptr;
}

// The name is not checked against the type here. Apart from net images, these cases allocate
// without touching the registry.
std::unique_ptr<IRes> ResFactory::Create(const std::string& name, short assetType) {
    switch (assetType) {
        case eResType::kAssetBundle: return AssetBundleRes::Allocate(name);
        case eResType::kABAsset: return AssetRes::Allocate(name);
        case eResType::kABScene: return SceneRes::Allocate(name);
        case eResType::kInternal: return InternalRes::Allocate(name);
        case eResType::kHotUpdateRes: return HotUpdateRes::Allocate(name);
        case eResType::kNetImageRes: {
            // The downloaded-image kind registers its creator under its prefix.
            Registry& registry = GetRegistry();
            // Newest first, as in Create by name, so a replacement registered under the same key
            // is used here too. With none registered, the call ends in the error below.
            for (auto it = registry.creators.rbegin(); it != registry.creators.rend(); ++it) {
                const auto* keyed = dynamic_cast<const ResCreatorWrap*>(it->get());
                if (keyed && keyed->key() == kNetImagePrefix) return keyed->CreateRes(name);
            }
            break;
        }
        default: break;
    }
    Log::e("Invalid assetType :{0}", assetType);
    return nullptr;
}

}  // namespace Halvern
