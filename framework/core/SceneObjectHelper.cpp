/*
 * Resolves a path one name at a time, each found or newly created object becoming the parent for
 * the next lookup.
 */
#include "framework/core/SceneObjectHelper.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Halvern {

namespace {

// A direct child by name, inactive ones included; a child on its way out does not count.
Engine::GameObject* FindChildByName(const Engine::GameObject* parent, std::string_view name) {
    for (int i = 0; i < parent->GetChildCount(); ++i) {
        Engine::GameObject* child = parent->GetChild(i);
        if (child && !child->IsDestroyRequested() && child->GetName() == name) return child;
    }
    return nullptr;
}

}  // namespace

Engine::GameObject* SceneObjectHelper::FindSceneObject(std::string_view path, bool build, bool dontDestroy) {
    Engine::GameObject* current = nullptr;
    bool isFirst = true;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view name = path.substr(begin, end - begin);
        // Advances before the empty-name check, or "a//b" would loop forever. After the last name
        // begin is size + 1, which ends the loop.
        begin = end + 1;
        if (name.empty()) continue;

        Engine::GameObject* found = current ? FindChildByName(current, name) : Engine::GameObject::Find(name);
        if (!found && build) {
            found = Engine::GameObject::Create(std::string(name), current ? current->GetTransform() : nullptr);
            // Marks only a newly created first object; in "a/b" with "a" already there, building
            // "b" leaves dontDestroy without effect.
            if (isFirst && dontDestroy) Engine::Object::DontDestroyOnLoad(found);
        }
        if (!found) return nullptr;
        current = found;
        isFirst = false;
    }
    // Still null when the path held no names, as with "" or "/".
    return current;
}

}  // namespace Halvern
