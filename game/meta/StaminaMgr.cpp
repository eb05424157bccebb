#include "game/meta/StaminaMgr.h"

#include "engine/base/StringUtil.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/Timer.h"
#include "game/core/EventID.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/save/StaminaData.h"

#include <algorithm>

namespace Fenmark::Game {

StaminaData* StaminaMgr::Record() {
    GameData* data = PlayerInfoMgr::data();
    return data ? &data->staminaData : nullptr;
}

std::int64_t StaminaMgr::NowSeconds() {
    std::int64_t now = 0;
    (void)Engine::TryParseInt64(Halvern::CustomExtensions::GetTimeStampUniSec(), now);
    return now;
}

std::int64_t StaminaMgr::SecondsSinceLastRecover(StaminaData& record) {
    const std::int64_t now = NowSeconds();
    std::int64_t saved = 0;
    if (record.lastRecoverTime.empty()) {
        record.SetLastRecoverTime(std::to_string(now));
        return 0;
    }
    if (!Engine::TryParseInt64(record.lastRecoverTime, saved)) {
        // Only a damaged save holds such a text: recovery restarts from now.
        Halvern::Log::w("StaminaMgr: the saved recovery time \"{0}\" is not a number; it counts as now",
                        record.lastRecoverTime);
        record.SetLastRecoverTime(std::to_string(now));
        return 0;
    }
    return now - saved;
}

void StaminaMgr::Init() {
    // A new run: a timer of an earlier run (a world torn down) is gone with its service.
    m_Timer = -1;
    m_LeftTime = 0;
    if (!m_IsListening) m_IsListening = Halvern::EventSystem::S().Register(EventID::OnStaminaAdded, m_OnStaminaAdded);
    CheckLastTime();
}

void StaminaMgr::CheckLastTime() {
    StaminaData* record = Record();
    CHECK_OR_WARN_RETURN_VOID(record != nullptr, "StaminaMgr: no save loaded");
    const std::int64_t elapsed = SecondsSinceLastRecover(*record);
    const std::int64_t now = NowSeconds();
    if (elapsed <= 0) {
        // The first start, or a clock set back: the period starts now.
        if (elapsed < 0) record->SetLastRecoverTime(std::to_string(now));
        AddStamina(0, true, 0);
        return;
    }
    const std::int64_t periods = elapsed / kRecoverySeconds;
    const int served = static_cast<int>(elapsed % kRecoverySeconds);
    AddStamina(static_cast<int>(std::min<std::int64_t>(periods, StaminaData::kHardCap)), true,
               kRecoverySeconds - served);
    if (periods >= 1) {
        // Below the cap the running period keeps the part already served, so the timer's end
        // and the saved time agree; at the cap recovery restarts from now.
        const bool isRecovering = record->stamina < StaminaData::kRecoveryCap;
        record->SetLastRecoverTime(std::to_string(isRecovering ? now - served : now));
    }
}

void StaminaMgr::AddStamina(int count, bool isAuto, int forceDuration) {
    StaminaData* record = Record();
    CHECK_OR_WARN_RETURN_VOID(record != nullptr, "StaminaMgr: no save loaded; {0} stamina not applied", count);
    m_IsApplying = true;
    const int stamina = record->AddStamina(count, isAuto);
    m_IsApplying = false;
    FollowStamina(stamina, forceDuration);
}

void StaminaMgr::FollowStamina(int stamina, int forceDuration) {
    if (stamina >= StaminaData::kRecoveryCap) {
        if (m_Timer >= 1) StopAutoRecover();
    } else if (m_Timer == -1) {
        StartAutoRecover(forceDuration);
    }
}

void StaminaMgr::OnStaminaAdded(int /*key*/, const Halvern::EventParam& /*args*/) {
    if (m_IsApplying) return;
    if (const StaminaData* record = Record()) FollowStamina(record->stamina, 0);
}

void StaminaMgr::StartAutoRecover(int forceDuration) {
    Halvern::Timer* timer = Halvern::Timer::S();
    CHECK_OR_WARN_RETURN_VOID(timer != nullptr, "StaminaMgr: no timer service; recovery not started");
    m_LastTime = forceDuration > 0 ? forceDuration : kRecoverySeconds;
    m_LeftTime = m_LastTime;  // read before the first tick (a panel opened at once)
    m_Timer = timer->Post2Really(Halvern::Run<int>(this, &StaminaMgr::DoAutoRecover), 1.0f, m_LastTime);
    Halvern::EventSystem::S().Send(EventID::OnStaminaStartTick, {Engine::Value(m_LastTime)});
}

void StaminaMgr::StopAutoRecover() {
    if (m_Timer < 1) return;
    if (Halvern::Timer* timer = Halvern::Timer::S()) (void)timer->Cancel(m_Timer);
    m_Timer = -1;
    Halvern::EventSystem::S().Send(EventID::OnStaminaStopTick);
}

void StaminaMgr::DoAutoRecover(int count) {
    m_LeftTime = m_LastTime - count;
    if (m_LeftTime > 0) return;
    StaminaData* record = Record();
    CHECK_OR_WARN_RETURN_VOID(record != nullptr, "StaminaMgr: no save loaded");
    const std::int64_t now = NowSeconds();
    std::int64_t elapsed = SecondsSinceLastRecover(*record);
    if (elapsed < 0) {
        // The clock went back while the game ran: the period restarts now.
        record->SetLastRecoverTime(std::to_string(now));
        elapsed = 0;
    }
    StopAutoRecover();
    if (elapsed < kPeriodCheckSeconds) {
        // The timer ended before the saved time's period did: wait for the rest instead of
        // leaving a dead timer that would stop recovery until the next start.
        if (record->stamina < StaminaData::kRecoveryCap) {
            StartAutoRecover(kRecoverySeconds - static_cast<int>(elapsed));
        }
        return;
    }
    record->SetLastRecoverTime(std::to_string(now));
    AddStamina(1, true, 0);
}

void StaminaMgr::ResetForTest() {
    if (HasInstance()) {
        StaminaMgr& mgr = S();
        if (mgr.m_Timer >= 1) {
            if (Halvern::Timer* timer = Halvern::Timer::S()) (void)timer->Cancel(mgr.m_Timer);
            mgr.m_Timer = -1;
        }
        if (mgr.m_IsListening) Halvern::EventSystem::S().UnRegister(EventID::OnStaminaAdded, mgr.m_OnStaminaAdded);
        mgr.m_IsListening = false;
    }
    ResetInstance();
}

}  // namespace Fenmark::Game
