/*
 * Runs guide commands from table text against a real main panel and checks when each one ends its
 * step and what it does to touch input meanwhile. Guides and Steps supply the tab-separated rows,
 * StartGuideTrack starts the first step, and taps, frames or scripted finishes then drive it on.
 * The commands share one panel mask on the UI manager: a blocking command sets it and has to give
 * it back, so many checks read that mask beside the step's progress. Loops that start several
 * guides must clean up the guide, its record and the mask between cases.
 */
#include "guide/core/ButtonHackCommand.h"
#include "guide/core/DelayCommand.h"
#include "guide/core/Guide.h"
#include "guide/core/OpenPanelCommand.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "framework/core/Timer.h"
#include "tests/guide/core/GuideUITestSupport.h"

#include <gtest/gtest.h>

namespace GuideTest {
namespace {

using Strings = std::vector<std::string>;

// Opens the main panel before each test, so that the node finders in the step rows have something
// to find.
class GuideCommandsTest : public GuideUIFixture {
protected:
    void SetUp() override {
        GuideUIFixture::SetUp();
        Open(kMainPanel);
        // Makes the name OpenTopPanelCommand known to the step rows; the test of the opening
        // commands relies on it.
        Halvern::GuideMgr::RegisterGuideCommand<Halvern::OpenTopPanelCommand>();
    }
    // One guide whose first step runs the commands over the main panel's nodes
    // (#0 "Ok", #1 "Other"); a second step waits for ever.
    void Run(const std::string& commands) {
        Guides("1\tEmptyTrigger\t\t0\t");
        Steps("11\t1\tEmptyTrigger\t" + commands + "\tUINodeFinder:MainPanel,Ok;UINodeFinder:MainPanel,Other\t0\tfalse\n" +
              "12\t1\tScriptTrigger:never\tScriptCommand:next\t\t0\tfalse");
        // The first step starts inside this call, so its mask and its commands can be checked
        // without a frame in between.
        Guide().StartGuideTrack();
    }
    // The tracked guide is dereferenced unchecked, so call this only after Run. The second step,
    // which never triggers, keeps the guide unfinished and therefore still tracked after step 11
    // is done.
    bool IsStepDone() const { return Guide().FindTrackingGuide(1)->lastFinishStepID() >= 11; }
    static Halvern::PanelHideMask Mask() { return Mgr().topPanelHideMask(); }
    Engine::Button* OkButton() { return Node("Ok")->GetGameObject()->GetComponent<Engine::Button>(); }
};

TEST_F(GuideCommandsTest, AButtonCommandEndsItsStepOnAClickAndLetsTheButtonWork) {
    int clicks = 0;
    OkButton()->onClick.AddListener(Engine::Delegate<void()>([&clicks] { ++clicks; }));
    Run("ButtonCommand:#0");
    // A tap on the other node must leave the step open: the command listens to its own button, not
    // to touches in general.
    Tap(PointOn("Other"));
    EXPECT_FALSE(IsStepDone());
    Tap(PointOn("Ok"));
    EXPECT_TRUE(IsStepDone());
    EXPECT_EQ(clicks, 1);
}

// Press and release places for a forced tap on "Ok"; the mask keeps every other touch away.
TEST_F(GuideCommandsTest, AForcedTapEndsItsStepOnlyWhenPressAndReleaseLandOnTheNode) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> taps;  // press, release ("" off every node)
        bool isDone;
    };
    // A press on a child such as the label counts as a press on the node. Press and release must
    // both land there, and a failed attempt does not spoil the next: the last case releases
    // outside first and still succeeds on its second tap.
    const Case cases[] = {
        {"on the node", {{"Ok", "Ok"}}, true},
        {"on its label", {{"Ok/Label", "Ok"}}, true},
        {"released outside", {{"Ok", ""}}, false},
        {"pressed outside", {{"", "Ok"}}, false},
        {"on another button", {{"Other", "Other"}}, false},
        {"outside, then again on it", {{"Ok", ""}, {"Ok", "Ok"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int clicks = 0, otherClicks = 0;
        OkButton()->onClick.AddListener(Engine::Delegate<void()>([&clicks] { ++clicks; }));
        Node("Other")->GetGameObject()->GetComponent<Engine::Button>()->onClick.AddListener(
            Engine::Delegate<void()>([&otherClicks] { ++otherClicks; }));
        Run("ButtonHackCommand:#0");
        EXPECT_EQ(Mask(), Halvern::PanelHideMask::UnInteractive);
        for (const auto& [press, release] : c.taps) {
            Press(press.empty() ? PointOff() : PointOn(press));
            Release(release.empty() ? PointOff() : PointOn(release));
        }
        EXPECT_EQ(IsStepDone(), c.isDone);
        // A tap that ends the step also reaches the button, once; a refused one reaches neither
        // this button nor "Other", even when it was aimed at "Other".
        EXPECT_EQ(clicks, c.isDone ? 1 : 0);
        EXPECT_EQ(otherClicks, 0);
        EXPECT_EQ(Mask(), c.isDone ? Halvern::PanelHideMask::None : Halvern::PanelHideMask::UnInteractive);
        // Start over with a fresh guide and panel.
        Engine::Object::DestroyImmediate(Guide().GetGameObject());
        // The panel lives on through all cases while the listeners hold references to counters of
        // this loop pass, so they have to go before the counters do.
        OkButton()->onClick.RemoveAllListeners();
        Node("Other")->GetGameObject()->GetComponent<Engine::Button>()->onClick.RemoveAllListeners();
        FreshRecord();
        // Cases whose step never ended still hold the input blocked; without this reset the next
        // case would start with the mask already set.
        Mgr().SetTopPanelHideMask(Halvern::PanelHideMask::None);
        Step();
    }
}

TEST_F(GuideCommandsTest, AForcedTapWhoseNodeIsDestroyedGivesTheInputBack) {
    Run("ButtonHackCommand:#0");
    EXPECT_EQ(Mask(), Halvern::PanelHideMask::UnInteractive);
    Engine::Object::Destroy(Node("Ok")->GetGameObject());
    Step();
    // Destroy removes the node only as a frame runs; the second Step gives the command a frame in
    // which to find it gone.
    Step();
    EXPECT_EQ(Mask(), Halvern::PanelHideMask::None);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "ButtonHackCommand: its node was destroyed"));
    // Every panel takes touches again.
    int clicks = 0;
    Node("Other")->GetGameObject()->GetComponent<Engine::Button>()->onClick.AddListener(
        Engine::Delegate<void()>([&clicks] { ++clicks; }));
    Tap(PointOn("Other"));
    EXPECT_EQ(clicks, 1);
}

// "#0" resolves to a finder, but the panel has no node "Nope". The forced tap must then not block
// the input, since no touch could ever end it and release the mask.
TEST_F(GuideCommandsTest, ANodeThatIsNotThereLeavesTheBlockingCommandsIdle) {
    Guides("1\tEmptyTrigger\t\t0\t");
    Steps("11\t1\tEmptyTrigger\tButtonHackCommand:#0;ButtonCommand:#0\tUINodeFinder:MainPanel,Nope\t0\tfalse");
    Guide().StartGuideTrack();
    EXPECT_EQ(Mask(), Halvern::PanelHideMask::None);
}

// The delay adds up scaled time: 0.3 s is short of 0.5, the 30 frames of 0.1 s at time scale 0 add
// nothing, and another 0.3 s brings it to 0.6.
TEST_F(GuideCommandsTest, ADelayCountsGameTime) {
    Run("DelayCommand:0.5");
    Step(0.3f);
    EXPECT_FALSE(IsStepDone());
    Engine::Time::SetTimeScale(0.f);
    StepFrames(30, 0.1f);
    EXPECT_FALSE(IsStepDone());  // paused with the game
    Engine::Time::SetTimeScale(1.f);
    Step(0.3f);
    Step(0.01f);
    EXPECT_TRUE(IsStepDone());
}

// A missing parameter means a delay of 0, yet the step does not end inside its own start: it takes
// a tick. A parameter that is no number also falls back to 0, with a warning that quotes it.
TEST_F(GuideCommandsTest, ADelayWithoutParameterEndsAtTheNextTick) {
    Run("DelayCommand");
    EXPECT_FALSE(IsStepDone());
    Step();
    Step();
    EXPECT_TRUE(IsStepDone());
    Halvern::DelayCommand bad;
    bad.SetParam(Halvern::GuideArgs(std::in_place, Halvern::GuideParams{std::string("soon")}));
    EXPECT_EQ(bad.delay(), 0.f);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "DelayCommand: 'soon' is no number"));
}

