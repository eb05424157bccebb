#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/SDKEventID.h"
#include "framework/ui/UIRoot.h"
#include "game/core/UIID.h"
#include "services/ads/AdBannerView.h"
#include "services/ads/AdComponents.h"
#include "services/ads/AdMixAdInterface.h"
#include "services/ads/AdMixViewView.h"
#include "services/ads/SplashPanel.h"
#include "tests/services/ads/AdDisplayerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Halvern::Testing {
namespace {

// The banner, mixed and splash views over the shipped ad tables and the scripted network,
// inside the UI root of a 1080 x 1920 screen at 480 dpi.
class AdViewsTest : public AdDisplayerFixture {
protected:
    void SetUp() override {
        AdDisplayerFixture::SetUp();
        LoadTables(ShippedConfigFolder());
        Engine::Screen::SetDpi(480.f);
        RegisterAdComponents(Engine::ComponentRegistry::Get());
        Copy(AdFixtureFolder().parent_path().parent_path().parent_path().parent_path() / "data/Resources/UI/Ads/SplashPanel.json",
             "UI/Panels/SplashPanel.json");
        UIDataTable::AddPanelData(static_cast<int>(Fenmark::Game::UIID::SplashPanel), &typeid(Fenmark::Game::SplashPanel),
                                  "SplashPanel", true, 1);  // cached: its texts stay readable after the close
        (void)UIMgr::S();
        StepFrames(1);
        BuiltAds();
    }
    void TearDown() override {
        Engine::Screen::SetDpi(0.f);
        AdDisplayerFixture::TearDown();
    }
    // A view object at the panel root's centre.
    template <class T>
    T* MakeView(const char* name) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        go->SetActive(false);
        go->GetTransform()->SetParent(UIMgr::S()->uiRoot()->panelRoot(), false);
        return go->AddComponent<T>();
    }
    static Engine::Transform* PanelRoot() { return UIMgr::S()->uiRoot()->panelRoot(); }
    // A view made from template text, as a screen's template carries it, inactive.
    template <class T>
    static T* FromTemplate(const std::string& json) {
        std::vector<Engine::TemplateProblem> problems;
        const auto tmpl = Engine::Template::Parse("test", json, problems);
        EXPECT_NE(tmpl, nullptr);
        if (!tmpl) return nullptr;
        Engine::GameObject* go = Engine::Instantiate(tmpl, PanelRoot());
        go->SetActive(false);
        return go->GetComponent<T>();
    }
};

// The banner sits on the view's point and the view takes the banner's size.
TEST_F(AdViewsTest, TheBannerIsCentredOnTheViewAndTheViewTakesItsSize) {
    AdBannerView* view = MakeView<AdBannerView>("Banner");
    const Engine::Vector2 corner = view->GetBannerDPPosition();
    EXPECT_FLOAT_EQ(corner.x, 30.f);   // 540 x 160 / 480 - 150
    EXPECT_FLOAT_EQ(corner.y, 195.f);  // (1920 - 960) x 160 / 480 - 125

    view->ShowAd("MainBanner");
    ASSERT_NE(view->boundInterface(), nullptr);
    EXPECT_TRUE(view->isShowingAd());
    AdInterface& banner = *view->boundInterface();
    EXPECT_EQ(banner.adPosition(), AdPosition::CustomDefine);
    EXPECT_EQ(banner.adCustomGrid(), (std::pair<int, int>{30, 195}));
    EXPECT_EQ(banner.adSize(), AdSize::MediumRectangle);
    const Engine::Vector2 size = dynamic_cast<Engine::RectTransform*>(view->GetTransform())->GetSizeDelta();
    EXPECT_NEAR(size.x, 900.f, 0.5f);  // 300 points at 3 pixels a point
    EXPECT_NEAR(size.y, 750.f, 0.5f);
    EXPECT_EQ(banner.adEventListener(), view);

    view->HideAd();
    EXPECT_FALSE(view->isShowingAd());
}

// A view placed in a screen with its placement preset shows it when enabled, follows its
// point when dynamic, and hides when disabled.
TEST_F(AdViewsTest, APresetViewShowsOnEnableFollowsItsPointAndHidesWhenDisabled) {
    AdBannerView* view = FromTemplate<AdBannerView>(R"({ "name": "Banner", "rect": { "size": [10, 10] },
        "components": [ { "type": "AdBannerView", "m_AdPlacementName": "MainBanner", "m_IsDynamicPosition": true } ] })");
    ASSERT_NE(view, nullptr);
    Engine::GameObject* go = view->GetGameObject();
    go->SetActive(true);
    ASSERT_TRUE(view->isShowingAd()) << "a preset placement binds on its first show";
    AdInterface& banner = *view->boundInterface();
    go->GetTransform()->SetLocalPosition({-300.f, 0.f, 0.f});  // 100 points to the left
    StepFrames(1);
    EXPECT_EQ(banner.adCustomGrid(), (std::pair<int, int>{-70, 195}));
    go->SetActive(false);
    EXPECT_FALSE(view->isShowingAd());
}

