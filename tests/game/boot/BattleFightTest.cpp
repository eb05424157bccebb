// A fight end to end on the game's fixture tables and the built package: the real boot, the
// battle scene, the board, the battle manager and the roles, driven by frames and injected
// touches on the headless engine.
#include "tests/game/boot/BootFixture.h"

#include "engine/backend/headless/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/ServiceHooks.h"
#include "game/battle/BattleBase.h"
#include "game/battle/BattleFSMCompo.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleRenderCompo.h"
#include "game/battle/BattleState_Fighting.h"
#include "game/board/ClearedBlocks.h"
#include "game/board/SceneGameCtrller.h"
#include "game/board/kit/Block.h"
#include "game/board/kit/GameSceneInfo.h"
#include "game/boot/SceneGame.h"
#include "game/core/GameExtensions.h"
#include "game/roles/FriendBase.h"
#include "game/roles/MonsterBase.h"
#include "game/roles/PlayerBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"

#include <algorithm>
#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

using Tessan::Game::Common::BlockType;

// The analytics hub as the battle reaches it: every custom event, in order.
class RecordingAnalytics : public Halvern::IAnalyticsHook {
public:
    // Name and tag are joined by one space, so a test looks for a whole string such as "Stagestart
    // 1". The order of arrival is kept.
    void CustomEvent(const std::string& eventName, const std::string& tag) override { events.push_back(eventName + " " + tag); }
    std::vector<std::string> events;
};

// Booted to home (a stored organic install) with heroes 1 (Water) and 2 (Fire) in the team;
// Enter(level) plays a level until its first wave is placed and the board unlocked. The
// battle's events are recorded in order as "<event> <first argument>".
class BattleFightTest : public BootFixture {
protected:
    // The base fixture has to be set up before anything here can boot. The recorder is registered
    // last, after home is reached and the heroes are in the team, so the events of the boot itself
    // are not recorded. A failed ASSERT returns from SetUp and GoogleTest then skips the test
    // body.
    void SetUp() override {
        BootFixture::SetUp();
        Halvern::ServiceHooks::SetAnalytics(&m_Analytics);
        ASSERT_TRUE(BootOrganicToHome());
        GameData* data = PlayerInfoMgr::data();
        ASSERT_NE(data, nullptr);
        // The team has to be filled before a test enters a level, because the fight takes its
        // heroes from this stored data.
        for (int hero : {1, 2}) {
            data->friendsDatas.AddNewFriend(hero);
            data->friendsDatas.SetFight(hero);
        }
        for (EventID id : Recorded()) Halvern::EventSystem::S().Register(id, m_Battle);
    }
    void TearDown() override {
        // The event system and the analytics hook point into this fixture: m_Battle holds `this`
        // and the hook holds the address of m_Analytics. Both are taken back while the fixture
        // still exists, before the base class ends the game.
        for (EventID id : Recorded()) Halvern::EventSystem::S().UnRegister(id, m_Battle);
        Halvern::ServiceHooks::SetAnalytics(nullptr);
        BootFixture::TearDown();
    }

    // One list serves both SetUp and TearDown, so what is registered is also unregistered. An
    // event that is not listed here leaves no trace in m_Events, and Count answers 0 for it
    // however often it was sent.
    static std::vector<EventID> Recorded() {
        return {EventID::OnClearSuccess, EventID::OnPlayerAttack, EventID::OnRoleActed,    EventID::OnRoundAdd,
                EventID::OnCtrlLockChange, EventID::OnBattleProgressing, EventID::OnGameEnd, EventID::OnBattleNewRound,
                EventID::OnShieldAdd,    EventID::OnRoleNormalDmg};
    }
    // A role as first argument is written by its entity id, for example "OnRoleActed role7", and
    // another value by its text, for example "OnPlayerAttack 3" or "OnCtrlLockChange False".
    // Without arguments the entry is the event's name and a trailing space, which an exact IndexOf
    // has to include.
    void OnBattleEvent(int key, const Halvern::EventParam& args) {
        std::string first;
        if (!args.empty()) {
            RoleBase* role = RoleEvents::RoleOf(args[0]);
            first = role ? "role" + std::to_string(role->entityID()) : args[0].ToString();
        }
        m_Events.push_back(Engine::EnumName(static_cast<EventID>(key)) + " " + first);
    }

