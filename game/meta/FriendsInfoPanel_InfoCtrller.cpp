/*
 * Shows a hero's present level, values, stars and skill, and raises the level for materials and
 * coins. UpdatePropertyUI is the centre: it works out one state from the level and star limits,
 * writes the values, and passes what the next level costs to the material, coin and button
 * displays. A level-up spends first, then raises the level, sends events and runs that same update
 * again. The page shares the save record with its partner page and keeps no copy of it, so each
 * turn to the front redraws it from the save. OnOpen has to run before the turns, because it
 * stores the hero id they use.
 */
#include "game/meta/FriendsInfoPanel_InfoCtrller.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/ServiceHooks.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/AbstractAnimPanel.h"
#include "framework/ui/UIMgr.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/meta/FriendScreenTools.h"
#include "game/meta/FriendsInfoPanel.h"
#include "game/meta/FriendsInfoPanel_BreakThroughCtrller.h"
#include "game/save/FriendSaveData.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDSkillConfigTable.h"

namespace Fenmark::Game {

namespace {

// Item ids for asking CheckProp whether the stock covers a level-up. Showing and spending go
// through materialData and currencyData instead, so a change of material has to be made in both
// places.
constexpr int kNormalMatItem = 106;
constexpr int kCoinItem = 103;
constexpr Engine::Color kGrey{0.55f, 0.55f, 0.55f, 1.f};

// Colours the image on the button's own object. A null button or one without an image is left
// alone, so UpdateBtns can pass its references unchecked.
void SetButtonTint(Engine::Button* button, Engine::Color color) {
    if (!button) return;
    if (auto* image = button->GetGameObject()->GetComponent<Engine::Image>()) image->SetColor(color);
}

// Switches the whole object and not just the component, so children such as a button's label go
// with it. It takes the base type so that texts and buttons can share it.
void SetShown(Engine::Component* component, bool isShown) {
    if (component) component->GetGameObject()->SetActive(isShown);
}

}  // namespace

void FriendsInfoPanel_InfoCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    // The widgets get their references through these names; the page assigns none of them itself.
    // The partner page is not among them, because the panel sets it at opening.
    registry.Add<FriendsInfoPanel_InfoCtrller>()
        .Base<UIBaseCtrller>()
        .Field("m_TxtName", &FriendsInfoPanel_InfoCtrller::m_TxtName)
        .Field("m_TxtLv", &FriendsInfoPanel_InfoCtrller::m_TxtLv)
        .Field("m_TxtDesc", &FriendsInfoPanel_InfoCtrller::m_TxtDesc)
        .Field("m_TxtMax", &FriendsInfoPanel_InfoCtrller::m_TxtMax)
        .Field("m_TxtHp", &FriendsInfoPanel_InfoCtrller::m_TxtHp)
        .Field("m_TxtAtk", &FriendsInfoPanel_InfoCtrller::m_TxtAtk)
        .Field("m_TxtUpgrade", &FriendsInfoPanel_InfoCtrller::m_TxtUpgrade)
        .Field("m_TxtNeedNormalMat", &FriendsInfoPanel_InfoCtrller::m_TxtNeedNormalMat)
        .Field("m_TxtNeedCoin", &FriendsInfoPanel_InfoCtrller::m_TxtNeedCoin)
        .Field("m_TxtSkillName", &FriendsInfoPanel_InfoCtrller::m_TxtSkillName)
        .Field("m_TxtSkillTip", &FriendsInfoPanel_InfoCtrller::m_TxtSkillTip)
        .Field("m_ImgNormalMatProgress", &FriendsInfoPanel_InfoCtrller::m_ImgNormalMatProgress)
        .Field("m_ImgType", &FriendsInfoPanel_InfoCtrller::m_ImgType)
        .Field("m_RenderImgFriend", &FriendsInfoPanel_InfoCtrller::m_RenderImgFriend)
        .Field("m_BtnUpgrade", &FriendsInfoPanel_InfoCtrller::m_BtnUpgrade)
        .Field("m_BtnClose", &FriendsInfoPanel_InfoCtrller::m_BtnClose)
        .Field("m_BtnBreakThrough", &FriendsInfoPanel_InfoCtrller::m_BtnBreakThrough)
        .Field("m_GoRoot", &FriendsInfoPanel_InfoCtrller::m_GoRoot)
        .Field("m_GoNeedMatRoot", &FriendsInfoPanel_InfoCtrller::m_GoNeedMatRoot)
        .Field("m_GoCoinRoot", &FriendsInfoPanel_InfoCtrller::m_GoCoinRoot)
        .Field("m_LstStarsParents", &FriendsInfoPanel_InfoCtrller::m_LstStarsParents)
        .Field("m_LstStars", &FriendsInfoPanel_InfoCtrller::m_LstStars);
}

