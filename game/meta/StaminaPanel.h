#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Fenmark::Game {

class StaminaProgressCtrller;
class StaminaStoreItemBase;

// The player's stamina with the countdown to its next recovery point, and the stamina store's
// entries in their template order. Opened without arguments; made anew at each opening.
// Main thread.
class StaminaPanel : public Halvern::AbstractAnimPanel {
public:
    void OnClickClose();
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnPanelHideComplete() override;

private:
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<StaminaProgressCtrller> m_CtrllerProgress;
    std::vector<Engine::Ref<StaminaStoreItemBase>> m_Items;  // the store entries
};

}  // namespace Fenmark::Game
