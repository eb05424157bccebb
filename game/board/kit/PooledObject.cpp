/*
 * Registers the component with its link to the pool, which ObjectPool sets on each new copy.
 */
#include "game/board/kit/PooledObject.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/board/kit/ObjectPool.h"

namespace Tessan::Core {

void PooledObject::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PooledObject>().Field("pool", &PooledObject::pool);
}

}  // namespace Tessan::Core
