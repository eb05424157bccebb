#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Fenmark::Game {

// The lose panel: marks the loss for the level map's tips, shows its box a second after it
// opens, and takes the player back to the level map. Main thread only.
class GameLosePanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr float kRewardBgDelay = 1.f;  // real seconds

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnClickClose();
    [[nodiscard]] bool isBoxShown() const;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;

private:
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::GameObject> m_PnlRewardBg;
};

// Shown on the level map after a loss: strengthen the heroes, summon new ones, or close.
// Main thread only.
class GameLoseTipsPanel : public Halvern::AbstractAnimPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnClickFriends();
    void OnClickStone();
    void OnClickClose();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;

private:
    Engine::Ref<Engine::Button> m_BtnFriend;
    Engine::Ref<Engine::Button> m_BtnStone;
    Engine::Ref<Engine::Button> m_BtnClose;
};

}  // namespace Fenmark::Game
