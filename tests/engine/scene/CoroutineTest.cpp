/*
 * Checks how tasks started by a behaviour wait, resume, nest, fail and stop. StartCoroutine runs a
 * body at once up to its first wait; later Steps resume it, between the Update and LateUpdate
 * passes or, for end-of-frame waits, after LateUpdate. The bodies in Runner write notes tagged
 * with the frame number to the shared s_Journal, so a comparison shows both order and frame.
 * Handles tell afterwards whether a task ended, failed or was stopped.
 */
#include "engine/scene/Coroutine.h"

#include "engine/base/Exceptions.h"
#include "engine/scene/CoroutineHandle.h"
#include "engine/scene/TaskScheduler.h"
#include "engine/scene/Time.h"
#include "tests/engine/scene/WorldFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using CoroutineTest = WorldFixture;

// Gives "tick@1" for a note made in the first Step; notes made before any Step carry @0.
std::string FrameTag(const std::string& what) { return what + "@" + std::to_string(Time::GetFrameCount()); }

// Notes its own destruction: shows that a stopped task's locals are destroyed.
struct LocalGuard {
    std::string name;
    // Runs after a normal end as well, so a test for stopping must also check that the "end" note
    // is missing.
    ~LocalGuard() { WorldFixture::Note("destroyed:" + name); }
};

// Its task bodies need a running owner to start on. Start and Update are silenced below to keep
// the journal short, while LateUpdate leaves a mark that splits each frame into before and after.
class Runner : public LifecycleRecorder {
public:
    bool flag = false;

    // Calling this only builds the task; the body runs once it is started or awaited. With frames
    // = 2 it notes begin, two ticks and end, and the last tick and the end share a frame.
    Coroutine NextFrames(int frames) {
        LocalGuard guard{"frames"};
        WorldFixture::Note(FrameTag("begin"));
        for (int i = 0; i < frames; ++i) {
            co_await WaitForNextFrame();
            WorldFixture::Note(FrameTag("tick"));
        }
        WorldFixture::Note(FrameTag("end"));
    }
    Coroutine GameSeconds(float s) {
        co_await WaitForSeconds(s);
        WorldFixture::Note(FrameTag("game"));
    }
    Coroutine RealSeconds(float s) {
        co_await WaitForSecondsRealtime(s);
        WorldFixture::Note(FrameTag("real"));
    }
    Coroutine UntilFlag() {
        // The condition reads the member through this each time it is checked, so a later change
        // of flag is seen.
        co_await WaitUntil([this] { return flag; });
        WorldFixture::Note(FrameTag("flag"));
    }
    Coroutine WhileFlag() {
        co_await WaitWhile([this] { return flag; });
        WorldFixture::Note(FrameTag("cleared"));
    }
    Coroutine EndOfFrame() {
        co_await WaitForEndOfFrame();
        WorldFixture::Note(FrameTag("end of frame"));
        // A second wait made while end-of-frame tasks are being resumed must last until the end of
        // the next frame, not pass in the same one.
        co_await WaitForEndOfFrame();
        WorldFixture::Note(FrameTag("end of frame"));
    }
    Coroutine Throws(int afterFrames) {
        // With 0 there is no wait at all, and the exception is thrown as soon as the body runs.
        for (int i = 0; i < afterFrames; ++i) co_await WaitForNextFrame();
        throw InvalidOperationException("no board");
    }
    Coroutine Parent(int childFrames) {
        WorldFixture::Note(FrameTag("parent begin"));
        // The child starts at once, and its end resumes this task in the same frame, without an
        // extra wait.
        co_await NextFrames(childFrames);
        WorldFixture::Note(FrameTag("parent after child"));
    }
    Coroutine CatchingParent() {
        try {
            // The exception leaves the nested body one frame later and comes out of this co_await.
            // Being caught here, it is not logged.
            co_await Throws(1);
        } catch (const InvalidOperationException& e) {
            WorldFixture::Note(std::string("caught ") + e.what());
        }
        co_await Throws(0);  // not caught: ends this task with one exception line
        WorldFixture::Note("unreachable");
    }
    Coroutine WaitFor(CoroutineHandle other) {
        // Resumes when the other task is over, whether it ran to its end or was stopped.
        co_await other;
        WorldFixture::Note(FrameTag("other done"));
    }
    Coroutine DestroysOwner() {
        LocalGuard guard{"self"};
        co_await WaitForNextFrame();
        // The owner lives on until the end of the frame, so the body reaches its next wait. The
        // task is ended there and its locals are destroyed.
        Object::Destroy(GetGameObject());
        co_await WaitForNextFrame();
        WorldFixture::Note("after own destroy");
    }
    Coroutine StopsItself() {
        // The body is running while it is being stopped, so it goes on to the next co_await and
        // does not come back from it.
        StopAllCoroutines();
        co_await WaitForNextFrame();
        WorldFixture::Note("after own stop");
    }

protected:
    void Start() override {}
    void Update() override {}
    void LateUpdate() override { WorldFixture::Note(FrameTag("late")); }
};

