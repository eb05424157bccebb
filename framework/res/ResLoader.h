#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/DisposableObject.h"
#include "framework/core/LifeToken.h"
#include "framework/core/ICacheAble.h"
#include "framework/core/Run.h"
#include "framework/res/IRes.h"
#include "framework/res/IResLoader.h"
#include "framework/res/ResRef.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Halvern {

class IResLoaderStrategy;

// Holds named resources for one user (a panel, a sound, the common resources): adds names
// with their dependencies, loads them synchronously or asynchronously, and gives back one
// reference per resource when released or recycled. Loaders come from a pool: take one with
// Allocate, hand it back with Recycle2Cache. Whatever listener a loader registered on a
// resource, for itself or for its caller, is removed when the loader lets the resource go.
// Main thread only.
class ResLoader : public DisposableObject, public IResLoader, public ICacheAble {
public:
    // One caller listener attached to a resource through this loader.
    class CallBackWrap {
    public:
        CallBackWrap(ResListener listener, IRes* res) : m_Listener(std::move(listener)), m_Res(res) {}
        // Same resource name (ordinal).
        [[nodiscard]] bool IsRes(const IRes* res) const;
        // Takes the listener off the resource.
        void Release();

    private:
        ResListener m_Listener;
        IRes* m_Res;  // held by the loader while the record exists
    };

    ResLoader();
    ~ResLoader() override;

    // --- pool
    // A pooled loader named for dumps, on the active list, with the strategy (default when null).
    [[nodiscard]] static std::unique_ptr<ResLoader> Allocate(std::string name = {}, IResLoaderStrategy* strategy = nullptr);
    // Back to the pool: off the active list, every resource released.
    static void Recycle2Cache(std::unique_ptr<ResLoader> loader);
    void SetStrategy(IResLoaderStrategy* strategy);
    [[nodiscard]] static IResLoaderStrategy* defaultStrategy();

    // --- queueing
    // Queues the resource after its dependencies (depth first). The listener is told when the
    // resource's load ends (at once when it is ready). False for an empty name or a name that
    // no resource kind takes.
    bool Add2Load(const std::string& name, const ResListener& listener = {}, bool lastOrder = true) override;
    // Each name without a listener, from the last to the first.
    void Add2Load(const std::vector<std::string>& names);

    // --- loading
    // Loads everything queued, in queue order.
    void LoadSync();
    // Queues, loads synchronously and returns the asset (null when it did not load).
    std::shared_ptr<const Engine::Asset> LoadSync(const std::string& name);
    // Starts what is queued as soon as its dependencies are ready; the listener is called
    // once when nothing of this loader is queued or loading any more.
    void LoadAsync(Run<> listener = {});

    // --- release
    void ReleaseRes(const std::string& name);
    void ReleaseRes(const std::vector<std::string>& names);
    void ReleaseAllRes() override;
    // Releases the resources whose kind agrees to be unloaded (asset bundles).
    void UnloadImage(bool flag) override;
    void Dispose() override;

    // --- state
    [[nodiscard]] bool IsAllResLoadSuccess() const;
    [[nodiscard]] float progress() const;
    [[nodiscard]] const std::string& loaderName() const { return m_LoaderName; }
    [[nodiscard]] int loadingCount() const { return m_LoadingCount; }
    // The held resources in the order added (a copy, for dumps and tests).
    [[nodiscard]] std::vector<IRes*> resArray() const;
    [[nodiscard]] static int activeResLoaderCount();

    // --- dumps
    void Dump() const;
    static void DumpAllResLoaderState();

    // --- ICacheAble
    void OnCacheReset() override;
    [[nodiscard]] bool cacheFlag() const override { return m_CacheFlag; }
    void SetCacheFlag(bool flag) override { m_CacheFlag = flag; }

private:
    friend class ResMgr;

    void AddRes2Array(IRes* res, bool lastOrder);
    void DoLoadAsync();
    void WalkWaitList();
    [[nodiscard]] static bool HasUnknownDepend(const IRes& res);
    void OnResLoadFinish(bool success, IRes* res);
    void FinishLoadListener();
    [[nodiscard]] ResListener LoadFinishListener() { return ResListener(this, &ResLoader::OnResLoadFinish); }
    [[nodiscard]] bool RemoveFromWaitList(const IRes* res);
    // The handle of res, out of the array (empty when the loader does not hold res).
    [[nodiscard]] ResRef TakeFromResArray(const IRes* res);
    void ReleaseCallbackRecords(const IRes* res);  // nullptr: every record
    // Forgets every resource without touching it: the manager that owned them is gone.
    void ForgetAllRes();
    static void RemoveActive(const ResLoader* loader);
    // Every loader allocated and not yet recycled; kept for the whole run.
    static std::vector<ResLoader*>& ActiveLoaderList();

    std::vector<ResRef> m_ResArray;                    // held, in the order added
    std::unordered_map<std::string, IRes*> m_ResIndex;  // the same by name
    std::list<IRes*> m_WaitLoadList;                   // not yet started
    Run<> m_Listener;                                  // completion of the current asynchronous load
    IResLoaderStrategy* m_Strategy = nullptr;          // not owned
    bool m_CacheFlag = false;
    int m_LoadingCount = 0;                            // queued or in flight
    std::vector<CallBackWrap> m_CallbackRecardList;
    std::string m_LoaderName;
    std::uint32_t m_WaitListVersion = 0;               // bumped by every removal from m_WaitLoadList
    LifeToken m_Life;                                  // watched by walks that call out
};

}  // namespace Halvern
