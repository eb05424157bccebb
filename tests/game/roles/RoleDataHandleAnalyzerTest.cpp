/*
 * Builds data handlers from skill rows and runs them on a target, checking the event each one
 * sends or the values it changes. Handler() finds the row and has the analyzer build the handler
 * at one index of its list; HandleData then sends an event to the target or the caster, or without
 * a round count may write straight into the values it is given. The expected numbers rest on the
 * attack and hit points that SetUp fixes for hero and slime. A recorder must be listening before
 * HandleData is called.
 */
#include "game/roles/RoleDataHandleAnalyzer.h"

#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleDataHandler.h"
#include "game/roles/RoleDmgPac.h"
#include "game/roles/RoleEvents.h"
#include "tests/game/roles/RoleTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Fenmark::Game::Testing {
namespace {

// Skill 3201 lists every handler name once (BuffEff "buff_glow#head", Type 4, ExtraParams
// "ice"); skill 3202 lists the odd data: no round counts, missing numbers, a missing entry and
// an unknown name. The caster is hero 1, the target the slime 1001.
class RoleDataHandleAnalyzerTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        m_Hero = NewFriend(1);
        m_Slime = NewMonster(1001);
        Frame();
        RoleData& hero = *m_Hero->baseData();
        hero.buffedRTData.atk = 40;  // current attack 40 at a multiplier of 1
        hero.buffedRTData.normalDmgRate = 1.f;
        hero.tmpAddAtk = 0;
        // The base for the kill heal: 20% of 300 is 60.
        hero.buffedRTData.maxHp = 300;
        RoleData& slime = *m_Slime->baseData();
        // The two maxima lie far apart to show which one a handler uses: half of 200 is 100, half
        // of 5000 is 2500.
        slime.originRTData.maxHp = 200;
        slime.buffedRTData.maxHp = 5000;
        // Enough to survive the 60 damage of an earlier case, as the kill handlers in the same
        // loop expect a living target.
        slime.SetHp(5000);
    }
    // Returns null when the row does not exist or the analyzer builds nothing for the index, so
    // callers that expect a handler must be sure of the entry. The hero is passed as a plain
    // pointer and is kept alive by the fixture.
    std::unique_ptr<RoleDataHandler> Handler(int skillId, int index) {
        const TDSkillConfig* row = TDSkillConfigTable::GetData(skillId);
        return row ? RoleDataHandleAnalyzer::AnalysisData(index, m_Hero.get(), *row) : nullptr;
    }
    std::shared_ptr<FriendBase> m_Hero;
    std::shared_ptr<MonsterBase> m_Slime;
};

// Where a test expects silence, it means that none of these events was sent. A handler that sends
// another kind needs its ID added here.
constexpr EventID kHandlerEvents[] = {EventID::OnRoleNormalDmg, EventID::OnRoleEnergyDmg, EventID::OnBuffAdd,
                                      EventID::OnBuffClean, EventID::OnSkillGenItem};

