#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Fenmark::Game {

// The rules text behind a close button; the close plays the hide animation, then the panel
// and its dimming mask go. Main thread only.
class RulePanel : public Halvern::AbstractAnimPanel {
public:
    void OnClickClose();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    Engine::Ref<Engine::Button> m_BtnClose;
};

}  // namespace Fenmark::Game
