#include "framework/data/ItemPairHandler.h"

#include <algorithm>

namespace Halvern {

std::unordered_map<int, int> ItemPairHandler::GetItemMap() const {
    std::unordered_map<int, int> map;
    for (int i = static_cast<int>(a.size()) - 1; i >= 0; --i) map[a[static_cast<size_t>(i)].a] = i;
    return map;
}

ItemPair* ItemPairHandler::GetItemPair(int id) {
    return const_cast<ItemPair*>(static_cast<const ItemPairHandler*>(this)->GetItemPair(id));
}

const ItemPair* ItemPairHandler::GetItemPair(int id) const {
    auto it = std::find_if(a.begin(), a.end(), [id](const ItemPair& pair) { return pair.a == id; });
    return it == a.end() ? nullptr : &*it;
}

int ItemPairHandler::GetItemCount(int id) const {
    const ItemPair* pair = GetItemPair(id);
    return pair ? pair->GetItemCount() : 0;
}

ItemPair& ItemPairHandler::AddItemCount(int id, int n) {
    ItemPair* pair = GetItemPair(id);
    ItemPair& target = pair ? *pair : AddItemPair(id);
    target.AddItemCount(n);
    return target;
}

ItemPair& ItemPairHandler::AddItemPair(int id) { return a.emplace_back(id, 0); }

}  // namespace Halvern
