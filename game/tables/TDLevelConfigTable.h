#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"
#include "game/tables/TableCells.h"

#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Fenmark::Game {

// A playable level: stamina cost, texts, background, chapter, monster waves, board file,
// rewards and the coin box between waves.
class TDLevelConfig : public Halvern::TDRow<TDLevelConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDLevelConfig::m_ID},
            Halvern::TableColumn{"Stamina", &TDLevelConfig::m_Stamina},
            Halvern::TableColumn{"LevelName", &TDLevelConfig::m_LevelName},
            Halvern::TableColumn{"Tips", &TDLevelConfig::m_Tips},
            Halvern::TableColumn{"LevelSceneId", &TDLevelConfig::m_LevelSceneId},
            Halvern::TableColumn{"Chapter", &TDLevelConfig::m_Chapter},
            Halvern::TableColumn{"MonsterArray", &TDLevelConfig::m_MonsterArray},
            Halvern::TableColumn{"RepeatReward", &TDLevelConfig::m_RepeatReward},
            Halvern::TableColumn{"OnceReward1", &TDLevelConfig::m_OnceReward1},
            Halvern::TableColumn{"OnceReward2", &TDLevelConfig::m_OnceReward2},
            Halvern::TableColumn{"OnceReward3", &TDLevelConfig::m_OnceReward3},
            Halvern::TableColumn{"RandomReward", &TDLevelConfig::m_RandomReward},
            Halvern::TableColumn{"ShowMonsterArray", &TDLevelConfig::m_ShowMonsterArray},
            Halvern::TableColumn{"ConfigId", &TDLevelConfig::m_ConfigId},
            Halvern::TableColumn{"Redpack", &TDLevelConfig::m_Redpack},
            Halvern::TableColumn{"RedpackCoin", &TDLevelConfig::m_RedpackCoin}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] int stamina() const { return m_Stamina; }
    [[nodiscard]] std::string_view levelName() const { return m_LevelName; }
    [[nodiscard]] std::string_view tips() const { return m_Tips; }
    [[nodiscard]] int levelSceneId() const { return m_LevelSceneId; }
    [[nodiscard]] int chapter() const { return m_Chapter; }
    [[nodiscard]] std::string_view monsterArray() const { return m_MonsterArray; }
    [[nodiscard]] std::string_view repeatReward() const { return m_RepeatReward; }
    [[nodiscard]] std::string_view onceReward1() const { return m_OnceReward1; }
    [[nodiscard]] std::string_view onceReward2() const { return m_OnceReward2; }
    [[nodiscard]] std::string_view onceReward3() const { return m_OnceReward3; }
    [[nodiscard]] std::string_view randomReward() const { return m_RandomReward; }
    [[nodiscard]] std::string_view showMonsterArray() const { return m_ShowMonsterArray; }
    [[nodiscard]] int configId() const { return m_ConfigId; }
    [[nodiscard]] bool redpack() const { return m_Redpack; }
    [[nodiscard]] int redpackCoin() const { return m_RedpackCoin; }

    // --- derived data (built by Reset)
    // An entry of the random rewards shown on the entry panel: the item, its count and a
    // third number nothing reads.
    struct RandomReward {
        int itemId = 0;
        int count = 0;
        int third = 0;
        bool operator==(const RandomReward&) const = default;
    };
    [[nodiscard]] int GetID() const { return m_ID; }
    [[nodiscard]] const RewardMap& dicRepeatReward() const { return m_DicRepeatReward; }
    [[nodiscard]] const RewardMap& dicOnceReward1() const { return m_DicOnceReward1; }
    [[nodiscard]] const RewardMap& dicOnceReward2() const { return m_DicOnceReward2; }
    [[nodiscard]] const RewardMap& dicOnceReward3() const { return m_DicOnceReward3; }
    [[nodiscard]] const std::vector<RandomReward>& dicRandomReward() const { return m_DicRandomReward; }
    [[nodiscard]] const std::vector<int>& lstShowMonster() const { return m_LstShowMonster; }
    // The waves, parsed anew on each call: one list per wave, one monster id per formation
    // slot; an empty or unreadable slot is 0 (left empty in battle).
    [[nodiscard]] std::vector<std::vector<int>> GetMonsterArray() const;

    // Builds the reward maps and the shown monsters from their cells; the table calls it
    // after each row is added. Bad entries are logged and left out.
    void Reset();

private:
    int m_ID = 0;
    int m_Stamina = 0;
    std::string_view m_LevelName;
    std::string_view m_Tips;
    int m_LevelSceneId = 0;
    int m_Chapter = 0;
    std::string_view m_MonsterArray;
    std::string_view m_RepeatReward;
    std::string_view m_OnceReward1;
    std::string_view m_OnceReward2;
    std::string_view m_OnceReward3;
    std::string_view m_RandomReward;
    std::string_view m_ShowMonsterArray;
    int m_ConfigId = 0;
    bool m_Redpack = false;
    int m_RedpackCoin = 0;
    RewardMap m_DicRepeatReward;
    RewardMap m_DicOnceReward1;
    RewardMap m_DicOnceReward2;
    RewardMap m_DicOnceReward3;
    std::vector<RandomReward> m_DicRandomReward;  // cell order, each item once
    std::vector<int> m_LstShowMonster;
};

class TDLevelConfigTable : public Halvern::TDTable<TDLevelConfigTable, TDLevelConfig, int> {
public:
    static constexpr std::string_view kTableName = "LevelConfig";
    static constexpr bool kHasDerivedData = true;
    [[nodiscard]] static int KeyOf(const TDLevelConfig& row) { return row.iD(); }

    // The levels of a chapter (1 or more) in file order; nullptr when it has none. The chapter
    // map is built on the first call and kept for the run, as the level map lays chapters
    // out from it.
    [[nodiscard]] static const std::vector<const TDLevelConfig*>* GetLevelsFromChapter(int chapId);
    // Drops the chapter map, so the next call builds it from the rows now live (tests).
    static void ForgetChapterLevels();

private:
    static std::unordered_map<int, std::vector<const TDLevelConfig*>>& ChapterLevels();
};

}  // namespace Fenmark::Game
