/*
 * Checks the headless driver, which runs the engine frame by frame with no window. Tests step it
 * or send it application events, then look at the clocks, the world, the screen and the captured
 * log. Listener behaviours write what they hear to a shared list, so order and timing can be
 * compared as plain strings.
 */
#include "engine/backend/headless/HeadlessDriver.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

using HeadlessDriverTest = EngineTest;

// Outlives the worlds and drivers of the tests, so OnDestroy can still write to it during
// teardown. It also carries over between tests, and each test that reads it has to clear it first.
std::vector<std::string> g_Heard;

// Notes the application notifications it hears, with the quitting flag at quit time.
class Listener : public Behaviour {
protected:
    void OnApplicationPause(bool isPaused) override {
        g_Heard.push_back(GetName() + ":pause " + (isPaused ? "1" : "0"));
    }
    void OnApplicationFocus(bool hasFocus) override {
        g_Heard.push_back(GetName() + ":focus " + (hasFocus ? "1" : "0"));
    }
    void OnApplicationQuit() override {
        g_Heard.push_back(GetName() + ":quit, quitting " + (World::Get().IsQuitting() ? "1" : "0"));
    }
    void OnDestroy() override { g_Heard.push_back(GetName() + ":destroy"); }
};

// Inherits the notifications but is called earlier: in the order test "A" is created after "B" and
// "D" and still comes first in each round.
class FirstListener : public Listener {
public:
    static constexpr int kExecutionOrder = -100;
};

TEST_F(HeadlessDriverTest, StepAdvancesBothClocksAndSplitStepsAdvanceThemApart) {
    Step(0.5f);
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::GetUnscaledTime(), 0.5f);
    // The two-argument form takes the scaled and the unscaled delta separately: game time stays at
    // 0.5 while unscaled time goes from 0.5 to 5.5.
    Step(0.f, 5.f);
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::GetUnscaledTime(), 5.5f);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 0.f);
    EXPECT_FLOAT_EQ(Time::GetUnscaledDeltaTime(), 5.f);
    StepFrames(60);
    // Two single steps plus 60 frames. Those 60 frames add one second to the 0.5 already there, so
    // a default frame lasts 1/60 s.
    EXPECT_EQ(Driver().GetFrameCount(), 62);
    EXPECT_NEAR(Time::GetTime(), 1.5f, 1e-4f);
}

TEST_F(HeadlessDriverTest, RunUntilReportsWhetherTheConditionHeldWithinTheFrameBudget) {
    EXPECT_TRUE(RunUntil([] { return true; }, 0));  // already true: no frame
    EXPECT_EQ(Driver().GetFrameCount(), 0);
    // The count starts from 0, because the previous call ran no frame. This one stops at frame 5
    // with budget left, and the next uses up its 3 frames and ends at 8.
    EXPECT_TRUE(RunUntil([] { return Time::GetFrameCount() == 5; }, 10));
    EXPECT_EQ(Driver().GetFrameCount(), 5);
    EXPECT_FALSE(RunUntil([] { return false; }, 3));
    EXPECT_EQ(Driver().GetFrameCount(), 8);
}

TEST_F(HeadlessDriverTest, PauseFocusAndQuitReachEveryAwakeListenerInExecutionOrder) {
    g_Heard.clear();
    GameObject::Create("B")->AddComponent<Listener>();
    auto* disabled = GameObject::Create("D")->AddComponent<Listener>();
    disabled->SetEnabled(false);  // still hears them
    GameObject::Create("A")->AddComponent<FirstListener>();
    GameObject* off = GameObject::Create("Off");
    // Deactivated before the listener is added; adding it first would wake it, and it would then
    // hear the notifications.
    off->SetActive(false);
    off->AddComponent<Listener>();  // never woke: hears nothing
    Step();

    EXPECT_FALSE(World::Get().IsQuitting());
    Driver().Pause(true);
    Driver().Focus(false);
    Driver().Quit();
    EXPECT_TRUE(World::Get().IsQuitting());
    EXPECT_THAT(g_Heard, ElementsAre("A:pause 1", "B:pause 1", "D:pause 1", "A:focus 0", "B:focus 0", "D:focus 0",
                                     "A:quit, quitting 1", "B:quit, quitting 1", "D:quit, quitting 1"));
}

TEST_F(HeadlessDriverTest, ResetTearsEverythingDownAndStartsFromAnEmptyWorld) {
    g_Heard.clear();
    GameObject::Create("A")->AddComponent<Listener>();
    // Leaves a quitting flag, a frame and a log entry behind, so the checks after Reset have
    // something to find cleared.
    Driver().Quit();
    Step();
    LogSink::Write(LogKind::kWarning, "left over");
    // Drops the quit message, so that the list afterwards holds just what Reset itself causes.
    g_Heard.clear();
    Driver().Reset();
    EXPECT_THAT(g_Heard, ElementsAre("A:destroy"));
    EXPECT_EQ(World::Get().GetGameObjectCount(), 0);
    EXPECT_FALSE(World::Get().IsQuitting());
    EXPECT_EQ(Driver().GetFrameCount(), 0);
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.f);
    EXPECT_FALSE(Log().Contains("left over"));
}

TEST_F(HeadlessDriverTest, DroppingTheDriverRunsOnDestroyOfWhatIsLeft) {
    g_Heard.clear();
    {
        HeadlessDriver inner;  // resets the world the fixture started
        GameObject::Create("Left")->AddComponent<Listener>();
    }
    EXPECT_THAT(g_Heard, ElementsAre("Left:destroy"));
    EXPECT_EQ(World::Get().GetGameObjectCount(), 0);
}

TEST_F(HeadlessDriverTest, TheScreenSizeReachesThePlatformScreenAndItsListeners) {
    int heardWidth = 0;
    int token = Screen::AddSizeListener([&](int width, int) { heardWidth = width; });
    Driver().SetScreenSize(720, 1280);
    // The listener captures a local by reference, so it must be removed before that local goes out
    // of scope.
    Screen::RemoveSizeListener(token);
    EXPECT_EQ(Screen::GetWidth(), 720);
    EXPECT_EQ(Screen::GetHeight(), 1280);
    EXPECT_EQ(heardWidth, 720);
}

TEST_F(HeadlessDriverTest, TheLogOfTheRunIsCaptured) {
    class Noisy : public Behaviour {
    protected:
        void Update() override { LogSink::Write(LogKind::kError, "board missing"); }
    };
    GameObject::Create("N")->AddComponent<Noisy>();
    StepFrames(2);
    // One error per frame, from Update running in each of the two frames.
    EXPECT_EQ(Log().Count(LogKind::kError), 2);
}

}  // namespace
}  // namespace Engine::Testing
