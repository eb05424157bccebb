#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Canvas;
class ComponentRegistry;
class Renderer;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// The banner over the fight: the stage banner with the level number when a level starts, the
// boss banner when the last wave comes in. It plays itself out and closes. Main thread only.
class BattleHintPanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr float kHoldSeconds = 0.7f;  // game time a banner stays before it hides
    static constexpr int kMaxShownLevel = 1999999;
    static constexpr const char* kEnterElement = "BattleHintPanel_Enter";
    static constexpr const char* kBossElement = "BattleHintPanel_Boss";

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    void OnBossShown();
    void OnEnterShown();
    void HideAfterHold(const char* element);

    Engine::Ref<Engine::Text> m_TxtStageVal;
    Engine::Ref<Engine::Canvas> m_CanvasBoss;
    Engine::Ref<Engine::Renderer> m_RenderBossEff;
};

}  // namespace Fenmark::Game
