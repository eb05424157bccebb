/*
 * Sends buffs, new rounds and cleanings to a role as events and checks what its buff component
 * makes of them. An added buff lands in the role's tick or untick table, changes the buffed
 * values, gets a timer that ends at a round number and may hang an effect on the model; expiry,
 * cleaning or the role's destruction undoes this. The tests read the results from the role's data,
 * the recorded events and the battle's lists of played and ended effects. The last test works on a
 * buff record alone, without a role.
 */
#include "game/roles/RoleBuffCompo.h"

#include "game/roles/RoleBuffHandler.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleDmgPac.h"
#include "game/roles/RoleEvents.h"
#include "tests/game/roles/RoleTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Kind = RuntimeDataTypeEnum;

// Buffs sent to the slime 1001 (attack 20, model loaded) and counted over battle rounds.
class RoleBuffCompoTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        m_Slime = NewMonster(1001);
        Frame();
        // A role without hit points ignores new buffs, so the slime must have some before a test
        // adds any.
        m_Slime->baseData()->SetHp(m_Slime->baseData()->buffedRTData.maxHp);
        Battle().played.clear();  // the roles' own effects
    }
    // Sends a flat value (not a rate) with an interval of one round. The event carries the record
    // itself, so a test can compare the returned pointer with the one stored in the role's table.
    static std::shared_ptr<RoleBuffInfo> Add(RoleBase& role, Kind kind, int value, int rounds, std::string_view eff = {}) {
        auto info = std::make_shared<RoleBuffInfo>(static_cast<int>(kind), value, false, rounds, eff, 1);
        RoleEvents::Send(EventID::OnBuffAdd, {role.entityID(), Engine::Value(info)});
        return info;
    }
    // Moves the role's round counter on by one. A buff of n rounds added at round r ends at round
    // r + n.
    static void NewRound(RoleBase& role) { RoleEvents::SendForEntity(EventID::OnBattleNewRound, role.entityID()); }
    static void Clean(RoleBase& role, bool debuffs) { RoleEvents::Send(EventID::OnBuffClean, {role.entityID(), debuffs}); }
    static bool Has(const RoleData::BuffTable& table, Kind kind) { return table.count(static_cast<int>(kind)) > 0; }
    RoleData& Slime() { return *m_Slime->baseData(); }

    std::shared_ptr<MonsterBase> m_Slime;
};

// Repeats of one kind share a single record, timer and effect; only the value and the end round
// can change.
TEST_F(RoleBuffCompoTest, ARepeatKeepsTheStrongerValueRestartsTheRoundsAndIsAnnouncedOnce) {
    EventRecorder events{EventID::OnBuffAdd2Role, EventID::OnRoleRefesh};
    const int baseAtk = Slime().originRTData.atk;
    // The text before # names the effect, the text after it the mount point.
    const auto first = Add(*m_Slime, Kind::AddAtk, 10, 2, "buff_glow#head");
    EXPECT_EQ(Slime().buffedRTData.atk, baseAtk + 10);
    EXPECT_EQ(events.Count(EventID::OnBuffAdd2Role), 1);
    ASSERT_EQ(Battle().played.size(), 1u);
    EXPECT_EQ(Battle().played[0].name, "buff_glow");
    EXPECT_TRUE(Battle().endless.count("buff_glow"));
    EXPECT_EQ(Battle().layers["buff_glow"], Slime().GetSortingOrder());

    struct Case {
        const char* name;
        int value;
        int rounds;
        int kept;
    };
    // Values are compared by size without their sign: 5 loses to 10, -20 beats 10, and 15 loses to
    // -20. Each case starts from the value the one before it kept, so their order matters.
    const Case repeats[] = {{"weaker", 5, 3, 10}, {"stronger lowering", -20, 4, -20}, {"weaker raise", 15, 1, -20}};
    NewRound(*m_Slime);  // round 1: the first buff would end at round 2
    for (const Case& c : repeats) {
        SCOPED_TRACE(c.name);
        Add(*m_Slime, Kind::AddAtk, c.value, c.rounds, "buff_glow#head");
        const auto& stored = Slime().dictRoleBuffUntick.at(static_cast<int>(Kind::AddAtk));
        // The first record stays in the table and is updated in place.
        EXPECT_EQ(stored, first);
        EXPECT_EQ(stored->dataVal, c.kept);
        // The rounds are always those of the latest repeat, even when its value lost or its time
        // is shorter.
        EXPECT_EQ(stored->totalRound, c.rounds);
        EXPECT_EQ(Slime().buffedRTData.atk, baseAtk + c.kept);
        ASSERT_EQ(m_Slime->GetComponent<RoleBuffCompo>()->buffHandler()->buffTimers().size(), 1u);
        // Counted from the current round 1, the ends are 4, 5 and 2, and the old timer is
        // replaced, not joined by another.
        EXPECT_EQ(m_Slime->GetComponent<RoleBuffCompo>()->buffHandler()->buffTimers()[0].endRound, 1 + c.rounds);
    }
    EXPECT_EQ(events.Count(EventID::OnBuffAdd2Role), 1);
    EXPECT_EQ(Battle().played.size(), 1u);
    // One refresh for the first buff and one for each of the three repeats.
    EXPECT_EQ(events.Count(EventID::OnRoleRefesh), 4);
    NewRound(*m_Slime);  // round 2: the last repeat lasts 1 round from round 1
    EXPECT_FALSE(Has(Slime().dictRoleBuffUntick, Kind::AddAtk));
    EXPECT_EQ(Slime().buffedRTData.atk, baseAtk);
    EXPECT_EQ(Battle().ended, std::vector<std::string>{"buff_glow"});
}

