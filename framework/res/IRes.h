#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Value.h"
#include "framework/core/Run.h"
#include "framework/res/IRefCounter.h"

#include <memory>
#include <string>
#include <vector>

namespace Halvern {

class IRes;
class IResLoaderStrategy;
class ResLoader;

// Told once when a load ends: (success, the resource).
using ResListener = Run<bool, IRes*>;

// The contract of a named resource: one shared object per name, owned by ResMgr and
// reference counted by the loaders that hold it. The asset is an engine asset (a template,
// a text, a sprite set, a loaded bundle), shared with the engine's cache. Main thread only.
class IRes : public IRefCounter {
public:
    // --- identity and state
    [[nodiscard]] virtual const std::string& name() const = 0;
    [[nodiscard]] virtual short resState() const = 0;
    virtual void SetResState(short state) = 0;
    [[nodiscard]] virtual const std::shared_ptr<const Engine::Asset>& asset() const = 0;
    virtual void SetAsset(std::shared_ptr<const Engine::Asset> asset) = 0;
    // Any other object a kind gives (none for most kinds).
    [[nodiscard]] virtual Engine::Value rawAsset() const = 0;
    [[nodiscard]] virtual float progress() const = 0;

    // --- listeners: a listener added while the resource is ready is called at once instead
    virtual void RegisteResListener(const ResListener& listener) = 0;
    virtual void UnRegisteResListener(const ResListener& listener) = 0;
    virtual void LoaderRegisteListener(const ResListener& listener) = 0;
    // True when the listener was registered (and is now removed).
    virtual bool LoaderUnRegisteListener(const ResListener& listener) = 0;

    // --- loading
    virtual bool UnloadImage(bool flag) = 0;
    virtual bool LoadSync() = 0;
    virtual void LoadAsync() = 0;
    // Names of the resources that must be ready first; empty when none.
    [[nodiscard]] virtual const std::vector<std::string>& GetDependResList() const = 0;
    [[nodiscard]] virtual bool IsDependResLoadFinish() const = 0;
    virtual bool ReleaseRes() = 0;
    virtual void AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) = 0;
    virtual void AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) = 0;

    // --- pool: the owner hands the object over; its kind puts it back into its pool, or
    // frees it when the kind has none.
    static void Recycle(std::unique_ptr<IRes> res) {
        if (IRes* raw = res.get()) raw->Recycle2Cache(std::move(res));
    }

protected:
    // The kind's way back to its pool; self owns this very object.
    virtual void Recycle2Cache(std::unique_ptr<IRes> self) = 0;
};

}  // namespace Halvern
