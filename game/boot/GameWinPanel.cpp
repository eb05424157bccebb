/*
 * Shows the result of a won level and pays its rewards. OnPanelOpen stores the level row, stars,
 * health and dungeon id, then ShowGameReward grants and saves any star rewards not yet taken
 * before a single one is shown. What follows is display on timers: RevealRewardStep fills the
 * reward row from the two maps of granted and locked rewards, and RevealStarStep lights the stars
 * and finally shows the close button. A level with nothing new and three stored stars takes a
 * short path that pays the repeat reward at once. The buttons lead to the level map or into a
 * replay.
 */
#include "game/boot/GameWinPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/GameResultItem.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/meta/StaminaMgr.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDLevelConfigTable.h"

namespace Fenmark::Game {

namespace {
// Returns a pointer into the table row, or null for an empty reward so that callers test one
// thing. Any star other than 1 or 2 reads the third reward; callers pass 1 to 3.
const RewardMap* OnceReward(const TDLevelConfig& row, int star) {
    const RewardMap* map = star == 1 ? &row.dicOnceReward1() : star == 2 ? &row.dicOnceReward2() : &row.dicOnceReward3();
    return map->empty() ? nullptr : map;
}

void SetShown(Engine::GameObject* object, bool isShown) {
    if (object) object->SetActive(isShown);
}
}  // namespace

void GameWinPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GameWinPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &GameWinPanel::m_BtnClose)
        .Field("m_LstObjStar", &GameWinPanel::m_LstObjStar)
        .Field("m_LstStar", &GameWinPanel::m_LstStar)
        .Field("m_LstObjRewardStar", &GameWinPanel::m_LstObjRewardStar)
        .Field("m_LstRewardStar", &GameWinPanel::m_LstRewardStar)
        .Field("m_TxtTitle", &GameWinPanel::m_TxtTitle)
        .Field("m_ObjStarPnl", &GameWinPanel::m_ObjStarPnl)
        .Field("m_PnlRewardBg", &GameWinPanel::m_PnlRewardBg)
        .Field("m_TxtHp", &GameWinPanel::m_TxtHp)
        .Field("m_ObjItem", &GameWinPanel::m_ObjItem)
        .Field("m_BlankItem", &GameWinPanel::m_BlankItem)
        .Field("m_PnlReward", &GameWinPanel::m_PnlReward)
        .Field("m_PnlRewardNotStar", &GameWinPanel::m_PnlRewardNotStar)
        .Field("m_BtnAgain", &GameWinPanel::m_BtnAgain)
        .Field("m_TxtStamina", &GameWinPanel::m_TxtStamina);
}

void GameWinPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &GameWinPanel::OnClickClose);
    if (Engine::Button* again = m_BtnAgain.Get()) again->onClick.AddListener(this, &GameWinPanel::OnClickEnter);
    // Both objects are patterns to be copied, so they stay hidden themselves and each copy is
    // activated after it is made.
    SetShown(m_ObjItem.Get(), false);
    SetShown(m_BlankItem.Get(), false);
}

void GameWinPanel::OnPanelOpen(const Halvern::EventParam& args) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);  // the mask under the panel
    // Expected in order: level row, star count, health as a fraction, dungeon id. With fewer
    // values or no row the mask is open but the stored fields and the display stay as they were.
    if (args.size() < 4) return;
    const auto row = args[0].GetShared<const TDLevelConfig>();
    if (!row) return;
    // The shared handle ends with this method and the plain address stays, so the row must be kept
    // alive by its table for as long as the panel uses it.
    m_Config = row.get();
    m_StarCount = args[1].Get<int>(0);
    m_HpRate = args[2].Get<float>(0.f);
    m_dungeonID = args[3].Get<int>(-1);
    ShowGameReward();
}

void GameWinPanel::OnClose() {
    StopAllCoroutines();
    ClearRewardItems();
}

void GameWinPanel::ClearRewardItems() {
    for (Engine::Transform* parent : {m_PnlReward.Get(), m_PnlRewardNotStar.Get()}) {
        if (!parent) continue;
        // Walks backwards so that removing a child does not shift the ones still to visit. The two
        // patterns may sit under these parents and are spared, as later rewards are copied from
        // them.
        for (int i = parent->GetChildCount() - 1; i >= 0; --i) {
            Engine::GameObject* child = parent->GetChild(i)->GetGameObject();
            if (child != m_ObjItem.Get() && child != m_BlankItem.Get()) Engine::Object::Destroy(child);
        }
    }
    m_StarCofs.clear();
    m_StarUnlockCofs.clear();
}

