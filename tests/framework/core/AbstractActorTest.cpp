/*
 * Checks how an AbstractActor hosts components: the order of their hooks, lookup, removal in the
 * middle of a tick, and the event bus it borrows from a pool. The fake components and the actor
 * write their hooks to one journal, and the tests compare it with an expected list after stepping
 * frames. The journal is static and shared by all of them, so SetUp clears it and tests empty it
 * with Take before the part they measure. Plain components are ticked by the actor, scene
 * components by the engine, and several tests turn on that difference.
 */
#include "framework/core/AbstractActor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/ObjectPool.h"
#include "tests/support/EngineTest.h"

using Halvern::AbstractActor;
using Halvern::AbstractCom;
using Halvern::AbstractSceneCom;
using Halvern::ICom;

namespace {

using Journal = std::vector<std::string>;

// Built on first use and kept until the program ends, so any hook can write to it whichever test
// object is still alive.
Journal& TheJournal() {
    static Journal s_Journal;
    return s_Journal;
}

// A plain component that writes "<class>.<hook>" for every hook and can run a one-shot
// action inside its next update.
class JournalCom : public AbstractCom {
public:
    void OnComStart() override { Note("Start"); }
    void OnComUpdate(float) override {
        Note("Update");
        // Exchanging before the call makes the action one-shot even if it throws or leads to
        // another update. It also moves the function into a local, so it stays alive while it
        // removes the component that held it.
        if (auto action = std::exchange(m_OnUpdate, nullptr)) action();
    }
    void OnComLateUpdate(float) override { Note("LateUpdate"); }
    std::function<void()> m_OnUpdate;
    int m_ActionsRun = 0;

protected:
    void OnComAwake() override { Note("Awake"); }
    void OnComDestroy() override { Note("Destroy"); }

private:
    // typeid(*this) names the object's real class, so ComA and ComB sign with their own names
    // although they share this code.
    void Note(const char* hook) const { TheJournal().push_back(Engine::TypeName(typeid(*this)) + "." + hook); }
};
class ComA : public JournalCom {};
class ComB : public JournalCom {};
class ComC : public JournalCom {};
class ComD : public JournalCom {};
class LateCom : public JournalCom {
public:
    // Despite the name, LAST makes a component tick before those of the default order, since
    // higher orders go first.
    int comOrder() const override { return Halvern::ComOrderDefine::LAST; }
};
class EarlyCom : public JournalCom {
public:
    // The lowest of the orders used here, so this component is ticked after the others even when
    // it was added first.
    int comOrder() const override { return Halvern::ComOrderDefine::FIRST; }
};

class SceneCom : public AbstractSceneCom {
public:
    void OnComStart() override { TheJournal().push_back("SceneCom.Start"); }

protected:
    void OnComAwake() override { TheJournal().push_back("SceneCom.Awake"); }
    void OnComDestroy() override { TheJournal().push_back("SceneCom.Destroy"); }
    // The engine's own per-frame hook, logged under a distinct name so that it can't be mistaken
    // for a tick by the actor.
    void Update() override { TheJournal().push_back("SceneCom.EngineUpdate"); }
};

class TestActor : public AbstractActor {
protected:
    void OnActorAwake() override { TheJournal().push_back("Actor.Awake"); }
    void OnActorStart() override { TheJournal().push_back("Actor.Start"); }
    void OnActorDestroy() override { TheJournal().push_back("Actor.Destroy"); }
};

class AbstractActorTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TheJournal().clear();
    }
    // An actor on an object "GameMgr", awake at once unless the object starts inactive.
    TestActor* MakeActor(bool isActive = true) {
        m_Object = Engine::GameObject::Create("GameMgr");
        // The active flag is set before the actor is added. On an inactive object the actor's
        // awake is held back, which lets a test attach components first and watch them all wake
        // together.
        m_Object->SetActive(isActive);
        return m_Object->AddComponent<TestActor>();
    }
    // The journal since the last call, without the per-frame hooks of the given kinds.
    Journal Take() { return std::exchange(TheJournal(), {}); }
    // Empties the whole journal, so lines of other hooks are lost, not left for a later Take. The
    // dot in the suffix matters: "ComA.LateUpdate" does not end with ".Update".
    Journal TakeOnly(const std::string& hook) {
        Journal kept;
        for (const std::string& line : Take()) {
            if (line.ends_with("." + hook)) kept.push_back(line);
        }
        return kept;
    }

    Engine::GameObject* m_Object = nullptr;
};

