#pragma once

#include <vector>

namespace Fenmark::Game {

// Look-ups shared by the tables whose rows belong to level bands or sign-in cycles. Main thread.
class TableBands {
public:
    TableBands() = delete;

    // The rows, in file order, whose band minLevel..maxLevel holds the level and that pass
    // `keep`. When none does, the band of the file's last row stands in: the rows whose
    // maxLevel equals the last row's (1 for an empty table) and that pass `keep`.
    template <class Table, class Keep>
    [[nodiscard]] static std::vector<const typename Table::Row*> OfLevel(int level, Keep&& keep) {
        using Row = typename Table::Row;
        std::vector<const Row*> rows =
            Table::FindAll([&](const Row& row) { return row.minLevel() <= level && level <= row.maxLevel() && keep(row); });
        if (!rows.empty()) return rows;
        const int lastMax = Table::dataList().empty() ? 1 : Table::dataList().back().maxLevel();
        return Table::FindAll([&](const Row& row) { return row.maxLevel() == lastMax && keep(row); });
    }
    template <class Table>
    [[nodiscard]] static std::vector<const typename Table::Row*> OfLevel(int level) {
        return OfLevel<Table>(level, [](const auto&) { return true; });
    }

    // The rows of a cycle in file order; for a cycle no row has, the rows of the highest other
    // cycle (0 when none is above 0), so asking past the last cycle repeats it.
    template <class Table>
    [[nodiscard]] static std::vector<const typename Table::Row*> OfTurn(int turn) {
        using Row = typename Table::Row;
        int highestOther = 0;
        std::vector<const Row*> rows;
        for (const Row& row : Table::dataList()) {
            if (row.turn() == turn) {
                rows.push_back(&row);
            } else if (row.turn() > highestOther) {
                highestOther = row.turn();
            }
        }
        if (!rows.empty()) return rows;
        return Table::FindAll([highestOther](const Row& row) { return row.turn() == highestOther; });
    }
};

}  // namespace Fenmark::Game