void GameWinPanel::After(float seconds, void (GameWinPanel::*step)(int), int arg) {
    // The delayed call holds a reference it can test, not a bare this, so a step that comes due
    // after the panel is gone does nothing.
    const Engine::Ref<GameWinPanel> self(this);
    Halvern::CustomExtensions::CallWithDelay(
        *this,
        [self, step, arg] {
            if (GameWinPanel* panel = self.Get()) (panel->*step)(arg);
        },
        seconds);
}

void GameWinPanel::ShowGameReward() {
    StopAllCoroutines();
    ClearRewardItems();
    m_StarAppearInterval = 0.5f;
    // The cast cuts the fraction off: a rate of 0.756 shows as 75%, not 76%.
    if (Engine::Text* hp = m_TxtHp.Get()) hp->SetText(Engine::Format("HP: {0}%", static_cast<int>(m_HpRate * 100.f)));
    if (Engine::Text* stamina = m_TxtStamina.Get()) stamina->SetText(Engine::Format(" -{0}", m_Config->stamina()));
    if (Engine::Button* close = m_BtnClose.Get()) close->GetGameObject()->SetActive(false);
    for (const auto& list : {m_LstObjStar, m_LstObjRewardStar}) {
        for (const auto& slot : list) SetShown(slot.Get(), false);
    }
    GameData* data = PlayerInfoMgr::data();
    const int levelId = m_Config->iD();
    bool isNew = false;
    for (int s = 1; s <= m_StarCount; ++s) {
        // A false answer means this star brings nothing new. With star 1 taken earlier and a win
        // at 3 stars, only 2 and 3 enter m_StarCofs, and star 1 later shows as a blank place.
        if (!data || !data->GetLevelRewardByStar(levelId, s)) continue;
        // Set before the reward is looked up, so a star with an empty reward still gets its mark
        // saved.
        isNew = true;
        const RewardMap* reward = OnceReward(*m_Config, s);
        if (!reward) continue;
        m_StarCofs[s] = reward;
        // Granted with the mark: the reveal below only shows what the player already has.
        for (const auto& [propId, count] : *reward) (void)data->AddProp(propId, count, true);
    }
    // The marks and the grants are written together, so quitting now loses neither.
    if (isNew) (void)PlayerInfoMgr::Save(false);
    // Nothing new and all three stars stored: the repeat reward is granted while it is shown, and
    // the return skips the timed steps, so the star slots hidden above stay hidden.
    if (!isNew && data && data->GetLevelStar(levelId) == 3) {
        for (const auto& [propId, count] : m_Config->dicRepeatReward()) ShowReward(false, propId, count, true);
        ShowClose();
        return;
    }
    if (m_StarCount <= 2) {
        // Read after the marks above. With a count of 1, stars 2 and 3 are listed as locked if
        // they have rewards; without player data it is 0 and all three can be.
        const int taken = data ? data->GetLevelRewardCount(levelId) : 0;
        for (int s = 1; s <= 3; ++s) {
            if (s <= taken) continue;
            if (const RewardMap* reward = OnceReward(*m_Config, s)) m_StarUnlockCofs[s] = reward;
        }
    }
    // Stars 1, 2 and 3 are due after 0, 0.5 and 1 second.
    for (int s = 1; s <= 3; ++s) After(static_cast<float>(s - 1) * m_StarAppearInterval, &GameWinPanel::RevealRewardStep, s);
    const int steps = static_cast<int>(m_LstStar.size());
    // Runs one step past the last star on purpose: with three star images, steps 0 to 2 show them
    // and step 3, at 1.5 seconds, brings the close button. Without it the panel would end with
    // that button hidden.
    for (int i = 0; i <= steps; ++i) {
        After(static_cast<float>(i) * m_StarAppearInterval, &GameWinPanel::RevealStarStep, i);
    }
}

void GameWinPanel::RevealRewardStep(int star) {
    const auto granted = m_StarCofs.find(star);
    const auto locked = m_StarUnlockCofs.find(star);
    const RewardMap* reward = granted != m_StarCofs.end() ? granted->second
                              : locked != m_StarUnlockCofs.end() ? locked->second : nullptr;
    if (!reward) {
        // A blank copy holds the place of a star without a reward, so the rewards after it keep
        // their positions.
        if (Engine::GameObject* blank = m_BlankItem.Get(); blank && m_PnlReward) {
            if (Engine::GameObject* place = Engine::Instantiator::Instantiate(*blank, m_PnlReward.Get())) place->SetActive(true);
        }
        return;
    }
    const bool isLocked = granted == m_StarCofs.end();
    const Engine::Ref<GameWinPanel> self(this);
    // The reward pointer leads into the level row, not into the maps, so clearing the maps before
    // this runs does not invalidate it.
    Halvern::CustomExtensions::CallWithDelay(
        *this,
        [self, reward, isLocked] {
            GameWinPanel* panel = self.Get();
            if (!panel) return;
            for (const auto& [propId, count] : *reward) {
                if (isLocked) {
                    panel->ShowUnlockReward(true, propId, count);
                } else {
                    panel->ShowReward(true, propId, count, false);  // granted when it was marked taken
                }
            }
        },
        kRewardShowDelay);
}

