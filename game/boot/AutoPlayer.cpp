#include "game/boot/AutoPlayer.h"

#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/UIMgr.h"
#include "game/battle/BattleBase.h"
#include "game/battle/BattleFSMCompo.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/GamingPanel.h"
#include "game/board/SceneGameCtrller.h"
#include "game/boot/GameLosePanel.h"
#include "game/boot/GameWinPanel.h"
#include "game/boot/MainPanel.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/meta/EnterLevelPanel.h"
#include "game/meta/MoneyBoxPanel.h"
#include "game/roles/FriendBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleFSMCompo.h"
#include "game/tables/TDLevelConfigTable.h"

namespace Fenmark::Game {

namespace {
constexpr int kPhaseFrameLimit = 60 * 60;  // a screen that does not come within a minute of frames
constexpr int kSettleFrames = 20;          // a screen's entrance plays before the bot acts

template <class T>
T* OpenPanel(UIID id) {
    Halvern::UIMgr* ui = Halvern::UIMgr::S();
    Halvern::AbstractPanel* panel = ui ? ui->FindPanel(id) : nullptr;
    return panel && panel->hasOpen() ? dynamic_cast<T*>(panel) : nullptr;
}

bool IsOpen(UIID id) { return OpenPanel<Halvern::AbstractPanel>(id) != nullptr; }

bool IsSceneIdle(SceneEnum scene) {
    const SceneLogicMgr* flow = SceneLogicMgr::S();
    return flow && !flow->isLoading() && flow->CurSceneEnum() == scene;
}
}  // namespace

AutoPlayer::AutoPlayer(int levelId) : m_LevelId(levelId) {}

const char* AutoPlayer::PhaseName(Phase phase) {
    switch (phase) {
        case Phase::kHome: return "home";
        case Phase::kLevelMap: return "levelmap";
        case Phase::kBattle: return "battle";
        case Phase::kResult: return "result";
        case Phase::kDone: return "done";
        case Phase::kFailed: return "failed";
    }
    return "";
}

std::string AutoPlayer::Summary() const {
    return Engine::Format("level {0}: {1}, {2} stars, {3} turns, {4:F1} s game time", m_LevelId,
                          m_Result.isWin ? "win" : "loss", m_Result.stars, m_Result.turns, m_Result.gameSeconds);
}

bool AutoPlayer::isScreenShown() const {
    switch (m_Phase) {
        case Phase::kHome: return IsOpen(UIID::MainPanel);
        case Phase::kLevelMap: return m_EntryShownFrames >= 0;
        case Phase::kBattle: {
            const BattleMgr* battle = BattleMgr::Find();
            return m_FightStart >= 0.f && battle && !battle->isBattleEnd();
        }
        case Phase::kResult: return isResultShown();
        default: return false;
    }
}

void AutoPlayer::Enter(Phase phase) {
    m_Phase = phase;
    m_PhaseFrames = 0;
    m_HasAsked = false;
    m_HasEnteredPhase = true;
}

void AutoPlayer::Fail(std::string problem) {
    m_Problem = std::move(problem);
    m_Phase = Phase::kFailed;
}

void AutoPlayer::Tick() {
    if (isFinished()) return;
    m_HasEnteredPhase = false;
    if (++m_PhaseFrames > kPhaseFrameLimit && m_Phase != Phase::kBattle) {
        Fail(Engine::Format("the {0} screen did not move on", PhaseName(m_Phase)));
        return;
    }
    if ((m_Phase == Phase::kBattle || m_Phase == Phase::kResult) && TickCoinBox()) return;
    switch (m_Phase) {
        case Phase::kHome: TickHome(); break;
        case Phase::kLevelMap: TickLevelMap(); break;
        case Phase::kBattle: TickBattle(); break;
        case Phase::kResult: TickResult(); break;
        default: break;
    }
}

void AutoPlayer::TickHome() {
    if (IsSceneIdle(SceneEnum::Gaming)) {
        // A bot that starts in a fight the player entered plays it.
        Enter(Phase::kBattle);
        return;
    }
    if (IsSceneIdle(SceneEnum::LevelMap)) {
        // A bot that starts where the last one ended goes on from the level map.
        if (!TDLevelConfigTable::GetData(m_LevelId)) {
            Fail(Engine::Format("there is no level {0}", m_LevelId));
            return;
        }
        Enter(Phase::kLevelMap);
        return;
    }
    MainPanel* home = OpenPanel<MainPanel>(UIID::MainPanel);
    if (!home || m_PhaseFrames < kSettleFrames) return;
    if (!TDLevelConfigTable::GetData(m_LevelId)) {
        Fail(Engine::Format("there is no level {0}", m_LevelId));
        return;
    }
    home->OnClickStart();  // the home screen's start button
    Enter(Phase::kLevelMap);
}

void AutoPlayer::TickLevelMap() {
    if (!IsSceneIdle(SceneEnum::LevelMap) || m_PhaseFrames < kSettleFrames) return;
    if (!m_HasAsked) {
        // As a level button of the chapter map opens it.
        if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) {
            ui->OpenTopPanel(UIID::EnterLevelPanel, nullptr, Halvern::EventParam{Engine::Value(m_LevelId)});
        }
        m_HasAsked = true;
        return;
    }
    EnterLevelPanel* entry = OpenPanel<EnterLevelPanel>(UIID::EnterLevelPanel);
    if (!entry) return;
    if (++m_EntryShownFrames < kSettleFrames) return;  // its entrance plays first
    entry->OnClickEnter();
    Enter(Phase::kBattle);
}

