/*
 * Changes one item's count and marks it dirty when the change is accepted; a refused call leaves
 * both alone.
 */
#include "game/save/PropSaveData.h"

#include "game/save/SaveCounter.h"

namespace Fenmark::Game {

const Halvern::JsonFieldTable<PropSaveData>& PropSaveData::JsonFields() {
    static const Halvern::JsonFieldTable<PropSaveData> table{
        HALVERN_JSON_FIELD(PropSaveData, id),
        HALVERN_JSON_FIELD(PropSaveData, num),
    };
    return table;
}

bool PropSaveData::Add(int _AddNum) {
    if (_AddNum <= 0) return false;
    num = SaveCounter::Add(num, _AddNum);
    SetDataDirty();
    return true;
}

bool PropSaveData::Use(int _UseNum) {
    // Holding 3, a use of 4 is refused whole, and a use of 3 leaves 0.
    if (_UseNum <= 0 || num < _UseNum) return false;
    num -= _UseNum;
    SetDataDirty();
    return true;
}

}  // namespace Fenmark::Game
