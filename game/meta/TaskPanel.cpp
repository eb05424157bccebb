/*
 * Shows the save's tasks as a sorted list of reusable rows and keeps two reward counters current.
 * Opening builds the rows from the save first, then sorts them, then fills the counters; the sort
 * works on the list the build leaves in m_ListItems. While the panel is open, two events repeat
 * the sort and the counters without building the rows again.
 */
#include "game/meta/TaskPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/core/Log.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/meta/ViewTaskItem.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

#include <algorithm>
#include <string>

namespace Fenmark::Game {

void TaskPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    // m_ListItems and m_HasAchivListener are not registered: they are run-time state that the code
    // below fills.
    registry.Add<TaskPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnAchiv", &TaskPanel::m_BtnAchiv)
        .Field("m_TxtRedDotTask", &TaskPanel::m_TxtRedDotTask)
        .Field("m_TxtRedDotAchiev", &TaskPanel::m_TxtRedDotAchiev)
        .Field("m_GoRedDotTask", &TaskPanel::m_GoRedDotTask)
        .Field("m_GoRedDotAchiev", &TaskPanel::m_GoRedDotAchiev)
        .Field("m_TxtDescTip", &TaskPanel::m_TxtDescTip)
        .Field("m_GoTip", &TaskPanel::m_GoTip)
        .Field("m_ItemTemplate", &TaskPanel::m_ItemTemplate)
        .Field("m_TransItemsRoot", &TaskPanel::m_TransItemsRoot);
}

void TaskPanel::OnUIInit() {
    // Rows are collected by RefreshTaskItems on opening; here only the layout is prepared.
    m_ListItems.clear();
    if (Engine::Transform* root = m_TransItemsRoot.Get()) {
        if (auto* layout = root->GetGameObject()->GetComponent<Engine::VerticalLayoutGroup>()) {
            Engine::RectOffset padding = layout->GetPadding();
            padding.bottom = 111;  // the last row clears the bottom menu
            layout->SetPadding(padding);
        }
    }
}

void TaskPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    AbstractAnimPanel::OnPanelOpen({});
    // The flag keeps a repeated open from adding the listener twice, which would run
    // OnClickAchievement twice for one click.
    if (!m_HasAchivListener) {
        m_HasAchivListener = true;
        if (Engine::Button* achiv = m_BtnAchiv.Get()) achiv->onClick.AddListener(this, &TaskPanel::OnClickAchievement);
    }
    RegisterEvent(EventID::OnTaskRefreshSort, Halvern::OnEvent(this, &TaskPanel::OnSortEvent));
    RegisterEvent(EventID::OnTaskRedPoint, Halvern::OnEvent(this, &TaskPanel::OnRedPointEvent));
    HideTip();
    RefreshTaskItems();
    OnTaskRefreshSort();
    OnRefreshRedPoint();
}

// Reuses the children already under the root, copies the pattern when they run out and hides those
// left over. The save, root and pattern are all needed; without one of them the list stays empty.
void TaskPanel::RefreshTaskItems() {
    m_ListItems.clear();
    GameData* data = PlayerInfoMgr::data();
    Engine::Transform* root = m_TransItemsRoot.Get();
    Engine::GameObject* pattern = m_ItemTemplate.Get();
    if (data == nullptr || root == nullptr || pattern == nullptr) return;
    if (!data->taskDatas.IsBound()) (void)data->taskDatas.GetTask(0);  // binds the rows first
    const std::vector<DailyTaskData>& tasks = data->taskDatas.lstTasks;
    // The pattern may sit under the root itself; rows are the root's other children.
    std::vector<Engine::GameObject*> rows;
    for (int i = 0; i < root->GetChildCount(); ++i) {
        Engine::GameObject* child = root->GetChild(i)->GetGameObject();
        if (child != pattern) rows.push_back(child);
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const DailyTaskData& task = tasks[i];
        if (task.GetConf() == nullptr) {
            Halvern::Log::w("TaskPanel: task {0} has no task row; it is not shown", task.id);
            continue;
        }
        // Counts rows filled so far, not tasks, so a skipped task leaves no gap: if the second of
        // three tasks has no table row, the third takes position 1.
        const std::size_t position = m_ListItems.size();
        if (position >= rows.size()) {
            // The copy also goes into rows, so rows[position] below is in range in both cases.
            Engine::GameObject* copy = Engine::Instantiate(*pattern, root);
            copy->SetName("taskItem_" + std::to_string(task.GetConf()->id()));
            rows.push_back(copy);
        }
        Engine::GameObject* row = rows[position];
        ViewTaskItem* item = row->GetComponent<ViewTaskItem>();
        if (item == nullptr) continue;
        item->Init(task.GetConf()->id(), this);
        item->RefreshUI();
        m_ListItems.emplace_back(item);
        // Needed for copies of the inactive pattern and for rows hidden by an earlier, shorter
        // list.
        row->SetActive(true);
    }
    // Rows left from a longer list have no task now.
    for (std::size_t i = m_ListItems.size(); i < rows.size(); ++i) rows[i]->SetActive(false);
    pattern->SetActive(false);
}

