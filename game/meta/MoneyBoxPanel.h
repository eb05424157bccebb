#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// The popup of a battle's coin box, opened with [is money, coins]: collect pays the coins
// (a money box pays nothing) and asks for an interstitial; double pays twice the coins held at
// the press, only once a rewarded ad was watched. Both close the popup at once. Made anew at
// every opening. Main thread.
class MoneyBoxPanel : public Halvern::AbstractAnimPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnClickGetReward();
    void OnClickGetDoubleReward();

    [[nodiscard]] bool isMoney() const { return m_IsMoney; }
    [[nodiscard]] int addCoin() const { return m_AddCoin; }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnPanelHideComplete() override;

private:
    Engine::Ref<Engine::Button> m_BtnGetDouble;
    Engine::Ref<Engine::Button> m_BtnGet;
    Engine::Ref<Engine::GameObject> m_ObjMoney;  // the money look
    Engine::Ref<Engine::GameObject> m_ObjCoin;   // the coin look
    Engine::Ref<Engine::Text> m_TxtNum;
    bool m_IsMoney = false;
    int m_AddCoin = 0;
};

}  // namespace Fenmark::Game
