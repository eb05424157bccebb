#pragma once

#include "engine/assets/FieldInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;
class GameObject;

// The registry's record of one component class: the name templates use, how to
// add one to a game object, its serialised fields and its registered base class,
// whose fields it inherits. Owned by the ComponentRegistry for the whole run;
// records are never freed, so pointers to them stay valid. Main thread only.
class ComponentType {
public:
    ComponentType(std::string name, const std::type_info& type) : m_Name(std::move(name)), m_Type(type) {}

    // --- identity
    [[nodiscard]] const std::string& GetName() const { return m_Name; }
    [[nodiscard]] const std::type_info& GetTypeInfo() const { return m_Type; }
    // The registered base class (fields are inherited from it), or nullptr.
    [[nodiscard]] const ComponentType* GetBase() const;
    // True when this type is other or derives from it through registered bases.
    [[nodiscard]] bool IsA(const ComponentType& other) const;

    // --- creation (false for abstract bases registered only for their fields)
    [[nodiscard]] bool CanCreate() const { return static_cast<bool>(m_Create); }
    // Adds a new component of this type; nullptr when the type can't be created.
    Component* AddTo(GameObject& go) const;

    // --- fields
    // The field of that name on this type or a base, and the type that declared it.
    [[nodiscard]] std::shared_ptr<const FieldInfo> FindField(std::string_view name,
                                                             const ComponentType** declaring = nullptr) const;
    [[nodiscard]] const std::vector<std::shared_ptr<const FieldInfo>>& GetOwnFields() const { return m_Fields; }
    // The component as a pointer to this (declaring) class, for FieldInfo calls; nullptr when it isn't one.
    [[nodiscard]] void* Cast(Component* component) const { return m_Cast ? m_Cast(component) : nullptr; }
    [[nodiscard]] const void* Cast(const Component* component) const {
        return Cast(const_cast<Component*>(component));
    }
    // Every type from the root base down to this one.
    [[nodiscard]] std::vector<const ComponentType*> GetChain() const;

private:
    friend class ComponentRegistry;
    template <class T>
    friend class ComponentTypeBuilder;
    void AddField(FieldInfo info);  // refuses reserved and repeated names

    std::string m_Name;
    const std::type_info& m_Type;
    const std::type_info* m_BaseType = nullptr;  // resolved through the registry when asked
    std::function<Component*(GameObject&)> m_Create;
    std::function<void*(Component*)> m_Cast;
    std::vector<std::shared_ptr<const FieldInfo>> m_Fields;  // own fields, in registration order
};

}  // namespace Engine
