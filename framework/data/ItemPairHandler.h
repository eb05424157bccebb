#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/ItemPair.h"
#include "framework/data/JsonFieldTable.h"

#include <unordered_map>
#include <vector>

namespace Halvern {

// A saved list of item pairs, each item id at most once, with a lookup by id. Only the
// list a is saved. Lookups search the list itself, so a list replaced by a load is never
// read through a stale index; the lists are a handful of items. Where a damaged save
// repeats an id, the first pair of it counts. Pointers handed out stay valid until the
// next pair is added. A pair handed out for changes is bound to the handler's save, so
// its setters mark the save dirty.
class ItemPairHandler : public DataDirtyHandler {
public:
    // --- lookup
    // Item id to the pair's position in a.
    [[nodiscard]] std::unordered_map<int, int> GetItemMap() const;
    [[nodiscard]] ItemPair* GetItemPair(int id);
    [[nodiscard]] const ItemPair* GetItemPair(int id) const;
    [[nodiscard]] int GetItemCount(int id) const;

    // --- changes
    // The pair of that id (added with count 0 when absent), then its count + n.
    ItemPair& AddItemCount(int id, int n);
    // A new pair with the id and count 0 at the end of the list; marks the save dirty.
    ItemPair& AddItemPair(int id);

    static const JsonFieldTable<ItemPairHandler>& JsonFields();

    std::vector<ItemPair> a;  // the saved pairs
};

}  // namespace Halvern
