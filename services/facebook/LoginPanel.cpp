/*
 * Wires the login screen's buttons and lets the consent toggle decide whether a click goes
 * further. A tourist click that passes the check and an account answer from outside both end in
 * OnLoginCallBack, which tells them apart by an empty or a filled optional.
 */
#include "services/facebook/LoginPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/FloatMessage.h"
#include "services/analytics/DataAnalysisMgr.h"

namespace Halvern {

void LoginPanel::Init() {
    // Start also calls Init, so an explicit call may come first; a second pass would add every
    // listener twice and send the event again.
    if (m_IsInit) return;
    m_IsInit = true;
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEvent("LoginPanel_Open", Engine::Value());
    if (Engine::Button* b = m_BtnLogin.Get()) b->onClick.AddListener(this, &LoginPanel::OnClickLogin);
    if (Engine::Button* b = m_BtnTouristLogin.Get()) b->onClick.AddListener(this, &LoginPanel::OnClickTourist);
    if (Engine::Button* b = m_BtnPrivacy.Get()) b->onClick.AddListener(this, &LoginPanel::OnClickNothing);
    if (Engine::Button* b = m_BtnUser.Get()) b->onClick.AddListener(this, &LoginPanel::OnClickNothing);
    if (Engine::Button* b = m_BtnAccount.Get()) b->onClick.AddListener(this, &LoginPanel::OnClickNothing);
}

bool LoginPanel::HasConsent() const {
    const Engine::Toggle* agree = m_ToggleAgree.Get();
    // A missing toggle counts as no consent, and the reminder is shown from here, so callers need
    // no message of their own.
    if (agree && agree->GetIsOn()) return true;
    FloatMessage::S().ShowMsg(kConsentMessage);
    return false;
}

// Which account service the login button starts is the product's choice; none yet.
void LoginPanel::OnClickLogin() { (void)HasConsent(); }

void LoginPanel::OnClickTourist() {
    if (HasConsent()) OnLoginCallBack(std::nullopt);
}

void LoginPanel::OnCreditUserWechatLogined(int /*key*/, const EventParam& args) {
    // An answer without arguments is dropped, since args[0] would not exist. The consent toggle is
    // not consulted on this path.
    if (!args.empty()) OnLoginCallBack(std::optional<std::string>(args[0].ToString()));
}

void LoginPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<LoginPanel>()
        .Field("m_BtnLogin", &LoginPanel::m_BtnLogin)
        .Field("m_ToggleAgree", &LoginPanel::m_ToggleAgree)
        .Field("m_BtnTouristLogin", &LoginPanel::m_BtnTouristLogin)
        .Field("m_BtnPrivacy", &LoginPanel::m_BtnPrivacy)
        .Field("m_BtnAccount", &LoginPanel::m_BtnAccount)
        .Field("m_BtnUser", &LoginPanel::m_BtnUser);
}

}  // namespace Halvern
