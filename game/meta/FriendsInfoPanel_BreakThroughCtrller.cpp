/*
 * Previews what the next star would give a hero and carries out the break-through. The stored id
 * leads to the save record and the config row, which each display method looks up again and
 * without which it shows nothing new. OnOpen stores the id and fills the page, TurnFront loads the
 * model and refreshes the numbers, and TurnBack releases the model and hides the page. A
 * successful press changes the save first, then swaps to the info page and tells the rest of the
 * game through events. OnOpen has to come before the turns, because they depend on the id.
 */
#include "game/meta/FriendsInfoPanel_BreakThroughCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/ServiceHooks.h"
#include "framework/ui/AbstractAnimPanel.h"
#include "game/core/EventID.h"
#include "game/meta/FriendScreenTools.h"
#include "game/meta/FriendsInfoPanel.h"
#include "game/meta/FriendsInfoPanel_InfoCtrller.h"
#include "game/save/FriendSaveData.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/PropItemBase.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDSkillConfigTable.h"
#include "game/ui/ViewPropItem.h"

namespace Fenmark::Game {

namespace {

// Button tint while the hero's level is below the cap of the current star.
constexpr Engine::Color kGrey{0.55f, 0.55f, 0.55f, 1.f};

}  // namespace

void FriendsInfoPanel_BreakThroughCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    using C = FriendsInfoPanel_BreakThroughCtrller;
    // The widget references are not assigned elsewhere in this class; they come in through these
    // names. The id, status, model and partner page are left out because they are set while the
    // page runs.
    registry.Add<C>()
        .Base<UIBaseCtrller>()
        .Field("m_TxtName", &C::m_TxtName)
        .Field("m_TxtLv", &C::m_TxtLv)
        .Field("m_TxtHp", &C::m_TxtHp)
        .Field("m_TxtAtk", &C::m_TxtAtk)
        .Field("m_TxtBreakCoin", &C::m_TxtBreakCoin)
        .Field("m_TxtSkillName", &C::m_TxtSkillName)
        .Field("m_TxtSkillTip", &C::m_TxtSkillTip)
        .Field("m_ImgType", &C::m_ImgType)
        .Field("m_RenderImgFriend", &C::m_RenderImgFriend)
        .Field("m_BtnBreakThrough", &C::m_BtnBreakThrough)
        .Field("m_BtnBackToInfo", &C::m_BtnBackToInfo)
        .Field("m_GoRoot", &C::m_GoRoot)
        .Field("m_LstNeedRes", &C::m_LstNeedRes)
        .Field("m_LstStarsParents", &C::m_LstStarsParents)
        .Field("m_LstStars", &C::m_LstStars)
        .Field("m_LstNextStars", &C::m_LstNextStars);
}

// Looked up on each call instead of being kept, so a display reads the present level and stars.
// Gives null when there is no game data, and callers check for that.
FriendSaveData* FriendsInfoPanel_BreakThroughCtrller::SaveData() const {
    GameData* data = PlayerInfoMgr::data();
    return data ? data->friendsDatas.GetFriendSaveData(m_Id) : nullptr;
}

const TDFriendConfig* FriendsInfoPanel_BreakThroughCtrller::Row() const { return TDFriendConfigTable::Find(m_Id); }

void FriendsInfoPanel_BreakThroughCtrller::OnInit(Halvern::AbstractPanel* panel) {
    UIBaseCtrller::OnInit(panel);
    // Listeners are added here and not in OnOpen, so opening the page doesn't add them a second
    // time.
    if (Engine::Button* back = m_BtnBackToInfo.Get()) back->onClick.AddListener(this, &FriendsInfoPanel_BreakThroughCtrller::OnClickBack);
    if (Engine::Button* bt = m_BtnBreakThrough.Get()) {
        bt->onClick.AddListener(this, &FriendsInfoPanel_BreakThroughCtrller::OnClickBreakThrough);
    }
}

