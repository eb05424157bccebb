/*
 * Shows one achievement type's page from its stage record in the save and keeps it current while
 * open. Opening checks the record, registers for events, draws the rank part, builds the item list
 * and sorts it last. After that the events drive partial redraws: the progress bar, the claim
 * hint, the items with their count, or just the order. The handlers share m_MainId and
 * m_ListItems, fetch the record again through StageData, and write nothing to it themselves.
 */
#include "game/meta/AchievementTaskPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/base/Format.h"
#include "engine/base/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/Log.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/meta/AchievementPanel.h"
#include "game/meta/ViewAchieveStageItem_NoRewards.h"
#include "game/meta/ViewAchieveTaskItem.h"
#include "game/save/AchievementStageData.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"

namespace Fenmark::Game {

void AchievementTaskPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AchievementTaskPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_TxtTitle", &AchievementTaskPanel::m_TxtTitle)
        .Field("m_TxtExp", &AchievementTaskPanel::m_TxtExp)
        .Field("m_SliderExp", &AchievementTaskPanel::m_SliderExp)
        .Field("m_TxtUnlockNum", &AchievementTaskPanel::m_TxtUnlockNum)
        .Field("m_BtnClose", &AchievementTaskPanel::m_BtnClose)
        .Field("m_BtnRewardList", &AchievementTaskPanel::m_BtnRewardList)
        .Field("m_GoItemPrefab", &AchievementTaskPanel::m_GoItemPrefab)
        .Field("m_TransItemsRoot", &AchievementTaskPanel::m_TransItemsRoot)
        .Field("m_CurMainItem", &AchievementTaskPanel::m_CurMainItem)
        .Field("m_NextMainItem", &AchievementTaskPanel::m_NextMainItem)
        .Field("m_TxtDescTip", &AchievementTaskPanel::m_TxtDescTip)
        .Field("m_GoTip", &AchievementTaskPanel::m_GoTip);
}

// Goes through the save on each call instead of keeping a pointer, so callers see the current
// record. They must handle null, which is the result when there is no save data or no record for
// m_MainId.
AchievementStageData* AchievementTaskPanel::StageData() const {
    GameData* data = PlayerInfoMgr::data();
    return data ? data->achieveStageDatas.GetAchieveRecorder(m_MainId) : nullptr;
}

void AchievementTaskPanel::OnUIInit() {
    m_ListItems.clear();
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &AchievementTaskPanel::OnClickClose);
    if (Engine::Button* list = m_BtnRewardList.Get()) list->onClick.AddListener(this, &AchievementTaskPanel::OnClickRewardList);
}

void AchievementTaskPanel::OnPanelOpen(const Halvern::EventParam& args) {
    // The mask opens before the check below, so the failure branch has to close it along with the
    // page.
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    // Without an argument the id is 0, which then has to pass the same table and record check as a
    // given one.
    m_MainId = args.empty() ? 0 : args[0].Get<int>(0);
    m_MainConf = TDAchievementMainConfigTable::Find(m_MainId);
    if (m_MainConf == nullptr || StageData() == nullptr) {
        // Never shown half-filled: without the record there is no rank, experience or line to read.
        Halvern::Log::e("AchievementTaskPanel: main type {0} has no stage record; the panel closes", m_MainId);
        CloseSelfPanel();
        CloseDependPanel(Halvern::EngineUI::MaskPanel);
        return;
    }
    // Registered only after the check, so a page that closes itself at once has registered for
    // none of these. The first two events share a handler because it reads experience and goal
    // afresh and needs nothing from the arguments.
    RegisterEvent(EventID::OnAchievementStageChecked, Halvern::OnEvent(this, &AchievementTaskPanel::OnRefreshProgress));
    RegisterEvent(EventID::OnAchivStageLvUp, Halvern::OnEvent(this, &AchievementTaskPanel::OnRefreshProgress));
    RegisterEvent(EventID::OnAchivStageRewardCanGet, Halvern::OnEvent(this, &AchievementTaskPanel::OnRewardCanGet));
    RegisterEvent(EventID::OnAchievementRewardGet, Halvern::OnEvent(this, &AchievementTaskPanel::OnAchievementRewardGet));
    RegisterEvent(EventID::OnAchievementRefreshSort, Halvern::OnEvent(this, &AchievementTaskPanel::OnRefreshSort));
    HideTip();
    RefreshUI();
    BuildList();
    // BuildList leaves the items in the record's order. The handler is called directly to bring
    // them into display order, and it must come second because it sorts m_ListItems.
    OnRefreshSort(0, {});
}