// Returns a new list and leaves the original as it was; a null pointer is logged and gives an
// empty list.
std::vector<Engine::Ref<ViewTaskItem>> TaskPanel::GetSortedViewItemList(
    const std::vector<Engine::Ref<ViewTaskItem>>* originalList) {
    if (originalList == nullptr) {
        Halvern::Log::e("_originalList = null");
        return {};
    }
    std::vector<Engine::Ref<ViewTaskItem>> sorted;
    // Empty references are dropped first, because the comparison below dereferences both sides
    // unchecked.
    for (const auto& item : *originalList) {
        if (item.Get() != nullptr) sorted.push_back(item);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Engine::Ref<ViewTaskItem>& a, const Engine::Ref<ViewTaskItem>& b) {
        const ViewTaskItem& x = *a.Get();
        const ViewTaskItem& y = *b.Get();
        // Lower values come first, and a later key counts only when the earlier ones are equal. As
        // (status, Order1, Order2), the rows (1,0,0), (0,2,5), (0,2,1) come out as (0,2,1),
        // (0,2,5), (1,0,0).
        if (x.GetStatus() != y.GetStatus()) return x.GetStatus() < y.GetStatus();
        if (x.GetOrder1() != y.GetOrder1()) return x.GetOrder1() < y.GetOrder1();
        return x.GetOrder2() < y.GetOrder2();
    });
    return sorted;
}

void TaskPanel::OnTaskRefreshSort() {
    // The result is complete before it replaces the list it was made from. It holds no empty
    // references, so the loop can use each one directly.
    m_ListItems = GetSortedViewItemList(&m_ListItems);
    for (std::size_t i = 0; i < m_ListItems.size(); ++i) {
        // The layout follows child order. Placing the rows at 0, 1, 2 and so on pushes hidden
        // rows, and the pattern if it sits here, behind them.
        m_ListItems[i].Get()->GetTransform()->SetSiblingIndex(static_cast<int>(i));
    }
}

void TaskPanel::OnRefreshRedPoint() {
    const GameData* data = PlayerInfoMgr::data();
    // Without a save both counts are 0, which hides the dots.
    const int tasks = data != nullptr ? data->GetTaskCanGetRewardNum() : 0;
    const int achievements = data != nullptr ? data->GetAchieveCanGetRewardNum() : 0;
    if (Engine::GameObject* dot = m_GoRedDotTask.Get()) dot->SetActive(tasks > 0);
    if (Engine::Text* count = m_TxtRedDotTask.Get()) count->SetText(std::to_string(tasks));
    if (Engine::GameObject* dot = m_GoRedDotAchiev.Get()) dot->SetActive(achievements > 0);
    if (Engine::Text* count = m_TxtRedDotAchiev.Get()) count->SetText(std::to_string(achievements));
}

void TaskPanel::OnClickAchievement() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenPanel(UIID::AchievementPanel);
    // Closes even when there is no UI manager to open the achievements.
    CloseSelfPanel();
}

void TaskPanel::ShowTip(const std::string& text, Engine::Transform* at) {
    Engine::GameObject* tip = m_GoTip.Get();
    if (tip == nullptr) return;
    // Without a transform the tip appears where it last stood.
    if (at != nullptr) tip->GetTransform()->SetPosition(at->GetPosition());
    tip->SetActive(true);
    if (Engine::Text* label = m_TxtDescTip.Get()) label->SetText(text);
}

void TaskPanel::HideTip() {
    if (Engine::GameObject* tip = m_GoTip.Get()) tip->SetActive(false);
}

void TaskPanel::OnSortEvent(int /*key*/, const Halvern::EventParam& /*args*/) { OnTaskRefreshSort(); }

void TaskPanel::OnRedPointEvent(int /*key*/, const Halvern::EventParam& /*args*/) { OnRefreshRedPoint(); }

void TaskPanel::OnClose() { AbstractAnimPanel::OnClose(); }

void TaskPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    // Once the hide has finished the panel closes itself, after the base class has done its part.
    CloseSelfPanel();
}

}  // namespace Fenmark::Game
