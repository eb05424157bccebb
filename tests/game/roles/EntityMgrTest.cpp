/*
 * Checks the life of entities as the manager drives them, from building over start and ticks to
 * removal, and the event listeners of entity states. The recording entities write each hook they
 * run to one shared journal; a test ticks the manager by hand and compares the journal with the
 * expected order. Building an entity registers it with the manager, and a destroy request only
 * takes effect in a later tick. The journal and the manager outlive a single test, so set-up
 * clears the one and tear-down empties the other.
 */
#include "game/roles/EntityBase.h"
#include "game/roles/EntityFSMCompo.h"
#include "game/roles/EntityMgr.h"
#include "game/roles/EntityState.h"

#include "framework/core/EventSystem.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

enum class EntityTestEvent { Ping = 9001, Pong = 9002 };

// Every hook a component of the recording entities ran, in order: "<entity name>.<hook>".
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class RecordingCompo : public BaseComponent {
public:
    explicit RecordingCompo(std::string name) : m_Name(std::move(name)) {}
    void Start() override { Journal().push_back(m_Name + ".Start"); }
    void Tick(float) override {
        Journal().push_back(m_Name + ".Tick");
        // Runs after the journal entry, so what the callback causes is listed behind this tick.
        if (onTick) onTick();
    }
    void OnDestory() override { Journal().push_back(m_Name + ".OnDestory"); }
    std::function<void()> onTick;

private:
    std::string m_Name;
};

class RecordingEntity : public EntityBase {
public:
    explicit RecordingEntity(const std::string& name) {
        // The unique_ptr hands ownership to the entity; compo is a plain pointer that must not be
        // used once the entity has dropped its components.
        compo = AddComponent(std::make_unique<RecordingCompo>(name));
    }
    RecordingCompo* compo;
};

class EntityMgrTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
    }
    void TearDown() override {
        EntityMgr::S().DestroyAll();
        EngineTest::TearDown();
    }
    static void Tick() { EntityMgr::S().Tick(0.016f); }
};

TEST_F(EntityMgrTest, IdsAreHandedOutInOrderAndNeverReused) {
    // Reading the next id does not use it up: a gets this very value.
    const int first = EntityMgr::S().nextId();
    auto a = EntityBase::New<RecordingEntity>("a");
    auto b = EntityBase::New<RecordingEntity>("b");
    EXPECT_EQ(a->entityID(), first);
    EXPECT_EQ(b->entityID(), first + 1);
    EntityBase::DestorySelf(a.get());
    Tick();
    // The entity a is gone by now, yet c gets first + 2 and not a's old id.
    auto c = EntityBase::New<RecordingEntity>("c");
    EXPECT_EQ(c->entityID(), first + 2);
    // A world reset ends the battle's entities but keeps counting.
    EntityMgr::S().DestroyAll();
    EXPECT_EQ(EntityBase::New<RecordingEntity>("d")->entityID(), first + 3);
}

TEST_F(EntityMgrTest, ComponentsStartOnTheFirstTickAndTickFromTheNext) {
    auto a = EntityBase::New<RecordingEntity>("a");
    EXPECT_EQ(a->entityState(), EntityBase::EntityStateEnum::BeforeStart);
    Tick();
    EXPECT_EQ(a->entityState(), EntityBase::EntityStateEnum::Active);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Start"}));
    Tick();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Start", "a.Tick"}));
}

TEST_F(EntityMgrTest, DestructionEndsOnTheNextTickOnceAndLeavesTheManager) {
    auto a = EntityBase::New<RecordingEntity>("a");
    auto never = EntityBase::New<RecordingEntity>("never");
    Tick();
    EntityBase::DestorySelf(a.get());
    EntityBase::DestorySelf(a.get());     // a second request changes nothing
    EntityBase::DestorySelf(never.get()); // (started: its Start ran above)
    EntityBase::DestorySelf(nullptr);
    Journal().clear();
    Tick();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.OnDestory", "never.OnDestory"}));
    // The test's own pointer keeps the object alive after the manager let go of it, so its end
    // state can be read.
    EXPECT_EQ(a->entityState(), EntityBase::EntityStateEnum::Destroyed);
    EXPECT_TRUE(a->IsDisposed());
    EXPECT_EQ(a->componentCount(), 0);
    EXPECT_FALSE(EntityMgr::S().Contains(a.get()));
    Journal().clear();
    Tick();
    EXPECT_TRUE(Journal().empty());
    // Holders outside the manager still read the id.
    EXPECT_GE(a->entityID(), 0);
}

