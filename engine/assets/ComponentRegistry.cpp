/*
 * Keeps one record per component class and finds it by template name or by C++ type. m_Types owns
 * the records and both maps point into it, so AddType fills all three together. It checks both
 * maps first, which keeps names and classes paired one to one.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Engine {
ComponentRegistry& ComponentRegistry::Get() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType* ComponentRegistry::AddType(std::string name, const std::type_info& type) {
    auto byName = m_ByName.find(name);
    auto byType = m_ByType.find(std::type_index(type));
    ComponentType* existing = byName != m_ByName.end() ? byName->second : nullptr;
    if (existing && existing->GetTypeInfo() != type) {
        LOG_E("ComponentRegistry: '{0}' is already the name of {1}; {2} is not registered",
            name, TypeName(existing->GetTypeInfo()), TypeName(type));
        return nullptr;
    }
    // Here existing is null or already this class, so a different record means the class has
    // another name.
    if (byType != m_ByType.end() && byType->second != existing) {
        LOG_E("ComponentRegistry: {0} is already registered as '{1}'; '{2}' is refused",
            TypeName(type), byType->second->GetName(), name);
        return nullptr;
    }
    if (existing) {
        // The record is reused because templates point at it. Old fields must go, or AddField
        // would refuse them as repeated.
        existing->m_Fields.clear();
        existing->m_BaseType = nullptr;
        return existing;
    }
    m_Types.push_back(std::make_unique<ComponentType>(std::move(name), type));
    ComponentType* added = m_Types.back().get();
    // The name was moved into the record, so it is read back from there.
    m_ByName.emplace(added->GetName(), added);
    m_ByType.emplace(std::type_index(type), added);
    return added;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = m_ByName.find(std::string(name));
    return it == m_ByName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) const {
    auto it = m_ByType.find(std::type_index(type));
    return it == m_ByType.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::FindFor(const Component& component) const { return Find(typeid(component)); }

std::vector<std::string> ComponentRegistry::GetNames() const {
    std::vector<std::string> names;
    names.reserve(m_Types.size());
    for (const auto& type : m_Types) names.push_back(type->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Engine
