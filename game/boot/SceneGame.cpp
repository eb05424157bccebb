/*
 * Runs one visit to the battle scene, from the level's table row to the clean-up on leaving.
 * Loading only prepares things: it picks the level, finds the board, registers the event handlers
 * and opens the HUD. The HUD's ready event then starts the board and the battle, so the fight does
 * not begin inside the load itself. During play the handlers pass locks, skill items and guide
 * moves from the event bus to the board, and a finished cast comes back as another event. The
 * object is reused, so loading and cleaning must reset the per-visit state between them.
 */
#include "game/boot/SceneGame.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/effects/EffectPool.h"
#include "engine/scene/Object.h"
#include "framework/core/EventSystem.h"
#include "framework/core/ServiceHooks.h"
#include "framework/ui/UIMgr.h"
#include "framework/core/CustomExtensions.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/Bullet.h"
#include "game/battle/EffectControl.h"
#include "game/battle/GameCamMgr.h"
#include "game/board/InputMgr.h"
#include "game/board/SceneGameCtrller.h"
#include "game/boot/ISceneCtrller.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/roles/EntityMgr.h"
#include "game/roles/FriendBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDLevelConfigTable.h"

namespace Fenmark::Game {

SceneGame::SceneGame() = default;

SceneGame::~SceneGame() {
    // Covers destruction in the middle of a visit, when OnSceneClean has not run and the bus still
    // holds handlers bound to this object.
    if (m_IsListening) {
        ForEachListener([](EventID id, const Halvern::OnEvent& l) { Halvern::EventSystem::S().UnRegister(id, l); });
    }
}

// Registering and unregistering both walk this one list, so an event added here is covered in both
// directions. Each walk builds its handlers anew from this object and the method.
template <class F>
void SceneGame::ForEachListener(F&& apply) {
    using Halvern::OnEvent;
    apply(EventID::OnCtrlLockChange, OnEvent(this, &SceneGame::OnCtrlLockChange));
    apply(EventID::OnSkillCasted, OnEvent(this, &SceneGame::OnSkillCasted));
    apply(EventID::OnGameUIReady, OnEvent(this, &SceneGame::OnGameUIReady));
    apply(EventID::OnSkillGenItem, OnEvent(this, &SceneGame::OnSkillGenItem));
    apply(EventID::DoGuideEliminate, OnEvent(this, &SceneGame::DoGuideEliminate));
    apply(EventID::DoGuideBooster, OnEvent(this, &SceneGame::DoGuideBooster));
}

// A controller of another type leaves the reference null, and OnSceneLoaded then searches the
// scene for a board.
void SceneGame::OnSceneCtrllerInited(ISceneCtrller* ctrller) {
    // The board does not introduce itself; the loaded scene's board is found when it loads.
    m_Ctrller = dynamic_cast<SceneGameCtrller*>(ctrller);
}

void SceneGame::OnSceneLoaded(const Halvern::EventParam& args) {
    int level = 0;
    if (!args.empty() && args[0].TryGet(level)) {
        m_LevelId = level;
    } else {
        const GameData* data = PlayerInfoMgr::data();
        m_LevelId = data ? data->currentLevel : 0;
    }
    int dungeon = -1;
    // The conditional covers the whole test, so a missing or non-integer second argument gives -1,
    // whatever the last visit had.
    m_dungeonID = args.size() > 1 && args[1].TryGet(dungeon) ? dungeon : -1;
    m_IsLevelStarted = false;
    m_LevelConf = TDLevelConfigTable::GetData(m_LevelId);
    // The load event is still sent on this path, because OnGameUIReady, which sends it otherwise,
    // does nothing without a row. Nothing has been registered or opened yet, so there is nothing
    // to undo before the scene change.
    if (!m_LevelConf) {
        // A level without its row (the one after the last, a stale save) has no board and no
        // waves: the player goes back to the level map instead of an empty fight.
        Engine::Log::e("SceneGame: level {0} has no row in LevelConfig; back to the level map", m_LevelId);
        Halvern::EventSystem::S().Send(EventID::OnSceneLoaded);
        if (SceneLogicMgr* flow = SceneLogicMgr::S()) flow->ChangeScene(SceneEnum::LevelMap, false);
        return;
    }
    if (!m_Ctrller) m_Ctrller = Engine::Object::FindObjectOfType<SceneGameCtrller>();
    SceneGameCtrller::SetFlyEffectHook(&SceneGame::FlyBoardItem);

    Halvern::UIMgr* ui = Halvern::UIMgr::S();
    if (ui) {
        ui->ClosePanelAsUIID(UIID::TopBarPanel);
        ui->ClosePanelAsUIID(UIID::MenuBarPanel);
        ui->ClosePanelAsUIID(UIID::MiddleUIPanel);
    }
    InputMgr::S().Init();
    // The manager is asked for only once the scene is known to hold one.
    if (GameCamMgr* cam = Engine::Object::FindObjectOfType<GameCamMgr>() ? GameCamMgr::S() : nullptr) cam->AdjustCamSize();
    // The handlers must be in place before the HUD opens below, since its open handler may report
    // ready at once and the level would then never start. The flag keeps a second load without a
    // clean from registering them twice.
    if (!m_IsListening) {
        ForEachListener([](EventID id, const Halvern::OnEvent& l) { Halvern::EventSystem::S().Register(id, l); });
        m_IsListening = true;
    }
    if (ui) {
        ui->OpenPanel(UIID::WorldUIPanel);
        // The HUD's open handler says when it is ready (EventID::OnGameUIReady).
        ui->OpenPanel(UIID::GamingPanel, Halvern::EventParam{m_LevelId, m_dungeonID});
    }
    if (Halvern::IAnalyticsHook* analytics = Halvern::ServiceHooks::GetAnalytics()) {
        // Dungeon ids of 0 and below count as an ordinary stage: level 12 with dungeon -1 reports
        // "12", while level 12 with dungeon 3 reports "12_3".
        if (m_dungeonID <= 0) analytics->CustomEvent("Stagestart", std::to_string(m_LevelId));
        else analytics->CustomEvent("Dungeonstart", Engine::Format("{0}_{1}", m_LevelId, m_dungeonID));
    }
}

// Returning false means that no projectile was launched and arrive has not been called, so the
// caller has to finish the item's effect itself.
bool SceneGame::FlyBoardItem(const std::string& effName, Engine::Vector3 from, Engine::Vector3 to,
                             std::function<void()> arrive) {
    EffectControl* effects = EffectControl::S();
    Bullet* bullet = effects ? effects->PlayBulletEff(effName, kBoardItemSpeed, from, to, false, 2.f) : nullptr;
    if (!bullet) return false;
    Halvern::CustomExtensions::SetAllLayer(*bullet->GetGameObject(), kBattleEffLayer);
    // There is no target role: the bullet flies between the two points given above, and the
    // callback drops the position and role it receives. The callback owns arrive, which may be
    // empty.
    bullet->SetTarget(nullptr, Bullet::ReachCallback([arrive = std::move(arrive)](Engine::Vector3, std::shared_ptr<RoleBase>) {
                          if (arrive) arrive();
                      }));
    return true;
}

void SceneGame::OnSceneTick(float deltaTime) { EntityMgr::S().Tick(deltaTime); }

// Undoes what loading and starting set up, so that the next visit begins from a clean object. The
// handlers go first, so events sent while the battle and its entities are torn down no longer
// reach the board through this class.
void SceneGame::OnSceneClean() {
    if (m_IsListening) {
        ForEachListener([](EventID id, const Halvern::OnEvent& l) { Halvern::EventSystem::S().UnRegister(id, l); });
        m_IsListening = false;
    }
    // A visit left before the HUD was ready has no level running, and then there is nothing to
    // end.
    if (BattleMgr* battle = BattleMgr::Find(); battle && battle->isLevelRunning()) battle->EndLevel();
    // The fight's entities end with the scene, while the world panel their bars live on is still
    // there (nothing ticks them once the scene is gone; a quit would end them after the panel).
    EntityMgr::S().DestroyAll();
    InputMgr::S().DeInit();
    if (EffectControl* effects = EffectControl::S()) effects->RecycleAll();
    Engine::EffectPool::DespawnAll();
    // The board belongs to the scene being left. A kept reference would stop the next load from
    // searching for the new one.
    m_Ctrller.Reset();
    m_IsLevelStarted = false;
}

void SceneGame::OnCtrlLockChange(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.empty()) return;
    if (SceneGameCtrller* board = m_Ctrller.Get()) board->SetLockState(args[0].Get<bool>(false));
}

