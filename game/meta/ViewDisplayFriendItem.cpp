/*
 * Ties this card's five own fields to the names a template fills them by and names
 * ViewFriendItemBase as the base, whose Init and RefreshData do the loading of the record.
 */
#include "game/meta/ViewDisplayFriendItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Fenmark::Game {

void ViewDisplayFriendItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewDisplayFriendItem>()
        .Base<ViewFriendItemBase>()
        .Field("m_TxtDesc", &ViewDisplayFriendItem::m_TxtDesc)
        .Field("m_TxtATK", &ViewDisplayFriendItem::m_TxtATK)
        .Field("m_TxtHP", &ViewDisplayFriendItem::m_TxtHP)
        .Field("m_TxtLv", &ViewDisplayFriendItem::m_TxtLv)
        .Field("m_ImgSkill", &ViewDisplayFriendItem::m_ImgSkill);
}

}  // namespace Fenmark::Game
