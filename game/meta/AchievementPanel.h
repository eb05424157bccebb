#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Text;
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
    // Opens the stage view of the main types over this page.
    void OnClickStages();

    // Shared with the stage page: the tip at the anchor's position with the text.
    static void PlaceTip(Engine::GameObject* tip, Engine::Text* label, const std::string& text, Engine::Transform* anchor);
    // Shared with the stage page: claimable first, then counting, then claimed or finished,
    // ties by the row's Order keeping list order; each item takes its position's sibling index.
    template <class Item>
    static void SortItems(std::vector<Engine::Ref<Item>>& items) {
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            const Item* left = a.Get();
            const Item* right = b.Get();
            if (left == nullptr || right == nullptr) return left != nullptr;
            if (left->GetStatus() != right->GetStatus()) return left->GetStatus() < right->GetStatus();
            return left->GetOrder() < right->GetOrder();
        });
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (Item* item = items[i].Get()) item->GetTransform()->SetSiblingIndex(static_cast<int>(i));
        }
    }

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
    Engine::Ref<Engine::Button> m_BtnStages;  // optional: the stage view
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
