/*
 * Lists the saved achievements with a count of completed levels, red dots for claimable rewards
 * and a movable tip. Opening registers three event handlers, builds the list and then calls the
 * same handlers directly, so the first display and later updates share one path. BuildList fills
 * m_ListItems from the save, and the sort works on that list, so it has to run afterwards. Later
 * events refresh the count, order or dots without rebuilding the list.
 */
#include "game/meta/AchievementPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/meta/ViewAchieveItem.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDAchievementConfigTable.h"


namespace Fenmark::Game {
namespace {

constexpr int kListBottomPadding = 111;  // room under the last item for the bottom menu bar

// The text is written even for a count of 0, when the dot is hidden, so no old number is left to
// show up later. Either object may be missing.
void ShowCount(Engine::GameObject* dot, Engine::Text* text, int count) {
    if (dot != nullptr) dot->SetActive(count > 0);
    if (text != nullptr) text->SetText(std::to_string(count));
}

}  // namespace

void AchievementPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AchievementPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnTask", &AchievementPanel::m_BtnTask)
        .Field("m_BtnStages", &AchievementPanel::m_BtnStages)
        .Field("m_TxtRedDotTask", &AchievementPanel::m_TxtRedDotTask)
        .Field("m_GoRedDotTask", &AchievementPanel::m_GoRedDotTask)
        .Field("m_TxtRedDotAchiev", &AchievementPanel::m_TxtRedDotAchiev)
        .Field("m_GoRedDotAchiev", &AchievementPanel::m_GoRedDotAchiev)
        .Field("m_TxtUnlockNum", &AchievementPanel::m_TxtUnlockNum)
        .Field("m_TxtDescTip", &AchievementPanel::m_TxtDescTip)
        .Field("m_GoTip", &AchievementPanel::m_GoTip)
        .Field("m_GoItemPrefab", &AchievementPanel::m_GoItemPrefab)
        .Field("m_TransItemsRoot", &AchievementPanel::m_TransItemsRoot);
}

void AchievementPanel::OnUIInit() {
    m_ListItems.clear();
    if (Engine::Transform* root = m_TransItemsRoot.Get()) {
        if (auto* layout = root->GetGameObject()->GetComponent<Engine::LayoutGroup>()) {
            // The padding is changed in a local copy and set back whole, which keeps the other
            // three sides as they were laid out.
            Engine::RectOffset padding = layout->GetPadding();
            padding.bottom = kListBottomPadding;
            layout->SetPadding(padding);
        }
    }
    if (Engine::Button* task = m_BtnTask.Get()) task->onClick.AddListener(this, &AchievementPanel::OnClickTask);
    if (Engine::Button* stages = m_BtnStages.Get()) stages->onClick.AddListener(this, &AchievementPanel::OnClickStages);
}

void AchievementPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    RegisterEvent(EventID::OnAchievementRewardGet, Halvern::OnEvent(this, &AchievementPanel::RefreshLevels));
    RegisterEvent(EventID::OnAchievementRefreshSort, Halvern::OnEvent(this, &AchievementPanel::OnRefreshSort));
    RegisterEvent(EventID::OnTaskRedPoint, Halvern::OnEvent(this, &AchievementPanel::OnRefreshRedPoint));
    // Clears a tip left showing from an earlier opening before the list is filled.
    HideTip();
    // The handlers ignore their key and arguments, so 0 and an empty list will do when they are
    // called directly.
    RefreshLevels(0, {});
    BuildList();
    OnRefreshSort(0, {});
    OnRefreshRedPoint(0, {});
}

// Adds up all listed lines. One at level 3 of 5 and one at level 1 of 4 give "completed:2/9",
// since the current level is still being worked on. Without save data the result is
// "completed:0/0".
std::string AchievementPanel::LevelsText() {
    int completed = 0;
    int all = 0;
    if (GameData* data = PlayerInfoMgr::data()) {
        for (const AchievementData& record : data->achieveDatas.saveDatas) {
            // Only the lines the page lists count; a line kept from an older table is not one.
            if (record.GetConf() == nullptr) continue;
            // A finished line stays on its last level, which therefore counts as not reached.
            if (record.lv > 1) completed += record.lv - 1;
            all += TDAchievementConfigTable::GetMaxLv(record.id);
        }
    }
    return Engine::Format("{0}:{1}/{2}", "completed", completed, all);
}

