#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

// Something attached to a game object. Created only through GameObject::AddComponent
// and owned by its game object; its name and tag are the game object's. Awake runs
// the first time the object is active in the hierarchy, OnDestroy when the component
// (or its object) is torn down. Main thread only.
class Component : public Object {
public:
    // --- owner
    [[nodiscard]] GameObject* GetGameObject() const { return m_GameObject; }
    [[nodiscard]] Transform* GetTransform() const;
    [[nodiscard]] const std::string& GetName() const override;
    void SetName(std::string name) override;
    [[nodiscard]] const std::string& GetTag() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;
    [[nodiscard]] bool IsAwake() const { return m_IsAwake; }

    // --- siblings (the same as on the game object; defined in GameObject.h)
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;
    // Hooks with empty defaults; overrides need not call the base.
    virtual void Awake() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;
    friend class Behaviour;
    GameObject* m_GameObject = nullptr;  // set before Awake, kept while the memory lives
    bool m_IsAwake = false;
    bool m_IsBehaviour = false;  // saves a dynamic_cast on every activation change
};

}  // namespace Engine
