/*
 * Keeps a name-to-pool map and forwards each allocation or recycle to the pool found there. Names
 * are unique within a group: both AddPool overloads refuse a name already taken. Instances find
 * their way back by object name, which the pool sets on creation.
 */
#include "framework/res/SceneObjectPoolGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/Log.h"
#include "framework/res/SceneObjectPool.h"

namespace Halvern {

// A null strategy is stored as it is; InitPool replaces it with the default one.
SceneObjectPoolGroup::SceneObjectPoolGroup(Engine::Transform* parent, ISceneObjectPoolStrategy* strategy)
    : m_Parent(parent), m_Strategy(strategy) {}

// Defined here because destroying the map needs the complete SceneObjectPool type, which the
// header only declares.
SceneObjectPoolGroup::~SceneObjectPoolGroup() = default;

bool SceneObjectPoolGroup::HasPool(const std::string& name) const { return m_PoolMap.contains(name); }

void SceneObjectPoolGroup::AddPool(const std::string& poolName, Engine::GameObject* templateObject, int maxCount,
                                   int initCount) {
    if (HasPool(poolName)) {
        LOG_W("SceneObjectPool is already initialised: {0}", poolName);
        return;
    }
    auto pool = std::make_unique<SceneObjectPool>();
    pool->InitPool(poolName, m_Parent.Get(), templateObject, maxCount, initCount, m_Strategy);
    m_PoolMap.emplace(poolName, std::move(pool));
}

void SceneObjectPoolGroup::AddPool(std::unique_ptr<SceneObjectPool> pool) {
    if (!pool) return;
    if (HasPool(pool->poolName())) {
        LOG_W("SceneObjectPool is already initialised: {0}", pool->poolName());
        return;
    }
    // The key is copied out first, so it does not refer into the pool while ownership moves in the
    // same call.
    std::string name = pool->poolName();
    m_PoolMap.emplace(std::move(name), std::move(pool));
}

void SceneObjectPoolGroup::RemovePool(const std::string& poolName, bool destroyTemplate) {
    auto it = m_PoolMap.find(poolName);
    if (it == m_PoolMap.end()) return;
    // Must precede the erase: the pool has no destructor of its own that destroys its container
    // and idle instances.
    it->second->RemoveAllObject(true, destroyTemplate);
    m_PoolMap.erase(it);
}

void SceneObjectPoolGroup::RemoveAllPool(bool destroyTemplate) {
    for (auto& [name, pool] : m_PoolMap) pool->RemoveAllObject(true, destroyTemplate);
    m_PoolMap.clear();
}

// The pointer is borrowed and valid only until the pool is removed from the group.
SceneObjectPool* SceneObjectPoolGroup::GetPool(const std::string& poolName) const {
    auto it = m_PoolMap.find(poolName);
    return it == m_PoolMap.end() ? nullptr : it->second.get();
}

Engine::GameObject* SceneObjectPoolGroup::Allocate(const std::string& poolName) {
    SceneObjectPool* pool = GetPool(poolName);
    if (!pool) {
        LOG_E("Allocate Not Find Pool:{0}", poolName);
        return nullptr;
    }
    return pool->Allocate();
}

void SceneObjectPoolGroup::Recycle(const std::string& poolName, Engine::GameObject* obj) {
    SceneObjectPool* pool = GetPool(poolName);
    if (!pool) {
        LOG_E("Recycle Not Find Pool:{0}", poolName);
        return;
    }
    pool->Recycle(obj);
}

void SceneObjectPoolGroup::Recycle(Engine::GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    // An instance renamed by its user is looked up under the new name, so it misses its pool. Such
    // objects need the overload that takes the pool name.
    Recycle(obj->GetName(), obj);
}

}  // namespace Halvern
