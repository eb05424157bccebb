#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/IntKey.h"
#include "framework/ui/PageData.h"
#include "framework/ui/PanelData.h"
#include "framework/ui/UIData.h"

namespace Halvern {

// The process-wide panel and page registry, keyed by UI id (any integer-backed id
// enumeration) and by short name. Filled at start-up before the first panel opens;
// records are never removed or replaced. Main thread only.
class UIDataTable {
public:
    UIDataTable() = delete;

    // --- registration
    // Records added from now on are in bundle mode (bare asset names) or not.
    static void SetABMode(bool abMode) { s_IsABMode = abMode; }
    [[nodiscard]] static bool isABMode() { return s_IsABMode; }
    template <IntKey T>
    static void AddPanelData(T uiID, UIData::ClassType pType, std::string pName, bool singleton, int cacheCount) {
        Add(std::make_unique<PanelData>(ToIntKey(uiID), pType, std::move(pName), singleton, cacheCount, s_IsABMode));
    }
    template <IntKey T>
    static void AddPageData(T uiID, UIData::ClassType pType, std::string pName) {
        Add(std::make_unique<PageData>(ToIntKey(uiID), pType, std::move(pName), s_IsABMode));
    }
    // Null is ignored; a second record under a taken id is dropped with a warning.
    static void Add(std::unique_ptr<UIData> data);

    // --- look-up
    template <IntKey T>
    [[nodiscard]] static UIData* Get(T uiID) {
        return GetByID(ToIntKey(uiID));
    }
    // By short name (the last path part, or the bare asset name in bundle mode).
    [[nodiscard]] static UIData* Get(std::string_view name);
    // The id of the record with that short name, or -1.
    [[nodiscard]] static int PanelName2UIID(std::string_view name);

    // Forgets every record and leaves bundle mode (tests only).
    static void ResetForTest();

private:
    [[nodiscard]] static UIData* GetByID(int uiID);

    static inline std::unordered_map<int, std::unique_ptr<UIData>> m_UIDataMap;  // owns the records
    static inline std::unordered_map<std::string, UIData*> m_UINameDataMap;       // by short name
    static inline bool s_IsABMode = false;
};

}  // namespace Halvern
