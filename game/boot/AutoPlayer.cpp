#include "game/boot/AutoPlayer.h"

#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UIAnimatedElement.h"
#include "engine/ui/Button.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/UIMgr.h"
#include "game/battle/BattleBase.h"
#include "game/battle/BattleFSMCompo.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/GamingPanel.h"
#include "game/board/SceneGameCtrller.h"
#include "game/board/kit/TileEntity.h"
#include "game/boot/BotGuideHooks.h"
#include "game/boot/BotTouch.h"
#include "game/boot/GameLosePanel.h"
#include "game/boot/GameWinPanel.h"
#include "game/boot/MainPanel.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/boot/StoryPanel.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/meta/EnterLevelPanel.h"
#include "game/meta/MoneyBoxPanel.h"
#include "game/roles/FriendBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleFSMCompo.h"
#include "game/tables/TDLevelConfigTable.h"
#include "game/ui/PressAndHoldButton.h"


namespace Fenmark::Game {

namespace {
constexpr int kPhaseFrameLimit = 60 * 60;  // a screen that does not come within a minute of frames
constexpr int kSettleFrames = 20;          // a screen's entrance plays before the bot acts
constexpr int kGuideLookFrames = 30;       // the tutorial's ask (its hand, its words) is looked at first
constexpr int kGuideRetryFrames = 120;     // an ask still there this long after the act is acted on again
constexpr float kBoardReach = 0.25f;       // a board ask names the position of its block's cell
constexpr int kGuideTries = 5;             // an ask still there after this many acts is left alone,
constexpr int kGuideAskFrames = 64 * 20;   // and one the bot could not act on for twenty seconds

template <class T>
T* OpenPanel(UIID id) {
    Halvern::UIMgr* ui = Halvern::UIMgr::S();
    Halvern::AbstractPanel* panel = ui ? ui->FindPanel(id) : nullptr;
    return panel && panel->hasOpen() ? dynamic_cast<T*>(panel) : nullptr;
}

using BotTouch::IsPanelOpen;

using BotTouch::ScreenCentre;

// Where a tap on a pointed node lands: the node's own button, else its first shown button
// (a map button's node holds its art and its button apart), else the node.
Engine::Transform* TapTargetOf(Engine::Transform* node) {
    Engine::GameObject* object = node->GetGameObject();
    if (object->GetComponent<Engine::Button>()) return node;
    if (Engine::Button* button = object->GetComponentInChildren<Engine::Button>()) return button->GetTransform();
    return node;
}

// Whether a press on the node's button would count now.
bool IsPressable(const Engine::Transform& node) {
    const Engine::GameObject* object = node.GetGameObject();
    if (const Engine::Button* button = object->GetComponent<Engine::Button>()) return button->IsInteractable();
    if (const PressAndHoldButton* hold = object->GetComponent<PressAndHoldButton>()) return hold->interactable;
    return true;
}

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
        case Phase::kHome: return IsPanelOpen(UIID::MainPanel);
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
    m_IsTutorial = BotGuideHooks::IsTutorialRunning();
    if (TickGuide()) return;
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
    // A level that is not there is refused as soon as the tables are read, before a tutorial
    // the bot would otherwise follow first.
    if (!TDLevelConfigTable::dataList().empty() && !TDLevelConfigTable::GetData(m_LevelId)) {
        Fail(Engine::Format("there is no level {0}", m_LevelId));
        return;
    }
    if (IsSceneIdle(SceneEnum::Gaming)) {
        // A fight already entered (by the player, or from the intro story's last page): played.
        EnterRunningFight();
        return;
    }
    if (TickStory()) return;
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
    // While the tutorial runs its story or its forced Play leads on.
    if (!home || m_PhaseFrames < kSettleFrames || m_IsTutorial) return;
    if (!TDLevelConfigTable::GetData(m_LevelId)) {
        Fail(Engine::Format("there is no level {0}", m_LevelId));
        return;
    }
    home->OnClickStart();  // the home screen's start button
    Enter(Phase::kLevelMap);
}

void AutoPlayer::TickLevelMap() {
    if (IsSceneIdle(SceneEnum::Gaming)) {
        EnterRunningFight();  // the tutorial's next level, entered through its pointed buttons
        return;
    }
    if (!IsSceneIdle(SceneEnum::LevelMap) || m_PhaseFrames < kSettleFrames || m_IsTutorial) return;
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
    if (m_FightStart < 0.f) {
        m_FightStart = Engine::Time::GetTime();
        // The level the fight is of (the tutorial's fights are its own).
        if (const TDLevelConfig* level = battle->levelConfig()) m_LevelId = level->iD();
    }
    if (Engine::Time::GetTime() - m_FightStart > kMaxFightSeconds) {
        m_Result = {false, 0, m_Result.turns, Engine::Time::GetTime() - m_FightStart};
        Fail(Engine::Format("level {0}: the fight did not end within {1} s of game time", m_LevelId, kMaxFightSeconds));
        return;
    }
    // The banner's mask takes the touches while it plays, as it does a player's.
    if (IsPanelOpen(UIID::BattleHintPanel) || IsPanelOpen(UIID::GamePausePanel)) return;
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
    // The tutorial shows the player a charged skill itself.
    if (m_HasCastThisTurn || m_IsTutorial) return false;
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
    if (IsSceneIdle(SceneEnum::Gaming) && m_IsBackOnMap) {
        EnterRunningFight();  // the tutorial led from the map into its next level
        return;
    }
    if (IsSceneIdle(SceneEnum::LevelMap)) {
        if (!m_IsBackOnMap) {
            m_IsBackOnMap = true;
            m_PhaseFrames = 0;  // the tips of a loss open with the map
        }
        if (m_PhaseFrames < kSettleFrames) return;
        if (m_IsTutorial) {
            m_PhaseFrames = 0;  // the tutorial goes on over the map; the bot follows it
            return;
        }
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
    if (win && m_IsTutorial) return;  // the tutorial has the won fight's panel closed
    if (win) win->OnClickClose();
    if (lose) lose->OnClickClose();
    m_HasAsked = win || lose;
}

void AutoPlayer::EnterRunningFight() {
    m_Result = {};
    m_FightStart = -1.f;
    m_ResultShownFrames = -1;
    m_IsBackOnMap = false;
    m_HasCastThisTurn = false;
    Enter(Phase::kBattle);
}

bool AutoPlayer::TickStory() {
    StoryPanel* story = OpenPanel<StoryPanel>(UIID::StoryPanel);
    if (!story) {
        m_StoryLookFrames = 0;
        return false;
    }
    m_PhaseFrames = 0;  // a player reads the story at their own pace
    if (++m_StoryLookFrames < kGuideLookFrames) return true;
    // The shown page's next button, as a player taps it (the first page lies on top).
    for (const char* page : {"Pages/StoryPanel_FirstEnter1", "Pages/StoryPanel_FirstEnter2", "Pages/StoryPanel_FirstEnter3"}) {
        Engine::Transform* pageNode = story->GetGameObject()->GetTransform()->Find(page);
        const Engine::UIAnimatedElement* shown = pageNode ? pageNode->GetGameObject()->GetComponent<Engine::UIAnimatedElement>() : nullptr;
        if (!shown || shown->GetState() != Engine::UIAnimatedElement::State::kVisible) continue;
        Engine::Vector2 centre;
        if (ScreenCentre(pageNode->Find("Next"), centre)) TapAt(centre);
        m_StoryLookFrames = 0;
        break;
    }
    return true;
}

void AutoPlayer::TapAt(Engine::Vector2 screenPosition) {
    BotTouch::Press(screenPosition);
    m_PointerAt = screenPosition;
    m_HasPointerDown = true;
}

bool AutoPlayer::TouchBoardAt(Engine::Vector3 worldPosition) {
    SceneGameCtrller* board = Engine::Object::FindObjectOfType<SceneGameCtrller>();
    // The banner's mask and the pause take a player's touches.
    if (IsPanelOpen(UIID::BattleHintPanel) || IsPanelOpen(UIID::GamePausePanel)) return false;
    if (!board || !board->isGameStarted() || board->isGameLocked() || board->isTouchLocked() || board->isWaitingDestroy() ||
        board->busyCount() > 0) {
        return false;
    }
    Engine::GameObject* nearest = nullptr;
    float nearestDistance = kBoardReach;
    for (Tessan::Game::Common::TileEntity* tile : Engine::Object::FindObjectsOfType<Tessan::Game::Common::TileEntity>()) {
        Engine::GameObject* object = tile->GetGameObject();
        if (!object->IsActiveInHierarchy()) continue;
        const float distance = (object->GetTransform()->GetPosition() - worldPosition).Magnitude();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = object;
        }
    }
    if (!nearest) return false;
    board->TouchStart(nearest);
    board->TouchUp(nearest);
    ++m_Result.turns;
    m_HasCastThisTurn = false;
    return true;
}

bool AutoPlayer::TickGuide() {
    if (m_HasPointerDown) {
        // The tap's release, a frame after its press, where the press went.
        BotTouch::Release(m_PointerAt);
        m_HasPointerDown = false;
        return true;
    }
    const BotGuideAct act = BotGuideHooks::CurrentAct();
    Engine::Transform* node = act.kind == BotGuideAct::Kind::kTapNode ? act.node.Get() : nullptr;
    const bool isBoard = act.kind == BotGuideAct::Kind::kTouchBoard;
    if (!node && !isBoard) {
        m_GuideNode = nullptr;
        m_GuideLookFrames = 0;
        m_GuideWaitFrames = 0;
        return false;
    }
    const bool isNewAsk = node != m_GuideNode || (isBoard && (act.boardPosition - m_GuideBoard).Magnitude() > kBoardReach);
    if (isNewAsk) {
        m_GuideNode = node;
        m_GuideBoard = act.boardPosition;
        m_GuideLookFrames = 0;
        m_GuideWaitFrames = 0;
        m_GuideTries = 0;
        m_GuideAskFrames = 0;
    }
    // An ask the bot's acts do not answer (its step waits for something else), or one it
    // cannot act on (a button that stays off): the bot plays on.
    if (m_GuideTries >= kGuideTries || ++m_GuideAskFrames > kGuideAskFrames) return false;
    m_PhaseFrames = 0;  // the tutorial holds the screen; it is not stuck
    if (m_GuideWaitFrames > 0) {
        --m_GuideWaitFrames;
        return true;
    }
    if (++m_GuideLookFrames < kGuideLookFrames) return true;
    if (isBoard) {
        if (!TouchBoardAt(act.boardPosition)) return true;  // the board takes no touch yet
    } else {
        Engine::Transform* target = TapTargetOf(node);
        Engine::Vector2 centre;
        // A button that takes no press now (a skill while the heroes act) is waited for.
        if (!IsPressable(*target) || !ScreenCentre(target, centre)) return true;
        TapAt(centre);
    }
    m_GuideWaitFrames = kGuideRetryFrames;
    ++m_GuideTries;
    return true;
}

}  // namespace Fenmark::Game