void GameWinPanel::RevealStarStep(int index) {
    const auto count = static_cast<int>(m_LstStar.size());
    if (index >= count) {
        ShowClose();
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    if (i < m_LstObjStar.size()) SetShown(m_LstObjStar[i].Get(), true);
    if (i < m_LstObjRewardStar.size()) SetShown(m_LstObjRewardStar[i].Get(), true);
    // The index counts from 0: with two stars, 0 and 1 are lit and 2 shows its slot with the star
    // image off.
    const bool isEarned = index < m_StarCount;
    if (Engine::Image* star = m_LstStar[i].Get()) star->GetGameObject()->SetActive(isEarned);
    if (i < m_LstRewardStar.size()) {
        if (Engine::Image* star = m_LstRewardStar[i].Get()) star->GetGameObject()->SetActive(isEarned);
    }
}

void GameWinPanel::ShowReward(bool isStarReward, int propId, int count, bool grant) {
    Engine::Transform* parent = isStarReward ? m_PnlReward.Get() : m_PnlRewardNotStar.Get();
    Engine::GameObject* source = m_ObjItem.Get();
    if (parent && source) {
        if (Engine::GameObject* item = Engine::Instantiator::Instantiate(*source, parent)) {
            item->SetActive(true);
            if (auto* view = item->GetComponent<GameResultItem>()) view->Init(propId, count, this);
        }
    }
    // Apart from the display above, so a missing parent or pattern costs the player the picture,
    // not the prop. The timed reveal passes false, since granting there would pay twice.
    if (grant) {
        if (GameData* data = PlayerInfoMgr::data()) (void)data->AddProp(propId, count, true);
    }
}

// The locked twin of ShowReward: it shows what a better result would bring and leaves the player's
// data alone.
void GameWinPanel::ShowUnlockReward(bool isStarReward, int propId, int count) {
    Engine::Transform* parent = isStarReward ? m_PnlReward.Get() : m_PnlRewardNotStar.Get();
    Engine::GameObject* source = m_ObjItem.Get();
    if (!parent || !source) return;
    if (Engine::GameObject* item = Engine::Instantiator::Instantiate(*source, parent)) {
        item->SetActive(true);
        if (auto* view = item->GetComponent<GameResultItem>()) view->InitUnlock(propId, count, this);
    }
}

void GameWinPanel::ShowClose() {
    if (Engine::Button* close = m_BtnClose.Get()) close->GetGameObject()->SetActive(true);
    // The panels' watchers (the tutorial's node triggers hear every pass of the panel stack)
    // look again: the button came after the panel.
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->SetPanelSortingOrderDirty();
}

bool GameWinPanel::isCloseShown() const {
    const Engine::Button* close = m_BtnClose.Get();
    // Asks for the button's own flag, so the answer does not depend on whether the panel above it
    // is active.
    return close && close->GetGameObject()->IsActiveSelf();
}

void GameWinPanel::OnClickClose() {
    if (SceneLogicMgr* flow = SceneLogicMgr::S()) flow->ChangeScene(SceneEnum::LevelMap, false);
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) {
        ui->ClosePanelAsUIID(UIID::GamingPanel);
        ui->ClosePanelAsUIID(UIID::TopBarPanel);
    }
    CloseSelfPanel();
}

void GameWinPanel::OnClickEnter() {
    if (!m_Config) return;
    // The panel opens with -1 when the dungeon id is not an integer, so a plain level skips the
    // event and goes straight to the stamina cost.
    if (m_dungeonID > 0) {
        Halvern::EventSystem::S().Send(EventID::OnEnterDungeon, Halvern::EventParam{m_dungeonID});
        if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->ClosePanelAsUIID(UIID::ChooseDungeonPanel);
    }
    // As the level entry spends it: a spend below zero is refused whole and the replay goes on.
    StaminaMgr::S().AddStamina(-m_Config->stamina(), false);
    if (SceneLogicMgr* flow = SceneLogicMgr::S()) {
        // Sends the same level and dungeon ids back to the battle scene, which makes this a replay
        // and not the next level.
        flow->ChangeScene(SceneEnum::Gaming, false, Halvern::EventParam{m_Config->iD(), m_dungeonID});
    }
    CloseSelfPanel();
}

}  // namespace Fenmark::Game
