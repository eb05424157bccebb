/*
 * Drives one slot of the team row from a stored hero id and the slot's element. Init fills the
 * slot, and while it is active the hero events redraw it. A join event for a hero of the same
 * element swaps the stored id, redraws the parts that depend on it and then sends a level event. A
 * touch redraws nothing here and only sends the element on. The element has to be set before Init,
 * because the backgrounds and the join filter read it.
 */
#include "game/meta/ViewFightFriendItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/meta/FriendsMgr.h"
#include "game/save/FriendSaveData.h"
#include "game/tables/TDFriendConfigTable.h"

namespace Fenmark::Game {

namespace {
constexpr const char* kZoomInTween = "ZoomInTween";
constexpr const char* kZoomOutTween = "ZoomOutTween";
}  // namespace

void ViewFightFriendItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewFightFriendItem>()
        .Base<ViewFriendItemBase>()
        .Field("m_BtnThis", &ViewFightFriendItem::m_BtnThis)
        .Field("m_ImgIcon", &ViewFightFriendItem::m_ImgIcon)
        .Field("m_ImgBg", &ViewFightFriendItem::m_ImgBg)
        .Field("m_ImgBgLock", &ViewFightFriendItem::m_ImgBgLock)
        .Field("m_ImgBgLv", &ViewFightFriendItem::m_ImgBgLv)
        .Field("m_ImgBgLockLv", &ViewFightFriendItem::m_ImgBgLockLv)
        .Field("m_TxtLv", &ViewFightFriendItem::m_TxtLv)
        .Field("m_TxtHp", &ViewFightFriendItem::m_TxtHp)
        .Field("m_TxtAtk", &ViewFightFriendItem::m_TxtAtk)
        .Field("m_GoLockRoot", &ViewFightFriendItem::m_GoLockRoot)
        .Field("m_GoUnlockRoot", &ViewFightFriendItem::m_GoUnlockRoot)
        .Field("m_HvInit", &ViewFightFriendItem::m_HvInit);
}

void ViewFightFriendItem::Awake() {
    if (Engine::Button* button = m_BtnThis.Get()) button->onClick.AddListener(this, &ViewFightFriendItem::OnClickBtnThis);
}

// The last two handlers are members of the base class, so they are bound through AsItemBase, whose
// pointer type matches them.
std::vector<std::pair<int, Halvern::OnEvent>> ViewFightFriendItem::Listeners() {
    return {{static_cast<int>(EventID::OnFriendJoinTeam), Halvern::OnEvent(this, &ViewFightFriendItem::OnFriendJoinTeam)},
            {static_cast<int>(EventID::OnRefreshFriendLv), Halvern::OnEvent(this, &ViewFightFriendItem::OnRefreshLv)},
            {static_cast<int>(EventID::OnFriendLvUp), Halvern::OnEvent(AsItemBase(), &ViewFriendItemBase::OnRefreshLvUp)},
            {static_cast<int>(EventID::OnRefreshFriendStar), Halvern::OnEvent(AsItemBase(), &ViewFriendItemBase::OnRefreshStar)}};
}

void ViewFightFriendItem::Init(int id, Halvern::AbstractPanel* parentPanel) {
    // The base call comes first: the sprites need the stored panel, and the refreshes below find
    // the record through the stored id.
    ViewFriendItemBase::Init(id, parentPanel);
    RefreshName();
    RefreshTypeBg();
    RefreshLv();
    // An empty argument list skips the id filter, so the mark is redrawn for whichever hero is
    // stored.
    OnRefreshLvUp(0, {});
    RefreshStar();
}

