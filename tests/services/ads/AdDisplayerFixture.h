/*
 * Prepares the process-wide state that the displayer tests rely on and turns the adapter journal
 * into short strings they can compare. SetUp copies the needed resource files below the test's
 * data folder, points the resource provider there, registers the components and the panel, then
 * starts analytics and drops old ad managers. Much of this state is static and outlives a test, so
 * TearDown puts it back. Tests then open the panel through the UI manager and read the outcome
 * with Displayer and AdEvents.
 */
#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/setup/EngineSetup.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/ui/FrameworkUiComponents.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "game/core/SDKUI.h"
#include "services/ads/AdAnalysisMgr.h"
#include "services/ads/AdDisplayer.h"
#include "services/ads/AdsAnalysisMgr.h"
#include "tests/services/ads/AdsFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Halvern::Testing {

// The ads' headless world with a UI manager that opens the shipped ad displayer template,
// an analytics hub with one recording adapter ("rec1"), the ads built over the scripted
// network and a fresh interstitial pacing.
class AdDisplayerFixture : public AdsFixture {
protected:
    // The facebookConfig entry alone names an adapter, Test.Rec1, while the other analytics
    // entries are switched off, so events are read from that one adapter's journal lines.
    static constexpr const char* kConfig = R"({
        "adsConfig": { "isEnable": true, "taurusXAdAdsConfig": { "adapterClassName": "Halvern.TaurusXAdsAdapter" } },
        "dataAnalysisConfig": {
            "appsflyerConfig": { "isEnable": false }, "facebookConfig": { "adapterClassName": "Test.Rec1" },
            "talkingDataConfig": { "isEnable": false }, "tenjinConfig": { "isEnable": false },
            "rangersConfig": { "isEnable": false }, "embedsdkConfig": { "isEnable": false, "enableAF": false },
            "gaConfig": { "isEnable": false }, "firebaseConfig": { "isEnable": false } } })";
    static constexpr int kDisplayerId = static_cast<int>(Fenmark::Game::SDKUI::AdDisplayer);

    void SetUp() override {
        AdsFixture::SetUp();
        // Four steps up from this header lead from the file name through ads, services and tests
        // to the folder that holds data.
        const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "data";
        // Must be set before the first Copy, which writes below it.
        m_Root = DataFolder() + "/Resources";
        Copy(data / "Resources/UI/UIRoot.json", "UI/UIRoot.json");
        Copy(data / "Resources/Config/ProjectConfig.txt", "Config/ProjectConfig.txt");
        Copy(data / "bundles/ui/common/AdDisplayer.json", "UI/Panels/Common/AdDisplayer.json");
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(m_Root));
        ProjectPathConfig::Reset();
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterAllEngineComponents(registry);
        RegisterFrameworkUiComponents(registry);
        AdDisplayer::RegisterComponent(registry);
        UIDataTable::ResetForTest();
        UIMgr::SetGamePanelIDs({});
        PanelData::SetPrefixPath("Resources/UI/Panels/{0}");
        // The path fills the {0} of the prefix above and so names the AdDisplayer file copied
        // earlier; the copy's target, the prefix and this path have to change together.
        UIDataTable::AddPanelData(kDisplayerId, &typeid(AdDisplayer), "Common/AdDisplayer", false, 1);
        StartedHub(kConfig);
        ASSERT_NE(SDKConfig::SetForTest(kConfig), nullptr);
        (void)AdsMgr::ResetInstance();
        AdsAnalysisMgr::ResetForTest();
        (void)AdAnalysisMgr::ResetInstance();
        // Cleared last, so that nothing sent during the set-up counts as an event of the test.
        AdapterJournal().clear();
    }
    void TearDown() override {
        // The base is torn down first, while the panel table and the resource provider are still
        // in place.
        AdsFixture::TearDown();
        UIDataTable::ResetForTest();
        PanelData::SetPrefixPath({});
        ProjectPathConfig::Reset();
        Engine::Resources::SetProvider(nullptr);
    }

    void Copy(const std::filesystem::path& from, const std::string& to) const {
        const std::filesystem::path path = std::filesystem::path(m_Root) / to;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it; an existing file is overwritten.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << ReadFile(from);
    }

    // The live displayer, or null.
    static AdDisplayer* Displayer() {
        UIMgr* ui = UIMgr::S();
        // The cast gives null both when no panel is found and when the panel is of another type.
        return ui ? dynamic_cast<AdDisplayer*>(ui->FindPanel(kDisplayerId)) : nullptr;
    }
    // What rec1 heard of the ad events ("ShowAD Revive-request", "c_ads_in_cd Revive", ...).
    static std::vector<std::string> AdEvents() {
        std::vector<std::string> events;
        for (const std::string& line : AdapterJournal()) {
            for (const char* name : {"ShowAD", "c_ads_in_cd", "ad_show", "ad_button_click"}) {
                // The ", " after the name stops a longer event name from matching.
                // "rec1.CustomEvent(ShowAD, Revive-0)" becomes "ShowAD Revive-0": the head is cut
                // off, and the 1 taken from the length drops the closing bracket.
                const std::string head = std::string("rec1.CustomEvent(") + name + ", ";
                const std::string dicHead = std::string("rec1.CustomEventDic(") + name + ", ";
                if (line.rfind(head, 0) == 0) events.push_back(std::string(name) + " " + line.substr(head.size(), line.size() - head.size() - 1));
                if (line.rfind(dicHead, 0) == 0) events.push_back(std::string(name) + " " + line.substr(dicHead.size(), line.size() - dicHead.size() - 1));
            }
        }
        return events;
    }

    std::string m_Root;
};

}  // namespace Halvern::Testing
