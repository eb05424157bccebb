/*
 * Gives the ad tests a known starting state and the helpers to drive it. SetUp clears the state
 * that outlives a test, loads the fixture tables and the configuration, and drops the old ads
 * manager, but does not build a new one: a test calls BuiltAds when its tables and remote values
 * are in place. Tests that change those later reset ScriptedAdNetwork and AdsMgr and call BuiltAds
 * again. From there Unit reaches a scripted handler to load or fail it, Seconds lets time pass,
 * and TakeJournal tells which loads were asked for.
 */
#pragma once

#include "engine/platform/Screen.h"
#include "framework/data/TDRemoteConfigTable.h"
#include "services/ads/AdFullScreenInterface.h"
#include "services/ads/AdHandler.h"
#include "services/ads/AdInterface.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/IAdInterfaceEventListener.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/ads/TDAdNativeViewTable.h"
#include "services/ads/TDAdPlacementTable.h"
#include "tests/services/ads/ScriptedAdNetwork.h"
#include "tests/services/sdk/ServicesFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Halvern::Testing {

// The folder of the ad fixture tables (units of several prices, placements, a mixed view).
inline std::filesystem::path AdFixtureFolder() { return std::filesystem::path(__FILE__).parent_path() / "fixtures"; }
// The shipped tables.
inline std::filesystem::path ShippedConfigFolder() {
    // Four steps up from this header: ads, services, tests, then the project root. Moving the
    // header to another depth breaks the path.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "data" / "assets" / "config";
}

// An interface's listener that notes what it hears ("load", "failed", "reward", "close", "click").
class RecordingAdListener : public IAdInterfaceEventListener {
public:
    void OnAdLoadEvent() override { events.push_back("load"); }
    void OnAdLoadFailedEvent() override { events.push_back("failed"); }
    void OnAdRewardEvent() override { events.push_back("reward"); }
    void OnAdCloseEvent() override { events.push_back("close"); }
    void OnOffwallCloseEvent(const std::string& rewardId, double amount) override {
        // The amount is cut to a whole number, so 2.9 is noted as 2.
        events.push_back("offwall:" + rewardId + ":" + std::to_string(static_cast<int>(amount)));
    }
    void OnAdClickEvent() override { events.push_back("click"); }
    [[nodiscard]] std::string adPlacementID() const override { return "TestPlacement"; }
    // In the order heard, and kept until the test clears it.
    std::vector<std::string> events;
};

// The services' headless world with the scripted ad network registered under the adapter
// class the configuration names, a fresh ads manager, the default limits and the fixture
// ad tables live.
class AdsFixture : public ServicesFixture {
protected:
    static constexpr const char* kAdsConfig = R"({ "adsConfig": { "isEnable": true,
        "taurusXAdAdsConfig": { "adapterClassName": "Halvern.TaurusXAdsAdapter" } } })";

    void SetUp() override {
        ServicesFixture::SetUp();
        ScriptedAdNetwork::Reset();
        ScriptedAdAdapter::Register();
        // The limits are static and tests change them, as with MAX_LOADED_AD_COUNT; they are reset
        // here and again in TearDown so that no other test inherits them.
        AdInterface::ResetLimits();
        // TearDown leaves the gate alone, so this is what removes one installed by an earlier
        // test.
        AdInterface::SetInterstitialGate(nullptr);
        AdPlacement::ResetGroupTimes();
        AdHandler::PlatformAdHandlerState::ResetForTest();
        Engine::Preferences::DeleteAll();
        Engine::Screen::SetSize(1080, 1920);
        // Only the three heading lines and no rows: a test starts without remote values until it
        // calls SetRemote.
        ParseText<TDRemoteConfigTable>("Remote\t\nstring\tstring\nId\tValue\n");
        LoadTables(AdFixtureFolder());
        ASSERT_NE(SDKConfig::SetForTest(kAdsConfig), nullptr);
        (void)AdsMgr::ResetInstance();
    }
    void TearDown() override {
        ScriptedAdAdapter::Unregister();
        AdInterface::ResetLimits();
        ServicesFixture::TearDown();
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        // Binary mode keeps the line ends as they are in the file, so the parser sees the same
        // bytes on each platform.
        std::ifstream in(path, std::ios::binary);
        // The failure is recorded but the read goes on and returns empty text.
        if (!in) ADD_FAILURE() << "cannot read " << path;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    template <class Table>
    static bool ParseText(const std::string& text) {
        // These bytes are gone when the call returns, so a table has to copy whatever it keeps.
        const TableBytes bytes(text.begin(), text.end());
        return Table::Parse(&bytes);
    }
    static void LoadTables(const std::filesystem::path& folder) {
        // A failed ASSERT returns from this function only, which is why it is void; later tables
        // are then not read, while the calling test runs on.
        ASSERT_TRUE(ParseText<TDAdConfigTable>(ReadFile(folder / "ad_config.txt")));
        ASSERT_TRUE(ParseText<TDAdPlacementTable>(ReadFile(folder / "ad_placement.txt")));
        ASSERT_TRUE(ParseText<TDAdNativeViewTable>(ReadFile(folder / "ad_native_view.txt")));
    }
    // Remote values as "key value" pairs.
    static void SetRemote(const std::vector<std::pair<std::string, std::string>>& values) {
        // The same title, type and column lines as in SetUp, then one tab-separated row per pair.
        // A tab or line break inside a key or value would split its row.
        std::string text = "Remote\t\nstring\tstring\nId\tValue\n";
        for (const auto& [key, value] : values) text += key + "\t" + value + "\n";
        ASSERT_TRUE(ParseText<TDRemoteConfigTable>(text));
    }

    // The manager built as at start-up: adapter, tables, data.
    AdsMgr& BuiltAds() {
        AdsMgr& ads = AdsMgr::S();
        ads.Init();
        // LoadTables parsed the tables directly, so the manager has to be told they are read
        // before it builds its data from them.
        ads.MarkTablesRead();
        ads.InitAllAdData();
        EXPECT_TRUE(ads.isAdDataInit());
        return ads;
    }
    AdFullScreenInterface& FullScreen(const std::string& name) {
        auto* found = dynamic_cast<AdFullScreenInterface*>(AdsMgr::S().GetAdInterface(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // The scripted unit of a row.
    template <class H = ScriptedFullScreenHandler>
    static H& Unit(const std::string& rowId) {
        // Handlers exist only once BuiltAds has run. The type H must fit the row's kind of unit,
        // as in Unit<ScriptedMixHandler>("mix_high"); the default suits full-screen units.
        for (AdHandler* handler : ScriptedAdNetwork::handlers()) {
            if (handler->adConfig() && handler->adConfig()->id() == rowId) return *dynamic_cast<H*>(handler);
        }
        ADD_FAILURE() << "no unit " << rowId;
        // Lets the test run on after the recorded failure. There is one such object per H, shared
        // by all later misses, so its state carries over.
        static H s_None;
        return s_None;
    }
    // Real seconds pass, in frames of 0.1 s.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.1f + 0.5f), 0.1f); }
    // The load requests noted since the last call.
    static std::vector<std::string> TakeJournal() {
        std::vector<std::string> taken;
        // The swap empties the network's journal in the same step, so a second call straight after
        // returns nothing. Tests also call it just to discard what came before.
        taken.swap(ScriptedAdNetwork::journal());
        return taken;
    }
};

}  // namespace Halvern::Testing