TEST_F(AbstractActorTest, PlainComponentsAreWokenStartedTickedAndDestroyedLatestFirst) {
    TestActor* actor = MakeActor(false);
    actor->AddCom<ComA>();
    actor->AddCom<ComB>();
    actor->AddCom<ComC>();
    // Activation wakes the actor first, then the components already attached, from the newest to
    // the oldest.
    m_Object->SetActive(true);
    EXPECT_EQ(Take(), Journal({"Actor.Awake", "ComC.Awake", "ComB.Awake", "ComA.Awake"}));
    Step();
    EXPECT_EQ(Take(), Journal({"Actor.Start", "ComC.Start", "ComB.Start", "ComA.Start",
                               "ComC.Update", "ComB.Update", "ComA.Update",
                               "ComC.LateUpdate", "ComB.LateUpdate", "ComA.LateUpdate"}));
    Engine::Object::Destroy(m_Object);
    Step();
    // Components go before their actor, so their destroy hooks run ahead of the actor's own.
    EXPECT_EQ(TakeOnly("Destroy"), Journal({"ComC.Destroy", "ComB.Destroy", "ComA.Destroy", "Actor.Destroy"}));
}

TEST_F(AbstractActorTest, HigherOrderTicksFirstAndEqualOrdersLatestFirst) {
    TestActor* actor = MakeActor();
    actor->AddCom<EarlyCom>();
    actor->AddCom<ComA>();
    actor->AddCom<LateCom>();
    actor->AddCom<ComB>();
    Step();
    // ComA and ComB share the default order, so the later ComB goes first; the other two are
    // placed by their order alone, whenever they were added.
    EXPECT_EQ(TakeOnly("Update"), Journal({"LateCom.Update", "ComB.Update", "ComA.Update", "EarlyCom.Update"}));
}

TEST_F(AbstractActorTest, ComponentAddedAfterStartIsWokenAndStartedInsideAddCom) {
    TestActor* actor = MakeActor();
    Step();
    Take();
    // The actor has already started, so no later walk would start this component for it. Both
    // hooks must have run by the time the call returns.
    ComA* a = actor->AddCom<ComA>();
    EXPECT_EQ(Take(), Journal({"ComA.Awake", "ComA.Start"}));
    EXPECT_EQ(a->actor(), actor);
}

