#pragma once

#include "framework/data/IDataClass.h"
#include "framework/data/JsonFieldTable.h"
#include "game/save/PropSaveData.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Fenmark::Game {

// The player's item counters, one per item id, in the order they were first needed. A
// sub-record of the save; main thread.
class PropSaveDatas : public Halvern::IDataClass {
public:
    std::vector<PropSaveData> saveDatas;

    // --- set-up (every load)
    // Binds every counter to the save and indexes them by id: of two counters with one id
    // the first is the one counted, the other stays in the list untouched.
    void InitDatas();

    // --- counters
    // The counter of the id, made with a count of 0 when there is none yet.
    PropSaveData& GetPropSaveData(int id);
    // The counter of the id, or nullptr; never makes one.
    [[nodiscard]] const PropSaveData* FindPropSaveData(int id) const;
    // The count held of the id (0 without a counter).
    [[nodiscard]] int GetNum(int id) const;

    static const Halvern::JsonFieldTable<PropSaveDatas>& JsonFields();

private:
    std::unordered_map<int, std::size_t> m_DataMap;  // item id -> position in saveDatas
    bool m_IsIndexed = false;                        // m_DataMap follows saveDatas
};

}  // namespace Fenmark::Game
