/*
 * Shows one hero on the team screen and handles choosing it. The drawing methods read the hero's
 * save record anew, and most do nothing when there is none. A click opens the card's two buttons
 * and tells the other cards by event to close theirs; the fight button writes the save and then
 * announces the new member, on which cards of the same element give up their place. Listeners
 * lists the handlers for these events, and level and star changes come in the same way.
 */
#include "game/meta/ViewChooseFriendItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/meta/FriendsMgr.h"
#include "game/save/FriendSaveData.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDFriendConfigTable.h"

namespace Fenmark::Game {

void ViewChooseFriendItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewChooseFriendItem>()
        .Base<ViewFriendItemBase>()
        .Field("m_BtnThis", &ViewChooseFriendItem::m_BtnThis)
        .Field("m_BtnFight", &ViewChooseFriendItem::m_BtnFight)
        .Field("m_BtnDisplay", &ViewChooseFriendItem::m_BtnDisplay)
        .Field("m_ImgChoose", &ViewChooseFriendItem::m_ImgChoose)
        .Field("m_ImgIcon", &ViewChooseFriendItem::m_ImgIcon)
        .Field("m_ImgIconLock", &ViewChooseFriendItem::m_ImgIconLock)
        .Field("m_ImgMask", &ViewChooseFriendItem::m_ImgMask)
        .Field("m_ImgBg", &ViewChooseFriendItem::m_ImgBg)
        .Field("m_ImgBgLv", &ViewChooseFriendItem::m_ImgBgLv)
        .Field("m_ImgLockBgLv", &ViewChooseFriendItem::m_ImgLockBgLv)
        .Field("m_TxtLv", &ViewChooseFriendItem::m_TxtLv)
        .Field("m_TxtHp", &ViewChooseFriendItem::m_TxtHp)
        .Field("m_TxtAtk", &ViewChooseFriendItem::m_TxtAtk)
        .Field("m_GoLockRoot", &ViewChooseFriendItem::m_GoLockRoot)
        .Field("m_GoUnlockRoot", &ViewChooseFriendItem::m_GoUnlockRoot)
        .Field("m_GoBtnMaskRoot", &ViewChooseFriendItem::m_GoBtnMaskRoot)
        .Field("m_HvInit", &ViewChooseFriendItem::m_HvInit);
}

void ViewChooseFriendItem::Awake() {
    if (Engine::Button* button = m_BtnThis.Get()) button->onClick.AddListener(this, &ViewChooseFriendItem::OnClickBtnThis);
    if (Engine::Button* button = m_BtnFight.Get()) button->onClick.AddListener(this, &ViewChooseFriendItem::OnClickBtnFight);
    if (Engine::Button* button = m_BtnDisplay.Get()) {
        button->onClick.AddListener(this, &ViewChooseFriendItem::OnClickBtnDisplay);
    }
}

// The first three handlers are this class's own. The last two belong to the base class, so they
// are bound through AsItemBase instead of this.
std::vector<std::pair<int, Halvern::OnEvent>> ViewChooseFriendItem::Listeners() {
    return {{static_cast<int>(EventID::OnFriendJoinTeam), Halvern::OnEvent(this, &ViewChooseFriendItem::OnFriendJoinTeam)},
            {static_cast<int>(EventID::OnClickFriendItem), Halvern::OnEvent(this, &ViewChooseFriendItem::OnClickFriendItem)},
            {static_cast<int>(EventID::OnRefreshFriendLv), Halvern::OnEvent(this, &ViewChooseFriendItem::OnRefreshLv)},
            {static_cast<int>(EventID::OnFriendLvUp), Halvern::OnEvent(AsItemBase(), &ViewFriendItemBase::OnRefreshLvUp)},
            {static_cast<int>(EventID::OnRefreshFriendStar), Halvern::OnEvent(AsItemBase(), &ViewFriendItemBase::OnRefreshStar)}};
}