// Fetched on each call, so a level or star gained on either page shows at the next update. The
// result is null without game data or a record.
FriendSaveData* FriendsInfoPanel_InfoCtrller::SaveData() const {
    GameData* data = PlayerInfoMgr::data();
    return data ? data->friendsDatas.GetFriendSaveData(m_Id) : nullptr;
}

const TDFriendConfig* FriendsInfoPanel_InfoCtrller::Row() const { return TDFriendConfigTable::Find(m_Id); }

void FriendsInfoPanel_InfoCtrller::OnInit(Halvern::AbstractPanel* panel) {
    UIBaseCtrller::OnInit(panel);
    // Added once at initialisation; adding them in OnOpen could make one press run a handler
    // twice.
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &FriendsInfoPanel_InfoCtrller::OnClickClose);
    if (Engine::Button* up = m_BtnUpgrade.Get()) up->onClick.AddListener(this, &FriendsInfoPanel_InfoCtrller::OnClickUpgrade);
    if (Engine::Button* bt = m_BtnBreakThrough.Get()) {
        bt->onClick.AddListener(this, &FriendsInfoPanel_InfoCtrller::OnClickBreakThrough);
    }
}

void FriendsInfoPanel_InfoCtrller::SetBreakThroughCtrller(FriendsInfoPanel_BreakThroughCtrller* page) {
    // Needed by the break-through button alone, which turns that page to the front.
    m_BreakThroughCtrller = page;
}

void FriendsInfoPanel_InfoCtrller::OnOpen(const Halvern::EventParam& args) {
    UIBaseCtrller::OnOpen(Halvern::EventParam{});
    m_Id = args.empty() ? 0 : args[0].Get<int>(0);
    const TDFriendConfig* row = Row();
    // Nothing is filled in without both, and the later updates return early as well, since they
    // repeat the lookup.
    if (!row || !SaveData()) {
        Halvern::Log::e("FriendsInfoPanel_InfoCtrller: hero {0} has no record or row", m_Id);
        return;
    }
    if (Engine::Text* name = m_TxtName.Get()) name->SetText(std::string(row->friendName()));
    if (Engine::Text* desc = m_TxtDesc.Get()) desc->SetText(std::string(row->friendDescribe()));
    // Name, description and badge stay the same for the whole opening, so TurnFront doesn't repeat
    // them. The model is also left to TurnFront.
    UpdateType();
    UpdatePropertyUI();
    UpdateStarUI();
    UpdateSkillUI();
}

void FriendsInfoPanel_InfoCtrller::OnClose() {
    UIBaseCtrller::OnClose();
    // Covers closing from this page, where no TurnBack has released the model.
    ReleasePrefab();
}

// --- pages and model

void FriendsInfoPanel_InfoCtrller::TurnFront() {
    // Loaded anew on each turn because TurnBack released it, and because a break-through may have
    // given the hero a different look.
    LoadPrefab();
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    if (Engine::Button* bt = m_BtnBreakThrough.Get()) {
        // UpdatePropertyUI sets this button again when the data is there. When the record or row
        // is missing it returns early, and this line is what hides the button.
        bt->GetGameObject()->SetActive(data && row && data->starLv < row->starMax());
    }
    UpdatePropertyUI();
    UpdateStarUI();
    UpdateSkillUI();
    // Activated after the updates, so the page appears with its new values, and before the show
    // animation, which needs an active root.
    if (Engine::GameObject* root = m_GoRoot.Get()) root->SetActive(true);
    if (auto* panel = dynamic_cast<Halvern::AbstractAnimPanel*>(holdingPanel())) {
        panel->ShowSubElements(FriendsInfoPanel::kInfoElement);
    }
}

void FriendsInfoPanel_InfoCtrller::TurnBack() {
    // Released straight away so that the partner page can load its model while this page is still
    // animating out.
    ReleasePrefab();
    auto* panel = dynamic_cast<Halvern::AbstractAnimPanel*>(holdingPanel());
    if (!panel) return;
    // The callback gets its own reference to the root and checks it when it runs, so it doesn't
    // depend on this page still being there.
    const Engine::Ref<Engine::GameObject> root = m_GoRoot;
    panel->HideSubElements(FriendsInfoPanel::kInfoElement, Halvern::Run<>([root] {
        if (Engine::GameObject* go = root.Get()) go->SetActive(false);
    }));
}

