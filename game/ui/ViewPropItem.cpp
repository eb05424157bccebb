/*
 * Fills one prop cell from a table row: label, icon and an optional click. Init stores the panel
 * and row first, because SetIcon looks sprites up through that panel.
 */
#include "game/ui/ViewPropItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/Log.h"
#include "game/tables/TDPropConfigTable.h"

namespace Fenmark::Game {

void ViewPropItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewPropItem>()
        .Field("m_TxtNum", &ViewPropItem::m_TxtNum)
        .Field("m_ImgIcon", &ViewPropItem::m_ImgIcon)
        .Field("m_BtnClick", &ViewPropItem::m_BtnClick);
}

void ViewPropItem::Init(int propId, int count, Halvern::AbstractPanel* holdingPanel, std::string_view prefix,
                        IconType iconType, std::string_view text) {
    m_PropId = propId;
    m_PropNum = count;
    m_HoldingPanel = holdingPanel;
    m_Conf = TDPropConfigTable::GetData(propId);
    if (Engine::Text* label = m_TxtNum.Get()) {
        // A given text replaces the count: prefix "x" with count 3 shows "x3" only when the text
        // is empty.
        label->SetText(!text.empty() ? std::string(text) : std::string(prefix) + std::to_string(count));
    }
    Engine::Image* icon = m_ImgIcon.Get();
    if (!icon) return;
    // Cleared first so that the GetSprite check below sees only this prop's sprite; an old one
    // would block the fallback.
    icon->ClearSprite();
    if (!m_Conf) return;
    if (iconType == IconType::Big) SetIcon(m_Conf->bigIcon());
    if (iconType == IconType::Reward) SetIcon(m_Conf->rewardIcon());
    // Serves both the plain icon type and a big or reward sprite that was not found.
    if (!icon->GetSprite()) SetIcon(m_Conf->icon());
    icon->SetNativeSize();
}

void ViewPropItem::SetIcon(std::string_view spriteName) {
    Engine::Image* icon = m_ImgIcon.Get();
    Halvern::AbstractPanel* panel = m_HoldingPanel.Get();
    if (!icon || !panel || spriteName.empty()) return;
    const Engine::Sprite sprite = panel->FindSprite(spriteName, false);
    // A failed lookup leaves the image untouched, which the fallback in Init relies on.
    if (sprite.IsValid()) icon->SetSprite(sprite);
}

const TDPropConfig* ViewPropItem::GetConfig() {
    // A missing row is looked up again at each call until one is found.
    if (!m_Conf) m_Conf = TDPropConfigTable::GetData(m_PropId);
    return m_Conf;
}

void ViewPropItem::AddClick(Engine::Delegate<void()> action) {
    Engine::Button* button = m_BtnClick.Get();
    if (!button) {
        Halvern::Log::e("btn为null,请检查赋值");
        return;
    }
    button->onClick.AddListener(std::move(action));
}

}  // namespace Fenmark::Game