TEST_F(AbstractActorTest, SecondComponentOfTheSameClassIsRefused) {
    TestActor* actor = MakeActor();
    ASSERT_NE(actor->AddCom<ComA>(), nullptr);
    EXPECT_EQ(actor->AddCom<ComA>(), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Already Add Component:GameMgr"));
    EXPECT_EQ(actor->comCount(), 1);
    // A null component is refused in the same way as a duplicate, with null returned.
    EXPECT_EQ(actor->AddCom(std::unique_ptr<AbstractCom>()), nullptr);
}

TEST_F(AbstractActorTest, FindingByClassAndByKind) {
    TestActor* actor = MakeActor();
    ComA* a = actor->AddCom<ComA>();
    ComB* b = actor->AddCom<ComB>();
    EXPECT_EQ(actor->GetCom<JournalCom>(), b);  // both are JournalComs: the latest wins
    EXPECT_EQ(actor->GetCom(typeid(ComA)), a);
    EXPECT_EQ(actor->GetCom(typeid(JournalCom)), nullptr);  // exact class only
    // Removal by kind takes just one match, the same one GetCom would return: ComB goes and ComA
    // stays.
    actor->RemoveCom<JournalCom>();
    EXPECT_EQ(actor->GetCom<JournalCom>(), a);
    EXPECT_EQ(Take().back(), "ComB.Destroy");
}

TEST_F(AbstractActorTest, ComponentsRemovedDuringATickAreSkippedAndStayValidUntilItEnds) {
    struct Case {
        // Each case lists the updates expected in the frame of the removal. D has already noted
        // its update when the action runs, so "ComD.Update" appears even when D removes itself; of
        // the others, those removed before their turn are missing.
        const char* what;
        std::function<void(TestActor*)> removeFromD;  // run inside D's update (D ticks first)
        Journal updates;
    };
    const Case cases[] = {
        {"itself", [](TestActor* a) { a->RemoveCom<ComD>(); }, {"ComD.Update", "ComC.Update", "ComB.Update", "ComA.Update"}},
        {"itself and its successor",
         [](TestActor* a) {
             a->RemoveCom<ComD>();
             a->RemoveCom<ComC>();
         },
         {"ComD.Update", "ComB.Update", "ComA.Update"}},
        {"two others", [](TestActor* a) {
             a->RemoveCom<ComC>();
             a->RemoveCom<ComA>();
         },
         {"ComD.Update", "ComB.Update"}},
        {"everyone",
         [](TestActor* a) {
             // Removes components from inside the actor's own walk, itself running inside the
             // tick, so two nested walks must survive the list changing under them.
             a->ProcessAllCom([a](ICom* com) { a->RemoveCom(com); });
         },
         {"ComD.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestActor* actor = MakeActor();
        actor->AddCom<ComA>();
        actor->AddCom<ComB>();
        actor->AddCom<ComC>();
        ComD* d = actor->AddCom<ComD>();
        Step();
        // Drops the start-up hooks and the first frame's updates, leaving only the frame with the
        // removal to compare.
        Take();
        d->m_OnUpdate = [actor, &c, d] {
            c.removeFromD(actor);
            ++d->m_ActionsRun;  // its own memory, touched after its removal
        };
        Step();
        EXPECT_EQ(TakeOnly("Update"), c.updates);
        // Cases share the fixture, so the actor is destroyed and a frame stepped before the next
        // one is built; otherwise its updates would land in the next case's journal.
        Engine::Object::Destroy(m_Object);
        Step();
    }
}

TEST_F(AbstractActorTest, SceneComponentIsHostedAtWakeButTickedOnlyByTheEngine) {
    m_Object = Engine::GameObject::Create("GameMgr");
    m_Object->SetActive(false);
    // Added straight to the object, not through AddSceneCom, and before the actor exists. The
    // actor has to discover it while waking.
    SceneCom* scene = m_Object->AddComponent<SceneCom>();
    TestActor* actor = m_Object->AddComponent<TestActor>();
    actor->AddCom<ComA>();
    m_Object->SetActive(true);
    EXPECT_EQ(actor->GetCom<SceneCom>(), scene);
    EXPECT_EQ(scene->actor(), actor);
    Step();
    const Journal frame = Take();
    // A count of exactly one shows that the actor does not tick it a second time.
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "SceneCom.EngineUpdate"), 1);
    EXPECT_THROW(scene->OnComUpdate(0.f), Engine::NotSupportedException);

    Engine::Ref<SceneCom> handle(scene);
    // The destroy hook and the unlinking happen inside this call, while the object itself survives
    // until the next step. That is why scene can still be read below.
    actor->RemoveCom(scene);
    EXPECT_EQ(Take(), Journal({"SceneCom.Destroy"}));
    EXPECT_EQ(scene->actor(), nullptr);
    Step();
    EXPECT_EQ(handle, nullptr);  // destroyed as a scene component
    EXPECT_EQ(actor->comCount(), 1);
}

TEST_F(AbstractActorTest, SceneComponentDestroyedByTheEngineLeavesItsActor) {
    TestActor* actor = MakeActor();
    SceneCom* scene = actor->AddSceneCom<SceneCom>();
    actor->AddCom<ComA>();
    Step();
    Take();
    Engine::Object::Destroy(scene);
    Step();
    EXPECT_EQ(actor->GetCom<SceneCom>(), nullptr);
    EXPECT_EQ(actor->comCount(), 1);
    // The hook must appear once, although both the engine and the actor take part in ending the
    // component.
    EXPECT_EQ(TakeOnly("Destroy"), Journal({"SceneCom.Destroy"}));
    Step();  // the actor's walks no longer reach the freed component
}

TEST_F(AbstractActorTest, PrivateBusGoesBackToItsPoolWhenTheActorIsDestroyed) {
    auto& pool = Halvern::ObjectPool<Halvern::EventSystem>::S();
    TestActor* actor = MakeActor();
    Halvern::EventSystem* bus = &actor->eventSystem();
    EXPECT_EQ(&actor->eventSystem(), bus);  // kept for the actor's life
    int calls = 0;
    bus->Register(5, Halvern::OnEvent([&calls](int, const Halvern::EventParam&) { ++calls; }));
    // Read after the actor has taken its bus, so the return adds exactly one whether that bus came
    // from the pool or was newly made.
    const int cachedBefore = pool.currentCount();
    Engine::Object::Destroy(m_Object);
    Step();
    EXPECT_EQ(pool.currentCount(), cachedBefore + 1);

    TestActor* next = MakeActor();
    EXPECT_EQ(&next->eventSystem(), bus);  // the same bus, reused empty
    // The handler registered under 5 must not survive the trip through the pool: Send finds no
    // listener and the counter stays at 0.
    EXPECT_FALSE(next->eventSystem().Send(5));
    EXPECT_EQ(calls, 0);
}

}  // namespace
