#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "framework/core/TComponentSingleton.h"

#include <optional>
#include <string>

namespace Engine {
class Button;
class ComponentRegistry;
class Toggle;
}  // namespace Engine

namespace Halvern {

// An account login screen with a privacy-consent toggle: without consent the login and
// tourist buttons only float a reminder; with it the tourist button raises OnLoginCallBack
// with no account. Not a UI-manager panel; nothing in the game makes it. Main thread.
class LoginPanel : public TComponentSingleton<LoginPanel> {
public:
    static constexpr const char* kConsentMessage = "请先阅读并同意隐私权政策和用户协议";

    // Raised with the account's id, or none for a tourist.
    static inline Engine::Event<const std::optional<std::string>&> OnLoginCallBack;

    // Sends "LoginPanel_Open" and wires the buttons; once.
    void Init();
    // An account-login answer: the first argument, as text, is the account.
    void OnCreditUserWechatLogined(int key, const EventParam& args);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Start() override { Init(); }

private:
    [[nodiscard]] bool HasConsent() const;
    void OnClickLogin();
    void OnClickTourist();
    void OnClickNothing() {}

    Engine::Ref<Engine::Button> m_BtnLogin;
    Engine::Ref<Engine::Toggle> m_ToggleAgree;
    Engine::Ref<Engine::Button> m_BtnTouristLogin;
    Engine::Ref<Engine::Button> m_BtnPrivacy;
    Engine::Ref<Engine::Button> m_BtnAccount;  // optional
    Engine::Ref<Engine::Button> m_BtnUser;
    bool m_IsInit = false;
};

}  // namespace Halvern