void FriendsInfoPanel_BreakThroughCtrller::SetInfoCtrller(FriendsInfoPanel_InfoCtrller* page) { m_InfoCtrller = page; }

void FriendsInfoPanel_BreakThroughCtrller::OnOpen(const Halvern::EventParam& args) {
    UIBaseCtrller::OnOpen(Halvern::EventParam{});
    m_Id = args.empty() ? 0 : args[0].Get<int>(0);
    const TDFriendConfig* row = Row();
    // Without a record or row the page keeps whatever its widgets already show; the id stays
    // stored, and later updates return early for the same reason.
    if (!row || !SaveData()) {
        Halvern::Log::e("FriendsInfoPanel_BreakThroughCtrller: hero {0} has no record or row", m_Id);
        return;
    }
    if (Engine::Text* name = m_TxtName.Get()) name->SetText(std::string(row->friendName()));
    // The name and badge are set just here because they don't change with level or stars. The
    // other displays are filled again in TurnFront, and the model isn't loaded until then.
    UpdateType();
    UpdatePropertyUI();
    UpdateStarUI();
    UpdateResUI();
    UpdateCoin();
    UpdateBtns();
}

void FriendsInfoPanel_BreakThroughCtrller::OnClose() {
    UIBaseCtrller::OnClose();
    // Covers closing the panel while this page is in front, when TurnBack has not released the
    // model.
    ReleasePrefab();
}

// Refreshes everything that depends on level, stars or stock, because the hero may have been
// levelled up on the info page while this page was behind it.
void FriendsInfoPanel_BreakThroughCtrller::TurnFront() {
    LoadPrefab();
    // The root was switched off when the last hide animation ended, so it has to be active again
    // before the show animation starts.
    if (Engine::GameObject* root = m_GoRoot.Get()) root->SetActive(true);
    UpdatePropertyUI();
    UpdateStarUI();
    UpdateResUI();
    UpdateCoin();
    UpdateBtns();
    // The show and hide animations belong to AbstractAnimPanel, so under another kind of panel the
    // page appears without one.
    if (auto* panel = dynamic_cast<Halvern::AbstractAnimPanel*>(holdingPanel())) {
        panel->ShowSubElements(FriendsInfoPanel::kBreakThroughElement);
    }
}

void FriendsInfoPanel_BreakThroughCtrller::TurnBack() {
    // The model goes at once, while the page itself stays active until its hide animation has
    // ended.
    ReleasePrefab();
    auto* panel = dynamic_cast<Halvern::AbstractAnimPanel*>(holdingPanel());
    if (!panel) return;
    // The callback runs later, so it captures its own reference to the root and not this page. The
    // check inside covers a root that is gone by then.
    const Engine::Ref<Engine::GameObject> root = m_GoRoot;
    panel->HideSubElements(FriendsInfoPanel::kBreakThroughElement, Halvern::Run<>([root] {
        if (Engine::GameObject* go = root.Get()) go->SetActive(false);
    }));
}

void FriendsInfoPanel_BreakThroughCtrller::LoadPrefab() {
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    Halvern::AbstractPanel* panel = holdingPanel();
    // All three are needed: the record for the star, the row for the model id, and the panel that
    // Load works through.
    if (!data || !row || !panel) return;
    // The look the next star gives.
    m_Model.Load(*panel, TDModelConfigTable::GetData(row->GetModelIdByStarLv(data->starLv + 1)),
                 FriendsInfoPanel_InfoCtrller::kModelScale, m_RenderImgFriend.Get());
}

void FriendsInfoPanel_BreakThroughCtrller::ReleasePrefab() {
    if (Halvern::AbstractPanel* panel = holdingPanel()) m_Model.Release(*panel);
}

void FriendsInfoPanel_BreakThroughCtrller::UpdateType() {
    const TDFriendConfig* row = Row();
    // ShowBadge takes the page by reference, so the holding panel is checked before it is
    // dereferenced.
    if (row && holdingPanel()) FriendScreenTools::ShowBadge(*holdingPanel(), m_ImgType.Get(), row->friendType());
}

