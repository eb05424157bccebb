// The shipped tutorial played by the player bot, headless, from a fresh install over the
// shipped content: guide 1 ends recorded finished and the level map opens its bars. A kill
// at each key step (the world dropped without the quit's save, what was not written lost,
// the game started again on the same data folder) resumes it where the record says.
#include "engine/backend/headless/HeadlessInput.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "framework/core/RandomHelper.h"
#include "framework/data/DataRecord.h"
#include "framework/data/DataRecord_Default.h"
#include "game/board/SceneGameCtrller.h"
#include "game/boot/AutoPlayer.h"
#include "game/boot/BotGuideHooks.h"
#include "game/boot/MetaLoopRun.h"
#include "game/boot/TutorialFollower.h"
#include "game/meta/StaminaMgr.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDLevelConfigTable.h"
#include "guide/core/GuideMgr.h"
#include "tests/guide/setup/GuideBootFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

constexpr int kMaxFrames = 64 * 60 * 12;  // twelve minutes of game time at the bot's frame step
// A first fight in which a hero's skill charges while the fight goes on (the fight is short:
// with most seeds the skill charges with the last blow or not at all, and guide 1 goes on
// without a cast).
constexpr int kSeed = 8;

class TutorialBotTest : public GuideBootFixture {
protected:
    void SetUp() override {
        StaminaMgr::ResetForTest();
        TDLevelConfigTable::ForgetChapterLevels();
        GuideBootFixture::SetUp();
        (void)Halvern::FileMgr::ResetInstance();  // the shipped tables only, the tutorial's too
    }
    void TearDown() override {
        GuideBootFixture::TearDown();
        StaminaMgr::ResetForTest();
        TDLevelConfigTable::ForgetChapterLevels();
    }

    static GameData& Data() { return *PlayerInfoMgr::data(); }
    static bool IsHubUp() {
        return IsPanelOpen(UIID::TopBarPanel) && IsPanelOpen(UIID::MenuBarPanel) && IsPanelOpen(UIID::MiddleUIPanel);
    }

