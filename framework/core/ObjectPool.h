#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "framework/core/CountObserverAble.h"
#include "framework/core/ICacheAble.h"
#include "framework/core/TSingleton.h"

namespace Halvern {

// One pool per element type of reusable plain objects (event buses, registration lists,
// timer items, panel records, resource loaders). Hand-out and cache are last-in first-out
// so the most recently used object is reused first. The pool owns what it caches; what
// it hands out belongs to the caller until it is recycled. Reached as ObjectPool<T>::S();
// main thread only.
template <class T>
    requires std::derived_from<T, ICacheAble> && std::default_initializable<T>
class ObjectPool : public TSingleton<ObjectPool<T>>, public CountObserverAble {
public:
    // --- use
    // Sets the cache limit (0 or less: unlimited) and fills the cache ahead of use, up to
    // initCount objects (capped at a positive limit). Objects made here are not counted as
    // creations.
    void Init(int maxCount, int initCount) {
        if (maxCount > 0) initCount = std::min(initCount, maxCount);
        m_MaxCount = maxCount;
        for (int n = initCount - currentCount(); n > 0; --n) Recycle(std::make_unique<T>());
    }

    // A cached object, else a new one; nullptr when the creation limit forbids a new one.
    [[nodiscard]] std::unique_ptr<T> Allocate() {
        if (!m_CacheStack.empty()) {
            std::unique_ptr<T> t = std::move(m_CacheStack.back());
            m_CacheStack.pop_back();
            t->SetCacheFlag(false);
            return t;
        }
        if (m_MaxCreateCount < 0) return nullptr;
        if (m_MaxCreateCount > 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
        ++m_CreateCount;
        auto t = std::make_unique<T>();
        t->SetCacheFlag(false);
        return t;
    }

    // Takes the object back. True when it was cached; false when it was missing, already
    // cached, or reset and dropped because the cache is full.
    bool Recycle(std::unique_ptr<T> t) {
        if (!t) return false;
        if (t->cacheFlag()) {
            // A second owner of an object this pool already holds (only a caller's fault can
            // make one): the pool's copy stays cached and the stray owner lets go without
            // freeing it. An object cached by no pool is simply refused.
            if (IsCached(t.get())) {
                LOG_E("ObjectPool<{0}>: an object the pool holds came back through a second owner",
                      Engine::TypeName<T>());
                static_cast<void>(t.release());
            }
            return false;
        }
        if (m_MaxCount > 0 && static_cast<int>(m_CacheStack.size()) >= m_MaxCount) {
            t->OnCacheReset();
            return false;
        }
        t->SetCacheFlag(true);
        t->OnCacheReset();
        m_CacheStack.push_back(std::move(t));
        return true;
    }

    // --- limits
    [[nodiscard]] int maxCacheCount() const { return m_MaxCount; }
    // Lowering the limit drops the surplus from the top of the cache (the latest recycled).
    void SetMaxCacheCount(int maxCount) {
        m_MaxCount = maxCount;
        if (maxCount > 0 && static_cast<int>(m_CacheStack.size()) > maxCount) {
            m_CacheStack.resize(static_cast<std::size_t>(maxCount));
        }
    }
    [[nodiscard]] int maxCreateCount() const { return m_MaxCreateCount; }
    // 0: unlimited; negative: never creates.
    void SetMaxCreateCount(int maxCreateCount) { m_MaxCreateCount = maxCreateCount; }
    [[nodiscard]] int createCount() const { return m_CreateCount; }
    [[nodiscard]] int currentCount() const override { return static_cast<int>(m_CacheStack.size()); }

private:
    bool IsCached(const T* t) const {
        return std::any_of(m_CacheStack.begin(), m_CacheStack.end(), [t](const auto& c) { return c.get() == t; });
    }

    int m_MaxCount = 0;                              // cache limit; 0 or less: unlimited
    std::vector<std::unique_ptr<T>> m_CacheStack;    // back is the top
    int m_CreateCount = 0;                           // objects Allocate created over the pool's life
    int m_MaxCreateCount = 0;                        // 0: unlimited; negative: none
};

}  // namespace Halvern
