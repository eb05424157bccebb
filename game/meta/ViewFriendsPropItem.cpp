/*
 * Fills a hero cell by a chain of table lookups: the hero id gives a hero row, that row and the
 * star level give a model id, and the model row names the head icon that the holding panel turns
 * into a sprite. The level text is set before the chain, so a failed lookup costs only the icon.
 */
#include "game/meta/ViewFriendsPropItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Log.h"
#include "framework/ui/AbstractPanel.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDModelConfigTable.h"

namespace Fenmark::Game {

void ViewFriendsPropItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewFriendsPropItem>()
        .Field("m_TxtLv", &ViewFriendsPropItem::m_TxtLv)
        .Field("m_ImgIcon", &ViewFriendsPropItem::m_ImgIcon)
        .Field("m_BtnClick", &ViewFriendsPropItem::m_BtnClick)
        .Field("m_FriendsId", &ViewFriendsPropItem::m_FriendsId)
        .Field("m_Lv", &ViewFriendsPropItem::m_Lv);
}

void ViewFriendsPropItem::Init(int friendsId, int lv, Halvern::AbstractPanel* holdingPanel, std::string_view prefix,
                               int starLv) {
    m_FriendsId = friendsId;
    m_Lv = lv;
    m_HoldingPanel = holdingPanel;
    m_Conf = TDFriendConfigTable::GetData(friendsId);
    if (Engine::Text* text = m_TxtLv.Get()) text->SetText(Engine::Format("{0}{1}", prefix, lv));
    Engine::Image* icon = m_ImgIcon.Get();
    // Leaving here or at a later check keeps the image's present sprite, so a cell bound again can
    // still show its former icon.
    if (!icon || !m_Conf || !holdingPanel) return;
    const TDModelConfig* model = TDModelConfigTable::GetData(m_Conf->GetModelIdByStarLv(starLv));
    if (!model) return;
    const Engine::Sprite sprite = holdingPanel->FindSprite(model->headIcon(), false);
    if (!sprite.IsValid()) return;
    icon->SetSprite(sprite);
    icon->SetNativeSize();
}

const TDFriendConfig* ViewFriendsPropItem::GetConfig() {
    // A failed lookup stays null and is tried again on the next call.
    if (!m_Conf) m_Conf = TDFriendConfigTable::GetData(m_FriendsId);
    return m_Conf;
}

void ViewFriendsPropItem::AddClick(Engine::Delegate<void()> action) {
    Engine::Button* button = m_BtnClick.Get();
    if (!button) {
        Halvern::Log::e("btn为null,请检查赋值");
        return;
    }
    // Init leaves the listeners alone, so those added earlier survive a rebind.
    button->onClick.AddListener(std::move(action));
}

}  // namespace Fenmark::Game
