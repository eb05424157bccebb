/*
 * Pins down when a behaviour's hooks run and in which order, from AddComponent through the frame
 * passes to destruction. Recorder components write "Hook:Object" entries to the shared s_Journal,
 * the tests drive frames with Step, and then compare the journal or the names that Calls picks out
 * for one hook. Activation and enabling act at once, inside the call; Start, Update and LateUpdate
 * need a Step. Since creation itself writes entries, many tests clear the journal after their
 * setup.
 */
#include "engine/scene/Behaviour.h"

#include "engine/base/Exceptions.h"
#include "engine/scene/Ref.h"
#include "tests/engine/scene/WorldFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using BehaviourTest = WorldFixture;

// Runs a test-supplied action from its Update (once per frame while set).
class Scripted : public LifecycleRecorder {
public:
    // May be empty. An action can set it to nullptr to run just once.
    std::function<void(Scripted&)> onUpdate;

protected:
    void Update() override {
        // Notes the call first, so the entries that the action causes follow "Update:<name>", and
        // the note is there even if the action throws.
        LifecycleRecorder::Update();
        if (onUpdate) onUpdate(*this);
    }
};

TEST_F(BehaviourTest, AwakeAndOnEnableRunInsideAddComponentOnAnActiveObject) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<LifecycleRecorder>();
    EXPECT_THAT(s_Journal, ElementsAre("Awake:A", "OnEnable:A"));
}

TEST_F(BehaviourTest, AwakeWaitsForTheFirstActivation) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    // C is inactive through its parent while its own flag stays on; O below is inactive through
    // its own flag. Both ways must hold back Awake.
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    GameObject* own = GameObject::Create("O");
    own->SetActive(false);
    child->AddComponent<LifecycleRecorder>();
    own->AddComponent<LifecycleRecorder>();
    Step();
    EXPECT_THAT(s_Journal, IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(s_Journal, ElementsAre("Awake:C", "OnEnable:C"));
    s_Journal.clear();
    // Awake belongs to the first activation alone; the later off and on bring just OnDisable and
    // OnEnable.
    own->SetActive(true);
    own->SetActive(false);
    own->SetActive(true);
    EXPECT_THAT(s_Journal, ElementsAre("Awake:O", "OnEnable:O", "OnDisable:O", "OnEnable:O"));
}

TEST_F(BehaviourTest, DisabledBehaviourWakesButIsNotEnabledOrStarted) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<LifecycleRecorder>();
    // Disabled while the object is still inactive, so that the activation below meets a disabled
    // behaviour. The enabled flag holds back OnEnable and Start, but not Awake.
    r->SetEnabled(false);
    go->SetActive(true);
    Step();
    EXPECT_THAT(s_Journal, ElementsAre("Awake:A"));
    s_Journal.clear();
    r->SetEnabled(true);
    // OnEnable already ran inside SetEnabled; Start had been waiting for the enabling and runs in
    // this frame, ahead of Update.
    Step();
    EXPECT_THAT(s_Journal, ElementsAre("OnEnable:A", "Start:A", "Update:A", "LateUpdate:A"));
}

TEST_F(BehaviourTest, StartRunsBeforeTheFirstUpdateInTheNextFrame) {
    GameObject::Create("A")->AddComponent<LifecycleRecorder>();
    s_Journal.clear();
    Step();
    Step();
    EXPECT_THAT(s_Journal,
                ElementsAre("Start:A", "Update:A", "LateUpdate:A", "Update:A", "LateUpdate:A"));
}

TEST_F(BehaviourTest, BehaviourCreatedDuringUpdateStartsAndUpdatesOnlyFromTheNextFrame) {
    auto* spawner = GameObject::Create("S")->AddComponent<Scripted>();
    spawner->onUpdate = [](Scripted& self) {
        // B wakes inside AddComponent, in the middle of S's Update, but gets neither Update nor
        // LateUpdate in frame 1, because the start pass of that frame is already over. Its Start
        // comes in frame 2, before the Update of S.
        GameObject::Create("B")->AddComponent<LifecycleRecorder>();
        self.onUpdate = nullptr;
    };
    Step();
    Step();
    Step();
    EXPECT_THAT(s_Journal, ElementsAre("Awake:S", "OnEnable:S",                                // creation
                                       "Start:S", "Update:S", "Awake:B", "OnEnable:B", "LateUpdate:S",  // frame 1
                                       "Start:B", "Update:S", "Update:B", "LateUpdate:S", "LateUpdate:B",  // frame 2
                                       "Update:S", "Update:B", "LateUpdate:S", "LateUpdate:B"));        // frame 3
}