void FriendsInfoPanel_BreakThroughCtrller::UpdatePropertyUI() {
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    if (!data || !row) return;
    // The values shown are those at the next star's full level, not those right after the
    // break-through. For a hero at star 2 and level 30 whose star 3 cap is 40, the text reads
    // "Lv.30/40" with the 40 in green, and health and attack are the totals for star 3 at level
    // 40.
    const int next = data->starLv + 1;
    const int cap = row->GetMaxLvByCurrentStarLv(next);
    if (Engine::Text* lv = m_TxtLv.Get()) lv->SetText(Engine::Format("Lv.{0}/<color=#45ff4a>{1}</color>", data->lv, cap));
    if (Engine::Text* hp = m_TxtHp.Get()) hp->SetText(FriendScreenTools::Colored(FriendScreenTools::kGreen, row->GetTotalHp(next, cap)));
    if (Engine::Text* atk = m_TxtAtk.Get()) {
        atk->SetText(FriendScreenTools::Colored(FriendScreenTools::kGreen, row->GetTotalAtk(next, cap)));
    }
}

void FriendsInfoPanel_BreakThroughCtrller::UpdateStarUI() {
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    if (!data || !row) return;
    // The skill is the one of the current star, unlike the values above, which look one star
    // ahead. When no skill is found, both texts stay as they were.
    if (const TDSkillConfig* skill = TDSkillConfigTable::GetData(row->GetSkillIdByStarLv(data->starLv))) {
        if (Engine::Text* name = m_TxtSkillName.Get()) name->SetText(FriendScreenTools::SkillText(skill->name()));
        if (Engine::Text* tip = m_TxtSkillTip.Get()) tip->SetText(FriendScreenTools::SkillText(skill->desc()));
    }
    // The marks are cleared first so that the one from the previous star doesn't stay lit beside
    // the new one.
    for (const auto& mark : m_LstNextStars) {
        if (Engine::Image* image = mark.Get()) image->SetEnabled(false);
    }
    FriendScreenTools::ShowStars(m_LstStarsParents, m_LstStars, row->starMax(), data->starLv);
    // List positions count from 0, so the current star count is also the position of the star to
    // gain: at star 2, stars 0 and 1 are lit and mark 2 is shown. At starMax there is no next star
    // and no mark.
    const auto next = static_cast<std::size_t>(data->starLv);
    if (data->starLv < row->starMax() && next < m_LstNextStars.size()) {
        if (Engine::Image* image = m_LstNextStars[next].Get()) image->SetEnabled(true);
    }
}

void FriendsInfoPanel_BreakThroughCtrller::UpdateResUI() {
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    GameData* game = PlayerInfoMgr::data();
    // The cells are hidden before the data check, so missing data leaves an empty list instead of
    // the previous items.
    for (const auto& cell : m_LstNeedRes) {
        if (ViewPropItem* item = cell.Get()) item->GetGameObject()->SetActive(false);
    }
    if (!data || !row || !game) return;
    const std::vector<PropItemBase> items = row->GetBreakThroughResList(data->starLv);
    // Extra items are logged and left out, because the loop below stops at the shorter of the two
    // lists.
    if (items.size() > m_LstNeedRes.size()) {
        Halvern::Log::w("FriendsInfoPanel_BreakThroughCtrller: {0} items to show, {1} cells", items.size(), m_LstNeedRes.size());
    }
    for (std::size_t i = 0; i < items.size() && i < m_LstNeedRes.size(); ++i) {
        ViewPropItem* cell = m_LstNeedRes[i].Get();
        if (!cell) continue;
        cell->GetGameObject()->SetActive(true);
        // The held amount goes into the prefix and the needed amount goes to the cell as a number.
        // With 3 held and 5 needed, the prefix is "3/" with the 3 in red; it turns green once
        // CheckProp accepts the amount.
        const int held = game->GetPropNum(items[i].Id());
        const char* color = game->CheckProp(items[i].Id(), items[i].Num()) ? FriendScreenTools::kGreen : FriendScreenTools::kRed;
        const std::string prefix = FriendScreenTools::Colored(color, held) + "/";
        cell->Init(items[i].Id(), items[i].Num(), holdingPanel(), prefix, ViewPropItem::IconType::Big, "");
    }
}

