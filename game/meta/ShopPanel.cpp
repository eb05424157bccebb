/*
 * Runs the shop's tabs through one event, OnShopTitleChange. Opening the panel and pressing the
 * Gem or Coin tab both send it, and the handler here stores the tab, updates the title and
 * switches the page. The three controllers get OnInit from OnUIInit, then OnOpen and OnClose with
 * the panel. Each reference is checked by itself, so a missing controller does not hold up the
 * others.
 */
#include "game/meta/ShopPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/OnEvent.h"
#include "framework/res/AudioMgr.h"
#include "game/core/EventID.h"
#include "game/meta/ShopPanel_CoinCtrller.h"
#include "game/meta/ShopPanel_GemCtrller.h"
#include "game/meta/ShopPanel_TitleCtrller.h"

namespace Fenmark::Game {

void ShopPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ShopPanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_CtrllerTitle", &ShopPanel::m_CtrllerTitle)
        .Field("m_CtrllerCoin", &ShopPanel::m_CtrllerCoin)
        .Field("m_CtrllerGem", &ShopPanel::m_CtrllerGem);
}

void ShopPanel::OnUIInit() {
    if (ShopPanel_TitleCtrller* title = m_CtrllerTitle.Get()) title->OnInit(this);
    if (ShopPanel_CoinCtrller* coin = m_CtrllerCoin.Get()) coin->OnInit(this);
    if (ShopPanel_GemCtrller* gem = m_CtrllerGem.Get()) gem->OnInit(this);
}

void ShopPanel::OnPanelOpen(const Halvern::EventParam& args) {
    // Must come before the Send at the end of this method, or the panel would miss its own message
    // and the opening tab would not be applied.
    RegisterEvent(EventID::OnShopTitleChange, Halvern::OnEvent(this, &ShopPanel::OnShopTitleChange));
    // Without arguments the stored tab is used: Gem on a new object, otherwise the last tab this
    // object accepted.
    const Halvern::EventParam tab = args.empty() ? Halvern::EventParam{Engine::Value(m_CurrentTag)} : args;
    if (ShopPanel_TitleCtrller* title = m_CtrllerTitle.Get()) title->OnOpen(tab);
    if (ShopPanel_CoinCtrller* coin = m_CtrllerCoin.Get()) coin->OnOpen(tab);
    if (ShopPanel_GemCtrller* gem = m_CtrllerGem.Get()) gem->OnOpen(tab);
    Halvern::EventSystem::S().Send(EventID::OnShopTitleChange, tab);
}

void ShopPanel::OnShopTitleChange(int /*key*/, const Halvern::EventParam& args) {
    if (args.empty()) return;
    try {
        // The tab is read from the value's text. A text that names no tab throws before the
        // assignment, so m_CurrentTag, the title and the page all stay unchanged.
        m_CurrentTag = Halvern::CustomExtensions::GetStringEnum<Enum_ShopTitleTag>(args[0].ToString());
    } catch (const Engine::ArgumentException&) {
        Halvern::Log::w("ShopPanel: {0} is no shop tab; the tab stays", args[0].ToString());
        return;
    }
    if (ShopPanel_TitleCtrller* title = m_CtrllerTitle.Get()) title->UpdateTitleShow(m_CurrentTag);
    // Vip and More have no page. Such a tab is stored and passed to the title, but the page that
    // was showing stays and no sound plays.
    if (m_CurrentTag == Enum_ShopTitleTag::Gem || m_CurrentTag == Enum_ShopTitleTag::Coin) {
        ChangeCtrllerShow(m_CurrentTag);
        if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound("【5】打开商城界面");
    }
}

// At most one page is active afterwards. Any tab other than Gem or Coin would hide both, which the
// test in OnShopTitleChange prevents on that path.
void ShopPanel::ChangeCtrllerShow(Enum_ShopTitleTag type) {
    if (ShopPanel_GemCtrller* gem = m_CtrllerGem.Get()) gem->GetGameObject()->SetActive(type == Enum_ShopTitleTag::Gem);
    if (ShopPanel_CoinCtrller* coin = m_CtrllerCoin.Get()) coin->GetGameObject()->SetActive(type == Enum_ShopTitleTag::Coin);
}

// m_CurrentTag is not reset, so a reopening of the same object without arguments returns to that
// tab.
void ShopPanel::OnClose() {
    if (ShopPanel_TitleCtrller* title = m_CtrllerTitle.Get()) title->OnClose();
    if (ShopPanel_CoinCtrller* coin = m_CtrllerCoin.Get()) coin->OnClose();
    if (ShopPanel_GemCtrller* gem = m_CtrllerGem.Get()) gem->OnClose();
}

}  // namespace Fenmark::Game
