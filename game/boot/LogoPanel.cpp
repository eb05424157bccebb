/*
 * Starts a real-time timer on opening and calls the stored callback when it runs out. Closing the
 * panel cancels the timer, so a logo closed early doesn't call back.
 */
#include "game/boot/LogoPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/Timer.h"
#include "game/boot/TimerIds.h"

#include <memory>

namespace Fenmark::Game {

void LogoPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<LogoPanel>().Base<Halvern::AbstractPanel>().Field("m_ShowTime", &LogoPanel::m_ShowTime);
}

void LogoPanel::OnPanelOpen(const Halvern::EventParam& args) {
    if (!args.empty()) {
        if (auto listener = args[0].GetShared<Halvern::Run<>>()) m_Listener = *listener;
    }
    CancelTimer();
    if (Halvern::Timer* timer = Halvern::Timer::S()) {
        m_TimeID = timer->Post2Really(Halvern::Run<int>(this, &LogoPanel::OnShowTimeUp), showTime());
    }
}

void LogoPanel::OnShowTimeUp(int /*count*/) {
    m_TimeID = -1;
    // Moved out before the call, so a callback that opens the logo again can store a new listener
    // without losing it here.
    Halvern::Run<> listener = std::move(m_Listener);
    m_Listener = nullptr;
    if (listener) listener();
}

void LogoPanel::OnClose() { CancelTimer(); }

void LogoPanel::CancelTimer() { CancelTimerId(m_TimeID); }

}  // namespace Fenmark::Game