TEST_F(RoleDataHandleAnalyzerTest, EveryHandlerNameSendsItsEffectWithItsData) {
    enum class To { kTarget, kCaster, kNone };
    struct Case {
        int index;
        const char* name;
        EventID event;  // ignored for kNone
        To receiver;
        int type;       // buffs: the kind; clean: 1 for debuffs
        float value;    // packet, energy change or buff value
        int round;
        bool shake;
    };
    // Fills the event column where no event is expected; the loop moves on before comparing it.
    constexpr EventID kNo = EventID::OnRoleNormalDmg;
    // The index is the handler's place in the list of skill 3201, so the rows must follow that
    // list. Damage is negative and healing positive; the four damage-over-time buffs carry a fifth
    // of the attack, 40 / 5 = 8.
    const Case cases[] = {
        {0, "MatchItem", EventID::OnSkillGenItem, To::kTarget, 4, 0, 0, false},
        {1, "RecoverHpRatio", EventID::OnRoleNormalDmg, To::kTarget, 0, 100.f, 0, false},  // 50% of 200 unbuffed
        {2, "AtkDmgRatio", EventID::OnRoleNormalDmg, To::kTarget, 0, -60.f, 0, true},      // 150% of 40
        {3, "NextAtkRecoverHpRatio", EventID::OnBuffAdd, To::kTarget, 28, 2500.f, 2, false},
        {4, "KillRecoverHpRatio on a living target", kNo, To::kNone, 0, 0, 0, false},
        {5, "KillAddDmgRatio on a living target", kNo, To::kNone, 0, 0, 0, false},
        {6, "ReduceEnergy", EventID::OnRoleEnergyDmg, To::kTarget, 0, -30.f, 0, false},
        {7, "CleanDebuff", EventID::OnBuffClean, To::kTarget, 1, 0, 0, false},
        {8, "CleanBuff", EventID::OnBuffClean, To::kTarget, 0, 0, 0, false},
        {9, "DeathExplode", EventID::OnBuffAdd, To::kTarget, 0, -20.f, 2, false},  // 50% of 40
        {10, "FireAtkRatio", EventID::OnBuffAdd, To::kTarget, 21, -8.f, 3, false},
        {11, "PoisonAtkRatio", EventID::OnBuffAdd, To::kTarget, 22, -8.f, 3, false},
        {12, "BleedAtkRatio", EventID::OnBuffAdd, To::kTarget, 23, -8.f, 3, false},
        {13, "FrostAtkRatio", EventID::OnBuffAdd, To::kTarget, 24, -8.f, 3, false},
        {14, "AddNormalDmgRate", EventID::OnBuffAdd, To::kTarget, 10, 1.f, 2, false},
        {15, "AddSkillDmgRate", EventID::OnBuffAdd, To::kTarget, 9, 2.f, 2, false},
        {16, "AddMissRate", EventID::OnBuffAdd, To::kTarget, 12, 10.f, 2, false},
        {17, "AddDmgReduceRate", EventID::OnBuffAdd, To::kTarget, 16, 15.f, 2, false},
        {18, "ReduceHitRate", EventID::OnBuffAdd, To::kTarget, 2, 5.f, 2, false},
        {19, "ShieldAttack", EventID::OnBuffAdd, To::kTarget, 31, 2.f, 2, false},
        {20, "ShieldSkill", EventID::OnBuffAdd, To::kTarget, 32, 1.f, 2, false},
        {21, "Dizzy", EventID::OnBuffAdd, To::kTarget, 18, 0.f, 2, false},
        {22, "Paralysis", EventID::OnBuffAdd, To::kTarget, 19, 0.f, 2, false},
        {23, "Freeze", EventID::OnBuffAdd, To::kTarget, 20, 0.f, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so events of earlier handlers are not counted.
        EventRecorder events;
        for (EventID id : kHandlerEvents) events.Listen(id);
        auto handler = Handler(3201, c.index);
        ASSERT_NE(handler, nullptr);
        // True also for the kill handlers on a living target: having nothing to do is not a
        // failure.
        EXPECT_TRUE(handler->HandleData(m_Slime.get(), m_Slime->baseData()->buffedRTData));
        if (c.receiver == To::kNone) {
            EXPECT_TRUE(events.heard.empty());
            continue;
        }
        // Exactly one event, so a handler that sent both a packet and a buff would fail here.
        ASSERT_EQ(events.heard.size(), 1u);
        ASSERT_EQ(events.heard[0].id, c.event);
        const Halvern::EventParam& args = events.heard[0].args;
        RoleBase* receiver = c.receiver == To::kCaster ? static_cast<RoleBase*>(m_Hero.get()) : m_Slime.get();
        // Each event has its own argument layout, so the checks are chosen by event.
        switch (c.event) {
            case EventID::OnSkillGenItem:
                ASSERT_EQ(args.size(), 4u);
                EXPECT_EQ(args[0].Get<int>(), c.type);
                // The item text is passed on as it stands in the row, not split at #.
                EXPECT_EQ(args[1].Get<std::string>(), "10001#3");
                EXPECT_EQ(RoleEvents::RoleOf(args[2]), m_Hero.get());
                EXPECT_EQ(args[3].Get<std::string>(), "ice");
                break;
            case EventID::OnRoleNormalDmg: {
                EXPECT_EQ(args[0].Get<int>(), receiver->entityID());
                const auto pac = RoleEvents::PacOf(args[1]);
                ASSERT_NE(pac, nullptr);
                EXPECT_EQ(pac->srcRoleId, m_Hero->entityID());
                EXPECT_EQ(pac->dmgType, m_Hero->baseData()->attrType);
                // Only AtkDmgRatio shakes the camera; the heal sent through the same event does
                // not.
                EXPECT_EQ(pac->shakeCam, c.shake);
                EXPECT_EQ(RoleEvents::RoleOf(args[2]), m_Hero.get());
                break;
            }
            case EventID::OnRoleEnergyDmg:
                EXPECT_EQ(args[0].Get<int>(), receiver->entityID());
                EXPECT_EQ(args[1].Get<int>(), static_cast<int>(c.value));
                break;
            case EventID::OnBuffClean:
                EXPECT_EQ(args[0].Get<int>(), receiver->entityID());
                EXPECT_EQ(args[1].Get<bool>(), c.type == 1);
                break;
            case EventID::OnBuffAdd: {
                EXPECT_EQ(args[0].Get<int>(), receiver->entityID());
                const auto buff = RoleEvents::BuffOf(args[1]);
                ASSERT_NE(buff, nullptr);
                EXPECT_EQ(buff->dataType, c.type);
                EXPECT_EQ(buff->dataVal, static_cast<int>(c.value));
                EXPECT_EQ(buff->totalRound, c.round);
                EXPECT_EQ(buff->intervalRound, 1);
                EXPECT_FALSE(buff->isRate);
                // Compares the nine characters of buff_glow only, so a name with something
                // appended passes too.
                EXPECT_EQ(buff->buffEff.substr(0, 9), "buff_glow");
                EXPECT_EQ(buff->buffEffPos, "head");
                break;
            }
            // A row with an event that has no checks above must fail, not pass unseen.
            default: FAIL();
        }
        if (c.event == EventID::OnRoleNormalDmg) {
            EXPECT_FLOAT_EQ(RoleEvents::PacOf(args[1])->dmgVal, c.value);
        }
    }
}

// Two outcomes are told apart: entries marked true give a handler that then sends nothing, the
// others give no handler at all. Indices 3 and 4 are left out because without rounds they change
// values directly, which the next test covers.
TEST_F(RoleDataHandleAnalyzerTest, OddDataBuildsNothingOrSendsNothing) {
    struct Case {
        int index;
        const char* name;
        bool built;
    };
    const Case cases[] = {
        {0, "PoisonAtkRatio without rounds", true},  {1, "DeathExplode without rounds", true},
        {2, "KillAddDmgRatio without rounds", true}, {5, "NextAtkRecoverHpRatio without rounds", false},
        {6, "RecoverHpRatio without a number", false}, {7, "CleanDebuff without a data entry", false},
        {8, "an unknown name", false},               {9, "past the list", false},
    };
    m_Slime->baseData()->SetHp(0);  // a dead target: the kill handlers would act if they had rounds
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventRecorder events;
        for (EventID id : kHandlerEvents) events.Listen(id);
        auto handler = Handler(3202, c.index);
        // Asserted, because the call below depends on whether there is a handler.
        ASSERT_EQ(handler != nullptr, c.built);
        if (handler) handler->HandleData(m_Slime.get(), m_Slime->baseData()->buffedRTData);
        EXPECT_TRUE(events.heard.empty());
    }
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Bogus unknown."));
}

