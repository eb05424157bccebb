/*
 * Looks up and changes item counts by scanning the list that is itself the saved data.
 * AddItemCount goes through the non-const GetItemPair, which binds the pair it finds, and turns to
 * AddItemPair on a miss.
 */
#include "framework/data/ItemPairHandler.h"

#include <algorithm>

namespace Halvern {

std::unordered_map<int, int> ItemPairHandler::GetItemMap() const {
    std::unordered_map<int, int> map;
    // Runs backwards so that the first pair of a repeated id is written last and wins: ids 5, 7, 5
    // give 5 at 0 and 7 at 1.
    for (int i = static_cast<int>(a.size()) - 1; i >= 0; --i) map[a[static_cast<size_t>(i)].a] = i;
    return map;
}

ItemPair* ItemPairHandler::GetItemPair(int id) {
    // The cast is sound because this object is not const here.
    auto* pair = const_cast<ItemPair*>(static_cast<const ItemPairHandler*>(this)->GetItemPair(id));
    if (pair) BindDirtyChild(*pair);  // pairs put into the list by a load or by hand
    return pair;
}

const ItemPair* ItemPairHandler::GetItemPair(int id) const {
    auto it = std::find_if(a.begin(), a.end(), [id](const ItemPair& pair) { return pair.a == id; });
    return it == a.end() ? nullptr : &*it;
}

int ItemPairHandler::GetItemCount(int id) const {
    const ItemPair* pair = GetItemPair(id);
    // An absent id counts as 0 and is not added.
    return pair ? pair->GetItemCount() : 0;
}

ItemPair& ItemPairHandler::AddItemCount(int id, int n) {
    ItemPair* pair = GetItemPair(id);
    ItemPair& target = pair ? *pair : AddItemPair(id);
    target.AddItemCount(n);
    return target;
}

ItemPair& ItemPairHandler::AddItemPair(int id) {
    ItemPair& pair = a.emplace_back(id, 0);
    BindDirtyChild(pair);
    pair.SetDataDirty();
    SetDataDirty();
    return pair;
}

const JsonFieldTable<ItemPairHandler>& ItemPairHandler::JsonFields() {
    static const JsonFieldTable<ItemPairHandler> table{
        HALVERN_JSON_FIELD(ItemPairHandler, a),
    };
    return table;
}

}  // namespace Halvern