TEST_F(EntityMgrTest, AnEntityDestroyedBeforeItStartedStillRunsItsDestroyHooks) {
    auto a = EntityBase::New<RecordingEntity>("a");
    EntityBase::DestorySelf(a.get());
    Tick();
    // No a.Start: the request came before the first pass, which ends the entity instead of
    // starting it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.OnDestory"}));
}

// The entity after one that finishes its destruction during the pass is still ticked in it.
TEST_F(EntityMgrTest, TheEntityAfterOneDestroyedDuringAPassIsNotSkipped) {
    auto a = EntityBase::New<RecordingEntity>("a");
    auto b = EntityBase::New<RecordingEntity>("b");
    auto c = EntityBase::New<RecordingEntity>("c");
    Tick();
    // An entity in the middle is chosen because a loop that steps on after removing it would pass
    // over c.
    EntityBase::DestorySelf(b.get());
    Journal().clear();
    Tick();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Tick", "b.OnDestory", "c.Tick"}));
    // Also when the manager held the only reference of the entity that left.
    auto d = EntityBase::New<RecordingEntity>("d");
    Tick();
    EntityBase::DestorySelf(c.get());
    // The manager is now the last owner, so dropping c from its list frees the object in the
    // middle of the pass.
    c.reset();
    Journal().clear();
    Tick();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Tick", "c.OnDestory", "d.Tick"}));
}

TEST_F(EntityMgrTest, AnEntityCreatedDuringATickStartsInTheSamePass) {
    auto a = EntityBase::New<RecordingEntity>("a");
    Tick();
    std::shared_ptr<RecordingEntity> spawned;
    a->compo->onTick = [&] {
        // The guard keeps this to one new entity however often a is ticked. The new one joins the
        // running pass, where it gets Start but no Tick yet.
        if (!spawned) spawned = EntityBase::New<RecordingEntity>("spawned");
    };
    Journal().clear();
    Tick();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Tick", "spawned.Start"}));
}

// A state that listens only while it is current.
class ListeningState : public EntityState<EntityBase> {
public:
    using EntityState::EntityState;
    void Enter(EntityBase* mgr) override {
        EntityState::Enter(mgr);
        // The registrations are made on each entry because leaving the state removes them. Both
        // events share one handler, so heard is the sum of the two.
        RegisterEvent(EntityTestEvent::Ping, Halvern::OnEvent(this, &ListeningState::OnPing));
        RegisterEvent(EntityTestEvent::Pong, Halvern::OnEvent(this, &ListeningState::OnPing));
    }
    void OnPing(int, const Halvern::EventParam&) { ++heard; }
    int heard = 0;
};

class MachineEntity : public EntityBase {
public:
    MachineEntity() { fsm = AddComponent(std::make_unique<EntityFSMCompo>()); }
    EntityFSMCompo* fsm;
};

TEST_F(EntityMgrTest, AStateDropsItsListenersWhenLeftAndTakesNewOnesWhenEnteredAgain) {
    auto entity = EntityBase::New<MachineEntity>();
    auto state = std::make_shared<ListeningState>(entity->fsm);
    auto other = std::make_shared<ListeningState>(entity->fsm);
    entity->fsm->fsmMachine()->stateFactory()->RegisterState(1, state);
    entity->fsm->fsmMachine()->stateFactory()->RegisterState(2, other);
    // The switch takes effect inside the call: the events below are heard with no tick in between.
    entity->fsm->fsmMachine()->SetCurrentStateByID(1);
    auto& bus = Halvern::EventSystem::S();
    bus.Send(EntityTestEvent::Ping);
    bus.Send(EntityTestEvent::Pong);
    EXPECT_EQ(state->heard, 2);
    entity->fsm->fsmMachine()->SetCurrentStateByID(2);
    bus.Send(EntityTestEvent::Ping);
    EXPECT_EQ(state->heard, 2);  // both listeners of the left state are gone
    EXPECT_EQ(other->heard, 1);
    entity->fsm->fsmMachine()->SetCurrentStateByID(1);
    bus.Send(EntityTestEvent::Pong);
    // 2 from the first stay and 1 from this Pong; a 4 would mean that the old listeners had piled
    // up with the new ones.
    EXPECT_EQ(state->heard, 3);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
// Kept in step with the enum by hand: a new event has to be added here as well.
ENGINE_ENUM_NAMES(Fenmark::Game::Testing::EntityTestEvent, Ping, Pong)