void FriendsInfoPanel_InfoCtrller::LoadPrefab() {
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    Halvern::AbstractPanel* panel = holdingPanel();
    if (!data || !row || !panel) return;
    // Uses the current star, where the break-through page asks for the next one; both pages use
    // the same scale, so the two looks compare fairly.
    m_Model.Load(*panel, TDModelConfigTable::GetData(row->GetModelIdByStarLv(data->starLv)), kModelScale,
                 m_RenderImgFriend.Get());
}

void FriendsInfoPanel_InfoCtrller::ReleasePrefab() {
    if (Halvern::AbstractPanel* panel = holdingPanel()) m_Model.Release(*panel);
}

void FriendsInfoPanel_InfoCtrller::HidePrefab() {
    // Hides just the picture. The model stays loaded, so ShowPrefab can bring it back without
    // another Load, unlike after ReleasePrefab.
    if (Engine::RawImage* image = m_RenderImgFriend.Get()) image->SetEnabled(false);
}

void FriendsInfoPanel_InfoCtrller::ShowPrefab() {
    if (Engine::RawImage* image = m_RenderImgFriend.Get()) image->SetEnabled(true);
}

// --- displays

void FriendsInfoPanel_InfoCtrller::UpdateType() {
    const TDFriendConfig* row = Row();
    // The panel is checked because ShowBadge takes it by reference to look up the sprite.
    if (row && holdingPanel()) FriendScreenTools::ShowBadge(*holdingPanel(), m_ImgType.Get(), row->friendType());
}

void FriendsInfoPanel_InfoCtrller::UpdateStarUI() {
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    if (data && row) FriendScreenTools::ShowStars(m_LstStarsParents, m_LstStars, row->starMax(), data->starLv);
}

void FriendsInfoPanel_InfoCtrller::UpdateSkillUI() {
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    if (!data || !row) return;
    // The skill depends on the star and not on the level, so a level-up doesn't need this update.
    // A missing skill leaves both texts as they were.
    const TDSkillConfig* skill = TDSkillConfigTable::GetData(row->GetSkillIdByStarLv(data->starLv));
    if (!skill) return;
    if (Engine::Text* name = m_TxtSkillName.Get()) name->SetText(FriendScreenTools::SkillText(skill->name()));
    if (Engine::Text* tip = m_TxtSkillTip.Get()) tip->SetText(FriendScreenTools::SkillText(skill->desc()));
}

FriendsInfoPanel_InfoCtrller::Status FriendsInfoPanel_InfoCtrller::PageState(const FriendSaveData& data,
                                                                             const TDFriendConfig& row) {
    // Two independent limits make four states. With starMax 5, a cap of 30 at star 3 and 50 at
    // star 5: star 3 at level 30 is LvMax, star 5 at level 30 is StarMax, star 5 at level 50 is
    // BothMax, and star 3 at level 12 is None. The comparisons use >=, so a saved value above a
    // limit still counts as reached.
    const bool isStarMax = data.starLv >= row.starMax();
    const bool isLvMax = data.lv >= row.GetMaxLvByCurrentStarLv(data.starLv);
    if (isStarMax) return isLvMax ? Status::BothMax : Status::StarMax;
    return isLvMax ? Status::LvMax : Status::None;
}