void AutoPlayer::TickBattle() {
    BattleMgr* battle = BattleMgr::Find();
    if (!IsSceneIdle(SceneEnum::Gaming) || !battle || !battle->CurBattle()) return;
    if (battle->isBattleEnd()) {
        const BattleMgr::Outcome& outcome = battle->outcome();
        m_Result.isWin = outcome.isWin;
        m_Result.stars = outcome.isWin ? outcome.stars : 0;
        m_Result.gameSeconds = m_FightStart < 0.f ? 0.f : Engine::Time::GetTime() - m_FightStart;
        Enter(Phase::kResult);
        return;
    }
    if (battle->CurBattle()->fsm()->curState() != BattleStateEnum::Fighting) return;
    if (m_FightStart < 0.f) m_FightStart = Engine::Time::GetTime();
    if (Engine::Time::GetTime() - m_FightStart > kMaxFightSeconds) {
        m_Result = {false, 0, m_Result.turns, Engine::Time::GetTime() - m_FightStart};
        Fail(Engine::Format("level {0}: the fight did not end within {1} s of game time", m_LevelId, kMaxFightSeconds));
        return;
    }
    // The banner's mask takes the touches while it plays, as it does a player's.
    if (IsOpen(UIID::BattleHintPanel) || IsOpen(UIID::GamePausePanel)) return;
    if (!TryCastSkill()) (void)TryClearGroup();
}

bool AutoPlayer::TickCoinBox() {
    MoneyBoxPanel* box = OpenPanel<MoneyBoxPanel>(UIID::MoneyBoxPanel);
    if (box == nullptr) {
        m_BoxShownFrames = -1;
        return false;
    }
    // The popup covers the board as it does a player's; collected once it has been looked at.
    if (++m_BoxShownFrames >= kResultLookFrames) {
        box->OnClickGetReward();
        m_BoxShownFrames = -1;
    }
    return true;
}

bool AutoPlayer::TryCastSkill() {
    if (m_HasCastThisTurn) return false;
    SceneGameCtrller* board = Engine::Object::FindObjectOfType<SceneGameCtrller>();
    BattleMgr* battle = BattleMgr::Find();
    if (!board || !battle || board->isGameLocked()) return false;
    for (const std::shared_ptr<FriendBase>& hero : battle->friends()) {
        const RoleData* data = hero ? hero->baseData() : nullptr;
        if (!data || data->hp() <= 0 || !data->IsSkillCastBaseSatisfy()) continue;
        const RoleFSMCompo* fsm = hero->GetComponent<RoleFSMCompo>();
        if (fsm && fsm->roleState() != RoleStateEnum::Idle) continue;
        m_HasCastThisTurn = true;
        GamingPanel::CastHeroSkill(hero->entityID());
        return true;
    }
    return false;
}

bool AutoPlayer::TryClearGroup() {
    SceneGameCtrller* board = Engine::Object::FindObjectOfType<SceneGameCtrller>();
    if (!board || !board->isGameStarted() || board->isGameLocked() || board->isTouchLocked() || board->isWaitingDestroy() ||
        board->busyCount() > 0) {
        return false;
    }
    SceneGameCtrller::TileList group;
    if (!board->FindRandomMatch(group)) return false;
    for (const Engine::Ref<Engine::GameObject>& member : group) {
        Engine::GameObject* block = member.Get();
        if (!block) continue;
        board->TouchStart(block);
        if (board->blockToDestroy().empty()) continue;  // an iced member takes no touch
        board->TouchUp(block);
        ++m_Result.turns;
        m_HasCastThisTurn = false;
        return true;
    }
    return false;
}

void AutoPlayer::TickResult() {
    if (IsSceneIdle(SceneEnum::LevelMap)) {
        if (!m_IsBackOnMap) {
            m_IsBackOnMap = true;
            m_PhaseFrames = 0;  // the tips of a loss open with the map
        }
        if (m_PhaseFrames < kSettleFrames) return;
        if (auto* tips = OpenPanel<GameLoseTipsPanel>(UIID::GameLoseTipsPanel)) tips->OnClickClose();
        m_Phase = Phase::kDone;
        return;
    }
    if (m_HasAsked) return;
    GameWinPanel* win = OpenPanel<GameWinPanel>(UIID::GameWinPanel);
    GameLosePanel* lose = win ? nullptr : OpenPanel<GameLosePanel>(UIID::GameLosePanel);
    if (m_ResultShownFrames < 0) {
        // The win's stars and rewards are revealed before its close button shows; the loss's
        // box comes a second after the panel opens.
        if ((win && win->isCloseShown()) || (lose && lose->isBoxShown())) m_ResultShownFrames = 0;
        return;
    }
    if (++m_ResultShownFrames < kResultLookFrames) return;
    if (win) win->OnClickClose();
    if (lose) lose->OnClickClose();
    m_HasAsked = win || lose;
}

}  // namespace Fenmark::Game
