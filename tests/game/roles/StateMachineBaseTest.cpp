/*
 * Drives a FriendStateMachine with three friend states over a fake entity that adds one letter per
 * requested action, so the string shows which states were entered and in what order. The machine
 * is built first, because each state is given a pointer to it as well as to the entity. The tests
 * then switch states, go back and ask for a state that was never added, comparing the current
 * state and the string after each stretch.
 */
#include "game/roles/StateMachineBase.h"

#include "engine/base/Log.h"
#include "game/roles/FriendActionState.h"
#include "game/roles/FriendStateMachine.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Fenmark::Game::Testing {
namespace {

// Writes the action each entered state asked for.
class ActingEntity : public StateEntity {
public:
    void Attack() override { acted += "A"; }
    void DoSkill() override { acted += "S"; }
    void Walk() override { acted += "W"; }
    void Idle() override { acted += "I"; }
    std::string acted;
};

class StateMachineBaseTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Machine = std::make_unique<FriendStateMachine>(&m_Entity);
        m_Machine->AddState(StateEnum::Walk, std::make_unique<FriendWalkState>(m_Machine.get(), &m_Entity));
        m_Machine->AddState(StateEnum::Idle, std::make_unique<FriendIdleState>(m_Machine.get(), &m_Entity));
        m_Machine->AddState(StateEnum::Attack, std::make_unique<FriendAttackState>(m_Machine.get(), &m_Entity));
    }
    // Declared before the machine and so destroyed after it: the machine and its states are given
    // this entity's address.
    ActingEntity m_Entity;
    std::unique_ptr<FriendStateMachine> m_Machine;
};

TEST_F(StateMachineBaseTest, StatesEnterOnSwitchesAndTheMachineGoesBackToTheLastOne) {
    m_Machine->BackToLastState();  // nothing before: None
    EXPECT_EQ(m_Machine->GetCurrentState(), StateEnum::None);
    m_Machine->InitState(StateEnum::Idle);  // current, not entered
    EXPECT_EQ(m_Machine->GetCurrentState(), StateEnum::Idle);
    EXPECT_EQ(m_Entity.acted, "");
    m_Machine->MachineStart();
    m_Machine->MachineStart();  // once
    EXPECT_EQ(m_Entity.acted, "I");
    // Attack adds A and Walk adds W to the first I; going back enters Attack a second time, which
    // gives IAWA.
    m_Machine->SetState(StateEnum::Attack);
    m_Machine->SetState(StateEnum::Walk);
    m_Machine->BackToLastState();
    EXPECT_EQ(m_Entity.acted, "IAWA");
    EXPECT_EQ(m_Machine->GetCurrentState(), StateEnum::Attack);
    // None was never added either, yet it is accepted as a target.
    m_Machine->SetState(StateEnum::None);
    EXPECT_EQ(m_Machine->GetCurrentState(), StateEnum::None);
}

TEST_F(StateMachineBaseTest, AnUnknownStateIsWarnedAboutAndTheOldOneStaysWithoutReentry) {
    m_Machine->SetState(StateEnum::Walk);
    // The refused switch must not enter Walk again, or the string would read WW.
    m_Machine->SetState(StateEnum::ReleaseSkill);  // never added
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "not contain ReleaseSkill"));
    EXPECT_EQ(m_Machine->GetCurrentState(), StateEnum::Walk);
    EXPECT_EQ(m_Entity.acted, "W");
}

}  // namespace
}  // namespace Fenmark::Game::Testing
