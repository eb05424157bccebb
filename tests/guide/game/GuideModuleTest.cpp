/*
 * Checks how the guide module comes up: which classes join the trigger and command factories, and
 * when guides begin to be tracked. Each test writes guide and step tables as tab-separated text,
 * starts the module through StartModule or by hand, and reads the result from the factories, the
 * log, GuideMgr and the recorded script runs. Coming up has two stages in a fixed order,
 * StartGuide for the registration and StartGuideTrack for the tracking. The factories are shared
 * by the whole process, so the tests compare counts and names and do not expect them to begin
 * empty.
 */
#include "tests/guide/game/GameGuideFixture.h"

#include "engine/base/TypeName.h"
#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/GuideCommandFactory.h"
#include "guide/core/GuideTriggerFactory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace GuideTest {
namespace {

using Halvern::GuideCommandFactory;
using Halvern::GuideModule;
using Halvern::GuideTriggerFactory;

class GuideModuleTest : public GameGuideFixture {};

TEST_F(GuideModuleTest, WithTheSwitchOffNothingIsRegisteredOrTracked) {
    Halvern::AppConfig::S().SetIsGuideActive(false);
    Guides("1\tChanceAddTrigger\t\t0\t");
    Steps("101\t1\tChanceAddTrigger\tScriptCommand:a\t\t0\tfalse");
    // A manager left over from earlier would make the check for no live manager below fail for the
    // wrong reason. It is destroyed immediately because it has to be gone before the module
    // starts.
    if (Halvern::GuideMgr* mgr = Halvern::GuideMgr::Live()) Engine::Object::DestroyImmediate(mgr->GetGameObject());
    // Earlier tests may have filled the factories already, so what counts is that the numbers do
    // not change.
    const std::size_t triggers = GuideTriggerFactory::S().Count();
    const std::size_t commands = GuideCommandFactory::S().Count();

    GuideModule& module = StartModule();

    EXPECT_FALSE(module.isGuideStarted());
    EXPECT_FALSE(module.isTracking());
    EXPECT_EQ(GuideTriggerFactory::S().Count(), triggers);
    EXPECT_EQ(GuideCommandFactory::S().Count(), commands);
    // Classes registered by an earlier run in this process would warn when registered again.
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kWarning, "Already Add Creator"));
    EXPECT_EQ(Halvern::GuideMgr::Live(), nullptr);
    // The table holds a guide whose trigger is always ready, so with tracking running its script
    // would have started.
    EXPECT_TRUE(Script::S().TakeRuns().empty());
}

TEST_F(GuideModuleTest, WithTheSwitchOnTheGamesClassesJoinInOrderAndTheGuidesAreTracked) {
    const std::vector<std::string> triggers = {
        "ChanceAddTrigger",     "UINodeInvisibleTrigger", "MoveEnableTrigger",
        "ExpMaxTrigger",        "TaskCompleteTrigger",    "GuidePropertyCompleteTrigger",
        "EmptySlotTrigger",     "UICloseTrigger",         "LevelBeginTrigger",
        "EnterSceneTrigger",    "PassStageTrigger",       "BoosterTrigger",
        "SkillReadyTrigger",    "OreReadyTrigger",        "EnterChapterTrigger"};
    // Comparing whole vectors checks the order as well as the names.
    EXPECT_EQ(GuideModule::CustomTriggerNames(), triggers);
    // The game's seventeen commands, in registration order.
    const std::vector<std::string> commands = {
        "WaitCommand",         "HighlightUIsCommand",      "ButtonDragCommand",       "CharaWordsCommand",
        "FloatWordsCommand",   "OpenTopPanelCommand",      "GuideEliminateCommand",   "RefreshPauseCommand",
        "MyGuideWordsCommand", "GuideLevelCommand",        "MyButtonHackCommand",     "MyButtonClickHackCommand",
        "FinishGuideStageCommand", "GuideBoosterCommand",  "GuideSkillCommand",       "GuideChapterCommand",
        "FinishStepCommand"};
    EXPECT_EQ(GuideModule::CustomCommandNames(), commands);

    Guides("1\tChanceAddTrigger\t\t0\t\n2\tExpMaxTrigger\t\t0\t");
    // Both steps have an always-ready trigger, so the guides' own triggers alone decide which
    // script runs: guide 1 starts, guide 2 is held back by ExpMaxTrigger.
    Steps("101\t1\tChanceAddTrigger\tScriptCommand:a\t\t0\tfalse\n201\t2\tChanceAddTrigger\tScriptCommand:b\t\t0\tfalse");
    GuideModule& module = StartModule();
    EXPECT_TRUE(module.isGuideStarted());

    for (const std::string& name : triggers) {
        SCOPED_TRACE(name);
        const auto made = GuideTriggerFactory::S().Create(name);
        ASSERT_NE(made, nullptr);
        // Asking the made object for its type name catches a creator registered under another
        // class's name.
        EXPECT_EQ(Engine::TypeNameOf(*made), name);
    }
    for (const std::string& name : GuideModule::CustomCommandNames()) {
        SCOPED_TRACE(name);
        const auto made = GuideCommandFactory::S().Create(name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(Engine::TypeNameOf(*made), name);
    }
    // The three triggers no table may name stay out.
    for (const char* name : {"HarvestTrigger", "CheckBtnEnableTrigger", "TaskStartTrigger"}) {
        EXPECT_FALSE(GuideTriggerFactory::S().Contains(name)) << name;
    }
    for (const char* name : {"RecycleCommand", "ScreenTouchCommand", "ScrollMoveCommand", "ShowGuideLineCommand",
                             "FasterBoxCommand"}) {
        EXPECT_FALSE(GuideCommandFactory::S().Contains(name)) << name;
    }

    // Tracking started: the always-ready guide runs its step; the never-ready one waits.
    ASSERT_NE(Halvern::GuideMgr::Live(), nullptr);
    EXPECT_EQ(Script::S().TakeRuns(), std::vector<std::string>{"start a"});
    EXPECT_NE(Mgr().FindTrackingGuide(2), nullptr);

    // A second start of the same module does nothing more.
    Log().Clear();
    module.StartGuide();
    // A second registration would log this warning for names already taken, which is why the log
    // was cleared just before.
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kWarning, "Already Add Creator"));
    EXPECT_TRUE(Script::S().TakeRuns().empty());
}