void AchievementPanel::RefreshLevels(int /*key*/, const Halvern::EventParam& /*args*/) {
    if (Engine::Text* text = m_TxtUnlockNum.Get()) text->SetText(LevelsText());
}

void AchievementPanel::BuildList() {
    // Emptied before the early return, so no references from an earlier build remain even when the
    // list cannot be built.
    m_ListItems.clear();
    Engine::Transform* root = m_TransItemsRoot.Get();
    Engine::GameObject* prefab = m_GoItemPrefab.Get();
    GameData* data = PlayerInfoMgr::data();
    if (root == nullptr || prefab == nullptr || data == nullptr) return;
    int shown = 0;
    // The record must be taken by reference, because the check below compares its address with the
    // one the lookup returns; a copy would never match. The comparison also drops a second record
    // with the same id, as the lookup can return only one of them.
    for (const AchievementData& record : data->achieveDatas.saveDatas) {
        // A line kept from an older table has no row: nothing to show or claim.
        if (data->achieveDatas.GetAchieveRecorder(record.id) != &record) continue;
        // Existing children are reused by position and set up again by Init, so only missing ones
        // are created. A reused child keeps its first object name.
        if (root->GetChildCount() < shown + 1) {
            Engine::GameObject* copy = Engine::Instantiate(*prefab, root);
            copy->SetName("achivItem_" + std::to_string(record.id));
        }
        Engine::GameObject* child = root->GetChild(shown)->GetGameObject();
        // Counted before the component check, so a child without the component keeps its position
        // and the next record moves on to a new one.
        ++shown;
        auto* item = child->GetComponent<ViewAchieveItem>();
        if (item == nullptr) continue;
        item->Init(record.id, this);
        item->RefreshUI();
        m_ListItems.emplace_back(item);
        // The prefab is switched off at the end of a build, so entries copied from it in a later
        // build need switching on here.
        child->SetActive(true);
    }
    // Runs after the loop, when shown is final, and removes from the end so the remaining indexes
    // stay valid. Fewer records than last time would otherwise leave old lines below the list.
    for (int i = root->GetChildCount() - 1; i >= shown; --i) Engine::Object::Destroy(root->GetChild(i)->GetGameObject());
    prefab->SetActive(false);
}

void AchievementPanel::OnRefreshSort(int /*key*/, const Halvern::EventParam& /*args*/) {
    // Equal keys keep their list order, so a re-sort never shuffles lines of one status.
    SortItems(m_ListItems);
}

void AchievementPanel::OnRefreshRedPoint(int /*key*/, const Halvern::EventParam& /*args*/) {
    const GameData* data = PlayerInfoMgr::data();
    // Without save data both counts are 0, which hides both dots.
    const int tasks = data != nullptr ? data->GetTaskCanGetRewardNum() : 0;
    const int achievements = data != nullptr ? data->GetAchieveCanGetRewardNum() : 0;
    ShowCount(m_GoRedDotTask.Get(), m_TxtRedDotTask.Get(), tasks);
    ShowCount(m_GoRedDotAchiev.Get(), m_TxtRedDotAchiev.Get(), achievements);
}

void AchievementPanel::PlaceTip(Engine::GameObject* tip, Engine::Text* label, const std::string& text,
                                Engine::Transform* anchor) {
    if (tip == nullptr) return;
    // The tip is moved before it is switched on, so it does not appear at its last place first.
    // Without an anchor it stays where it was.
    if (anchor != nullptr) tip->GetTransform()->SetPosition(anchor->GetPosition());
    tip->SetActive(true);
    if (label != nullptr) label->SetText(text);
}

// Passes this panel's own tip objects to PlaceTip, which itself works on whatever objects it is
// given and accepts missing ones.
void AchievementPanel::ShowTip(const std::string& text, Engine::Transform* anchor) {
    PlaceTip(m_GoTip.Get(), m_TxtDescTip.Get(), text, anchor);
}

void AchievementPanel::HideTip() {
    if (Engine::GameObject* tip = m_GoTip.Get()) tip->SetActive(false);
}

void AchievementPanel::OnClickTask() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenPanel(UIID::TaskPanel);
    // This panel gives way to the task panel, whereas OnClickStages opens its panel on top and
    // leaves this one open.
    CloseSelfPanel();
}

void AchievementPanel::OnClickStages() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenTopPanel(UIID::AchievementMainPanel);
}

void AchievementPanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