class CoroutineRunnerTest : public CoroutineTest {
protected:
    void SetUp() override {
        CoroutineTest::SetUp();
        m_Runner = GameObject::Create("R")->AddComponent<Runner>();
        // Removes the Awake:R and OnEnable:R entries that AddComponent has just caused.
        s_Journal.clear();
    }
    Runner* m_Runner = nullptr;
};

TEST_F(CoroutineRunnerTest, AFrameWaitResumesOncePerFrameAfterTheUpdatePass) {
    CoroutineHandle task = m_Runner->StartCoroutine(m_Runner->NextFrames(2));
    EXPECT_THAT(s_Journal, ElementsAre("begin@0"));  // runs at once up to its first wait
    Step();
    Step();
    EXPECT_THAT(s_Journal, ElementsAre("begin@0", "tick@1", "late@1", "tick@2", "end@2", "destroyed:frames", "late@2"));
    EXPECT_TRUE(task.IsDone());
    EXPECT_FALSE(task.WasStopped());
}

TEST_F(CoroutineRunnerTest, TimeScaleZeroHoldsGameWaitsButNotRealWaits) {
    Time::SetTimeScale(0.f);
    m_Runner->StartCoroutine(m_Runner->GameSeconds(1.f));
    m_Runner->StartCoroutine(m_Runner->RealSeconds(1.f));
    // A default Step lasts 1/60 s: 120 frames are 2 s of real time, so the real wait of 1 s ends
    // in frame 60, while game time stands still.
    StepFrames(120);
    EXPECT_THAT(s_Journal, ::testing::Contains("real@60"));
    EXPECT_THAT(s_Journal, ::testing::Not(::testing::Contains(::testing::StartsWith("game"))));
    Time::SetTimeScale(1.f);
    // Game time counts from here, so the wait of 1 s needs 60 more frames: 120 + 60 = 180.
    StepFrames(60);
    EXPECT_THAT(s_Journal, ::testing::Contains("game@180"));
}

TEST_F(CoroutineRunnerTest, OnlyRealTimeCanBeAdvancedOnItsOwn) {
    m_Runner->StartCoroutine(m_Runner->GameSeconds(2.f));
    m_Runner->StartCoroutine(m_Runner->RealSeconds(2.f));
    // The first argument advances game time, the second real time. Each 2 s wait ends in the one
    // step that moves its own clock by 3 s.
    Step(0.f, 3.f);
    EXPECT_THAT(s_Journal, ElementsAre("real@1", "late@1"));
    Step(3.f, 0.f);
    EXPECT_THAT(s_Journal, ElementsAre("real@1", "late@1", "game@2", "late@2"));
}

TEST_F(CoroutineRunnerTest, WaitUntilAndWaitWhileCheckOncePerFrameAndPassAtOnceWhenAlreadyMet) {
    m_Runner->StartCoroutine(m_Runner->UntilFlag());
    StepFrames(3);
    m_Runner->flag = true;
    // Frame 4 is the first check that finds the flag set. The next UntilFlag starts in that same
    // frame and passes without a wait, which gives the second flag@4.
    Step();
    m_Runner->StartCoroutine(m_Runner->UntilFlag());  // already true: no wait
    m_Runner->StartCoroutine(m_Runner->WhileFlag());
    // The flag is still true in frame 5, so WhileFlag keeps waiting; it is cleared before frame 6.
    Step();
    m_Runner->flag = false;
    Step();
    EXPECT_THAT(Calls("flag@4"), IsEmpty());
    std::vector<std::string> resumed;
    for (const auto& e : s_Journal) {
        // Position 0 makes rfind a prefix test; the late marks of each frame are left out.
        if (e.rfind("late", 0) != 0) resumed.push_back(e);
    }
    EXPECT_THAT(resumed, ElementsAre("flag@4", "flag@4", "cleared@6"));
}

