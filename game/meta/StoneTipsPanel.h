#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// The summon help: the two stones' titles and descriptions in the player's language. Opened
// by the summon screen's help button. Main thread.
class StoneTipsPanel : public Halvern::AbstractAnimPanel {
public:
    void OnClickClose();
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Text> m_TxtTitle1;
    Engine::Ref<Engine::Text> m_TxtDes1;
    Engine::Ref<Engine::Text> m_TxtTitle2;
    Engine::Ref<Engine::Text> m_TxtDes2;
};

}  // namespace Fenmark::Game