// Long screens lower the panel root; the mixed view's y goes down with it and is scaled to
// the screen's width.
TEST_F(AdViewsTest, TheMixedViewCorrectsYForLongScreensAndScalesIt) {
    struct Case {
        int width, height;
        float rootTop;
        int y, expected;
    };
    const Case cases[] = {{1080, 2340, -60.f, 100, 160}, {1080, 1920, 0.f, 100, 100}, {540, 1200, -60.f, 100, 80}};
    AdMixViewView* view = MakeView<AdMixViewView>("Mix");
    auto* root = dynamic_cast<Engine::RectTransform*>(PanelRoot());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Engine::Screen::SetSize(c.width, c.height);
        root->SetOffsetMax({root->GetOffsetMax().x, c.rootTop});
        EXPECT_EQ(view->AppropDifferScreenY(c.y), c.expected);
    }
}

// A mixed show that finds no ad tries again on game time; the first success reports once.
TEST_F(AdViewsTest, AMixedShowRetriesUntilAnAdIsReadyAndReportsTheFirstSuccess) {
    AdMixViewView* view = FromTemplate<AdMixViewView>(R"({ "name": "Mix", "rect": { "size": [10, 10] },
        "components": [ { "type": "AdMixViewView", "m_ObjViewbg": { "ref": "Back" } } ],
        "children": [ { "name": "Back", "rect": { "size": [10, 10] } } ] })");
    ASSERT_NE(view, nullptr);
    Engine::GameObject* back = view->GetGameObject()->FindChild("Back");
    view->GetGameObject()->SetActive(true);
    view->BindAdInterface("LevelMixView");
    ASSERT_NE(view->boundInterface(), nullptr);
    EXPECT_FALSE(back->IsActiveSelf());
    Counter shown;
    EventSystem::S().Register(SDKEventID::OnMixViewViewShowed, OnEvent(&shown, &Counter::On));

    view->ShowAd(0, 100, 6);
    EXPECT_TRUE(back->IsActiveSelf()) << "the background waits for the ad";
    EXPECT_GT(view->retryTimer(), 0);
    EXPECT_EQ(view->boundInterface()->adMixPos(), 6);
    Unit<ScriptedMixHandler>("mix_high").Loaded();
    StepFrames(2);
    Frames(25, 0.1f);  // the first retry, 2 s of game time later
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(view->retryTimer(), -1);
    Frames(50, 0.1f);
    EXPECT_EQ(shown.count, 1);
    view->HideAd();
    EXPECT_FALSE(back->IsActiveSelf());
    EventSystem::S().UnRegister(SDKEventID::OnMixViewViewShowed, OnEvent(&shown, &Counter::On));
}

// The splash counts down 3, 2, 1, 0 and closes at the third tick; its close action runs once.
TEST_F(AdViewsTest, TheSplashCountsDownAndRunsItsCloseActionOnce) {
    int closes = 0;
    auto onClose = std::make_shared<Halvern::Run<>>([&closes] { ++closes; });
    UIMgr::S()->OpenPanel(Fenmark::Game::UIID::SplashPanel, EventParam{Engine::Value(onClose)});
    StepFrames(2);
    auto* splash = dynamic_cast<Fenmark::Game::SplashPanel*>(UIMgr::S()->FindPanel(Fenmark::Game::UIID::SplashPanel));
    ASSERT_NE(splash, nullptr);
    Engine::Text* countdown = splash->GetGameObject()->FindChild("Box/Countdown")->GetComponent<Engine::Text>();
    std::vector<std::string> shown{countdown->GetText()};
    Frames(5, 0.1f);  // sampled half-way between the ticks
    for (int second = 0; second < 3; ++second) {
        Frames(10, 0.1f);
        shown.push_back(countdown->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(UIMgr::S()->FindPanel(Fenmark::Game::UIID::SplashPanel), nullptr);

    // Opened again, closed by its button, then the countdown would end too: one close.
    UIMgr::S()->OpenPanel(Fenmark::Game::UIID::SplashPanel, EventParam{Engine::Value(onClose)});
    StepFrames(2);
    splash = dynamic_cast<Fenmark::Game::SplashPanel*>(UIMgr::S()->FindPanel(Fenmark::Game::UIID::SplashPanel));
    ASSERT_NE(splash, nullptr);
    splash->GetGameObject()->FindChild("Box/Close")->GetComponent<Engine::Button>()->onClick.Invoke();
    Frames(40, 0.1f);
    EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace Halvern::Testing
