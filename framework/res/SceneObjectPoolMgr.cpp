/*
 * Hands the default group's calls on to one lazily made SceneObjectPoolGroup, and builds separate
 * pools and groups under the same transform. Those separate ones are not registered anywhere here,
 * so the name-based calls cannot reach them.
 */
#include "framework/res/SceneObjectPoolMgr.h"

#include "engine/scene/GameObject.h"
#include "framework/res/SceneObjectPool.h"
#include "framework/res/SceneObjectPoolGroup.h"

namespace Halvern {

// Both are defaulted here, where the group type held by m_Group is complete.
SceneObjectPoolMgr::SceneObjectPoolMgr() = default;
SceneObjectPoolMgr::~SceneObjectPoolMgr() = default;

// The call is made for its side effect: it creates the default group at singleton start.
void SceneObjectPoolMgr::OnSingletonInit() { Group(); }

SceneObjectPoolGroup& SceneObjectPoolMgr::Group() {
    // A manager added to an object by hand never had its singleton start.
    if (!m_Group) m_Group = std::make_unique<SceneObjectPoolGroup>(GetTransform());
    return *m_Group;
}

std::unique_ptr<SceneObjectPoolGroup> SceneObjectPoolMgr::CreatePoolGroup(ISceneObjectPoolStrategy* strategy) {
    return std::make_unique<SceneObjectPoolGroup>(GetTransform(), strategy);
}

// The name is not checked against the default group. To make such a pool reachable by name, move
// it into a group with that group's AddPool.
std::unique_ptr<SceneObjectPool> SceneObjectPoolMgr::CreatePool(const std::string& poolName,
                                                                Engine::GameObject* templateObject, int maxCount,
                                                                int initCount, ISceneObjectPoolStrategy* strategy) {
    auto pool = std::make_unique<SceneObjectPool>();
    pool->InitPool(poolName, GetTransform(), templateObject, maxCount, initCount, strategy);
    return pool;
}

void SceneObjectPoolMgr::AddPool(const std::string& poolName, Engine::GameObject* templateObject, int maxCount,
                                 int initCount) {
    Group().AddPool(poolName, templateObject, maxCount, initCount);
}

void SceneObjectPoolMgr::RemovePool(const std::string& poolName, bool destroyTemplate) {
    Group().RemovePool(poolName, destroyTemplate);
}

// Empties the group but keeps it, so pools can be added again afterwards.
void SceneObjectPoolMgr::RemoveAllPool(bool destroyTemplate) { Group().RemoveAllPool(destroyTemplate); }

Engine::GameObject* SceneObjectPoolMgr::Allocate(const std::string& poolName) { return Group().Allocate(poolName); }

void SceneObjectPoolMgr::Recycle(const std::string& poolName, Engine::GameObject* obj) {
    Group().Recycle(poolName, obj);
}

void SceneObjectPoolMgr::Recycle(Engine::GameObject* obj) { Group().Recycle(obj); }

}  // namespace Halvern