void AchievementTaskPanel::RefreshUI() {
    const AchievementStageData* record = StageData();
    if (record == nullptr || m_MainConf == nullptr) return;
    // Both rank items get the same main id and differ only in the last argument, false for the
    // current rank and true for the next.
    if (ViewAchieveStageItem_NoRewards* current = m_CurMainItem.Get()) {
        current->Init(m_MainId, this, false);
        current->OnOpen();
    }
    if (ViewAchieveStageItem_NoRewards* next = m_NextMainItem.Get()) {
        // With all ranks finished there is no next one, so its item is hidden and not initialised.
        next->GetGameObject()->SetActive(!record->finishAll);
        if (!record->finishAll) {
            next->Init(m_MainId, this, true);
            next->OnOpen();
        }
    }
    if (Engine::Text* title = m_TxtTitle.Get()) title->SetText(Halvern::TDLanguageTable::Get(m_MainConf->title()));
    OnRefreshProgress(0, {});
    RefreshLevels();
}

// Redraws text and bar from the record. Opening calls it directly with empty arguments, so it must
// not rely on them.
void AchievementTaskPanel::OnRefreshProgress(int /*key*/, const Halvern::EventParam& /*args*/) {
    const AchievementStageData* record = StageData();
    if (record == nullptr) return;
    const TDAchievementStageConfig* rank = record->GetStageConf();
    const int goal = rank ? rank->questGoal() : 0;
    if (Engine::Text* exp = m_TxtExp.Get()) exp->SetText(std::to_string(record->exp) + "/" + std::to_string(goal));
    if (Engine::Slider* slider = m_SliderExp.Get()) {
        // A missing rank row or a goal of 0 gives a full bar and avoids dividing by zero. With 30
        // experience and a goal of 120 the bar stands at 0.25. Setting it without notify keeps the
        // slider's change listeners quiet.
        slider->SetValueWithoutNotify(goal > 0 ? static_cast<float>(record->exp) / static_cast<float>(goal) : 1.f);
    }
    // The last rank may be reached while the page is open, after RefreshUI has already shown the
    // next item, so it is hidden here too.
    if (ViewAchieveStageItem_NoRewards* next = m_NextMainItem.Get(); next != nullptr && record->finishAll) {
        next->GetGameObject()->SetActive(false);
    }
}

void AchievementTaskPanel::OnRewardCanGet(int /*key*/, const Halvern::EventParam& args) {
    int id = 0;
    // Only an event that names a different type is dropped. On the page of type 3, [5] is ignored,
    // while [3] or an event without a readable id goes on to the hint.
    if (!args.empty() && args[0].TryGet(id) && id != m_MainId) return;
    if (ViewAchieveStageItem_NoRewards* next = m_NextMainItem.Get()) next->ShowCanGetReward();
}

// Static and fed with a record, so the text can be worked out without an open page.
std::string AchievementTaskPanel::LevelsText(const AchievementStageData& record) {
    int unlocked = 0;
    int listed = 0;
    for (const AchievementData& line : record.lstAchieves) {
        // Only the lines the page lists count; a line kept from an older table is not one.
        if (line.GetConf() == nullptr) continue;
        ++listed;
        // The condition covers the whole "or": a line adds 1 if it is rewarded or at level 2 or
        // higher, and never 2 for both. Lines at level 1 unrewarded, level 1 rewarded and level 3
        // give "Unlocked:2/3".
        unlocked += line.rewarded || line.lv >= 2 ? 1 : 0;
    }
    return Engine::Format("{0}:{1}/{2}", "Unlocked", unlocked, listed);
}

