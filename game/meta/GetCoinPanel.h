#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

namespace Engine {
class Button;
}

namespace Fenmark::Game {

// The popup of a failed hero level-up: it sends the player to the levels or to the lucky
// wheel, leaving the hero screens, or just closes. No show or hide animation. Main thread.
class GetCoinPanel : public Halvern::AbstractPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void ToLevel();
    void ToLuckyWheel();
    void CloseGetCoinPanel();
    // Closes every hero info panel and turns the home screen to its chapters.
    static void CloseOldPanel();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;

private:
    Engine::Ref<Engine::Button> m_BtnLevel;
    Engine::Ref<Engine::Button> m_BtnLucky;
    Engine::Ref<Engine::Button> m_BtnTipsClose;
};

}  // namespace Fenmark::Game