    static BattleMgr* Battle() { return BattleMgr::Find(); }
    // Answers Loading while there is no manager or no current battle, so the wait conditions can
    // ask from the first frame of a scene change on.
    static BattleStateEnum State() {
        BattleMgr* battle = Battle();
        return battle && battle->CurBattle() ? battle->CurBattle()->fsm()->curState() : BattleStateEnum::Loading;
    }
    // Goes through the manager and its battle without null checks, so call it only once Enter has
    // succeeded.
    static BattleState_Fighting* Fighting() { return Battle()->CurBattle()->fsm()->fighting(); }
    static SceneGameCtrller* Board() { return Engine::Object::FindObjectOfType<SceneGameCtrller>(); }

    // A caller's args replace the default {level} completely, so the level has to be repeated as
    // their first entry, as in Enter(1, {1, 0}). A timeout does not stop the method. It shows in
    // the result, which is why the tests wrap the call in ASSERT_TRUE.
    bool Enter(int level, Halvern::EventParam args = {}) {
        if (args.empty()) args = {level};
        // The boot seeds the game's one generator from the clock; a fixed seed gives every run
        // the same board and the same targets, so a fight's course does not vary between runs.
        Halvern::RandomHelper::seed = 20261227;
        Flow()->ChangeScene(SceneEnum::Gaming, false, args);
        // The four conditions must hold in the same frame. Board() is tested before it is used,
        // since the scene may not have its board yet. The limit of 900 frames is 15 seconds at 60
        // frames a second.
        const bool ready = RunUntil([] {
            return State() == BattleStateEnum::Fighting && Board() && !Board()->isGameLocked() && !Flow()->isLoading();
        }, 900);
        StepFrames(40);  // the wave has dropped in
        // The stage banner (and its touch mask) plays itself out before the player can touch.
        const bool bannerGone = RunUntil([] { return !IsPanelOpen(UIID::BattleHintPanel); }, 240);
        // Cleared last, so that counts and positions start with the test's own actions and not
        // with the events of entering the level.
        m_Events.clear();
        return ready && bannerGone;
    }
    // Runs until the board is unlocked again (the turn is over), at most `seconds` of frames.
    bool RunUntilUnlocked(float seconds = 12.f) {
        // An unlocked board ends the wait at the first check, so the lock must already be on when
        // this is called. The default of 12 seconds gives 720 frames.
        return RunUntil([] { return Board() && !Board()->isGameLocked(); }, static_cast<int>(seconds * 60.f));
    }
    // A clear as the board reports it: locked, then the blocks of the given colours.
    static void Clear(const std::vector<BlockType>& types, bool byBooster = false) {
        // The lock goes out first, because the end of the turn is recognised by its release:
        // without it RunUntilUnlocked would succeed before anyone had acted. Listeners run inside
        // Send, so a test can read the effects of a clear right after this method, without a frame
        // in between.
        Halvern::EventSystem::S().Send(EventID::OnCtrlLockChange, Halvern::EventParam{true});
        auto blocks = std::make_shared<ClearedBlocks>();
        for (BlockType type : types) blocks->blocks.push_back({type, Engine::Vector3(0.f, -4.f, 0.f)});
        // The list is converted to a pointer to const before it is wrapped, so the event carries
        // exactly std::shared_ptr<const ClearedBlocks>. The second argument tells whether a
        // booster made the clear.
        Halvern::EventSystem::S().Send(EventID::OnClearSuccess,
                                       Halvern::EventParam{Engine::Value(std::shared_ptr<const ClearedBlocks>(blocks)), byBooster});
    }
    // Compares the start of the entry. "OnPlayerAttack" counts the event with whatever argument it
    // had, while "OnPlayerAttack 1" narrows it by the argument's first characters.
    [[nodiscard]] int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(m_Events.begin(), m_Events.end(),
                                              [&](const std::string& e) { return e.starts_with(prefix); }));
    }
    // Unlike Count this wants the whole entry and gives the first match. A missing entry gives -1,
    // which sorts before every real position, so a test that compares positions also has to check
    // for 0 or more.
    [[nodiscard]] int IndexOf(const std::string& event) const {
        const auto it = std::find(m_Events.begin(), m_Events.end(), event);
        return it == m_Events.end() ? -1 : static_cast<int>(it - m_Events.begin());
    }
    static void KillWave() {
        // The local copy keeps the monsters alive and the loop valid: a death takes the monster
        // out of the manager's list while SetHp is still running.
        const std::vector<std::shared_ptr<MonsterBase>> monsters = Battle()->activeMonsters();
        for (const auto& monster : monsters) monster->baseData()->SetHp(0);
    }
    [[nodiscard]] std::string Dump() const {
        std::string all;
        for (const std::string& e : m_Events) all += "  " + e + "\n";
        return all;
    }

    RecordingAnalytics m_Analytics;
    std::vector<std::string> m_Events;
    // The same handler object is given to Register and UnRegister for each recorded event, so it
    // is kept as a member and not built on the spot.
    Halvern::OnEvent m_Battle{this, &BattleFightTest::OnBattleEvent};
};

