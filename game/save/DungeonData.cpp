/*
 * Keeps one dungeon's remaining entries and ties the saved record to its table row and entry
 * listener. Only the id and the count are saved, so BindConf has to supply the row again after a
 * load before ResetDailyNum can refill the count. The listener points back at the record, which is
 * why copies go without it and moves re-point it.
 */
#include "game/save/DungeonData.h"

#include "framework/core/Log.h"
#include "game/save/SaveCounter.h"
#include "game/tables/TDDungeonConfigTable.h"

namespace Fenmark::Game {

const Halvern::JsonFieldTable<DungeonData>& DungeonData::JsonFields() {
    static const Halvern::JsonFieldTable<DungeonData> table{
        HALVERN_JSON_FIELD(DungeonData, subId),
        HALVERN_JSON_FIELD(DungeonData, dailyNum),
    };
    return table;
}

DungeonData::DungeonData(const DungeonData& other)
    : Halvern::DataDirtyHandler(other), subId(other.subId), dailyNum(other.dailyNum) {}

DungeonData& DungeonData::operator=(const DungeonData& other) {
    if (this == &other) return *this;
    Halvern::DataDirtyHandler::operator=(other);
    subId = other.subId;
    dailyNum = other.dailyNum;
    return *this;
}

// Being noexcept matters: a growing std::vector would otherwise copy the records, and a copy loses
// both row and listener.
DungeonData::DungeonData(DungeonData&& other) noexcept
    : Halvern::DataDirtyHandler(other),
      subId(other.subId),
      dailyNum(other.dailyNum),
      m_Conf(other.m_Conf),
      m_handler(std::move(other.m_handler)) {
    if (m_handler) m_handler->SetRecorder(this);
}

DungeonData& DungeonData::operator=(DungeonData&& other) noexcept {
    if (this == &other) return *this;
    Halvern::DataDirtyHandler::operator=(other);
    subId = other.subId;
    dailyNum = other.dailyNum;
    m_Conf = other.m_Conf;
    m_handler = std::move(other.m_handler);
    if (m_handler) m_handler->SetRecorder(this);
    return *this;
}

void DungeonData::Init(int _subId) {
    subId = _subId;
    SetDataDirty();
}

void DungeonData::BindConf(const TDDungeonConfig* conf) {
    m_Conf = conf;
    // Binding again keeps the existing listener, and a null row neither creates nor removes one.
    if (m_Conf != nullptr && !m_handler) {
        m_handler = std::make_unique<DungeonHandler>();
        m_handler->RegisterHandler(this);
    }
    SetDataDirty();
}

void DungeonData::ResetDailyNum() {
    CHECK_OR_WARN_RETURN_VOID(m_Conf != nullptr, "DungeonData: dungeon {0} has no row; its entries stay {1}", subId,
                              dailyNum);
    dailyNum = m_Conf->dailyNum();
    SetDataDirty();
}

bool DungeonData::UseDailyNum() {
    // Refusing at 0 or below keeps the count from being driven negative by repeated entries.
    if (dailyNum <= 0) return false;
    --dailyNum;
    SetDataDirty();
    return true;
}

void DungeonData::AddDailyNum(int count) {
    if (count < 0) return;
    dailyNum = SaveCounter::Add(dailyNum, count);
    SetDataDirty();
}

}  // namespace Fenmark::Game