void FriendsInfoPanel_BreakThroughCtrller::UpdateCoin() {
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    const GameData* game = PlayerInfoMgr::data();
    Engine::Text* text = m_TxtBreakCoin.Get();
    if (!data || !row || !game || !text) return;
    const int cost = row->GetBreakThroughCoinNum(data->starLv);
    // Written plain first so that a cost of 0 stays uncoloured. A positive cost is written over
    // it: with 300 coins a cost of 500 is red, and with exactly 500 it is green.
    text->SetText(std::to_string(cost));
    if (cost > 0) {
        text->SetText(FriendScreenTools::Colored(game->currencyData.coin < cost ? FriendScreenTools::kRed : FriendScreenTools::kGreen,
                                                 cost));
    }
}

void FriendsInfoPanel_BreakThroughCtrller::UpdateBtns() {
    FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    Engine::Button* button = m_BtnBreakThrough.Get();
    if (!data || !row || !button) return;
    auto* image = button->GetGameObject()->GetComponent<Engine::Image>();
    // Tested before the level, because a hero with all stars has nothing left to break through
    // whatever its level. The tint is reset as the button is hidden, so no grey is left behind.
    if (data->starLv >= row->starMax()) {
        m_Status = Status::StarMax;
        if (image) image->SetColor(Engine::Color::White());
        button->GetGameObject()->SetActive(false);
        return;
    }
    button->GetGameObject()->SetActive(true);
    // Greyed below the cap, but it still reacts: the press says why.
    m_Status = data->lv < row->GetMaxLvByCurrentStarLv(data->starLv) ? Status::LvNotMax : Status::None;
    // White is set as well as grey, since the same button passes between the two states as the
    // hero levels up.
    if (image) image->SetColor(m_Status == Status::LvNotMax ? kGrey : Engine::Color::White());
}

void FriendsInfoPanel_BreakThroughCtrller::OnClickBack() {
    // This page gives up its model before the info page loads its own. The info page's TurnFront
    // also reads the save again, so it shows whatever changed here.
    TurnBack();
    if (FriendsInfoPanel_InfoCtrller* info = m_InfoCtrller.Get()) info->TurnFront();
}

void FriendsInfoPanel_BreakThroughCtrller::OnClickBreakThrough() {
    GameData* game = PlayerInfoMgr::data();
    // The button's tint doesn't block the press, so this check decides. It asks the game data
    // afresh and doesn't rely on m_Status, which is as old as the last UpdateBtns.
    if (!game || !game->CanFriendBreakThrough(m_Id, true)) return;
    game->FriendBreakThrough(m_Id, true);
    // Has to follow the break-through, because the info page picks its stars, cap and model from
    // the record as it turns to the front.
    OnClickBack();
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    // Sent after the save has changed, so listeners that read the record find the new star. The
    // level event goes out too, since a new star moves the cap and the totals.
    bus.Send(EventID::OnRefreshFriendLv, {Engine::Value(m_Id)});
    bus.Send(EventID::OnRefreshFriendStar, {Engine::Value(m_Id)});
    // The hook can be absent, in which case the break-through just goes unreported.
    if (Halvern::IAnalyticsHook* analytics = Halvern::ServiceHooks::GetAnalytics()) {
        analytics->CustomEvent("FriendAwaken", std::to_string(m_Id));
    }
}

}  // namespace Fenmark::Game