TEST_F(BattleFightTest, ATouchClearPowersTheTeamThenTheMonstersAnswerInOrderAndTheBoardUnlocks) {
    ASSERT_TRUE(Enter(1));
    BattleMgr* battle = Battle();
    ASSERT_EQ(battle->friends().size(), 2u);
    ASSERT_EQ(battle->activeMonsters().size(), 3u) << "wave 1 of level 1: three monsters";
    EXPECT_TRUE(std::find(m_Analytics.events.begin(), m_Analytics.events.end(), "Stagestart 1") != m_Analytics.events.end());

    // A group of two or more touching blocks of one colour, touched and released on the board
    // (from the bottom row up, below the stand-in panels in the middle of the screen).
    SceneGameCtrller* board = Board();
    const auto& level = board->level();
    int cell = -1;
    // The index runs row by row, so the column is i % width and the neighbour to the right is i +
    // 1. In the last column that neighbour would be on the next row: with a width of 8, cell 15 is
    // column 7 and cell 16 starts a new row. Such cells are skipped, as are empty ones and block
    // types numbered above 4.
    for (int i = level.width * level.height - 1; i >= 0 && cell < 0; --i) {
        const auto* a = board->sceneInfo()->TileAt(i) ? board->sceneInfo()->TileAt(i)->GetComponent<Tessan::Game::Common::Block>() : nullptr;
        const int x = i % level.width;
        const int right = i + 1;
        if (!a || x + 1 >= level.width || static_cast<int>(a->type) > 4) continue;
        const auto* b = board->sceneInfo()->TileAt(right) ? board->sceneInfo()->TileAt(right)->GetComponent<Tessan::Game::Common::Block>() : nullptr;
        if (b && b->type == a->type) cell = i;
    }
    ASSERT_GE(cell, 0) << "the level's board has a pair side by side";
    // The input works in screen coordinates, so the cell's world position goes through the main
    // camera first.
    const Engine::Vector2 screen = Engine::Camera::GetMain()->WorldToScreenPoint(board->sceneInfo()->CellPosition(cell)).XY();
    Engine::HeadlessInput(Driver()).Press(screen);
    // One frame runs between press and release, so the board sees them as two separate steps of a
    // touch.
    Step();
    Engine::HeadlessInput(Driver()).Release(screen);
    ASSERT_TRUE(RunUntil([this] { return Count("OnClearSuccess") == 1; }, 60));
    ASSERT_TRUE(RunUntilUnlocked()) << Dump();

    // One colour: one attack (a hero's or the player's orbs).
    EXPECT_EQ(Count("OnPlayerAttack 1"), 1) << Dump();
    // Every monster answered once after the player's side, then the round rose and the board unlocked.
    const int roundAt = IndexOf("OnRoundAdd 1");
    // Strictly greater than 0, so both a missing entry (-1) and a round that rose before anything
    // else happened fail here.
    ASSERT_GT(roundAt, 0) << Dump();
    int monsterReports = 0;
    for (const auto& monster : battle->activeMonsters()) {
        const int at = IndexOf("OnRoleActed role" + std::to_string(monster->entityID()));
        EXPECT_GE(at, 0) << "monster " << monster->entityID() << " took its turn\n" << Dump();
        EXPECT_LT(at, roundAt);
        monsterReports += at >= 0 ? 1 : 0;
    }
    EXPECT_EQ(monsterReports, 3);
    // One report for the single attack of the player's side and one for each of the three
    // monsters.
    EXPECT_EQ(Count("OnRoleActed"), 1 + 3) << Dump();
    EXPECT_EQ(battle->round(), 1);
    // The unlock has to be the very last event of the turn. Anything recorded after it would mean
    // that the player could already touch the board while the turn was still running.
    EXPECT_EQ(m_Events.back(), "OnCtrlLockChange False") << Dump();
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kWarning, "did not report")) << "no report was forced";
}

