/*
 * Shows the stamina value and runs a local countdown for the hint text. OnOpen subscribes through
 * the holding panel, then calls two of the handlers itself to fill the display with the present
 * state. Start events replace the countdown, stop events end it, and both go through CleanTimer so
 * that one timer id at most is held.
 */
#include "game/meta/StaminaProgressCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/DateFormatHelper.h"
#include "framework/core/OnEvent.h"
#include "framework/core/Timer.h"
#include "framework/ui/AbstractPanel.h"
#include "game/core/EventID.h"
#include "game/meta/StaminaMgr.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/save/StaminaData.h"

#include <algorithm>
#include <string>

namespace Fenmark::Game {

void StaminaProgressCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StaminaProgressCtrller>()
        .Base<UIBaseCtrller>()
        .Field("m_TxtValue", &StaminaProgressCtrller::m_TxtValue)
        .Field("m_TxtHint", &StaminaProgressCtrller::m_TxtHint)
        .Field("m_SldProgress", &StaminaProgressCtrller::m_SldProgress);
}

void StaminaProgressCtrller::OnInit(Halvern::AbstractPanel* panel) {
    UIBaseCtrller::OnInit(panel);
    // Puts the hint at zero before the first opening, by way of the stop handler.
    OnStaminaStopTick(0, {});
}

void StaminaProgressCtrller::OnOpen(const Halvern::EventParam& /*args*/) {
    if (Halvern::AbstractPanel* panel = holdingPanel()) {
        panel->RegisterEvent(EventID::OnStaminaStartTick, Halvern::OnEvent(this, &StaminaProgressCtrller::OnStaminaStartTick));
        panel->RegisterEvent(EventID::OnStaminaStopTick, Halvern::OnEvent(this, &StaminaProgressCtrller::OnStaminaStopTick));
        panel->RegisterEvent(EventID::OnStaminaAdded, Halvern::OnEvent(this, &StaminaProgressCtrller::OnStaminaAdded));
    }
    OnStaminaAdded(0, {});
    OnStaminaStartTick(0, {Engine::Value(StaminaMgr::S().GetLeftTime())});
}

void StaminaProgressCtrller::OnClose() { CleanTimer(); }

void StaminaProgressCtrller::OnStaminaAdded(int /*key*/, const Halvern::EventParam& /*args*/) {
    const GameData* data = PlayerInfoMgr::data();
    // Without player data the panel shows zero stamina.
    const int stamina = data ? data->staminaData.stamina : 0;
    if (Engine::Text* value = m_TxtValue.Get()) value->SetText(Engine::Format("{0}/{1}", stamina, StaminaData::kRecoveryCap));
    if (Engine::Slider* slider = m_SldProgress.Get()) {
        // Both sides are cast because integer division would give 0 for 7 of 12 instead of about
        // 0.58.
        slider->SetValue(static_cast<float>(stamina) / static_cast<float>(StaminaData::kRecoveryCap));
    }
}

void StaminaProgressCtrller::OnStaminaStartTick(int /*key*/, const Halvern::EventParam& args) {
    // An event without arguments leaves a running countdown as it is.
    if (args.empty()) return;
    int seconds = 0;
    try {
        // The seconds are read through their text form; text that is no number, or is out of int
        // range, throws and counts as 0.
        seconds = std::stoi(args[0].ToString());
    } catch (...) {
        seconds = 0;
    }
    m_TotalSec = seconds;
    // The old timer has to go before its id is overwritten, or it could no longer be cancelled.
    CleanTimer();
    if (Halvern::Timer* timer = Halvern::Timer::S(); timer != nullptr && m_TotalSec > 0) {
        m_Timer = timer->Post2Really(Halvern::Run<int>(this, &StaminaProgressCtrller::UpdateTimeSec), 1.f, m_TotalSec);
    }
    ShowHint(m_TotalSec);
}

void StaminaProgressCtrller::UpdateTimeSec(int count) {
    // With a total of 342 and a count of 42 the hint gets 300; at 342 the timer is dropped.
    if (m_TotalSec - count <= 0) CleanTimer();
    ShowHint(m_TotalSec - count);
}

void StaminaProgressCtrller::OnStaminaStopTick(int /*key*/, const Halvern::EventParam& /*args*/) {
    CleanTimer();
    ShowHint(0);
}

void StaminaProgressCtrller::CleanTimer() {
    // Ids below 1 mean no timer, so repeated calls do nothing.
    if (m_Timer >= 1) {
        if (Halvern::Timer* timer = Halvern::Timer::S()) timer->Cancel(m_Timer);
    }
    m_Timer = -1;
}

void StaminaProgressCtrller::ShowHint(int seconds) {
    if (Engine::Text* hint = m_TxtHint.Get()) hint->SetText(Halvern::DateFormatHelper::FormatTime(std::max(0, seconds), false));
}

}  // namespace Fenmark::Game
