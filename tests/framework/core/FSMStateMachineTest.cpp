/*
 * Drives an FSMStateMachine whose owner, a Role, keeps a journal of every state hook that runs, so
 * the tests can compare the exact order of Enter, Execute and Exit. States are either handed to
 * the machine directly or looked up by id through a factory given to ResetStateMachine. Take
 * empties the journal, so each comparison covers only the calls made since the previous one.
 */
#include "framework/core/FSMStateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"

using Halvern::FSMState;
using Halvern::FSMStateFactory;
using Halvern::FSMStateMachine;

namespace {

enum class RoleStateID : int { Idle = 1, Attack = 2, Dead = 3 };
// The expected log texts contain these names rather than the numbers, as in "Not Find State By
// ID:Dead".
ENGINE_ENUM_NAMES(RoleStateID, Idle, Attack, Dead)

// The owner entity: every state hook writes "<state>.<hook>" into its journal.
struct Role {
    std::vector<std::string> journal;
};

// Journal entries start with stateName(), which yields the name of the concrete class. Empty
// subclasses are therefore enough to tell states apart, and a class local to a test works too.
class NamedState : public FSMState<Role> {
public:
    void Enter(Role* role) override { role->journal.push_back(Tag() + ".Enter"); }
    void Execute(Role* role, float) override { role->journal.push_back(Tag() + ".Execute"); }
    void Exit(Role* role) override { role->journal.push_back(Tag() + ".Exit"); }

private:
    std::string Tag() const { return stateName(); }
};
class IdleState : public NamedState {};
class AttackState : public NamedState {};

using Journal = std::vector<std::string>;

class FSMStateMachineTest : public ::testing::Test {
protected:
    FSMStateMachineTest() : m_Machine(&m_Role) {}

    // Dead gets no creator, which lets the tests use it as an id the factory cannot resolve.
    std::shared_ptr<FSMStateFactory<Role>> MakeFactory(bool alwaysCreate) {
        auto factory = std::make_shared<FSMStateFactory<Role>>(alwaysCreate);
        factory->RegisterCreator(RoleStateID::Idle, [] { return std::make_shared<IdleState>(); });
        factory->RegisterCreator(RoleStateID::Attack, [] { return std::make_shared<AttackState>(); });
        return factory;
    }
    Journal Take() { return std::exchange(m_Role.journal, {}); }

