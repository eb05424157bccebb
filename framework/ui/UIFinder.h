#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/Log.h"

namespace Halvern {

// Children of a UI object and their components by "/"-separated path, with an error line
// naming the path when a child is missing. Stateless; main thread only.
class UIFinder {
public:
    UIFinder() = delete;

    // The component T on the child at name below parent; nullptr (logged) when the child is
    // missing, nullptr (quietly) when it has no T.
    template <class T>
    static T* Find(Engine::GameObject* parent, std::string_view name) {
        return parent ? Find<T>(parent->GetTransform(), name) : nullptr;
    }
    template <class T>
    static T* Find(Engine::Transform* parent, std::string_view name) {
        if (!parent) return nullptr;
        Engine::Transform* child = parent->Find(name);
        if (!child) {
            Log::e("Error Not Find Compoment:{0}", name);
            return nullptr;
        }
        return child->GetComponent<T>();
    }
    // The child at name below parent; a null parent gives nullptr without a log.
    static Engine::Transform* FindTransform(Engine::Transform* parent, std::string_view name);
    // T on the node at nodeName below the child at childName.
    template <class T>
    static T* FindInChild(Engine::GameObject* parent, std::string_view childName, std::string_view nodeName) {
        return parent ? FindInChild<T>(parent->GetTransform(), childName, nodeName) : nullptr;
    }
    template <class T>
    static T* FindInChild(Engine::Transform* parent, std::string_view childName, std::string_view nodeName) {
        Engine::Transform* child = FindTransform(parent, childName);
        if (!child) return nullptr;
        Engine::Transform* node = child->Find(nodeName);
        if (!node) {
            Log::e("Error Not Find Compoment:{0}", nodeName);
            return nullptr;
        }
        return node->GetComponent<T>();
    }
    // The first T on the child at childName or below it.
    template <class T>
    static T* FindInChildChildren(Engine::Transform* parent, std::string_view childName, bool includeInactive) {
        Engine::Transform* child = FindTransform(parent, childName);
        if (!child) {
            Log::e("Error Not Find:{0}", childName);
            return nullptr;
        }
        return child->GetGameObject()->GetComponentInChildren<T>(includeInactive);
    }
};

}  // namespace Halvern
