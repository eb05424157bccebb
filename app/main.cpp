// The desktop game's entry point: the game boots from its first scene, in a window when there
// is a display, else headless: it plays the first level with the player bot and writes a
// screenshot of each screen it passes (or, given --frames, stops at the home screen).
// --template shows one template in the demo scene instead of the game.
// `fenmark --help` lists the options.
#include "app/DemoScene.h"
#include "cash/setup/CashSetup.h"
#include "cash/standins/BRWalletStandin.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/backend/sdl/SdlDriver.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/setup/EngineSetup.h"
#include "framework/core/EventSystem.h"
#include "framework/core/RandomHelper.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIMgr.h"
#include "game/battle/BattleBase.h"
#include "game/battle/BattleFSMCompo.h"
#include "game/battle/BattleMgr.h"
#include "game/boot/AutoPlayer.h"
#include "game/boot/BotGuideHooks.h"
#include "game/boot/GameBootHooks.h"
#include "game/boot/GameComponents.h"
#include "game/boot/GameScenes.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/boot/TutorialFollower.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "guide/core/GuideMgr.h"
#include "guide/setup/GuideSetup.h"
#include "services/setup/ServicesSetup.h"
#include "services/standins/PlatformStandins.h"
#include "services/standins/TaurusXAdScreen.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr int kHeadlessFrames = 120;        // two seconds of the demo before the headless screenshot
constexpr int kHeadlessBootFrames = 1200;   // the longest a headless boot may take to reach home
constexpr int kHomeSettleFrames = 30;       // the home screen's panels finish their entrance

constexpr const char* kUsage =
    "usage: fenmark [options]\n"
    "  --headless             run without a window even when there is a display\n"
    "  --frames N             stop after N frames (headless: when the home screen is up unless given)\n"
    "  --screenshot FILE.png  write the last frame to FILE.png (headless: screenshot.png beside\n"
    "                         the package unless given)\n"
    "  --template PATH        show this panel template in the demo scene instead of the game\n"
    "  --level N              headless: from the home screen into level N's fight, then the screenshot\n"
    "  --autoplay N           headless: the bot plays level N from the home screen through its result\n"
    "                         and prints 'level N: win|loss, <n> stars, <n> turns, <s> s game time';\n"
    "                         while the tutorial runs it follows the tutorial's fights instead, then\n"
    "                         its later guides on the level map (a screenshot of each ask)\n"
    "  --seed N               the board's and the battle's random numbers start from N (with --autoplay)\n"
    "  --data-dir FOLDER      where saves and preferences go (default ~/.local/share/fenmark)\n"
    "  --package FILE.zip     the application package (default: package.zip beside the program)\n"
    "  --first-guide-done     record the tutorial finished, so the level map opens its bars at once\n"
    "                         (headless: screenshots of the level map with its bars, its heroes, homeland\n"
    "                         and task pages, the achievement list and the star box)\n"
    "  --phone                script the phone's platform side: the permission dialog answered after\n"
    "                         a second, the install referrer answering non-organic from its own thread\n"
    "  -h, --help             show this text and exit\n";

struct Options {
    enum class Outcome { kRun, kHelp, kInvalid };
    Outcome outcome = Outcome::kRun;
    std::string problem;  // why the command line was refused
    bool isHeadless = false;
    int frames = 0;
    std::string screenshotPath;
    std::string templatePath;  // empty: the game
    int level = 0;             // above 0: the headless run enters this level's fight
    int autoplay = 0;          // above 0: the headless run lets the bot play this level
    bool hasSeed = false;
    int seed = 0;
    bool isPhoneScripted = false;  // the platform stand-ins answer as a phone would
    bool isFirstGuideDone = false; // the tutorial counts as finished from the start
};