void FriendsInfoPanel_InfoCtrller::UpdatePropertyUI() {
    const FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    GameData* game = PlayerInfoMgr::data();
    if (!data || !row || !game) return;
    const int s = data->starLv;
    const int l = data->lv;
    if (Engine::Text* lv = m_TxtLv.Get()) lv->SetText(Engine::Format("Lv.{0}/{1}", l, row->GetMaxLvByCurrentStarLv(s)));
    // Worked out anew on each update, because a level-up can reach the cap and a break-through can
    // lift it.
    m_State = PageState(*data, *row);
    Engine::Text* hp = m_TxtHp.Get();
    Engine::Text* atk = m_TxtAtk.Get();
    // At the cap there is no next level to preview or pay for, so the plain totals are shown and
    // both cost groups are hidden. Below the cap the else branch also covers StarMax, where levels
    // can still be gained.
    if (m_State == Status::LvMax || m_State == Status::BothMax) {
        if (hp) hp->SetText(std::to_string(row->GetTotalHp(s, l)));
        if (atk) atk->SetText(std::to_string(row->GetTotalAtk(s, l)));
        UpdateMats(Status::DontNeedMats, 0);
        UpdateUpgradeCoin(Status::DontNeedCoin, 0);
    } else {
        // A total of 120 with a gain of 8 reads "120 (+8)", the bracket in green. The gain is that
        // of the next single level.
        const char* gain = "{0} <color=#45ff4a>(+{1})</color>";
        if (hp) hp->SetText(Engine::Format(gain, row->GetTotalHp(s, l), row->GetNextLvAddHp(s, l)));
        if (atk) atk->SetText(Engine::Format(gain, row->GetTotalAtk(s, l), row->GetNextLvAddAtk(s, l)));
        const int need = row->GetLvUpNormalResNum(s, l);
        // The status passed here tells UpdateMats how to draw the amount; it isn't stored, and
        // m_State keeps the level and star state that the buttons need.
        UpdateMats(game->CheckProp(kNormalMatItem, need) ? Status::None : Status::MatsNotEnough, need);
        const int cost = row->GetLvUpNormalCoinNum(s, l);
        UpdateUpgradeCoin(game->CheckProp(kCoinItem, cost) ? Status::None : Status::CoinNotEnough, cost);
    }
    // Gets the page state and not the cost statuses, so the upgrade button looks the same whether
    // or not the hero can be paid for; a press finds that out.
    UpdateBtns(m_State);
}

void FriendsInfoPanel_InfoCtrller::UpdateMats(Status status, int need) {
    Engine::GameObject* root = m_GoNeedMatRoot.Get();
    // Returns before the text and bar are touched, since the group that holds them is hidden.
    if (status == Status::DontNeedMats) {
        if (root) root->SetActive(false);
        return;
    }
    const GameData* game = PlayerInfoMgr::data();
    // Missing game data counts as holding nothing.
    const int held = game ? game->materialData.normalMatNum : 0;
    if (Engine::Text* text = m_TxtNeedNormalMat.Get()) {
        // Just the held amount turns red: 30 held of 40 needed gives a red 30 followed by "/40".
        text->SetText(status == Status::MatsNotEnough ? Engine::Format("<color=#f12424>{0}</color>/{1}", held, need)
                                                      : Engine::Format("{0}/{1}", held, need));
    }
    // Holding 30 of 40 gives a share of 0.75 and a bar three quarters of kMatBarWidth wide. The
    // clamp stops a large stock from drawing the bar past its frame: 90 of 40 gives 1, not 2.25.
    if (Engine::Image* bar = m_ImgNormalMatProgress.Get()) {
        // A need of 0 reads as a full bar (the group is hidden then anyway).
        const float share = need > 0 ? std::clamp(static_cast<float>(held) / static_cast<float>(need), 0.f, 1.f) : 1.f;
        Engine::RectTransform* rect = bar->GetRectTransform();
        // The width alone carries the progress; the height is read back and kept.
        rect->SetSizeDelta({kMatBarWidth * share, rect->GetSizeDelta().y});
    }
    // Turned on again here, because an earlier call at the level cap may have hidden the group.
    if (root) root->SetActive(need > 0);
}

void FriendsInfoPanel_InfoCtrller::UpdateUpgradeCoin(Status status, int cost) {
    Engine::Text* label = m_TxtUpgrade.Get();
    Engine::GameObject* root = m_GoCoinRoot.Get();
    // Without a price the button label has the space to itself, so it is centred and larger. Both
    // branches set position and size, because the same label moves between the two layouts as the
    // hero reaches a cap or gets past it.
    if (status == Status::DontNeedCoin) {
        if (label) {
            label->GetTransform()->SetLocalPosition(Engine::Vector3::Zero());
            label->SetFontSize(32);
        }
        if (root) root->SetActive(false);
        return;
    }
    if (Engine::Text* coin = m_TxtNeedCoin.Get()) {
        coin->SetText(FriendScreenTools::Colored(status == Status::CoinNotEnough ? FriendScreenTools::kRed
                                                                                 : FriendScreenTools::kGreen,
                                                 cost));
    }
    if (label) {
        Engine::Transform* t = label->GetTransform();
        // The label moves up and shrinks to make room for the price; x and z are kept.
        const Engine::Vector3 at = t->GetLocalPosition();
        t->SetLocalPosition({at.x, 20.f, at.z});
        label->SetFontSize(24);
    }
    if (root) root->SetActive(true);
}

