/*
 * Answers questions about achievement chains by scanning the rows in file order. Some look-ups
 * search the whole table, while GetNextConf and GetBeforeGoalTotalValue use ForChainRun, which
 * covers only the first unbroken block of a sub-id. A chain's rows therefore need to stand
 * together, in rising level order, for the answers to agree.
 */
#include "game/tables/TDAchievementConfigTable.h"

#include "framework/core/Log.h"

namespace Fenmark::Game {

// isInRun tells rows before the block, which are skipped, from the first row after it, which ends
// the scan.
template <class F>
void TDAchievementConfigTable::ForChainRun(int subId, F&& visit) {
    bool isInRun = false;
    for (const TDAchievementConfig& row : dataList()) {
        if (row.subId() == subId) {
            isInRun = true;
            visit(row);
        } else if (isInRun) {
            return;  // the chain's run has ended
        }
    }
}

const TDAchievementConfig* TDAchievementConfigTable::FindConfig(int type, int subId, int lv) {
    return FindFirst([&](const TDAchievementConfig& row) {
        return row.type() == type && row.subId() == subId && row.lv() == lv;
    });
}

const TDAchievementConfig* TDAchievementConfigTable::FindConfig(int subId, int lv) {
    return FindFirst([&](const TDAchievementConfig& row) { return row.subId() == subId && row.lv() == lv; });
}

const TDAchievementConfig* TDAchievementConfigTable::GetConfig(int type, int subId, int lv) {
    if (const TDAchievementConfig* row = FindConfig(type, subId, lv)) return row;
    Halvern::Log::e("AchievementConfig表中没有找到数据，请检查表格。成就类型:{0},成就子ID:{1},等级:{2}", type, subId, lv);
    return nullptr;
}

const TDAchievementConfig* TDAchievementConfigTable::GetConfig(int subId, int lv) {
    if (const TDAchievementConfig* row = FindConfig(subId, lv)) return row;
    Halvern::Log::e("AchievementConfig表中没有找到数据，请检查表格。成就子ID:{0},等级:{1}", subId, lv);
    return nullptr;
}

const TDAchievementConfig* TDAchievementConfigTable::GetNextConf(int id) {
    const TDAchievementConfig* current = Find(id);
    if (!current) return nullptr;
    const TDAchievementConfig* next = nullptr;
    ForChainRun(current->subId(), [&](const TDAchievementConfig& row) {
        // The visitor cannot stop the scan, so the test on next keeps the first match if a level
        // appears twice.
        if (!next && row.lv() == current->lv() + 1) next = &row;
    });
    return next;
}

std::vector<const TDAchievementConfig*> TDAchievementConfigTable::GetListDefaultConf() {
    std::vector<const TDAchievementConfig*> list;
    int lastSubId = 0;
    for (const TDAchievementConfig& row : dataList()) {
        // Only the previous sub-id is compared, so sub-ids 1, 1, 2, 1 give the first, third and
        // fourth rows.
        if (row.subId() == lastSubId) continue;
        list.push_back(&row);
        lastSubId = row.subId();
    }
    return list;
}

std::vector<const TDAchievementConfig*> TDAchievementConfigTable::GetListConfByType(int type) {
    return FindAll([type](const TDAchievementConfig& row) { return row.type() == type; });
}

std::vector<const TDAchievementConfig*> TDAchievementConfigTable::GetListConfBySubID(int subId) {
    return FindAll([subId](const TDAchievementConfig& row) { return row.subId() == subId; });
}

int TDAchievementConfigTable::GetMaxLv(int subId) {
    const std::vector<const TDAchievementConfig*> chain = GetListConfBySubID(subId);
    // Takes the last row's level, not the largest: levels 1, 3, 2 in file order would give 2.
    return chain.empty() ? 0 : chain.back()->lv();
}

int TDAchievementConfigTable::GetBeforeGoalTotalValue(const TDAchievementConfig& conf) {
    int total = 0;
    ForChainRun(conf.subId(), [&](const TDAchievementConfig& row) {
        // The row's own goal is left out: with goals 10, 20 and 30, level 3 gives 30 and level 1
        // gives 0.
        if (row.lv() < conf.lv()) total += row.questGoal();
    });
    return total;
}

}  // namespace Fenmark::Game
