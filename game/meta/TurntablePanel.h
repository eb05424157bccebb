#pragma once

#include "engine/scene/CoroutineHandle.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class TDTurntableConfig;
class TDTurntableTimesConfig;

// The lucky wheel: a rewarded ad spins it onto a slot drawn by weight from the player's
// level band, two spins a cycle with a recovery wait between cycles, and three spin-count
// milestones claimed by tapping them. A spin's reward is in the save the moment the spin is
// counted; the wheel, the sound and the float message only show it. Main thread.
class TurntablePanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr int kWheelSlots = 8;           // places on the wheel
    static constexpr float kSpinSeconds = 5.f;      // the wheel's turn
    static constexpr float kRevealSeconds = 5.5f;   // real time from the spin to the reward's show
    static constexpr float kSpinDegrees = 2520.f;   // seven turns
    static constexpr float kSliderSeconds = 0.2f;
    static constexpr const char* kOpenSound = "【29】打开转盘界面";
    static constexpr const char* kSpinSound = "【7】轮盘转动";
    static constexpr const char* kRewardSound = "【4】领取奖励";
    static constexpr const char* kNoSpinMessage = "error! code:turatable-001";

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // --- actions
    void OnClickClose();
    // Plays the rewarded ad; a watched one spins.
    void OnClickTurn();
    void StartTurn();
    // A milestone button by its name ("reward1" to "reward3").
    void onClickReward(const std::string& buttonName);

    // --- what the panel shows
    void ShowTurntableInfo();
    void ShowTurnTimesInfo();
    void UpdateUI();
    [[nodiscard]] bool isTurnOver() const { return trunOver; }
    // The slot the last spin stops on (its transform's place in the wheel's slot list); -1 before.
    [[nodiscard]] int lastSlot() const { return m_LastSlot; }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnPanelHideComplete() override;
    void Update() override;

private:
    void OnTurntableGo(int eventId, const Halvern::EventParam& args);
    // The spin's end as the player sees it: sound, message, bars.
    void ShowSpinReward(int itemId, int count);
    void SetTips(std::string_view key);
    void SetCountdown(int seconds);

    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnTurn;
    Engine::Ref<Engine::Transform> m_Turntable;   // the wheel; the slots are its children
    Engine::Ref<Engine::Slider> m_RewardSlider;   // spins today
    Engine::Ref<Engine::Text> m_TxtTurnCount;
    // Milestone buttons "reward1" to "reward3": child 0 Times, 1 claimed mark, 2 hint bubble
    // (its child 0 the text), 3 reward count.
    std::vector<Engine::Ref<Engine::Button>> m_LstRewardIcon;
    // The wheel's slots by place: child 0 label, 1 icon, 2 count.
    std::vector<Engine::Ref<Engine::Transform>> m_LstTrsReward;
    Engine::Ref<Engine::Image> m_WaitMask;        // child 0 the countdown
    Engine::Ref<Engine::Text> m_TxtTips;

    std::vector<const TDTurntableConfig*> m_LstConfig;           // the band's slot rows with a slot
    std::vector<int> m_LstWeight;                                // their weights, one per row
    std::vector<const TDTurntableTimesConfig*> m_LstTimesConfig;  // the band's milestones
    float waitTime = 0.f;   // seconds of the wait still to show
    float timer = 0.f;      // time gathered towards the next countdown second
    bool trunOver = true;   // no spin running
    int m_LastSlot = -1;
    float m_ButtonsEndX = 0.f;   // the last milestone button's authored x: the bar's last milestone
    bool m_IsListening = false;
    Engine::Tween m_SliderTween;
    Engine::CoroutineHandle m_RevealTask;
};

}  // namespace Fenmark::Game
