#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <map>
#include <vector>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class RewardMap;
class TDLevelConfig;

// The win panel: the hit points kept, the earned stars revealed one by one and the level's
// rewards. A star's one-time reward is granted in the same step that marks it taken, so the
// reveal only shows it: closing the panel or quitting early loses nothing. Back to the level
// map, or the level again. Main thread only.
class GameWinPanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr float kRewardShowDelay = 0.5f;  // real seconds from a reveal step to its rewards

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // --- read by tests
    [[nodiscard]] int starCount() const { return m_StarCount; }
    [[nodiscard]] const std::map<int, const RewardMap*>& starCofs() const { return m_StarCofs; }
    [[nodiscard]] const std::map<int, const RewardMap*>& starUnlockCofs() const { return m_StarUnlockCofs; }
    // The close button shows once the reveal has ended.
    [[nodiscard]] bool isCloseShown() const;
    [[nodiscard]] Engine::Transform* pnlReward() const { return m_PnlReward.Get(); }
    [[nodiscard]] Engine::Transform* pnlRewardNotStar() const { return m_PnlRewardNotStar.Get(); }

    void OnClickClose();
    void OnClickEnter();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    void ShowGameReward();
    void RevealRewardStep(int star);
    void RevealStarStep(int index);
    // Shows one reward; grant only for rewards not granted when they were marked taken.
    void ShowReward(bool isStarReward, int propId, int count, bool grant);
    void ShowUnlockReward(bool isStarReward, int propId, int count);
    void ClearRewardItems();
    void ShowClose();
    void After(float seconds, void (GameWinPanel::*step)(int), int arg);

    Engine::Ref<Engine::Button> m_BtnClose;
    std::vector<Engine::Ref<Engine::GameObject>> m_LstObjStar;
    std::vector<Engine::Ref<Engine::Image>> m_LstStar;
    std::vector<Engine::Ref<Engine::GameObject>> m_LstObjRewardStar;
    std::vector<Engine::Ref<Engine::Image>> m_LstRewardStar;
    Engine::Ref<Engine::Text> m_TxtTitle;
    Engine::Ref<Engine::GameObject> m_ObjStarPnl;
    Engine::Ref<Engine::GameObject> m_PnlRewardBg;
    Engine::Ref<Engine::Text> m_TxtHp;
    Engine::Ref<Engine::GameObject> m_ObjItem;     // the reward item template (a GameResultItem)
    Engine::Ref<Engine::GameObject> m_BlankItem;   // an empty reward place
    Engine::Ref<Engine::Transform> m_PnlReward;
    Engine::Ref<Engine::Transform> m_PnlRewardNotStar;
    Engine::Ref<Engine::Button> m_BtnAgain;
    Engine::Ref<Engine::Text> m_TxtStamina;
    const TDLevelConfig* m_Config = nullptr;       // tables outlive panels
    int m_StarCount = 0;
    float m_HpRate = 0.f;
    int m_dungeonID = -1;
    float m_StarAppearInterval = 0.5f;
    std::map<int, const RewardMap*> m_StarCofs;        // granted in this win, by star
    std::map<int, const RewardMap*> m_StarUnlockCofs;  // stars not yet taken, shown locked
};

}  // namespace Fenmark::Game
