#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Tessan::Core {

class PooledObject;

// Gives its object back to its pool `time` seconds (game time) after the object was
// taken: a break burst returns itself. Owned by its object; main thread only.
class AutoKillPooled : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    float time = 2.f;
    Engine::Ref<PooledObject> pooledObject;
    float accTime = 0.f;

protected:
    void OnEnable() override { accTime = 0.f; }
    void Start() override;
    void Update() override;
};

}  // namespace Tessan::Core