TEST_F(CoroutineRunnerTest, EndOfFrameWaitsResumeAfterTheLateUpdatePassEachFrame) {
    m_Runner->StartCoroutine(m_Runner->EndOfFrame());
    Step();
    Step();
    EXPECT_THAT(s_Journal, ElementsAre("late@1", "end of frame@1", "late@2", "end of frame@2"));
}

TEST_F(CoroutineRunnerTest, ANestedTaskRunsToItsEndBeforeTheOuterTaskGoesOn) {
    CoroutineHandle outer = m_Runner->StartCoroutine(m_Runner->Parent(2));
    StepFrames(3);
    // The child's locals are destroyed before the outer task goes on, both within frame 2.
    EXPECT_THAT(s_Journal, ElementsAre("parent begin@0", "begin@0", "tick@1", "late@1", "tick@2", "end@2",
                                       "destroyed:frames", "parent after child@2", "late@2", "late@3"));
    EXPECT_TRUE(outer.IsDone());
}

TEST_F(CoroutineRunnerTest, StoppingTheOuterTaskStopsTheNestedOne) {
    CoroutineHandle outer = m_Runner->StartCoroutine(m_Runner->Parent(5));
    Step();
    m_Runner->StopCoroutine(outer);
    EXPECT_TRUE(outer.WasStopped());
    // The child had 4 of its 5 waits left, so six frames would bring out its "end" note if it had
    // survived.
    StepFrames(6);
    EXPECT_THAT(s_Journal, ::testing::Contains("destroyed:frames"));
    EXPECT_THAT(s_Journal, ::testing::Not(::testing::Contains(::testing::StartsWith("end"))));
    EXPECT_THAT(s_Journal, ::testing::Not(::testing::Contains(::testing::StartsWith("parent after"))));
}

TEST_F(CoroutineRunnerTest, ANestedFailureReachesTheOuterTaskWhichMayCatchIt) {
    CoroutineHandle task = m_Runner->StartCoroutine(m_Runner->CatchingParent());
    // Both failures fall into frame 1: the first is caught, and the second is thrown at once by
    // Throws(0) and ends the task. One logged exception shows that the caught one stayed silent.
    StepFrames(2);
    EXPECT_THAT(s_Journal, ::testing::Contains("caught no board"));
    EXPECT_THAT(s_Journal, ::testing::Not(::testing::Contains("unreachable")));
    EXPECT_TRUE(task.HasFailed());
    EXPECT_EQ(Log().Count(LogKind::kException), 1);
    EXPECT_TRUE(Log().Contains(LogKind::kException, "InvalidOperationException: no board"));
}

TEST_F(CoroutineRunnerTest, AFailingTaskIsLoggedAndEndsWhileOtherTasksGoOn) {
    CoroutineHandle failing = m_Runner->StartCoroutine(m_Runner->Throws(1));
    CoroutineHandle other = m_Runner->StartCoroutine(m_Runner->NextFrames(3));
    // Throws(1) fails in frame 1; the other task still gets its ticks in frames 2 and 3.
    StepFrames(3);
    EXPECT_TRUE(failing.HasFailed());
    EXPECT_TRUE(failing.IsDone());
    EXPECT_THAT(s_Journal, ::testing::Contains("end@3"));
    ASSERT_EQ(Log().Count(LogKind::kException), 1);
    EXPECT_EQ(Log().Lines().front().context, "task of Runner on 'R'");
}

TEST_F(CoroutineRunnerTest, AwaitingAnotherBehavioursTaskResumesWhenItEnds) {
    auto* other = GameObject::Create("O")->AddComponent<Runner>();
    CoroutineHandle theirs = other->StartCoroutine(other->NextFrames(2));
    m_Runner->StartCoroutine(m_Runner->WaitFor(theirs));
    // Their task ends in frame 2, and the waiting one resumes in that same frame although it has a
    // different owner.
    StepFrames(3);
    EXPECT_THAT(s_Journal, ::testing::Contains("other done@2"));
    // Waiting for a task that is stopped resumes in the next task pass.
    CoroutineHandle stopped = other->StartCoroutine(other->NextFrames(10));
    m_Runner->StartCoroutine(m_Runner->WaitFor(stopped));
    other->StopAllCoroutines();
    Step();
    EXPECT_THAT(s_Journal, ::testing::Contains("other done@4"));
}

struct OwnerEndCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // runner as an argument.
    void (*end)(Runner* runner);
    bool isStopped;
};

