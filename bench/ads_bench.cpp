/*
 * Measures two costs of the ads manager: building its data from 200 ad rows, and one load pass
 * over a long waterfall. The rows are generated as table text and parsed in memory, and a scripted
 * adapter stands in for the ad network. Both benchmarks register the adapter, set the config and
 * parse the tables before the manager is initialized, told that the tables are read and asked to
 * build. The adapter, config and log level are shared by the whole program, so each benchmark puts
 * them back at its end.
 */
#include "engine/backend/headless/HeadlessDriver.h"
#include "framework/core/Log.h"
#include "services/ads/AdFullScreenInterface.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/ads/TDAdPlacementTable.h"
#include "services/config/SDKConfig.h"
#include "tests/services/ads/ScriptedAdNetwork.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using namespace Halvern;
using Halvern::Testing::ScriptedAdAdapter;
using Halvern::Testing::ScriptedAdNetwork;

constexpr const char* kAdsConfig = R"({ "adsConfig": { "taurusXAdAdsConfig": { "adapterClassName": "Halvern.TaurusXAdsAdapter" } } })";

// The three header lines of a table text; the note line has a cell per column too.
std::string Header(const char* note, const char* types, const char* names) {
    const std::string columns(names);
    // For the names "Id\tAdInterface0" this finds one tab, so the note line also gets two cells.
    // The types are not counted; the caller keeps them in step with the names.
    const auto tabs = static_cast<std::size_t>(std::count(columns.begin(), columns.end(), '\t'));
    return std::string(note) + std::string(tabs, '\t') + "\n" + types + "\n" + columns + "\n";
}

// `units` ad units over interfaces of ten units each, rewarded, interstitial, banner and
// mixed in turn, and one placement per interface.
void ParseAdRows(int units) {
    std::string config = Header("Ad units", "string\tint\tstring\tstring\tint\tstring\tint\tstring\tbool\tbool\tstring\tstring",
                                "Id\tAdType\tAdInterface\tAdPlatform\tEcpm\tKeyword\tGender\tBirthday\tForFamilies\tForChild\tUnitIDAndroid\tUnitIDIos");
    std::string placements = Header("Ad placements", "string\tstring\tstring\tbool\tbool\tint\tint\tint\tint",
                                    "Id\tAdInterface0\tAdInterface1\tIsEnable\tRewardWhenDisable\tDisplayPrecent\tTimeInterval\tTimeIntervalGroup\tMaxWaitTime");
    // Indexed by group modulo four, so group 4 starts again with the first type. 200 units make 20
    // interfaces, five of each type.
    constexpr int kTypes[] = {2, 1, 0, 7};
    for (int i = 0; i < units; ++i) {
        // Unit 37 falls in group 3: interface If3, type 7 and an Ecpm of 963. The Ecpm stays above
        // zero for up to 1000 units.
        const int group = i / 10;
        const std::string name = "If" + std::to_string(group);
        // The cells must follow the twelve names of the header; Keyword, Birthday and UnitIDIos
        // are left empty, but their tabs have to stay.
        config += "u" + std::to_string(i) + "\t" + std::to_string(kTypes[group % 4]) + "\t" + name + "\tOrvKit\t" +
                  std::to_string(1000 - i) + "\t\t0\t\tfalse\tfalse\tunit-" + std::to_string(i) + "\t\n";
        // Only the first unit of a group adds the placement: unit 30 writes P3, units 31 to 39
        // write none.
        if (i % 10 == 0) placements += "P" + std::to_string(group) + "\t" + name + "\t\ttrue\tfalse\t100\t30\t0\t3\n";
    }
    const TableBytes configBytes(config.begin(), config.end());
    const TableBytes placementBytes(placements.begin(), placements.end());
    (void)TDAdConfigTable::Parse(&configBytes);
    (void)TDAdPlacementTable::Parse(&placementBytes);
}

