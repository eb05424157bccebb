/*
 * Drives a back-key tracker with injected Escape presses and checks when a second press requests
 * quitting, how a press that a panel processes affects the wait, and in what order panels are
 * asked. The press tests go through a host component that polls the tracker in LateUpdate; the
 * last two tests skip the tracker and send BackKeyDown straight to the event system. Results are
 * read from the default handler's counter, the quit request, the panels' call log and the event
 * info's processed flag.
 */
#include "framework/ui/KeyCodeTracker.h"

#include <cctype>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EngineEventID.h"
#include "framework/ui/KeyCodeEventInfo.h"
#include "tests/framework/ui/UIFixture.h"

namespace UITest {
namespace {

using ::testing::ElementsAre;
using Halvern::BackKeyCodeResult;

// Polls the tracker after each frame's update, as the game's input module does.
class TrackerHost : public Engine::Behaviour {
public:
    Halvern::KeyCodeTracker tracker;

protected:
    void LateUpdate() override { tracker.AfterFrameUpdate(); }
};

class KeyCodeTrackerTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        static_cast<void>(Mgr());  // the panel walk listens from the manager's start
        m_Host = Engine::GameObject::Create("Input")->AddComponent<TrackerHost>();
        m_Host->tracker.SetDefaultProcessListener(Halvern::Run<>([this] { ++m_DefaultCount; }));
        Step();
    }
    // The back key goes down after `gap` seconds of real time (game time stands still).
    void Press(float gap) {
        // The key is down for one step and up for another, so the next call counts as a new press
        // and not as a held key. The second step adds no time, which makes the distance between
        // two presses exactly the later call's gap.
        Engine::Input::InjectKeyDown(Engine::KeyCode::kEscape);
        Step(0.f, gap);
        Engine::Input::InjectKeyUp(Engine::KeyCode::kEscape);
        Step(0.f, 0.f);
    }

    TrackerHost* m_Host = nullptr;
    // Runs of the default listener. A press that completes a double press requests quitting and
    // does not raise this count.
    int m_DefaultCount = 0;
};

struct PressCase {
    const char* label;
    std::vector<float> gaps;  // real seconds before each press
    int defaultCount;
    bool isQuit;
};

class KeyCodeTrackerPressTest : public KeyCodeTrackerTest, public ::testing::WithParamInterface<PressCase> {};

// The second press quits when at most 2 seconds of real time passed since the first; an
// older first press is dropped and the press starts a new double press.
TEST_P(KeyCodeTrackerPressTest, ASecondPressWithinTwoSecondsQuits) {
    const PressCase& c = GetParam();
    for (float gap : c.gaps) Press(gap);
    EXPECT_EQ(m_DefaultCount, c.defaultCount);
    EXPECT_EQ(Engine::Application::IsQuitRequested(), c.isQuit);
}

