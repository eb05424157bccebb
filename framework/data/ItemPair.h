#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"

namespace Halvern {

// An item id with a count, saved inside the record that holds it. The member names a
// and b are the keys of the saved JSON. Every setter marks the save dirty.
class ItemPair : public DataDirtyHandler {
public:
    ItemPair() = default;
    ItemPair(int id, int count) : a(id), b(count) {}

    [[nodiscard]] int GetItemID() const { return a; }
    void SetItemID(int id) {
        a = id;
        SetDataDirty();
    }
    [[nodiscard]] int GetItemCount() const { return b; }
    void SetItemCount(int n) {
        b = n;
        SetDataDirty();
    }
    void AddItemCount(int n) {
        b += n;
        SetDataDirty();
    }
    [[nodiscard]] bool GetIsEmpty() const { return b <= 0; }

    static const JsonFieldTable<ItemPair>& JsonFields();

    int a = 0;  // item id
    int b = 0;  // item count
};

}  // namespace Halvern
