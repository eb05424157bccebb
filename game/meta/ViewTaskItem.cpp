/*
 * Draws one task row and handles its button, with the task looked up in the save by the stored id
 * at each use. Init binds the row and parses its rewards but draws nothing; RefreshUI then fills
 * the reward slots and calls RefreshProgress, which ends in RefreshDesc. A claim goes from
 * OnClickGet through GetReward to a full redraw, while the task event redoes only the progress
 * part. GetStatus decides how the button, dot, mark, backgrounds and bar look.
 */
#include "game/meta/ViewTaskItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/res/AudioMgr.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/meta/TaskPanel.h"
#include "game/save/DailyTaskData.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDDungeonConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDHomelandConfigTable.h"
#include "game/tables/TDTaskConfigTable.h"
#include "game/tables/TableCells.h"
#include "game/ui/PressAndHoldButton.h"
#include "game/ui/TextCut.h"
#include "game/ui/ViewPropItem.h"

#include <algorithm>
#include <string_view>

namespace Fenmark::Game {
namespace {

constexpr std::string_view kClaimSound = "bonusget";

// Makes an owned string, so both branches of the conditionals in FormatDesc have the same type.
std::string RowName(std::string_view name) { return std::string(name); }

}  // namespace

void ViewTaskItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewTaskItem>()
        .Field("m_TxtName", &ViewTaskItem::m_TxtName)
        .Field("m_TxtDesc", &ViewTaskItem::m_TxtDesc)
        .Field("m_TxtBtn", &ViewTaskItem::m_TxtBtn)
        .Field("m_TxtComplete", &ViewTaskItem::m_TxtComplete)
        .Field("m_TxtBar", &ViewTaskItem::m_TxtBar)
        .Field("m_ImgBg", &ViewTaskItem::m_ImgBg)
        .Field("m_ImgBtnBg", &ViewTaskItem::m_ImgBtnBg)
        .Field("m_ImgBar", &ViewTaskItem::m_ImgBar)
        .Field("m_ImgRedDot", &ViewTaskItem::m_ImgRedDot)
        .Field("m_GoRwdRoot", &ViewTaskItem::m_GoRwdRoot)
        .Field("m_GoCompleteRoot", &ViewTaskItem::m_GoCompleteRoot)
        .Field("m_BtnGet", &ViewTaskItem::m_BtnGet)
        .Field("m_HoldBtn", &ViewTaskItem::m_HoldBtn)
        .Field("m_TxtDescTip", &ViewTaskItem::m_TxtDescTip)
        .Field("m_GoTipPosTrans", &ViewTaskItem::m_GoTipPosTrans);
}

DailyTaskData* ViewTaskItem::SaveData() const {
    GameData* data = PlayerInfoMgr::data();
    return data ? data->taskDatas.GetTask(m_TaskId) : nullptr;
}

// The row is reached through the saved task, so an id with no task in the save has no row either.
const TDTaskConfig* ViewTaskItem::Conf() const {
    const DailyTaskData* task = SaveData();
    return task ? task->GetConf() : nullptr;
}

void ViewTaskItem::Init(int taskId, TaskPanel* panel) {
    m_TaskId = taskId;
    m_HoldingPanel = panel;
    // Cleared first, so a rebind to a task without a row cannot keep the previous task's rewards.
    m_RwdList.clear();
    if (const TDTaskConfig* row = Conf()) {
        const CellSource source{TDTaskConfigTable::kTableName, std::to_string(taskId), "Reward"};
        // Pairs are split at '|' and their halves at '=': "101=5|102=3" becomes {101, 5} and {102,
        // 3}.
        m_RwdList = TableCells::ReadPairList(row->reward(), '|', '=', source);
    }
    // Without this guard a second Init would add the listeners again and one click would run
    // OnClickGet twice. The flag is set even if a button reference is empty, so a later Init does
    // not retry.
    if (!m_HvInit) {
        m_HvInit = true;
        if (Engine::Button* button = m_BtnGet.Get()) button->onClick.AddListener(this, &ViewTaskItem::OnClickGet);
        if (PressAndHoldButton* hold = m_HoldBtn.Get()) {
            hold->onHoldEnough.AddListener(this, &ViewTaskItem::OnHold);
            hold->onPointerUp.AddListener(this, &ViewTaskItem::OnHoldRelease);
        }
    }
    if (panel != nullptr) panel->RegisterEvent(EventID::OnTaskChecked, Halvern::OnEvent(this, &ViewTaskItem::OnRefreshUI));
}