TEST_F(BehaviourTest, BehaviourCreatedInStartIsStartedAndUpdatedInTheSameFrame) {
    class Parent : public LifecycleRecorder {
    protected:
        void Start() override {
            LifecycleRecorder::Start();
            // The start pass also takes in behaviours added while it runs. Child is therefore
            // started before the first Update of the frame and joins both later passes, unlike one
            // created during Update.
            GameObject::Create("Child")->AddComponent<LifecycleRecorder>();
        }
    };
    GameObject::Create("P")->AddComponent<Parent>();
    s_Journal.clear();
    Step();
    EXPECT_THAT(s_Journal, ElementsAre("Start:P", "Awake:Child", "OnEnable:Child", "Start:Child", "Update:P",
                                       "Update:Child", "LateUpdate:P", "LateUpdate:Child"));
}

TEST_F(BehaviourTest, DestroyInsideOwnUpdateEndsTheObjectAtTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref = go;
    bool wasAliveAfterDestroy = false;
    auto* self = go->AddComponent<Scripted>();
    Ref<Scripted> component = self;
    self->onUpdate = [&](Scripted& s) {
        // Destroy just marks the object: the Ref still holds on the next line and the running
        // action can finish. The marked object gets no LateUpdate in this frame, and its hooks run
        // once despite the second call.
        Object::Destroy(s.GetGameObject());
        wasAliveAfterDestroy = static_cast<bool>(ref);
        Object::Destroy(s.GetGameObject());  // twice is harmless
    };
    Step();
    EXPECT_TRUE(wasAliveAfterDestroy);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    EXPECT_EQ(World::Get().GetGameObjectCount(), 0);
    EXPECT_THAT(Calls("LateUpdate"), IsEmpty());
    EXPECT_THAT(Calls("OnDisable"), ElementsAre("A"));
    EXPECT_THAT(Calls("OnDestroy"), ElementsAre("A"));
    // One more frame shows that the dead component has left the update pass: Update stays at a
    // single call.
    Step();
    EXPECT_THAT(Calls("Update"), ElementsAre("A"));
}

TEST_F(BehaviourTest, DestroyImmediateInsideOwnUpdateLetsTheRestOfThePassRun) {
    auto* first = GameObject::Create("A")->AddComponent<Scripted>();
    GameObject::Create("B")->AddComponent<LifecycleRecorder>();
    // Here OnDisable and OnDestroy run inside the call, so they stand between Update:A and
    // Update:B. The pass must cope with its current entry dying and still reach B, while A drops
    // out of LateUpdate.
    first->onUpdate = [](Scripted& s) { Object::DestroyImmediate(s.GetGameObject()); };
    s_Journal.clear();
    Step();
    EXPECT_THAT(s_Journal, ElementsAre("Start:A", "Start:B", "Update:A", "OnDisable:A", "OnDestroy:A", "Update:B",
                                       "LateUpdate:B"));
}

TEST_F(BehaviourTest, DestroyingTwiceOrDestroyingTheDeadIsHarmless) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<LifecycleRecorder>();
    Ref<GameObject> ref = go;
    Object::Destroy(go);
    Object::Destroy(go);
    // Overtakes the pending Destroy. The raw pointer can still be passed once more below, as the
    // memory stays until the end of the frame.
    Object::DestroyImmediate(go);
    Object::DestroyImmediate(go);
    Object::Destroy(nullptr);
    Step();
    // The frame has ended, so the object is reached through the Ref and no longer through the raw
    // pointer.
    Object::Destroy(ref.Get());
    Step();
    EXPECT_THAT(Calls("OnDestroy"), ElementsAre("A"));
}

TEST_F(BehaviourTest, OnDestroyRunsOnlyForWokenComponents) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<LifecycleRecorder>();
    // The object was never active, so Awake never ran; OnDestroy is its counterpart and must stay
    // away too.
    Object::Destroy(go);
    Step();
    EXPECT_THAT(s_Journal, IsEmpty());
}

TEST_F(BehaviourTest, DestroyingAComponentKeepsItsObject) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<LifecycleRecorder>();
    Object::Destroy(r);
    EXPECT_EQ(go->GetComponent<LifecycleRecorder>(), r);  // until the end of the frame
    Step();
    EXPECT_EQ(go->GetComponent<LifecycleRecorder>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
    EXPECT_THAT(Calls("OnDestroy"), ElementsAre("A"));
}

TEST_F(BehaviourTest, TheTransformCannotBeDestroyedAlone) {
    GameObject* go = GameObject::Create("A");
    // Each of the two calls is refused with one logged error, hence the count of 2, and the object
    // keeps its transform.
    Object::Destroy(go->GetTransform());
    Object::DestroyImmediate(go->GetTransform());
    Step();
    EXPECT_TRUE(go->IsAlive());
    EXPECT_TRUE(go->GetTransform()->IsAlive());
    EXPECT_EQ(Log().Count(LogKind::kError), 2);
}

