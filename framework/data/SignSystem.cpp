/*
 * Works out which day of a sign-in row can be signed today, by comparing the stored date of the
 * last sign with the current day. Load sets the signable index, Sign stores and consumes it, and
 * the day-change event loads again before other listeners hear of the change. Both values live in
 * preferences, so the progress outlasts the process.
 */
#include "framework/data/SignSystem.h"

#include "engine/base/Format.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Preferences.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/TimeHelper.h"

namespace Halvern {

SignSystem::SignState::SignState(std::string name, int maxSignIndex)
    : m_Name(std::move(name)),
      m_MaxSignIndex(maxSignIndex),
      m_LastSignDayIndexKey(Engine::Format("signindex_key_{0}_1298", m_Name)),
      m_LastSignDayKey(Engine::Format("sign_key_{0}_1298", m_Name)) {
    Load();
}

void SignSystem::SignState::Load() {
    m_LastSignIndex = Engine::Preferences::GetInt(m_LastSignDayIndexKey, -1);
    const std::string lastDay = Engine::Preferences::GetString(m_LastSignDayKey, "");
    Engine::DateTime date;
    if (!lastDay.empty() && TimeHelper::TryParseDateText(lastDay, date)) {
        const int days = (Engine::WallClock::Today() - date).Days();
        // A stored date of today, or a later one after the clock was set back, leaves nothing to
        // sign.
        if (days <= 0) {
            m_SignAbleIndex = -1;
            return;
        }
        if (days == 1) {
            // The row continues only from yesterday: after index 3 comes 4, but after 6 in a row
            // ending at 6 the result 7 is too large and falls through to StartAgain.
            m_SignAbleIndex = m_LastSignIndex + 1;
            if (m_SignAbleIndex <= m_MaxSignIndex) return;
        }
    }
    StartAgain();
}

void SignSystem::SignState::StartAgain() {
    m_SignAbleIndex = 0;
    m_LastSignIndex = -1;
    Save();
}

void SignSystem::SignState::Save() {
    Engine::Preferences::SetInt(m_LastSignDayIndexKey, m_SignAbleIndex);
    Engine::Preferences::SetString(m_LastSignDayKey, TimeHelper::ToDateText(Engine::WallClock::Today()));
}

bool SignSystem::SignState::Sign() {
    if (m_SignAbleIndex < 0) return false;
    // Save writes m_SignAbleIndex, so it must run before that field is cleared.
    Save();
    m_LastSignIndex = m_SignAbleIndex;
    m_SignAbleIndex = -1;
    return true;
}

void SignSystem::SignState::Reset() { StartAgain(); }

void SignSystem::SignState::Reset2NextSignDay() {
    Engine::Preferences::SetString(m_LastSignDayKey, TimeHelper::ToDateText(Engine::WallClock::Today()));
    Load();
}

void SignSystem::InitSignSystem() {
    const OnEvent listener(&SignSystem::OnDateUpdate);
    EventSystem::S().UnRegister(EngineEventID::OnDateUpdate, listener);
    EventSystem::S().Register(EngineEventID::OnDateUpdate, listener);
}

void SignSystem::OnDateUpdate(int key, const EventParam& param) { S().OnPassDayEvent(key, param); }

SignSystem::SignState& SignSystem::weekSignState() {
    if (!m_WeekSignState) m_WeekSignState = std::make_unique<SignState>("week", 6);
    return *m_WeekSignState;
}

void SignSystem::OnPassDayEvent(int /*key*/, const EventParam& /*param*/) {
    // Load first, so that listeners of the event read the new day's state.
    weekSignState().Load();
    EventSystem::S().Send(EngineEventID::OnSignStateChange);
}

}  // namespace Halvern
