#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <string>

namespace Engine {
class Button;
}

namespace Fenmark::Game {

// Base of the homeland's small popups: the close button, the dimming mask put just below
// the popup when it opens, the building key of the first open argument, and the close
// without animation. Main thread.
class HomelandPopupBase : public Halvern::AbstractAnimPanel {
public:
    virtual void OnClickClose();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    // The popup's own buttons, bound once when it first wakes.
    virtual void BindButtons() {}
    // Called after the mask with the open arguments (m_Type already read when given).
    virtual void OnPopupOpen(const Halvern::EventParam& args) { (void)args; }

    Engine::Ref<Engine::Button> m_BtnClose;
    std::string m_Type;  // the building key
};

}  // namespace Fenmark::Game