// The gameplay start registers the classes before the player's record is loaded; tracking
// waits for the record, since a guide's skip trigger may read it (a returning player past
// level 1 skips the first battle's guide).
TEST_F(GuideModuleTest, TrackingStartsOnlyWhenAskedSoAPassedLevelSkipsItsGuide) {
    // The last column of guide 1 is its skip trigger. PassStageTrigger:1 is ready above level 1,
    // and the player is at level 2, so guide 1 counts as finished once tracking looks at it.
    Guides("1\tChanceAddTrigger\t\t0\tPassStageTrigger:1\n2\tChanceAddTrigger\t\t0\t");
    Steps("101\t1\tChanceAddTrigger\tScriptCommand:a\t\t0\tfalse\n201\t2\tChanceAddTrigger\tScriptCommand:b\t\t0\tfalse");
    Player().currentLevel = 2;
    // Made by hand instead of through StartModule, so that the state between registration and
    // tracking can be looked at.
    GuideModule module;
    module.StartGuide();
    EXPECT_TRUE(module.isGuideStarted());
    EXPECT_FALSE(module.isTracking());
    EXPECT_TRUE(GuideTriggerFactory::S().Contains("PassStageTrigger"));
    EXPECT_TRUE(Script::S().TakeRuns().empty());
    // The skip trigger's condition already holds here, but nothing asks it before the tracking
    // starts.
    EXPECT_FALSE(Halvern::GuideMgr::IsGuideFinish(1));

    module.StartGuideTrack();
    EXPECT_TRUE(module.isTracking());
    EXPECT_TRUE(Halvern::GuideMgr::IsGuideFinish(1));  // skipped: level 1 is passed
    EXPECT_EQ(Script::S().TakeRuns(), std::vector<std::string>{"start b"});

    module.StartGuideTrack();  // once only
    EXPECT_TRUE(Script::S().TakeRuns().empty());
}

TEST_F(GuideModuleTest, TrackingBeforeTheClassesAreRegisteredDoesNothing) {
    Guides("1\tChanceAddTrigger\t\t0\t");
    Steps("101\t1\tChanceAddTrigger\tScriptCommand:a\t\t0\tfalse");
    GuideModule module;
    // With the order turned round the call has no effect: the guide's trigger is always ready, so
    // any tracking would show up as a script run.
    module.StartGuideTrack();
    EXPECT_FALSE(module.isTracking());
    EXPECT_TRUE(Script::S().TakeRuns().empty());
    EXPECT_FALSE(Halvern::GuideMgr::IsGuideFinish(1));
}

}  // namespace
}  // namespace GuideTest
