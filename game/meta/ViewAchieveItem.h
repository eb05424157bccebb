#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/UIBaseCtrller.h"
#include "game/ui/ViewPropItem.h"

#include <string>
#include <string_view>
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

class AchievementData;
class PressAndHoldButton;
class TDAchievementConfig;

// One achievement line in the achievement list: its description, progress bar, reward
// icons and claim button; the claim grants the level's reward items and moves the line on.
// Listens for its line's progress and claims while enabled. Main thread.
class ViewAchieveItem : public UIBaseCtrller {
public:
    // Binds the line of that id (the save's achievement list) and reads its rewards.
    void Init(int achivId, Halvern::AbstractPanel* panel);
    void RefreshUI();
    void RefreshProgress();
    // Sort keys: 0 claimable, 1 counting, 2 claimed or finished; then the row's Order.
    [[nodiscard]] int GetStatus() const;
    [[nodiscard]] int GetOrder() const;
    [[nodiscard]] int achivId() const { return m_AchivId; }
    [[nodiscard]] bool canShowTip() const { return m_CanShowTip; }
    [[nodiscard]] const std::string& fullDescription() const { return m_StrDesc; }
    void OnClickGet();

    // The description of a line's level: the row's text filled with its progress, goal and
    // target name. Shared with the stage list's items.
    [[nodiscard]] static std::string DescriptionOf(const AchievementData& record);
    // Fills a reward root's cells with "item=count" entries ("x" and the count under each
    // icon) and hides the cells beyond the list. Shared with the stage items.
    static void ShowRewards(Engine::Transform* root, const std::vector<std::string>& rewards,
                            Halvern::AbstractPanel* panel, ViewPropItem::IconType iconType);
    // Grants every "item=count" entry, each with its own float message.
    static void GrantRewards(const std::vector<std::string>& rewards);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshDesc();
    void OnHoldEnough(Engine::GameObject* button);
    void OnHoldUp();
    void OnAchievementChecked(int key, const Halvern::EventParam& args);
    void OnAchievementRewardGet(int key, const Halvern::EventParam& args);
    [[nodiscard]] const TDAchievementConfig* Conf() const;

    Engine::Ref<Engine::Text> m_TxtName;  // not written by the item
    Engine::Ref<Engine::Text> m_TxtDesc;
    Engine::Ref<Engine::Text> m_TxtBar;
    Engine::Ref<Engine::Image> m_ImgBar;  // filled progress bar
    Engine::Ref<Engine::Image> m_ImgBg;
    Engine::Ref<Engine::Image> m_ImgBtnBg;
    Engine::Ref<Engine::Image> m_ImgRedDot;
    Engine::Ref<Engine::Button> m_BtnGet;
    Engine::Ref<Engine::Transform> m_GoRwdRoot;  // a ViewPropItem per child
    Engine::Ref<Engine::GameObject> m_GoCompleteRoot;
    Engine::Ref<PressAndHoldButton> m_HoldBtn;  // over the description
    Engine::Ref<Engine::Transform> m_GoTipPosTrans;

    std::vector<std::string> m_RwdList;  // "item=count" of the bound level
    int m_AchivId = 0;
    AchievementData* m_SaveData = nullptr;  // the save's record; the save outlives the panel
    bool m_CanShowTip = false;
    std::string m_StrDesc;
};

}  // namespace Fenmark::Game
