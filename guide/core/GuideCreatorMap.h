#pragma once

#include "framework/core/Log.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Halvern {

// Class name (exact, case-sensitive) to a creator of a fresh object: the shared shape of
// the guide's three registries. Filled at start-up, before guide tracking starts; never
// emptied. Main thread only.
template <class Pointer>
class GuideCreatorMap {
public:
    using Creator = std::function<Pointer()>;

    // Keeps the first creator of a name; a second one is refused with a warning.
    void RegisterCreator(std::string_view name, Creator creator) {
        if (m_CreatorMap.contains(name)) {
            Log::w("Already Add Creator for :{0}", name);
            return;
        }
        m_CreatorMap.emplace(std::string(name), std::move(creator));
    }
    // A new object of the class registered under the name; null (no log) for an unknown name.
    [[nodiscard]] Pointer Create(std::string_view name) const {
        const auto it = m_CreatorMap.find(name);
        if (it == m_CreatorMap.end() || !it->second) return nullptr;
        return it->second();
    }
    [[nodiscard]] bool Contains(std::string_view name) const { return m_CreatorMap.contains(name); }
    [[nodiscard]] std::size_t Count() const { return m_CreatorMap.size(); }

private:
    std::map<std::string, Creator, std::less<>> m_CreatorMap;
};

}  // namespace Halvern
