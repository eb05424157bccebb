/*
 * Moves one achievement line through its levels and keeps its progress listener attached to the
 * right record. BindConf takes a table row, CheckAddHandler creates the listener and StartHandler
 * makes it listen, in that order. Progress arrives through AddCurrent; GetReward claims a
 * completed level and lets CheckAchieveLvUp bind the next row or finish the line. The listener
 * points back at its record, so copies and moves have to keep that pointer right.
 */
#include "game/save/AchievementData.h"

#include "engine/base/Value.h"
#include "framework/core/ServiceHooks.h"
#include "game/core/Define.h"
#include "game/save/SaveEvents.h"

#include <utility>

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

AchievementData& AchievementData::operator=(const AchievementData& other) {
    if (this != &other) {
        // Destroying the listener also unregisters it. The assigned record has none until
        // CheckAddHandler and StartHandler run again.
        m_Handler.reset();
        ConfiguredTask::operator=(other);
        lv = other.lv;
        isFinishAll = other.isFinishAll;
    }
    return *this;
}

// Being noexcept lets std::vector move records when it grows; copying them would lose the
// listeners. The handler object keeps its address, so its bus registration stays valid and only
// the back pointer needs updating.
AchievementData::AchievementData(AchievementData&& other) noexcept
    : ConfiguredTask(std::move(other)), lv(other.lv), isFinishAll(other.isFinishAll),
      m_Handler(std::move(other.m_Handler)) {
    if (m_Handler) m_Handler->m_Recorder = this;
}

AchievementData& AchievementData::operator=(AchievementData&& other) noexcept {
    if (this != &other) {
        ConfiguredTask::operator=(std::move(other));
        lv = other.lv;
        isFinishAll = other.isFinishAll;
        m_Handler = std::move(other.m_Handler);
        if (m_Handler) m_Handler->m_Recorder = this;
    }
    return *this;
}

void AchievementData::CheckAddHandler() {
    // Safe to repeat: a finished line gets no listener and an existing one is kept.
    if (CheckIsFinishAll() || m_Handler) return;
    m_Handler = std::make_unique<AchievementHandler>();
    m_Handler->m_Recorder = this;
}

void AchievementData::StartHandler() {
    if (m_Handler) m_Handler->RegisterHandler(this);
}

void AchievementData::RequestReward() {
    if (completed) SaveEvents::Send(EventID::OnAchievementRewardGet, {Engine::Value(id)});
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
    // A line kept without its row is never shown; claiming it would close the line for good.
    if (!completed || GetConf() == nullptr) return false;
    // Set before the level-up, which clears it again when a next level is bound; after the last
    // level it stays true. The events follow, so listeners see the new state.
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
    // Without its row the line cannot tell whether a next level exists: it stays as saved.
    if (GetConf() == nullptr) return;
    const TDAchievementConfig* next = TDAchievementConfigTable::GetNextConf(GetConf()->id());
    if (next != nullptr) {
        BindConf(next);
        // Progress carries over: with current at 12, a next goal of 20 reopens the line with 8 to
        // go, while a goal of 10 makes it claimable at once.
        if (current < goal) {
            ResetData();
        } else {
            completed = true;
            rewarded = false;
        }
        CheckAddHandler();
        StartHandler();
    } else {
        isFinishAll = Define::AchievementDefine::ACHIEVEMENT_IS_FINISH_ALL;
        // The handler stays owned but stops listening; after a reload CheckAddHandler creates none
        // for a finished line.
        if (m_Handler) m_Handler->UnRegisterEvent();
    }
    SetDataDirty();
}

}  // namespace Fenmark::Game
