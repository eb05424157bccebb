#pragma once

#include "engine/scene/CoroutineHandle.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Fenmark::Game {

// Offers a rewarded ad or the level-failed panel. The decline button is reachable only
// kDeclineDelaySeconds of real time after each opening; a watched ad only closes the panel.
// Main thread only.
class RevivePanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr float kDeclineDelaySeconds = 2.f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    void OnClickRevive();
    void OnClickNo();
    void ShowDecline();

    Engine::Ref<Engine::Button> m_BtnRevive;
    Engine::Ref<Engine::Button> m_BtnNo;
    Engine::CoroutineHandle m_ShowNoTask;  // the delayed show of the decline button
};

}  // namespace Fenmark::Game
