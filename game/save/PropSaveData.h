#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"

namespace Fenmark::Game {

// The count the player holds of one item. Part of the item record; main thread.
class PropSaveData : public Halvern::DataDirtyHandler {
public:
    int id = 0;   // the item id
    int num = 0;  // the count held

    // False for a count of 0 or less; sums stop at the largest 32-bit value.
    bool Add(int _AddNum);
    // False for a count of 0 or less or more than is held (nothing is spent then).
    bool Use(int _UseNum);

    static const Halvern::JsonFieldTable<PropSaveData>& JsonFields();
};

}  // namespace Fenmark::Game
