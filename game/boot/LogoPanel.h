#pragma once

#include "framework/core/Run.h"
#include "framework/ui/AbstractPanel.h"

namespace Fenmark::Game {

// The logo shown during start-up. Opened with a callback as its first argument, it calls
// it once after m_ShowTime seconds of real time; it does not close itself (the gameplay
// start closes it).
class LogoPanel : public Halvern::AbstractPanel {
public:
    [[nodiscard]] float showTime() const { return s_ShowTimeOverride >= 0.f ? s_ShowTimeOverride : m_ShowTime; }
    [[nodiscard]] int timeID() const { return m_TimeID; }
    // A showing time for every logo in place of the template's (tests and the start-up
    // benchmark); negative goes back to the template's.
    static void SetShowTimeOverride(float seconds) { s_ShowTimeOverride = seconds; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    void OnShowTimeUp(int count);
    void CancelTimer();

    float m_ShowTime = 1.f;      // from the template: seconds the logo shows at least
    Halvern::Run<> m_Listener;   // called once when the time is up
    int m_TimeID = -1;           // the pending timer, -1 when none

    static inline float s_ShowTimeOverride = -1.f;
};

}  // namespace Fenmark::Game