TEST_F(BehaviourTest, DestroyingAParentTakesItsChildrenDisablingAllBeforeDestroyingAny) {
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<LifecycleRecorder>();
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    child->AddComponent<LifecycleRecorder>();
    Ref<GameObject> childRef = child;
    s_Journal.clear();
    // Destroying P alone is enough. Both OnDisable calls precede the first OnDestroy, so a
    // component being disabled still finds its relatives not yet destroyed.
    Object::Destroy(parent);
    Step();
    EXPECT_THAT(s_Journal, ElementsAre("OnDisable:P", "OnDisable:C", "OnDestroy:P", "OnDestroy:C"));
    EXPECT_FALSE(childRef);
}

TEST_F(BehaviourTest, EnabledCallbacksFollowEnabledAndActiveInHierarchy) {
    struct Case {
        const char* name;
        // Gets C's recorder as b. A callback is due only when "enabled and active in hierarchy"
        // changes as a whole, not whenever one of its parts does.
        std::function<void(GameObject* parent, GameObject* child, Behaviour* b)> act;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"disable behaviour", [](GameObject*, GameObject*, Behaviour* b) { b->SetEnabled(false); }, {"OnDisable:C"}},
        {"disable twice", [](GameObject*, GameObject*, Behaviour* b) { b->SetEnabled(false); b->SetEnabled(false); },
         {"OnDisable:C"}},
        {"deactivate parent", [](GameObject* p, GameObject*, Behaviour*) { p->SetActive(false); }, {"OnDisable:C"}},
        {"disabled then parent off and on",
         [](GameObject* p, GameObject*, Behaviour* b) {
             // The combined state goes from true to false here and stays false: switching the
             // parent off and on changes nothing for a disabled behaviour.
             b->SetEnabled(false);
             p->SetActive(false);
             p->SetActive(true);
         },
         {"OnDisable:C"}},
        {"child off under inactive parent, parent on",
         [](GameObject* p, GameObject* c, Behaviour*) {
             p->SetActive(false);
             c->SetActive(false);
             // P is active again, but C's own flag is now off, so no OnEnable follows.
             p->SetActive(true);
         },
         {"OnDisable:C"}},
        {"reparent under inactive object",
         [](GameObject*, GameObject* c, Behaviour*) {
             GameObject* off = GameObject::Create("Off");
             off->SetActive(false);
             // C's own flag stays on; the move under an inactive parent alone disables it.
             c->SetParent(off);
         },
         {"OnDisable:C"}},
        {"toggle", [](GameObject*, GameObject*, Behaviour* b) { b->SetEnabled(false); b->SetEnabled(true); },
         {"OnDisable:C", "OnEnable:C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        GameObject* parent = GameObject::Create("P");
        GameObject* child = GameObject::Create("C", parent->GetTransform());
        auto* b = child->AddComponent<LifecycleRecorder>();
        // Drops the Awake:C and OnEnable:C of the setup, so that the journal holds just what act
        // causes.
        s_Journal.clear();
        c.act(parent, child, b);
        EXPECT_EQ(s_Journal, c.expected);
    }
}

TEST_F(BehaviourTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    auto* thrower = GameObject::Create("T")->AddComponent<Scripted>();
    // Thrown in both frames: an exception neither disables T nor keeps B from its Update. Two
    // frames give two log entries.
    thrower->onUpdate = [](Scripted&) { throw InvalidOperationException("board locked"); };
    GameObject::Create("B")->AddComponent<LifecycleRecorder>();
    Step();
    Step();
    EXPECT_THAT(Calls("Update"), ElementsAre("T", "B", "T", "B"));
    EXPECT_EQ(Log().Count(LogKind::kException), 2);
    EXPECT_TRUE(Log().Contains(LogKind::kException, "InvalidOperationException: board locked"));
    // Stops the test here if the log is empty, since front() needs at least one line.
    ASSERT_FALSE(Log().Lines().empty());
    EXPECT_EQ(Log().Lines().front().context, "Update of Scripted on 'T'");
}

TEST_F(BehaviourTest, DestroyingAnObjectFromItsOwnAwakeLeavesAUsablePointerAndANullHandle) {
    class Quitter : public Behaviour {
    protected:
        // Runs while AddComponent is still at work, which must nevertheless return a pointer that
        // can be read. A Ref made from it is null, because the object is already dead.
        void Awake() override { Object::DestroyImmediate(GetGameObject()); }
    };
    GameObject* go = GameObject::Create("Q");
    auto* q = go->AddComponent<Quitter>();
    ASSERT_NE(q, nullptr);  // memory stays until the end of the frame
    EXPECT_FALSE(Ref<Quitter>(q));
    EXPECT_FALSE(q->IsAlive());
    Step();
    EXPECT_EQ(World::Get().GetGameObjectCount(), 0);
}

}  // namespace
}  // namespace Engine::Testing