// A card without a record or row counts as Wood, so the background lookups still get a valid
// element.
int ViewChooseFriendItem::Element() const {
    const FriendSaveData* data = saveData();
    const TDFriendConfig* row = data ? data->GetConfig() : nullptr;
    return row ? row->friendType() : static_cast<int>(Enum_FriendType::Wood);
}

// Leaves the card inactive whatever the id; the caller shows it once it knows that the position
// holds a hero.
void ViewChooseFriendItem::Init(int id, Halvern::AbstractPanel* parentPanel) {
    ViewFriendItemBase::Init(id, parentPanel);
    GetGameObject()->SetActive(false);
    RefreshUI();
}

// Redraws for a reused card. Unlike Init it changes neither the id nor the active state.
void ViewChooseFriendItem::InitUI(Halvern::AbstractPanel* parentPanel) {
    m_HoldingPanel = parentPanel;
    RefreshUI();
}

void ViewChooseFriendItem::RefreshUI() {
    const FriendSaveData* data = saveData();
    if (!data) return;
    RefreshName();
    RefreshBg();
    RefreshLv();
    ShowLvUpMark();
    UpdateStarUI();
    // A reused card may still have its buttons open from the hero it showed before, so each full
    // redraw closes them.
    CloseFightAndInfoBtn();
    // RefreshLv doesn't turn the mark on for an owned hero, so it is set here from the saved team
    // flag.
    if (Engine::Image* choose = m_ImgChoose.Get()) choose->SetEnabled(data->isFight);
}

void ViewChooseFriendItem::RefreshBg() { SetSprite(m_ImgBg.Get(), FriendsMgr::GetSpriteNameOfBg(Element()), false); }

void ViewChooseFriendItem::RefreshLv() {
    FriendSaveData* data = saveData();
    if (!data) return;
    const std::string head = HeadIconOf(*data);
    // Both pictures are set before the owned test, so the locked and the unlocked root each have
    // the right head when shown.
    SetSprite(m_ImgIcon.Get(), head, false);
    SetSprite(m_ImgIconLock.Get(), head, false);
    Engine::Text* lv = m_TxtLv.Get();
    Engine::Text* hp = m_TxtHp.Get();
    Engine::Text* atk = m_TxtAtk.Get();
    Engine::GameObject* lockRoot = m_GoLockRoot.Get();
    Engine::GameObject* unlockRoot = m_GoUnlockRoot.Get();
    Engine::Button* card = m_BtnThis.Get();
    // Level 0 means the hero isn't owned yet. At level 0 the lock root shows and the card can't be
    // clicked; from level 1 the unlock root and the level number show.
    const bool isOwned = data->lv > 0;
    if (lv) {
        lv->SetEnabled(isOwned);
        if (isOwned) lv->SetText(std::to_string(data->lv));
    }
    if (lockRoot) lockRoot->SetActive(!isOwned);
    if (unlockRoot) unlockRoot->SetActive(isOwned);
    if (card) card->SetInteractable(isOwned);
    // A hero not owned has no values to show, so the mark, health and attack are switched off and
    // the default background is used. The return keeps the typed background and the values below
    // from being applied over that.
    if (!isOwned) {
        if (Engine::Image* choose = m_ImgChoose.Get()) choose->SetEnabled(false);
        if (hp) hp->SetEnabled(false);
        if (atk) atk->SetEnabled(false);
        RefreshTypeDefaultBg();
        return;
    }
    RefreshTypeBg();
    ShowHpAtk(*data, hp, atk);
}

void ViewChooseFriendItem::RefreshTypeBg() {
    const int element = Element();
    SetSprite(m_ImgBgLv.Get(), FriendsMgr::GetSpriteNameOfLvDefaultBg(element), true);
    SetSprite(m_ImgLockBgLv.Get(), FriendsMgr::GetSpriteNameOfLvGreyBg(element), true);
}

void ViewChooseFriendItem::CloseFightAndInfoBtn() {
    if (Engine::Button* fight = m_BtnFight.Get()) fight->GetGameObject()->SetActive(false);
    if (Engine::Button* display = m_BtnDisplay.Get()) display->GetGameObject()->SetActive(false);
    // The group is hidden as well as its two buttons, because isButtonsShown judges by the group
    // alone.
    if (Engine::GameObject* group = m_GoBtnMaskRoot.Get()) group->SetActive(false);
}

