/*
 * Builds a registry record and derives the path its template loads under. In bundle mode the
 * constructor cuts the name down to the bare asset name and fullPath returns it unchanged;
 * otherwise fullPath formats the name into the prefix that a subclass supplies.
 */
#include "framework/ui/UIData.h"

#include "engine/base/Format.h"
#include "framework/data/PathHelper.h"

namespace Halvern {

UIData::UIData(int pID, ClassType pType, std::string pName, bool abMode)
    : UIData(pID, pType, std::move(pName), true, 0, abMode) {}

UIData::UIData(int pID, ClassType pType, std::string pName, bool singleton, int cacheCount, bool abMode)
    : m_Name(std::move(pName)),
      m_UIID(pID),
      m_PanelClassType(pType),
      m_CacheCount(cacheCount),
      m_IsSingleton(singleton),
      m_IsABMode(abMode) {
    ProcessNameAsABMode();
}

std::string UIData::fullPath() const {
    if (m_IsABMode) return m_Name;
    const std::string prefix = prefixPath();
    // The base class has an empty prefix, so a plain UIData outside bundle mode has no path.
    if (prefix.empty()) return {};
    return Engine::Format(prefix, m_Name);
}

void UIData::ProcessNameAsABMode() {
    if (m_IsABMode) m_Name = PathHelper::FullAssetPath2Name(m_Name);
}

std::string UIData::GenerateShortName(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return std::string(name);
    // Starts after the slash; a name ending in one gives an empty string.
    return std::string(name.substr(slash + 1));
}

}  // namespace Halvern
