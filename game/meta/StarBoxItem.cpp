/*
 * Fills one reward cell from an item id and count pair. The panel that creates the cell calls Init
 * and also serves as the source of its sprites.
 */
#include "game/meta/StarBoxItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/StarBoxPanel.h"
#include "game/tables/TDPropConfigTable.h"

#include <string_view>

namespace Fenmark::Game {

void StarBoxItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StarBoxItem>()
        .Field("m_TxtCount", &StarBoxItem::m_TxtCount)
        .Field("m_ImgIcon", &StarBoxItem::m_ImgIcon);
}

void StarBoxItem::Init(std::pair<int, int> config, StarBoxPanel* parent) {
    m_config = config;
    m_parent = parent;
    if (Engine::Text* count = m_TxtCount.Get()) count->SetText(Engine::Format("x{0}", config.second));
    Engine::Image* icon = m_ImgIcon.Get();
    // The count text is already set here, so a missing icon or parent costs just the picture.
    if (icon == nullptr || parent == nullptr) return;
    const TDPropConfig* item = TDPropConfigTable::GetData(config.first);
    // An item id without a table row is looked up under an empty name instead of reading through
    // null.
    icon->SetSprite(parent->FindSprite(item ? item->icon() : std::string_view(), true));
}

}  // namespace Fenmark::Game
