/*
 * Keeps the player's level and experience, with the level capped by the player table and
 * substitute rows standing in where the table has none.
 */
#include "game/save/PlayerSaveData.h"

#include "framework/core/Log.h"
#include "game/save/SaveCounter.h"
#include "game/tables/TDPlayerConfigTable.h"

#include <algorithm>

namespace Fenmark::Game {

const Halvern::JsonFieldTable<PlayerSaveData>& PlayerSaveData::JsonFields() {
    static const Halvern::JsonFieldTable<PlayerSaveData> table{
        HALVERN_JSON_FIELD(PlayerSaveData, lv),
        HALVERN_JSON_FIELD(PlayerSaveData, exp),
    };
    return table;
}

void PlayerSaveData::Init() {
    const auto& rows = TDPlayerConfigTable::dataList();
    // Takes the last row's id as the highest level, which holds only while the table is in
    // ascending id order.
    m_MaxLv = rows.empty() ? 0 : rows.back().iD();
    if (rows.empty()) Halvern::Log::e("PlayerConfig: no row at all, so the player level has no cap");
}

const TDPlayerConfig* PlayerSaveData::GetConf() const {
    if (const TDPlayerConfig* row = TDPlayerConfigTable::Find(lv)) return row;
    const auto& rows = TDPlayerConfigTable::dataList();
    CHECK_OR_RETURN(!rows.empty(), nullptr, "PlayerConfig: no row at all, so no level {0}", lv);
    // With a top level of 50, level 60 gets the last row, while a gap at level 20 gets the first.
    if (lv > m_MaxLv) {
        Halvern::Log::e("当前玩家等级为{0}，超过playerConfig表格上限", lv);
        return &rows.back();
    }
    Halvern::Log::e("playerConfig表缺少id为{0}的数据", lv);
    return &rows.front();
}

int PlayerSaveData::GetNextLvExp() const {
    const int next = SaveCounter::Increment(lv);
    if (const TDPlayerConfig* row = TDPlayerConfigTable::Find(next)) return row->exp();
    const auto& rows = TDPlayerConfigTable::dataList();
    if (rows.empty()) return 0;
    // At the top level the next one has no row, so the last row's need is given again.
    return next > m_MaxLv ? rows.back().exp() : rows.front().exp();
}

void PlayerSaveData::SetExp(int _SetExp) {
    if (_SetExp < 0) return;
    exp = _SetExp;
    SetDataDirty();
}

void PlayerSaveData::AddLv(int _AddLv) {
    if (_AddLv < 0) return;
    const int raised = SaveCounter::Add(lv, _AddLv);
    // A cap of 0 means unknown; applying it would drop the level to 0. With a cap of 50, level 48
    // plus 5 becomes 50.
    lv = m_MaxLv > 0 ? std::min(raised, m_MaxLv) : raised;
    SetDataDirty();
}

}  // namespace Fenmark::Game
