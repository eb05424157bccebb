#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class ViewAchieveItem;

// The achievement list: one item per line of the save's achievement list, claimable lines
// first, the levels reached, red dots of claimable daily tasks and achievements, and the
// button to the daily tasks (which closes this page). Main thread.
class AchievementPanel : public Halvern::AbstractAnimPanel {
public:
    // The description tip at the anchor's position / hidden.
    void ShowTip(const std::string& text, Engine::Transform* anchor);
    void HideTip();
    void OnClickTask();

    // --- what the page shows (tests read it)
    [[nodiscard]] const std::vector<Engine::Ref<ViewAchieveItem>>& items() const { return m_ListItems; }
    // "completed:<levels claimed>/<all levels>" over the list's lines.
    [[nodiscard]] static std::string LevelsText();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    void RefreshLevels(int key, const Halvern::EventParam& args);
    void OnRefreshSort(int key, const Halvern::EventParam& args);
    void OnRefreshRedPoint(int key, const Halvern::EventParam& args);
    void BuildList();

    Engine::Ref<Engine::Button> m_BtnTask;
    Engine::Ref<Engine::Text> m_TxtRedDotTask;
    Engine::Ref<Engine::GameObject> m_GoRedDotTask;
    Engine::Ref<Engine::Text> m_TxtRedDotAchiev;
    Engine::Ref<Engine::GameObject> m_GoRedDotAchiev;
    Engine::Ref<Engine::Text> m_TxtUnlockNum;
    Engine::Ref<Engine::Text> m_TxtDescTip;
    Engine::Ref<Engine::GameObject> m_GoTip;
    Engine::Ref<Engine::GameObject> m_GoItemPrefab;
    Engine::Ref<Engine::Transform> m_TransItemsRoot;  // with a vertical layout
    std::vector<Engine::Ref<ViewAchieveItem>> m_ListItems;  // in display order
};

}  // namespace Fenmark::Game
