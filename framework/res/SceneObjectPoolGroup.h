#pragma once

#include "engine/scene/Ref.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Halvern {

class ISceneObjectPoolStrategy;
class SceneObjectPool;

// Scene-object pools by name under one parent, all with the group's strategy (the
// default strategy when none is given). Owns its pools. Main thread only.
class SceneObjectPoolGroup {
public:
    explicit SceneObjectPoolGroup(Engine::Transform* parent, ISceneObjectPoolStrategy* strategy = nullptr);
    ~SceneObjectPoolGroup();

    // --- pools
    [[nodiscard]] bool HasPool(const std::string& name) const;
    void AddPool(const std::string& poolName, Engine::GameObject* templateObject, int maxCount, int initCount);
    // A ready pool under its own name; refused with the same warning when the name is taken.
    void AddPool(std::unique_ptr<SceneObjectPool> pool);
    void RemovePool(const std::string& poolName, bool destroyTemplate);
    void RemoveAllPool(bool destroyTemplate);
    [[nodiscard]] SceneObjectPool* GetPool(const std::string& poolName) const;

    // --- instances
    [[nodiscard]] Engine::GameObject* Allocate(const std::string& poolName);
    void Recycle(const std::string& poolName, Engine::GameObject* obj);
    // Into the pool named like the object (every instance carries its pool's name).
    void Recycle(Engine::GameObject* obj);

private:
    Engine::Ref<Engine::Transform> m_Parent;               // where the pools put their containers
    ISceneObjectPoolStrategy* m_Strategy = nullptr;        // borrowed singleton; null: the default
    std::map<std::string, std::unique_ptr<SceneObjectPool>> m_PoolMap;
};

}  // namespace Halvern