// The tap ends step 11, which releases the mask, and step 12 starts within the same call and has
// its pause block the input again. The later write must be the one that stays; finishing "b" then
// brings the mask back to None.
TEST_F(GuideCommandsTest, InConsecutiveStepsTheLastMaskWriteWins) {
    Guides("1\tEmptyTrigger\t\t0\t");
    Steps("11\t1\tEmptyTrigger\tButtonHackCommand:#0\tUINodeFinder:MainPanel,Ok\t0\tfalse\n"
          "12\t1\tEmptyTrigger\tEventPauseCommand;ScriptCommand:b\t\t11\tfalse\n"
          "13\t1\tScriptTrigger:never\tScriptCommand:c\t\t0\tfalse");
    Guide().StartGuideTrack();
    Tap(PointOn("Ok"));
    EXPECT_EQ(Mask(), Halvern::PanelHideMask::UnInteractive);  // set again by the pause
    Script::S().Finish("b");
    EXPECT_EQ(Mask(), Halvern::PanelHideMask::None);
}

TEST_F(GuideCommandsTest, OpeningCommandsOpenTheirPanelAndEndTheStepInsideItsStart) {
    struct Case {
        const char* command;
        int uiID;
    };
    // Each parameter names an enum type and one of its entries. An id of -1 marks the case where
    // no panel is expected: a name that cannot be resolved must still end the step, or the guide
    // would hang there.
    const Case cases[] = {
        {"OpenPanelCommand:Halvern.EngineUI,GuideHandPanel", static_cast<int>(Halvern::EngineUI::GuideHandPanel)},
        {"OpenTopPanelCommand:Halvern.EngineUI,HighlightMaskPanel", static_cast<int>(Halvern::EngineUI::HighlightMaskPanel)},
        {"OpenPanelCommand:Fenmark.Game.UIID,NoSuchPanel", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Guides("1\tEmptyTrigger\t\t0\t");
        Steps(std::string("11\t1\tEmptyTrigger\t") + c.command + "\t\t0\tfalse\n" +
              "12\t1\tEmptyTrigger\tScriptCommand:next\t\t11\tfalse");
        // Old entries are dropped so that TakeRuns returns only what this start sets off.
        Script::S().Log().clear();
        Guide().StartGuideTrack();
        // The next step was checked at once.
        EXPECT_EQ(Script::S().TakeRuns(), Strings{"start next"});
        Step();
        if (c.uiID >= 0) {
            ASSERT_NE(Mgr().FindPanel(c.uiID), nullptr);
            // Closed by hand, because ending the step leaves the opened panel on the screen for
            // the next case.
            Mgr().ClosePanelAsUIID(c.uiID);
        }
        Engine::Object::DestroyImmediate(Guide().GetGameObject());
        FreshRecord();
        Step();
    }
}

}  // namespace
}  // namespace GuideTest
