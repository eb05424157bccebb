/*
 * Times three paths of the cash feature on the headless engine: the rewards service starting up, a
 * large cash-out table being parsed, and the small cash-out panel being built and opened. Tables
 * and configuration are written as text in the code, so the input is the same on every run; only
 * the panel's template is read from the data folder. The benchmarks share one process and
 * therefore its singletons, static tables, resource provider and log level. Google Benchmark may
 * also call each function several times while it settles the iteration count, so each one sets up
 * what it needs and puts shared state back at its end.
 */
#include "cash/country/CountryMgr.h"
#include "cash/rewards/RichOXMgr.h"
#include "cash/standins/RichOXStandin.h"
#include "cash/tables/TDCashoutTable.h"
#include "cash/tables/TDStrategyTable.h"
#include "cash/setup/CashSetup.h"
#include "cash/ui/SmallPaymentPanel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/setup/EngineSetup.h"
#include "framework/ui/FrameworkComponents.h"
#include "game/boot/GameComponents.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadMgr.h"
#include "services/config/SDKConfig.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace Fenmark::Game;

constexpr const char* kConfig = R"({ "adsConfig": { "taurusXAdAdsConfig": { "appIDAndroid": "app-1" } },
    "richOXConfig": { "isEnable": true, "strategyId": 1, "customDeviceID": false,
      "roxH5Config": { "enable": false }, "roxShareConfig": { "enable": false },
      "roxSectConfig": { "enable": false }, "roxChatConfig": { "enable": false } } })";

// A first run's whole start: service start, visitor, country, strategy, assets, ready; the
// service answers at once from its threads and each answer waits for the next frame.
void BM_StartChainWithZeroDelay(benchmark::State& state) {
    Halvern::Log::SetLevel(Halvern::LogLevel::Warning);
    Engine::HeadlessDriver driver;
    Halvern::ThreadMgr::S().Init();
    Halvern::SDKConfig::SetForTest(kConfig);
    // Four lines of four tab-separated columns: a title, the types, the column names, then a
    // single row with the id US.
    const std::string strategy = "S\t\t\t\nstring\tstring\tstring\tint\nId\tKey\tSymbol\tMaxWithdraw\nUS\t101\t$\t1\n";
    const Halvern::TableBytes bytes(strategy.begin(), strategy.end());
    (void)TDStrategyTable::Parse(&bytes);
    Halvern::DataClassHandler<RichOXSaveData>::ENCRY = false;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed return to a first run. The save file is deleted after the manager's reset and
        // before its Init, so no iteration starts from data the previous one saved.
        RichOXStandin::ResetForTest();
        RichOXMgr::S().ResetForTest();
        Halvern::DataClassHandler<RichOXSaveData>::ENCRY = false;
        std::filesystem::remove(Halvern::DataClassHandler<RichOXSaveData>::dataFilePath());
        CountryMgr::S().ResetForTest();
        CountryMgr::S().Init();
        state.ResumeTiming();
        RichOXMgr::S().Init();
        while (!RichOXMgr::S().ready()) {
            // Waiting for the service's threads before stepping means each frame finds its answers
            // already there. Without the wait the loop would spin through extra frames, and the
            // frame count would depend on thread timing. The loop ends only when ready() turns
            // true.
            RichOXStandin::S().WaitIdle();
            driver.Step();
            ++frames;
        }
    }
    // The total is divided by the iterations: 50 frames over 10 starts would report 5.
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    RichOXStandin::ResetForTest();
    RichOXMgr::S().ResetForTest();
    CountryMgr::S().ResetForTest();
    Halvern::ThreadMgr::S().Shutdown();
    Halvern::SDKConfig::ResetForTest();
    Halvern::Log::SetLevel(Halvern::LogLevel::Normal);
}
BENCHMARK(BM_StartChainWithZeroDelay)->Unit(benchmark::kMillisecond);