TEST_F(RoleBuffCompoTest, APoisonOfThreeRoundsTicksAtRoundsOneToThreeAndThenLeaves) {
    EventRecorder events{EventID::OnBuffTickDmg, EventID::OnBuffRemove};
    Add(*m_Slime, Kind::PoisonAtkRatio, -11, 3);
    ASSERT_TRUE(Has(Slime().dictRoleBuffTick, Kind::PoisonAtkRatio));
    EXPECT_TRUE(Slime().dictRoleBuffUntick.empty());
    const int hp = Slime().hp();
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        const int ticksBefore = events.Count(EventID::OnBuffTickDmg);
        NewRound(*m_Slime);
        EXPECT_EQ(events.Count(EventID::OnBuffTickDmg) - ticksBefore, round <= 3 ? 1 : 0);
        // Round 3 both ticks and removes: the damage is sent although the buff is gone when the
        // round is over.
        EXPECT_EQ(Has(Slime().dictRoleBuffTick, Kind::PoisonAtkRatio), round < 3);
        EXPECT_EQ(events.Count(EventID::OnBuffRemove), round < 3 ? 0 : 1);
    }
    const auto tick = events.Last(EventID::OnBuffTickDmg);
    ASSERT_EQ(tick.size(), 3u);
    EXPECT_EQ(tick[0].Get<int>(), m_Slime->entityID());
    const auto pac = RoleEvents::PacOf(tick[1]);
    EXPECT_FLOAT_EQ(pac->dmgVal, -11.f);
    EXPECT_EQ(pac->srcRoleId, m_Slime->entityID());
    EXPECT_EQ(pac->dmgType, RoleAttrType::None);
    // A tick has no source role to pass on; the packet names the poisoned role itself as its
    // source.
    EXPECT_TRUE(tick[2].IsNull());
    EXPECT_LT(Slime().hp(), hp);  // the attribute component took the ticks
}

TEST_F(RoleBuffCompoTest, ARoleWithoutHitPointsCountsAndExpiresButTakesNoTicksOrHeals) {
    EventRecorder events{EventID::OnBuffTickDmg, EventID::OnRoleNormalDmg, EventID::OnBuffRemove, EventID::OnBuffAdd2Role};
    // Lasting one round, this buff ticks and leaves in the same NewRound.
    Add(*m_Slime, Kind::FireAtkRatio, -5, 1);
    Slime().buffedRTData.hotRecHp = 4;  // a heal per round set by another sender
    NewRound(*m_Slime);
    EXPECT_EQ(events.Count(EventID::OnBuffTickDmg), 1);
    ASSERT_EQ(events.Count(EventID::OnRoleNormalDmg), 1);
    // Heals travel as OnRoleNormalDmg with a positive value.
    EXPECT_FLOAT_EQ(RoleEvents::PacOf(events.Last(EventID::OnRoleNormalDmg)[1])->dmgVal, 4.f);

    // Added while the slime still has hit points, so it is taken and can expire after they are
    // gone.
    Add(*m_Slime, Kind::FireAtkRatio, -5, 1);
    Slime().SetHp(0);
    // Set again, so that a missing heal below is owed to the lack of hit points and not to a zero
    // here.
    Slime().buffedRTData.hotRecHp = 4;
    Add(*m_Slime, Kind::AddDef, 5, 3);  // ignored: no hit points
    NewRound(*m_Slime);
    EXPECT_EQ(events.Count(EventID::OnBuffTickDmg), 1);
    EXPECT_EQ(events.Count(EventID::OnRoleNormalDmg), 1);
    EXPECT_EQ(events.Count(EventID::OnBuffAdd2Role), 2);
    // One removal from each round: expiry goes on without hit points.
    EXPECT_EQ(events.Count(EventID::OnBuffRemove), 2);
    EXPECT_TRUE(Slime().dictRoleBuffTick.empty());
    EXPECT_EQ(m_Slime->GetComponent<RoleBuffCompo>()->buffHandler()->Round(), 2);
}