    // Ticks the bot each frame until it is done or stop() holds; whether either came.
    bool Follow(AutoPlayer& bot, const std::function<bool()>& stop = [] { return false; }) {
        return Driver().RunUntil(
            [&] {
                bot.Tick();
                return bot.isFinished() || stop();
            },
            kMaxFrames, AutoPlayer::kFrameSeconds);
    }
    bool HasLine(const std::string& text) {
        const std::vector<std::string> lines = InfoLines({text});
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    // The guide steps started since the last boot, by id.
    std::vector<int> StepsStarted() {
        std::vector<int> ids;
        for (const std::string& line : InfoLines({"#GuideStep Start:"})) ids.push_back(std::stoi(line.substr(17)));
        return ids;
    }

    // The process dies: the world goes without the quit's save, what was not written is
    // lost, and the game starts again over the same data folder to its home screen.
    void KillAndBootAgain() {
        Driver().Reset();
        Engine::Preferences::ReloadForTest();
        MetaLoopRun::ForgetProcessState();
        auto record = std::make_unique<Halvern::DataRecord_Default>();
        record->Init();
        Halvern::DataRecord::SetInstance(std::move(record));
        ASSERT_TRUE(BootToHomeSeeded());
    }
    // After the boot, which seeds from the clock: the fights repeat.
    bool BootToHomeSeeded() {
        if (!BootOrganicToHome()) return false;
        Halvern::RandomHelper::seed = kSeed;
        return true;
    }

    // Guide 1 finished by the bot from wherever the game is, the level map's bars open.
    void FinishTutorial() {
        AutoPlayer bot(1);
        const bool isFollowed = Follow(bot);
        ASSERT_TRUE(isFollowed) << AutoPlayer::PhaseName(bot.phase());
        ASSERT_EQ(bot.phase(), AutoPlayer::Phase::kDone) << bot.problem();
        EXPECT_TRUE(Halvern::GuideMgr::IsGuideFinish(1));
        EXPECT_TRUE(RunUntil([] { return IsHubUp(); }, 300)) << "the level map's bars";
        // The first level recorded once with three stars; the tutorial's next level won.
        EXPECT_EQ(Data().GetLevelStar(1), 3);
        EXPECT_GE(Data().GetLevelStar(2), 1);
        EXPECT_EQ(Data().currentLevel, 3);
    }
};

TEST_F(TutorialBotTest, AFreshInstallPlaysGuideOneThroughToTheHub) {
    ASSERT_TRUE(BootToHomeSeeded());
    ASSERT_FALSE(Halvern::GuideMgr::IsGuideFinish(1));
    // The hero skills cast while guide 1 runs: the bot leaves them to the tutorial, so only
    // its tap on the forced skill button casts one.
    int tutorialCasts = 0;
    Halvern::OnEvent onCast([&](int, const Halvern::EventParam&) {
        if (!Halvern::GuideMgr::IsGuideFinish(1)) ++tutorialCasts;
    });
    Halvern::EventSystem::S().Register(EventID::OnTryCastSkill, onCast);
    FinishTutorial();
    Halvern::EventSystem::S().UnRegister(EventID::OnTryCastSkill, onCast);
    if (HasFatalFailure()) return;
    // The story, the pointed group, booster and charged skill, the result, the map's steps;
    // the home screen's Play only after a restart.
    const std::vector<int> expected = {101, 102, 103, 104, 105, 107, 108, 109, 110};
    std::vector<int> guideOne;  // a step that stops and starts again counts once
    for (int id : StepsStarted()) {
        if (id < 200 && (guideOne.empty() || guideOne.back() != id)) guideOne.push_back(id);
    }
    EXPECT_EQ(guideOne, expected);
    EXPECT_TRUE(HasLine("#GuideStep Finish:104"));
    EXPECT_EQ(tutorialCasts, 1) << "the forced skill button, tapped once";
    EXPECT_TRUE(HasLine("#Guide Finish:1"));
}

// The whole tutorial from a fresh install: after guide 1 the later guides start on the level
// map one after the other, each points at what a new player has (the owned hero's card, not
// the first card of the list the heroes page opens on), and the bot follows each to its end.
TEST_F(TutorialBotTest, AFreshInstallPlaysEveryGuideToItsEnd) {
    ASSERT_TRUE(BootOrganicToHome());
    const FriendsSaveDatas& heroes = Data().friendsDatas;
    ASSERT_EQ(heroes.GetUnlockFriendsNum(), 1);
    const int heroId = heroes.fightList.at(0).id;
    const int heroLevel = heroes.GetFriendSaveData(heroId)->lv;
    MetaLoopRun run(Driver());
    const bool isFollowed = run.FollowTutorial(kSeed);
    std::vector<int> started;  // a step that stops and starts again counts once
    for (int id : StepsStarted()) {
        if (started.empty() || started.back() != id) started.push_back(id);
    }
    ASSERT_TRUE(isFollowed) << run.problem() << "; steps started: " << testing::PrintToString(started);
    for (int guideId = 1; guideId <= 4; ++guideId) EXPECT_TRUE(Halvern::GuideMgr::IsGuideFinish(guideId)) << guideId;
    const std::vector<int> expected = {101, 102, 103, 104, 105, 107, 108, 109, 110, 201, 202,
                                       203, 204, 205, 206, 207, 301, 302, 401, 402};
    EXPECT_EQ(started, expected);
    EXPECT_EQ(heroes.GetFriendSaveData(heroId)->lv, heroLevel + 1) << "the level-up went to the team's hero";
    EXPECT_EQ(heroes.GetUnlockFriendsNum(), 2) << "the summon's hero";
    EXPECT_TRUE(IsHubUp());
    EXPECT_FALSE(IsPanelOpen(UIID::StoneMainPanel));
    EXPECT_FALSE(IsPanelOpen(UIID::TaskPanel));
}

// A kill inside a later guide (which keeps no resume point): after the restart the first
// guide stays finished, and the interrupted guide starts over once the player is on the map.
TEST_F(TutorialBotTest, AKillInsideALaterGuideStartsItOverOnTheMap) {
    ASSERT_TRUE(BootToHomeSeeded());
    {
        TutorialFollower follower;
        ASSERT_TRUE(Driver().RunUntil(
            [&] {
                follower.Tick();
                return follower.isFinished() || HasLine("#GuideStep Finish:204");
            },
            kMaxFrames, AutoPlayer::kFrameSeconds));
        ASSERT_FALSE(follower.isFinished()) << follower.problem();
    }
    KillAndBootAgain();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Halvern::GuideMgr::IsGuideFinish(1));
    EXPECT_FALSE(Halvern::GuideMgr::IsGuideFinish(2));
    MetaLoopRun run(Driver());
    ASSERT_TRUE(run.ToLevelMap()) << run.problem();
    TutorialFollower follower;
    ASSERT_TRUE(Driver().RunUntil(
        [&] {
            follower.Tick();
            return follower.isFinished();
        },
        kMaxFrames, AutoPlayer::kFrameSeconds));
    const std::vector<int> steps = StepsStarted();
    ASSERT_TRUE(follower.isDone()) << follower.problem() << "; steps started: " << testing::PrintToString(steps);
    for (int guideId = 1; guideId <= 4; ++guideId) EXPECT_TRUE(Halvern::GuideMgr::IsGuideFinish(guideId)) << guideId;
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), 201) << "guide 2 from its first step, and nothing of guide 1";
}

struct KillCase {
    const char* name;
    const char* killAfter;      // the log line after which the process dies
    int lastKeyStep;            // what the record holds then
    bool isStoryAgain;          // the restart opens the intro story again
};