Options ReadOptions(int argc, char** argv) {
    Options options;
    auto refuse = [&options](std::string problem) {
        options.outcome = Options::Outcome::kInvalid;
        options.problem = std::move(problem);
        return options;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            options.outcome = Options::Outcome::kHelp;
            return options;
        }
        if (arg == "--headless") {
            options.isHeadless = true;
            continue;
        }
        if (arg == "--phone") {
            options.isPhoneScripted = true;
            continue;
        }
        if (arg == "--first-guide-done") {
            options.isFirstGuideDone = true;
            continue;
        }
        // --data-dir and --package are read by their owners, in either form.
        if (arg.starts_with("--data-dir=") || arg.starts_with("--package=")) continue;
        const bool takesValue = arg == "--frames" || arg == "--screenshot" || arg == "--template" ||
                                arg == "--data-dir" || arg == "--package" || arg == "--level" ||
                                arg == "--autoplay" || arg == "--seed";
        if (!takesValue) return refuse("unknown option '" + std::string(arg) + "'");
        if (i + 1 >= argc) return refuse(std::string(arg) + " needs a value");
        const std::string_view value = argv[++i];
        if (arg == "--frames") {
            if (!Engine::TryParseInt(value, options.frames) || options.frames < 0) {
                return refuse("--frames needs a whole number of frames, not '" + std::string(value) + "'");
            }
        } else if (arg == "--screenshot") {
            options.screenshotPath = value;
        } else if (arg == "--template") {
            options.templatePath = value;
        } else if (arg == "--level") {
            if (!Engine::TryParseInt(value, options.level) || options.level <= 0) {
                return refuse("--level needs a level id above 0, not '" + std::string(value) + "'");
            }
        } else if (arg == "--autoplay") {
            if (!Engine::TryParseInt(value, options.autoplay) || options.autoplay <= 0) {
                return refuse("--autoplay needs a level id above 0, not '" + std::string(value) + "'");
            }
        } else if (arg == "--seed") {
            if (!Engine::TryParseInt(value, options.seed)) {
                return refuse("--seed needs a whole number, not '" + std::string(value) + "'");
            }
            options.hasSeed = true;
        }
    }
    return options;
}

bool IsFighting() {
    const Fenmark::Game::BattleMgr* battle = Fenmark::Game::BattleMgr::Find();
    return battle && battle->CurBattle() &&
           battle->CurBattle()->fsm()->curState() == Fenmark::Game::BattleStateEnum::Fighting;
}

// Into the level's fight, its first wave dropped in; the frames it took.
int EnterLevel(Engine::SdlDriver& driver, int level) {
    // As the home screen's play button leaves it.
    if (Halvern::UIMgr* uiMgr = Halvern::UIMgr::S()) uiMgr->ClosePanelAsUIID(Fenmark::Game::UIID::MainPanel);
    Fenmark::Game::SceneLogicMgr::S()->ChangeScene(Fenmark::Game::SceneEnum::Gaming, false, {level});
    int frames = 0;
    while (frames < kHeadlessBootFrames && !IsFighting()) {
        driver.Step();
        ++frames;
    }
    driver.StepFrames(kHomeSettleFrames);
    return frames + kHomeSettleFrames;
}

bool IsHomeScreenUp() {
    const Halvern::UIMgr* uiMgr = Halvern::UIMgr::Find();
    const Halvern::AbstractPanel* panel = uiMgr ? uiMgr->FindPanel(Fenmark::Game::UIID::MainPanel) : nullptr;
    return panel != nullptr && panel->hasOpen();
}

bool IsHubUp() {
    const Halvern::UIMgr* uiMgr = Halvern::UIMgr::Find();
    if (!uiMgr) return false;
    // Bars left open from a level map shown before count only once the scene load is over.
    if (const Fenmark::Game::SceneLogicMgr* logic = Fenmark::Game::SceneLogicMgr::S(); logic && logic->isLoading()) {
        return false;
    }
    if (const Halvern::AbstractPanel* loading = uiMgr->FindPanel(Fenmark::Game::UIID::LoadingPanel);
        loading && loading->hasOpen()) {
        return false;
    }
    for (Fenmark::Game::UIID id : {Fenmark::Game::UIID::TopBarPanel, Fenmark::Game::UIID::MenuBarPanel,
                                   Fenmark::Game::UIID::MiddleUIPanel}) {
        const Halvern::AbstractPanel* panel = uiMgr->FindPanel(id);
        if (!panel || !panel->hasOpen()) return false;
    }
    return true;
}