void AchievementTaskPanel::RefreshLevels() {
    const AchievementStageData* record = StageData();
    if (Engine::Text* text = m_TxtUnlockNum.Get(); text != nullptr && record != nullptr) text->SetText(LevelsText(*record));
}

// Reuses the children already under the root by position, creates copies only where they run out,
// and removes the surplus. The root should therefore hold nothing but list items.
void AchievementTaskPanel::BuildList() {
    m_ListItems.clear();
    Engine::Transform* root = m_TransItemsRoot.Get();
    Engine::GameObject* prefab = m_GoItemPrefab.Get();
    AchievementStageData* record = StageData();
    if (root == nullptr || prefab == nullptr || record == nullptr) return;
    int shown = 0;
    // The address test also drops a second line with the same id, since the lookup by id returns
    // just one of them.
    for (const AchievementData& line : record->lstAchieves) {
        // A line kept from an older table has no row: nothing to show or claim.
        if (record->GetAchieveRecorder(line.id) != &line) continue;
        // shown is the next free slot: with 2 children and shown at 2, a copy is made and becomes
        // child 2. A reused child keeps the name it got from its earlier line.
        if (root->GetChildCount() < shown + 1) {
            Engine::GameObject* copy = Engine::Instantiate(*prefab, root);
            copy->SetName("achivItem_" + std::to_string(line.id));
        }
        Engine::GameObject* child = root->GetChild(shown)->GetGameObject();
        ++shown;
        auto* item = child->GetComponent<ViewAchieveTaskItem>();
        // The slot is already counted, so a child without the component stays under the root but
        // is left out of the list and the sort.
        if (item == nullptr) continue;
        // The page's main id, which keys the stage records; a row's Type matches it only
        // while every main type's id equals its type.
        item->Init(m_MainId, line.id, this);
        item->RefreshUI();
        m_ListItems.emplace_back(item);
        child->SetActive(true);
    }
    // Runs from the end down to the first unused slot, so the indices still to visit stay valid
    // whether a child leaves the root at once or later.
    for (int i = root->GetChildCount() - 1; i >= shown; --i) Engine::Object::Destroy(root->GetChild(i)->GetGameObject());
}

void AchievementTaskPanel::OnAchievementRewardGet(int /*key*/, const Halvern::EventParam& /*args*/) {
    // Every item reads its line again (the claimed one now shows its next level); the sort
    // event the claim sends next restores the display order.
    for (const Engine::Ref<ViewAchieveTaskItem>& ref : m_ListItems) {
        if (ViewAchieveTaskItem* item = ref.Get()) {
            item->Init(item->mainId(), item->achivId(), this);
            item->RefreshUI();
        }
    }
    // A claim can take a line past its first level, so the unlocked count is read again as well.
    RefreshLevels();
}

// Uses the sort shared with the achievement list, which also moves the items' transforms to match
// the new order.
void AchievementTaskPanel::OnRefreshSort(int /*key*/, const Halvern::EventParam& /*args*/) {
    AchievementPanel::SortItems(m_ListItems);
}

void AchievementTaskPanel::ShowTip(const std::string& text, Engine::Transform* anchor) {
    AchievementPanel::PlaceTip(m_GoTip.Get(), m_TxtDescTip.Get(), text, anchor);
}

void AchievementTaskPanel::HideTip() {
    if (Engine::GameObject* tip = m_GoTip.Get()) tip->SetActive(false);
}

void AchievementTaskPanel::OnClickRewardList() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) {
        ui->OpenTopPanel(UIID::AchievementAllStageRewardPanel, nullptr, {Engine::Value(m_MainId)});
    }
}

void AchievementTaskPanel::OnClickClose() {
    HideSelfWithAnim();
    CloseSelfPanel();
    // Closes the mask that OnPanelOpen brought up for this page.
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
}

void AchievementTaskPanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
