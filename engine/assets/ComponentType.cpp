/*
 * Answers questions about a component class by walking from its record up through its registered
 * bases. GetBase looks the base up at each step, so a base may register after the classes derived
 * from it. An unregistered base ends the walk.
 */
#include "engine/assets/ComponentType.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace Engine {

const ComponentType* ComponentType::GetBase() const {
    return m_BaseType ? ComponentRegistry::Get().Find(*m_BaseType) : nullptr;
}

bool ComponentType::IsA(const ComponentType& other) const {
    for (const ComponentType* t = this; t; t = t->GetBase()) {
        // Comparing addresses is enough, as the registry keeps one record per class.
        if (t == &other) return true;
    }
    return false;
}

void ComponentType::AddField(FieldInfo info) {
    if (info.name.empty() || info.name == "type" || info.name == "enabled") {
        LOG_E("ComponentRegistry: {0} may not name a field '{1}' (\"type\" and \"enabled\" belong to the template)",
            m_Name, info.name);
        return;
    }
    // The search includes bases registered so far, so a derived class can't reuse an inherited
    // name either.
    if (FindField(info.name)) {
        LOG_E("ComponentRegistry: {0} registers the field '{1}' twice", m_Name, info.name);
        return;
    }
    m_Fields.push_back(std::make_shared<const FieldInfo>(std::move(info)));
}

Component* ComponentType::AddTo(GameObject& go) const { return m_Create ? m_Create(go) : nullptr; }

std::shared_ptr<const FieldInfo> ComponentType::FindField(std::string_view name, const ComponentType** declaring) const {
    for (const ComponentType* t = this; t; t = t->GetBase()) {
        auto it = std::find_if(t->m_Fields.begin(), t->m_Fields.end(),
                               [name](const auto& field) { return field->name == name; });
        if (it != t->m_Fields.end()) {
            if (declaring) *declaring = t;
            // The shared pointer keeps the field alive for its holder even if registering again
            // clears m_Fields.
            return *it;
        }
    }
    return nullptr;
}

std::vector<const ComponentType*> ComponentType::GetChain() const {
    std::vector<const ComponentType*> chain;
    for (const ComponentType* t = this; t; t = t->GetBase()) chain.push_back(t);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

}  // namespace Engine
