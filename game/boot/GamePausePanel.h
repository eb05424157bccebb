#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class ComponentRegistry;
}  // namespace Engine

namespace Fenmark::Game {

class MusicButton;

// The battle's pause panel: music and sound switches, resume, and leaving the level for the
// level map without a result. The fight's timers go on while it is open; only the board
// cannot be touched. Main thread only.
class GamePausePanel : public Halvern::AbstractAnimPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnClickResume();
    void OnClickBack();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;

private:
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnForward;
    Engine::Ref<Engine::Button> m_BtnBack;
    Engine::Ref<MusicButton> m_BtnMusic;
    Engine::Ref<MusicButton> m_BtnEffect;
};

}  // namespace Fenmark::Game
