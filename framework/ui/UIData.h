#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Halvern {

// The registry record of one panel or page: where its template lies, which class its root
// component must have, whether only one instance may be live and how many closed ones are
// kept. Made at start-up and kept by UIDataTable for the whole run; only the short cache
// count changes afterwards. Main thread only.
class UIData {
public:
    // The class identity a record names: &typeid(PanelClass), or nullptr for "any class".
    using ClassType = const std::type_info*;

    // Singleton, cache count 0.
    UIData(int pID, ClassType pType, std::string pName, bool abMode);
    UIData(int pID, ClassType pType, std::string pName, bool singleton, int cacheCount, bool abMode);
    virtual ~UIData() = default;
    UIData(const UIData&) = delete;
    UIData& operator=(const UIData&) = delete;

    // --- record
    [[nodiscard]] const std::string& name() const { return m_Name; }
    [[nodiscard]] int uiID() const { return m_UIID; }
    [[nodiscard]] ClassType panelClassType() const { return m_PanelClassType; }
    // Cache count plus the run-time short cache count.
    [[nodiscard]] int cacheCount() const { return m_CacheCount + m_ShortCacheCount; }
    [[nodiscard]] int shortCacheCount() const { return m_ShortCacheCount; }
    void SetShortCacheCount(int count) { m_ShortCacheCount = count; }
    [[nodiscard]] bool isSingleton() const { return m_IsSingleton; }
    [[nodiscard]] bool isABMode() const { return m_IsABMode; }
    [[nodiscard]] std::string shortName() const { return GenerateShortName(m_Name); }

    // --- paths
    // The resource name the template loads under: the bare name in bundle mode, else the
    // class prefix with the name in place of {0}.
    [[nodiscard]] virtual std::string fullPath() const;
    [[nodiscard]] virtual std::string prefixPath() const { return {}; }

    // In bundle mode the name becomes the bare asset name (no folder, no extension).
    void ProcessNameAsABMode();
    // The text after the last "/", or the whole name.
    [[nodiscard]] static std::string GenerateShortName(std::string_view name);

private:
    std::string m_Name;
    int m_UIID = 0;
    ClassType m_PanelClassType = nullptr;
    int m_CacheCount = 0;
    int m_ShortCacheCount = 0;  // raised and lowered at run time by ShortCachePanel
    bool m_IsSingleton = true;
    bool m_IsABMode = false;    // registered while the table was in bundle mode
};

}  // namespace Halvern
