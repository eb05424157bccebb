#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Fenmark::Game {

// A dungeon at one difficulty.
class TDDungeonConfig : public Halvern::TDRow<TDDungeonConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDDungeonConfig::m_Id},
            Halvern::TableColumn{"SubId", &TDDungeonConfig::m_SubId},
            Halvern::TableColumn{"Diff", &TDDungeonConfig::m_Diff},
            Halvern::TableColumn{"LevelId", &TDDungeonConfig::m_LevelId},
            Halvern::TableColumn{"Title", &TDDungeonConfig::m_Title},
            Halvern::TableColumn{"Desc", &TDDungeonConfig::m_Desc},
            Halvern::TableColumn{"DailyNum", &TDDungeonConfig::m_DailyNum},
            Halvern::TableColumn{"BgTexture", &TDDungeonConfig::m_BgTexture},
            Halvern::TableColumn{"Icon", &TDDungeonConfig::m_Icon},
            Halvern::TableColumn{"UnlockLv", &TDDungeonConfig::m_UnlockLv}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] int subId() const { return m_SubId; }
    [[nodiscard]] int diff() const { return m_Diff; }
    [[nodiscard]] int levelId() const { return m_LevelId; }
    [[nodiscard]] std::string_view title() const { return m_Title; }
    [[nodiscard]] std::string_view desc() const { return m_Desc; }
    [[nodiscard]] int dailyNum() const { return m_DailyNum; }
    [[nodiscard]] std::string_view bgTexture() const { return m_BgTexture; }
    [[nodiscard]] std::string_view icon() const { return m_Icon; }
    [[nodiscard]] int unlockLv() const { return m_UnlockLv; }

    // The difficulty is open once the player's current level is above its unlock level.
    [[nodiscard]] bool CanAddToDungeon(int level) const { return m_UnlockLv < level; }

private:
    int m_Id = 0;
    int m_SubId = 0;
    int m_Diff = 0;
    int m_LevelId = 0;
    std::string_view m_Title;
    std::string_view m_Desc;
    int m_DailyNum = 0;
    std::string_view m_BgTexture;
    std::string_view m_Icon;
    int m_UnlockLv = 0;
};

class TDDungeonConfigTable : public Halvern::TDTable<TDDungeonConfigTable, TDDungeonConfig, int> {
public:
    static constexpr std::string_view kTableName = "DungeonConfig";

    // The row of that dungeon and difficulty within the dungeon's first run of rows; nullptr
    // when the run has none.
    [[nodiscard]] static const TDDungeonConfig* GetConf(int subId, int diff);
    // The next difficulty's row, found the same way.
    [[nodiscard]] static const TDDungeonConfig* GetNextConf(int subId, int diff);
    // The first row of every dungeon (of every run of equal sub-ids), in file order.
    [[nodiscard]] static std::vector<const TDDungeonConfig*> GetDefaultConfigList();
    // The same, taking for each dungeon its first row that is open at the level.
    [[nodiscard]] static std::vector<const TDDungeonConfig*> GetDefaultConfigListByPassLv(int level);
    // The first difficulty-1 row of the dungeon; nullptr after an error when there is none.
    [[nodiscard]] static const TDDungeonConfig* GetDefaultConfig(int subId);

private:
    static std::vector<const TDDungeonConfig*> GetDefaultConfigListByPassLv(int level, bool isOpenOnly);
};

}  // namespace Fenmark::Game
