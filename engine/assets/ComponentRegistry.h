#pragma once

#include "engine/assets/ComponentType.h"
#include "engine/assets/ComponentTypeBuilder.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

// Component classes by the name templates give them: how to add one and which of
// its fields a template may set. One process-wide registry, filled at start-up
// before the first template loads. Main thread only.
//
// How a class registers. Registration is explicit, never a static initialiser:
// the layers are static libraries, and the linker leaves out any object file
// nothing refers to, which would silently drop the registration of a component
// only templates use. So each class declares one function
//   static void RegisterComponent(Engine::ComponentRegistry& registry);
// defined in its own .cpp with its fields:
//   void MsgBoxPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
//       registry.Add<MsgBoxPanel>().Base<AbstractAnimPanel>()
//           .Field("m_Title", &MsgBoxPanel::m_Title)
//           .Field("m_OkButton", &MsgBoxPanel::m_OkButton);
//   }
// (a static member, so it reaches private fields); each module lists its classes
// in one entry (RegisterUiComponents, RegisterFrameworkUiComponents, ...), and each
// layer has one entry calling those of its modules, which the game's start-up, the
// template checker and the test fixtures call. A class missing from its module's
// entry shows up as an unknown component in the template check of the build.
// Registering again is harmless: the same class under the same name starts its
// field list afresh.
class ComponentRegistry {
public:
    static ComponentRegistry& Get();

    // --- registration
    // Registers T under name (its short class name by default). A name taken by
    // another class, or a class registered under another name, is refused with an
    // error; the returned builder then writes nowhere.
    template <class T>
    ComponentTypeBuilder<T> Add(std::string name = {}) {
        static_assert(std::is_base_of_v<Component, T>, "ComponentRegistry::Add takes a component class");
        if (name.empty()) name = TypeName<T>();
        return ComponentTypeBuilder<T>(AddType(std::move(name), typeid(T)));
    }
    // Calls T::RegisterComponent(*this): the usual line of a module's entry.
    template <class T>
    void Register() {
        T::RegisterComponent(*this);
    }

    // --- look-up
    [[nodiscard]] const ComponentType* Find(std::string_view name) const;
    [[nodiscard]] const ComponentType* Find(const std::type_info& type) const;
    // The record of the component's own class (not a base), or nullptr.
    [[nodiscard]] const ComponentType* FindFor(const Component& component) const;
    [[nodiscard]] std::vector<std::string> GetNames() const;  // sorted

private:
    ComponentRegistry() = default;
    ComponentType* AddType(std::string name, const std::type_info& type);

    std::vector<std::unique_ptr<ComponentType>> m_Types;  // never freed: templates point at them
    std::unordered_map<std::string, ComponentType*> m_ByName;
    std::unordered_map<std::type_index, ComponentType*> m_ByType;
};

}  // namespace Engine