void SceneGame::OnSkillCasted(int key, const Halvern::EventParam& args) {
    (void)key;
    // Only a friend's cast unlocks the board, by way of OnCtrlLockChange above. A cast by any
    // other role passes without touching the lock.
    if (!args.empty() && dynamic_cast<FriendBase*>(RoleEvents::RoleOf(args[0]))) {
        Halvern::EventSystem::S().Send(EventID::OnCtrlLockChange, Halvern::EventParam{false});
    }
}

void SceneGame::OnGameUIReady(int key, const Halvern::EventParam& args) {
    (void)key;
    (void)args;
    // One start per visit, whoever says the HUD is ready.
    if (m_IsLevelStarted || !m_LevelConf) return;
    m_IsLevelStarted = true;
    if (SceneGameCtrller* board = m_Ctrller.Get()) board->StartLevel(*m_LevelConf);
    if (BattleMgr* battle = BattleMgr::Find()) battle->StartLevel(m_LevelConf, m_dungeonID);
    // Listeners hear that the scene is loaded only after the board and the battle have been told
    // to start, and the level's begin follows it.
    Halvern::EventSystem::S().Send(EventID::OnSceneLoaded);
    Halvern::EventSystem::S().Send(EventID::OnLevelBegin);
}

void SceneGame::OnSkillGenItem(int key, const Halvern::EventParam& args) {
    (void)key;
    // The arguments are the item's integer id, a string, the casting role and, optionally, the
    // name of a trigger effect. The first three are required.
    if (args.size() < 3) return;
    const std::shared_ptr<RoleBase> caster = RoleEvents::SharedRoleOf(args[2]);
    if (!caster) return;
    // The board's item reports the cast back once, when it has acted (a hero's skill gives the
    // board back then; a monster's turn ends).
    auto done = [caster] { Halvern::EventSystem::S().Send(EventID::OnSkillCasted, Halvern::EventParam{RoleEvents::RoleArg(caster.get())}); };
    SceneGameCtrller* board = m_Ctrller.Get();
    // The cast is still reported as done, otherwise whoever waits for OnSkillCasted, such as the
    // board's unlock after a friend's skill, would wait forever.
    if (!board) {
        Engine::Log::w("SceneGame: no board for skill item {0}; the cast ends without it", args[0].ToString());
        done();
        return;
    }
    const std::string triggerEff = args.size() > 3 ? args[3].ToString() : std::string();
    board->AllocateMatchItem(args[0].Get<int>(0), args[1].ToString(), caster->baseData()->trsModel(), triggerEff, done);
}

void SceneGame::DoGuideEliminate(int key, const Halvern::EventParam& args) {
    (void)key;
    (void)args;
    if (SceneGameCtrller* board = m_Ctrller.Get()) board->GuideRandomMatch();
}

void SceneGame::DoGuideBooster(int key, const Halvern::EventParam& args) {
    (void)key;
    (void)args;
    if (SceneGameCtrller* board = m_Ctrller.Get()) board->GuideBooster();
}

}  // namespace Fenmark::Game
