#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

class SmallPaymentPanel;

// Opened by a claim of the small cash-out panel while the selected tier still has a condition
// open: that condition and its progress; both buttons close it. Main thread.
class CashoutWarnPanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr const char* kSound = "【1】打开界面";

    void OnClickClose();
    void OnClickContinue();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    void CloseWithSound();

    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnGet;
    Engine::Ref<Engine::Text> m_TxtTitle;           // as authored
    Engine::Ref<Engine::GameObject> m_IconProgress;  // as authored
    Engine::Ref<Engine::Text> m_TxtInfo;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Text> m_TextProgress;
    Engine::Ref<SmallPaymentPanel> m_SmallPaymentPanel;  // the open small cash-out panel
};

}  // namespace Fenmark::Game
