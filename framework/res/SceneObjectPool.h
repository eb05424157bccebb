#pragma once

#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Halvern {

class ISceneObjectPoolStrategy;

// Keeps copies of one template scene object for reuse: idle instances wait under a
// hidden container, the strategy decides how they are hidden and shown. Owns its
// container, the idle instances and (when asked to) its template; handed-out instances
// belong to the caller until recycled. Instances are held by handle, so one destroyed
// while idle is dropped without being touched. Main thread only.
class SceneObjectPool {
public:
    static constexpr int kDefaultMaxCount = 10;

    // --- life
    void InitPool(const std::string& poolName, Engine::Transform* parent, Engine::GameObject* templateObject,
                  int maxCount, int initCount, ISceneObjectPoolStrategy* strategy = nullptr);
    // The last recycled live instance, else a new copy; nullptr without template or at the creation limit.
    [[nodiscard]] Engine::GameObject* Allocate();
    // Into the cache; a null or destroyed object is ignored, one that is cached already
    // is reported and ignored, one over the cache limit is destroyed.
    void Recycle(Engine::GameObject* t);
    void RemoveAllObject(bool destroySelf, bool destroyTemplate);

    // --- state
    [[nodiscard]] const std::string& poolName() const { return m_PoolName; }
    [[nodiscard]] int currentCount() const;  // live idle instances
    [[nodiscard]] int maxCacheCount() const { return m_MaxCount; }
    // A lower positive limit destroys the surplus idle instances (latest recycled first).
    void SetMaxCacheCount(int maxCount);
    [[nodiscard]] int maxCreateCount() const { return m_MaxCreateCount; }
    void SetMaxCreateCount(int maxCreateCount) { m_MaxCreateCount = maxCreateCount; }
    [[nodiscard]] int createCount() const { return m_CreateCount; }
    [[nodiscard]] Engine::Transform* root() const { return m_Root.Get(); }

private:
    Engine::GameObject* CreateInstance();
    void DropDeadEntries();
    [[nodiscard]] bool IsCached(const Engine::GameObject* t) const;
    static void ResetToCache(Engine::GameObject* t);

    std::string m_PoolName;
    Engine::Ref<Engine::Transform> m_Root;                  // container of the idle instances
    Engine::Ref<Engine::GameObject> m_Template;             // null until initialised
    int m_MaxCount = kDefaultMaxCount;                      // cache limit; 0 or less: none
    int m_MaxCreateCount = -1;                              // 1 or more limits creations
    ISceneObjectPoolStrategy* m_Strategy = nullptr;         // a singleton strategy, borrowed
    std::vector<Engine::Ref<Engine::GameObject>> m_CacheStack;  // idle instances, back is the top
    int m_CreateCount = 0;                                  // instances ever created; never goes down
};

}  // namespace Halvern