bool ViewChooseFriendItem::isButtonsShown() const {
    const Engine::GameObject* group = m_GoBtnMaskRoot.Get();
    return group && group->IsActiveSelf();
}

void ViewChooseFriendItem::OnClickBtnThis() {
    const FriendSaveData* data = saveData();
    if (!data) return;
    if (Engine::GameObject* group = m_GoBtnMaskRoot.Get()) group->SetActive(true);
    // A hero already in the team isn't offered the fight button; the display button shows in both
    // cases.
    if (Engine::Button* fight = m_BtnFight.Get()) fight->GetGameObject()->SetActive(!data->isFight);
    if (Engine::Button* display = m_BtnDisplay.Get()) display->GetGameObject()->SetActive(true);
    // Each listening card gets this, the sender too. Cards with another id close their buttons,
    // while this one finds its own id and stays open.
    Halvern::EventSystem::S().Send(EventID::OnClickFriendItem, {Engine::Value(data->id)});
}

void ViewChooseFriendItem::OnClickBtnFight() {
    const FriendSaveData* data = saveData();
    GameData* game = PlayerInfoMgr::data();
    if (!data || !game) return;
    // The id and element are copied before the save is changed and handlers run, so both events
    // speak of the same hero whatever those handlers do.
    const int id = data->id;
    const int element = Element();
    // The save is written first, so handlers of the two events already find the hero in the team.
    // The join event comes before the refresh, which lets the replaced hero's card clear its flag
    // before lists are rebuilt.
    game->friendsDatas.SetFight(id);
    Halvern::EventSystem::S().Send(EventID::OnFriendJoinTeam, {Engine::Value(id)});
    Halvern::EventSystem::S().Send(EventID::OnRefreshFriends, {Engine::Value(static_cast<Enum_FriendType>(element))});
    CloseFightAndInfoBtn();
}

void ViewChooseFriendItem::OnClickBtnDisplay() {
    const FriendSaveData* data = saveData();
    if (!data) return;
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenTopPanel(UIID::FriendsInfoPanel, nullptr, {Engine::Value(data->id)});
    // Runs even when there is no UI manager to open the panel, so the buttons never stay up after
    // the click.
    CloseFightAndInfoBtn();
}

// Keeps one chosen hero per element among the listening cards. If heroes 3 and 7 share an element
// and 7 joins, card 7 turns its mark on, and card 3 turns its mark off and clears its saved flag.
// A card of another element leaves at the type test, as does one that can't find the joined hero's
// row.
void ViewChooseFriendItem::OnFriendJoinTeam(int /*key*/, const Halvern::EventParam& args) {
    const FriendSaveData* data = saveData();
    if (!data) return;
    const int joined = IdArgument(args);
    Engine::Image* choose = m_ImgChoose.Get();
    if (joined == data->id) {
        if (choose) choose->SetEnabled(true);
        return;
    }
    const TDFriendConfig* row = TDFriendConfigTable::Find(joined);
    if (!row || row->friendType() != Element()) return;
    if (choose) choose->SetEnabled(false);
    if (GameData* game = PlayerInfoMgr::data()) game->friendsDatas.SetNotFight(data->id);
}

void ViewChooseFriendItem::OnRefreshLv(int /*key*/, const Halvern::EventParam& args) {
    const FriendSaveData* data = saveData();
    // Level events reach each listening card, so those for other heroes are dropped here, and so
    // is an event without arguments.
    if (!data || args.empty() || IdArgument(args) != data->id) return;
    RefreshLv();
    ShowLvUpMark();
}

void ViewChooseFriendItem::OnClickFriendItem(int /*key*/, const Halvern::EventParam& args) {
    const FriendSaveData* data = saveData();
    // An event whose id isn't this card's closes the buttons, so at most the clicked card keeps
    // them open.
    if (data && IdArgument(args) != data->id) CloseFightAndInfoBtn();
}

}  // namespace Fenmark::Game
