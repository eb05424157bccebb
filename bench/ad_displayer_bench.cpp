/*
 * Times an ad request on its way from the game, through the ad displayer panel, to a scripted
 * network on a headless engine. World copies the few resources it needs into a temporary folder,
 * registers the components and the panel, parses the fixture tables and builds the ads; its
 * destructor takes the shared settings down again. Both benchmarks send requests through World and
 * step the driver by hand until the awaited effect appears. One watches the network's journal for
 * the show call, the other counts result callbacks.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/setup/EngineSetup.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadMgr.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/ui/FrameworkUiComponents.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "game/core/SDKUI.h"
#include "services/ads/AdDisplayer.h"
#include "services/ads/AdInterface.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/ads/TDAdPlacementTable.h"
#include "services/config/SDKConfig.h"
#include "tests/services/ads/ScriptedAdNetwork.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace Halvern;
using Halvern::Testing::ScriptedAdAdapter;
using Halvern::Testing::ScriptedAdNetwork;
using Halvern::Testing::ScriptedFullScreenHandler;

namespace fs = std::filesystem;
const fs::path kSource = FM_SOURCE_DIR;
constexpr int kDisplayerId = static_cast<int>(Fenmark::Game::SDKUI::AdDisplayer);

// A file that cannot be opened gives an empty text, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parent folders come first because an output stream does not create them; truncation replaces
// a copy left by an earlier World.
void Copy(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    std::ofstream(to, std::ios::binary | std::ios::trunc) << ReadFile(from);
}

// The bytes live only for this call, so Parse has to copy out whatever the table keeps.
template <class Table>
void ParseFile(const fs::path& path) {
    const std::string text = ReadFile(path);
    const TableBytes bytes(text.begin(), text.end());
    (void)Table::Parse(&bytes);
}

// Handlers without a config are skipped. The result is null when no row matches, and also when the
// matching handler is not a full-screen one; callers here use it unchecked, so r_a must be such a
// unit in the fixtures.
ScriptedFullScreenHandler* Unit(const std::string& rowId) {
    for (AdHandler* handler : ScriptedAdNetwork::handlers()) {
        if (handler->adConfig() && handler->adConfig()->id() == rowId) return dynamic_cast<ScriptedFullScreenHandler*>(handler);
    }
    return nullptr;
}

// A headless world with the UI manager, the ad displayer's template, the fixture ad tables
// over the scripted network and the ads built; the rewarded unit r_a holds an ad.
class World {
public:
    World() {
        Log::SetLevel(LogLevel::Error);  // no ad scene table here: every tag would warn
        // The process id keeps two runs at the same time apart. Worlds of one process share the
        // name, one after the other.
        m_Root = fs::temp_directory_path() / ("fm_ad_displayer_bench_" + std::to_string(::getpid()));
        Copy(kSource / "data/Resources/UI/UIRoot.json", m_Root / "UI/UIRoot.json");
        Copy(kSource / "data/Resources/Config/ProjectConfig.txt", m_Root / "Config/ProjectConfig.txt");
        Copy(kSource / "data/bundles/ui/common/AdDisplayer.json", m_Root / "UI/Panels/Common/AdDisplayer.json");
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(m_Root.string()));
        ProjectPathConfig::Reset();
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterAllEngineComponents(registry);
        RegisterFrameworkUiComponents(registry);
        AdDisplayer::RegisterComponent(registry);
        UIDataTable::ResetForTest();
        // With this pattern the name Common/AdDisplayer becomes
        // Resources/UI/Panels/Common/AdDisplayer, which fits the template's place under UI/Panels
        // in the copied folder.
        PanelData::SetPrefixPath("Resources/UI/Panels/{0}");
        UIDataTable::AddPanelData(kDisplayerId, &typeid(AdDisplayer), "Common/AdDisplayer", false, 1);
        ThreadMgr::ResetInstance().Init();
        // The network's state is static and the library may call a benchmark function several
        // times, so leftovers of an earlier World are reset first.
        ScriptedAdNetwork::Reset();
        ScriptedAdAdapter::Register();
        (void)SDKConfig::SetForTest(R"({ "adsConfig": { "taurusXAdAdsConfig": { "adapterClassName": "Halvern.TaurusXAdsAdapter" } } })");
        const fs::path fixtures = kSource / "tests/services/ads/fixtures";
        ParseFile<TDAdConfigTable>(fixtures / "ad_config.txt");
        ParseFile<TDAdPlacementTable>(fixtures / "ad_placement.txt");
        AdInterface::SetInterstitialGate(nullptr);
        AdsMgr& ads = AdsMgr::ResetInstance();
        // The tables were parsed directly above, so the manager is told they are read before it
        // builds the ad data from them.
        ads.Init();
        ads.MarkTablesRead();
        ads.InitAllAdData();
        (void)UIMgr::S();
        m_Driver.StepFrames(2);
        Unit("r_a")->Loaded();
        m_Driver.StepFrames(2);
    }
    // The threads are shut down first, while the config, the resource provider and the folder
    // still exist.
    ~World() {
        ThreadMgr::S().Shutdown();
        ScriptedAdAdapter::Unregister();
        SDKConfig::ResetForTest();
        UIDataTable::ResetForTest();
        PanelData::SetPrefixPath({});
        Engine::Resources::SetProvider(nullptr);
        // With an error code remove_all reports failure instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(m_Root, ec);
        Log::SetLevel(LogLevel::Normal);
    }
    // The callback counts every report, whatever its outcome. It captures this World, which
    // therefore has to outlive the request.
    void Request(bool isForced) {
        auto builder = AdDisplayer::Builder();
        builder->SetPlacementID("MainReward").SetForceShow(isForced).SetOnAdShowResultCallback(
            [this](bool, bool, bool, const std::string&) { ++m_Reports; });
        builder->Show("Revive");
    }
    Engine::HeadlessDriver& driver() { return m_Driver; }
    int m_Reports = 0;

private:
    // As a member the driver exists before the constructor's body runs and is destroyed after the
    // destructor's body, so both can rely on the engine.
    Engine::HeadlessDriver m_Driver;
    fs::path m_Root;
};

// An entry stays in the journal until it is cleared, so the caller clears it before each request;
// otherwise the previous show would end the wait at once.
bool HasShown() {
    for (const std::string& entry : ScriptedAdNetwork::journal()) {
        if (entry == "show:r_a") return true;
    }
    return false;
}

// From the game's request to the network's show call: the displayer opens from its cache,
// decides and shows the ready ad. Target: under 1 ms of our own time.
void BM_RequestToTheShowCall(benchmark::State& state) {
    World world;
    int frames = 0;
    for (auto _ : state) {
        ScriptedAdNetwork::journal().clear();
        world.Request(true);
        while (!HasShown()) {
            world.driver().Step();
            ++frames;
        }
        // Closing the ad and loading the next one restore the starting state outside the timing.
        // Without the new load the next request would find no ready ad.
        state.PauseTiming();
        Unit("r_a")->HandleOnAdClosed();
        world.driver().StepFrames(3);
        Unit("r_a")->Loaded();
        world.driver().StepFrames(1);
        state.ResumeTiming();
    }
    // The total is divided by the iterations: 300 steps over 100 requests show as 3.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["reports"] = world.m_Reports;
}
BENCHMARK(BM_RequestToTheShowCall)->Unit(benchmark::kMicrosecond);

// The cached displayer reopened for a request and closed again with its report (a no-ads
// player: no ad). Target: under 0.5 ms.
void BM_DisplayerReopenedFromCache(benchmark::State& state) {
    World world;
    AdsMgr::S().SetIsNoAdsMode(true);
    world.Request(false);
    world.driver().StepFrames(3);  // the first opening builds the panel and leaves it cached
    // Counting starts from the reports already received. If the warm-up left 1, the first timed
    // request waits for 2.
    int expected = world.m_Reports;
    for (auto _ : state) {
        world.Request(false);
        ++expected;
        while (world.m_Reports < expected) world.driver().Step();
    }
    AdsMgr::S().SetIsNoAdsMode(false);
    state.counters["cached"] = UIMgr::S()->cachedPanelCount();
}
BENCHMARK(BM_DisplayerReopenedFromCache)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
