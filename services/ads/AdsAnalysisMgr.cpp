/*
 * Turns play counters into a wait between interstitials and a player grade. The counters come from
 * the preferences and the weights from remote values; each change of a counter saves it and runs
 * CalInterval, which derives the wait and then the grade. A one-second timer compares its tick
 * count with the current wait and opens the gate, and an interstitial show starts that timer
 * again.
 */
#include "services/ads/AdsAnalysisMgr.h"

#include "engine/base/Format.h"
#include "engine/platform/Preferences.h"
#include "framework/core/RandomHelper.h"
#include "framework/data/TDRemoteConfigTable.h"
#include "services/ads/AdTimers.h"
#include "services/ads/AdsAnalysisDefine.h"
#include "services/analytics/DataAnalysisMgr.h"

namespace Halvern {

namespace {
using Prefs = Engine::Preferences;
using Define = AdsAnalysisDefine;
constexpr float kMinuteSeconds = 60.f;
constexpr float kGateTickSeconds = 1.f;
constexpr int kForever = -1;
}  // namespace

AdsAnalysisMgr::~AdsAnalysisMgr() {
    AdTimers::Cancel(m_MinuteTimer);
    AdTimers::Cancel(m_IntTimerCheck);
}

AdsAnalysisMgr& AdsAnalysisMgr::ResetForTest() {
    // Asked first because S() would otherwise make a manager just to stop its timers.
    if (HasInstance()) {
        AdsAnalysisMgr& old = S();
        AdTimers::Cancel(old.m_MinuteTimer);
        AdTimers::Cancel(old.m_IntTimerCheck);
    }
    return ResetInstance();
}

void AdsAnalysisMgr::OnSingletonInit() {
    m_PlayMinTime = Prefs::GetInt(Define::PLAY_MINTIME, 0);
    m_RewardShowCount = Prefs::GetInt(Define::REWARD_SHOW_COUNT, 0);
    m_InterShowCount = Prefs::GetInt(Define::INTER_SHOW_COUNT, 0);
    m_GameProcess = Prefs::GetInt(Define::GAME_PROCESS, 0);
    m_ShowInter_Interval = Prefs::GetInt(Define::INTER_INTERVAL, defaultInterVal);
    m_UserGradeIndex = Prefs::GetInt(Define::USER_GRADE, 0);
    m_LastShowVideoTime = Prefs::GetInt(Define::LAST_VIDEO_SHOW_TIME, 0);
    m_InterIsReady = false;

    m_TimeWeight = TDRemoteConfigTable::QueryFloat(Define::TIME_WEIGHT, 0.f);
    m_RewardWeight = TDRemoteConfigTable::QueryFloat(Define::REWARD_WEIGHT, 0.f);
    m_InterWeight = TDRemoteConfigTable::QueryFloat(Define::INTER_WEIGHT, 0.f);
    m_ProcessWeight = TDRemoteConfigTable::QueryFloat(Define::PROCESS_WEIGHT, 0.f);
    m_ShowInterTime = TDRemoteConfigTable::QueryIntList(Define::SHOW_INTER_TIME, {});
    m_SecInterTime = TDRemoteConfigTable::QueryInt(Define::SEC_INTER_TIME, -99);
    CalInterval();  // grades against the thresholds as they are now: all 0

    if (!m_ShowInterTime.empty()) {
        // Ten evenly spaced thresholds: a base of 120 gives a step of 12 and the values 0, 12, 24
        // up to 108. The division drops the remainder, so a base under 10 makes them all 0.
        const int step = m_ShowInterTime[0] / userGradeCount;
        for (int i = 0; i < userGradeCount; ++i) m_UserGradeValue[static_cast<std::size_t>(i)] = i * step;
        SetUserGrade();
    }
    m_MinuteTimer = AdTimers::PostReal(Run<int>(this, &AdsAnalysisMgr::OnMinuteTick), kMinuteSeconds, kForever);
    StartIntervalTimer();
}

void AdsAnalysisMgr::OnMinuteTick(int /*count*/) {
    ++m_PlayMinTime;
    Prefs::SetInt(Define::PLAY_MINTIME, m_PlayMinTime);
    CalInterval();
}

void AdsAnalysisMgr::CalInterval() {
    if (m_ShowInterTime.size() >= 2) {
        // Single precision, added in this order, as the remote weights were tuned against.
        float value = m_TimeWeight * static_cast<float>(m_PlayMinTime);
        value += m_RewardWeight * static_cast<float>(m_RewardShowCount);
        value += m_InterWeight * static_cast<float>(m_InterShowCount);
        value += m_ProcessWeight * static_cast<float>(m_GameProcess);
        // The fraction is dropped. With a base of 120 and 5 seconds per point, a value of 7.9
        // counts as 7 points and gives 120 - 35 = 85 seconds; the wait never goes below 0.
        const auto points = static_cast<std::int64_t>(value);
        // 32-bit arithmetic as the stored interval is an int; wrapping is done explicitly.
        const auto step = static_cast<std::uint32_t>(m_ShowInterTime[1]) * static_cast<std::uint32_t>(points);
        int interval = static_cast<int>(static_cast<std::uint32_t>(m_ShowInterTime[0]) - step);
        if (interval < 0) interval = 0;
        m_ShowInter_Interval = interval;
        Prefs::SetInt(Define::INTER_INTERVAL, m_ShowInter_Interval);
    }
    SetUserGrade();
}

void AdsAnalysisMgr::SetUserGrade() {
    // The first threshold at or above the wait sets the grade, so a shorter wait means a higher
    // one. With thresholds 0 to 108 in steps of 12, a wait of 85 stops at index 8 (96) and gives
    // grade 2, and a wait of 0 gives 10. A wait above the last threshold matches none and the
    // grade stays as it was.
    for (int i = 0; i < userGradeCount; ++i) {
        if (m_UserGradeValue[static_cast<std::size_t>(i)] < m_ShowInter_Interval) continue;
        m_UserGradeIndex = userGradeCount - i;
        break;
    }
    // Compared with the stored grade, so the event goes out on a change and not again after a
    // restart.
    if (m_UserGradeIndex == Prefs::GetInt(Define::USER_GRADE, 0)) return;
    Prefs::SetInt(Define::USER_GRADE, m_UserGradeIndex);
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) {
        hub->CustomEventWithDate(Define::USER_GRADE, Engine::Format("{0}{1}", Define::USER_GRADE, m_UserGradeIndex), true);
    }
}

