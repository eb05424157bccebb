#include "tests/game/boot/BootFixture.h"

#include "engine/backend/headless/HeadlessInput.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UIAnimatedElement.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/ui/EngineUI.h"
#include "game/boot/LoadingPanel.h"
#include "game/boot/MainPanel.h"
#include "game/boot/SceneGame.h"
#include "game/boot/SceneLevelMap.h"
#include "game/boot/StoryPanel.h"

#include <algorithm>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// The game booted to the home scene (a stored organic install), with scene loads that
// reach 0.9 in their first frame, as the slowest pacing case.
class SceneLogicMgrTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        ASSERT_TRUE(BootOrganicToHome());
        StepFrames(20);  // the main panel's button is live
        m_Sequence.clear();
    }
    bool RunUntilIdle() {
        return RunUntil([] { return !Flow()->isLoading() && FindPanel(UIID::LoadingPanel) == nullptr; });
    }
    int CountOf(const std::string& what) const {
        return static_cast<int>(std::count(m_Sequence.begin(), m_Sequence.end(), what));
    }
    Engine::HeadlessInput& Input() {
        if (!m_Input) m_Input = std::make_unique<Engine::HeadlessInput>(Driver());
        return *m_Input;
    }

    static bool IsPageShown(int page) {
        const std::string name = "StoryPanel_FirstEnter" + std::to_string(page);
        for (const Engine::UIAnimatedElement* element : Engine::UIAnimatedElement::GetAll()) {
            if (element->GetElementName() == name) return element->IsVisible();
        }
        return false;
    }

    std::unique_ptr<Engine::HeadlessInput> m_Input;
};

TEST_F(SceneLogicMgrTest, TheStartButtonChangesToTheLevelMapBehindTheLoadingPanelAtTheFixedPace) {
    SceneLogicMgr* flow = Flow();
    ASSERT_TRUE(Input().Tap("MainPanel/MiddleBar/BtnStart"));
    Input().Tap("MainPanel/MiddleBar/BtnStart");  // a second tap of the same moment finds no panel or a change running
    EXPECT_TRUE(flow->isLoading());
    EXPECT_EQ(m_Sequence, (std::vector<std::string>{"OnPanelClose started=1"})) << "the main panel closed once";
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::LoadingPanel); }));
    // Until the new scene is current the old logic stays, and the first change reports home as the last scene.
    EXPECT_EQ(flow->CurSceneEnum(), SceneEnum::Home);

    ASSERT_TRUE(RunUntil([flow] { return !flow->isLoading(); }, 900));
    // The counter climbs 2 a pass and passes 100 on the 52nd pass at the earliest; the first
    // pass, right after the load began, and the one at the end of that frame still see no progress.
    EXPECT_GE(flow->activationPass(), 52);
    EXPECT_LE(flow->activationPass(), 53);
    EXPECT_GT(flow->loadPassCount(), 52);
    EXPECT_EQ(flow->loadingCounter(), 102);
    EXPECT_EQ(flow->CurSceneEnum(), SceneEnum::LevelMap);
    EXPECT_EQ(flow->LastSceneEnum(), SceneEnum::Home);
    EXPECT_EQ(flow->CurScene(), flow->GetScene(SceneEnum::LevelMap));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "LevelMap");
    auto* levelMap = dynamic_cast<SceneLevelMap*>(flow->GetScene(SceneEnum::LevelMap));
    ASSERT_NE(levelMap, nullptr);
    EXPECT_NE(levelMap->ctrller(), nullptr) << "the level map's controller introduced itself before the logic ran";
    EXPECT_EQ(CountOf("OnSceneLoaded started=1"), 1) << "one level-map load";

    // The loading panel hides with its animation and closes.
    ASSERT_TRUE(RunUntil([] { return FindPanel(UIID::LoadingPanel) == nullptr; }));
    // Before the first guide is done the level map opens without its hub bars.
    EXPECT_EQ(FindPanel(UIID::TopBarPanel), nullptr);
    EXPECT_TRUE(BootErrors().empty()) << BootErrors().front();
}

TEST_F(SceneLogicMgrTest, AChangeAskedForDuringAChangeIsDropped) {
    SceneLogicMgr* flow = Flow();
    flow->ChangeScene(SceneEnum::LevelMap, false);
    flow->ChangeScene(SceneEnum::Gaming, false);
    StepFrames(10);
    flow->ChangeScene(SceneEnum::Gaming, false);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(flow->CurSceneEnum(), SceneEnum::LevelMap);
    EXPECT_EQ(CountOf("OnSceneLoaded started=1"), 1);
    EXPECT_EQ(CountOf("OnLeaveLevelMap started=1"), 0);
    // Once idle a change runs again; leaving the level map says so.
    flow->ChangeScene(SceneEnum::Home, false);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(flow->CurSceneEnum(), SceneEnum::Home);
    EXPECT_EQ(CountOf("OnLeaveLevelMap started=1"), 1);
    EXPECT_TRUE(IsPanelOpen(UIID::MainPanel)) << "home opens its main panel again";
}

