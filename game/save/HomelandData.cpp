#include "game/save/HomelandData.h"

#include "framework/core/Log.h"
#include "game/core/Define.h"
#include "game/save/CurrencyData.h"
#include "game/save/MaterialData.h"
#include "game/save/SaveCounter.h"
#include "game/save/SaveTime.h"
#include "game/tables/TDHomelandConfigTable.h"

namespace Fenmark::Game {

const Halvern::JsonFieldTable<HomelandData>& HomelandData::JsonFields() {
    static const Halvern::JsonFieldTable<HomelandData> table{
        HALVERN_JSON_FIELD(HomelandData, id),
        HALVERN_JSON_FIELD(HomelandData, type),
        HALVERN_JSON_FIELD(HomelandData, level),
        HALVERN_JSON_FIELD(HomelandData, produceSpeed),
        HALVERN_JSON_FIELD(HomelandData, produceStroge),
        HALVERN_JSON_FIELD(HomelandData, canUpgrand),
        HALVERN_JSON_FIELD(HomelandData, state),
        HALVERN_JSON_FIELD(HomelandData, upgradeOverSaveTime),
        HALVERN_JSON_FIELD(HomelandData, isAdQuicken),
        HALVERN_JSON_FIELD(HomelandData, produceCount),
        HALVERN_JSON_FIELD(HomelandData, produceCountTmp),
        HALVERN_JSON_FIELD(HomelandData, realProduceSaveTime),
        HALVERN_JSON_FIELD(HomelandData, quickenTimeSecond),
        HALVERN_JSON_FIELD(HomelandData, timeCount),
    };
    return table;
}

void HomelandData::Init(int _id, const std::string& _type) {
    id = _id;
    type = _type;
    level = 0;
    SetDataDirty();
}

void HomelandData::BindConf(const TDHomelandConfig* conf) {
    m_Conf = conf;
    SetDataDirty();
}

bool HomelandData::IsStorehouse() const {
    return type == Define::HomelandType::ORE_STOREHOUSE || type == Define::HomelandType::COIN_STOREHOUSE;
}

void HomelandData::UpdateInfo(CurrencyData& currency, MaterialData& material) {
    SetDataDirty();
    if (level == 0) {
        state = kStateLocked;
        return;
    }
    CHECK_OR_WARN_RETURN_VOID(m_Conf != nullptr, "HomelandData: building {0} has no row; its level is not applied", id);
    if (type == Define::HomelandType::ORE_STOREHOUSE) {
        material.SetMaxOre(m_Conf->GetStorage(level));
    } else if (type == Define::HomelandType::COIN_STOREHOUSE) {
        currency.SetMaxCoin(m_Conf->GetStorage(level));
    } else {
        produceStroge = m_Conf->GetProduceStorge(level);
        produceSpeed = m_Conf->GetProduceSpeed(level);
    }
}

int HomelandData::GetStorage(int addLv) const {
    if (m_Conf == nullptr) return 0;
    const int at = SaveCounter::Add(level, addLv);
    return IsStorehouse() ? m_Conf->GetStorage(at) : m_Conf->GetProduceStorge(at);
}

int HomelandData::GetProduceSpeed(int addLv) const {
    return m_Conf ? m_Conf->GetProduceSpeed(SaveCounter::Add(level, addLv)) : 0;
}

int HomelandData::GetUpgradeTime() const { return m_Conf ? m_Conf->GetNextLevelNeedTime(level) : 0; }

int HomelandData::GetUpgradeCount() const { return m_Conf ? m_Conf->GetNextLevelNeedCount(level) : 0; }

void HomelandData::SetState(int _state) {
    state = _state;
    SetDataDirty();
}

void HomelandData::UseQuickenByAd() {
    isAdQuicken = true;
    SetDataDirty();
}

void HomelandData::SetRealProduceTime() {
    realProduceSaveTime = SaveTime::NowText();
    SetDataDirty();
}

}  // namespace Fenmark::Game
