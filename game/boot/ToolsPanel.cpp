/*
 * Builds a grid of cheat cells and runs the cheat of the one clicked. OnUIInit turns item, hero,
 * level and dungeon tables into Cell records; AddCell makes an object for each and gives its click
 * the cell's index, which Act uses to find the record and change the save. m_Cells and
 * m_CellObjects grow together, so one index fits both. The developer switch is checked when cells
 * are built, when the panel opens and again on each act.
 */
#include "game/boot/ToolsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/FloatMessage.h"
#include "game/boot/GameBootHooks.h"
#include "game/core/DeveloperSwitch.h"
#include "game/meta/ViewFriendsPropItem.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDDungeonConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDLevelConfigTable.h"
#include "game/tables/TDPropConfigTable.h"
#include "game/ui/ViewPropItem.h"

namespace Fenmark::Game {
namespace {

constexpr int kPropCount = 5000;
constexpr int kIconPropId = 101;  // the stage, guide and dungeon cells show this item's icon
constexpr int kLastRealLevelId = 1'000'000;

}  // namespace

void ToolsPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ToolsPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &ToolsPanel::m_BtnClose)
        .Field("m_TransItemsRoot", &ToolsPanel::m_TransItemsRoot)
        .Field("m_PropPrefab", &ToolsPanel::m_PropPrefab)
        .Field("m_friendsPrefab", &ToolsPanel::m_friendsPrefab);
}

void ToolsPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &ToolsPanel::OnClickClose);
    // The prefabs serve as templates and stay hidden; AddCell activates each copy.
    if (Engine::GameObject* prefab = m_PropPrefab.Get()) prefab->SetActive(false);
    if (Engine::GameObject* prefab = m_friendsPrefab.Get()) prefab->SetActive(false);
    // A release build keeps the panel's registration but makes no cheat at all.
    if (!DeveloperSwitch::IsOn()) return;
    CreateProps();
    CreateFreaks();
    Pass5Stages();
    PassOneStage();
    PassAllStages();
    FinishAllGuide();
    AddDungeonNum(1);
    AddDungeonNum(5);
}

void ToolsPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    // Remembers whether this opening put up the mask, so that OnPanelHideComplete closes only a
    // mask the panel opened itself.
    m_IsOpenedWithMask = DeveloperSwitch::IsOn();
    if (!m_IsOpenedWithMask) {
        CloseSelfPanel();
        return;
    }
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
}

void ToolsPanel::OnClickClose() { HideSelfWithAnim(); }

void ToolsPanel::OnPanelHideComplete() {
    CloseSelfPanel();
    if (m_IsOpenedWithMask) CloseDependPanel(Halvern::EngineUI::MaskPanel);
    m_IsOpenedWithMask = false;
}

// --- the cells

void ToolsPanel::AddCell(Cell cell) {
    const bool isHero = cell.kind == CellKind::kFriend;
    Engine::GameObject* prefab = isHero ? m_friendsPrefab.Get() : m_PropPrefab.Get();
    Engine::Transform* root = m_TransItemsRoot.Get();
    // Leaving before anything is recorded keeps the two lists the same length.
    if (prefab == nullptr || root == nullptr) return;
    // The size before the push is the index the new cell will get. The click keeps this index and
    // not a pointer to the cell, because the vector moves its elements as it grows.
    const std::size_t index = m_Cells.size();
    Engine::GameObject* copy = Engine::Instantiate(*prefab, root);
    copy->SetName("Cell" + std::to_string(index));
    copy->SetActive(true);
    // The click goes through a Ref and tests it, so a click that comes after the panel is gone
    // does nothing.
    const Engine::Ref<ToolsPanel> self(this);
    Engine::Delegate<void()> action([self, index] {
        if (ToolsPanel* panel = self.Get()) panel->Act(index);
    });
    if (isHero) {
        if (auto* hero = copy->GetComponent<ViewFriendsPropItem>()) {
            hero->Init(cell.id, 1, this, "Lv.", 1);
            hero->AddClick(std::move(action));
        }
    } else if (auto* item = copy->GetComponent<ViewPropItem>()) {
        // The prefix goes before the count: a stage cell of 5 reads "pass more:5", an item cell
        // "x5000".
        const std::string_view prefix = cell.kind == CellKind::kPassStages ? "pass more:" : "x";
        // Only item cells show their own icon; the stage, guide and dungeon kinds hold other ids
        // or none, so they borrow item 101.
        item->Init(cell.kind == CellKind::kProp ? cell.id : kIconPropId, cell.count, this, prefix,
                   ViewPropItem::IconType::Normal, cell.label);
        item->AddClick(std::move(action));
    }
    m_Cells.push_back(std::move(cell));
    m_CellObjects.emplace_back(copy);
}

