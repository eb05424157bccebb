#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class AchievementStageData;
class TDAchievementMainConfig;
class ViewAchieveStageItem_NoRewards;
class ViewAchieveTaskItem;

// One main type's page: its current and next rank (the next one claims the rank reward),
// the experience toward the rank's goal, the lines unlocked and the type's achievement
// lines, claimable first. Opened with [main type id]; a type the save holds no stage record
// of logs and closes. Main thread.
class AchievementTaskPanel : public Halvern::AbstractAnimPanel {
public:
    void ShowTip(const std::string& text, Engine::Transform* anchor);
    void HideTip();
    void OnClickClose();
    void OnClickRewardList();

    [[nodiscard]] const std::vector<Engine::Ref<ViewAchieveTaskItem>>& items() const { return m_ListItems; }
    [[nodiscard]] int mainId() const { return m_MainId; }
    // "Unlocked:<lines past their first level>/<lines>" of a stage record.
    [[nodiscard]] static std::string LevelsText(const AchievementStageData& record);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    [[nodiscard]] AchievementStageData* StageData() const;  // looked up on every use
    void RefreshUI();
    void OnRefreshProgress(int key, const Halvern::EventParam& args);
    void OnRewardCanGet(int key, const Halvern::EventParam& args);
    void OnAchievementRewardGet(int key, const Halvern::EventParam& args);
    void OnRefreshSort(int key, const Halvern::EventParam& args);
    void RefreshLevels();
    void BuildList();

    Engine::Ref<Engine::Text> m_TxtTitle;
    Engine::Ref<Engine::Text> m_TxtExp;
    Engine::Ref<Engine::Slider> m_SliderExp;
    Engine::Ref<Engine::Text> m_TxtUnlockNum;
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnRewardList;
    Engine::Ref<Engine::GameObject> m_GoItemPrefab;
    Engine::Ref<Engine::Transform> m_TransItemsRoot;
    Engine::Ref<ViewAchieveStageItem_NoRewards> m_CurMainItem;
    Engine::Ref<ViewAchieveStageItem_NoRewards> m_NextMainItem;
    Engine::Ref<Engine::Text> m_TxtDescTip;
    Engine::Ref<Engine::GameObject> m_GoTip;

    int m_MainId = 0;
    const TDAchievementMainConfig* m_MainConf = nullptr;
    std::vector<Engine::Ref<ViewAchieveTaskItem>> m_ListItems;  // in display order
};

}  // namespace Fenmark::Game
