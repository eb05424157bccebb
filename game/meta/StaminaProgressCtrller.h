#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/UIBaseCtrller.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// The stamina panel's value over the recovery cap, its slider and the countdown to the next
// recovery point. Keeps its own one-second countdown, started by the same event as the stamina
// manager's, so both end together; cancelled when the panel closes. Main thread.
class StaminaProgressCtrller : public UIBaseCtrller {
public:
    void OnInit(Halvern::AbstractPanel* panel) override;
    void OnOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnStaminaAdded(int key, const Halvern::EventParam& args);
    void OnStaminaStartTick(int key, const Halvern::EventParam& args);
    void OnStaminaStopTick(int key, const Halvern::EventParam& args);
    void UpdateTimeSec(int count);
    void CleanTimer();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    void ShowHint(int seconds);

    Engine::Ref<Engine::Text> m_TxtValue;      // "7/12"
    Engine::Ref<Engine::Text> m_TxtHint;       // "05:42"
    Engine::Ref<Engine::Slider> m_SldProgress; // stamina / 12
    int m_TotalSec = 0;                        // length of the running countdown
    int m_Timer = -1;                          // the countdown's timer, -1 when none
};

}  // namespace Fenmark::Game