// The level map with the home scene loaded beside it: unloading the last scene takes the
// home scene away, cleans the level map's logic and runs it again after the unload.
TEST_F(SceneLogicMgrTest, UnloadingTheSceneKeptBesideRunsTheNextLogicOnceItIsGone) {
    SceneLogicMgr* flow = Flow();
    flow->ChangeScene(SceneEnum::LevelMap, false);
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(flow->LastSceneEnum(), SceneEnum::Home);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Home", Engine::LoadSceneMode::kAdditive));
    StepFrames(2);
    ASSERT_TRUE(Engine::SceneManager::GetSceneByName("Home").IsValid());
    m_Sequence.clear();

    flow->UnloadAdditiveLevelScene(SceneEnum::LevelMap);
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Home").IsValid());  // at the next frame
    ASSERT_TRUE(RunUntil([] { return !Engine::SceneManager::GetSceneByName("Home").IsValid(); }, 10));
    StepFrames(2);
    EXPECT_EQ(flow->CurSceneEnum(), SceneEnum::LevelMap);
    EXPECT_EQ(flow->LastSceneEnum(), SceneEnum::LevelMap);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "LevelMap");
    EXPECT_EQ(CountOf("OnLeaveLevelMap started=1"), 1);  // the level map's logic was cleaned

    // Its last scene is now the level map itself, the only scene: the unload is refused and
    // logged, and the logic still runs.
    Log().Clear();
    flow->UnloadAdditiveLevelScene(SceneEnum::LevelMap);
    StepFrames(2);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "scene \"LevelMap\" cannot be unloaded"));
    EXPECT_EQ(flow->CurSceneEnum(), SceneEnum::LevelMap);
    EXPECT_EQ(Engine::SceneManager::GetSceneCount(), 1);
}

// A build whose battle scene is missing.
class MissingSceneTest : public SceneLogicMgrTest {
protected:
    void RegisterScenes() override {
        GameScenes::Register(SceneEnum::Home);
        GameScenes::Register(SceneEnum::LevelMap);
    }
};

TEST_F(MissingSceneTest, ASceneThatCannotLoadEndsTheChangeSoTheNextChangeWorks) {
    SceneLogicMgr* flow = Flow();
    flow->ChangeScene(SceneEnum::Gaming, false, {Engine::Value(2000001), Engine::Value(-1)});
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "scene \"Gaming\" cannot be loaded"));
    EXPECT_FALSE(flow->isLoading());
    EXPECT_EQ(flow->CurSceneEnum(), SceneEnum::Home);

    flow->ChangeScene(SceneEnum::LevelMap, false);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(flow->CurSceneEnum(), SceneEnum::LevelMap);
}

TEST_F(SceneLogicMgrTest, TheStoryPagesLeadToTheFirstLevelAndTheirMaskGoesWithThem) {
    Halvern::UIMgr::S()->OpenTopPanel(UIID::StoryPanel);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::StoryPanel); }));
    EXPECT_NE(FindPanel(static_cast<UIID>(Halvern::EngineUI::MaskPanel)), nullptr);
    StepFrames(40, 0.02f);  // the pages show after 0.2 s and their animations end
    EXPECT_TRUE(IsPageShown(1) && IsPageShown(2) && IsPageShown(3));
    ASSERT_TRUE(Input().Tap("Pages/StoryPanel_FirstEnter1/Next"));
    StepFrames(30, 0.02f);
    EXPECT_FALSE(IsPageShown(1));
    EXPECT_TRUE(IsPageShown(2));
    ASSERT_TRUE(Input().Tap("Pages/StoryPanel_FirstEnter2/Prev"));
    StepFrames(30, 0.02f);
    EXPECT_TRUE(IsPageShown(1)) << "back shows the page before";
    EXPECT_TRUE(IsPageShown(2)) << "and leaves the current one";
    ASSERT_TRUE(Input().Tap("Pages/StoryPanel_FirstEnter1/Next"));
    StepFrames(30, 0.02f);
    ASSERT_TRUE(Input().Tap("Pages/StoryPanel_FirstEnter2/Next"));
    StepFrames(30, 0.02f);
    EXPECT_FALSE(IsPageShown(2));
    EXPECT_TRUE(IsPageShown(3));
    EXPECT_FALSE(Flow()->isLoading());
    ASSERT_TRUE(Input().Tap("Pages/StoryPanel_FirstEnter3/Next"));
    EXPECT_TRUE(Flow()->isLoading());

    ASSERT_TRUE(RunUntilIdle());
    // The battle scene was asked for the first level; the fixture tables have no row for it,
    // so the battle sends the player on to the level map.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "level 2000001 has no row in LevelConfig"));
    EXPECT_EQ(Flow()->LastSceneEnum(), SceneEnum::Gaming);
    EXPECT_EQ(Flow()->CurSceneEnum(), SceneEnum::LevelMap);
    auto* game = dynamic_cast<SceneGame*>(Flow()->GetScene(SceneEnum::Gaming));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->levelId(), StoryPanel::kFirstLevel);
    EXPECT_EQ(game->dungeonId(), -1);
    EXPECT_EQ(FindPanel(UIID::StoryPanel), nullptr);
    EXPECT_EQ(FindPanel(static_cast<UIID>(Halvern::EngineUI::MaskPanel)), nullptr);
    EXPECT_TRUE(BootErrors().empty()) << BootErrors().front();
}

TEST_F(SceneLogicMgrTest, TheLoadingLettersHopInTurnAndStopWhenThePanelCloses) {
    Flow()->ChangeScene(SceneEnum::LevelMap, false);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::LoadingPanel); }));
    auto* loading = dynamic_cast<LoadingPanel*>(FindPanel(UIID::LoadingPanel));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->letterCount(), 7);
    EXPECT_FLOAT_EQ(loading->totalDelay(), 7 * 0.1f + 0.3f);
    EXPECT_GT(loading->timerId(), 0);
    Engine::Transform* letter = loading->GetGameObject()->GetTransform()->Find("Letters/L");
    ASSERT_NE(letter, nullptr);
    StepFrames(2);
    EXPECT_TRUE(Engine::TweenManager::Get().IsTweening(letter));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(Engine::TweenManager::Get().IsTweening(letter)) << "closing ended the hops";
    EXPECT_EQ(loading->timerId(), -1);
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
