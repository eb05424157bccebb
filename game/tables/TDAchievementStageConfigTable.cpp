/*
 * Finds rungs of the achievement ladder by their four numbers, by type or by position, and links a
 * rung back to its category. GetStartConfByType goes through GetConfig and so through FindConfig,
 * which makes GetConfig the one place where a missed rung is logged.
 */
#include "game/tables/TDAchievementStageConfigTable.h"

#include "framework/core/Log.h"

namespace Fenmark::Game {

const TDAchievementMainConfig* TDAchievementStageConfig::GetMainConfig() const {
    const int type = m_Type;
    // The lambda captures a copy of the type, so the search does not depend on this row.
    const auto ofType = [type](const TDAchievementMainConfig& main) { return main.type() == type; };
    if (const TDAchievementMainConfig* main = TDAchievementMainConfigTable::FindFirst(ofType)) return main;
    Halvern::Log::e("AchievementMainConfig表没有找到类型为{0}的成就大类", m_Type);
    return nullptr;
}

const TDAchievementStageConfig* TDAchievementStageConfigTable::FindConfig(int type, int stage, int subStage, int lv) {
    return FindFirst([&](const TDAchievementStageConfig& row) {
        return row.type() == type && row.stage() == stage && row.subStage() == subStage && row.lv() == lv;
    });
}

const TDAchievementStageConfig* TDAchievementStageConfigTable::GetConfig(int type, int stage, int subStage, int lv) {
    if (const TDAchievementStageConfig* row = FindConfig(type, stage, subStage, lv)) return row;
    Halvern::Log::e("AchievementStageConfig表中没有找到数据，请检查表格。成就类型:{0},成就大段位:{1},成就小段位:{2},等级:{3}", type,
                    stage, subStage, lv);
    return nullptr;
}

const TDAchievementStageConfig* TDAchievementStageConfigTable::GetStartConfByType(int type) {
    return GetConfig(type, 1, 1, 0);
}

// Relies on a type's rungs having consecutive ids in climbing order. From id 7 it tries id 8; if
// that row belongs to another type, the ladder ends and the result is nullptr.
const TDAchievementStageConfig* TDAchievementStageConfigTable::GetNextConfByCurConf(const TDAchievementStageConfig& conf) {
    const TDAchievementStageConfig* next = GetData(conf.id() + 1);
    return next && next->type() == conf.type() ? next : nullptr;
}

std::vector<const TDAchievementStageConfig*> TDAchievementStageConfigTable::GetListConfByType(int type) {
    return FindAll([type](const TDAchievementStageConfig& row) { return row.type() == type; });
}

}  // namespace Fenmark::Game
