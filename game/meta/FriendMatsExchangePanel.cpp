/*
 * Sells the missing share of a hero's level-up materials for coins and raises the hero's level.
 * Opening takes a snapshot of needs, stocks and coin values; UpdateCoin works out the price from
 * it and must run before UpdateUI, which prints m_CoinNum. The exchange later charges that price
 * and spends materials by the same snapshot. Its result is kept in m_LvUp, which OnClickClose
 * reports.
 */
#include "game/meta/FriendMatsExchangePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/meta/FriendScreenTools.h"
#include "game/save/FriendSaveData.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/ui/ViewPropItem.h"

namespace Fenmark::Game {

namespace {

constexpr int kNormalMatItem = 106;
constexpr int kSpecialMatItem = 107;

// What an exchange takes of a material: everything held when it is short or just enough,
// else exactly the need.
int SpendOf(int need, int held) { return held <= need ? held : need; }

}  // namespace

void FriendMatsExchangePanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    using P = FriendMatsExchangePanel;
    registry.Add<P>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_TxtTitle", &P::m_TxtTitle)
        .Field("m_TxtBtnExchange", &P::m_TxtBtnExchange)
        .Field("m_TxtCoinNum", &P::m_TxtCoinNum)
        .Field("m_TxtDesc", &P::m_TxtDesc)
        .Field("m_BtnExchange", &P::m_BtnExchange)
        .Field("m_BtnClose", &P::m_BtnClose)
        .Field("m_LstMats", &P::m_LstMats);
}

// Needing 10 and holding 4 at a coin value of 500 costs 500 x 6 / 10 = 300. The product is taken
// before the division, since 6 / 10 alone would truncate to 0. The first test also keeps a need of
// 0 from becoming the divisor.
int FriendMatsExchangePanel::PriceOf(int need, int held, int coinValue) {
    if (need <= 0 || held >= need) return 0;
    // 64-bit product: a large coin value times a large missing count must not wrap.
    return static_cast<int>(static_cast<long long>(coinValue) * (need - held) / need);
}

void FriendMatsExchangePanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &FriendMatsExchangePanel::OnClickClose);
    if (Engine::Button* go = m_BtnExchange.Get()) go->onClick.AddListener(this, &FriendMatsExchangePanel::OnClickExchange);
}

void FriendMatsExchangePanel::OnPanelOpen(const Halvern::EventParam& args) {
    AbstractAnimPanel::OnPanelOpen(Halvern::EventParam{});
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    m_Id = args.empty() ? 0 : args[0].Get<int>(0);
    const GameData* game = PlayerInfoMgr::data();
    const FriendSaveData* data = game ? game->friendsDatas.GetFriendSaveData(m_Id) : nullptr;
    const TDFriendConfig* row = TDFriendConfigTable::Find(m_Id);
    // The needs are those of the hero's present star and level. When the record or row is missing,
    // the numbers keep their initial 0, so both differences and the price are 0 and no material
    // cell is shown.
    if (data && row) {
        const int s = data->starLv;
        const int l = data->lv;
        m_NeedNormalNum = row->GetLvUpNormalResNum(s, l);
        m_NeedSpecialNum = row->GetLvUpSpecialResNum(s, l);
        m_NeedNormalCoinNum = row->GetLvUpNormalCoinNum(s, l);
        m_NeedSpecialCoinNum = row->GetLvUpSpecialCoinNum(s, l);
        m_RemainNormalNum = game->materialData.normalMatNum;
        m_RemainSpecialNum = game->materialData.specialMatNum;
    } else {
        Halvern::Log::w("FriendMatsExchangePanel: hero {0} has no record or row; nothing to exchange", m_Id);
    }
    // Holding 4 of 10 gives -6, holding 12 gives 2; the sign decides whether a material is priced
    // and shown.
    m_DelNormalNum = m_RemainNormalNum - m_NeedNormalNum;
    m_DelSpecialNum = m_RemainSpecialNum - m_NeedSpecialNum;
    UpdateCoin();
    UpdateUI();
}

