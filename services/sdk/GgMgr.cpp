/*
 * Turns gameplay and ad events into a few analytics milestones. Init cuts the remote strings into
 * a level table and a rewarded-video table, then subscribes to the bus and starts a one-shot
 * report timer. The handlers keep their running numbers in the preferences, so totals survive a
 * restart, and decide by the day number from FirstStartDay whether to count or report. Both
 * first-day checks meet in CheckFirstDay, which picks one event name from the matching table.
 */
#include "services/sdk/GgMgr.h"

#include "engine/base/Value.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Object.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/I18Mgr.h"
#include "framework/core/SDKEventID.h"
#include "framework/core/Timer.h"
#include "services/analytics/DataAnalysisMgr.h"

namespace Halvern {

using Prefs = Engine::Preferences;

void GgMgr::Init(const std::vector<std::string>& values) {
    if (m_Init) return;
    FirstStartDay::StoreOnce(kFirstStartDayKey);
    // Six values give three level strings and three rewarded-video strings; with an odd number the
    // extra one lands in the rewarded-video half.
    const auto half = static_cast<std::ptrdiff_t>(values.size() / 2);
    m_LstAllConfigStringLevel.assign(values.begin(), values.begin() + half);
    m_LstAllConfigStringIPU.assign(values.begin() + half, values.end());
    m_DicConfigByCountryLevel.Build("GgMgr", m_LstAllConfigStringLevel);
    m_DicConfigByCountryIPU.Build("GgMgr", m_LstAllConfigStringIPU);
    // When no level entry could be filed, the first rewarded-video prefix serves as the fallback
    // for both tables.
    m_NatvieCountry = !m_DicConfigByCountryLevel.firstPrefix().empty() ? m_DicConfigByCountryLevel.firstPrefix()
                                                                        : m_DicConfigByCountryIPU.firstPrefix();
    SetListening(true);
    if (Timer* timer = Timer::S()) {
        m_StartReportTimer = timer->Post2Really(Run<int>(this, &GgMgr::OnStartReport), kStartReportDelaySeconds);
    }
    m_Init = true;
}

int GgMgr::GetPassDay() const { return FirstStartDay::PassDay(kFirstStartDayKey); }

// At most one event goes out per call, for the first position the count has reached. With
// thresholds 32, 20, 12 a count of 20 skips position 0 and sends the event of position 1; a later
// count of 32 sends position 0. The smaller of both sizes bounds the loop, so a list longer than
// the event names is never read past them.
void GgMgr::CheckFirstDay(const MilestoneThresholds& table, int count, const std::array<const char*, 3>& events) {
    const std::vector<int>* thresholds = table.ListFor(I18Mgr::S().langugePrefix(), m_NatvieCountry);
    if (!thresholds) return;
    const std::size_t positions = std::min(thresholds->size(), events.size());
    for (std::size_t position = 0; position < positions; ++position) {
        if ((*thresholds)[position] > count) continue;
        if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEventLifeCircleSingle(events[position], Engine::Value());
        return;
    }
}

void GgMgr::OnRewardAdsSuccess(int /*key*/, const EventParam& /*args*/) {
    // With an empty table nothing is counted either, so the stored number covers only videos seen
    // while thresholds were present.
    if (GetPassDay() > 0 || m_DicConfigByCountryIPU.Empty()) return;
    const int count = Prefs::GetInt(kIpuFirstDayKey, 0) + 1;
    Prefs::SetInt(kIpuFirstDayKey, count);
    Prefs::Save();
    CheckFirstDay(m_DicConfigByCountryIPU, count, kRewardVideoEvents);
}

void GgMgr::UpdateLevelCount(int level) {
    if (GetPassDay() > 0 || m_DicConfigByCountryLevel.Empty()) return;
    // Stores the level reached itself, not a number of calls, so a repeated level changes nothing.
    Prefs::SetInt(kLevelFirstDayKey, level);
    Prefs::Save();
    CheckFirstDay(m_DicConfigByCountryLevel, level, kLevelEvents);
}

std::string GgMgr::EcpmAllText() { return Engine::Value(Prefs::GetFloat(kEcpmAllKey, 0.f) / 1000.f).ToString(); }

void GgMgr::OnAdECPM(int /*key*/, const EventParam& args) {
    float ecpm = 0.f;
    if (args.empty() || !args[0].TryGet(ecpm)) return;
    // The sum grows on every day, also on day 0 and after day 7; only the report below is limited
    // to days 1 to 7.
    Prefs::SetFloat(kEcpmAllKey, Prefs::GetFloat(kEcpmAllKey, 0.f) + ecpm);
    Prefs::Save();
    const int day = GetPassDay();
    if (day < 1 || day > 7) return;
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEventDailySingleDic("af_purchase", TextDic{{"purchase", EcpmAllText()}});
}

void GgMgr::OnStartReport(int /*tick*/) {
    // The timer has fired, so its id is cleared first and OnDestroy has nothing left to cancel.
    m_StartReportTimer = -1;
    const int day = GetPassDay();
    if (day < 1 || day > 6) return;
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEventDailySingleDic("af_app_opened", TextDic{{"session", EcpmAllText()}});
}

void GgMgr::OnWithDrawTaskSuccess(int /*key*/, const EventParam& /*args*/) {
    DataAnalysisMgr* hub = DataAnalysisMgr::S();
    if (!hub) return;
    // A first-day success sends both events, a later one only the second.
    if (GetPassDay() <= 0) hub->CustomEventLifeCircleSingle("FirstDay_withdraw_success", Engine::Value());
    hub->CustomEventLifeCircleSingle("Daily_withdraw_success", Engine::Value());
}

void GgMgr::SetListening(bool isListening) {
    if (isListening == m_IsListening) return;
    EventSystem& bus = EventSystem::S();
    // Registering and unregistering build their handlers from the same object and methods, so both
    // branches must list the same three pairs.
    const OnEvent onEcpm(this, &GgMgr::OnAdECPM);
    const OnEvent onReward(this, &GgMgr::OnRewardAdsSuccess);
    const OnEvent onWithdraw(this, &GgMgr::OnWithDrawTaskSuccess);
    if (isListening) {
        bus.Register(SDKEventID::OnAdECPM, onEcpm);
        bus.Register(EngineEventID::OnRewardAdsSuccess, onReward);
        bus.Register(SDKEventID::OnWithDrawTaskSuccess, onWithdraw);
    } else {
        bus.UnRegister(SDKEventID::OnAdECPM, onEcpm);
        bus.UnRegister(EngineEventID::OnRewardAdsSuccess, onReward);
        bus.UnRegister(SDKEventID::OnWithDrawTaskSuccess, onWithdraw);
    }
    m_IsListening = isListening;
}

void GgMgr::OnDestroy() {
    // SetListening reaches for the bus through S(), so it is called only while a bus still exists.
    if (EventSystem::HasInstance()) SetListening(false);
    if (m_StartReportTimer > 0) {
        if (Timer* timer = Engine::Object::FindObjectOfType<Timer>()) timer->Cancel(m_StartReportTimer);
        m_StartReportTimer = -1;
    }
}

}  // namespace Halvern