// Being inactive in the hierarchy or destroyed ends an owner's tasks; the enabled flag does not.
// Each task has taken tick@1 when its case strikes, so tick@2 in the next frame tells whether it
// lived on.
TEST_F(CoroutineRunnerTest, TasksEndWithTheirOwnerButNotWithDisabling) {
    const OwnerEndCase cases[] = {
        {"destroy the behaviour", [](Runner* r) { Object::Destroy(r); }, true},
        {"destroy the object", [](Runner* r) { Object::Destroy(r->GetGameObject()); }, true},
        {"deactivate the object", [](Runner* r) { r->GetGameObject()->SetActive(false); }, true},
        {"deactivate the parent",
         [](Runner* r) {
             GameObject* parent = GameObject::Create("Parent");
             // The runner's own active flag stays on: losing activity through a parent must stop
             // the task too.
             r->GetGameObject()->SetParent(parent);
             parent->SetActive(false);
         },
         true},
        {"disable the behaviour", [](Runner* r) { r->SetEnabled(false); }, false},
    };
    for (const OwnerEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        auto* runner = GameObject::Create("R")->AddComponent<Runner>();
        CoroutineHandle task = runner->StartCoroutine(runner->NextFrames(3));
        Step();
        // Clears here so that a "destroyed:frames" found below was caused by this case and not by
        // the one before.
        s_Journal.clear();
        c.end(runner);
        Step();
        EXPECT_EQ(task.WasStopped(), c.isStopped);
        bool ticked = std::find(s_Journal.begin(), s_Journal.end(), "tick@2") != s_Journal.end();
        EXPECT_EQ(ticked, !c.isStopped);
        if (c.isStopped) {
            EXPECT_THAT(s_Journal, ::testing::Contains("destroyed:frames"));
        }
    }
}

TEST_F(CoroutineRunnerTest, ATaskMayDestroyItsOwnOwnerOrStopItself) {
    CoroutineHandle destroying = m_Runner->StartCoroutine(m_Runner->DestroysOwner());
    // Frame 1 destroys the owner and with it the task; frame 2 would resume the body if it were
    // still scheduled.
    Step();
    Step();
    EXPECT_TRUE(destroying.WasStopped());
    EXPECT_THAT(s_Journal, ::testing::Contains("destroyed:self"));
    EXPECT_THAT(s_Journal, ::testing::Not(::testing::Contains("after own destroy")));

    auto* other = GameObject::Create("S")->AddComponent<Runner>();
    CoroutineHandle stopping = other->StartCoroutine(other->StopsItself());
    // Already true before any Step, as the body called StopAllCoroutines during StartCoroutine.
    EXPECT_TRUE(stopping.WasStopped());
    Step();
    EXPECT_THAT(s_Journal, ::testing::Not(::testing::Contains("after own stop")));
}

TEST_F(CoroutineRunnerTest, NoTaskStartsOnAnInactiveObject) {
    m_Runner->GetGameObject()->SetActive(false);
    CoroutineHandle task = m_Runner->StartCoroutine(m_Runner->NextFrames(1));
    EXPECT_FALSE(task.IsValid());
    // An invalid handle counts as done, so code that polls IsDone does not wait forever.
    EXPECT_TRUE(task.IsDone());
    EXPECT_THAT(s_Journal, ElementsAre("OnDisable:R"));  // the body never ran
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "'R' is inactive or destroyed"));
}

TEST_F(CoroutineTest, NoTaskStartsFromTheOnDisableOfADyingObject) {
    class LastWords : public Runner {
    protected:
        // Runs while the object is being destroyed. A task accepted here would outlive its owner,
        // so StartCoroutine must refuse it with a warning, and the scheduler ends up empty.
        void OnDisable() override { StartCoroutine(NextFrames(1)); }
    };
    auto* dying = GameObject::Create("D")->AddComponent<LastWords>();
    s_Journal.clear();
    Object::Destroy(dying->GetGameObject());
    Step();
    EXPECT_THAT(s_Journal, ::testing::Not(::testing::Contains(::testing::StartsWith("begin"))));
    EXPECT_EQ(World::Get().GetTaskScheduler().GetTaskCount(), 0);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "'D' is inactive or destroyed"));
}

TEST_F(CoroutineRunnerTest, ResetDropsSuspendedTasks) {
    m_Runner->StartCoroutine(m_Runner->NextFrames(100));
    // No Step is needed: Reset itself destroys the suspended body, so the guard's note is in the
    // journal when it returns.
    World::Get().Reset();
    EXPECT_THAT(s_Journal, ::testing::Contains("destroyed:frames"));
    EXPECT_EQ(World::Get().GetTaskScheduler().GetTaskCount(), 0);
}

}  // namespace
}  // namespace Engine::Testing
