#pragma once

namespace Halvern {

// An item id with a count, saved inside the record that holds it. The member names a
// and b are the keys of the saved JSON.
class ItemPair {
public:
    ItemPair() = default;
    ItemPair(int id, int count) : a(id), b(count) {}

    [[nodiscard]] int GetItemID() const { return a; }
    void SetItemID(int id) { a = id; }
    [[nodiscard]] int GetItemCount() const { return b; }
    void SetItemCount(int n) { b = n; }
    void AddItemCount(int n) { b += n; }
    [[nodiscard]] bool GetIsEmpty() const { return b <= 0; }

    int a = 0;  // item id
    int b = 0;  // item count
};

}  // namespace Halvern
