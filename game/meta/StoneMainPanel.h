#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
}

namespace Fenmark::Game {

class StoneNormalCtrller;

// The summon screen: its summon controller (the mode is set in the template), a close and a
// help button. Opened by the middle hub's summon button and the lost battle's tips. Main thread.
class StoneMainPanel : public Halvern::AbstractAnimPanel {
public:
    void OnClickClose();
    void OnClickTips();
    [[nodiscard]] StoneNormalCtrller* seniorCtrller() const { return m_SeniorCtrller.Get(); }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnTips;
    Engine::Ref<StoneNormalCtrller> m_SeniorCtrller;  // the panel's only summon controller
};

}  // namespace Fenmark::Game
