#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <array>
#include <optional>
#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class ComponentRegistry;
class InputField;
}  // namespace Engine

namespace Fenmark::Game {

// A debug screen of the cash-reward service: a toggle button shows it, each of its
// seventeen buttons sends one request of the manager with the four fields' texts and logs
// the answer. It acts only behind the developer switch (off in release, where it sends
// nothing). No code creates it. Main thread.
class RichOXDemo : public Engine::Behaviour {
public:
    static constexpr int kButtonCount = 17;
    static constexpr int kPiggyBankId = 1030;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] bool isOpen() const { return m_Open; }
    // One request by its button's number (0 for `button`, 1 for `button1`, ...).
    void OnClickButton(int index);
    void OnClickDemo();

    Engine::Ref<Engine::Button> demoBtn;
    Engine::Ref<Engine::CanvasGroup> demoGroup;
    Engine::Ref<Engine::InputField> taskIDInputField;
    Engine::Ref<Engine::InputField> realNameInputField;
    Engine::Ref<Engine::InputField> cardInputField;
    Engine::Ref<Engine::InputField> phoneInputField;
    Engine::Ref<Engine::Button> button, button1, button2, button3, button4, button5, button6, button7, button8,
        button9, button10, button11, button12, button13, button14, button15, button16;
    // The request buttons in order, `button` first.
    static const std::array<Engine::Ref<Engine::Button> RichOXDemo::*, kButtonCount>& ButtonFields();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowGroup();
    [[nodiscard]] static std::string TextOf(const Engine::Ref<Engine::InputField>& field);
    // An amount field: empty is 0; a text that is no number is none (the request is not sent).
    [[nodiscard]] static std::optional<double> AmountOf(const Engine::Ref<Engine::InputField>& field);

    bool m_Open = false;
};

}  // namespace Fenmark::Game
