#include "cash/country/CountryMgr.h"
#include "cash/rewards/RichOXMgr.h"
#include "cash/standins/RichOXStandin.h"
#include "cash/tables/TDCashoutTable.h"
#include "cash/tables/TDStrategyTable.h"
#include "engine/backend/headless/HeadlessDriver.h"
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
    const std::string strategy = "S\t\t\t\nstring\tstring\tstring\tint\nId\tKey\tSymbol\tMaxWithdraw\nUS\t101\t$\t1\n";
    const Halvern::TableBytes bytes(strategy.begin(), strategy.end());
    (void)TDStrategyTable::Parse(&bytes);
    Halvern::DataClassHandler<RichOXSaveData>::ENCRY = false;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RichOXStandin::ResetForTest();
        RichOXMgr::S().ResetForTest();
        Halvern::DataClassHandler<RichOXSaveData>::ENCRY = false;
        std::filesystem::remove(Halvern::DataClassHandler<RichOXSaveData>::dataFilePath());
        CountryMgr::S().ResetForTest();
        CountryMgr::S().Init();
        state.ResumeTiming();
        RichOXMgr::S().Init();
        while (!RichOXMgr::S().ready()) {
            RichOXStandin::S().WaitIdle();
            driver.Step();
            ++frames;
        }
    }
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
        text += std::to_string(i) + "\t" + std::to_string(i) + ".5\tsign|star|cash\t" + std::to_string(i % 30) + "|" +
                std::to_string(i % 50) + "|" + std::to_string(i * 10) + "\twd_" + std::to_string(i) + "\n";
    }
    const Halvern::TableBytes bytes(text.begin(), text.end());
    for (auto _ : state) {
        auto parsed = TDCashoutTable::ParseNew(&bytes, "cashout_br");
        benchmark::DoNotOptimize(parsed);
    }
    Halvern::Log::SetLevel(Halvern::LogLevel::Normal);
}
BENCHMARK(BM_ParseThousandCashoutTiers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
