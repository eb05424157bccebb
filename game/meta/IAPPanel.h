#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class Text;
class Toggle;
}  // namespace Engine

namespace Fenmark::Game {

// A tabbed store panel (gems, membership, pro) kept with its template; it has no panel id
// and nothing opens it. Its tab texts are the template's own. Main thread.
class IAPPanel : public Halvern::AbstractAnimPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnClickCloseBtn();
    // Turns tab index on (out of range: refused with a warning).
    void ChangeToggle(int index);

protected:
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    Engine::Ref<Engine::Button> m_BtnCloseUI;
    std::vector<Engine::Ref<Engine::Toggle>> m_Toggles;  // the tabs
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_GemTabText;
    Engine::Ref<Engine::Text> m_MemberTabText;
    Engine::Ref<Engine::Text> m_ProTabText;
};

}  // namespace Fenmark::Game
