/*
 * Runs whole frames of the world and checks what happens in which order. Recorder components and
 * hooks append lines to one shared journal, s_Journal, which a test compares with the exact list
 * it expects. Creating an object already writes to that journal, so most tests build their
 * objects, clear it and then call Step. The later tests leave the order of calls and look at
 * object lifetime, at notifications between frames and at the hierarchy version. World, time scale
 * and native bridge are shared state, so a test puts back what it changes in the bridge and the
 * reset listeners.
 */
#include "engine/scene/World.h"

#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeProxy.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "tests/engine/scene/WorldFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

using WorldTest = WorldFixture;

TEST_F(WorldTest, FrameHooksRunAtTheirPhaseBetweenThePasses) {
    GameObject::Create("B")->AddComponent<LifecycleRecorder>();
    World& world = World::Get();
    // Hooks are added out of phase order, so the journal can match only if the phase, not the time
    // of adding, decides when a hook runs.
    world.AddFrameHook(FramePhase::kRender, [] { Note("hook:render"); });
    world.AddFrameHook(FramePhase::kEarly, [] { Note("hook:early"); });
    world.AddFrameHook(FramePhase::kAfterLateUpdate, [] { Note("hook:afterLate"); });
    int removed = world.AddFrameHook(FramePhase::kAfterUpdate, [] { Note("hook:removed"); });
    // Hooks of one phase run in the order they were added, so the hook to be removed has already
    // run once when this one takes it out. In the second frame the same id is removed again, which
    // must do no harm.
    world.AddFrameHook(FramePhase::kAfterUpdate, [&world, removed] {
        Note("hook:afterUpdate");
        world.RemoveFrameHook(removed);  // takes effect at once, also within this phase
    });
    s_Journal.clear();
    Step();
    EXPECT_THAT(s_Journal, ElementsAre("hook:early", "Start:B", "Update:B", "hook:removed", "hook:afterUpdate",
                                       "LateUpdate:B", "hook:afterLate", "hook:render"));
    s_Journal.clear();
    Step();
    // Calls("hook") picks the lines with that prefix and cuts the prefix off, so B's own Update
    // lines do not matter here.
    EXPECT_THAT(Calls("hook"), ElementsAre("early", "afterUpdate", "afterLate", "render"));
}

// Answers of the platform side, noted with the frame pass that saw them.
class NotingProxy : public NativeProxy {
public:
    // The class is no fixture itself, so the handler reaches the shared journal through the
    // qualified WorldFixture::Note.
    NotingProxy() : NativeProxy("IDone") {
        On("onDone", [](const NativeArgs&) {
            WorldFixture::Note("answer");
            return Value();
        });
    }
};

TEST_F(WorldTest, TheFrameDeliversThePlatformsAnswersBeforeAnyPass) {
    NativeBridge::Reset();
    GameObject::Create("B")->AddComponent<LifecycleRecorder>();
    World::Get().AddFrameHook(FramePhase::kEarly, [] { Note("hook:early"); });
    NativeBridge::Answer(std::make_shared<NotingProxy>(), "onDone");
    // Clearing after Answer shows that the answer waits for the frame: had the proxy been called
    // at once, its line would be lost here and the first expectation would fail.
    s_Journal.clear();
    Step();
    EXPECT_THAT(s_Journal, ElementsAre("answer", "hook:early", "Start:B", "Update:B", "LateUpdate:B"));
    s_Journal.clear();
    Step();
    EXPECT_EQ(std::count(s_Journal.begin(), s_Journal.end(), "answer"), 0) << "each answer runs once";
    NativeBridge::Reset();
}

TEST_F(WorldTest, ResetAndNestedFramesAreRefusedInsideAFrame) {
    World& world = World::Get();
    // Both calls come from inside a running frame. Each is to log one error and do nothing else; a
    // nested frame that went through would reach this hook again and nest without end.
    world.AddFrameHook(FramePhase::kAfterUpdate, [&world] {
        world.Reset();
        world.RunFrame(1.f, 1.f);
    });
    GameObject* go = GameObject::Create("A");
    Step();
    EXPECT_TRUE(go->IsAlive());
    EXPECT_EQ(Time::GetFrameCount(), 1);
    EXPECT_EQ(Log().Count(LogKind::kError), 2);
}