TEST_F(RoleBuffCompoTest, CleaningRemovesOnlyItsClassOfBuffs) {
    struct Case {
        Kind kind;
        int value;
        bool isDebuff;
    };
    // The sign decides for AddAtk, where -5 makes a debuff. Dizzy, Freeze and God carry 0, so
    // there the kind decides.
    const Case buffs[] = {{Kind::AddAtk, -5, true},       {Kind::AddDef, 5, false},       {Kind::Dizzy, 0, true},
                          {Kind::Freeze, 0, true},        {Kind::PoisonAtkRatio, -3, true}, {Kind::God, 0, false},
                          {Kind::RecoverHpPerTurn, 6, false}, {Kind::ShieldSkill, 1, false}};
    for (bool debuffs : {true, false}) {
        SCOPED_TRACE(debuffs ? "debuffs" : "buffs");
        // Each pass ends with both tables empty, so the second pass adds the same eight buffs
        // afresh.
        for (const Case& c : buffs) Add(*m_Slime, c.kind, c.value, 5);
        EventRecorder events{EventID::OnBuffRemove};
        Clean(*m_Slime, debuffs);
        for (const Case& c : buffs) {
            SCOPED_TRACE(static_cast<int>(c.kind));
            const bool present = Has(Slime().dictRoleBuffUntick, c.kind) || Has(Slime().dictRoleBuffTick, c.kind);
            // When debuffs are cleaned, a debuff must be gone and a buff still present; when buffs
            // are cleaned, the reverse.
            EXPECT_EQ(present, c.isDebuff != debuffs);
        }
        EXPECT_EQ(events.Count(EventID::OnBuffRemove), 4);  // four of each class
        Clean(*m_Slime, !debuffs);
        EXPECT_TRUE(Slime().dictRoleBuffUntick.empty());
        EXPECT_TRUE(Slime().dictRoleBuffTick.empty());
    }
}

// A buff cleaned before its end must not take away a later buff of its kind when its old
// end round comes (the icon of the new buff would go with it).
TEST_F(RoleBuffCompoTest, ACleanedBuffsOldEndDoesNotRemoveANewerBuffOfItsKind) {
    EventRecorder events{EventID::OnBuffRemove};
    // Ends at round 2, while the newer buff below ends at round 5.
    Add(*m_Slime, Kind::Dizzy, 0, 2);
    Clean(*m_Slime, true);
    ASSERT_EQ(events.Count(EventID::OnBuffRemove), 1);
    const auto newer = Add(*m_Slime, Kind::Dizzy, 0, 5);
    NewRound(*m_Slime);
    NewRound(*m_Slime);  // the cleaned buff would have ended here
    EXPECT_EQ(events.Count(EventID::OnBuffRemove), 1);
    ASSERT_TRUE(Has(Slime().dictRoleBuffUntick, Kind::Dizzy));
    // Compares the pointer, so a leftover of the cleaned buff would not pass for the newer one.
    EXPECT_EQ(Slime().dictRoleBuffUntick.at(static_cast<int>(Kind::Dizzy)), newer);
}

