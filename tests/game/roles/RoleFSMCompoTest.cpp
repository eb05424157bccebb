/*
 * Drives a monster's state machine through its events, its buff flags and direct SetState calls,
 * then checks the state it settles in. Events such as OnRoleNormalDmg, OnRoleDizzy and OnHpZero
 * change the state at once, while the end of an animation or of a stun is noticed as frames pass.
 * A stun is therefore set up in two steps: raise the flag in buffedRTData, then send the event.
 */
#include "game/roles/RoleFSMCompo.h"

#include "engine/render/SkeletonAnimation.h"
#include "game/roles/MonsterFSMCompo.h"
#include "game/roles/RoleDmgPac.h"
#include "game/roles/RoleEvents.h"
#include "tests/game/roles/RoleTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace Fenmark::Game::Testing {
namespace {

using S = RoleStateEnum;

// A monster's machine on the headless clock, its model loaded (one frame after building).
class RoleFSMCompoTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        m_Slime = NewMonster(1001);
        Frame();
        m_Fsm = m_Slime->GetComponent<MonsterFSMCompo>();
        ASSERT_NE(m_Fsm, nullptr);
        ASSERT_NE(m_Slime->baseData()->animBody(), nullptr);
    }
    RoleData& Data() { return *m_Slime->baseData(); }
    // The packet travels as an event addressed by entity id, so the machine's own listener is
    // tested and not just SetState. Values below zero are damage, values above zero a heal.
    void Hit(float value) {
        auto pac = std::make_shared<RoleDmgPac>();
        pac->dmgVal = value;
        RoleEvents::Send(EventID::OnRoleNormalDmg, {m_Slime->entityID(), Engine::Value(pac), Engine::Value()});
    }
    // With nothing playing on track 0 the name is empty, so a comparison fails cleanly instead of
    // reading through a null entry.
    std::string Track0() {
        const auto entry = Data().animBody()->GetCurrent(0);
        return entry ? entry->GetAnimationName() : std::string();
    }

    std::shared_ptr<MonsterBase> m_Slime;
    // Borrowed from m_Slime, which has to stay alive as long as this pointer is used.
    MonsterFSMCompo* m_Fsm = nullptr;
};

// An unforced request cannot leave Dizzy or Freeze, a forced one can, and nothing leaves Die, not
// even force. Dizzy to Hurt stays Dizzy, Dizzy to Idle with force becomes Idle, and Die to Idle
// with force stays Die.
TEST_F(RoleFSMCompoTest, TheGateKeepsDieFinalAndStunsUntilForced) {
    struct Case {
        S from;
        S request;
        bool force;
        S expected;
    };
    const Case cases[] = {
        {S::Idle, S::Hurt, false, S::Hurt},    {S::Idle, S::Idle, false, S::Idle},
        {S::Hurt, S::Hurt, false, S::Hurt},    {S::Hurt, S::Idle, false, S::Idle},
        {S::Dizzy, S::Hurt, false, S::Dizzy},  {S::Dizzy, S::Freeze, false, S::Dizzy},
        {S::Dizzy, S::Idle, true, S::Idle},    {S::Freeze, S::Hurt, false, S::Freeze},
        {S::Freeze, S::Die, true, S::Die},     {S::Die, S::Idle, true, S::Die},
        {S::Die, S::Hurt, false, S::Die},      {S::Idle, S::Dizzy, false, S::Dizzy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Engine::EnumName(c.from) << " -> " << Engine::EnumName(c.request)
                                        << (c.force ? " forced" : ""));
        // Each case needs its own slime, because one that has reached Die could not be brought to
        // the next starting state.
        auto slime = NewMonster(1001);
        Frame();
        auto* fsm = slime->GetComponent<MonsterFSMCompo>();
        // Both flags are raised because a stun whose flag is down ends in Idle, which would hide
        // what the gate decided.
        slime->baseData()->buffedRTData.isDizzy = true;
        slime->baseData()->buffedRTData.isFreezed = true;
        fsm->SetState(c.from, true);
        ASSERT_EQ(fsm->roleState(), c.from);
        fsm->SetState(c.request, c.force);
        EXPECT_EQ(fsm->roleState(), c.expected);
    }
}