void ViewTaskItem::OnClickGet() {
    DailyTaskData* task = SaveData();
    // Tested before the completed flag, since a claimed task may still be marked completed.
    if (task == nullptr || task->rewarded) return;
    if (!task->completed) {
        task->DoGoLogic();
        return;
    }
    GetReward();
    RefreshUI();
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(std::string(kClaimSound));
}

void ViewTaskItem::GetReward() {
    DailyTaskData* task = SaveData();
    GameData* data = PlayerInfoMgr::data();
    // The check comes before the first AddProp, so a refused claim grants nothing.
    if (task == nullptr || data == nullptr || !task->CanReward()) return;
    // Uses the list parsed in Init, the same one the slots show.
    for (const auto& [itemId, count] : m_RwdList) data->AddProp(itemId, count, true);
    task->GetReward();
}

void ViewTaskItem::RefreshUI() {
    if (Engine::Transform* root = m_GoRwdRoot.Get()) {
        for (int i = 0; i < root->GetChildCount(); ++i) {
            Engine::GameObject* slot = root->GetChild(i)->GetGameObject();
            // The slots already exist under the root and are only switched on or off. With three
            // slots and two rewards, slots 0 and 1 are filled and slot 2 is hidden; a reward
            // beyond the last slot is not drawn, but GetReward still grants it.
            const bool hasReward = i < static_cast<int>(m_RwdList.size());
            slot->SetActive(hasReward);
            if (!hasReward) continue;
            if (ViewPropItem* cell = slot->GetComponent<ViewPropItem>()) {
                const auto& [itemId, count] = m_RwdList[static_cast<std::size_t>(i)];
                cell->Init(itemId, count, m_HoldingPanel.Get(), "x", ViewPropItem::IconType::Big);
            }
        }
    }
    RefreshProgress();
}

void ViewTaskItem::RefreshProgress() {
    const DailyTaskData* task = SaveData();
    const TDTaskConfig* row = Conf();
    if (task == nullptr || row == nullptr) return;
    const int goal = row->questGoal();
    if (Engine::Text* bar = m_TxtBar.Get()) bar->SetText(Engine::Format("{0}/{1}", task->current, goal));
    TaskPanel* panel = m_HoldingPanel.Get();
    auto sprite = [panel](std::string_view name) {
        return panel ? panel->FindSprite(name, true) : Engine::Sprite();
    };
    // Read once, so every widget below reflects the same state.
    const int status = GetStatus();
    if (Engine::GameObject* button = m_BtnGet.Get() ? m_BtnGet.Get()->GetGameObject() : nullptr) button->SetActive(status != 2);
    if (Engine::GameObject* dot = m_ImgRedDot.Get()) dot->SetActive(status == 0);
    if (Engine::GameObject* mark = m_GoCompleteRoot.Get()) mark->SetActive(status == 2);
    // A claimed row hides its button, so its caption and background are left as they were.
    if (Engine::Text* caption = m_TxtBtn.Get(); caption != nullptr && status != 2) caption->SetText(status == 0 ? "Get" : "Go");
    // The sprite numbers do not follow the status numbers: claimable (0) uses bg_2, open (1) bg_1
    // and claimed (2) bg_0.
    if (Engine::Image* bg = m_ImgBg.Get()) bg->SetSprite(sprite(status == 2 ? "Task_bg_0" : status == 0 ? "Task_bg_2" : "Task_bg_1"));
    if (Engine::Image* btnBg = m_ImgBtnBg.Get(); btnBg != nullptr && status != 2) {
        btnBg->SetSprite(sprite(status == 0 ? "common_btn1" : "common_btn2"));
    }
    if (Engine::Image* fill = m_ImgBar.Get()) {
        // Only an open task shows a ratio: 3 of 5 gives 0.6, where integer division would give 0.
        // Completed and claimed rows, and a goal of zero or less, get a full bar, and the goal
        // test also prevents a division by zero.
        const float progress = status == 1 && goal > 0 ? static_cast<float>(task->current) / static_cast<float>(goal) : 1.0f;
        fill->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
    }
    // The description can contain the current count, so it has to follow every progress change.
    RefreshDesc();
}