TEST_F(RoleDataHandleAnalyzerTest, WithoutRoundsAValueHandlerChangesTheGivenValuesDirectly) {
    EventRecorder events{EventID::OnBuffAdd, EventID::OnRoleDizzy};
    RoleData& slime = *m_Slime->baseData();
    // A known start, so that adding 1 must give exactly 2.
    slime.originRTData.normalDmgRate = 1.f;
    // The second argument is what gets changed. Passing the unbuffed values makes the change part
    // of the role's base, with no buff to expire.
    Handler(3202, 4)->HandleData(m_Slime.get(), slime.originRTData);  // AddNormalDmgRate 1, a passive skill
    EXPECT_FLOAT_EQ(slime.originRTData.normalDmgRate, 2.f);
    // Cleared first, so the flag can only have been set by the handler.
    slime.buffedRTData.isDizzy = false;
    Handler(3202, 3)->HandleData(m_Slime.get(), slime.buffedRTData);  // Dizzy for 0 rounds
    EXPECT_TRUE(slime.buffedRTData.isDizzy);
    EXPECT_EQ(events.Count(EventID::OnBuffAdd), 0);
    // With no buff record to announce the state, the handler sends OnRoleDizzy itself.
    ASSERT_EQ(events.Count(EventID::OnRoleDizzy), 1);
    EXPECT_EQ(events.Last(EventID::OnRoleDizzy)[0].Get<int>(), m_Slime->entityID());
}

// A kill handler after the damage handler of the same skill sees the target the hit killed.
TEST_F(RoleDataHandleAnalyzerTest, KillHandlersRewardTheCasterWhenTheTargetDied) {
    m_Slime->baseData()->SetHp(0);
    EventRecorder events{EventID::OnRoleNormalDmg, EventID::OnBuffAdd};
    // The target's values are passed in, but the heal goes to the caster.
    Handler(3201, 4)->HandleData(m_Slime.get(), m_Slime->baseData()->buffedRTData);  // KillRecoverHpRatio 20
    ASSERT_EQ(events.Count(EventID::OnRoleNormalDmg), 1);
    const auto heal = events.Last(EventID::OnRoleNormalDmg);
    EXPECT_EQ(heal[0].Get<int>(), m_Hero->entityID());
    EXPECT_FLOAT_EQ(RoleEvents::PacOf(heal[1])->dmgVal, 60.f);  // 20% of the caster's 300
    // A null target counts as killed, so the reward does not depend on the dead role still
    // existing. In 1#2 the first number is the value and the second the rounds.
    Handler(3201, 5)->HandleData(nullptr, m_Slime->baseData()->buffedRTData);  // KillAddDmgRatio 1#2, target gone
    ASSERT_EQ(events.Count(EventID::OnBuffAdd), 1);
    const auto buff = events.Last(EventID::OnBuffAdd);
    EXPECT_EQ(buff[0].Get<int>(), m_Hero->entityID());
    EXPECT_EQ(RoleEvents::BuffOf(buff[1])->dataType, static_cast<int>(RuntimeDataTypeEnum::AddNormalDmgRate));
    EXPECT_EQ(RoleEvents::BuffOf(buff[1])->totalRound, 2);
}

TEST_F(RoleDataHandleAnalyzerTest, TheTipTextAddsTheValues) {
    // The two numbers are summed before printing, 3 + 4 = 7, not shown side by side.
    EXPECT_EQ(RoleDataHandleAnalyzer::GetTipText("Attack", 3, 4), "Attack +7");
}

}  // namespace
}  // namespace Fenmark::Game::Testing
