#pragma once

#include "framework/data/TableMemory.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Halvern {

// The key index of a table's rows: an open-addressing hash of row positions. The keys stay
// in the rows (keyAt(position) reads one); a slot holds the position and a part of the key's
// hash, so probing past other keys seldom reads a row. A slot costs 8 bytes and no node is
// allocated per row. Whole-number keys keep their order in the slots (consecutive ids fill
// neighbouring slots); texts are hashed. Not thread-safe; owned by the table's contents.
template <class TKey>
class TableIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    [[nodiscard]] std::size_t size() const { return m_Size; }
    [[nodiscard]] bool empty() const { return m_Size == 0; }

    // Room for that many keys without growing.
    template <class KeyAt>
    void Reserve(std::size_t count, const KeyAt& keyAt) {
        if (count * 2 > m_Slots.size()) Rehash(std::bit_ceil(count * 2 + 2), keyAt);
    }

    // The position of the row with the key, or npos.
    template <class K, class KeyAt>
    [[nodiscard]] std::size_t Find(const K& key, const KeyAt& keyAt) const {
        if (m_Slots.empty()) return npos;
        const std::size_t mask = m_Slots.size() - 1;
        const std::uint64_t hash = Hash(key);
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot entry = m_Slots[slot];
            if (entry.position == 0) return npos;
            if (entry.tag == tag && keyAt(entry.position - 1) == key) return entry.position - 1;
        }
    }

    // Files the row at `position` under its key; when another row has that key already, its
    // position is returned and nothing is filed. npos when it was filed.
    template <class KeyAt>
    std::size_t Insert(std::size_t position, const KeyAt& keyAt) {
        if ((m_Size + 1) * 2 > m_Slots.size()) Rehash(std::max<std::size_t>(16, m_Slots.size() * 2), keyAt);
        const auto& key = keyAt(position);
        const std::size_t mask = m_Slots.size() - 1;
        const std::uint64_t hash = Hash(key);
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot entry = m_Slots[slot];
            if (entry.position == 0) {
                m_Slots[slot] = Slot{static_cast<std::uint32_t>(position + 1), tag};
                ++m_Size;
                return npos;
            }
            if (entry.tag == tag && keyAt(entry.position - 1) == key) return entry.position - 1;
        }
    }

private:
    struct Slot {
        std::uint32_t position = 0;  // row position + 1; 0: free
        std::uint32_t tag = 0;       // the upper half of the key's hash
    };

    // Low half: where probing starts; high half: the slot's tag.
    template <class K>
    static std::uint64_t Hash(const K& key) {
        if constexpr (std::is_integral_v<K>) {
            // Neighbouring ids stay neighbours (few cache misses while a table fills); ids in
            // steps of a power of two still spread, as higher bits fold into the low ones.
            const auto k = static_cast<std::uint64_t>(static_cast<std::int64_t>(key));
            const std::uint64_t low = k ^ (k >> 5) ^ (k >> 11) ^ (k >> 20);
            return (low & 0xFFFFFFFFull) | ((k * 0x9E3779B97F4A7C15ull) & 0xFFFFFFFF00000000ull);
        } else {
            std::uint64_t h = std::hash<std::string_view>{}(std::string_view(key));
            h ^= h >> 31;
            h *= 0x9E3779B97F4A7C15ull;
            return h ^ (h >> 29);
        }
    }

    template <class KeyAt>
    void Rehash(std::size_t slotCount, const KeyAt& keyAt) {
        std::vector<Slot, TableAllocator<Slot>> old(slotCount);
        old.swap(m_Slots);
        const std::size_t mask = m_Slots.size() - 1;
        for (const Slot entry : old) {
            if (entry.position == 0) continue;
            std::size_t slot = Hash(keyAt(entry.position - 1)) & mask;
            while (m_Slots[slot].position != 0) slot = (slot + 1) & mask;
            m_Slots[slot] = entry;
        }
    }

    std::vector<Slot, TableAllocator<Slot>> m_Slots;
    std::size_t m_Size = 0;
};

}  // namespace Halvern
