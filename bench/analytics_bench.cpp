/*
 * Measures the analytics hub in two ways: handing one event to eight adapters that only count, and
 * creating the services' own adapters from a config. Both take a JSON text, set it as the SDK
 * config and let the hub build its adapters from the class names or keys in it. The hub is a
 * singleton used by both benchmarks, while the config and the log level are reset after each.
 */
#include "engine/backend/headless/HeadlessDriver.h"
#include "framework/core/Log.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/config/AbstractSDKAdapter.h"
#include "services/config/SDKConfig.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Halvern;

// An adapter that only counts what it is handed, so the hub's own cost is measured.
class CountingAdapter : public DataAnalysisAdapterBase, public AbstractSDKAdapter {
public:
    [[nodiscard]] std::string Platform() const override { return "counter"; }
    void CustomEvent(const std::string& /*eventID*/, const Engine::Value& /*label*/) override { ++s_Events; }
    // Static, so all the adapters add to one total, which also carries on from run to run.
    static inline long s_Events = 0;
};

// Every analytics block names the counting adapter: eight adapters.
constexpr const char* kEightAdapters = R"({ "dataAnalysisConfig": {
    "appsflyerConfig": { "adapterClassName": "Bench.Counter" },
    "facebookConfig": { "adapterClassName": "Bench.Counter" },
    "talkingDataConfig": { "adapterClassName": "Bench.Counter" },
    "tenjinConfig": { "adapterClassName": "Bench.Counter" },
    "rangersConfig": { "adapterClassName": "Bench.Counter" },
    "embedsdkConfig": { "adapterClassName": "Bench.Counter", "enableAF": false },
    "gaConfig": { "adapterClassName": "Bench.Counter" },
    "firebaseConfig": { "adapterClassName": "Bench.Counter" } } })";

// The services' own adapters over their desktop stand-ins, with their keys.
constexpr const char* kServiceAdapters = R"({ "dataAnalysisConfig": {
    "embedsdkConfig": { "isEnable": false },
    "firebaseConfig": { "isEnable": false },
    "talkingDataConfig": { "appId": "TD" },
    "tenjinConfig": { "apiKey": "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "isCustomEvent": true },
    "rangersConfig": { "appId": "1" },
    "gaConfig": { "setting": { "gameKey": "g", "secretKey": "s", "build": "1" } } } })";

void BM_OneEventToEightAdapters(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    Engine::HeadlessDriver driver;
    // Has to be registered before the hub reads the config, under exactly the name the config's
    // blocks give as adapterClassName. Each call makes a new adapter and hands over its ownership.
    DataAnalysisMgr::RegisterAdapterCreator(
        "Bench.Counter", [] { return std::unique_ptr<ISDKAdapter>(std::make_unique<CountingAdapter>()); });
    DataAnalysisMgr* hub = DataAnalysisMgr::S();
    hub->InitSupportedAdapter(*SDKConfig::SetForTest(kEightAdapters));
    // The id and the label are built before the loop, so the time does not include making them.
    const std::string eventId = "LevelWin";
    const Engine::Value label = "level_12";
    for (auto _ : state) hub->CustomEventWithAppsflyer(eventId, label);
    state.counters["adapters"] = static_cast<double>(hub->AdapterPlatforms().size());
    // Creators are registered by name for the whole program, so this one is taken out again after
    // the run.
    DataAnalysisMgr::UnregisterAdapterCreator("Bench.Counter");
    SDKConfig::ResetForTest();
    Log::SetLevel(LogLevel::Normal);
}
BENCHMARK(BM_OneEventToEightAdapters);

void BM_CreatingTheServicesAdapters(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    Engine::HeadlessDriver driver;
    DataAnalysisMgr* hub = DataAnalysisMgr::S();
    // Parsed once, so each pass times only the creation of adapters. SDKConfig keeps the object;
    // the pointer is not used after the reset below.
    const SDKConfig* config = SDKConfig::SetForTest(kServiceAdapters);
    for (auto _ : state) hub->InitSupportedAdapter(*config);
    state.counters["adapters"] = static_cast<double>(hub->AdapterPlatforms().size());
    SDKConfig::ResetForTest();
    Log::SetLevel(LogLevel::Normal);
}
BENCHMARK(BM_CreatingTheServicesAdapters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
