/*
 * Keeps the day's ad revenue as a running sum and turns it into threshold events. Init25 files the
 * thresholds, subscribes to the ad event and starts the repeating check; OnAdECPM then adds each
 * ad's value, and ResetDailyData clears the sum once the day count has grown. The day, the sum and
 * the last reported position live in the preferences, so a restart in the middle of a day carries
 * on where the last run stopped.
 */
#include "services/sdk/TaichiMgr.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Object.h"
#include "framework/core/EventSystem.h"
#include "framework/core/I18Mgr.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "framework/core/Timer.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/sdk/FirebaseMgr.h"

namespace Halvern {

using Prefs = Engine::Preferences;

void TaichiMgr::Init25(const std::vector<std::string>& values) {
    if (m_Init) return;
    // Stored before the reset below, which counts the passed days from this key.
    FirstStartDay::StoreOnce(kFirstStartDayKey);
    ResetDailyData();
    m_LstAllConfigString = values;
    m_DicConfigByCountry.Build("TaichiMgr", m_LstAllConfigString);
    m_NatvieCountry = m_DicConfigByCountry.firstPrefix();
    m_IsListening = EventSystem::S().Register(SDKEventID::OnAdECPM, OnEvent(this, &TaichiMgr::OnAdECPM));
    ResetDailyData();
    if (Timer* timer = Timer::S()) {
        if (m_GameplayTimer > 0) timer->Cancel(m_GameplayTimer);
        m_GameplayTimer = timer->Post2Really(Run<int>(this, &TaichiMgr::OnDailyTimer), kDailyResetSeconds, -1);
    }
    m_Init = true;
}

int TaichiMgr::GetPassDay() const { return FirstStartDay::PassDay(kFirstStartDayKey); }

void TaichiMgr::OnDailyTimer(int /*tick*/) { ResetDailyData(); }

void TaichiMgr::ResetDailyData() {
    const int day = GetPassDay();
    // With 3 stored, day 3 returns here and day 4 clears. The default of -1 lets day 0 through on
    // the very first run. A day count that falls, as after a clock set back, resets nothing.
    if (Prefs::GetInt(kPassDayKey, -1) >= day) return;
    Prefs::SetInt(kPassDayKey, day);
    Prefs::SetFloat(kEcpmTodayKey, 0.f);
    Prefs::SetInt(kEcpmIndexKey, -1);
    Prefs::Save();
}

void TaichiMgr::OnAdECPM(int /*key*/, const EventParam& args) {
    float ecpm = 0.f;
    if (m_DicConfigByCountry.Empty() || args.empty() || !args[0].TryGet(ecpm)) return;
    const float sum = Prefs::GetFloat(kEcpmTodayKey, 0.f) + ecpm;
    Prefs::SetFloat(kEcpmTodayKey, sum);
    Prefs::Save();
    const std::vector<int>* thresholds = m_DicConfigByCountry.ListFor(I18Mgr::S().langugePrefix(), m_NatvieCountry);
    if (!thresholds) return;
    const int reported = Prefs::GetInt(kEcpmIndexKey, -1);
    const int count = std::min(static_cast<int>(thresholds->size()), static_cast<int>(kEventNames.size()));
    // One event per ad at most: a big ad passing several thresholds leaves the rest to the next ads.
    for (int position = 0; position < count; ++position) {
        // With thresholds 10, 20, 30 and a sum of 25, this ad sends position 0; the next ad skips
        // it as reported and sends position 1.
        const int threshold = (*thresholds)[position];
        if (static_cast<float>(threshold) > sum || position <= reported) continue;
        // Saved before the sends, so a restart cannot send the same position again that day.
        Prefs::SetInt(kEcpmIndexKey, position);
        Prefs::Save();
        const char* name = kEventNames[position];
        if (FirebaseMgr* firebase = FirebaseMgr::S()) firebase->CustomEventWithTaichi(name, threshold);
        if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEventWithAppsflyer(name, Engine::Value());
        return;
    }
}

// Both halves test what Init25 left behind, so an object that was never started has nothing to
// undo here.
void TaichiMgr::OnDestroy() {
    if (m_IsListening && EventSystem::HasInstance()) {
        EventSystem::S().UnRegister(SDKEventID::OnAdECPM, OnEvent(this, &TaichiMgr::OnAdECPM));
    }
    m_IsListening = false;
    if (m_GameplayTimer > 0) {
        if (Timer* timer = Engine::Object::FindObjectOfType<Timer>()) timer->Cancel(m_GameplayTimer);
        m_GameplayTimer = -1;
    }
}

}  // namespace Halvern
