/*
 * Drives monsters, heroes and their skills through whole turns frame by frame, then checks the
 * events they send, the states they pass through and the bullets they ask for. RoleBehaviourTest
 * supplies the player and the recorder; the two fixtures built on it add the roles that skill
 * tests share. A test makes its roles, runs a frame, starts a turn or a cast and steps frames
 * until the awaited event is heard. The recorder's list and the battle's bullet list only grow
 * while a test runs, so tests that loop over cases clear them at the start of each case.
 */
#include "game/roles/FriendFSMCompo.h"
#include "game/roles/FriendState_Attack.h"
#include "game/roles/MonsterFSMCompo.h"
#include "game/roles/RoleDmgPac.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/SkillBase.h"
#include "tests/game/roles/RoleTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Fenmark::Game::Testing {
namespace {

using S = RoleStateEnum;

// Monsters and heroes taking their turns on the headless clock against the test battle: the
// player, a hero and the monsters each test makes, their models loaded.
class RoleBehaviourTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        m_Player = NewPlayer(600);
        // Made after the player, so nothing sent during its creation is counted. An event whose ID
        // is missing from this list is not recorded, so add the ID here before a test counts it.
        m_Events = std::make_unique<EventRecorder>(std::initializer_list<EventID>{
            EventID::OnRoleActed, EventID::OnRoleNormalDmg, EventID::OnMonsterBattleWarning, EventID::OnRoleInfoUpdate,
            EventID::OnSkillCasted, EventID::OnCtrlLockChange, EventID::OnBattleDmgRateUpdate, EventID::OnTaskTrigger});
    }
    void TearDown() override {
        // The recorder goes first, while what the base fixture set up still stands.
        m_Events.reset();
        RoleTest::TearDown();
    }
    static S StateOf(RoleBase& role) { return role.GetComponent<RoleFSMCompo>()->roleState(); }
    // Frames until the condition holds; false after ten seconds of them.
    bool RunUntil(const std::function<bool()>& done) {
        // The clock runs 60 frames to the second. The condition is tested before each frame, so
        // one that already holds costs no time.
        for (int i = 0; i < 600; ++i) {
            if (done()) return true;
            Frame();
        }
        // A condition that only comes true in the 600th frame still counts.
        return done();
    }
    // Reports of that role's turn (EventID::OnRoleActed).
    int ActedCount(const RoleBase& role) const {
        int n = 0;
        for (const auto& h : m_Events->heard) {
            // Roles are matched by address, and a report without arguments is skipped.
            if (h.id == EventID::OnRoleActed && !h.args.empty() && RoleEvents::RoleOf(h.args[0]) == &role) ++n;
        }
        return n;
    }
    // Hits (or heals) sent at the role, by the source when one is given.
    int HitsOn(const RoleBase& target, const RoleBase* source = nullptr) const {
        int n = 0;
        for (const auto& h : m_Events->heard) {
            // Argument 0 is the target's entity ID, 1 the packet and 2 the source. An ID that is
            // not a number reads as -1 and so matches no role with a valid ID. This counts the
            // hits sent, not the hit points lost.
            if (h.id != EventID::OnRoleNormalDmg || h.args.size() < 3 || h.args[0].Get<int>(-1) != target.entityID()) continue;
            if (!source || RoleEvents::RoleOf(h.args[2]) == source) ++n;
        }
        return n;
    }
    EventRecorder& Events() { return *m_Events; }

    std::shared_ptr<PlayerBase> m_Player;
    std::unique_ptr<EventRecorder> m_Events;
};

