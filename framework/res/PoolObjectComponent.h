#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Lets a pooled scene object hear that it went back into its pool's cache (or was
// dropped by a full one), so it can reset itself. Owned by its game object.
class PoolObjectComponent : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    virtual void OnReset2Cache() {}
};

}  // namespace Halvern