std::string ViewTaskItem::FormatDesc(const DailyTaskData& task, const TDTaskConfig& row) const {
    const std::string format = Halvern::TDLanguageTable::Get(row.des());
    const std::string goal = std::to_string(row.questGoal());
    const std::string current = std::to_string(task.current);
    const Enum_TaskType kind = task.GetTaskType();
    // The argument order is a contract with the language texts. Here {0} is the current count and
    // {1} the goal, except for CheckAllFriendsMaxLv, whose text takes the goal as {0}.
    if (row.subType() != "Specific") {
        if (kind == Enum_TaskType::CheckAllFriendsMaxLv) return Engine::Format(format, goal);
        return Engine::Format(format, current, goal);
    }
    const int param = row.param();
    switch (kind) {
        case Enum_TaskType::CheckHitSpecificTypeMonster:
            // The blank first argument holds the place of the current count, so the goal stays {1}
            // and the name {2} as in the other specific tasks.
            return Engine::Format(format, std::string(), goal, Engine::EnumName(static_cast<Enum_FriendType>(param)));
        case Enum_TaskType::CheckCompleteFB: {
            const TDDungeonConfig* dungeon = TDDungeonConfigTable::GetData(param);
            // A param that matches no row gives a blank name instead of dropping the argument; the
            // hero and building cases do the same.
            return Engine::Format(format, current, goal, dungeon ? RowName(dungeon->title()) : std::string());
        }
        case Enum_TaskType::CheckFriendsUpgrade:
        case Enum_TaskType::CheckFriendsMaxLv: {
            const TDFriendConfig* hero = TDFriendConfigTable::GetData(param);
            return Engine::Format(format, std::string(), goal, hero ? RowName(hero->friendName()) : std::string());
        }
        case Enum_TaskType::CheckUpgradeBuilding: {
            const TDHomelandConfig* building = TDHomelandConfigTable::GetData(param);
            return Engine::Format(format, std::string(), goal, building ? RowName(building->name()) : std::string());
        }
        default: return Engine::Format(format, current, goal, std::to_string(param));
    }
}

void ViewTaskItem::RefreshDesc() {
    const DailyTaskData* task = SaveData();
    const TDTaskConfig* row = Conf();
    Engine::Text* desc = m_TxtDesc.Get();
    if (task == nullptr || row == nullptr || desc == nullptr) return;
    // The full text is kept for the tip, while the label gets only the part that fits. An early
    // return above leaves the earlier text and tip flag in place.
    m_StrDesc = FormatDesc(*task, *row);
    TextCut cut = TextCut::FitInto(m_StrDesc, *desc);
    m_CanShowTip = cut.isCut;
    desc->SetText(std::move(cut.shown));
}

void ViewTaskItem::OnHold(Engine::GameObject* /*pressed*/) {
    TaskPanel* panel = m_HoldingPanel.Get();
    if (m_CanShowTip && panel != nullptr) panel->ShowTip(m_StrDesc, m_GoTipPosTrans.Get());
}

void ViewTaskItem::OnHoldRelease() {
    // Does not test m_CanShowTip: a refresh during the hold can clear that flag while the tip is
    // up, and the tip would then stay.
    if (TaskPanel* panel = m_HoldingPanel.Get()) panel->HideTip();
}

void ViewTaskItem::OnRefreshUI(int /*key*/, const Halvern::EventParam& args) {
    if (args.empty()) return;
    const auto task = args[0].GetShared<DailyTaskData>();
    // The event may concern another row's task, so the id is compared. Rewards are fixed at Init,
    // so the slots need no redraw.
    if (task != nullptr && task->id == m_TaskId) RefreshProgress();
}

int ViewTaskItem::GetStatus() const {
    const DailyTaskData* task = SaveData();
    // A missing task counts as open for callers that sort or query the row; RefreshProgress
    // returns before it gets here in that case.
    if (task == nullptr) return 1;
    // Must precede the completed test, or a task with both flags set would count as claimable
    // again.
    if (task->rewarded) return 2;
    return task->completed ? 0 : 1;
}

int ViewTaskItem::GetOrder1() const {
    const TDTaskConfig* row = Conf();
    // Without a row both order keys fall back to 0.
    return row ? row->order1() : 0;
}

int ViewTaskItem::GetOrder2() const {
    const TDTaskConfig* row = Conf();
    return row ? row->order2() : 0;
}

}  // namespace Fenmark::Game