TEST_F(BattleFightTest, AClearOfHeroAndPlayerColoursCountsEveryAttackBeforeTheMonstersAct) {
    ASSERT_TRUE(Enter(1));
    BattleMgr* battle = Battle();
    const std::shared_ptr<FriendBase> water = battle->typedFriends().at(0);
    const int energy = water->baseData()->energy();
    // Water (hero 1), Fire (hero 2) and Wood (nobody's: the player's orbs).
    Clear({BlockType::Block1, BlockType::Block1, BlockType::Block5, BlockType::Block2, BlockType::Block2});
    // Three colours are still announced by a single OnPlayerAttack, which carries the number 3.
    ASSERT_EQ(Count("OnPlayerAttack"), 1);
    EXPECT_EQ(m_Events[IndexOf("OnPlayerAttack 3")], "OnPlayerAttack 3") << Dump();
    // Two cleared blocks of the hero's colour give two points of energy, limited by maxEnergy. The
    // value is read before a frame runs, so nothing else has changed it.
    EXPECT_EQ(water->baseData()->energy(), std::min(energy + 2, water->baseData()->buffedRTData.maxEnergy));
    // Water, Fire and the player each owe one report. The monsters' side starts once this set has
    // been worked off.
    EXPECT_EQ(Fighting()->pendingActors().size(), 3u);
    // The clear itself counts the monsters' attack countdown down, before they take their turn.
    // After the first clear it stands one below the configured number of rounds.
    for (const auto& monster : battle->activeMonsters()) EXPECT_EQ(monster->baseData()->atkLeftRound, monster->baseData()->GetAtkRoundConf() - 1);

    ASSERT_TRUE(RunUntilUnlocked()) << Dump();
    const int firstMonster = IndexOf("OnRoleActed role" + std::to_string(battle->activeMonsters().front()->entityID()));
    const int player = IndexOf("OnRoleActed role" + std::to_string(battle->player()->entityID()));
    ASSERT_GE(player, 0) << Dump();
    EXPECT_LT(player, firstMonster) << "the monsters wait for all three reports\n" << Dump();
    // Three attackers and three monsters, with one report each.
    EXPECT_EQ(Count("OnRoleActed"), 3 + 3) << Dump();
}

TEST_F(BattleFightTest, AnEmptiedWaveDropsTheCoinBoxAndTheNextWaveComesWithTheRound) {
    ASSERT_TRUE(Enter(1));
    KillWave();
    ASSERT_TRUE(RunUntil([] { return State() == BattleStateEnum::Forward; }, 120));
    // The progress counts from 0, so the change from wave 1 to wave 2 is announced as 1.
    EXPECT_EQ(Count("OnBattleProgressing 1"), 1) << Dump();
    EXPECT_TRUE(Board()->isGameLocked()) << "locked while the wave changes";
    EXPECT_NE(Engine::GameObject::Find("CoinBox"), nullptr) << "level 1 pays coins between waves";
    // Forward ends without a touch from the player. When Fighting is back the new wave is placed,
    // the round has risen and the board is open again, so the checks below need no further wait.
    ASSERT_TRUE(RunUntil([] { return State() == BattleStateEnum::Fighting; }, 120));
    EXPECT_EQ(Battle()->progress(), 1);
    EXPECT_EQ(Battle()->round(), 1) << "the wave change is a round";
    ASSERT_EQ(Battle()->activeMonsters().size(), 1u) << "wave 2: the bat alone";
    EXPECT_FALSE(Board()->isGameLocked());
    // The drop is announced through the error log, so an error entry is expected in this healthy
    // run.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "要掉落东西了"));
}

