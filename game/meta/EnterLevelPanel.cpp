/*
 * Turns a level row and the player's progress into the entry panel and starts the battle from it.
 * Opening stores the two ids and calls UpdateUI, which keeps the row in m_config and builds the
 * monster and reward cells as copies of two patterns. RewardsToShow works from its arguments
 * alone, so it needs no open panel. Entering uses the stored ids and row, so UpdateUI must have
 * found a row first; closing destroys the cells.
 */
#include "game/meta/EnterLevelPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/meta/EnterLevelBossItem.h"
#include "game/meta/EnterLevelItem.h"
#include "game/meta/LevelFlow.h"
#include "game/meta/StaminaMgr.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDLevelConfigTable.h"

#include <string>

namespace Fenmark::Game {

void EnterLevelPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<EnterLevelPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &EnterLevelPanel::m_BtnClose)
        .Field("m_BtnEnter", &EnterLevelPanel::m_BtnEnter)
        .Field("m_ObjItem", &EnterLevelPanel::m_ObjItem)
        .Field("m_PnlReward", &EnterLevelPanel::m_PnlReward)
        .Field("m_TxtTitle", &EnterLevelPanel::m_TxtTitle)
        .Field("m_TxtStamina", &EnterLevelPanel::m_TxtStamina)
        .Field("m_TxtTips", &EnterLevelPanel::m_TxtTips)
        .Field("m_ObjBoss", &EnterLevelPanel::m_ObjBoss)
        .Field("m_PnlBoss", &EnterLevelPanel::m_PnlBoss);
}

// The newest level is tested before the stars, so it shows its once-rewards whatever its star
// count. With 2 stars just the third map is added; with 0 or 1 the second goes in front of it. On
// a level with 3 stars and 2 repeat rewards, one random cell is added and further ones are left
// out; with 3 or more repeat rewards there is none.
std::vector<EnterLevelPanel::RewardCell> EnterLevelPanel::RewardsToShow(const TDLevelConfig& level,
                                                                       int currentLevel, int stars) {
    std::vector<RewardCell> cells;
    // The cap counts the cells of all maps together: maps of 2, 2 and 2 rewards give five cells,
    // and the last map loses its second one.
    const auto addAll = [&cells](const RewardMap& rewards) {
        for (const auto& [item, count] : rewards) {
            if (static_cast<int>(cells.size()) >= kMaxRewardItems) return;
            cells.push_back({item, count, false});
        }
    };
    if (level.iD() == currentLevel) {
        addAll(level.dicOnceReward1());
        addAll(level.dicOnceReward2());
        addAll(level.dicOnceReward3());
    } else if (stars < 3) {
        if (stars <= 1) addAll(level.dicOnceReward2());
        addAll(level.dicOnceReward3());
    } else {
        addAll(level.dicRepeatReward());
        for (const TDLevelConfig::RandomReward& random : level.dicRandomReward()) {
            if (static_cast<int>(cells.size()) >= kMaxWithRandom) break;
            cells.push_back({random.itemId, random.count, true});
        }
    }
    return cells;
}

void EnterLevelPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &EnterLevelPanel::OnClickClose);
    if (Engine::Button* enter = m_BtnEnter.Get()) enter->onClick.AddListener(this, &EnterLevelPanel::OnClickEnter);
}

// Both ids are reset first, so a missing or unreadable argument leaves -1 rather than the id of an
// earlier opening.
void EnterLevelPanel::OnPanelOpen(const Halvern::EventParam& args) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    m_levelID = -1;
    m_dungeonID = -1;
    int value = 0;
    if (!args.empty() && args[0].TryGet(value)) m_levelID = value;
    if (args.size() > 1 && args[1].TryGet(value)) m_dungeonID = value;
    UpdateUI();
}

