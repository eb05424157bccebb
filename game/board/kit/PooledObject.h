#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Tessan::Core {

class ObjectPool;

// Added by a pool to every instance it makes: names the pool it goes back to.
// Owned by its object; main thread only.
class PooledObject : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    Engine::Ref<ObjectPool> pool;
};

}  // namespace Tessan::Core
