// One frame of a running fight, headless: the game booted over the built package, the first
// level's battle scene with a team of three, and a clear every 40 frames while the board is
// free (orbs flying, hero attacks, monster turns, pooled effects, the board settling). The
// cast is healed between clears so the fight never ends. Target: at most 2% of a 16.7 ms
// frame (0.33 ms). Also the levels the player bot plays a second (the balance runner's pace)
// and the fight's screen drawn by SDL's software renderer (under 4 ms).
//   battle_flow_bench [benchmark flags]

#include "cash/setup/CashSetup.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/FontMetrics.h"
#include "framework/core/EventSystem.h"
#include "framework/data/AppConfig.h"
#include "framework/core/Log.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIMgr.h"
#include "game/battle/BattleBase.h"
#include "game/battle/BattleFSMCompo.h"
#include "game/battle/BattleMgr.h"
#include "game/board/ClearedBlocks.h"
#include "game/board/SceneGameCtrller.h"
#include "game/boot/AutoPlayer.h"
#include "game/boot/GameComponents.h"
#include "game/boot/GameScenes.h"
#include "game/boot/GameplayMgr.h"
#include "game/boot/LogoPanel.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/roles/FriendBase.h"
#include "game/roles/MonsterBase.h"
#include "game/roles/PlayerBase.h"
#include "game/roles/RoleData.h"
#include "game/save/PlayerInfoMgr.h"
#include "guide/setup/GuideSetup.h"
#include "services/setup/ServicesSetup.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace Fenmark::Game;
using Tessan::Game::Common::BlockType;

bool IsHomeScreenUp() {
    const Halvern::UIMgr* uiMgr = Halvern::UIMgr::Find();
    const Halvern::AbstractPanel* panel = uiMgr ? uiMgr->FindPanel(UIID::MainPanel) : nullptr;
    return panel != nullptr && panel->hasOpen();
}

bool IsFighting() {
    BattleMgr* battle = BattleMgr::Find();
    const SceneGameCtrller* board = Engine::Object::FindObjectOfType<SceneGameCtrller>();
    return battle && battle->CurBattle() && battle->CurBattle()->fsm()->curState() == BattleStateEnum::Fighting && board &&
           !board->isGameLocked();
}

template <class F>
bool StepUntil(Engine::HeadlessDriver& driver, F&& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) driver.Step();
    return done();
}

void HealEveryone(BattleMgr& battle) {
    if (battle.player()) battle.player()->baseData()->SetHp(battle.player()->baseData()->buffedRTData.maxHp);
    for (const auto& monster : battle.activeMonsters()) monster->baseData()->SetHp(monster->baseData()->buffedRTData.maxHp);
}

void SendClear() {
    Halvern::EventSystem::S().Send(EventID::OnCtrlLockChange, Halvern::EventParam{true});
    auto blocks = std::make_shared<ClearedBlocks>();
    for (BlockType type : {BlockType::Block1, BlockType::Block1, BlockType::Block2, BlockType::Block3, BlockType::Block5,
                           BlockType::Block5, BlockType::Block4}) {
        blocks->blocks.push_back({type, Engine::Vector3(0.f, -4.f, 0.f)});
    }
    Halvern::EventSystem::S().Send(EventID::OnClearSuccess,
                                   Halvern::EventParam{Engine::Value(std::shared_ptr<const ClearedBlocks>(blocks)), false});
}

