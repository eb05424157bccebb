/*
 * Hands out instance ids, keeps the liveness flag that handles read, and passes destruction and
 * keep-across-loads requests on to the world.
 */
#include "engine/scene/Object.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <atomic>

namespace Engine {
namespace {

int NextInstanceId() {
    static std::atomic<int> next{1};  // process-wide; ids are never reused, not even by World::Reset
    // Relaxed order is enough, since only uniqueness matters.
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Object::Object() : m_Life(std::make_shared<ObjectLife>()) { m_Life->instanceId = NextInstanceId(); }

// Refs share ownership of the flag, so they can still read it afterwards.
Object::~Object() { m_Life->isAlive = false; }

void Object::Destroy(Object* obj, float delaySeconds) { World::Get().RequestDestroy(obj, delaySeconds); }

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    World::Get().TearDown(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    auto* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        // A component stands for its game object.
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->GetGameObject();
    }
    World::Get().KeepAcrossLoads(go);
}

}  // namespace Engine