void EnterLevelPanel::ClearItems() {
    for (const auto& item : m_lstItem) {
        if (EnterLevelItem* cell = item.Get()) Engine::Object::Destroy(cell->GetGameObject());
    }
    for (const auto& item : m_lstBoss) {
        if (EnterLevelBossItem* cell = item.Get()) Engine::Object::Destroy(cell->GetGameObject());
    }
    m_lstItem.clear();
    m_lstBoss.clear();
}

// Clearing comes first so that a repeated call replaces the cells instead of adding a second set.
// A level id without a row closes the panel with a message and leaves m_config null, which
// OnClickEnter checks.
void EnterLevelPanel::UpdateUI() {
    ClearItems();
    m_config = TDLevelConfigTable::GetData(m_levelID);
    if (m_config == nullptr) {
        CloseSelfPanel();
        GameData::ShowMessage("Level Error!");
        return;
    }
    if (Engine::Text* title = m_TxtTitle.Get()) title->SetText(std::string(m_config->levelName()));
    if (Engine::Text* tips = m_TxtTips.Get()) tips->SetText(std::string(m_config->tips()));
    if (Engine::Text* cost = m_TxtStamina.Get()) cost->SetText(Engine::Format(" -{0}", m_config->stamina()));
    if (Engine::Button* enter = m_BtnEnter.Get()) enter->SetInteractable(true);

    if (Engine::GameObject* pattern = m_ObjBoss.Get(); pattern != nullptr && m_PnlBoss.Get() != nullptr) {
        for (int monsterId : m_config->lstShowMonster()) {
            // The copy starts inactive like its pattern, so it is switched on before its cell is
            // filled.
            Engine::GameObject* copy = Engine::Instantiate(*pattern, m_PnlBoss.Get());
            copy->SetActive(true);
            EnterLevelBossItem* cell = copy->GetComponent<EnterLevelBossItem>();
            if (cell == nullptr) continue;
            cell->Init(monsterId, this);
            m_lstBoss.emplace_back(cell);
        }
    }
    // Without player data the panel assumes level 1 and no stars: level 1 then draws on all three
    // once-rewards, other levels on the second and third.
    GameData* data = PlayerInfoMgr::data();
    const int currentLevel = data ? data->currentLevel : 1;
    const int stars = data ? data->GetLevelStar(m_levelID) : 0;
    if (Engine::GameObject* pattern = m_ObjItem.Get(); pattern != nullptr && m_PnlReward.Get() != nullptr) {
        for (const RewardCell& reward : RewardsToShow(*m_config, currentLevel, stars)) {
            Engine::GameObject* copy = Engine::Instantiate(*pattern, m_PnlReward.Get());
            copy->SetActive(true);
            EnterLevelItem* cell = copy->GetComponent<EnterLevelItem>();
            if (cell == nullptr) continue;
            cell->Init({reward.itemId, reward.count}, this, reward.isRandom);
            m_lstItem.emplace_back(cell);
        }
    }
}

void EnterLevelPanel::OnClickEnter() {
    if (m_config == nullptr) return;
    // A level of the map has -1 here and skips both the dungeon event and the closing of the
    // dungeon list.
    if (m_dungeonID > 0) {
        Halvern::EventSystem::S().Send(EventID::OnEnterDungeon, {Engine::Value(m_dungeonID)});
        if (Halvern::UIMgr* uiMgr = Halvern::UIMgr::S()) uiMgr->ClosePanelAsUIID(UIID::ChooseDungeonPanel);
    }
    // Entering is not gated by stamina: a spend beyond the balance changes nothing.
    StaminaMgr::S().AddStamina(-m_config->stamina(), false, 0);
    LevelFlow::StartLevel(m_levelID, m_dungeonID);
    CloseSelfPanel();
}

void EnterLevelPanel::OnClickClose() { CloseSelfPanel(); }

// The closing is announced through OnPanelClose, which carries this panel's UIID and goes out
// after the cells are cleared.
void EnterLevelPanel::OnClose() {
    ClearItems();
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
    Halvern::EventSystem::S().Send(EventID::OnPanelClose, {Engine::Value(UIID::EnterLevelPanel)});
}

}  // namespace Fenmark::Game
