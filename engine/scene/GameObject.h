#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ExecutionOrder.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Behaviour;
class Transform;

// A scene object: name, active flag, layer, tag, parent and ordered children, and
// its components, the first of which is always its Transform (or a subclass such
// as a UI rect transform). Owned by the world; created with Create, ended with
// Object::Destroy. Main thread only.
class GameObject final : public Object {
public:
    // --- creation
    // A new active object under parent, or a root of the scene being built (the
    // active scene outside scene building) when parent is null.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a Transform subclass as its transform (UI objects).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    // --- state
    [[nodiscard]] bool IsActiveSelf() const { return m_IsActiveSelf; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    void SetActive(bool isActive);
    [[nodiscard]] int GetLayer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    [[nodiscard]] const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    [[nodiscard]] Transform* GetTransform() const { return m_Transform; }
    // The scene this object's root belongs to.
    [[nodiscard]] Scene GetScene() const;

    // --- hierarchy (also reachable through the Transform)
    [[nodiscard]] GameObject* GetParent() const { return m_Parent; }
    // Refused with an error when parent is this object or one of its descendants.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    [[nodiscard]] int GetChildCount() const { return static_cast<int>(m_Children.size()); }
    [[nodiscard]] GameObject* GetChild(int index) const;  // nullptr (and an error) when out of range
    // Index among the parent's children, or among the scene's roots for a root.
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The descendant at a "/"-separated path of child names ("Box/Title"), or nullptr.
    [[nodiscard]] GameObject* FindChild(std::string_view path) const;

    // --- components
    // Adds a T and returns it. Awake (and OnEnable) run inside this call when the
    // object is active in the hierarchy. Adding a Transform subclass replaces the
    // transform (position, rotation, scale, parent and children are kept).
    template <class T>
    T* AddComponent();
    // The first component that is a T (subclasses count), or nullptr.
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    // This object's or a descendant's (depth first), skipping inactive objects unless asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object's or an ancestor's, skipping inactive objects unless asked.
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;
    [[nodiscard]] int GetComponentCount() const { return static_cast<int>(m_Components.size()); }
    [[nodiscard]] Component* GetComponentAt(int index) const;

    // --- finding
    // An active object of that name among the loaded scenes (roots and nested, the
    // kept-across-loads scene last; objects destroyed this frame are skipped), or
    // nullptr. A name with "/" is a path whose first part may be at any depth.
    static GameObject* Find(std::string_view name);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);

    Component* Attach(std::unique_ptr<Component> component, int executionOrder);
    Transform* AttachTransform(std::unique_ptr<Transform> transform);
    bool CanAttach() const;
    std::vector<GameObject*>& Siblings() const;
    GameObject* FindByParts(const std::vector<std::string_view>& parts, std::size_t first) const;
    template <class T>
    T* FindInChildren(bool includeInactive) const;
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out) const;

    Transform* m_Transform = nullptr;                     // m_Components[0]
    std::vector<std::unique_ptr<Component>> m_Components;  // in adding order
    GameObject* m_Parent = nullptr;
    std::vector<GameObject*> m_Children;  // in sibling order
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    int m_SceneHandle = 0;  // meaningful on roots only
    bool m_IsActiveSelf = true;
    bool m_IsActiveInHierarchy = false;
    std::size_t m_WorldIndex = 0;  // slot in the world's object list
};

// --- templates

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>, "CreateWith takes a Transform type");
    GameObject* go = Create(std::move(name), parent);
    if constexpr (!std::is_same_v<Transform, TTransform>) go->AddComponent<TTransform>();
    return go;
}

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (T* existing = dynamic_cast<T*>(m_Transform)) return existing;
        if (!CanAttach()) return nullptr;
        return static_cast<T*>(AttachTransform(std::make_unique<T>()));
    } else {
        if (!CanAttach()) return nullptr;
        int order = 0;
        if constexpr (std::is_base_of_v<Behaviour, T>) order = ExecutionOrder::Resolve(typeid(T), T::kExecutionOrder);
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component), order);
        return raw;
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_Components) {
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_Components) {
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::FindInChildren(bool includeInactive) const {
    if (!includeInactive && !m_IsActiveInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : m_Children) {
        if (T* t = child->FindInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
    if (!includeInactive && !m_IsActiveInHierarchy) return;
    for (const auto& c : m_Components) {
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (GameObject* child : m_Children) child->CollectInChildren<T>(includeInactive, out);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return FindInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(includeInactive, out);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->m_Parent) {
        if (!includeInactive && !go->m_IsActiveInHierarchy) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return m_GameObject ? m_GameObject->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return m_GameObject ? m_GameObject->GetComponents<T>() : std::vector<T*>{};
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_GameObject ? m_GameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_GameObject ? m_GameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace Engine
