#pragma once

namespace Halvern {

class AssetBundleRes;
class AssetRes;
class InternalRes;
class IRes;
class ResLoader;

// Hooks a loader calls as its resources finish, by resource kind (each kind calls the
// overload of its own type), and once when a load pass is over.
class IResLoaderStrategy {
public:
    virtual ~IResLoaderStrategy() = default;

    virtual void OnAllTaskFinish(ResLoader* loader) = 0;

    virtual void OnSyncLoadFinish(ResLoader* loader, IRes* res) = 0;
    virtual void OnSyncLoadFinish(ResLoader* loader, AssetBundleRes* res) = 0;
    virtual void OnSyncLoadFinish(ResLoader* loader, AssetRes* res) = 0;
    virtual void OnSyncLoadFinish(ResLoader* loader, InternalRes* res) = 0;

    virtual void OnAsyncLoadFinish(ResLoader* loader, IRes* res) = 0;
    virtual void OnAsyncLoadFinish(ResLoader* loader, AssetBundleRes* res) = 0;
    virtual void OnAsyncLoadFinish(ResLoader* loader, AssetRes* res) = 0;
    virtual void OnAsyncLoadFinish(ResLoader* loader, InternalRes* res) = 0;
};

// Every hook empty; strategies override the ones they need.
class AbstractResLoaderStrategy : public IResLoaderStrategy {
public:
    void OnAllTaskFinish(ResLoader*) override {}

    void OnSyncLoadFinish(ResLoader*, IRes*) override {}
    void OnSyncLoadFinish(ResLoader*, AssetBundleRes*) override {}
    void OnSyncLoadFinish(ResLoader*, AssetRes*) override {}
    void OnSyncLoadFinish(ResLoader*, InternalRes*) override {}

    void OnAsyncLoadFinish(ResLoader*, IRes*) override {}
    void OnAsyncLoadFinish(ResLoader*, AssetBundleRes*) override {}
    void OnAsyncLoadFinish(ResLoader*, AssetRes*) override {}
    void OnAsyncLoadFinish(ResLoader*, InternalRes*) override {}
};

}  // namespace Halvern
