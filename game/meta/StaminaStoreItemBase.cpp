/*
 * Gives the store entries their common widgets, default texts and button wiring. A click reaches
 * OnGo, which calls the virtual OnClickGo, so an entry changes its action by overriding that
 * alone. Derived OnOpen methods call this one first and then set their own look, since it resets
 * the description and button label.
 */
#include "game/meta/StaminaStoreItemBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AbstractPanel.h"
#include "game/save/GameData.h"

#include <string>

namespace Fenmark::Game {

void StaminaStoreItemBase::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StaminaStoreItemBase>()
        .Base<UIBaseCtrller>()
        .Field("m_ImgIcon", &StaminaStoreItemBase::m_ImgIcon)
        .Field("m_TxtTitle", &StaminaStoreItemBase::m_TxtTitle)
        .Field("m_TxtDesc", &StaminaStoreItemBase::m_TxtDesc)
        .Field("m_BtnGo", &StaminaStoreItemBase::m_BtnGo)
        .Field("m_TxtBtn", &StaminaStoreItemBase::m_TxtBtn);
}

void StaminaStoreItemBase::OnEnable() {
    // Paired with the removal in OnDisable, so switching the object off and on does not stack
    // listeners and run one click twice.
    if (Engine::Button* go = m_BtnGo.Get()) go->onClick.AddListener(this, &StaminaStoreItemBase::OnGo);
}

void StaminaStoreItemBase::OnDisable() {
    if (Engine::Button* go = m_BtnGo.Get()) go->onClick.RemoveListener(this, &StaminaStoreItemBase::OnGo);
}

void StaminaStoreItemBase::OnOpen(const Halvern::EventParam& /*args*/) {
    if (Engine::Text* desc = m_TxtDesc.Get()) desc->SetText("");
    if (Engine::Text* label = m_TxtBtn.Get()) label->SetText("Go");
}

void StaminaStoreItemBase::SetLook(std::string_view sprite, std::string_view title) {
    Halvern::AbstractPanel* panel = holdingPanel();
    // The sprite comes from the holding panel, so without a panel the icon is left alone while the
    // title is still set.
    if (Engine::Image* icon = m_ImgIcon.Get(); icon != nullptr && panel != nullptr) icon->SetSprite(panel->FindSprite(sprite, false));
    if (Engine::Text* text = m_TxtTitle.Get()) text->SetText(std::string(title));
}

void StaminaStoreItemBase::OnClickGo() { GameData::ShowMessage(std::string(kNotEnabled)); }

}  // namespace Fenmark::Game