void AdsAnalysisMgr::AddRewardShowCount() {
    ++m_RewardShowCount;
    Prefs::SetInt(Define::REWARD_SHOW_COUNT, m_RewardShowCount);
    m_LastShowVideoTime = m_PlayMinTime;
    Prefs::SetInt(Define::LAST_VIDEO_SHOW_TIME, m_LastShowVideoTime);
    CalInterval();
}

void AdsAnalysisMgr::AddInterShowCount() {
    ++m_InterShowCount;
    Prefs::SetInt(Define::INTER_SHOW_COUNT, m_InterShowCount);
    CalInterval();
    StartIntervalTimer();
}

void AdsAnalysisMgr::SetGameProcess() {
    ++m_GameProcess;
    Prefs::SetInt(Define::GAME_PROCESS, m_GameProcess);
    CalInterval();
}

void AdsAnalysisMgr::StartIntervalTimer() {
    AdTimers::Cancel(m_IntTimerCheck);
    m_IntTimerCheck = AdTimers::PostReal(Run<int>(this, &AdsAnalysisMgr::StartIntervalCheck), kGateTickSeconds, kForever);
}

void AdsAnalysisMgr::StartIntervalCheck(int tick) {
    m_InterIsReady = false;
    // The wait is read afresh at each tick, so a counter that shortens it can open the gate
    // sooner. A wait of 30 keeps it shut through tick 30 and opens it at 31.
    if (m_ShowInter_Interval >= tick) return;
    m_InterIsReady = true;
    AdTimers::Cancel(m_IntTimerCheck);
}

bool AdsAnalysisMgr::IsSecInterAvaliable() const {
    // Without a remote value the threshold is -99, below the lowest possible wait of -1, so no
    // second interstitial follows.
    if (m_SecInterTime < m_ShowInter_Interval) return false;
    return RandomHelper::Range(0, userGradeCount) <= m_UserGradeIndex;
}

}  // namespace Halvern