// The cases share one player but each makes its own monster. What decides between waiting and
// attacking is atkLeftRound: at 1 the monster waits, at 0 it attacks.
TEST_F(RoleBehaviourTest, AMonsterWaitsOrAttacksAndItsTurnAlwaysEnds) {
    struct Case {
        const char* what;
        int monsterId;
        int atkLeftRound;
        bool isBulletMissing;
        int hits;            // on the player
        bool endsAtOnce;     // the report comes inside the turn's call
        std::string bullet;  // the effect flown, empty for none
    };
    // The case with the missing bullet still names one, because the battle records the request
    // even when it yields no bullet. Its report also comes after the turn's call has returned, as
    // the hit waits for the attack to play.
    const Case cases[] = {
        {"a countdown still running: it only waits", 1001, 1, false, 0, true, ""},
        {"a melee monster walks up, strikes and comes back", 1001, 0, false, 1, false, ""},
        {"a ranged monster's turn ends when its bullet lands", 1010, 0, false, 1, false, "monster_1010_attack"},
        {"a ranged monster without its bullet hits at once", 1010, 0, true, 1, false, "monster_1010_attack"},
        {"a monster without its animations or attack effect", 1901, 0, false, 1, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Battle().bullets.clear();
        Battle().isBulletMissing = c.isBulletMissing;
        Events().heard.clear();
        auto monster = NewMonster(c.monsterId);
        Frame();
        RoleData& data = *monster->baseData();
        data.atkLeftRound = c.atkLeftRound;
        // Taken before the turn starts, as the spot a monster that walked up to the player must be
        // back at.
        const Engine::Vector3 origin = monster->GetPos();
        monster->DoBattleRound({});
        EXPECT_EQ(ActedCount(*monster), c.endsAtOnce ? 1 : 0);
        // Waits for the report and for Idle together, since the checks below need the whole turn
        // to be over. Where the turn ends at once, the report is already there.
        ASSERT_TRUE(RunUntil([&] { return ActedCount(*monster) > 0 && StateOf(*monster) == S::Idle; }));
        // Half a second more, so that a second report or a late hit would show in the counts.
        Frames(30);
        EXPECT_EQ(ActedCount(*monster), 1);
        EXPECT_EQ(HitsOn(*m_Player, monster.get()), c.hits);
        EXPECT_EQ(StateOf(*monster), S::Idle);
        EXPECT_NEAR(monster->GetPos().x, origin.x, 1e-4f);
        if (c.hits > 0) {
            EXPECT_EQ(data.atkLeftRound, data.GetAtkRoundConf());  // the countdown starts again
        }
        if (c.bullet.empty()) {
            // A monster without an attack effect may ask for no bullet or for one with an empty
            // name; both count as none.
            EXPECT_TRUE(Battle().bullets.empty() || Battle().bullets.front().name.empty());
        } else {
            ASSERT_EQ(Battle().bullets.size(), 1u);
            EXPECT_EQ(Battle().bullets[0].name, c.bullet);
            EXPECT_FLOAT_EQ(Battle().bullets[0].speed, 8.f);
            EXPECT_TRUE(Battle().bullets[0].isParabola);
            EXPECT_EQ(Battle().bullets[0].targetId, m_Player->entityID());
        }
        // Takes this case's monster out of the battle before the next case adds its own.
        Battle().monsters.clear();
    }
}

// The oak (1010) casts skill 3102: a melee skill whose missile flies at a hero.
class MonsterCastTest : public RoleBehaviourTest {
protected:
    void SetUp() override {
        RoleBehaviourTest::SetUp();
        m_Hero = NewFriend(1);
        m_Oak = NewMonster(1010);
        Frame();
        // One clear short of its skill, and its attack still counting down.
        m_Oak->baseData()->atkLeftRound = 2;
        // With the bar one point short, the first turn cannot cast. It has to wait, and the wait
        // fills the bar.
        m_Oak->baseData()->SetEnergy(m_Oak->baseData()->buffedRTData.maxEnergy - 1);
    }
    std::shared_ptr<FriendBase> m_Hero;
    std::shared_ptr<MonsterBase> m_Oak;
};

// Two turns in a row: the first waits, fills the bar and announces the skill, the second casts it.
// The counts run on over both turns, so one report per turn gives 1 and then 2.
TEST_F(MonsterCastTest, ASkillReadyInTheWaitIsAnnouncedAndCastNextTurnWithOneReport) {
    m_Oak->DoBattleRound({});
    EXPECT_EQ(ActedCount(*m_Oak), 1);  // the turn ended before the wait
    EXPECT_EQ(StateOf(*m_Oak), S::Idle);
    EXPECT_EQ(m_Oak->baseData()->cachedSkillId(), 3102);
    ASSERT_EQ(Events().Count(EventID::OnMonsterBattleWarning), 1);
    // Argument 1 is true when the skill is announced and false once the cast starts. The defaults
    // given to Get are the opposite of what is expected, so a missing value fails the check.
    EXPECT_TRUE(Events().Last(EventID::OnMonsterBattleWarning)[1].Get<bool>(false));
    EXPECT_EQ(Events().Last(EventID::OnRoleInfoUpdate)[0].Get<int>(-1), m_Oak->entityID());

    const Engine::Vector3 origin = m_Oak->GetPos();
    m_Oak->DoBattleRound({});
    EXPECT_EQ(StateOf(*m_Oak), S::Cast);  // the skill goes first, the countdown keeps its value
    EXPECT_EQ(m_Oak->baseData()->atkLeftRound, 2);
    ASSERT_EQ(Events().Count(EventID::OnMonsterBattleWarning), 2);
    EXPECT_FALSE(Events().Last(EventID::OnMonsterBattleWarning)[1].Get<bool>(true));
    ASSERT_TRUE(RunUntil([&] { return ActedCount(*m_Oak) == 2; }));
    // Time for the oak to get home, and for a doubled report or hit to turn up.
    Frames(200);
    EXPECT_EQ(Events().Count(EventID::OnSkillCasted), 1);
    EXPECT_EQ(ActedCount(*m_Oak), 2);
    EXPECT_EQ(HitsOn(*m_Hero, m_Oak.get()), 1);
    EXPECT_EQ(m_Oak->baseData()->energy(), 0);
    // -1 means that no skill is cached: the cast used up both the choice and the energy.
    EXPECT_EQ(m_Oak->baseData()->cachedSkillId(), -1);
    EXPECT_EQ(StateOf(*m_Oak), S::Idle);
    EXPECT_NEAR(m_Oak->GetPos().x, origin.x, 1e-4f);
    ASSERT_FALSE(Battle().bullets.empty());
    EXPECT_EQ(Battle().bullets.back().name, "monster_1010_attack");
    // The cast is logged at error level, so the search is made there although nothing failed.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "skill 3102 casted"));
}

// One shield is used up by one cast. The turn still reports and OnSkillCasted is still sent, but
// the cached skill and the energy stay, which is what lets the oak try again on its next turn.
TEST_F(MonsterCastTest, TheSkillShieldSilencesTheCastAndTheSkillWaitsForTheNextTurn) {
    m_Oak->DoBattleRound({});
    ASSERT_EQ(m_Oak->baseData()->cachedSkillId(), 3102);
    const int energy = m_Oak->baseData()->energy();
    Battle().skillShields = 1;
    m_Oak->DoBattleRound({});
    EXPECT_EQ(Battle().skillShields, 0);
    ASSERT_FALSE(Battle().played.empty());
    EXPECT_EQ(Battle().played.back().name, "SilencedBuff");
    EXPECT_EQ(Events().Count(EventID::OnSkillCasted), 1);
    EXPECT_EQ(ActedCount(*m_Oak), 2);
    EXPECT_EQ(StateOf(*m_Oak), S::Idle);
    EXPECT_EQ(m_Oak->baseData()->cachedSkillId(), 3102);
    EXPECT_EQ(m_Oak->baseData()->energy(), energy);
    // Two seconds, in which a missile sent in spite of the shield would show up as a hit.
    Frames(120);
    EXPECT_EQ(HitsOn(*m_Hero), 0);
}

TEST_F(RoleBehaviourTest, AHeroFiresOneBulletPerBlockWithTheClearsRatioAndReportsAtTheLastHit) {
    struct Case {
        int blocks;
        bool hasBooster;
        bool isBulletMissing;
        float ratio;
    };
    // Nine blocks give 1.5 and six give 1.2, while two stay at 1. A booster keeps even nine blocks
    // at 1.
    const Case cases[] = {{9, false, false, 1.5f}, {6, false, false, 1.2f}, {2, false, false, 1.f},
                          {9, true, false, 1.f},   {3, false, true, 1.f}};
    // Hero and boss serve all the cases, so the boss is sent 9 + 6 + 2 + 9 + 3 = 29 hits in all.
    // The counts stay per case because the recorder is cleared.
    auto hero = NewFriend(1);
    auto boss = NewMonster(1010);
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blocks << " blocks" << (c.hasBooster ? ", booster" : "")
                                        << (c.isBulletMissing ? ", no bullet" : ""));
        Events().heard.clear();
        Battle().bullets.clear();
        Battle().isBulletMissing = c.isBulletMissing;
        const Engine::Vector3 origin = hero->GetPos();
        hero->DoBattleRound({});
        // The turn only brings the hero into Attack. The number of blocks comes with the event
        // below, so the event must not be sent before this state is reached.
        ASSERT_EQ(StateOf(*hero), S::Attack);
        RoleEvents::Send(EventID::OnFriendAttack, {hero->entityID(), c.blocks, c.hasBooster});
        // The ratio is kept in the attack state, so it is read now, before the hero returns to
        // Idle and another state becomes current.
        const auto* attack = dynamic_cast<const FriendState_Attack*>(
            hero->GetComponent<FriendFSMCompo>()->fsmMachine()->currentState().get());
        ASSERT_NE(attack, nullptr);
        EXPECT_FLOAT_EQ(attack->dmgRatio(), c.ratio);
        // A ratio of 1 is not announced at the start of the attack.
        EXPECT_EQ(Events().Count(EventID::OnBattleDmgRateUpdate), c.ratio > 1.f ? 1 : 0);
        ASSERT_TRUE(RunUntil([&] { return ActedCount(*hero) > 0; }));
        EXPECT_EQ(StateOf(*hero), S::Idle);
        // RunUntil stopped at the first report, so finding every hit here shows that the report
        // did not come before the last one.
        EXPECT_EQ(HitsOn(*boss, hero.get()), c.blocks);
        EXPECT_EQ(static_cast<int>(Battle().bullets.size()), c.blocks);
        EXPECT_EQ(Battle().bullets.front().name, "hero_1_attack");
        EXPECT_FALSE(Battle().bullets.front().isParabola);
        // The attack ends by switching the rate display off, also in the cases that never switched
        // it on.
        EXPECT_FALSE(Events().Last(EventID::OnBattleDmgRateUpdate)[0].Get<bool>(true));
        Frames(30);
        EXPECT_EQ(ActedCount(*hero), 1);
        EXPECT_NEAR(hero->GetPos().x, origin.x, 1e-4f);
    }
}