class TutorialKillTest : public TutorialBotTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TutorialKillTest, ARestartResumesTheTutorialWhereTheRecordSays) {
    const KillCase& c = GetParam();
    ASSERT_TRUE(BootToHomeSeeded());
    {
        AutoPlayer bot(1);
        ASSERT_TRUE(Follow(bot, [&] { return HasLine(c.killAfter); })) << c.killAfter;
        ASSERT_TRUE(HasLine(c.killAfter)) << "the bot finished first: " << bot.problem();
    }
    const int level1Stars = Data().GetLevelStar(1);
    const int rewardCount = Data().GetLevelRewardCount(1);
    KillAndBootAgain();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Halvern::GuideMgr::GetGuideLastStep(1), c.lastKeyStep);
    // What was saved before the kill is still there.
    EXPECT_EQ(Data().GetLevelStar(1), level1Stars);
    FinishTutorial();
    if (HasFatalFailure()) return;
    const std::vector<int> steps = StepsStarted();
    auto started = [&](int id) { return std::find(steps.begin(), steps.end(), id) != steps.end(); };
    EXPECT_EQ(started(101), c.isStoryAgain);
    EXPECT_EQ(started(106), !c.isStoryAgain) << "the home screen's Play leads back to the map";
    EXPECT_TRUE(started(110));
    if (level1Stars == 3) {
        // Level 1 was granted before the kill: the resumed step grants nothing more.
        EXPECT_EQ(Data().GetLevelRewardCount(1), rewardCount);
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeySteps, TutorialKillTest,
    ::testing::Values(KillCase{"InTheFirstFight", "#GuideStep Finish:102", 100, true},
                      KillCase{"WonFightsResultClosed", "#GuideStep Finish:105", 105, false},
                      KillCase{"FirstLevelRecorded", "#GuideStep Finish:107", 105, false},
                      KillCase{"ChapterOpened", "#GuideStep Finish:108", 105, false}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

// A player's mouse in the first fight: clicks (press and release, as the window's mouse
// gives them) on the screen point of the pointed group and of the pointed booster, through
// the tutorial's hand and words over the board, clear them and end their steps. (The
// booster step used to end with the report of the clear that made the booster, and the
// home screen under the intro story stayed open over the fight and the map after it.)
TEST_F(TutorialBotTest, MouseClicksOnThePointedGroupAndBoosterEndTheirSteps) {
    ASSERT_TRUE(BootToHomeSeeded());
    Engine::HeadlessInput mouse(Driver());
    {
        AutoPlayer bot(1);  // through the story into the fight
        ASSERT_TRUE(Follow(bot, [] { return Engine::Object::FindObjectOfType<SceneGameCtrller>() != nullptr; }));
    }
    EXPECT_FALSE(IsPanelOpen(UIID::MainPanel)) << "the home screen leaves with the story";
    auto clickPointed = [&](const char* finished) {
        Engine::Vector2 point;
        const bool isPointed = Driver().RunUntil(
            [&] {
                const BotGuideAct act = BotGuideHooks::CurrentAct();
                const SceneGameCtrller* board = Engine::Object::FindObjectOfType<SceneGameCtrller>();
                // As a player waits for the board to settle and the wave's banner to go.
                if (act.kind != BotGuideAct::Kind::kTouchBoard || !board || board->isGameLocked() || board->busyCount() > 0 ||
                    IsPanelOpen(UIID::BattleHintPanel)) {
                    return false;
                }
                const Engine::Vector3 screen = Engine::Camera::GetMain()->WorldToScreenPoint(act.boardPosition);
                point = {screen.x, screen.y};
                return true;
            },
            64 * 60, AutoPlayer::kFrameSeconds);
        if (!isPointed) return false;
        StepFrames(30);  // the hand and the words are up
        if (IsPanelOpen(UIID::BattleHintPanel)) return false;
        mouse.Press(point);
        mouse.Release(point);
        return RunUntil([&] { return HasLine(finished); }, 120);
    };
    EXPECT_TRUE(clickPointed("#GuideStep Finish:102")) << "the pointed group";
    // Groups cleared by the bot until the booster step points at one.
    AutoPlayer bot(1);
    ASSERT_TRUE(Follow(bot, [&] { return HasLine("#GuideStep Start:103"); }));
    EXPECT_TRUE(clickPointed("#GuideStep Finish:103")) << "the pointed booster";
}

// A kill once guide 1 has finished (its last tap entered the next level): the restart
// tracks no first guide and the level map opens its bars at once.
TEST_F(TutorialBotTest, ARestartAfterGuideOneOpensTheHubWithoutIt) {
    ASSERT_TRUE(BootToHomeSeeded());
    {
        AutoPlayer bot(1);
        ASSERT_TRUE(Follow(bot, [&] { return HasLine("#Guide Finish:1"); }));
    }
    KillAndBootAgain();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Halvern::GuideMgr::IsGuideFinish(1));
    EXPECT_FALSE(HasLine("#Guide Start:1"));
    EXPECT_FALSE(IsPanelOpen(UIID::StoryPanel));
    EXPECT_EQ(Data().GetLevelStar(1), 3);
    Flow()->ChangeScene(SceneEnum::LevelMap, false);
    EXPECT_TRUE(RunUntil([] { return IsHubUp(); }, 600));
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