// The same path with a suffix before its extension ("shot.png", "_hub": "shot_hub.png").
std::string WithSuffix(const std::string& path, const std::string& suffix) {
    std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + suffix + p.extension().string())).string();
}

// The achievement stage view, the battle type's page, its rank rewards and a rank-up, one
// screenshot each; each is closed again after its picture.
void ShootAchievementStages(Engine::SdlDriver& driver, const std::string& screenshot) {
    using Fenmark::Game::UIID;
    Halvern::UIMgr* uiMgr = Halvern::UIMgr::S();
    if (!uiMgr) return;
    const auto shoot = [&](UIID id, const Halvern::EventParam& args, const char* suffix, bool close) {
        uiMgr->OpenTopPanel(id, nullptr, args);
        driver.StepFrames(kHomeSettleFrames * 2);
        const std::string path = WithSuffix(screenshot, suffix);
        if (driver.SaveScreenshot(path)) std::printf("Screenshot: %s\n", path.c_str());
        if (close) uiMgr->ClosePanelAsUIID(id);
    };
    shoot(UIID::AchievementMainPanel, {}, "_hub_achievement_ranks", false);
    shoot(UIID::AchievementTaskPanel, {Engine::Value(1)}, "_hub_achievement_type", true);
    shoot(UIID::AchievementAllStageRewardPanel, {Engine::Value(1)}, "_hub_achievement_rank_rewards", true);
    shoot(UIID::AchievementGetRewardPanel, {Engine::Value(2)}, "_hub_achievement_rank_up", true);
    uiMgr->ClosePanelAsUIID(UIID::AchievementMainPanel);
    driver.StepFrames(kHomeSettleFrames);
}

// From the home screen to the level map, whose bars open since the first guide is done; a
// screenshot of it, then of the heroes, homeland and task pages the menu bar opens, the
// achievement list and the star box. False when the bars never came.
bool ShootHub(Engine::SdlDriver& driver, const std::string& screenshot) {
    if (Halvern::UIMgr* uiMgr = Halvern::UIMgr::S()) uiMgr->ClosePanelAsUIID(Fenmark::Game::UIID::MainPanel);
    Fenmark::Game::SceneLogicMgr::S()->ChangeScene(Fenmark::Game::SceneEnum::LevelMap, false);
    int frames = 0;
    while (frames < kHeadlessBootFrames && !IsHubUp()) {
        driver.Step();
        ++frames;
    }
    if (!IsHubUp()) return false;
    driver.StepFrames(kHomeSettleFrames);
    const std::string hub = WithSuffix(screenshot, "_hub");
    if (driver.SaveScreenshot(hub)) std::printf("Screenshot: %s\n", hub.c_str());
    Halvern::EventSystem::S().Send(Fenmark::Game::EventID::OnRefreshMenuButton,
                                   Halvern::EventParam{Engine::Value(std::string("Friends"))});
    driver.StepFrames(kHomeSettleFrames * 2);
    const std::string heroes = WithSuffix(screenshot, "_hub_heroes");
    if (driver.SaveScreenshot(heroes)) std::printf("Screenshot: %s\n", heroes.c_str());
    Halvern::EventSystem::S().Send(Fenmark::Game::EventID::OnRefreshMenuButton,
                                   Halvern::EventParam{Engine::Value(std::string("Homeland"))});
    driver.StepFrames(kHomeSettleFrames * 2);
    const std::string homeland = WithSuffix(screenshot, "_hub_homeland");
    if (driver.SaveScreenshot(homeland)) std::printf("Screenshot: %s\n", homeland.c_str());
    Halvern::EventSystem::S().Send(Fenmark::Game::EventID::OnRefreshMenuButton,
                                   Halvern::EventParam{Engine::Value(std::string("Task"))});
    driver.StepFrames(kHomeSettleFrames * 2);
    const std::string tasks = WithSuffix(screenshot, "_hub_tasks");
    if (driver.SaveScreenshot(tasks)) std::printf("Screenshot: %s\n", tasks.c_str());
    if (Halvern::UIMgr* uiMgr = Halvern::UIMgr::S()) uiMgr->OpenPanel(Fenmark::Game::UIID::AchievementPanel);
    driver.StepFrames(kHomeSettleFrames * 2);
    const std::string achievements = WithSuffix(screenshot, "_hub_achievements");
    if (driver.SaveScreenshot(achievements)) std::printf("Screenshot: %s\n", achievements.c_str());
    ShootAchievementStages(driver, screenshot);
    if (Halvern::UIMgr* uiMgr = Halvern::UIMgr::S()) uiMgr->OpenTopPanel(Fenmark::Game::UIID::StarBoxPanel);
    driver.StepFrames(kHomeSettleFrames * 2);
    const std::string starBox = WithSuffix(screenshot, "_hub_starbox");
    if (driver.SaveScreenshot(starBox)) std::printf("Screenshot: %s\n", starBox.c_str());
    return true;
}