TEST_F(RoleBehaviourTest, AHeroWithAFullBarCastsFromItsSkillButtonAndGivesTheBoardBackOnce) {
    auto hero = NewFriend(3);  // skill 3101 hits every monster at once
    auto a = NewMonster(1010);
    auto b = NewMonster(1010);
    Frame();
    RoleData& data = *hero->baseData();

    // One point short of full, the button must change nothing: no cast and no lock.
    data.SetEnergy(data.buffedRTData.maxEnergy - 1);
    hero->TryCastSkill();
    EXPECT_EQ(StateOf(*hero), S::Idle);
    EXPECT_EQ(Events().Count(EventID::OnCtrlLockChange), 0);

    data.SetEnergy(data.buffedRTData.maxEnergy);
    hero->TryCastSkill();
    EXPECT_EQ(StateOf(*hero), S::Cast);
    // The lock is sent inside the call that starts the cast, with true as its first argument.
    ASSERT_EQ(Events().Count(EventID::OnCtrlLockChange), 1);
    EXPECT_TRUE(Events().Last(EventID::OnCtrlLockChange)[0].Get<bool>(false));
    hero->TryCastSkill();  // a casting hero ignores the button
    EXPECT_EQ(Events().Count(EventID::OnCtrlLockChange), 1);

    ASSERT_TRUE(RunUntil([&] { return Events().Count(EventID::OnSkillCasted) > 0; }));
    Frames(200);
    EXPECT_EQ(Events().Count(EventID::OnSkillCasted), 1);
    EXPECT_EQ(RoleEvents::RoleOf(Events().Last(EventID::OnSkillCasted)[0]), hero.get());
    EXPECT_EQ(HitsOn(*a, hero.get()), 1);
    EXPECT_EQ(HitsOn(*b, hero.get()), 1);
    EXPECT_EQ(data.energy(), 0);
    EXPECT_EQ(StateOf(*hero), S::Idle);
    const Halvern::EventParam task = Events().Last(EventID::OnTaskTrigger);
    // The size is asserted first because the skill ID is read from the fourth argument.
    ASSERT_EQ(task.size(), 4u);
    EXPECT_EQ(task[3].Get<int>(0), 3101);
}

