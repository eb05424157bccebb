#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Fenmark::Game {

// One level of an achievement chain.
class TDAchievementConfig : public Halvern::TDRow<TDAchievementConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDAchievementConfig::m_Id},
            Halvern::TableColumn{"SubId", &TDAchievementConfig::m_SubId},
            Halvern::TableColumn{"Type", &TDAchievementConfig::m_Type},
            Halvern::TableColumn{"Lv", &TDAchievementConfig::m_Lv},
            Halvern::TableColumn{"Handler", &TDAchievementConfig::m_Handler},
            Halvern::TableColumn{"SubType", &TDAchievementConfig::m_SubType},
            Halvern::TableColumn{"Param", &TDAchievementConfig::m_Param},
            Halvern::TableColumn{"QuestGoal", &TDAchievementConfig::m_QuestGoal},
            Halvern::TableColumn{"Reward", &TDAchievementConfig::m_Reward},
            Halvern::TableColumn{"AchivExp", &TDAchievementConfig::m_AchivExp},
            Halvern::TableColumn{"Icon", &TDAchievementConfig::m_Icon},
            Halvern::TableColumn{"Title", &TDAchievementConfig::m_Title},
            Halvern::TableColumn{"Des", &TDAchievementConfig::m_Des},
            Halvern::TableColumn{"Open", &TDAchievementConfig::m_Open},
            Halvern::TableColumn{"Order", &TDAchievementConfig::m_Order},
            Halvern::TableColumn{"ServerId", &TDAchievementConfig::m_ServerId}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] int subId() const { return m_SubId; }
    [[nodiscard]] int type() const { return m_Type; }
    [[nodiscard]] int lv() const { return m_Lv; }
    [[nodiscard]] std::string_view handler() const { return m_Handler; }
    [[nodiscard]] std::string_view subType() const { return m_SubType; }
    [[nodiscard]] int param() const { return m_Param; }
    [[nodiscard]] int questGoal() const { return m_QuestGoal; }
    [[nodiscard]] std::string_view reward() const { return m_Reward; }
    [[nodiscard]] int achivExp() const { return m_AchivExp; }
    [[nodiscard]] std::string_view icon() const { return m_Icon; }
    [[nodiscard]] std::string_view title() const { return m_Title; }
    [[nodiscard]] std::string_view des() const { return m_Des; }
    [[nodiscard]] int open() const { return m_Open; }
    [[nodiscard]] int order() const { return m_Order; }
    [[nodiscard]] std::string_view serverId() const { return m_ServerId; }

    // The first level of an open chain (of that type).
    [[nodiscard]] bool CanAddToAchievement() const { return m_Lv == 1 && m_Open == 1; }
    [[nodiscard]] bool CanAddToAchievement(int type) const { return m_Lv == 1 && m_Type == type && m_Open == 1; }

private:
    int m_Id = 0;
    int m_SubId = 0;
    int m_Type = 0;
    int m_Lv = 0;
    std::string_view m_Handler;
    std::string_view m_SubType;
    int m_Param = 0;
    int m_QuestGoal = 0;
    std::string_view m_Reward;
    int m_AchivExp = 0;
    std::string_view m_Icon;
    std::string_view m_Title;
    std::string_view m_Des;
    int m_Open = 0;
    int m_Order = 0;
    std::string_view m_ServerId;
};

class TDAchievementConfigTable : public Halvern::TDTable<TDAchievementConfigTable, TDAchievementConfig, int> {
public:
    static constexpr std::string_view kTableName = "AchievementConfig";

    // The first row in file order with these numbers; nullptr after an error when none.
    [[nodiscard]] static const TDAchievementConfig* GetConfig(int type, int subId, int lv);
    [[nodiscard]] static const TDAchievementConfig* GetConfig(int subId, int lv);
    // The same look-ups without the error, for callers that report the miss themselves.
    [[nodiscard]] static const TDAchievementConfig* FindConfig(int type, int subId, int lv);
    [[nodiscard]] static const TDAchievementConfig* FindConfig(int subId, int lv);
    // The next level of the chain of the row with that key, within the chain's first run of
    // rows; nullptr at the chain's last level (and for a key no row has).
    [[nodiscard]] static const TDAchievementConfig* GetNextConf(int id);
    // The first row of every run of equal sub-ids, in file order (sub-id 0 at the head left out).
    [[nodiscard]] static std::vector<const TDAchievementConfig*> GetListDefaultConf();
    [[nodiscard]] static std::vector<const TDAchievementConfig*> GetListConfByType(int type);
    [[nodiscard]] static std::vector<const TDAchievementConfig*> GetListConfBySubID(int subId);
    // The level of the chain's last row in file order; 0 for a sub-id no row has.
    [[nodiscard]] static int GetMaxLv(int subId);
    // The goals of the chain's earlier levels, added up.
    [[nodiscard]] static int GetBeforeGoalTotalValue(const TDAchievementConfig& conf);

private:
    // Calls visit for each row of the first run of rows with that sub-id.
    template <class F>
    static void ForChainRun(int subId, F&& visit);
};

}  // namespace Fenmark::Game
