#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"
#include "game/tables/TDAchievementMainConfigTable.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Fenmark::Game {

// A rung of a category's ladder of achievement points.
class TDAchievementStageConfig : public Halvern::TDRow<TDAchievementStageConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDAchievementStageConfig::m_Id},
            Halvern::TableColumn{"Title", &TDAchievementStageConfig::m_Title},
            Halvern::TableColumn{"Type", &TDAchievementStageConfig::m_Type},
            Halvern::TableColumn{"Stage", &TDAchievementStageConfig::m_Stage},
            Halvern::TableColumn{"SubStage", &TDAchievementStageConfig::m_SubStage},
            Halvern::TableColumn{"Lv", &TDAchievementStageConfig::m_Lv},
            Halvern::TableColumn{"QuestGoal", &TDAchievementStageConfig::m_QuestGoal},
            Halvern::TableColumn{"Reward", &TDAchievementStageConfig::m_Reward},
            Halvern::TableColumn{"Des", &TDAchievementStageConfig::m_Des}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] std::string_view title() const { return m_Title; }
    [[nodiscard]] int type() const { return m_Type; }
    [[nodiscard]] int stage() const { return m_Stage; }
    [[nodiscard]] int subStage() const { return m_SubStage; }
    [[nodiscard]] int lv() const { return m_Lv; }
    [[nodiscard]] int questGoal() const { return m_QuestGoal; }
    [[nodiscard]] std::string_view reward() const { return m_Reward; }
    [[nodiscard]] std::string_view des() const { return m_Des; }

    // The first category of this rung's type; nullptr after an error when there is none.
    [[nodiscard]] const TDAchievementMainConfig* GetMainConfig() const;

private:
    int m_Id = 0;
    std::string_view m_Title;
    int m_Type = 0;
    int m_Stage = 0;
    int m_SubStage = 0;
    int m_Lv = 0;
    int m_QuestGoal = 0;
    std::string_view m_Reward;
    std::string_view m_Des;
};

class TDAchievementStageConfigTable : public Halvern::TDTable<TDAchievementStageConfigTable, TDAchievementStageConfig, int> {
public:
    static constexpr std::string_view kTableName = "AchievementStageConfig";

    // The first rung in file order with these four numbers; nullptr after an error when none.
    [[nodiscard]] static const TDAchievementStageConfig* GetConfig(int type, int stage, int subStage, int lv);
    // The same look-up without the error, for callers that report the miss themselves.
    [[nodiscard]] static const TDAchievementStageConfig* FindConfig(int type, int stage, int subStage, int lv);
    // The first rung of a type: stage 1, sub-stage 1, level 0.
    [[nodiscard]] static const TDAchievementStageConfig* GetStartConfByType(int type);
    // The rung with the next id when it has the same type; nullptr at the end of the ladder.
    [[nodiscard]] static const TDAchievementStageConfig* GetNextConfByCurConf(const TDAchievementStageConfig& conf);
    [[nodiscard]] static std::vector<const TDAchievementStageConfig*> GetListConfByType(int type);
};

}  // namespace Fenmark::Game
