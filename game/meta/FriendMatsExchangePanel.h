#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

class ViewPropItem;

// "Upgrade with coins!": opened with [hero id] when a hero's level-up materials are short; the
// materials held are used up to the need, the missing share is paid in coins at each
// material's full coin value in proportion, and the hero gains a level. Reports
// EventID::OnCloseFriendsExchange [levelled] whenever its buttons close it. A hero at its
// level cap gains no level, so nothing is taken then. Made anew at every
// opening; the values are read once then. Main thread.
class FriendMatsExchangePanel : public Halvern::AbstractAnimPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // The coins a missing share costs: coinValue x missing / need, truncated; 0 when nothing
    // is missing or nothing is needed.
    [[nodiscard]] static int PriceOf(int need, int held, int coinValue);

    void UpdateCoin();
    void UpdateUI();
    void OnClickExchange();
    void OnClickClose();

    [[nodiscard]] int coinNum() const { return m_CoinNum; }
    [[nodiscard]] bool isLvUp() const { return m_LvUp; }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    void ShowMissing(std::size_t cell, int itemId, int missing);

    Engine::Ref<Engine::Text> m_TxtTitle;
    Engine::Ref<Engine::Text> m_TxtBtnExchange;
    Engine::Ref<Engine::Text> m_TxtCoinNum;
    Engine::Ref<Engine::Text> m_TxtDesc;
    Engine::Ref<Engine::Button> m_BtnExchange;
    Engine::Ref<Engine::Button> m_BtnClose;
    std::vector<Engine::Ref<ViewPropItem>> m_LstMats;  // 0 the normal material, 1 the special one
    int m_Id = 0;
    int m_CoinNum = 0;             // the price
    int m_NeedNormalNum = 0;
    int m_NeedSpecialNum = 0;
    int m_RemainNormalNum = 0;     // held
    int m_RemainSpecialNum = 0;
    int m_NeedNormalCoinNum = 0;   // the coin value of the whole need
    int m_NeedSpecialCoinNum = 0;
    int m_DelNormalNum = 0;        // held minus needed; negative when short
    int m_DelSpecialNum = 0;
    bool m_LvUp = false;           // the last exchange levelled the hero
};

}  // namespace Fenmark::Game