void FriendsInfoPanel_InfoCtrller::UpdateBtns(Status state) {
    Engine::Button* up = m_BtnUpgrade.Get();
    Engine::Button* bt = m_BtnBreakThrough.Get();
    // Shown when neither levels nor stars are left to gain, which is also when the default case
    // below hides both buttons.
    SetShown(m_TxtMax.Get(), state == Status::BothMax);
    switch (state) {
        case Status::None:
            SetShown(up, true);
            // The tint is set back to white because the button may still be grey from the level
            // cap that a break-through has just lifted.
            SetButtonTint(up, Engine::Color::White());
            SetShown(bt, true);
            break;
        case Status::LvMax:
            // Greyed, but it still reacts: the press explains the cap and offers coins.
            SetShown(up, true);
            SetButtonTint(up, kGrey);
            SetShown(bt, true);
            break;
        // All stars are gained but the level has room, so the upgrade stays and the break-through
        // goes.
        case Status::StarMax:
            SetShown(up, true);
            SetButtonTint(up, Engine::Color::White());
            SetShown(bt, false);
            break;
        // BothMax ends up here. The material and coin statuses share the enum, but PageState never
        // returns them.
        default:
            SetShown(up, false);
            SetShown(bt, false);
            break;
    }
}

// --- buttons

void FriendsInfoPanel_InfoCtrller::OnClickClose() {
    // Closes the panel by its id through the UI manager, and the pages are then closed from the
    // panel's OnClose.
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->ClosePanelAsUIID(UIID::FriendsInfoPanel);
}

void FriendsInfoPanel_InfoCtrller::OnClickUpgrade() {
    GameData* game = PlayerInfoMgr::data();
    FriendSaveData* data = SaveData();
    const TDFriendConfig* row = Row();
    if (!game || !data || !row) return;
    // Read before the level goes up, because both depend on it. A hero going from level 10 to 11
    // pays the level 10 price; reading them after AddFriendLv would charge for the step after
    // that.
    const int need = row->GetLvUpNormalResNum(data->starLv, data->lv);
    const int cost = row->GetLvUpNormalCoinNum(data->starLv, data->lv);
    // A refused upgrade ends here before anything is spent, and the coin panel opens. That
    // includes a press on the greyed button at the level cap.
    if (!game->CanFriendUpgrade(m_Id, true)) {
        if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenTopPanel(UIID::GetCoinPanel);
        return;
    }
    // An amount of 0 means this level doesn't need that resource, so Use isn't called for it.
    if (need > 0) game->materialData.Use(Enum_MaterialType::Normal, need, true);
    if (cost > 0) game->currencyData.Use(Enum_CurrencyType::Coin, cost, true);
    game->friendsDatas.AddFriendLv(m_Id);
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    // The events follow the spending and the new level, so listeners that read the save find the
    // final amounts. OnRefreshFriends carries the hero's element and not its id, unlike the level
    // event.
    bus.Send(EventID::OnRefreshFriendLv, {Engine::Value(m_Id)});
    bus.Send(EventID::OnRefreshTopPanel);
    bus.Send(EventID::OnRefreshFriends, {Engine::Value(static_cast<Enum_FriendType>(row->friendType()))});
    // The page redraws itself directly. If this level reached the cap, the new state hides the
    // costs and greys the button at once. Stars, skill and model depend on the star and stay as
    // they are.
    UpdatePropertyUI();
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(FriendScreenTools::kLevelUpSound);
    // The hook may be absent; the level-up is complete by then and doesn't depend on it.
    if (Halvern::IAnalyticsHook* analytics = Halvern::ServiceHooks::GetAnalytics()) {
        analytics->CustomEventWithAttribution("Friendlvup", std::to_string(m_Id));
    }
    // Reports one upgrade of this hero; the id goes along so that a task tied to a particular hero
    // can be matched.
    bus.Send(EventID::OnTaskTrigger, {Engine::Value(Enum_TaskType::CheckFriendsUpgrade), Engine::Value(1),
                                      Engine::Value(Enum_TaskSubType::Specific), Engine::Value(m_Id)});
}

void FriendsInfoPanel_InfoCtrller::OnClickBreakThrough() {
    // The mirror of the partner page's back button: this page releases its model first, then the
    // other one loads the look of the next star and refreshes its costs.
    TurnBack();
    if (FriendsInfoPanel_BreakThroughCtrller* page = m_BreakThroughCtrller.Get()) page->TurnFront();
}

}  // namespace Fenmark::Game