// After the first guide, the later ones as the bot follows them on the level map (heroes,
// summon, tasks), a screenshot of each ask once its hand and words are up ("_guide<n>"), so the
// hub's pictures show no guide over them. True when none was left or every one ended.
bool FollowLaterGuides(Engine::SdlDriver& driver, const std::string& screenshot) {
    using Fenmark::Game::AutoPlayer;
    if (!Fenmark::Game::BotGuideHooks::IsAnyGuideLeft()) return true;
    Fenmark::Game::TutorialFollower follower;
    int asks = 0;
    while (!follower.isFinished()) {
        driver.Step(AutoPlayer::kFrameSeconds);
        follower.Tick();
        if (!follower.isAskShown()) continue;
        const std::string path = WithSuffix(screenshot, "_guide" + std::to_string(++asks));
        if (driver.SaveScreenshot(path)) std::printf("Screenshot: %s\n", path.c_str());
    }
    if (!follower.isDone()) std::fprintf(stderr, "fenmark: the tutorial: %s\n", follower.problem().c_str());
    return follower.isDone();
}

// The bot plays the level from the home screen; each screen it passes is written to a
// screenshot a moment after it comes (the battle once the fight runs, the result once its
// stars are out). The process exit code.
int Autoplay(Engine::SdlDriver& driver, const Options& options, int level, const std::string& screenshot) {
    using Fenmark::Game::AutoPlayer;
    AutoPlayer bot(level);
    constexpr int kMaxFrames = 64 * 60 * 40;  // forty minutes of game time at most
    // Frames after a screen is up before its picture: the entry panel's entrance, a few turns.
    auto delayOf = [](AutoPlayer::Phase phase) {
        switch (phase) {
            case AutoPlayer::Phase::kLevelMap: return 10;
            case AutoPlayer::Phase::kBattle: return 420;
            case AutoPlayer::Phase::kResult: return 1;
            default: return 0;
        }
    };
    AutoPlayer::Phase shotPhase = AutoPlayer::Phase::kHome;
    int shotAt = -1;
    bool isSeeded = false;
    for (int frame = 0; frame < kMaxFrames && !bot.isFinished(); ++frame) {
        driver.Step(AutoPlayer::kFrameSeconds);
        if (options.hasSeed && !isSeeded && bot.phase() == AutoPlayer::Phase::kLevelMap) {
            // After the boot, which seeds from the clock: the fight's board and targets repeat.
            Halvern::RandomHelper::seed = options.seed;
            isSeeded = true;
        }
        const AutoPlayer::Phase before = bot.phase();
        bot.Tick();
        // A screen's picture waits for the screen to be up, then for its delay.
        if (shotAt >= 0 && !bot.isScreenShown() && bot.phase() == shotPhase) shotAt = frame + delayOf(shotPhase);
        if (shotAt >= 0 && (frame >= shotAt || bot.phase() != shotPhase)) {
            const std::string path = WithSuffix(screenshot, std::string("-") + AutoPlayer::PhaseName(shotPhase));
            if (driver.SaveScreenshot(path)) std::printf("Screenshot: %s\n", path.c_str());
            shotAt = -1;
        }
        if (frame == 0 || bot.phase() != before) {
            shotPhase = bot.phase();
            if (!bot.isFinished()) shotAt = frame + delayOf(shotPhase);
        }
    }
    if (!bot.isFinished()) {
        std::fprintf(stderr, "fenmark: level %d: the bot did not finish within %d frames\n", level, kMaxFrames);
        driver.Quit();
        return 1;
    }
    if (bot.phase() == AutoPlayer::Phase::kFailed) {
        std::fprintf(stderr, "fenmark: %s\n", bot.problem().c_str());
        driver.Quit();
        return 1;
    }
    if (driver.SaveScreenshot(screenshot)) std::printf("Screenshot: %s\n", screenshot.c_str());
    std::printf("%s\n", bot.Summary().c_str());
    if (!FollowLaterGuides(driver, screenshot)) {
        driver.Quit();
        return 1;
    }
    // With the first guide recorded (by the option, or at the end of the tutorial the bot
    // followed) the bot is back on a level map with its bars.
    const Fenmark::Game::GameBootHooks& hooks = Fenmark::Game::GameBootHooks::Get();
    const bool isFirstGuideDone = options.isFirstGuideDone || (hooks.isGuideFinish && hooks.isGuideFinish(1));
    const bool isHubShot = !isFirstGuideDone || ShootHub(driver, screenshot);
    if (!isHubShot) std::fprintf(stderr, "fenmark: the level map's bars did not come up\n");
    driver.Quit();
    return isHubShot ? 0 : 1;
}

