#include "game/save/AchievementData.h"

#include "engine/base/Value.h"
#include "framework/core/ServiceHooks.h"
#include "game/core/Define.h"
#include "game/save/SaveEvents.h"

namespace Fenmark::Game {

const Halvern::JsonFieldTable<AchievementData>& AchievementData::JsonFields() {
    static const Halvern::JsonFieldTable<AchievementData> table{
        HALVERN_JSON_FIELD(AchievementData, id),        HALVERN_JSON_FIELD(AchievementData, portId),
        HALVERN_JSON_FIELD(AchievementData, current),   HALVERN_JSON_FIELD(AchievementData, goal),
        HALVERN_JSON_FIELD(AchievementData, completed), HALVERN_JSON_FIELD(AchievementData, rewarded),
        HALVERN_JSON_FIELD(AchievementData, lv),        HALVERN_JSON_FIELD(AchievementData, isFinishAll),
    };
    return table;
}

void AchievementData::Init(int _id, int _lv) {
    id = _id;
    lv = _lv;
}

void AchievementData::BindConf(const TDAchievementConfig* conf) {
    if (conf != nullptr) lv = conf->lv();
    TakeConf(conf);
}

void AchievementData::ResetData() {
    completed = false;
    rewarded = false;
    SetDataDirty();
}

bool AchievementData::AddCurrent(int count) {
    if (!TaskDataBase::AddCurrent(count)) return false;
    SaveEvents::Send(EventID::OnAchievementRefreshSort);
    return true;
}

bool AchievementData::GetReward() {
    if (!completed) return false;
    rewarded = true;
    CheckAchieveLvUp();
    SaveEvents::Send(EventID::OnTaskRedPoint);
    SaveEvents::Send(EventID::OnRefreshBottomMenuRedPoint, {Engine::Value(std::string("Task"))});
    SaveEvents::Send(EventID::OnAchievementRewardGet, {Engine::Value(id)});
    SaveEvents::Send(EventID::OnAchievementRefreshSort);
    if (Halvern::IAnalyticsHook* analytics = Halvern::ServiceHooks::GetAnalytics()) {
        analytics->CustomEvent("Archeiverewards", std::to_string(id));
    }
    SetDataDirty();
    return true;
}

void AchievementData::CheckAchieveLvUp() {
    const TDAchievementConfig* next = GetConf() ? TDAchievementConfigTable::GetNextConf(GetConf()->id()) : nullptr;
    if (next != nullptr) {
        BindConf(next);
        if (current < goal) {
            ResetData();
        } else {
            completed = true;
            rewarded = false;
        }
    } else {
        isFinishAll = Define::AchievementDefine::ACHIEVEMENT_IS_FINISH_ALL;
    }
    SetDataDirty();
}

}  // namespace Fenmark::Game
