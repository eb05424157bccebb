/*
 * Fills one reward cell from a prop id: both public entries go through Fill and differ in the
 * locked flag alone, which drops the count and picks another sprite. The parent panel supplies the
 * sprite.
 */
#include "game/boot/GameResultItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AbstractPanel.h"
#include "game/tables/TDPropConfigTable.h"

#include <string>

namespace Fenmark::Game {

void GameResultItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GameResultItem>()
        .Field("m_TxtCount", &GameResultItem::m_TxtCount)
        .Field("m_ImgIcon", &GameResultItem::m_ImgIcon);
}

void GameResultItem::Init(int propId, int count, Halvern::AbstractPanel* parent) { Fill(propId, count, parent, false); }

void GameResultItem::InitUnlock(int propId, int count, Halvern::AbstractPanel* parent) { Fill(propId, count, parent, true); }

void GameResultItem::Fill(int propId, int count, Halvern::AbstractPanel* parent, bool isLocked) {
    m_parent = parent;
    m_config = TDPropConfigTable::GetData(propId);
    if (!m_config) {
        // Fill hides the cell but does not show it again, so the owner must activate the cell
        // before Init, as the win panel does; activating it afterwards would undo this.
        GetGameObject()->SetActive(false);
        return;
    }
    if (Engine::Text* text = m_TxtCount.Get()) text->SetText(isLocked ? std::string() : Engine::Format("x{0}", count));
    Engine::Image* icon = m_ImgIcon.Get();
    if (!icon || !parent) return;
    std::string sprite(m_config->rewardIcon());
    // A reward icon named "coin" is looked up as "coin_unlock" when locked.
    if (isLocked) sprite += "_unlock";
    icon->SetSprite(parent->FindSprite(sprite, true));
    icon->SetNativeSize();
}

}  // namespace Fenmark::Game