// A country's cash-out table of 1,000 tiers, each with three task kinds, read into fresh rows.
void BM_ParseThousandCashoutTiers(benchmark::State& state) {
    Halvern::Log::SetLevel(Halvern::LogLevel::Warning);
    std::string text = "Small cash-outs\t\t\t\t\nint\tfloat\tstring\tstring\tstring\nId\tCash\tCondition\tValueNum\tWithDrawId\n";
    for (int i = 1; i <= 1000; ++i) {
        // Row 60 reads 60, 60.5, sign|star|cash, 0|10|600, wd_60: the three values pair by
        // position with the three task kinds.
        text += std::to_string(i) + "\t" + std::to_string(i) + ".5\tsign|star|cash\t" + std::to_string(i % 30) + "|" +
                std::to_string(i % 50) + "|" + std::to_string(i * 10) + "\twd_" + std::to_string(i) + "\n";
    }
    const Halvern::TableBytes bytes(text.begin(), text.end());
    for (auto _ : state) {
        // The result goes out of scope in each pass, so releasing it is part of the measured time.
        auto parsed = TDCashoutTable::ParseNew(&bytes, "cashout_br");
        benchmark::DoNotOptimize(parsed);
    }
    Halvern::Log::SetLevel(Halvern::LogLevel::Normal);
}
BENCHMARK(BM_ParseThousandCashoutTiers)->Unit(benchmark::kMicrosecond);

// The small cash-out panel of seven tiers opened from its shipped template: built, set up,
// items made and the first selected, then a frame; destroyed between runs.
void BM_OpenSmallPaymentPanelOfSevenTiers(benchmark::State& state) {
    Halvern::Log::SetLevel(Halvern::LogLevel::Error);
    Engine::HeadlessDriver driver;
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
    Engine::RegisterAllEngineComponents(registry);
    Halvern::RegisterFrameworkComponents(registry);
    RegisterGameComponents(registry);
    RegisterCashComponents(registry);
    std::string tiers = "Small cash-outs\t\t\t\t\nint\tfloat\tstring\tstring\tstring\nId\tCash\tCondition\tValueNum\tWithDrawId\n";
    for (int i = 1; i <= 7; ++i) {
        // Tier 3 becomes 4500 cash with the values 3|6|900 and the id wd_3.
        tiers += std::to_string(i) + "\t" + std::to_string(i * 1500) + "\tsign|star|cash\t" + std::to_string(i) + "|" +
                 std::to_string(i * 2) + "|" + std::to_string(i * 300) + "\twd_" + std::to_string(i) + "\n";
    }
    const Halvern::TableBytes bytes(tiers.begin(), tiers.end());
    (void)TDCashoutTable::Parse(&bytes);
    const auto saved = Engine::Resources::GetProvider();
    Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(
        std::string(FM_SOURCE_DIR) + "/data/bundles/ui/cashout"));
    // Loaded once before the loop, so reading the template is not timed, only instantiating it. A
    // failed load ends in the error branch below, which still reaches the clean-up.
    const auto tmpl = Engine::Resources::Load<Engine::Template>("SmallPaymentPanel");
    std::size_t items = 0;
    for (auto _ : state) {
        Engine::GameObject* go = tmpl ? Engine::Instantiator::Instantiate(*tmpl) : nullptr;
        auto* panel = go ? go->GetComponent<SmallPaymentPanel>() : nullptr;
        if (!panel) {
            state.SkipWithError("no SmallPaymentPanel template");
            break;
        }
        driver.Step();
        // Called on the panel directly, with no UI manager in between, so the time covers the
        // panel's own opening. The timed frame comes before this call; the one after Destroy is
        // untimed.
        static_cast<Halvern::AbstractPanel*>(panel)->OnPanelOpen(true, {});
        items = panel->itemList().size();
        state.PauseTiming();
        Engine::Object::Destroy(go);
        driver.Step();
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(items);
    Engine::Resources::SetProvider(saved);
    // Headers without a row, parsed so that the seven tiers do not stay behind in the shared
    // table.
    const std::string empty = "Small cash-outs\t\nint\tfloat\nId\tCash\n";
    const Halvern::TableBytes none(empty.begin(), empty.end());
    (void)TDCashoutTable::Parse(&none);
    Halvern::Log::SetLevel(Halvern::LogLevel::Normal);
}
BENCHMARK(BM_OpenSmallPaymentPanelOfSevenTiers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