TEST_F(BattleFightTest, WinningStoresTheStarsAndTheLevelAtOnceAndShowsThePanelASecondLater) {
    ASSERT_TRUE(Enter(1));
    const int before = PlayerInfoMgr::data()->currentLevel;
    ASSERT_EQ(before, 1);
    KillWave();
    // Both halves are needed. Right after KillWave the state can still be the Fighting of the
    // first wave, and the progress tells the second wave from it.
    ASSERT_TRUE(RunUntil([] { return State() == BattleStateEnum::Fighting && Battle()->progress() == 1; }, 240));
    // The same pause as in Enter, which lets the new wave drop in before it is killed.
    StepFrames(40);
    KillWave();
    ASSERT_TRUE(RunUntil([] { return Battle()->isBattleEnd(); }, 120));
    EXPECT_EQ(State(), BattleStateEnum::End);
    EXPECT_EQ(Count("OnGameEnd"), 1);
    // Stored the moment the end is known, not with the panel.
    ASSERT_TRUE(Battle()->outcome().isWin);
    EXPECT_EQ(Battle()->outcome().stars, 3) << "every hit point kept";
    EXPECT_EQ(PlayerInfoMgr::data()->GetLevelStar(1), 3);
    EXPECT_EQ(PlayerInfoMgr::data()->currentLevel, 2);
    // Checked without a frame after the end was seen: the stars and the level above are already
    // stored while the panel is still closed. The wait below then gives it up to two seconds.
    EXPECT_FALSE(IsPanelOpen(UIID::GameWinPanel));
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::GameWinPanel); }, 120));
    EXPECT_TRUE(std::find(m_Analytics.events.begin(), m_Analytics.events.end(), "Stageclear 1") != m_Analytics.events.end());
    // Leaving at once keeps it: the record was written.
    EXPECT_FALSE(PlayerInfoMgr::data()->GetIsDataDirty());
}

TEST_F(BattleFightTest, LosingStoresNothingAndOpensTheLosePanel) {
    ASSERT_TRUE(Enter(2));
    const std::shared_ptr<PlayerBase> player = Battle()->player();
    // Taking the player's last hit point ends the battle inside this call. The checks that follow
    // run without a frame, and the heroes' hit points have gone to 0 together with the player's.
    player->baseData()->SetHp(0);
    EXPECT_TRUE(Battle()->isBattleEnd());
    EXPECT_FALSE(Battle()->outcome().isWin);
    for (const auto& hero : Battle()->friends()) EXPECT_EQ(hero->baseData()->hp(), 0);
    // A clear after the end feeds nothing.
    Clear({BlockType::Block1});
    EXPECT_EQ(Count("OnPlayerAttack"), 0);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::GameLosePanel); }, 120));
    EXPECT_EQ(PlayerInfoMgr::data()->GetLevelStar(2), 0);
    // The level stays where it was. Level 2 was entered directly, although the stored progress is
    // still at level 1.
    EXPECT_EQ(PlayerInfoMgr::data()->currentLevel, 1);
    EXPECT_TRUE(std::find(m_Analytics.events.begin(), m_Analytics.events.end(), "StageLose 2") != m_Analytics.events.end());
}