    // Declared before the machine, which keeps a pointer to it, so the role is constructed first
    // and destroyed last.
    Role m_Role;
    FSMStateMachine<Role> m_Machine;
};

TEST_F(FSMStateMachineTest, ChangingStatesExitsTheOldEntersTheNewAndRevertSwapsBack) {
    auto idle = std::make_shared<IdleState>();
    auto attack = std::make_shared<AttackState>();
    m_Machine.SetCurrentState(idle);
    m_Machine.SetCurrentState(attack);
    EXPECT_EQ(Take(), Journal({"IdleState.Enter", "IdleState.Exit", "AttackState.Enter"}));
    EXPECT_EQ(m_Machine.previousState(), idle);

    m_Machine.RevertToPreviousState();
    EXPECT_EQ(Take(), Journal({"AttackState.Exit", "IdleState.Enter"}));
    EXPECT_EQ(m_Machine.currentState(), idle);
    EXPECT_EQ(m_Machine.previousState(), attack);
    // Reverting swaps the current and previous states instead of walking back through a history,
    // so a second call returns to attack.
    m_Machine.RevertToPreviousState();
    EXPECT_EQ(m_Machine.currentState(), attack);
}

TEST_F(FSMStateMachineTest, SettingTheCurrentStateAgainIsRefusedWithoutHooks) {
    Engine::LogCapture log;
    m_Machine.SetCurrentState(nullptr);  // empty while empty
    auto idle = std::make_shared<IdleState>();
    m_Machine.SetCurrentState(idle);
    Take();
    m_Machine.SetCurrentState(idle);
    EXPECT_TRUE(Take().empty());
    // One line comes from setting null on an empty machine and one from setting idle again. The
    // accepted change to idle in between adds none.
    EXPECT_EQ(log.Count(Engine::LogKind::kInfo), 2);
    EXPECT_TRUE(log.Contains(Engine::LogKind::kInfo, "Change To SameState!"));
}

TEST_F(FSMStateMachineTest, CachedStatesAreReusedAndForcedOnesAreFresh) {
    struct Case { bool alwaysCreate; bool forceCreate; bool sameObject; };
    // A state is reused only when neither flag is set. Either one alone is enough to get a new
    // object.
    const Case cases[] = {{false, false, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alwaysCreate " << c.alwaysCreate << " forceCreate " << c.forceCreate);
        // Every case gets a new factory, so no state cached by an earlier case can be returned.
        m_Machine.ResetStateMachine(&m_Role, MakeFactory(c.alwaysCreate));
        m_Machine.SetCurrentStateByID(RoleStateID::Idle, c.forceCreate);
        // Holding this shared_ptr keeps the first Idle alive, so a newly created one cannot land
        // at the same address and pass for the same object.
        auto first = m_Machine.currentState();
        m_Machine.SetCurrentStateByID(RoleStateID::Attack, c.forceCreate);
        m_Machine.SetCurrentStateByID(RoleStateID::Idle, c.forceCreate);
        EXPECT_EQ(m_Machine.currentState() == first, c.sameObject);
        EXPECT_EQ(m_Machine.currentState()->stateName(), "IdleState");
    }
}

TEST_F(FSMStateMachineTest, UnknownIdsAreReportedAndKeepTheCurrentState) {
    struct Case { const char* what; bool withFactory; bool creatorWarning; };
    const Case cases[] = {{"factory with other creators", true, true}, {"no factory", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Machine.ResetStateMachine(&m_Role, c.withFactory ? MakeFactory(false) : nullptr);
        auto idle = std::make_shared<IdleState>();
        m_Machine.SetCurrentState(idle);
        // Capturing starts after the setup change, so the counts below cover only the lookup of
        // Dead.
        Engine::LogCapture log;
        m_Machine.SetCurrentStateByID(RoleStateID::Dead);
        EXPECT_EQ(m_Machine.currentState(), idle);
        EXPECT_EQ(log.Contains(Engine::LogKind::kWarning, "Not Find State Creator For: Dead"), c.creatorWarning);
        EXPECT_TRUE(log.Contains(Engine::LogKind::kWarning, "Not Find State By ID:Dead"));
        // With a factory there are two warnings, one about the missing creator and one about the
        // id. Without a factory only the one about the id remains.
        EXPECT_EQ(log.Count(Engine::LogKind::kWarning), c.creatorWarning ? 2 : 1);
        if (c.creatorWarning) {
            // The missing creator is reported first, because the factory is asked before the
            // machine gives up on the id.
            EXPECT_NE(log.Lines().front().text.find("Not Find State Creator For: "), std::string::npos);
        }
    }
}

TEST_F(FSMStateMachineTest, GlobalStateRunsBeforeTheCurrentAndIsReenteredWhenSetAgain) {
    auto global = std::make_shared<AttackState>();
    m_Machine.SetGlobalState(global);
    m_Machine.SetCurrentState(std::make_shared<IdleState>());
    Take();
    m_Machine.UpdateState(0.016f);
    EXPECT_EQ(Take(), Journal({"AttackState.Execute", "IdleState.Execute"}));
    // Unlike the current state, a global state that is set again is not refused: it exits and
    // enters once more.
    m_Machine.SetGlobalState(global);
    EXPECT_EQ(Take(), Journal({"AttackState.Exit", "AttackState.Enter"}));
    m_Machine.SetGlobalStateByID(RoleStateID::Dead);  // no factory: nothing changes, nothing logged
    EXPECT_EQ(m_Machine.globalState(), global);
}

TEST_F(FSMStateMachineTest, AStateMayChangeTheMachineFromItsOwnHooks) {
    // An attack that ends itself on its first tick: the machine must keep the leaving state
    // alive through its Exit even when nothing else holds it.
    class OneShot : public NamedState {
    public:
        explicit OneShot(FSMStateMachine<Role>& machine) : m_Machine(machine) {}
        void Execute(Role* role, float dt) override {
            // The base hook runs first, so the journal shows Execute ahead of the Exit that the
            // change below triggers.
            NamedState::Execute(role, dt);
            m_Machine.SetCurrentState(std::make_shared<IdleState>());
        }
        FSMStateMachine<Role>& m_Machine;
    };
    m_Machine.SetCurrentState(std::make_shared<OneShot>(m_Machine));
    m_Machine.ResetStateMachine(&m_Role, nullptr);
    // This state is held by the machine alone, since the test keeps no pointer to it. The Take
    // that follows discards whatever the setup wrote.
    m_Machine.SetCurrentState(std::make_shared<OneShot>(m_Machine));
    Take();
    m_Machine.UpdateState(0.1f);
    // IdleState.Execute is missing because a state entered during a tick is not executed until the
    // next one.
    EXPECT_EQ(Take(), Journal({"OneShot.Execute", "OneShot.Exit", "IdleState.Enter"}));
}

}  // namespace
