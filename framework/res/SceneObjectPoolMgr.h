#pragma once

#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Halvern {

class ISceneObjectPoolStrategy;
class SceneObjectPool;
class SceneObjectPoolGroup;

// The scene-object pool service: a default group of pools under its own object, and
// standalone pools and groups it makes for callers (who then own them). Main thread only.
class SceneObjectPoolMgr : public TComponentSingleton<SceneObjectPoolMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kSceneObjectPoolMgr;  // "[Tools]/PoolMgr"

    SceneObjectPoolMgr();
    ~SceneObjectPoolMgr() override;

    // --- pools for callers
    [[nodiscard]] std::unique_ptr<SceneObjectPoolGroup> CreatePoolGroup(ISceneObjectPoolStrategy* strategy = nullptr);
    [[nodiscard]] std::unique_ptr<SceneObjectPool> CreatePool(const std::string& poolName,
                                                              Engine::GameObject* templateObject, int maxCount,
                                                              int initCount, ISceneObjectPoolStrategy* strategy = nullptr);

    // --- the default group
    [[nodiscard]] SceneObjectPoolGroup* group() { return &Group(); }
    void AddPool(const std::string& poolName, Engine::GameObject* templateObject, int maxCount, int initCount);
    void RemovePool(const std::string& poolName, bool destroyTemplate);
    void RemoveAllPool(bool destroyTemplate);
    [[nodiscard]] Engine::GameObject* Allocate(const std::string& poolName);
    void Recycle(const std::string& poolName, Engine::GameObject* obj);
    void Recycle(Engine::GameObject* obj);

protected:
    void OnSingletonInit() override;

private:
    SceneObjectPoolGroup& Group();

    std::unique_ptr<SceneObjectPoolGroup> m_Group;  // pools under this object, default strategy
};

}  // namespace Halvern