void ViewFightFriendItem::RefreshTypeBg() {
    const int element = static_cast<int>(type);
    // Both faces get the same element sprites, as either may be on show. Only the level
    // backgrounds are resized to their sprite; the large ones keep their laid-out size.
    SetSprite(m_ImgBg.Get(), FriendsMgr::GetSpriteNameOfBg(element), false);
    SetSprite(m_ImgBgLock.Get(), FriendsMgr::GetSpriteNameOfBg(element), false);
    SetSprite(m_ImgBgLv.Get(), FriendsMgr::GetSpriteNameOfLvDefaultBg(element), true);
    SetSprite(m_ImgBgLockLv.Get(), FriendsMgr::GetSpriteNameOfLvDefaultBg(element), true);
}

void ViewFightFriendItem::OnRefreshLv(int /*key*/, const Halvern::EventParam& args) {
    Engine::GameObject* lockRoot = m_GoLockRoot.Get();
    Engine::GameObject* unlockRoot = m_GoUnlockRoot.Get();
    FriendSaveData* data = saveData();
    if (!data) {
        if (lockRoot) lockRoot->SetActive(true);
        if (unlockRoot) unlockRoot->SetActive(false);
        return;
    }
    // Drops a level event meant for another hero: with hero 7 stored, an argument of 9 returns
    // here, while the empty list from RefreshLv goes on.
    if (!args.empty() && IdArgument(args) != data->id) return;
    Engine::Text* hp = m_TxtHp.Get();
    Engine::Text* atk = m_TxtAtk.Get();
    // A record alone does not make a hero owned; at level 0 the slot still shows the locked face,
    // and the two stat texts are switched off until ShowHpAtk enables them again.
    if (data->lv <= 0) {
        if (lockRoot) lockRoot->SetActive(true);
        if (unlockRoot) unlockRoot->SetActive(false);
        if (hp) hp->SetEnabled(false);
        if (atk) atk->SetEnabled(false);
        return;
    }
    if (Engine::Text* lv = m_TxtLv.Get()) lv->SetText(std::to_string(data->lv));
    if (unlockRoot) unlockRoot->SetActive(true);
    if (lockRoot) lockRoot->SetActive(false);
    SetSprite(m_ImgIcon.Get(), HeadIconOf(*data), false);
    ShowHpAtk(*data, hp, atk);
}

void ViewFightFriendItem::ZoomIn() {
    Engine::TransformTweens::Scale(GetTransform(), 1.f, kZoomSeconds).SetId(kZoomInTween);
}

void ViewFightFriendItem::ZoomOut() {
    Engine::TransformTweens::Scale(GetTransform(), kZoomOutScale, kZoomSeconds).SetId(kZoomOutTween);
}

void ViewFightFriendItem::KillTweens() {
    // The ids are the same text in every slot, so one call ends the zooms of the whole row, which
    // is why the method can be static.
    Engine::Tweens::Kill(kZoomInTween, true);
    Engine::Tweens::Kill(kZoomOutTween, true);
}

void ViewFightFriendItem::OnClickBtnThis() {
    // The selected slot ignores touches, so its element is not sent again.
    if (isSelect) return;
    Halvern::EventSystem::S().Send(EventID::OnRefreshFriends, {Engine::Value(type)});
}

void ViewFightFriendItem::OnFriendJoinTeam(int /*key*/, const Halvern::EventParam& args) {
    const int id = IdArgument(args);
    const TDFriendConfig* row = TDFriendConfigTable::Find(id);
    // A slot takes only heroes of its own element, so one join event changes the matching slot and
    // passes the others by. An id without a table row is dropped as well.
    if (!row || row->friendType() != static_cast<int>(type)) return;
    // Has to precede the refreshes, which look the record up by the stored id. The backgrounds are
    // left alone because the element stays the same.
    RefreshData(id);
    RefreshName();
    RefreshLv();
    OnRefreshLvUp(0, {});
    RefreshStar();
    // Sent last, when this slot already holds the new hero, so that level listeners redraw for
    // that id.
    Halvern::EventSystem::S().Send(EventID::OnRefreshFriendLv, {Engine::Value(id)});
}

}  // namespace Fenmark::Game
