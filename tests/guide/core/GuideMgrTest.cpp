/*
 * Drives the guide manager from start to finish over small tables written as text. A test writes
 * its guide and step rows, sets script switches, starts tracking, then ends commands by name and
 * compares the progress lines, the script log, the analytics events and the stored key step. The
 * rows have to be in place before tracking starts. Restart followed by Start plays the next run of
 * the game, where just the saved progress remains.
 */
#include "guide/core/GuideMgr.h"

#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "guide/core/Guide.h"
#include "guide/core/GuideStep.h"
#include "tests/guide/core/GuideTestSupport.h"

#include <gtest/gtest.h>

namespace GuideTest {
namespace {

using Strings = std::vector<std::string>;

class GuideMgrTest : public GuideFixture {
protected:
    void Start() { Mgr().StartGuideTrack(); }
    // Keeps the manager's own list order, so a test can check the order of the tracked guides as
    // well as which they are.
    std::vector<int> Tracking() const {
        std::vector<int> ids;
        for (const auto& guide : Mgr().trackingGuides()) ids.push_back(guide->guideID());
        return ids;
    }
};

TEST_F(GuideMgrTest, OfTwoGuidesReadyAtOnceTheLaterRowStartsFirst) {
    Guides("1\tScriptTrigger:go\t\t0\t\n2\tScriptTrigger:go\t\t0\t");
    // The switch "never" stays off, so no step starts and the progress holds guide lines alone.
    Steps("11\t1\tScriptTrigger:never\tScriptCommand:a\t\t0\tfalse\n21\t2\tScriptTrigger:never\tScriptCommand:b\t\t0\tfalse");
    Script::S().Set("go", true);
    Start();
    EXPECT_EQ(Progress(), (Strings{"#Guide Start:2", "#Guide Start:1"}));
    // Start order and list order differ: guide 2 starts first, yet the tracked list stays in row
    // order.
    EXPECT_EQ(Tracking(), (std::vector<int>{1, 2}));
}

// Guide 1 is ready to start and to jump at once, and the jump wins: it gets no start line and its
// command does not run. Guide 2, which requires guide 1, is released and started within the same
// call.
TEST_F(GuideMgrTest, AGuideReadyToJumpIsFinishedUnrunAndReleasesItsFollowers) {
    Guides("1\tScriptTrigger:go\t\t0\tScriptTrigger:skip\n2\tScriptTrigger:go\t\t1\t");
    Steps("11\t1\tScriptTrigger:go\tScriptCommand:a\t\t0\tfalse\n21\t2\tScriptTrigger:go\tScriptCommand:b\t\t0\tfalse");
    Script::S().Set("go", true);
    Script::S().Set("skip", true);
    Start();
    EXPECT_TRUE(IsFinished(1));
    EXPECT_EQ(Progress(), (Strings{"#Guide Start:2", "#GuideStep Start:21"}));
    EXPECT_EQ(Tracking(), (std::vector<int>{2}));
}

TEST_F(GuideMgrTest, AJumpTriggerIsOnlyAskedSoAnEventOneNeverJumps) {
    Guides("1\tScriptTrigger:go\t\t0\tEventTrigger:Halvern.EngineEventID,OnShare2Social");
    Steps("11\t1\tScriptTrigger:go\tScriptCommand:a\t\t0\tfalse");
    Script::S().Set("go", true);
    Start();
    EXPECT_FALSE(IsFinished(1));
    // The two trigger lines come from the guide's own trigger and the step's trigger. The jump
    // trigger is no script trigger, so it leaves no line here.
    EXPECT_EQ(Script::S().TakeLog(), (Strings{"trigger ['go']", "trigger ['go']", "command ['a']", "start a"}));
}

TEST_F(GuideMgrTest, GuidesWithoutTriggersOrRowsAreFinishedAtStart) {
    // Guide 1 has an empty trigger cell and guide 2 names a trigger class that is not registered.
    // Guide 3 requires guide 2 and has a switch that stays off.
    Guides("1\t\t\t0\t\n2\tMissing\t\t0\t\n3\tScriptTrigger:later\t\t2\t");
    Steps("11\t1\tScriptTrigger:go\tScriptCommand:a\t\t0\tfalse");
    Start();
    EXPECT_TRUE(IsFinished(1));
    EXPECT_TRUE(IsFinished(2));
    EXPECT_FALSE(IsFinished(3));
    EXPECT_EQ(Tracking(), (std::vector<int>{3}));  // released when guide 2 was dropped
    // Being tracked needs just the required guide to be finished. Guide 3 leaves the waiting list
    // although its own trigger is not ready.
    EXPECT_TRUE(Mgr().unTrackingGuideIDs().empty());
}

TEST_F(GuideMgrTest, AGuideWaitsForItsRequiredGuide) {
    Guides("1\tScriptTrigger:go\t\t0\t\n2\tScriptTrigger:go\t\t1\t");
    Steps("11\t1\tScriptTrigger:go\tScriptCommand:a\t\t0\tfalse\n21\t2\tScriptTrigger:go\tScriptCommand:b\t\t0\tfalse");
    Script::S().Set("go", true);
    Start();
    EXPECT_EQ(Mgr().unTrackingGuideIDs(), (std::vector<int>{2}));
    // Step 11 is the only step of guide 1, so ending it finishes the guide, which releases guide 2
    // and starts step 21, all inside this call.
    Script::S().Finish("a");
    EXPECT_TRUE(IsFinished(1));
    EXPECT_EQ(Tracking(), (std::vector<int>{2}));
    // The finish is logged once the guides waiting for it have been released.
    EXPECT_EQ(Progress(), (Strings{"#Guide Start:1", "#GuideStep Start:11", "#GuideStep Finish:11", "#Guide Start:2",
                                   "#GuideStep Start:21", "#Guide Finish:1"}));
    // The labels carry step ids, not guide ids, and the finish of step 11 is sent before the start
    // of step 21.
    EXPECT_EQ(TakeAnalytics(), (Strings{"Guide:Start_11", "Guide:Finish_11", "Guide:Start_21"}));
}

TEST_F(GuideMgrTest, AStepThatLosesItsTriggerIsCleanedUpAndStartsAgain) {
    Guides("1\tEmptyTrigger\t\t0\t");
    // Step 12 never becomes ready. As the last step it keeps the guide open while step 11 comes
    // and goes.
    Steps("11\t1\tScriptTrigger:on\tScriptCommand:a\t\t0\tfalse\n12\t1\tScriptTrigger:never\tScriptCommand:b\t\t0\tfalse");
    Start();
    Script::S().Log().clear();
    // Each change makes the started triggers of that name report: on starts the step, off cleans
    // it up, and on again starts it afresh.
    Script::S().Set("on", true);
    Script::S().Set("on", false);
    Script::S().Set("on", true);
    EXPECT_EQ(Script::S().TakeRuns(), (Strings{"start a", "clean a", "start a"}));
    EXPECT_EQ(TakeAnalytics(), (Strings{"Guide:Start_11", "Guide:Start_11"}));  // no Finish_ for a clean-up
    // A guide that loses its own trigger keeps running.
    EXPECT_TRUE(Mgr().FindTrackingGuide(1)->isActive());
}

TEST_F(GuideMgrTest, AStepWaitsForItsRequiredStepAndStartsWhenItFinishes) {
    Guides("1\tEmptyTrigger\t\t0\t");
    Steps("11\t1\tScriptTrigger:a\tScriptCommand:a\t\t0\tfalse\n"
          "12\t1\tScriptTrigger:b\tScriptCommand:b\t\t11\tfalse\n"
          "13\t1\tScriptTrigger:never\tScriptCommand:c\t\t0\tfalse");
    Start();
    // Loading the rows writes "trigger" and "command" lines. Without this clear the empty-log
    // check below would fail on them.
    Script::S().Log().clear();
    // The trigger of step 12 is ready now, but its required step 11 is unfinished, so nothing
    // runs.
    Script::S().Set("b", true);
    EXPECT_TRUE(Script::S().TakeLog().empty());
    Script::S().Set("a", true);
    // Switch "b" is still on, so the end of step 11 is enough to start step 12, with no new report
    // from its trigger.
    Script::S().Finish("a");
    EXPECT_EQ(Script::S().TakeRuns(), (Strings{"start a", "finish a", "start b"}));
}

TEST_F(GuideMgrTest, FinishingTheLastStepFinishesTheGuideEvenWhenEarlierStepsNeverRan) {
    Guides("1\tEmptyTrigger\t\t0\t");
    Steps("11\t1\tScriptTrigger:never\tScriptCommand:a\t\t0\tfalse\n"
          "12\t1\tScriptTrigger:never\tScriptCommand:b\t\t0\tfalse\n"
          "13\t1\tScriptTrigger:c\tScriptCommand:c\t\t0\tfalse");
    Start();
    Script::S().Set("c", true);
    Script::S().Finish("c");
    EXPECT_TRUE(IsFinished(1));
    EXPECT_TRUE(Tracking().empty());
    // The skipped steps finish without a report: they never were active.
    EXPECT_EQ(TakeAnalytics(), (Strings{"Guide:Start_13", "Guide:Finish_13"}));
}

// Steps 11 (key), 12, 13 (key), 14; each run is a restart of the game.
TEST_F(GuideMgrTest, ProgressResumesAfterTheLastKeyStep) {
    Guides("1\tEmptyTrigger\t\t0\t");
    // Each step requires the one before it, so the four run strictly one at a time.
    Steps("11\t1\tEmptyTrigger\tScriptCommand:s11\t\t0\ttrue\n"
          "12\t1\tEmptyTrigger\tScriptCommand:s12\t\t11\tfalse\n"
          "13\t1\tEmptyTrigger\tScriptCommand:s13\t\t12\ttrue\n"
          "14\t1\tEmptyTrigger\tScriptCommand:s14\t\t13\tfalse");
    Start();
    Script::S().Finish("s11");
    Script::S().Finish("s12");
    // Step 12 is finished as well but is no key step, so the stored id stays at 11.
    EXPECT_EQ(StoredKeyStep(1), 11);
    Restart();
    Start();
    // Entry 0 is the guide's own start line and entry 1 the first step started. Step 12 runs again
    // because its finish was not stored.
    EXPECT_EQ(Progress().at(1), "#GuideStep Start:12");
    Script::S().Finish("s12");
    Script::S().Finish("s13");
    EXPECT_EQ(StoredKeyStep(1), 13);
    Restart();
    Start();
    // No command line appears for steps 11 to 13: steps up to the stored key step are not even
    // built.
    EXPECT_EQ(Script::S().TakeLog(), (Strings{"command ['s14']", "start s14"}));
    Script::S().Finish("s14");
    EXPECT_TRUE(IsFinished(1));
    Restart();
    Start();
    EXPECT_TRUE(Tracking().empty());
}

TEST_F(GuideMgrTest, AFinishedStepAfterASkippedKeyStepStoresThatKeyStep) {
    Guides("1\tEmptyTrigger\t\t0\t");
    // Step 11 is a key step that never runs, and step 13 holds the guide open after step 12 ends.
    Steps("11\t1\tScriptTrigger:never\tScriptCommand:s11\t\t0\ttrue\n"
          "12\t1\tEmptyTrigger\tScriptCommand:s12\t\t0\tfalse\n"
          "13\t1\tScriptTrigger:never\tScriptCommand:s13\t\t0\tfalse");
    Start();
    // The 0 is the fallback of StoredKeyStep, meaning that no key step is stored yet.
    EXPECT_EQ(StoredKeyStep(1), 0);
    Script::S().Finish("s12");
    EXPECT_EQ(StoredKeyStep(1), 11);
    Restart();
    Start();
    EXPECT_EQ(Progress().at(1), "#GuideStep Start:12");  // 11 and before are done
}

TEST_F(GuideMgrTest, WithNoKeyStepStoredTheGuideResumesAtItsFirstStep) {
    Guides("1\tEmptyTrigger\t\t0\t");
    // Step 12 must stay unfinished. If step 11 were the last step, its end would finish the guide
    // and nothing would be left to resume.
    Steps("11\t1\tEmptyTrigger\tScriptCommand:s11\t\t0\tfalse\n12\t1\tScriptTrigger:never\tScriptCommand:s12\t\t0\tfalse");
    Start();
    Script::S().Finish("s11");
    Restart();
    Start();
    EXPECT_EQ(Progress().at(1), "#GuideStep Start:11");
}

// Every step ends inside its own start: the guide and the one after it finish inside the
// tracking start, and no walk reads past the lists they empty.
TEST_F(GuideMgrTest, GuidesThatFinishInsideTheirOwnStartLeaveEveryListWhole) {
    Guides("1\tEmptyTrigger\t\t0\t\n2\tEmptyTrigger\t\t1\t\n3\tEmptyTrigger\t\t0\t");
    // The argument "now" makes a command end its step from within its own start.
    Steps("11\t1\tEmptyTrigger\tScriptCommand:a,now\t\t0\tfalse\n"
          "12\t1\tEmptyTrigger\tScriptCommand:b,now\t\t0\ttrue\n"
          "13\t1\tEmptyTrigger\tScriptCommand:c,now\t\t0\tfalse\n"
          "21\t2\tEmptyTrigger\tScriptCommand:d,now\t\t0\tfalse\n"
          "31\t3\tEmptyTrigger\tScriptCommand:e\t\t0\tfalse");
    // Guide 3, the later row, starts first and stays in step 31. Guide 1 then runs steps 11, 12
    // and 13 to its end, which releases guide 2 to run step 21, all before this call returns.
    Start();
    EXPECT_TRUE(IsFinished(1));
    EXPECT_TRUE(IsFinished(2));
    EXPECT_FALSE(IsFinished(3));
    EXPECT_EQ(Tracking(), (std::vector<int>{3}));
    EXPECT_EQ(StoredKeyStep(1), 12);
    // Each step ran once: one that ends inside its own start is not checked again.
    EXPECT_EQ(Script::S().TakeRuns(), (Strings{"start e", "start a", "finish a", "start b", "finish b", "start c",
                                               "finish c", "start d", "finish d"}));
    Step();  // the finished guides are let go
    EXPECT_EQ(Tracking(), (std::vector<int>{3}));
}

TEST_F(GuideMgrTest, AStepEndedInsideItsStartStartsNoFurtherCommand) {
    Guides("1\tEmptyTrigger\t\t0\t");
    Steps("11\t1\tEmptyTrigger\tScriptCommand:a,now;ScriptCommand:b\t\t0\tfalse\n"
          "12\t1\tScriptTrigger:never\tScriptCommand:c\t\t0\tfalse");
    Start();
    // Command "b" shares step 11 with "a" but leaves no line at all, neither a start nor a
    // clean-up.
    EXPECT_EQ(Script::S().TakeRuns(), (Strings{"start a", "finish a"}));
}

TEST_F(GuideMgrTest, AGuideWithNoStepLeftIsFinishedAndReleasesItsFollowers) {
    Guides("1\tEmptyTrigger\t\t0\t\n2\tEmptyTrigger\t\t1\t\n3\tEmptyTrigger\t\t0\t\n4\tEmptyTrigger\t\t3\t");
    Steps("11\t1\tEmptyTrigger\tScriptCommand:a\t\t0\tfalse\n"
          "12\t1\tEmptyTrigger\tScriptCommand:b\t\t0\ttrue\n"
          "21\t2\tScriptTrigger:never\tScriptCommand:c\t\t0\tfalse\n"
          "41\t4\tEmptyTrigger\tScriptCommand:d\t\t0\tfalse");
    // Guide 1 resumes after its last step; guide 3 has no step rows at all.
    Halvern::DataRecord::S().SetInt(Halvern::GuideMgr::GetLastKeyStepKey(1), 12);
    Start();
    EXPECT_TRUE(IsFinished(1));
    EXPECT_TRUE(IsFinished(3));
    // This is not row order: the follower of guide 3 is listed ahead of the follower of guide 1.
    EXPECT_EQ(Tracking(), (std::vector<int>{4, 2}));
    EXPECT_TRUE(Mgr().FindTrackingGuide(4)->isActive());
}

TEST_F(GuideMgrTest, AnActivationSendsTheGuideId) {
    std::vector<int> ids;
    const Halvern::OnEvent listener = Halvern::OnEvent::FromLambda(
        Engine::DelegateKey(this, 1), [&ids](int, const Halvern::EventParam& args) {
            // No row here uses id 0, so an argument that could not be read would not pass for
            // guide 7.
            int id = 0;
            (void)args.at(0).TryGet(id);
            ids.push_back(id);
        });
    Halvern::EventSystem::S().Register(Halvern::EngineEventID::OnGuideIdChange, listener);
    Guides("7\tEmptyTrigger\t\t0\t");
    // The step never starts, so the event below can come only from the activation of the guide
    // itself.
    Steps("71\t7\tScriptTrigger:never\tScriptCommand:a\t\t0\tfalse");
    Start();
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns.
    Halvern::EventSystem::S().UnRegister(Halvern::EngineEventID::OnGuideIdChange, listener);
    EXPECT_EQ(ids, std::vector<int>{7});
}

}  // namespace
}  // namespace GuideTest
