/*
 * Lends out copies of one template and takes them back for reuse. Copies are made ahead at the
 * start and on demand later; resting ones are inactive and listed in `instances`, while those in
 * use are active and absent from it. Taking and returning move a copy between these two states,
 * and Reset relies on the active flag to find what is still out.
 */
#include "game/board/kit/ObjectPool.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/board/kit/PooledObject.h"

#include <algorithm>

namespace Tessan::Core {
namespace {

// A copy going back must not carry a running move or fade into its next use.
void StopTweens(Engine::GameObject& object) {
    Engine::Tweens::Kill(object.GetTransform());
    for (Engine::SpriteRenderer* sprite : object.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        Engine::Tweens::Kill(sprite);
    }
}

}  // namespace

void ObjectPool::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ObjectPool>()
        .Field("tileTemplate", &ObjectPool::tileTemplate)
        .Field("initialSize", &ObjectPool::initialSize);
}

// A copy that cannot be made is skipped, so the pool may start with fewer than initialSize; zero
// or less makes none.
void ObjectPool::Start() {
    for (int i = 0; i < initialSize; ++i) {
        if (Engine::GameObject* copy = CreateInstance()) instances.emplace_back(copy);
    }
}

Engine::GameObject* ObjectPool::CreateInstance() {
    CHECK_OR_RETURN(tileTemplate != nullptr, nullptr, "ObjectPool {0}: no tile template", GetName());
    Engine::Instantiator::Options options;
    options.keepInactive = true;
    Engine::GameObject* copy = Engine::Instantiator::Instantiate(*tileTemplate, GetTransform(), options);
    if (!copy) return nullptr;
    // ReturnObject and Reset recognise the pool's own copies by this link.
    copy->AddComponent<PooledObject>()->pool = this;
    return copy;
}

Engine::GameObject* ObjectPool::GetObject() {
    Engine::GameObject* object = nullptr;
    // References to destroyed copies are popped until a live one turns up. If the last two of
    // three are gone, the first is handed out and the list ends up empty.
    while (!object && !instances.empty()) {
        object = instances.back().Get();  // a copy destroyed elsewhere is dropped
        instances.pop_back();
    }
    if (!object) object = CreateInstance();
    if (object) object->SetActive(true);
    return object;
}

// A linear search, so each return costs more as more copies rest.
bool ObjectPool::IsResting(const Engine::GameObject* object) const {
    return std::any_of(instances.begin(), instances.end(), [object](const auto& ref) { return ref.Get() == object; });
}

// Both refusals come before any change, so a foreign or already resting copy keeps its state.
void ObjectPool::ReturnObject(Engine::GameObject* object) {
    if (!object) return;
    const PooledObject* pooled = object->GetComponent<PooledObject>();
    CHECK_OR_WARN_RETURN_VOID(pooled && pooled->pool.Get() == this, "ObjectPool {0}: {1} is not a copy of this pool",
                              GetName(), object->GetName());
    CHECK_OR_WARN_RETURN_VOID(!IsResting(object), "ObjectPool {0}: {1} is already back in the pool", GetName(),
                              object->GetName());
    StopTweens(*object);
    object->SetActive(false);
    instances.emplace_back(object);
}

void ObjectPool::Reset() {
    Engine::GameObject* root = GetGameObject();
    // The copies are gathered first, since deactivating one runs its callbacks, which could change
    // the child list during the walk.
    std::vector<Engine::GameObject*> live;
    for (int i = 0; i < root->GetChildCount(); ++i) {
        Engine::GameObject* child = root->GetChild(i);
        const PooledObject* pooled = child->GetComponent<PooledObject>();
        if (child->IsActiveSelf() && pooled && pooled->pool.Get() == this) live.push_back(child);
    }
    for (Engine::GameObject* child : live) ReturnObject(child);
}

}  // namespace Tessan::Core