TEST_F(RoleFSMCompoTest, AHitHurtsAnIdleRoleWhichReturnsToIdleWhenTheAnimationEnds) {
    ASSERT_EQ(m_Fsm->roleState(), S::Idle);
    Hit(5.f);  // a heal keeps it idle
    EXPECT_EQ(m_Fsm->roleState(), S::Idle);
    Hit(-5.f);
    EXPECT_EQ(m_Fsm->roleState(), S::Hurt);
    Frame();
    EXPECT_EQ(Track0(), "hurt");
    Hit(-5.f);  // not idle: no restart
    // A restart would have recorded Hurt as the previous state; Idle shows that the second hit was
    // ignored.
    EXPECT_EQ(m_Fsm->prevRoleState(), S::Idle);
    Frames(120);
    EXPECT_EQ(m_Fsm->roleState(), S::Idle);
    EXPECT_EQ(Track0(), "idle");
}

// The hurt animation is cut off by the stun, and its end must not pull the role out of Dizzy
// later. The 120 frames are the same two seconds in which the test above sees a hurt finish. Only
// clearing the flag lets the next frame return to Idle.
TEST_F(RoleFSMCompoTest, AHurtLeftEarlyNeverFallsBackToIdleByItself) {
    Hit(-5.f);
    ASSERT_EQ(m_Fsm->roleState(), S::Hurt);
    Data().buffedRTData.isDizzy = true;
    RoleEvents::SendForEntity(EventID::OnRoleDizzy, m_Slime->entityID());
    ASSERT_EQ(m_Fsm->roleState(), S::Dizzy);
    Frames(120);
    EXPECT_EQ(m_Fsm->roleState(), S::Dizzy);
    Data().buffedRTData.isDizzy = false;
    Frame();
    EXPECT_EQ(m_Fsm->roleState(), S::Idle);
}

TEST_F(RoleFSMCompoTest, FreezeStopsThePoseAndDeathWhileFrozenRestoresItBeforeDying) {
    Data().buffedRTData.isFreezed = true;
    RoleEvents::SendForEntity(EventID::OnRoleFreezed, m_Slime->entityID());
    ASSERT_EQ(m_Fsm->roleState(), S::Freeze);
    EXPECT_EQ(Data().animBody()->GetTimeScale(), 0.f);
    Frames(5);
    EXPECT_EQ(m_Fsm->roleState(), S::Freeze);
    Data().buffedRTData.isFreezed = false;
    Frame();
    EXPECT_EQ(m_Fsm->roleState(), S::Idle);
    EXPECT_EQ(Data().animBody()->GetTimeScale(), 1.f);

    Data().buffedRTData.isFreezed = true;
    RoleEvents::SendForEntity(EventID::OnRoleFreezed, m_Slime->entityID());
    Data().SetHp(0);  // OnHpZero forces Die
    EXPECT_EQ(m_Fsm->roleState(), S::Die);
    // The time scale must be back at 1, since a death animation started at scale 0 would never
    // advance.
    EXPECT_EQ(Data().animBody()->GetTimeScale(), 1.f);
    EXPECT_EQ(Track0(), "death");
    ASSERT_EQ(Battle().removed.size(), 1u);
    EXPECT_EQ(Battle().removed[0], m_Slime->entityID());
    // SetHp reports each write at zero, so the machine hears OnHpZero again and must not have the
    // monster removed twice.
    Data().SetHp(0);  // a second zero changes nothing
    EXPECT_EQ(Battle().removed.size(), 1u);
}

// The second argument of OnRoleSettled chooses between Move and Idle. An event without it counts
// as not moving, and one with another entity's id is ignored.
TEST_F(RoleFSMCompoTest, ASettledRoleMovesOnlyWhenTheFlagSaysSo) {
    RoleEvents::Send(EventID::OnRoleSettled, {m_Slime->entityID(), true});
    EXPECT_EQ(m_Fsm->roleState(), S::Move);
    RoleEvents::Send(EventID::OnRoleSettled, {m_Slime->entityID()});
    EXPECT_EQ(m_Fsm->roleState(), S::Idle);
    RoleEvents::Send(EventID::OnRoleSettled, {m_Slime->entityID() + 1000, true});  // someone else's
    EXPECT_EQ(m_Fsm->roleState(), S::Idle);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
