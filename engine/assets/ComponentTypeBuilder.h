#pragma once

#include "engine/assets/ComponentType.h"
#include "engine/assets/FieldBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <type_traits>

namespace Engine {

// Declares one component class to the registry; returned by ComponentRegistry::Add:
//   registry.Add<MsgBoxPanel>()
//       .Base<AbstractAnimPanel>()                   // inherits the base's registered fields
//       .Field("m_Title", &MsgBoxPanel::m_Title)
//       .Field("m_OkButton", &MsgBoxPanel::m_OkButton);
// A builder for a refused registration writes nowhere.
template <class T>
class ComponentTypeBuilder : public FieldBuilder<ComponentTypeBuilder<T>, T> {
public:
    explicit ComponentTypeBuilder(ComponentType* type) : m_Type(type) {
        if (!m_Type) return;
        m_Type->m_Cast = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> &&
                      !std::is_base_of_v<Transform, T>) {
            m_Type->m_Create = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        }
    }

    // The registered class T derives from; register it first or later, it is looked up when used.
    template <class B>
    ComponentTypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() takes a base class of T");
        if (m_Type) m_Type->m_BaseType = &typeid(B);
        return *this;
    }

    // A base class that only lends its fields: templates can't add it on its own.
    ComponentTypeBuilder& BaseOnly() {
        if (m_Type) m_Type->m_Create = nullptr;
        return *this;
    }

    ComponentTypeBuilder& AddField(FieldInfo info);

private:
    ComponentType* m_Type;  // nullptr for a refused registration
};

template <class T>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::AddField(FieldInfo info) {
    if (m_Type) m_Type->AddField(std::move(info));
    return *this;
}

}  // namespace Engine
