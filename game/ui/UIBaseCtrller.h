#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "framework/ui/AbstractPanel.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Base of the sub-controllers a panel carries inside its template (hero pages, shop tabs,
// list groups). The holding panel binds it from its OnUIInit, opens it with its own open
// arguments and closes it from its OnClose; a sub-controller registers its event listeners
// on the holding panel so that the panel's close drops them. Main thread only.
class UIBaseCtrller : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    virtual void OnInit(Halvern::AbstractPanel* panel) { m_HoldingPanel = panel; }
    virtual void OnOpen(const Halvern::EventParam& args) { (void)args; }
    virtual void OnClose() {}

    [[nodiscard]] Halvern::AbstractPanel* holdingPanel() const { return m_HoldingPanel.Get(); }

protected:
    Engine::Ref<Halvern::AbstractPanel> m_HoldingPanel;  // reads null once the panel is gone
};

}  // namespace Fenmark::Game
