/*
 * Holds one reward from opening until a button is pressed, in m_IsMoney and m_AddCoin. Both
 * buttons ask for an ad and then close the panel, but they pay at different times: collect pays
 * first and ignores how the ad ends, while double pays inside the ad's callback. That callback
 * works on copied values and never touches the panel. Closing sends the red point refresh,
 * whichever button led to it.
 */
#include "game/meta/MoneyBoxPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/EngineUI.h"
#include "game/core/Define.h"
#include "game/core/EventID.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

namespace Fenmark::Game {

namespace {

constexpr const char* kInterReadyKey = "Inter0";
constexpr const char* kRewardReadyKey = "Reward0";

// Pays nothing, and reports nothing, when there is no player data to add to.
void PayCoins(int coins) {
    if (GameData* data = PlayerInfoMgr::data()) data->currencyData.Add(Enum_CurrencyType::Coin, coins, true);
}

}  // namespace

void MoneyBoxPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<MoneyBoxPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnGetDouble", &MoneyBoxPanel::m_BtnGetDouble)
        .Field("m_BtnGet", &MoneyBoxPanel::m_BtnGet)
        .Field("m_ObjMoney", &MoneyBoxPanel::m_ObjMoney)
        .Field("m_ObjCoin", &MoneyBoxPanel::m_ObjCoin)
        .Field("m_TxtNum", &MoneyBoxPanel::m_TxtNum);
}

void MoneyBoxPanel::OnUIInit() {
    if (Engine::Button* twice = m_BtnGetDouble.Get()) twice->onClick.AddListener(this, &MoneyBoxPanel::OnClickGetDoubleReward);
    if (Engine::Button* get = m_BtnGet.Get()) get->onClick.AddListener(this, &MoneyBoxPanel::OnClickGetReward);
}

void MoneyBoxPanel::OnPanelOpen(const Halvern::EventParam& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    // Asked for before the arguments are checked, so even an opening with too few of them requests
    // the mask.
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    // With fewer than two arguments the fields keep false and 0, so either button then adds 0
    // coins.
    if (args.size() < 2) return;
    m_IsMoney = args[0].Get<bool>(false);
    m_AddCoin = args[1].Get<int>(0);
    if (Engine::GameObject* money = m_ObjMoney.Get()) money->SetActive(m_IsMoney);
    if (Engine::GameObject* coin = m_ObjCoin.Get()) coin->SetActive(!m_IsMoney);
    // The money text is fixed and ignores m_AddCoin; a coin box opened with 50 shows "+ 50".
    if (Engine::Text* num = m_TxtNum.Get()) num->SetText(m_IsMoney ? std::string("+ $0") : Engine::Format("+ {0}", m_AddCoin));
}

void MoneyBoxPanel::OnClickGetReward() {
    if (!m_IsMoney) PayCoins(m_AddCoin);
    // The coins are already paid here, so the empty callback is enough: no outcome of the ad
    // changes the reward.
    Halvern::CustomExtensions::PlayAd("OnClickGetReward", [](bool /*isClicked*/) {}, kInterReadyKey, std::string(Define::AD_PLACEMENT_INTER));
    CloseSelfPanel();
}

void MoneyBoxPanel::OnClickGetDoubleReward() {
    // The values of this press: the panel is closed (and gone) long before the ad ends.
    const bool isMoney = m_IsMoney;
    const int coins = m_AddCoin;
    Halvern::CustomExtensions::PlayAd(
        "OnClickGetDoubleReward",
        [isMoney, coins](bool /*isClicked*/) {
            // For a box of 50 coins this adds 100 in one payment; the collect path is not run as
            // well.
            if (!isMoney) PayCoins(2 * coins);
        },
        kRewardReadyKey, std::string(Define::AD_PLACEMENT_REWARD));
    CloseSelfPanel();
}

void MoneyBoxPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    Halvern::EventSystem::S().Send(EventID::OnRefreshRedPoint);
}

// The end of the hide asks for the same close as the two buttons do.
void MoneyBoxPanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
