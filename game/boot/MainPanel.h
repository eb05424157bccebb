#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

namespace Engine {
class Button;
}

namespace Fenmark::Game {

// The home screen: its start button goes to the level map. The top, middle and bottom bars
// hold the slots the home screen's widgets fill; until the menu bar has its own panel, the
// bottom bar's Heroes button opens the fight-team screen over the home screen and its Home
// button closes it again.
class MainPanel : public Halvern::AbstractPanel {
public:
    // Asks for the level map and closes the panel.
    void OnClickStart();
    // The heroes page (the fight-team screen), opened without arguments.
    void OnClickHeroes();
    // Back to the home page: the heroes page closes.
    void OnClickHome();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnClose() override;

private:
    Engine::Ref<Engine::Button> m_BtnStart;  // from the template
    Engine::Ref<Engine::Button> m_BtnHeroes;
    Engine::Ref<Engine::Button> m_BtnHome;
};

}  // namespace Fenmark::Game