TEST_F(BattleFightTest, AReportThatNeverComesIsForcedByTheWatchdogAndTheBoardUnlocks) {
    ASSERT_TRUE(Enter(1));
    // A clear whose attack is owed by a role that never reports.
    Halvern::EventSystem::S().Send(EventID::OnCtrlLockChange, Halvern::EventParam{true});
    // Sent without a clear, so the fight waits for exactly one attack. The second argument is the
    // entity id of the attacker, and no role of this fight reports under 987654.
    Halvern::EventSystem::S().Send(EventID::OnPlayerAttack, Halvern::EventParam{1, 987654});
    // 300 frames are five seconds. The wait must still be on after them, and the next one allows
    // eight more, so the forced report has to come between 5 and 13 seconds after the attack.
    StepFrames(60 * 5);
    EXPECT_TRUE(Board()->isGameLocked()) << "still waiting for the report";
    EXPECT_EQ(Fighting()->actCount(), 0);
    ASSERT_TRUE(RunUntilUnlocked(8.f)) << Dump();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "did not report within")) << "the forced report is logged";
    EXPECT_EQ(Battle()->round(), 1) << "the monsters acted and the round rose";
    // A late report of the forced turn counts for nothing.
    const int turn = Fighting()->turn();
    BattleMgr::ReportActed(Battle()->player().get(), turn - 1);
    EXPECT_EQ(Fighting()->actCount(), 0);
}

TEST_F(BattleFightTest, AMonsterThatDiesDuringAWalkIsPassedOver) {
    ASSERT_TRUE(Enter(1));
    BattleMgr* battle = Battle();
    ASSERT_EQ(battle->activeMonsters().size(), 3u);
    const std::shared_ptr<MonsterBase> first = battle->activeMonsters()[0];
    const std::shared_ptr<MonsterBase> second = battle->activeMonsters()[1];
    // The first monster's round-start tick ends the second one (a poison finishing it).
    struct Killer {
        int trigger;
        std::shared_ptr<MonsterBase> victim;
        // Runs in the middle of the manager's walk over the monsters: the victim dies after the
        // first tick was sent and before its own is due.
        void OnNewRound(int, const Halvern::EventParam& args) {
            if (victim && GameExtensions::IsSameEntity(trigger, args)) victim->baseData()->SetHp(0);
        }
    } killer{first->entityID(), second};
    // The killer and the listener are locals of this test, so the listener is unregistered before
    // they go out of scope. No ASSERT stands between the two calls, because it would return early
    // and leave the event system with a dangling pointer.
    const Halvern::OnEvent listener(&killer, &Killer::OnNewRound);
    Halvern::EventSystem::S().Register(EventID::OnBattleNewRound, listener);
    // SetRound sends the ticks inside the call, so the counts below are final without a frame.
    battle->SetRound(battle->round() + 1);
    Halvern::EventSystem::S().UnRegister(EventID::OnBattleNewRound, listener);
    EXPECT_EQ(Count("OnBattleNewRound " + std::to_string(first->entityID())), 1);
    EXPECT_EQ(Count("OnBattleNewRound " + std::to_string(second->entityID())), 0) << "the dead one gets no tick\n" << Dump();
    EXPECT_EQ(Count("OnBattleNewRound " + std::to_string(battle->activeMonsters().back()->entityID())), 1);
    EXPECT_EQ(battle->activeMonsters().size(), 2u);

    // A monster that dies while the monsters take their turns is passed over: the first one's
    // strike ends the last one, whose only report is then its death's.
    m_Events.clear();
    first->baseData()->atkLeftRound = 1;  // its turn is an attack
    struct StrikeKiller {
        const RoleBase* striker;
        std::shared_ptr<MonsterBase> victim;
        void OnHit(int, const Halvern::EventParam& args) {
            // The third argument is the role that struck. The size is checked first, since the
            // event may come with fewer arguments.
            if (victim && args.size() > 2 && RoleEvents::RoleOf(args[2]) == striker) victim->baseData()->SetHp(0);
        }
    } strikeKiller{first.get(), battle->activeMonsters().back()};
    const std::shared_ptr<MonsterBase> last = strikeKiller.victim;
    const Halvern::OnEvent onHit(&strikeKiller, &StrikeKiller::OnHit);
    Halvern::EventSystem::S().Register(EventID::OnRoleNormalDmg, onHit);
    Clear({BlockType::Block1});
    // The result is kept and asserted only after UnRegister. A failing ASSERT at this place would
    // return with the listener still pointing at the local strikeKiller.
    const bool isUnlocked = RunUntilUnlocked();
    Halvern::EventSystem::S().UnRegister(EventID::OnRoleNormalDmg, onHit);
    ASSERT_TRUE(isUnlocked) << Dump();
    EXPECT_EQ(last->baseData()->hp(), 0);
    EXPECT_EQ(Count("OnRoleActed role" + std::to_string(first->entityID())), 1) << Dump();
    // The death reports in place of the turn. No entry would leave the turn waiting for the
    // watchdog, and a second one would mean that the dead monster was still given its turn.
    EXPECT_EQ(Count("OnRoleActed role" + std::to_string(last->entityID())), 1) << Dump();
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kWarning, "did not end its turn"));
}

