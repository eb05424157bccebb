/*
 * Maps class names to factories in one process-wide table: Add fills it, and Find hands out the
 * stored factory for the caller to run.
 */
#include "framework/core/HandlerRegistry.h"

#include "framework/core/Log.h"

namespace Halvern {

HandlerRegistry& HandlerRegistry::Get() {
    static HandlerRegistry registry;
    return registry;
}

bool HandlerRegistry::Add(std::string fullName, Factory factory) {
    if (fullName.empty() || !factory) {
        Log::e("HandlerRegistry: a class needs a name and a factory");
        return false;
    }
    if (m_Factories.contains(fullName)) {
        // The first registration wins; the later factory is dropped and the stored one stays.
        Log::e("HandlerRegistry: \"{0}\" is already registered", fullName);
        return false;
    }
    m_Factories.emplace(std::move(fullName), std::move(factory));
    return true;
}

// The result points into the map, so it stays usable while other names are added but dangles once
// Remove erases this one.
const HandlerRegistry::Factory* HandlerRegistry::Find(std::string_view fullName) const {
    auto it = m_Factories.find(std::string(fullName));
    return it == m_Factories.end() ? nullptr : &it->second;
}

void HandlerRegistry::Remove(std::string_view fullName) { m_Factories.erase(std::string(fullName)); }

}  // namespace Halvern
