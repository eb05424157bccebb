/*
 * Keeps the counters in a saved list, with an unsaved index from id to position that is built from
 * it. Positions survive the list's growth, but removing or reordering counters would need
 * InitDatas again.
 */
#include "game/save/PropSaveDatas.h"

namespace Fenmark::Game {

const Halvern::JsonFieldTable<PropSaveDatas>& PropSaveDatas::JsonFields() {
    static const Halvern::JsonFieldTable<PropSaveDatas> table{
        HALVERN_JSON_FIELD(PropSaveDatas, saveDatas),
    };
    return table;
}

void PropSaveDatas::InitDatas() {
    m_DataMap.clear();
    for (std::size_t i = 0; i < saveDatas.size(); ++i) {
        BindDirtyChild(saveDatas[i]);
        // try_emplace leaves an existing entry as it is, so the first of two equal ids wins.
        m_DataMap.try_emplace(saveDatas[i].id, i);
    }
    m_IsIndexed = true;
}

PropSaveData& PropSaveDatas::GetPropSaveData(int id) {
    if (!m_IsIndexed) InitDatas();
    if (const auto it = m_DataMap.find(id); it != m_DataMap.end()) return saveDatas[it->second];
    // Growth can move the whole list, so references handed out earlier must not be used after a
    // new id is added.
    PropSaveData& counter = saveDatas.emplace_back();
    counter.id = id;
    BindDirtyChild(counter);
    m_DataMap.emplace(id, saveDatas.size() - 1);
    SetDataDirty();
    return counter;
}

const PropSaveData* PropSaveDatas::FindPropSaveData(int id) const {
    if (m_IsIndexed) {
        const auto it = m_DataMap.find(id);
        return it == m_DataMap.end() ? nullptr : &saveDatas[it->second];
    }
    // Without an index, a scan from the front finds the same first counter the index would.
    for (const PropSaveData& counter : saveDatas) {
        if (counter.id == id) return &counter;
    }
    return nullptr;
}

int PropSaveDatas::GetNum(int id) const {
    const PropSaveData* counter = FindPropSaveData(id);
    return counter ? counter->num : 0;
}

}  // namespace Fenmark::Game
