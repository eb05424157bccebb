/*
 * Writes a bonus count and, if given, its icon into the bound widgets; coin packs pass both when
 * they have a panel, gem packs pass the text alone.
 */
#include "game/meta/ShopItemExtraBonus.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Fenmark::Game {

void ShopItemExtraBonus::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ShopItemExtraBonus>()
        .Field("m_ImgIcon", &ShopItemExtraBonus::m_ImgIcon)
        .Field("m_TxtValue", &ShopItemExtraBonus::m_TxtValue);
}

void ShopItemExtraBonus::SetBonus(const std::string& txtVal, const Engine::Sprite* spr) {
    // Text and icon are handled separately, so one missing widget does not stop the other.
    if (Engine::Text* value = m_TxtValue.Get()) value->SetText(txtVal);
    if (Engine::Image* icon = m_ImgIcon.Get(); icon != nullptr && spr != nullptr) icon->SetSprite(spr);
}

}  // namespace Fenmark::Game
