#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdComponents.h"
#include "services/ads/AdsUnitConfig.h"
#include "services/ads/NativeAdHandler.h"
#include "services/ads/NativeAdView.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/standins/StandinRecorder.h"
#include "services/standins/TaurusXAds.h"
#include "tests/services/ads/AdDisplayerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halvern::Testing {
namespace {

// What the ad core offers beyond the game's own calls: units given in code, the network's
// splash, and the native views' empty state with no native source.
class AdCoreExtrasTest : public AdDisplayerFixture {
protected:
    // Totals run over all lines the log holds, so a caller compares running totals (1, then 2) to
    // see whether a warning came again. The text may stand anywhere in the line, and an empty text
    // would match every warning.
    int Warnings(const std::string& text) {
        int count = 0;
        for (const Engine::LogLine& line : Log().Lines()) {
            count += line.kind == Engine::LogKind::kWarning && line.text.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

TEST_F(AdCoreExtrasTest, UnitsGivenInCodeReplaceTheRowsInOrder) {
    const std::vector<AdsUnitConfig> units = {
        {"code_a", 2, "Reward0", "OrvKit", 150, "u-code-a", "ignored"},
        {"code_b", 1, "Inter0", "orvkit", 90, "u-code-b", ""},
        {"code_a", 1, "Inter0", "orvkit", 10, "u-dup", ""},           // a repeated id keeps its first unit
        {"code_bad", 1, "Inter\t0", "orvkit", 10, "u-bad", ""},      // would break the row apart
    };
    ASSERT_TRUE(TDAdConfigTable::RefreshDataList(units));
    const auto& rows = TDAdConfigTable::dataList();
    // Four units go in and two rows come out: the second code_a and code_bad are dropped. This
    // must stop the test on failure, because the lines below index rows 0 and 1.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id(), "code_a");
    // The platform was given as "OrvKit" and is stored in lower case.
    EXPECT_EQ(rows[0].adPlatform(), "orvkit");
    EXPECT_EQ(rows[0].ecpm(), 150);
    EXPECT_EQ(rows[0].unitIDAndroid(), "u-code-a");
    EXPECT_EQ(rows[0].unitIDIos(), "u-code-a") << "the Android unit serves both";
    EXPECT_EQ(rows[1].adInterface(), "Inter0");
    EXPECT_EQ(TDAdConfigTable::GetAdDataByInterface("Reward0").size(), 1u);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "TDAdConfig: the unit code_bad given in code holds a tab or a line break; it is left out"));
}

TEST_F(AdCoreExtrasTest, TheSplashStartsTheNetworkAndShowsInTheScreensOrientation) {
    ASSERT_NE(SDKConfig::SetForTest(R"({ "adsConfig": { "taurusXAdAdsConfig": { "appIDAndroid": "app-9" } } })"), nullptr);
    struct Case {
        Engine::ScreenOrientation orientation;
        const char* shown;
    };
    // Both landscape sides map to the same value: portrait is shown with 1, landscape left and
    // right with 2.
    for (const Case& c : {Case{Engine::ScreenOrientation::kPortrait, "splash, 1"}, Case{Engine::ScreenOrientation::kLandscapeLeft, "splash, 2"},
                          Case{Engine::ScreenOrientation::kLandscapeRight, "splash, 2"}}) {
        SCOPED_TRACE(c.shown);
        // Clearing the recorder on each pass lets the exact comparison below see only this pass's
        // three calls, in order.
        StandinRecorder::Reset();
        Engine::Screen::SetOrientation(c.orientation);
        AdsMgr::S().ShowSpalshAD("SplashMixView");
        std::vector<std::string> calls;
        for (const auto& call : StandinRecorder::CallsOf("taurusx")) calls.push_back(call.method + "(" + call.args + ")");
        EXPECT_EQ(calls, (std::vector<std::string>{"Init(app-9)", "SplashAd(splash)", std::string("SplashAd.Show(") + c.shown + ")"}));
    }
    // The orientation is set through a static call and would otherwise stay landscape for whatever
    // runs next.
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::kPortrait);
    int sent = 0;
    for (const std::string& line : AdapterJournal()) sent += line == "rec1.CustomEvent(ShowSplashAD, null)" ? 1 : 0;
    // The journal is not cleared inside the loop, so one event for each of the three passes adds
    // up to 3.
    EXPECT_EQ(sent, 3);
    TaurusX::TaurusXAds::ResetForTest();
}

// Without a native source a view shows its spinner and keeps asking on its refresh timer; a
// handler goes through its states and counts the views bound to it.
TEST_F(AdCoreExtrasTest, ANativeViewWithoutASourceShowsItsEmptyStateAndAsksAgainOnItsTimer) {
    // The fixture's SetUp registers the engine, framework UI and displayer components, but not
    // these.
    RegisterAdComponents(Engine::ComponentRegistry::Get());
    const std::filesystem::path data = AdFixtureFolder().parent_path().parent_path().parent_path().parent_path() / "data";
    Copy(data / "Resources/UI/Ads/NativeAdView.json", "UI/Ads/NativeAdView.json");
    const auto tmpl = Engine::Resources::Load<Engine::Template>("UI/Ads/NativeAdView");
    ASSERT_NE(tmpl, nullptr);
    Engine::GameObject* root = Engine::Instantiate(tmpl);
    StepFrames(1);
    const int warnings = Warnings("Not Find AdHandler:NativeAd0");
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(root->FindChild("Loading")->IsActiveSelf());
    EXPECT_FALSE(root->FindChild("Body/Title")->GetComponent<Engine::Text>()->IsEnabled());
    EXPECT_FALSE(root->FindChild("Body/Cover")->GetComponent<Engine::Image>()->IsEnabled());
    EXPECT_FALSE(root->FindChild("Body/Action")->IsActiveSelf());
    // 305 frames of 0.1 s make 30.5 s, just past one refresh and well short of a second, so
    // exactly one more warning is due.
    Frames(305, 0.1f);  // the 30 s refresh
    EXPECT_EQ(Warnings("Not Find AdHandler:NativeAd0"), 2);
    root->SetActive(false);
    // The same 30.5 s pass again, this time with the view inactive, and the total must stay at 2.
    Frames(305, 0.1f);
    EXPECT_EQ(Warnings("Not Find AdHandler:NativeAd0"), 2) << "a hidden view stops asking";

    Engine::GameObject* holder = Engine::GameObject::Create("Handler");
    NativeAdHandler* handler = holder->AddComponent<NativeAdHandler>();
    handler->LoadAd();
    EXPECT_EQ(handler->adState(), AdState::Loading);
    INativeAdHandler::PartLoaded none;
    handler->Bind(none, none, none);
    handler->Bind(none, none, none);
    handler->UnBind(none, none, none);
    // Two binds less one unbind leave 1; the same empty arguments count again on each call.
    EXPECT_EQ(handler->refCount(), 1);
}

}  // namespace
}  // namespace Halvern::Testing
