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

class ViewTaskItem;

// The day's tasks, one ViewTaskItem per task: claimable first, then open, then claimed, each
// group by the rows' order keys. Counts the claimable tasks and achievements in two red
// dots; a button leads to the achievements. Made when opened, destroyed when closed; main
// thread.
class TaskPanel : public Halvern::AbstractAnimPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void RefreshTaskItems();
    void OnTaskRefreshSort();
    void OnRefreshRedPoint();
    void OnClickAchievement();
    // Shows the tip with that text where the transform stands / hides it.
    void ShowTip(const std::string& text, Engine::Transform* at);
    void HideTip();

    // The rows in display order.
    [[nodiscard]] const std::vector<Engine::Ref<ViewTaskItem>>& items() const { return m_ListItems; }
    // The rows sorted by status, then Order1, then Order2 (a stable sort).
    [[nodiscard]] static std::vector<Engine::Ref<ViewTaskItem>> GetSortedViewItemList(
        const std::vector<Engine::Ref<ViewTaskItem>>* originalList);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnPanelHideComplete() override;

private:
    void OnSortEvent(int key, const Halvern::EventParam& args);
    void OnRedPointEvent(int key, const Halvern::EventParam& args);

    Engine::Ref<Engine::Button> m_BtnAchiv;
    Engine::Ref<Engine::Text> m_TxtRedDotTask;
    Engine::Ref<Engine::Text> m_TxtRedDotAchiev;
    Engine::Ref<Engine::GameObject> m_GoRedDotTask;
    Engine::Ref<Engine::GameObject> m_GoRedDotAchiev;
    Engine::Ref<Engine::Text> m_TxtDescTip;
    Engine::Ref<Engine::GameObject> m_GoTip;
    Engine::Ref<Engine::GameObject> m_ItemTemplate;     // inactive row pattern
    Engine::Ref<Engine::Transform> m_TransItemsRoot;    // holds the rows (vertical layout)
    std::vector<Engine::Ref<ViewTaskItem>> m_ListItems;  // in display order
    bool m_HasAchivListener = false;
};

}  // namespace Fenmark::Game