TEST_F(WorldTest, ResetRunsOnDestroyThenItsListenersAndCopesWithObjectsMadeWhileDestroying) {
    // The new object carries a plain LifecycleRecorder. With another Respawner each teardown would
    // create one more object, and the world would never be empty.
    class Respawner : public LifecycleRecorder {
    protected:
        void OnDestroy() override {
            LifecycleRecorder::OnDestroy();
            GameObject::Create("Respawned")->AddComponent<LifecycleRecorder>();
        }
    };
    GameObject::Create("R")->AddComponent<Respawner>();
    int token = World::AddResetListener([] { Note("reset listener"); });
    s_Journal.clear();
    World::Get().Reset();
    // The listener is registered statically, not with a world object, so it must go before the
    // second Reset, which expects an empty journal.
    World::RemoveResetListener(token);
    EXPECT_THAT(s_Journal, ElementsAre("OnDisable:R", "OnDestroy:R", "Awake:Respawned", "OnEnable:Respawned",
                                       "OnDisable:Respawned", "OnDestroy:Respawned", "reset listener"));
    EXPECT_EQ(World::Get().GetGameObjectCount(), 0);
    s_Journal.clear();
    World::Get().Reset();
    EXPECT_THAT(s_Journal, ElementsAre());
}

TEST_F(WorldTest, ADelayedDestroyWaitsForGameTime) {
    GameObject* go = GameObject::Create("Effect");
    // The Ref turns false once its object is destroyed, which the raw pointer cannot tell.
    Ref<GameObject> ref = go;
    Object::Destroy(go, 1.f);
    Time::SetTimeScale(0.f);
    // At time scale 0 the delay of 1 stands still however many frames pass. Afterwards 59 frames
    // must fall short of it and 61 must pass it; checking two frames later leaves room for
    // rounding in the summed steps.
    StepFrames(120);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1.f);
    StepFrames(59);
    EXPECT_TRUE(ref);
    StepFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, NotificationsReachBehavioursAddedSinceTheLastFrame) {
    class Pausable : public Behaviour {
    protected:
        void OnApplicationPause(bool isPaused) override { WorldFixture::Note(isPaused ? "paused" : "resumed"); }
    };
    GameObject::Create("A")->AddComponent<Pausable>();
    // No Step comes between AddComponent and this call, so the behaviour must be reachable before
    // its first frame.
    World::Get().NotifyPause(true);
    World::Get().NotifyPause(false);
    EXPECT_THAT(s_Journal, ElementsAre("paused", "resumed"));
}

// Caches of the object tree (UI raycasts) trust the hierarchy version: every change of
// shape must move it on, and moving or renaming objects must not.
TEST_F(WorldTest, TheHierarchyVersionMovesOnForEveryChangeOfShapeOnly) {
    struct Tree {
        GameObject* root;
        GameObject* a;
        GameObject* b;
        LifecycleRecorder* recorder;
    };
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing and reach their
        // objects through the Tree.
        void (*change)(Tree&);
        bool isShapeChange;
    };
    const Case cases[] = {
        {"re-parenting", [](Tree& t) { t.b->SetParent(t.a); }, true},
        {"re-parenting to the root", [](Tree& t) { t.a->SetParent(nullptr); }, true},
        {"re-ordering siblings", [](Tree& t) { t.b->SetAsFirstSibling(); }, true},
        {"deactivating", [](Tree& t) { t.a->SetActive(false); }, true},
        {"disabling a behaviour", [](Tree& t) { t.recorder->SetEnabled(false); }, true},
        {"adding a component", [](Tree& t) { t.b->AddComponent<LifecycleRecorder>(); }, true},
        {"destroying a component at once", [](Tree& t) { Object::DestroyImmediate(t.recorder); }, true},
        {"asking for an object's destruction", [](Tree& t) { Object::Destroy(t.b); }, true},
        {"creating a child", [](Tree& t) { GameObject::Create("C", t.a->GetTransform()); }, true},
        {"moving", [](Tree& t) { t.a->GetTransform()->SetLocalPosition({1, 2, 3}); }, false},
        {"renaming and re-tagging",
         [](Tree& t) {
             t.a->SetName("A2");
             t.a->SetTag("Player");
         },
         false},
        {"re-parenting to the same parent", [](Tree& t) { t.b->SetParent(t.root); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh tree: B is the second child, so making it the first sibling is a
        // real change, and the recorder sits on A.
        Tree t;
        t.root = GameObject::Create("Root");
        t.a = GameObject::Create("A", t.root->GetTransform());
        t.b = GameObject::Create("B", t.root->GetTransform());
        t.recorder = t.a->AddComponent<LifecycleRecorder>();
        // Building the tree moves the version on as well, so it is read only now.
        const unsigned long long before = World::Get().GetHierarchyVersion();
        c.change(t);
        // No frame runs between the change and this check, so even Object::Destroy, which only
        // asks for destruction, must move the version within the call.
        EXPECT_EQ(World::Get().GetHierarchyVersion() != before, c.isShapeChange);
        World::Get().Reset();
        // If Reset took the version back, a cache filled before it could meet its old number again
        // and take a new tree for the one it knows.
        EXPECT_GT(World::Get().GetHierarchyVersion(), before);  // never goes back
    }
}

}  // namespace
}  // namespace Engine::Testing
