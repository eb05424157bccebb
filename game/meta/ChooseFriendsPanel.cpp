/*
 * Joins the fight team's slots and the hero cards on one screen and keeps both on the same
 * element. OnUIInit wires the two groups and the refresh event, OnPanelOpen fills the count and
 * opens the groups, and from then on each OnRefreshFriends event passes through RefreshItems to
 * both. The event can come from another screen: DisplayFriendsPanel sends it after a level-up with
 * the hero's element.
 */
#include "game/meta/ChooseFriendsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EventID.h"
#include "game/meta/ViewChooseFriendGroup.h"
#include "game/meta/ViewFightFriendItemGroup.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

namespace Fenmark::Game {

void ChooseFriendsPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ChooseFriendsPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnMaskClose", &ChooseFriendsPanel::m_BtnMaskClose)
        .Field("m_FightFriendGroup", &ChooseFriendsPanel::m_FightFriendGroup)
        .Field("m_ChooseFriendGroup", &ChooseFriendsPanel::m_ChooseFriendGroup)
        .Field("m_TxtHv", &ChooseFriendsPanel::m_TxtHv)
        .Field("m_GoSelect", &ChooseFriendsPanel::m_GoSelect)
        .Field("m_ItemPrefab", &ChooseFriendsPanel::m_ItemPrefab);
}

// Both groups receive the panel before the refresh event is registered, so RefreshItems never
// reaches a group that has not been through Init.
void ChooseFriendsPanel::OnUIInit() {
    if (ViewFightFriendItemGroup* group = m_FightFriendGroup.Get()) group->Init(this);
    if (ViewChooseFriendGroup* group = m_ChooseFriendGroup.Get()) group->Init(this);
    if (Engine::Button* mask = m_BtnMaskClose.Get()) mask->onClick.AddListener(this, &ChooseFriendsPanel::OnClickMaskClose);
    RegisterEvent(EventID::OnRefreshFriends, Halvern::OnEvent(this, &ChooseFriendsPanel::RefreshItems));
}

// Arguments are ignored; the base and the card group get an empty parameter.
void ChooseFriendsPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    AbstractAnimPanel::OnPanelOpen(Halvern::EventParam{});
    RefreshHvNum();
    if (ViewChooseFriendGroup* group = m_ChooseFriendGroup.Get()) group->OnOpen(Halvern::EventParam{});
    if (ViewFightFriendItemGroup* group = m_FightFriendGroup.Get()) group->OnOpen();
}

// With 5 heroes unlocked out of 20 records the text is "5/20". The second number is the size of
// the save list, so it includes heroes not yet owned.
void ChooseFriendsPanel::RefreshHvNum() {
    Engine::Text* text = m_TxtHv.Get();
    const GameData* game = PlayerInfoMgr::data();
    if (!text || !game) return;
    const FriendsSaveDatas& heroes = game->friendsDatas;
    text->SetText(Engine::Format("{0}/{1}", heroes.GetUnlockFriendsNum(), static_cast<int>(heroes.saveDatas.size())));
}

void ChooseFriendsPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    if (ViewFightFriendItemGroup* group = m_FightFriendGroup.Get()) group->OnClose();
    // Drops the listener made in OnUIInit, so later refresh events no longer reach this closed
    // panel. A new opening needs OnUIInit to run again to get it back.
    UnRegisterAllEvent();
}

void ChooseFriendsPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

void ChooseFriendsPanel::OnClickMaskClose() {
    if (ViewChooseFriendGroup* group = m_ChooseFriendGroup.Get()) group->CloseFightAndInfoBtn();
}

// Wood is the fallback twice: for an event without arguments and as the default given to Get. The
// selection is stored first, then the slots move the marker object and the cards switch to the
// same element.
void ChooseFriendsPanel::RefreshItems(int /*key*/, const Halvern::EventParam& args) {
    const Enum_FriendType type = args.empty() ? Enum_FriendType::Wood : args[0].Get<Enum_FriendType>(Enum_FriendType::Wood);
    m_SelectType = type;
    if (ViewFightFriendItemGroup* group = m_FightFriendGroup.Get()) group->RefreshItem(type, m_GoSelect.Get());
    if (ViewChooseFriendGroup* group = m_ChooseFriendGroup.Get()) group->RefreshItems(type);
}

}  // namespace Fenmark::Game
