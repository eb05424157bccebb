/*
 * Shows one of two privacy texts according to the type field and closes on OK. The button is wired
 * once in OnUIInit, and OnOpen picks the text.
 */
#include "game/ui/PrivacyPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Fenmark::Game {

void PrivacyPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PrivacyPanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_BtnOk", &PrivacyPanel::m_BtnOk)
        .Field("m_PrivacyType", &PrivacyPanel::m_PrivacyType)
        .Field("m_TxtPellam", &PrivacyPanel::m_TxtPellam)
        .Field("m_TxtOrvane", &PrivacyPanel::m_TxtOrvane);
}

void PrivacyPanel::OnUIInit() {
    if (Engine::Button* ok = m_BtnOk.Get()) ok->onClick.AddListener(this, &PrivacyPanel::OnClickOk);
}

void PrivacyPanel::OnOpen() {
    const bool isOrvane = m_PrivacyType == PrivacyType::Orvane;
    // Both texts are set at each opening, so the result does not depend on which one was left
    // active. Either may be unset.
    if (m_TxtOrvane) m_TxtOrvane->GetGameObject()->SetActive(isOrvane);
    if (m_TxtPellam) m_TxtPellam->GetGameObject()->SetActive(!isOrvane);
}

void PrivacyPanel::OnClickOk() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