// Skills cast straight from a hero's cache (its sensor's choice set by the test).
class SkillBaseTest : public RoleBehaviourTest {
protected:
    void SetUp() override {
        RoleBehaviourTest::SetUp();
        m_Hero = NewFriend(1);
        m_A = NewMonster(1010);
        m_B = NewMonster(1010);
        Frame();
    }
    // Puts the targets into the hero's cache before casting, since the skill takes them from
    // there. Group i belongs to handler i of the skill: {{m_A}, {m_B}} gives m_A to the first
    // handler and m_B to the second. The groups are taken by value so that they can be moved into
    // the cache.
    std::shared_ptr<SkillBase> Cast(int skillId, std::vector<RoleData::TargetGroup> groups) {
        RoleData::TargetGroups cache;
        for (auto& g : groups) cache.push_back(std::make_shared<RoleData::TargetGroup>(std::move(g)));
        m_Hero->baseData()->SetSkillCache(skillId, std::move(cache));
        return SkillBase::Cast(m_Hero, TDSkillConfigTable::GetData(skillId), -1);
    }
    std::shared_ptr<FriendBase> m_Hero;
    std::shared_ptr<MonsterBase> m_A;
    std::shared_ptr<MonsterBase> m_B;
};

TEST_F(SkillBaseTest, ASkillOfTwoBulletsReportsItsCastOnceAfterTheLastLandsAndEndsAfterTheCountdowns) {
    auto skill = Cast(3103, {{m_A, m_B}});
    EXPECT_EQ(m_Hero->baseData()->cachedSkillId(), -1);  // the skill took its own copy
    // The skill starts in its first frame, not inside Cast.
    Frame();
    EXPECT_EQ(Battle().bullets.size(), 2u);
    // One delivery for each target; the count must run down before the cast is reported.
    EXPECT_EQ(skill->pendingDeliveries(), 2);
    EXPECT_EQ(Events().Count(EventID::OnSkillCasted), 0);
    ASSERT_TRUE(RunUntil([&] { return Events().Count(EventID::OnSkillCasted) > 0; }));
    // The report comes after both deliveries.
    ASSERT_FALSE(Events().heard.empty());
    EXPECT_EQ(Events().heard.back().id, EventID::OnSkillCasted);
    EXPECT_EQ(HitsOn(*m_A, m_Hero.get()), 1);
    EXPECT_EQ(HitsOn(*m_B, m_Hero.get()), 1);
    Frames(60);  // one second into the handlers' two
    // The test's own pointer keeps the skill object alive, so its address stays valid for this
    // lookup after the manager has dropped it.
    EXPECT_TRUE(EntityMgr::S().Contains(skill.get()));
    // 60 + 90 frames make 2.5 seconds, past the two-second countdowns.
    Frames(90);
    EXPECT_FALSE(EntityMgr::S().Contains(skill.get()));
    EXPECT_EQ(Events().Count(EventID::OnSkillCasted), 1);
}