// In "late, then quick" the presses fall at 1, 4 and 5 seconds: the second is 3 seconds late and
// runs the default handler again, the third is 1 second after it and quits, so the count is 2. The
// two cases around 60 seconds would fail if the tracker compared just the seconds within a minute:
// 60.5 seconds would pass for half a second, and 59 to 60 for a long gap.
INSTANTIATE_TEST_SUITE_P(
    Presses, KeyCodeTrackerPressTest,
    ::testing::Values(PressCase{"one press", {1.f}, 1, false}, PressCase{"one second apart", {1.f, 1.f}, 1, true},
                      PressCase{"two seconds apart", {1.f, 2.f}, 1, true},
                      PressCase{"three seconds apart", {1.f, 3.f}, 2, false},
                      PressCase{"late, then quick", {1.f, 3.f, 1.f}, 2, true},
                      PressCase{"a minute and a half second apart", {1.f, 60.5f}, 2, false},
                      PressCase{"across a turn of the minute", {59.f, 1.f}, 1, true}),
    [](const ::testing::TestParamInfo<PressCase>& info) {
        // Test name suffixes may hold just letters, digits and underscores, so "one press" becomes
        // "one_press".
        std::string name = info.param.label;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can have.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(KeyCodeTrackerTest, APressAPanelProcessesLeavesTheWaitingFirstPressAlone) {
    WriteAndRegister(1, "Dialog");
    Press(1.f);  // unprocessed: the default handler runs and the tracker waits
    Mgr().OpenPanel(1);
    Step();
    Panel(1)->SetBackKeyResult(BackKeyCodeResult::PROCESS);
    Press(0.5f);
    EXPECT_EQ(m_DefaultCount, 1);
    EXPECT_TRUE(m_Host->tracker.isWaitingSecondPress());
    Panel(1)->SetBackKeyResult(BackKeyCodeResult::NONE);
    // This press comes 0.5 + 0.5 = 1 second after the first one, so it still completes the pair.
    // Had the processed press cleared the wait, this one would run the default handler instead.
    Press(0.5f);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

struct WalkCase {
    const char* label;
    BackKeyCodeResult top;
    BackKeyCodeResult bottom;
    std::vector<std::string> asked;
    bool isProcessed;
};

TEST_F(KeyCodeTrackerTest, ThePanelsAreAskedFromTheTopDown) {
    // BLOCK ends the walk without marking the event processed, PROCESS marks it and lets the walk
    // go on, and PROCESS_AND_BLOCK does both.
    const WalkCase cases[] = {
        {"nobody answers", BackKeyCodeResult::NONE, BackKeyCodeResult::NONE,
         {"Top.OnBackKeyDown", "Bottom.OnBackKeyDown"}, false},
        {"top blocks only", BackKeyCodeResult::BLOCK, BackKeyCodeResult::PROCESS, {"Top.OnBackKeyDown"}, false},
        {"both process", BackKeyCodeResult::PROCESS, BackKeyCodeResult::PROCESS,
         {"Top.OnBackKeyDown", "Bottom.OnBackKeyDown"}, true},
        {"top takes it", BackKeyCodeResult::PROCESS_AND_BLOCK, BackKeyCodeResult::NONE, {"Top.OnBackKeyDown"}, true},
        {"bottom takes it", BackKeyCodeResult::NONE, BackKeyCodeResult::PROCESS,
         {"Top.OnBackKeyDown", "Bottom.OnBackKeyDown"}, true},
    };
    WriteAndRegister(1, "Bottom");
    WriteAndRegister(2, "Top");
    Mgr().OpenPanel(1);
    Mgr().OpenPanel(2);
    // Hidden or not, every loaded panel is asked.
    Mgr().FindPanel(2)->SetHideMask(Halvern::PanelHideMask::Hide);
    StepFrames(2);
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.label);
        Panel(2)->SetBackKeyResult(c.top);
        Panel(1)->SetBackKeyResult(c.bottom);
        // Drops the calls logged by opening the panels or by the previous case, so the comparison
        // sees this send alone.
        TakeLog();
        const auto info = std::make_shared<Halvern::KeyCodeEventInfo>();
        Halvern::EventSystem::S().Send(Halvern::EngineEventID::BackKeyDown, {Engine::Value(info)});
        EXPECT_EQ(TakeLog(), c.asked);
        EXPECT_EQ(info->IsProcess(), c.isProcessed);
    }
}

TEST_F(KeyCodeTrackerTest, ABackKeyEventWithoutItsInfoIsIgnored) {
    WriteAndRegister(1, "Only");
    Mgr().OpenPanel(1);
    Step();
    TakeLog();
    // One event carries a value of the wrong type and the other carries none; in both cases the
    // walk must end before a panel is asked.
    Halvern::EventSystem::S().Send(Halvern::EngineEventID::BackKeyDown, {Engine::Value(3)});
    Halvern::EventSystem::S().Send(Halvern::EngineEventID::BackKeyDown);
    EXPECT_TRUE(TakeLog().empty());
}

}  // namespace
}  // namespace UITest
