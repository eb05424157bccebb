#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class SignInGiftItem;
class TDSignInConfig;
class TDSignInTimesConfig;

// The 28-day sign-in calendar: today's reward, make-up days for a watched rewarded ad, and
// milestone rewards at set numbers of sign-ins, all shown in the reward popup. The state is
// the save record's; the panel only shows it and asks the record to change it. Main thread.
class SignInPanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr int kCellCount = 30;  // 28 days and two blank cells
    static constexpr const char* kRewardSound = "【4】领取奖励";

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // --- actions
    void OnClickClose();
    void OnClickSignIn();
    // Makes up the lowest missed day (after a watched ad) and grants it.
    void SignInNoSignDay();
    // Grants the milestones the count has just reached, then the day at index.
    void GetSignInReward(int index);
    void AddNoSignInCount() { ++m_NotSignInCount; }

    // --- what the panel shows
    void UpdateUI();
    [[nodiscard]] int notSignInCount() const { return m_NotSignInCount; }
    [[nodiscard]] const std::vector<Engine::Ref<SignInGiftItem>>& giftList() const { return m_GiftList; }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnPanelHideComplete() override;

private:
    // The calendar of the turn: 30 cells from the template.
    void ShowSignInInfo();
    // The milestone bar of the count turn.
    void ShowSignTimesInInfo();
    // Builds the calendar and the bar again when a turn rolled over while the panel stayed open.
    void FollowTurns();

    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnSignIn;     // child 0 holds its label
    Engine::Ref<Engine::GameObject> m_ObjItem;   // day cell template with a SignInGiftItem
    Engine::Ref<Engine::Transform> m_PnlGift;    // the calendar grid
    Engine::Ref<Engine::Slider> m_RewardSlider;  // sign-ins of the count turn
    Engine::Ref<Engine::Text> m_TxtSignInCount;
    // Milestone icons in milestone order: child 0 the Times label, 1 the reached mark, 2 the count.
    std::vector<Engine::Ref<Engine::Image>> m_LstRewardIcon;

    std::vector<const TDSignInConfig*> m_SignInConfig;            // the turn's day rows
    std::vector<const TDSignInTimesConfig*> m_SignInTimesConfig;  // the count turn's milestones
    std::vector<Engine::Ref<SignInGiftItem>> m_GiftList;
    int m_NotSignInCount = 0;   // missed days the cells counted at the last refresh
    int m_ShownTurn = 0;        // the calendar turn the cells show
    int m_ShownTimesTurn = 0;   // the count turn the bar shows
    float m_BarEndX = 0.f;      // the last milestone icon's authored x: the bar's 28th sign-in
    Engine::Tween m_SliderTween;
};

}  // namespace Fenmark::Game
