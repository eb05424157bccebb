/*
 * Shows a reward's icon and count in a cell, with the sprite found through the page passed to
 * Init. The count is written before the page is checked, so a cell without a page still shows its
 * amount.
 */
#include "game/meta/EnterLevelItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AbstractPage.h"
#include "game/tables/TDPropConfigTable.h"

#include <string>

namespace Fenmark::Game {

void EnterLevelItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<EnterLevelItem>()
        .Field("m_TxtCount", &EnterLevelItem::m_TxtCount)
        .Field("m_ImgIcon", &EnterLevelItem::m_ImgIcon);
}

void EnterLevelItem::Init(std::pair<int, int> config, Halvern::AbstractPage* parent, bool isRandom) {
    m_config = config;
    m_parent = parent;
    // A count of 20 reads "x20"; a random reward hides its count, though config() still returns
    // it.
    if (Engine::Text* count = m_TxtCount.Get()) {
        count->SetText(isRandom ? std::string("x ???") : Engine::Format("x{0}", config.second));
    }
    Engine::Image* icon = m_ImgIcon.Get();
    if (icon == nullptr || parent == nullptr) return;
    const TDPropConfig* row = TDPropConfigTable::GetData(config.first);
    const std::string name = row ? std::string(row->rewardIcon()) : std::string();
    icon->SetSprite(parent->FindSprite(name, true));
    icon->SetNativeSize();
}

}  // namespace Fenmark::Game
