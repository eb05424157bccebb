#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fenmark::Game {

// Where a list cell comes from: named in the log line of each bad entry.
struct CellSource {
    std::string_view table;   // the table's name ("LevelConfig")
    std::string key;          // the row's key as text
    std::string_view column;  // the column's name ("OnceReward2")
};

// Item ids with counts in the order of their cell; each id at most once. A value type.
class RewardMap {
public:
    using Entry = std::pair<int, int>;  // item id, count

    [[nodiscard]] bool empty() const { return m_Entries.empty(); }
    [[nodiscard]] int size() const { return static_cast<int>(m_Entries.size()); }
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_Entries; }
    [[nodiscard]] auto begin() const { return m_Entries.begin(); }
    [[nodiscard]] auto end() const { return m_Entries.end(); }
    [[nodiscard]] bool Contains(int itemId) const { return Find(itemId).has_value(); }
    // The count of the item, or nothing when the map does not hold it.
    [[nodiscard]] std::optional<int> Find(int itemId) const;
    // The count of the item, or fallback.
    [[nodiscard]] int Get(int itemId, int fallback = 0) const { return Find(itemId).value_or(fallback); }
    // False when the id is already there (the map is unchanged).
    bool Add(int itemId, int count);

    bool operator==(const RewardMap&) const = default;

private:
    std::vector<Entry> m_Entries;
};

// Strict readers of the list cells of the game's tables. An entry that does not read (an
// empty piece from a stray separator, a missing separator, a number that does not parse, an
// item id given twice) is logged with the table, the row key and the column and left out;
// the rest of the cell is read. Any thread: they touch nothing shared.
class TableCells {
public:
    TableCells() = delete;

    // Entries joined by entrySep, each an item id and a count joined by pairSep. Empty cell: empty map.
    [[nodiscard]] static RewardMap ReadRewardMap(std::string_view cell, char entrySep, char pairSep,
                                                 const CellSource& source);
    // The same entries as a list, repeats allowed (per-level costs and bonuses).
    [[nodiscard]] static std::vector<std::pair<int, int>> ReadPairList(std::string_view cell, char entrySep,
                                                                       char pairSep, const CellSource& source);
    // Entries of exactly `width` numbers joined by pairSep; the numbers of each good entry.
    [[nodiscard]] static std::vector<std::vector<int>> ReadNumberTuples(std::string_view cell, char entrySep,
                                                                        char pairSep, int width,
                                                                        const CellSource& source);
    // Integers joined by sep. Empty cell: empty list.
    [[nodiscard]] static std::vector<int> ReadIntList(std::string_view cell, char sep, const CellSource& source);
    // One strict number.
    [[nodiscard]] static bool TryReadInt(std::string_view text, int& out);

    // Logs "<table> row <key>, column <column>: bad entry \"<entry>\" (<problem>); it is left out".
    static void LogBadEntry(const CellSource& source, std::string_view entry, std::string_view problem);
};

}  // namespace Fenmark::Game
