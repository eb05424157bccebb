#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

namespace Engine {
class Button;
}

namespace Fenmark::Game {

// The home screen: its start button goes to the level map, where the top bar, the bottom menu
// and the middle hub open.
class MainPanel : public Halvern::AbstractPanel {
public:
    // Asks for the level map and closes the panel.
    void OnClickStart();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnClose() override;

private:
    Engine::Ref<Engine::Button> m_BtnStart;  // from the template
};

}  // namespace Fenmark::Game