TEST_F(BattleFightTest, StarsCountTheThresholdsTheKeptShareReachesAndGroupsHitHarder) {
    ASSERT_TRUE(Enter(1));
    const BattleMgr* battle = Battle();
    // The fixture's thresholds: 0.1, 0.5, 0.8 (a second "Star_HP_1" row is ignored).
    const struct {
        float rate;
        int stars;
    } cases[] = {{0.05f, 0}, {0.1f, 1}, {0.49f, 1}, {0.5f, 2}, {0.79f, 2}, {0.8f, 3}, {1.f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(battle->GetLevelStar(c.rate), c.stars);
    }
    // The factor rises in steps with the number of blocks: up to 5 it is 1, from 6 it is 1.2 and
    // from 9 on 1.5. The pairs 5/6 and 8/9 pin both edges.
    const struct {
        int count;
        float ratio;
    } ratios[] = {{1, 1.f}, {5, 1.f}, {6, 1.2f}, {8, 1.2f}, {9, 1.5f}, {20, 1.5f}};
    for (const auto& r : ratios) {
        SCOPED_TRACE(r.count);
        EXPECT_FLOAT_EQ(BattleMgr::GetDmgRtio(r.count), r.ratio);
    }
}

TEST_F(BattleFightTest, ALevelOutsideTheChaptersStoresNoStarsAndAClearWithoutHeroesGivesTheBoardBack) {
    GameData* data = PlayerInfoMgr::data();
    // Takes back what SetUp did, and has to come before Enter, since the fight builds its heroes
    // on entering.
    for (int hero : {1, 2}) data->friendsDatas.SetNotFight(hero);
    ASSERT_TRUE(Enter(4));  // chapter 0
    BattleMgr* battle = Battle();
    EXPECT_TRUE(battle->friends().empty());
    // -1 stands for "no stars to give" and comes even with full hit points. It differs from 0,
    // which is a real result of a chapter level.
    EXPECT_EQ(battle->GetLevelStar(1.f), -1);
    // Nothing can attack: the board is not left locked by its own clear.
    Clear({BlockType::Block1, BlockType::Block1});
    EXPECT_EQ(Count("OnPlayerAttack"), 0);
    // Read without a frame: the fight gives the board back within the clear, as there is no report
    // to wait for.
    EXPECT_FALSE(Board()->isGameLocked());
    KillWave();
    ASSERT_TRUE(RunUntil([] { return Battle()->isBattleEnd(); }, 120));
    EXPECT_TRUE(battle->outcome().isWin);
    EXPECT_EQ(data->GetLevelStar(4), 0) << "-1 stars neither raise nor lower the stored ones";
    EXPECT_EQ(data->currentLevel, 1) << "not the current level";
}

TEST_F(BattleFightTest, TheSkillShieldBlocksWhileItHasChargesAndShowsItsEffectMeanwhile) {
    ASSERT_TRUE(Enter(1));
    BattleMgr* battle = Battle();
    PlayerBase* player = battle->player().get();
    const BattleRenderCompo* render = battle->CurBattle()->render();
    EXPECT_FALSE(battle->CostPlayerSkillShield());
    EXPECT_EQ(Count("OnShieldAdd skill"), 1) << "told even without a charge";
    // Two charges are followed to the end: the first block leaves 1 and the effect stays, the
    // second leaves 0 and the effect goes, and the third call finds nothing and returns false.
    player->baseData()->buffedRTData.AddShieldSkill(player, 2);
    EXPECT_TRUE(render->IsGlobalEffectShown("MagicalShieldAppear"));
    m_Events.clear();
    EXPECT_TRUE(battle->CostPlayerSkillShield());
    EXPECT_EQ(Count("OnShieldAdd skill"), 1) << "once per blocked skill\n" << Dump();
    EXPECT_EQ(player->baseData()->buffedRTData.shieldSkill, 1);
    EXPECT_TRUE(render->IsGlobalEffectShown("MagicalShieldAppear"));
    EXPECT_TRUE(battle->CostPlayerSkillShield());
    EXPECT_FALSE(render->IsGlobalEffectShown("MagicalShieldAppear")) << "the last charge takes the shield away";
    EXPECT_FALSE(battle->CostPlayerSkillShield());
}

TEST_F(BattleFightTest, ADeathExplosionHitsEveryOtherMonsterStillInTheFight) {
    ASSERT_TRUE(Enter(1));
    BattleMgr* battle = Battle();
    // The copy keeps the three monsters alive and their order fixed after the fight has dropped
    // two of them.
    const std::vector<std::shared_ptr<MonsterBase>> wave = battle->activeMonsters();
    ASSERT_EQ(wave.size(), 3u);
    wave[0]->baseData()->buffedRTData.deathExplodeValue = -40;
    wave[2]->baseData()->SetHp(0);  // already down: no blast for it
    // RemoveRole comes before the blast, so the exploding monster is no longer among the roles
    // that can be hit. With wave[2] dead as well, wave[1] is the one target left.
    battle->RemoveRole(wave[0].get());  // the dying monster leaves first
    battle->HandleRoleDeathExpolde(wave[0].get());
    EXPECT_EQ(Count("OnRoleNormalDmg " + std::to_string(wave[1]->entityID())), 1) << Dump();
    EXPECT_EQ(Count("OnRoleNormalDmg"), 1) << Dump();
    battle->HandleRoleDeathExpolde(battle->player().get());
    EXPECT_EQ(Count("OnRoleNormalDmg"), 1) << "only a monster explodes";
}

TEST_F(BattleFightTest, ADungeonWinStoresNothingAndADungeonIdOfZeroStartsAsAStage) {
    // The second argument is the dungeon id. A 0 given here is not the same as none given: the
    // start is still reported as a stage, but the win goes the dungeon's way.
    ASSERT_TRUE(Enter(1, {1, 0}));
    EXPECT_EQ(Battle()->dungeonID(), 0) << "passed on as given";
    EXPECT_TRUE(std::find(m_Analytics.events.begin(), m_Analytics.events.end(), "Stagestart 1") != m_Analytics.events.end());
    KillWave();
    ASSERT_TRUE(RunUntil([] { return State() == BattleStateEnum::Fighting && Battle()->progress() == 1; }, 240));
    StepFrames(40);
    KillWave();
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::GameWinPanel); }, 240));
    EXPECT_TRUE(Battle()->outcome().isWin);
    // The dungeon win counts no stars, although no hit point was lost. The same fight as a stage
    // gives 3.
    EXPECT_EQ(Battle()->outcome().stars, 0);
    EXPECT_EQ(PlayerInfoMgr::data()->GetLevelStar(1), 0);
    EXPECT_EQ(PlayerInfoMgr::data()->currentLevel, 1);
    // The tag is the level and the dungeon id joined by an underscore.
    EXPECT_TRUE(std::find(m_Analytics.events.begin(), m_Analytics.events.end(), "Dungeonclear 1_0") != m_Analytics.events.end());
    EXPECT_TRUE(std::find(m_Analytics.events.begin(), m_Analytics.events.end(), "Stageclear 1") == m_Analytics.events.end());
}

TEST_F(BattleFightTest, ALevelWithoutItsRowReturnsToTheLevelMap) {
    // Enter is not used here, because it waits for a fight and none comes. The scene flow turns
    // back to the map by itself once the level's row is not found.
    Flow()->ChangeScene(SceneEnum::Gaming, false, {123456});
    ASSERT_TRUE(RunUntil([] { return Flow()->CurSceneEnum() == SceneEnum::LevelMap && !Flow()->isLoading(); }, 900));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "level 123456 has no row in LevelConfig"));
    EXPECT_EQ(BattleMgr::Find(), nullptr) << "no fight was built";
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