// The game booted once for the programs' benchmarks, a team of three, on the home screen;
// null (with the reason) when it does not come up.
Engine::HeadlessDriver* BootOnce(std::string& problem) {
    // Never destroyed: at exit the resource caches a world reset would hand its clips back to
    // are already gone.
    static Engine::HeadlessDriver* s_Driver = nullptr;
    static std::string s_Problem;
    static bool s_IsTried = false;
    if (s_IsTried) {
        problem = s_Problem;
        return s_Problem.empty() ? s_Driver : nullptr;
    }
    s_IsTried = true;
    const std::string dataDir = std::filesystem::temp_directory_path() / ("fenmark-fight-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    setenv("FENMARK_DATA_DIR", dataDir.c_str(), 1);
    const char* argv[] = {"battle_flow_bench", "--package", FM_BENCH_PACKAGE};
    Engine::Application::Initialize(3, argv);
    Engine::ApplicationPackage::Initialize(3, argv);
    Halvern::Log::SetLevel(Halvern::LogLevel::Error);
    s_Driver = new Engine::HeadlessDriver();
    if (!Engine::PackageResourceProvider::UseApplicationPackage()) {
        problem = s_Problem = "no package";
        return nullptr;
    }
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
    Engine::RegisterAllEngineComponents(registry);
    Halvern::RegisterFrameworkComponents(registry);
    RegisterGameComponents(registry);
    InstallGuideLayer();
    InstallServicesLayer();
    InstallCashLayer();
    // The bot plays the level itself, not the tutorial a fresh install would begin.
    Halvern::AppConfig::S().SetIsGuideActive(false);
    Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, "organic");
    LogoPanel::SetShowTimeOverride(0.f);
    GameScenes::RegisterAll();
    if (!GameScenes::LoadFirstScene() || !StepUntil(*s_Driver, IsHomeScreenUp, 20000)) {
        problem = s_Problem = "the game did not reach its home screen";
        return nullptr;
    }
    GameData* data = PlayerInfoMgr::data();
    for (int hero : {1, 2, 3}) {
        data->friendsDatas.AddNewFriend(hero);
        data->friendsDatas.SetFight(hero);
    }
    return s_Driver;
}

// Levels the player bot plays a second at full speed, from the level map through the result
// (level 1, the team of three): how large a balance run can be.
void BM_AutoplayLevel(benchmark::State& state) {
    std::string problem;
    Engine::HeadlessDriver* driver = BootOnce(problem);
    if (!driver) {
        state.SkipWithError(problem.c_str());
        return;
    }
    int wins = 0;
    for (auto _ : state) {
        AutoPlayer bot(1);
        if (!StepUntil(*driver, [&bot] { bot.Tick(); return bot.isFinished(); }, 60 * 60 * 30) ||
            bot.phase() != AutoPlayer::Phase::kDone) {
            state.SkipWithError("the bot did not finish the level");
            return;
        }
        wins += bot.result().isWin;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["wins"] = wins;
}
BENCHMARK(BM_AutoplayLevel)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RunningFightFrame(benchmark::State& state) {
    std::string problem;
    Engine::HeadlessDriver* booted = BootOnce(problem);
    if (!booted) {
        state.SkipWithError(problem.c_str());
        return;
    }
    Engine::HeadlessDriver& driver = *booted;
    SceneLogicMgr::S()->ChangeScene(SceneEnum::Gaming, false, {1});
    if (!StepUntil(driver, IsFighting, 2000)) {
        state.SkipWithError("the fight did not start");
        return;
    }
    BattleMgr* battle = BattleMgr::Find();
    int frame = 0;
    int clears = 0;
    for (auto _ : state) {
        if (++frame % 40 == 0 && IsFighting()) {
            HealEveryone(*battle);
            SendClear();
            ++clears;
        }
        driver.Step();
    }
    state.counters["clears"] = clears;
    state.counters["round"] = battle->round();
}
BENCHMARK(BM_RunningFightFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// The running fight's whole screen (scene, board, HUD) drawn at 540 x 960 by the desktop
// backend with SDL's software renderer, bitmaps stretched linearly as in the window. Target:
// under 4 ms a frame.
void BM_DrawBattleScreenSoftware(benchmark::State& state) {
    std::string problem;
    Engine::HeadlessDriver* driver = BootOnce(problem);
    const BattleMgr* battle = BattleMgr::Find();
    if (!driver || !battle || !battle->CurBattle()) {
        state.SkipWithError(driver ? "no fight running" : problem.c_str());
        return;
    }
    constexpr int kWidth = 540;
    constexpr int kHeight = 960;
    driver->SetScreenSize(kWidth, kHeight);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // stretched as the desktop driver's window stretches
    Engine::OffscreenTarget target(kWidth, kHeight);
    auto fonts = std::make_shared<Engine::FontLibrary>();
    Engine::FontMetrics::SetProvider(std::make_shared<Engine::TtfFontMetrics>(fonts));
    Engine::SceneRenderer renderer(target.GetRenderer(), fonts);
    driver->Step();
    renderer.Draw();  // the first frame makes the textures
    for (auto _ : state) renderer.Draw();
    state.counters["drawCalls"] = renderer.GetStats().drawCalls;
    state.counters["items"] = renderer.GetStats().uiItems;
    Engine::FontMetrics::SetProvider(nullptr);
}
BENCHMARK(BM_DrawBattleScreenSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