TEST_F(RoleBuffCompoTest, EffectsHangAtTheirMountPointAndTakeTheBodySize) {
    auto hero = NewFriend(1);  // body size 2
    Frame();
    hero->baseData()->SetHp(100);
    Battle().played.clear();
    const auto lv = Add(*hero, Kind::AddDef, 3, 2, "buff_LV#feet");
    const auto head = Add(*hero, Kind::God, 0, 2, "buff_halo#head");
    ASSERT_EQ(Battle().played.size(), 2u);
    // The body size 2 is appended to buff_LV, and the full name is written back to the record.
    // buff_halo is played under its plain name.
    EXPECT_EQ(Battle().played[0].name, "buff_LV2");
    EXPECT_EQ(lv->buffEff, "buff_LV2");
    EXPECT_EQ(Battle().played[0].pos, hero->baseData()->GetFeetPos());
    EXPECT_EQ(Battle().played[1].pos, hero->baseData()->GetHeadPos());
    auto* compo = hero->GetComponent<RoleBuffCompo>();
    ASSERT_NE(compo->BuffEffectOf(head.get()), nullptr);
    // The effect is a child of the model and so moves along with it.
    EXPECT_EQ(compo->BuffEffectOf(head.get())->GetTransform()->GetParent(), hero->baseData()->trsModel());

    // The role goes: every buff leaves with its effect.
    EventRecorder events{EventID::OnBuffRemove};
    EntityMgr::S().DestroyAll();
    EXPECT_EQ(events.Count(EventID::OnBuffRemove), 2);
    const auto& ended = Battle().ended;
    // Each effect must be ended exactly once; none may outlive its role or be ended twice.
    EXPECT_EQ(std::count(ended.begin(), ended.end(), "buff_LV2"), 1);
    EXPECT_EQ(std::count(ended.begin(), ended.end(), "buff_halo"), 1);
}

TEST_F(RoleBuffCompoTest, AnEffectThatCannotPlayLeavesTheBuffWorking) {
    const int def = Slime().originRTData.def;
    Add(*m_Slime, Kind::AddDef, 7, 2, "");
    EXPECT_TRUE(Battle().played.empty());
    EXPECT_EQ(Slime().buffedRTData.def, def + 7);
}

// The list form keeps its records out of the role's tables: the role's values come from the
// list alone, the record is announced and its effect attached.
TEST_F(RoleBuffCompoTest, AListedRecordIsAnnouncedGetsItsEffectAndAloneSetsTheValues) {
    EventRecorder events{EventID::OnBuffAdd2Role};
    const int baseAtk = Slime().originRTData.atk;
    Add(*m_Slime, Kind::AddAtk, 10, 2);  // in the role's table, ignored by the list's recompute
    std::vector<std::shared_ptr<RoleBuffInfo>> list;
    auto* compo = m_Slime->GetComponent<RoleBuffCompo>();
    compo->RecorcdBuffToLst(list, std::make_shared<RoleBuffInfo>(static_cast<int>(Kind::AddAtk), 7, false, 2, "buff_glow#head", 1));
    ASSERT_EQ(list.size(), 1u);
    // Only the listed 7 counts. Adding the table's 10 as well would give 17.
    EXPECT_EQ(Slime().buffedRTData.atk, baseAtk + 7);
    // One announcement from the table's buff and one from the list's.
    EXPECT_EQ(events.Count(EventID::OnBuffAdd2Role), 2);
    EXPECT_NE(compo->BuffEffectOf(list[0].get()), nullptr);
    compo->RecorcdBuffToLst(list, nullptr);  // nothing to add
    EXPECT_EQ(list.size(), 1u);
    // No result to check; the call only has to return.
    RoleBuffCompo::PlayBuffRoundEffect();
}

TEST(RoleBuffInfoTest, TheIntervalTicksOnItsRoundAndACountOfZeroNeverTicks) {
    RoleBuffInfo every2(21, -4, false, 6, "fx#body", 2);
    EXPECT_EQ(every2.buffEff, "fx");
    EXPECT_EQ(every2.buffEffPos, "body");
    std::vector<bool> ticks;
    for (int i = 0; i < 4; ++i) ticks.push_back(every2.TickBuffInterval());
    // With an interval of 2, the second and fourth calls tick.
    EXPECT_EQ(ticks, (std::vector<bool>{false, true, false, true}));
    RoleBuffInfo never(21, -4, false, 6, "", 0);
    EXPECT_FALSE(never.TickBuffInterval());
    // With an interval of 0 the counter is not even advanced.
    EXPECT_EQ(never.intervalCount, 0);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
