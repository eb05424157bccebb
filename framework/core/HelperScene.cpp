/*
 * Carries out pose, parent, layer, shader and collider changes on scene objects, and searches
 * their hierarchy by name. The two name searches recurse here through the child transforms, while
 * reset, layer and collider work goes to CustomExtensions after the null test. Nothing is kept
 * between calls, so results depend only on the arguments and the current scene.
 */
#include "framework/core/CustomExtensions.h"
#include "framework/core/Helper.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Halvern {

// The scene-object helpers; the layer, collider and search walks are the extensions' own.

void Helper::SetLocalPosition(Engine::Transform* transform, const Engine::Vector3& position) {
    if (transform) transform->SetLocalPosition(position);
}

void Helper::SetParent(Engine::Transform* child, Engine::Transform* parent) {
    // Only the child is tested; a null parent is passed on as it is.
    if (child) child->SetParent(parent, false);
}

void Helper::ResetTransform(Engine::Transform* transform) {
    if (transform) CustomExtensions::ResetTrs(*transform->GetGameObject());
}

void Helper::DestroyChildren(Engine::Transform* transform) {
    if (!transform) return;
    // Runs from the last child down, so the indices still to come stay valid even if a child
    // leaves the list during the loop.
    for (int i = transform->GetChildCount() - 1; i >= 0; --i) Engine::Object::Destroy(transform->GetChild(i)->GetGameObject());
}

bool Helper::IsMyChild(const Engine::Transform* parent, const Engine::Transform* node) {
    // The inequality test keeps the parent itself out, whatever IsChildOf answers for equal
    // transforms.
    return parent && node && node != parent && node->IsChildOf(parent);
}

Engine::Transform* Helper::FindChildRecursively(const Engine::Transform* transform, std::string_view name) {
    if (!transform) return nullptr;
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        Engine::Transform* child = transform->GetChild(i);
        // The child is tested before its subtree, and that subtree before the next sibling: with
        // children A (holding X) and X, a search for "X" returns the one under A. The starting
        // transform's own name is not tested.
        if (child->GetGameObject()->GetName() == name) return child;
        if (Engine::Transform* found = FindChildRecursively(child, name)) return found;
    }
    return nullptr;
}

namespace {

void CollectByName(const Engine::Transform& transform, std::string_view name, std::vector<Engine::Transform*>& out) {
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        Engine::Transform* child = transform.GetChild(i);
        if (child->GetGameObject()->GetName() == name) out.push_back(child);
        // Descends into a matching child too, so matches nested under matches are also collected.
        CollectByName(*child, name, out);
    }
}

}  // namespace

std::vector<Engine::Transform*> Helper::FindChildrenRecursively(const Engine::Transform* transform, std::string_view name) {
    std::vector<Engine::Transform*> found;
    if (transform) CollectByName(*transform, name, found);
    return found;
}

bool Helper::PassLayer(int layer, int layerMask) {
    // The range test must come first, as shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. Layer 3 gives bit 8, so mask 12 passes and mask 4 does not.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

void Helper::SetLayerRecursively(Engine::GameObject* object, int layer) {
    if (object) CustomExtensions::SetAllLayer(*object, layer);
}

void Helper::SwitchLayerRecursively(Engine::GameObject* object, int from, int to) {
    if (!object) return;
    CustomExtensions::IterateSceneObject(*object, [from, to](Engine::GameObject& go) {
        if (go.GetLayer() == from) go.SetLayer(to);
    });
}

void Helper::SetShaderRecursively(Engine::GameObject* object, const std::string& shaderName) {
    if (!object) return;
    for (Engine::Renderer* renderer : object->GetComponentsInChildren<Engine::Renderer>(true)) {
        // A renderer without a material is skipped.
        if (const auto& material = renderer->GetMaterial()) material->SetShaderName(shaderName);
    }
}

void Helper::SetCollider(Engine::GameObject* object, bool enabled) {
    if (object) CustomExtensions::SetColliderEnable(*object, enabled);
}

}  // namespace Halvern