void FriendMatsExchangePanel::UpdateCoin() {
    m_CoinNum = 0;
    if (m_DelNormalNum < 0) m_CoinNum += PriceOf(m_NeedNormalNum, m_RemainNormalNum, m_NeedNormalCoinNum);
    if (m_DelSpecialNum < 0) m_CoinNum += PriceOf(m_NeedSpecialNum, m_RemainSpecialNum, m_NeedSpecialCoinNum);
}

// UpdateUI passes the negated difference, so -6 becomes 6 missing, while a surplus of 2 becomes -2
// and hides the cell. A list with fewer than two cells is tolerated.
void FriendMatsExchangePanel::ShowMissing(std::size_t cell, int itemId, int missing) {
    if (cell >= m_LstMats.size()) return;
    ViewPropItem* item = m_LstMats[cell].Get();
    if (!item) return;
    item->GetGameObject()->SetActive(missing > 0);
    if (missing > 0) item->Init(itemId, missing, this, "", ViewPropItem::IconType::Normal, "");
}

void FriendMatsExchangePanel::UpdateUI() {
    if (Engine::Text* title = m_TxtTitle.Get()) title->SetText("EXCHANGE");
    if (Engine::Text* desc = m_TxtDesc.Get()) desc->SetText("Upgrade with coins!");
    if (Engine::Text* label = m_TxtBtnExchange.Get()) label->SetText("UPGRADE");
    if (Engine::Text* price = m_TxtCoinNum.Get()) price->SetText(std::to_string(m_CoinNum));
    ShowMissing(0, kNormalMatItem, -m_DelNormalNum);
    ShowMissing(1, kSpecialMatItem, -m_DelSpecialNum);
}

// Coins are charged before materials are touched, so a refused payment costs no materials and
// leaves the panel open. A record can be found only when game is set, so the later uses of game
// need no check of their own.
void FriendMatsExchangePanel::OnClickExchange() {
    GameData* game = PlayerInfoMgr::data();
    const FriendSaveData* data = game ? game->friendsDatas.GetFriendSaveData(m_Id) : nullptr;
    // A hero at its level cap gains nothing from a level-up: take no coins or materials for it.
    if (!data || data->IsLvMax()) {
        m_LvUp = false;
        GameData::ShowMessage("You got the max freak's level!");
        return;
    }
    if (!game->currencyData.Use(Enum_CurrencyType::Coin, m_CoinNum, true)) {
        m_LvUp = false;
        GameData::ShowMessage("<color=red>You don't have enough coins!</color>");
        return;
    }
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(FriendScreenTools::kLevelUpSound);
    // Needing 10 with 4 held takes 4, the coins having paid for the other 6; with 12 held it takes
    // 10.
    game->UseProp(kNormalMatItem, SpendOf(m_NeedNormalNum, m_RemainNormalNum), true);
    game->UseProp(kSpecialMatItem, SpendOf(m_NeedSpecialNum, m_RemainSpecialNum), true);
    game->friendsDatas.AddFriendLv(m_Id);
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    // Sent after AddFriendLv, so that listeners reading the hero's record see it as the level-up
    // left it.
    bus.Send(EventID::OnRefreshFriendLv, {Engine::Value(m_Id)});
    if (const TDFriendConfig* row = TDFriendConfigTable::Find(m_Id)) {
        bus.Send(EventID::OnRefreshFriends, {Engine::Value(static_cast<Enum_FriendType>(row->friendType()))});
    }
    // Set before closing, because OnClickClose sends this flag as the event's value; the refusals
    // above reset it to false.
    m_LvUp = true;
    OnClickClose();
}

void FriendMatsExchangePanel::OnClickClose() {
    Halvern::EventSystem::S().Send(EventID::OnCloseFriendsExchange, {Engine::Value(m_LvUp)});
    CloseSelfPanel();
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
}

void FriendMatsExchangePanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
