#pragma once

namespace Engine {
class GameObject;
}

namespace Halvern {

// How a scene-object pool hides its idle instances and shows the ones it hands out.
// Strategies are stateless singletons the pools borrow. Main thread only.
class ISceneObjectPoolStrategy {
public:
    virtual ~ISceneObjectPoolStrategy() = default;
    // Once, on the pool's new container object.
    virtual void ProcessContainer(Engine::GameObject* container) = 0;
    // On every instance handed out.
    virtual void OnAllocate(Engine::GameObject* result) = 0;
    // On every instance put into the cache.
    virtual void OnRecycle(Engine::GameObject* result) = 0;
};

}  // namespace Halvern