void ToolsPanel::CreateProps() {
    for (const TDPropConfig& row : TDPropConfigTable::dataList()) AddCell({CellKind::kProp, row.id(), 0, kPropCount, {}});
}

void ToolsPanel::CreateFreaks() {
    for (const TDFriendConfig& row : TDFriendConfigTable::dataList()) AddCell({CellKind::kFriend, row.iD(), 0, 1, {}});
}

int ToolsPanel::AllStagesCount() {
    const auto& rows = TDLevelConfigTable::dataList();
    // The test compares i before lowering it: with 3 rows the body sees indexes 2 and 1, never 0.
    // An empty table fails the first test, so the unsigned index is never used after wrapping.
    for (std::size_t i = rows.size(); i-- > 1;) {
        // Ids above the limit, such as 2000001, are passed over.
        if (rows[i].iD() <= kLastRealLevelId) return rows[i].iD();
    }
    return 0;
}

// The id found serves directly as the number of stages to pass.
void ToolsPanel::PassAllStages() { PassStage(AllStagesCount()); }

void ToolsPanel::PassStage(int count) { AddCell({CellKind::kPassStages, kIconPropId, 0, count, {}}); }

void ToolsPanel::FinishAllGuide() { AddCell({CellKind::kFinishGuides, kIconPropId, 0, 0, "finish all guide"}); }

void ToolsPanel::AddDungeonNum(int count) {
    // One cell per dungeon kind, labelled with the kind's first row (the table is grouped by kind).
    int lastSubId = 0;
    for (const TDDungeonConfig& row : TDDungeonConfigTable::dataList()) {
        // Rows with kinds 1, 1, 2 give two cells, one from the first row of each kind. The start
        // value 0 means that leading rows of kind 0 get no cell.
        if (row.subId() == lastSubId) continue;
        lastSubId = row.subId();
        // The row id is kept for the message, while subId is what Act looks the dungeon up by.
        AddCell({CellKind::kDungeonEntries, row.id(), row.subId(), count,
                 Engine::Format("dungeon:{0} ,add:{1}", row.subId(), count)});
    }
}

// --- the cheats

void ToolsPanel::Act(std::size_t index) {
    GameData* data = PlayerInfoMgr::data();
    // The save may not be loaded when a cell is clicked, and Act is public, so index and switch
    // are tested here as well.
    if (!DeveloperSwitch::IsOn() || index >= m_Cells.size() || data == nullptr) return;
    const Cell& cell = m_Cells[index];
    Halvern::FloatMessage& message = Halvern::FloatMessage::S();
    switch (cell.kind) {
        case CellKind::kProp: data->AddProp(cell.id, cell.count, true); break;
        case CellKind::kFriend: {
            // The row only supplies the name for the message; an id without a row shows an empty
            // name and is still added.
            const TDFriendConfig* row = TDFriendConfigTable::Find(cell.id);
            message.ShowMsg(Engine::Format("解锁伙伴成功,伙伴id:{0},伙伴名:{1},等级:{2}", cell.id,
                                           row ? std::string(row->friendName()) : std::string(), 1));
            data->friendsDatas.AddNewFriend(cell.id);
            break;
        }
        case CellKind::kPassStages:
            // The message tells the user to reload the level map screen, as the one for guides
            // below asks for a restart of the game.
            message.ShowMsg(Engine::Format("解锁{0}关成功，需要【重新加载地图界面】", cell.count));
            data->AddLevel(cell.count);
            break;
        case CellKind::kFinishGuides:
            GameBootHooks::Call(GameBootHooks::Get().finishAllGuides);
            message.ShowMsg("完成全部引导，需要【重新加载游戏】");
            break;
        case CellKind::kDungeonEntries:
            message.ShowMsg(Engine::Format("增加副本{0}次数,{1}次", cell.id, cell.count));
            // Daily entries are kept per dungeon kind, and a kind without data in the save is left
            // alone.
            if (DungeonData* dungeon = data->dungeonDatas.GetData(cell.subId)) dungeon->AddDailyNum(cell.count);
            break;
    }
}

}  // namespace Fenmark::Game
