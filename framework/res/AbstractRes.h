#pragma once

#include "framework/core/ICacheAble.h"
#include "framework/res/IFrameTask.h"
#include "framework/res/IRes.h"
#include "framework/res/RefCounter.h"
#include "framework/res/ResListenerSlot.h"
#include "framework/res/ResRef.h"
#include "framework/res/eResState.h"

#include <memory>
#include <string>
#include <vector>

namespace Halvern {

// The common base of resource kinds: name, state, asset, the two listener slots (users who
// asked for the resource, loaders loading it), the reference count and the pool contract.
// Kinds override the load operations. Owned by ResMgr; main thread only.
class AbstractRes : public RefCounter, public IRes, public IFrameTask, public ICacheAble {
public:
    AbstractRes() = default;
    explicit AbstractRes(std::string name) : m_Name(std::move(name)) {}
    AbstractRes(const AbstractRes&) = delete;
    AbstractRes& operator=(const AbstractRes&) = delete;

    // --- IRefCounter (one count shared by both bases; raised and lowered by ResRef only)
    [[nodiscard]] int refCount() const override { return RefCounter::refCount(); }
    void AddRef() override { RefCounter::AddRef(); }
    void SubRef() override { RefCounter::SubRef(); }
    [[nodiscard]] LifeWatch life() const override { return RefCounter::life(); }

    // --- identity and state
    [[nodiscard]] const std::string& name() const override { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    [[nodiscard]] short resState() const override { return m_ResState; }
    // Ready tells the resource listeners, then the loader listeners, (true, this).
    void SetResState(short state) override;
    [[nodiscard]] const std::shared_ptr<const Engine::Asset>& asset() const override { return m_Asset; }
    void SetAsset(std::shared_ptr<const Engine::Asset> asset) override { m_Asset = std::move(asset); }
    [[nodiscard]] Engine::Value rawAsset() const override { return {}; }
    // CalculateProgress while loading, 1 when ready, else 0.
    [[nodiscard]] float progress() const override;

    // --- listeners
    void RegisteResListener(const ResListener& listener) override;
    void UnRegisteResListener(const ResListener& listener) override;
    void LoaderRegisteListener(const ResListener& listener) override;
    bool LoaderUnRegisteListener(const ResListener& listener) override;

    // --- loading (kinds override)
    bool UnloadImage(bool flag) override;
    bool LoadSync() override { return false; }
    void LoadAsync() override {}
    [[nodiscard]] const std::vector<std::string>& GetDependResList() const override;
    [[nodiscard]] bool IsDependResLoadFinish() const override;
    // Clears both slots; refuses (false) while loading; frees a ready asset.
    bool ReleaseRes() override;
    void AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    void AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    // The base task finishes on its first step.
    Engine::Coroutine StartFrameTask(Run<> finishCallback) override;

    // --- pool
    void OnCacheReset() override;
    [[nodiscard]] bool cacheFlag() const override { return m_CacheFlag; }
    void SetCacheFlag(bool flag) override { m_CacheFlag = flag; }

protected:
    // An asset is freed as soon as the last reference is given back; the object itself
    // stays registered until the manager's next clean-up.
    void OnZeroRef() override;
    [[nodiscard]] virtual float CalculateProgress() const { return 0.0f; }
    virtual void OnReleaseRes() {}

    // A load may start only from kWaiting.
    [[nodiscard]] bool CheckLoadAble() const { return m_ResState == eResState::kWaiting; }
    // Back to kWaiting; both slots told (false, this) and emptied.
    void OnResLoadFaild();
    // A loaded asset makes the resource ready (true); none logs the failure text as an
    // error and fails the load (false).
    bool SettleLoad(std::shared_ptr<const Engine::Asset> loaded, const std::string& failure);
    // kLoading, and the load goes to the manager's task queue.
    void PostLoadTask();
    // A task that cannot load: the load fails and the task reports itself finished.
    void FailTask(const Run<>& finishCallback);
    // A reference on every registered dependency (the manager creates none), held while the
    // result lives.
    [[nodiscard]] std::vector<ResRef> HoldDependRes() const;
    // Base: frees the object (kinds without a pool).
    void Recycle2Cache(std::unique_ptr<IRes> self) override;
    // Hands self (this object, a T) to the pool of T.
    template <class T>
    static void RecycleTo(std::unique_ptr<IRes> self);

private:
    std::string m_Name;
    short m_ResState = eResState::kWaiting;
    bool m_CacheFlag = false;
    std::shared_ptr<const Engine::Asset> m_Asset;
    ResListenerSlot m_ResListener;     // users who asked for this resource
    ResListenerSlot m_LoaderListener;  // loaders loading it asynchronously
};

}  // namespace Halvern

#include "framework/core/ObjectPool.h"

namespace Halvern {

template <class T>
void AbstractRes::RecycleTo(std::unique_ptr<IRes> self) {
    // The one owner moves from the interface's pointer to the kind's: no moment without one.
    ObjectPool<T>::S().Recycle(std::unique_ptr<T>(static_cast<T*>(self.release())));
}

}  // namespace Halvern
