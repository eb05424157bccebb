#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/AbstractPanel.h"

namespace Fenmark::Game {

// Stands in for a registered panel whose real screen is not authored yet: a box with the
// panel's name and a close button, so every registered id opens and closes. Owned by its
// scene object; main thread only.
class PlaceholderPanel : public Halvern::AbstractPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;

private:
    void OnCloseClick();

    Engine::Ref<Engine::Text> m_Title;           // shows the registered short name
    Engine::Ref<Engine::Button> m_CloseButton;
};

}  // namespace Fenmark::Game
