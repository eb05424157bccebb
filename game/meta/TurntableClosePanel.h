#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
}

namespace Fenmark::Game {

// Asks a player leaving the wheel with one spin left whether to spin it or give it up.
// Main thread.
class TurntableClosePanel : public Halvern::AbstractAnimPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Leaves: the wheel closes and the spin left is given up (the recovery wait starts).
    void OnClickClose();
    // Spins on the open wheel (which plays the ad).
    void OnClickTurn();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnTurn;
};

}  // namespace Fenmark::Game
