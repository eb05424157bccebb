#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// One unpaid tier in the small cash-out panel: its cash, the sign-day tip and the selection
// mark; a tap tells the panel the tier id. Made by the panel from its item template. Main thread.
class SmallPaymentItem : public Engine::Behaviour {
public:
    using ClickCallback = std::function<void(int id)>;

    void Init(int id, ClickCallback callback);
    void SetChoose(bool isChosen);
    void OnBtnClick();
    [[nodiscard]] int id() const { return m_Id; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    void UpdateShow();

    Engine::Ref<Engine::Text> m_TextTip;    // its parent shows only for tiers with a sign-day goal
    Engine::Ref<Engine::Text> m_TextNum;
    Engine::Ref<Engine::GameObject> m_On;   // the selection mark
    Engine::Ref<Engine::Button> m_Btn;
    int m_Id = 1;
    ClickCallback clickCB;
    bool m_IsListening = false;  // the button's tap is bound
};

}  // namespace Fenmark::Game
