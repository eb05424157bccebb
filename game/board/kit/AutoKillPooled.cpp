/*
 * Adds up game time since the object was last enabled and, once the limit is reached, returns it
 * through its PooledObject; without a pool the object stays.
 */
#include "game/board/kit/AutoKillPooled.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "game/board/kit/ObjectPool.h"
#include "game/board/kit/PooledObject.h"

namespace Tessan::Core {

void AutoKillPooled::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AutoKillPooled>().Field("time", &AutoKillPooled::time);
}

// Looked up once; later reuses only restart the timer.
void AutoKillPooled::Start() { pooledObject = GetComponent<PooledObject>(); }

void AutoKillPooled::Update() {
    accTime += Engine::Time::GetDeltaTime();
    if (accTime < time) return;
    PooledObject* pooled = pooledObject.Get();
    ObjectPool* pool = pooled ? pooled->pool.Get() : nullptr;
    if (pool) pool->ReturnObject(GetGameObject());
}

}  // namespace Tessan::Core
