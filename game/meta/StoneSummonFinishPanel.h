#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"
#include "game/meta/StoneNormalCtrller.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class StoneRewadItem;

// The result cards of a summon in up to four rows (2, 3, 3, 2), the price of another summon
// and the free-summon wait; closing is refused until the cards have come out. Summon again
// hands the summon back to the summon controller of its mode. Opened with [result list, senior
// mode]. Main thread.
class StoneSummonFinishPanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr int kRowSizes[] = {2, 3, 3, 2};

    void UpdateUI();
    void OnClickClose();
    void OnClickAgain();
    void OnStartTick();
    void CleanTimer();
    void UpdateTimeSec(int count);

    [[nodiscard]] bool canClose() const { return m_CanClose; }
    [[nodiscard]] const std::vector<Engine::Ref<StoneRewadItem>>& items() const { return m_lstItem; }
    // How many cards each row takes for a number of results.
    [[nodiscard]] static std::vector<int> RowLayout(int count);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    void UpdatePrice();
    void AllowClose();

    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnBg;          // the full-screen background closes too
    Engine::Ref<Engine::Button> m_BtnAgain;
    Engine::Ref<Engine::Transform> m_PnlReward;   // holds the rows
    Engine::Ref<Engine::GameObject> m_PnlHorizontal;  // inactive row pattern
    Engine::Ref<Engine::GameObject> m_ObjItem;    // inactive card pattern
    Engine::Ref<Engine::Text> m_TxtFreeTime;
    Engine::Ref<Engine::GameObject> m_ObjFree;
    Engine::Ref<Engine::GameObject> m_ObjStone1;
    Engine::Ref<Engine::GameObject> m_ObjStone2;
    Engine::Ref<Engine::GameObject> m_ObjPrice;
    Engine::Ref<Engine::Text> m_TxtPrice;

    std::vector<Engine::Ref<StoneRewadItem>> m_lstItem;
    std::vector<Engine::Ref<Engine::GameObject>> m_Rows;  // rows made by earlier fills, reused
    std::shared_ptr<StoneNormalCtrller::SummonResult> m_RewardList;
    bool m_isSenior = false;
    bool m_CanClose = false;
    int m_Timer = -1;  // the free-summon wait's one-second refresh, -1 when none
};

}  // namespace Fenmark::Game