// The whole data step of the ads manager from 200 ad rows: adapter, interfaces, handlers,
// waterfalls and placements. Target: under 2 ms.
void BM_BuildManagerFrom200AdRows(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    Engine::HeadlessDriver driver;
    ScriptedAdAdapter::Register();
    (void)SDKConfig::SetForTest(kAdsConfig);
    // Parsed once before the loop, so the time covers the manager's work and not the reading of
    // text.
    ParseAdRows(200);
    for (auto _ : state) {
        // The handler list is static and outlives each manager. Emptied before every build, it
        // leaves the counter below with the handlers of the last build alone.
        ScriptedAdNetwork::handlers().clear();
        AdsMgr& ads = AdsMgr::ResetInstance();
        ads.Init();
        ads.MarkTablesRead();
        ads.InitAllAdData();
        benchmark::DoNotOptimize(ads.interfaces().size());
    }
    state.counters["handlers"] = static_cast<double>(ScriptedAdNetwork::handlers().size());
    ScriptedAdAdapter::Unregister();
    SDKConfig::ResetForTest();
    Log::SetLevel(LogLevel::Normal);
}
BENCHMARK(BM_BuildManagerFrom200AdRows)->Unit(benchmark::kMicrosecond);

// One load pass of a waterfall of 12 units whose first eleven are loading or failed: the
// pass walks them all and asks the last, which the network refuses. Target: under 2 µs.
void BM_WaterfallTickOver12Handlers(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    Engine::HeadlessDriver driver;
    ScriptedAdNetwork::Reset();
    ScriptedAdAdapter::Register();
    (void)SDKConfig::SetForTest(kAdsConfig);
    std::string config = Header("Ad units", "string\tint\tstring\tstring\tint\tstring\tint\tstring\tbool\tbool\tstring\tstring",
                                "Id\tAdType\tAdInterface\tAdPlatform\tEcpm\tKeyword\tGender\tBirthday\tForFamilies\tForChild\tUnitIDAndroid\tUnitIDIos");
    for (int i = 0; i < 12; ++i) {
        // All twelve rows name one interface and one type, with an Ecpm falling from 500 to 489,
        // so a single waterfall can hold them.
        config += "w" + std::to_string(i) + "\t2\tWide0\torvkit\t" + std::to_string(500 - i) + "\t\t0\t\tfalse\tfalse\tw-" + std::to_string(i) + "\t\n";
    }
    const TableBytes bytes(config.begin(), config.end());
    (void)TDAdConfigTable::Parse(&bytes);
    // A header without rows is enough, as the waterfall is driven directly and not through a
    // placement.
    const std::string noPlacements = Header("Ad placements", "string\tstring", "Id\tAdInterface0");
    const TableBytes placementBytes(noPlacements.begin(), noPlacements.end());
    (void)TDAdPlacementTable::Parse(&placementBytes);
    AdsMgr& ads = AdsMgr::ResetInstance();
    ads.Init();
    ads.MarkTablesRead();
    ads.InitAllAdData();
    // The interface must exist, since the pointer is dereferenced, and a reference cast throws
    // when it is not a full-screen one.
    auto& wide = dynamic_cast<AdFullScreenInterface&>(*ads.GetAdInterface("Wide0"));
    // Asks units 0 to 10 of the twelve and leaves the last. Comparing i + 1 with the size, instead
    // of i with the size less one, keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 1 < wide.GetHandlerList().size(); ++i) (void)wide.GetHandlerList()[i]->PreLoadAd();
    // Set after the preloads, so those still meet the reset script. Refusing from here on keeps
    // the last unit from starting a load that would change the work of later passes.
    ScriptedAdNetwork::script().isAcceptingLoads = false;
    AdWaterfall& waterfall = *wide.waterfalls()[0];
    for (auto _ : state) waterfall.OnLoadTimeTick(1);
    state.counters["handlers"] = static_cast<double>(waterfall.handlers().size());
    ScriptedAdAdapter::Unregister();
    // The script is shared static state, so the refusal must not carry over into another
    // benchmark.
    ScriptedAdNetwork::Reset();
    SDKConfig::ResetForTest();
    Log::SetLevel(LogLevel::Normal);
}
BENCHMARK(BM_WaterfallTickOver12Handlers);

}  // namespace

BENCHMARK_MAIN();
