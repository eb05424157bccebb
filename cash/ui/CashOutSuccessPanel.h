#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

#include <string>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// Shown once a Brazilian small cash-out has been paid to the bound wallet: three texts and
// three buttons that each close it. Main thread.
class CashOutSuccessPanel : public Halvern::AbstractPanel {
public:
    void ClosePanel() { CloseSelfPanel(); }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnClose() override;

private:
    Engine::Ref<Engine::Text> m_TextSucDesc;
    Engine::Ref<Engine::Text> m_TextGoView;
    Engine::Ref<Engine::Text> m_TextTomorrow;
    Engine::Ref<Engine::Button> m_BtnBg2;
    Engine::Ref<Engine::Button> m_BtnClose2;
    Engine::Ref<Engine::Button> m_BtnTommow;
    std::string languagePrefix = "EN_";
};

}  // namespace Fenmark::Game