// Headless screenshots go beside the application package (the build folder) unless named.
std::string DefaultScreenshotPath() {
    const std::filesystem::path package(Engine::ApplicationPackage::GetPath());
    if (package.has_parent_path()) return (package.parent_path() / "screenshot.png").string();
    return "screenshot.png";
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ReadOptions(argc, argv);
    if (options.outcome == Options::Outcome::kHelp) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.outcome == Options::Outcome::kInvalid) {
        std::fprintf(stderr, "fenmark: %s\n%s", options.problem.c_str(), kUsage);
        return 2;
    }
    Engine::Application::Initialize(argc, argv);
    Engine::ApplicationPackage::Initialize(argc, argv);
    if (!Engine::PackageResourceProvider::UseApplicationPackage()) {
        std::fprintf(stderr, "Fenmark: no application package (build it with the game); nothing to show.\n");
        return 1;
    }
    Engine::RegisterAllEngineComponents(Engine::ComponentRegistry::Get());
    Halvern::RegisterFrameworkComponents(Engine::ComponentRegistry::Get());
    Fenmark::Game::RegisterGameComponents(Engine::ComponentRegistry::Get());
    // The layers above the game hand what they bring (their start-up tables) to the layers below.
    Fenmark::Game::InstallGuideLayer();
    Fenmark::Game::InstallServicesLayer();
    Fenmark::Game::InstallCashLayer();

    bool isWindowed = !options.isHeadless && Engine::SdlDriver::IsDisplayAvailable();
    Engine::SdlDriverOptions driverOptions;
    driverOptions.isWindowless = !isWindowed;
    driverOptions.hasAudio = isWindowed;
    auto driver = std::make_unique<Engine::SdlDriver>(driverOptions);
    if (!driver->IsOpen() && isWindowed) {
        // A display that gives no window (no GPU, a locked session): play on without one.
        std::fprintf(stderr, "Fenmark: no window can open here; running headless.\n");
        driver.reset();
        isWindowed = false;
        driverOptions.isWindowless = true;
        driverOptions.hasAudio = false;
        driver = std::make_unique<Engine::SdlDriver>(driverOptions);
    }
    if (!driver->IsOpen()) {
        std::fprintf(stderr, "Fenmark: the desktop backend does not start.\n");
        return 1;
    }
    // In the window the ad network's full-screen ads are a placeholder the player closes.
    if (isWindowed) Halvern::TaurusX::TaurusXAdScreen::Install();
    if (options.isPhoneScripted) {
        Halvern::InstallPlatformStandins(
            {Halvern::PermissionPluginStandin::Kind::kGranted, {Halvern::AnswerTiming::kLate, 1.f}},
            {{false}, {Halvern::AnswerTiming::kWorkerThread}});
        Fenmark::Game::BRWalletStandin::Install();
    }
    const bool isGame = options.templatePath.empty();
    // The level map opens the home screen's bars once the first guide is finished; this
    // records it, and the later guides once the tables name them, as the guides themselves
    // would, so no guide starts over the hub.
    if (options.isFirstGuideDone) {
        Halvern::GuideMgr::SaveFinishGuideID(1);
        Fenmark::Game::GameBootHooks& hooks = Fenmark::Game::GameBootHooks::Get();
        hooks.startGuideTrack = [track = hooks.startGuideTrack](Fenmark::Game::GameMgr& gameMgr) {
            Fenmark::Game::GameBootHooks::Call(Fenmark::Game::GameBootHooks::Get().finishAllGuides);
            if (track) track(gameMgr);
        };
    }
    if (isGame) {
        Fenmark::Game::GameScenes::RegisterAll();
        if (!Fenmark::Game::GameScenes::LoadFirstScene()) {
            std::fprintf(stderr, "Fenmark: the first scene is not there.\n");
            return 1;
        }
    } else if (!DemoScene::Build(options.templatePath)) {
        std::fprintf(stderr, "Fenmark: cannot build the demo scene from '%s'.\n", options.templatePath.c_str());
        return 1;
    }

    if (isWindowed) return driver->Run({options.frames, options.screenshotPath});

    const std::string screenshot = options.screenshotPath.empty() ? DefaultScreenshotPath() : options.screenshotPath;
    int frames = 0;
    if (isGame && (options.autoplay > 0 || (options.frames <= 0 && options.level <= 0))) {
        // Without a display and nothing else asked, the bot plays the first level.
        return Autoplay(*driver, options, options.autoplay > 0 ? options.autoplay : 1, screenshot);
    }
    if (isGame && options.frames <= 0) {
        // Headless, the game runs up to its home screen.
        while (frames < kHeadlessBootFrames && !IsHomeScreenUp()) {
            driver->Step();
            ++frames;
        }
        driver->StepFrames(kHomeSettleFrames);
        frames += kHomeSettleFrames;
        if (options.level > 0 && IsHomeScreenUp()) {
            frames += EnterLevel(*driver, options.level);
            std::printf("Fenmark (headless): level %d: %s.\n", options.level,
                        IsFighting() ? "the fight runs" : "the fight did not start");
            const bool isLevelSaved = driver->SaveScreenshot(screenshot) && IsFighting();
            if (isLevelSaved) std::printf("Screenshot: %s\n", screenshot.c_str());
            driver->Quit();
            return isLevelSaved ? 0 : 1;
        }
    } else {
        frames = options.frames > 0 ? options.frames : kHeadlessFrames;
        driver->StepFrames(frames);
    }
    const bool isSaved = driver->SaveScreenshot(screenshot);
    if (isGame && options.isFirstGuideDone && options.frames <= 0 && IsHomeScreenUp()) {
        if (isSaved) std::printf("Screenshot: %s\n", screenshot.c_str());
        const bool isHubShot = ShootHub(*driver, screenshot);
        std::printf("Fenmark (headless): the level map's bars %s.\n", isHubShot ? "are up" : "did not come up");
        driver->Quit();
        return isSaved && isHubShot ? 0 : 1;
    }
    if (isGame) {
        std::printf("Fenmark (headless): %s after %d frames.\n",
                    IsHomeScreenUp() ? "the home screen is up" : "the home screen did not come up", frames);
    } else {
        std::printf("Fenmark (headless): demo scene '%s': %d objects, %d frames.\n", options.templatePath.c_str(),
                    Engine::World::Get().GetGameObjectCount(), frames);
    }
    if (isSaved) std::printf("Screenshot: %s\n", screenshot.c_str());
    // Asked before quitting: the quit closes every panel, the home screen's too.
    const bool isHomeUp = !isGame || IsHomeScreenUp();
    driver->Quit();
    return isSaved && isHomeUp ? 0 : 1;
}
