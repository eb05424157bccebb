#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"
#include "game/core/GameEnums.h"

namespace Fenmark::Game {

class ShopPanel_CoinCtrller;
class ShopPanel_GemCtrller;
class ShopPanel_TitleCtrller;

// The shop: gem and coin packs of the purchase reward table on two pages under four tabs
// (Gem, Coin, Vip, More). Opened without arguments (the Gem tab) or with [a tab]. Main thread.
class ShopPanel : public Halvern::AbstractPanel {
public:
    using Enum_ShopTitleTag = Fenmark::Game::Enum_ShopTitleTag;

    void OnShopTitleChange(int key, const Halvern::EventParam& args);
    void ChangeCtrllerShow(Enum_ShopTitleTag type);
    [[nodiscard]] Enum_ShopTitleTag currentTag() const { return m_CurrentTag; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    Engine::Ref<ShopPanel_TitleCtrller> m_CtrllerTitle;
    Engine::Ref<ShopPanel_CoinCtrller> m_CtrllerCoin;
    Engine::Ref<ShopPanel_GemCtrller> m_CtrllerGem;
    Enum_ShopTitleTag m_CurrentTag = Enum_ShopTitleTag::Gem;
};

}  // namespace Fenmark::Game
