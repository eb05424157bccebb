/*
 * Keeps two maps over the same records: the id map owns them and the name map points at them. Add
 * fills both, and a pointer from a look-up stays valid until ResetForTest destroys the records.
 */
#include "framework/ui/UIDataTable.h"

#include "framework/core/Log.h"

namespace Halvern {

void UIDataTable::Add(std::unique_ptr<UIData> data) {
    if (!data) return;
    const int id = data->uiID();
    if (m_UIDataMap.contains(id)) {
        Log::w("Already Add UIData:{0}", id);
        return;
    }
    // Taken before the move below, which leaves data empty; the name map needs the plain pointer.
    UIData* record = data.get();
    m_UIDataMap.emplace(id, std::move(data));
    // Two ids under one short name are not supported: the first keeps the name.
    m_UINameDataMap.emplace(record->shortName(), record);
}

UIData* UIDataTable::GetByID(int uiID) {
    const auto it = m_UIDataMap.find(uiID);
    return it == m_UIDataMap.end() ? nullptr : it->second.get();
}

UIData* UIDataTable::Get(std::string_view name) {
    const auto it = m_UINameDataMap.find(std::string(name));
    return it == m_UINameDataMap.end() ? nullptr : it->second;
}

int UIDataTable::PanelName2UIID(std::string_view name) {
    const UIData* data = Get(name);
    return data ? data->uiID() : -1;
}

void UIDataTable::ResetForTest() {
    // The pointers go before the records they refer to.
    m_UINameDataMap.clear();
    m_UIDataMap.clear();
    s_IsABMode = false;
}

}  // namespace Halvern
