/*
 * Keeps the name map in step with the hosted components through the actor's add and unfile hooks.
 */
#include "framework/core/AbstractModuleMgr.h"

#include <typeinfo>

namespace Halvern {

IModule* AbstractModuleMgr::GetModule(const std::string& name) const {
    auto it = m_ModuleMgrMap.find(name);
    return it == m_ModuleMgrMap.end() ? nullptr : it->second.module;
}

void AbstractModuleMgr::OnAddCom(ICom* com) {
    auto* module = dynamic_cast<IModule*>(com);
    if (!module) return;
    const std::string& name = Engine::TypeName(typeid(*com));
    // Two classes can share a short name; the second stays hosted but is neither filed nor
    // registered.
    if (m_ModuleMgrMap.contains(name)) {
        Log::e("ModuleMgr Already Add Module:{0}", name);
        return;
    }
    m_ModuleMgrMap.emplace(name, Filed{module, com});
    OnModuleRegister(module);
}

void AbstractModuleMgr::UnfileCom(const ICom* com) {
    // Matched by object, so removing such an unfiled module leaves the first one's entry alone.
    std::erase_if(m_ModuleMgrMap, [com](const auto& entry) { return entry.second.com == com; });
}

}  // namespace Halvern
