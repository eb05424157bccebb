#include "framework/data/AppConfig.h"
#include "game/boot/GameBootHooks.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/save/PlayerInfoMgr.h"
#include "guide/core/GuideTriggerFactory.h"
#include "guide/core/GuideConfigParamProcess.h"
#include "guide/core/GuideMgr.h"
#include "guide/game/GuideModule.h"
#include "tests/guide/setup/GuideBootFixture.h"

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// The game booted with the guide layer installed and the shipped guide switch: the
// gameplay start runs the guide module, which registers the game's classes and tracks the
// guides of the boot's tables.
class GuideModuleBootTest : public GuideBootFixture {};

TEST_F(GuideModuleBootTest, TheGameplayStartTracksTheShippedGuidesWithTheGamesTriggers) {
    ASSERT_TRUE(Halvern::AppConfig::S().isGuideActive());  // the shipped configuration
    // Tracking waits for the player's record, which the guides' triggers read.
    GameBootHooks& hooks = GameBootHooks::Get();
    std::vector<std::string> seen;
    hooks.startGuideTrack = [&seen, track = hooks.startGuideTrack](GameMgr& gameMgr) {
        seen.push_back(PlayerInfoMgr::data() != nullptr ? "record loaded" : "no record");
        track(gameMgr);
    };
    ASSERT_TRUE(BootOrganicToHome());
    EXPECT_EQ(seen, std::vector<std::string>{"record loaded"});
    ASSERT_NE(Halvern::GuideMgr::Live(), nullptr);
    const auto* module = GameMgr::Find()->GetModule<Halvern::GuideModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->isGuideStarted());
    // Tracking ran over the boot's tables: their guide 1 names classes no registry holds,
    // so it cannot run and is recorded finished.
    EXPECT_TRUE(Halvern::GuideMgr::IsGuideFinish(1));
    EXPECT_TRUE(Halvern::GuideTriggerFactory::S().Contains("EnterSceneTrigger"));

    // The scene trigger follows the scene flow: home at once, the level map once it is current.
    auto home = Halvern::GuideConfigParamProcess::LoadTriggers("EnterSceneTrigger:Home", {});
    auto map = Halvern::GuideConfigParamProcess::LoadTriggers("EnterSceneTrigger:LevelMap", {});
    ASSERT_TRUE(home && map && home->size() == 1 && map->size() == 1);
    const Halvern::ITrigger::Listener listener([](bool, Halvern::ITrigger*) {});
    home->front()->Start(listener);
    map->front()->Start(listener);
    EXPECT_TRUE(home->front()->isReady());
    EXPECT_FALSE(map->front()->isReady());
    Flow()->ChangeScene(SceneEnum::LevelMap, false);
    ASSERT_TRUE(RunUntil([] { return Flow()->CurSceneEnum() == SceneEnum::LevelMap && !Flow()->isLoading(); }, 600));
    StepFrames(2);
    EXPECT_TRUE(map->front()->isReady());
    EXPECT_FALSE(home->front()->isReady());
    home->front()->Stop();
    map->front()->Stop();
}

TEST_F(GuideModuleBootTest, WithTheSwitchOffTheGameplayStartTracksNoGuide) {
    Halvern::AppConfig::S().SetIsGuideActive(false);
    ASSERT_TRUE(BootOrganicToHome());
    const auto* module = GameMgr::Find()->GetModule<Halvern::GuideModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(module->isGuideStarted());
    EXPECT_EQ(Halvern::GuideMgr::Live(), nullptr);
    EXPECT_FALSE(Halvern::GuideMgr::IsGuideFinish(1));
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
