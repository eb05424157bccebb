/*
 * Derives reward maps, random rewards and shown monsters from a level row's cells, and groups the
 * rows by chapter. Reset does the cell work once and also checks the wave text, which
 * GetMonsterArray parses again on each call. The chapter map is shared static state that holds
 * pointers into the table's rows, so it must be forgotten before those rows are replaced or moved.
 */
#include "game/tables/TDLevelConfigTable.h"

#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "framework/core/Helper.h"
#include "framework/core/Log.h"

#include <algorithm>
#include <string>

namespace Fenmark::Game {
namespace {

// Names the table, row and column for messages about a bad cell; it reads the row's ID, so the
// columns must be filled first.
CellSource Source(const TDLevelConfig& row, std::string_view column) {
    return {TDLevelConfigTable::kTableName, std::to_string(row.iD()), column};
}

}  // namespace

void TDLevelConfig::Reset() {
    m_DicRepeatReward = TableCells::ReadRewardMap(m_RepeatReward, '|', '=', Source(*this, "RepeatReward"));
    m_DicOnceReward1 = TableCells::ReadRewardMap(m_OnceReward1, '|', '=', Source(*this, "OnceReward1"));
    m_DicOnceReward2 = TableCells::ReadRewardMap(m_OnceReward2, '|', '=', Source(*this, "OnceReward2"));
    m_DicOnceReward3 = TableCells::ReadRewardMap(m_OnceReward3, '|', '=', Source(*this, "OnceReward3"));
    // This list is appended to, unlike the assigned ones; without the clear a second Reset would
    // report each item as a duplicate.
    m_DicRandomReward.clear();
    const CellSource random = Source(*this, "RandomReward");
    for (const std::vector<int>& entry : TableCells::ReadNumberTuples(m_RandomReward, '|', '=', 3, random)) {
        // The first entry of an item wins: 101=2=5|101=3=1 keeps count 2 and logs the second
        // entry.
        const bool isTaken = std::any_of(m_DicRandomReward.begin(), m_DicRandomReward.end(),
                                         [&](const RandomReward& r) { return r.itemId == entry[0]; });
        if (isTaken) {
            TableCells::LogBadEntry(random, Engine::Format("{0}={1}={2}", entry[0], entry[1], entry[2]),
                                    Engine::Format("a second entry of item {0}", entry[0]));
            continue;
        }
        m_DicRandomReward.push_back({entry[0], entry[1], entry[2]});
    }
    m_LstShowMonster = TableCells::ReadIntList(m_ShowMonsterArray, '|', Source(*this, "ShowMonsterArray"));
    // The waves are parsed when a battle asks for them; a slot that is no number is reported once here.
    const CellSource waves = Source(*this, "MonsterArray");
    if (!m_MonsterArray.empty()) {
        for (std::string_view wave : Engine::SplitViews(m_MonsterArray, '|')) {
            if (wave.empty()) continue;
            for (std::string_view slot : Engine::SplitViews(wave, ',')) {
                int id = 0;
                // An empty slot is a legal gap in the formation and passes silently. The parsed id
                // is dropped, as this loop just reports.
                if (!slot.empty() && !TableCells::TryReadInt(slot, id)) {
                    Halvern::Log::e("{0} row {1}, column {2}: slot \"{3}\" is not a monster id; the slot stays empty",
                                    waves.table, waves.key, waves.column, slot);
                }
            }
        }
    }
}

std::vector<std::vector<int>> TDLevelConfig::GetMonsterArray() const {
    std::vector<std::vector<int>> waves;
    if (m_MonsterArray.empty()) return waves;
    for (std::string_view wave : Engine::SplitViews(m_MonsterArray, '|')) {
        // Each piece becomes one wave and positions are kept: 11,,12|13 gives {11, 0, 12} and
        // {13}.
        waves.push_back(Halvern::Helper::String2IntArray(wave, ","));
    }
    return waves;
}

std::unordered_map<int, std::vector<const TDLevelConfig*>>& TDLevelConfigTable::ChapterLevels() {
    // Built on first use and returned by reference, so the lookup and ForgetChapterLevels work on
    // the same map.
    static std::unordered_map<int, std::vector<const TDLevelConfig*>> s_ChapterLevels;
    return s_ChapterLevels;
}

void TDLevelConfigTable::ForgetChapterLevels() { ChapterLevels().clear(); }

const std::vector<const TDLevelConfig*>* TDLevelConfigTable::GetLevelsFromChapter(int chapId) {
    auto& chapters = ChapterLevels();
    // An empty map means not built yet. Rows with a chapter below 1 are left out.
    if (chapters.empty()) {
        for (const TDLevelConfig& row : dataList()) {
            if (row.chapter() >= 1) chapters[row.chapter()].push_back(&row);
        }
    }
    // Uses find because operator[] would add an empty list for an unknown chapter, and the caller
    // would get that instead of nullptr.
    auto it = chapters.find(chapId);
    return it == chapters.end() ? nullptr : &it->second;
}

}  // namespace Fenmark::Game
