/*
 * Turns the text of one table cell into numbers, pairs or tuples. A reader splits the cell into
 * entries with Pieces, and those that expect several numbers per entry pass each one to
 * ReadNumbers, which checks the count and parses each part. A bad entry costs only itself: it goes
 * to LogBadEntry and the loop moves on, so callers get a shorter result and no error value.
 */
#include "game/tables/TableCells.h"

#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "framework/core/Log.h"

#include <algorithm>

namespace Fenmark::Game {
namespace {

// Every piece of the cell, empty ones too; nothing for an empty cell.
std::vector<std::string_view> Pieces(std::string_view cell, char sep) {
    // An empty cell means "nothing here" and must give no entries, so that no reader logs it as a
    // stray separator.
    if (cell.empty()) return {};
    return Engine::SplitViews(cell, sep);
}

// Reads one entry of numbers joined by pairSep; false (logged) when it is not `width` numbers.
bool ReadNumbers(std::string_view entry, char pairSep, int width, const CellSource& source, std::vector<int>& out) {
    // Callers reuse one buffer for all entries of a cell, so it is emptied first. After a false
    // return it may hold part of an entry ("3:x" leaves 3), so read it only on true.
    out.clear();
    if (entry.empty()) {
        TableCells::LogBadEntry(source, entry, "empty: a separator too many");
        return false;
    }
    const std::vector<std::string_view> parts = Engine::SplitViews(entry, pairSep);
    // Empty parts count too: with width 2, "5:10:" splits into three parts and is refused whole.
    if (static_cast<int>(parts.size()) != width) {
        TableCells::LogBadEntry(source, entry,
                                Engine::Format("not {0} numbers joined by \"{1}\"", width, std::string(1, pairSep)));
        return false;
    }
    for (std::string_view part : parts) {
        int value = 0;
        if (!TableCells::TryReadInt(part, value)) {
            TableCells::LogBadEntry(source, entry, Engine::Format("\"{0}\" is not a number", part));
            return false;
        }
        out.push_back(value);
    }
    return true;
}

}  // namespace

// A linear search in cell order. The optional keeps a stored count of 0 apart from an id that is
// absent.
std::optional<int> RewardMap::Find(int itemId) const {
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [itemId](const Entry& e) { return e.first == itemId; });
    if (it == m_Entries.end()) return std::nullopt;
    return it->second;
}

bool RewardMap::Add(int itemId, int count) {
    // The first count given for an id stays; this check is what keeps ids unique, as the vector
    // itself would take repeats.
    if (Contains(itemId)) return false;
    m_Entries.emplace_back(itemId, count);
    return true;
}

bool TableCells::TryReadInt(std::string_view text, int& out) {
    // Parsed into a local first, so out keeps its old value when the text is not a number.
    std::int32_t value = 0;
    if (!Engine::TryParseInt(text, value)) return false;
    out = value;
    return true;
}

void TableCells::LogBadEntry(const CellSource& source, std::string_view entry, std::string_view problem) {
    Halvern::Log::e("{0} row {1}, column {2}: bad entry \"{3}\" ({4}); it is left out", source.table, source.key,
                    source.column, entry, problem);
}

RewardMap TableCells::ReadRewardMap(std::string_view cell, char entrySep, char pairSep, const CellSource& source) {
    RewardMap map;
    std::vector<int> numbers;
    for (std::string_view entry : Pieces(cell, entrySep)) {
        if (!ReadNumbers(entry, pairSep, 2, source, numbers)) continue;
        // With separators "|" and ":", the cell "101:5|102:3|101:9" gives 101 with 5 and 102 with
        // 3; the last entry is logged and dropped.
        if (!map.Add(numbers[0], numbers[1])) {
            LogBadEntry(source, entry, Engine::Format("a second entry of item {0}", numbers[0]));
        }
    }
    return map;
}

std::vector<std::pair<int, int>> TableCells::ReadPairList(std::string_view cell, char entrySep, char pairSep,
                                                          const CellSource& source) {
    std::vector<std::pair<int, int>> list;
    std::vector<int> numbers;
    for (std::string_view entry : Pieces(cell, entrySep)) {
        if (ReadNumbers(entry, pairSep, 2, source, numbers)) list.emplace_back(numbers[0], numbers[1]);
    }
    return list;
}

std::vector<std::vector<int>> TableCells::ReadNumberTuples(std::string_view cell, char entrySep, char pairSep,
                                                           int width, const CellSource& source) {
    std::vector<std::vector<int>> list;
    std::vector<int> numbers;
    for (std::string_view entry : Pieces(cell, entrySep)) {
        // Stores a copy of the buffer, so the next entry can overwrite it.
        if (ReadNumbers(entry, pairSep, width, source, numbers)) list.push_back(numbers);
    }
    return list;
}

std::vector<int> TableCells::ReadIntList(std::string_view cell, char sep, const CellSource& source) {
    std::vector<int> list;
    for (std::string_view piece : Pieces(cell, sep)) {
        int value = 0;
        // The cell "1,,x,4" logs two entries and gives 1 and 4. A dropped piece shifts those after
        // it, so an index in the list need not be the position in the cell.
        if (piece.empty()) {
            LogBadEntry(source, piece, "empty: a separator too many");
        } else if (!TryReadInt(piece, value)) {
            LogBadEntry(source, piece, "not a number");
        } else {
            list.push_back(value);
        }
    }
    return list;
}

}  // namespace Fenmark::Game