// No delivery and no countdown is left to trigger the end, so the skill has to notice this by
// itself or it would stay in the manager.
TEST_F(SkillBaseTest, ASkillWithNothingPendingEndsItself) {
    auto skill = Cast(3104, {{m_A, m_B}});  // a hit rate of 0: no handler ever runs
    Frames(2);
    EXPECT_FALSE(EntityMgr::S().Contains(skill.get()));
    EXPECT_EQ(HitsOn(*m_A), 0);
    EXPECT_EQ(HitsOn(*m_B), 0);
}

TEST_F(SkillBaseTest, EverySkillEndsWithTheLevelAndLateBulletsDeliverNothing) {
    // Five seconds are 300 frames, so the bullets are still in the air when the level ends.
    Battle().bulletSeconds = 5.f;
    auto flying = Cast(3103, {{m_A, m_B}});
    Frame();
    auto waiting = Cast(3103, {{m_A}});  // not started yet
    ASSERT_TRUE(EntityMgr::S().Contains(flying.get()));
    RoleEvents::Send(EventID::OnLevelEnd, {});
    Frame();
    EXPECT_FALSE(EntityMgr::S().Contains(flying.get()));
    EXPECT_FALSE(EntityMgr::S().Contains(waiting.get()));
    // Runs past the 300 frames of flight, so the bullets' landing time falls within the wait.
    Frames(360);
    EXPECT_EQ(HitsOn(*m_A), 0);
    EXPECT_EQ(Events().Count(EventID::OnSkillCasted), 0);
}

// If the unknown name were dropped from the list, AtkDmgRatio would move up to the first group and
// hit m_A instead of m_B.
TEST_F(SkillBaseTest, AnUnknownHandlerKeepsItsPlaceSoTheNextUsesItsOwnTargets) {
    auto skill = Cast(3105, {{m_A}, {m_B}});  // Bogus|AtkDmgRatio
    Frame();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Bogus unknown."));
    EXPECT_EQ(HitsOn(*m_A), 0);
    EXPECT_EQ(HitsOn(*m_B, m_Hero.get()), 1);
}

TEST_F(RoleBehaviourTest, AMonsterWithoutItsDeathAnimationStillReportsAndEnds) {
    auto m = NewMonster(1901);  // its animation row names none its model has
    Frame();
    // With no animation to wait for, the report comes inside this call.
    m->baseData()->SetHp(0);
    EXPECT_EQ(ActedCount(*m), 1);
    Frames(100);
    EXPECT_EQ(ActedCount(*m), 1);
    EXPECT_FALSE(EntityMgr::S().Contains(m.get()));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
