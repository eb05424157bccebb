#include "cash/country/CountryMgr.h"
#include "cash/rewards/RichOXMgr.h"
#include "cash/rewards/SmallPaymentCtl.h"
#include "cash/setup/CashSetup.h"
#include "cash/standins/RichOXStandin.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EngineEventID.h"
#include "framework/ui/AbstractPanel.h"
#include "game/core/SDKUI.h"
#include "game/tables/PreloadTableRegistry.h"
#include "guide/game/GuideModule.h"
#include "guide/setup/GuideSetup.h"
#include "services/ads/AdsAnalysisMgr.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/RangersClientMgr.h"
#include "services/config/SDKConfig.h"
#include "services/sdk/AndroidPermissionsManager.h"
#include "services/sdk/InstallReferrerMgr.h"
#include "services/sdk/SDKMgr.h"
#include "services/setup/ServicesSetup.h"
#include "services/standins/FacebookAppEvents.h"
#include "services/standins/GameAnalytics.h"
#include "services/standins/PlatformStandins.h"
#include "services/standins/StandinRecorder.h"
#include "services/standins/TaurusXAdScreen.h"
#include "services/standins/TaurusXAds.h"
#include "services/standins/Tenjin.h"
#include "tests/game/boot/BootFixture.h"

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// The whole game as the app starts it: every layer installed over the boot's hooks.
class GameBootTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        ResetOutsideServices();
        Halvern::InstallReferrerMgr::S().ResetForTest();
        SmallPaymentCtl::S().ResetForTest();
        PreloadTableRegistry::Clear();
        InstallGuideLayer();
        InstallServicesLayer();
        InstallCashLayer();
    }
    void TearDown() override {
        // The service's threads stop before the world goes: an answer still on its way would
        // otherwise be posted to the main-thread queue while that queue is being destroyed.
        RichOXStandin::ResetForTest();
        BootFixture::TearDown();
        ResetOutsideServices();
        PreloadTableRegistry::Clear();
        Halvern::InstallReferrerMgr::S().ResetForTest();
        SmallPaymentCtl::S().ResetForTest();
    }
    static void ResetOutsideServices() {
        RichOXStandin::ResetForTest();
        RichOXMgr::S().ResetForTest();
        CountryMgr::S().ResetForTest();
        Halvern::StandinRecorder::Reset();
        Halvern::FacebookAppEvents::ResetForTest();
        Halvern::GameAnalytics::ResetForTest();
        Halvern::Tenjin::ResetForTest();
        (void)Halvern::RangersClientMgr::ResetInstance();
        Halvern::AndroidPermissionsManager::ResetForTest();
        Halvern::SDKConfig::ResetForTest();
    }
    // The outside calls of one service, without their arguments, in order.
    static std::vector<std::string> CallsOf(const std::string& service) {
        std::vector<std::string> out;
        for (const auto& call : Halvern::StandinRecorder::CallsOf(service)) out.push_back(call.method);
        return out;
    }
};

TEST_F(GameBootTest, ALatePermissionAndAReferrerAnswerFromAPlatformThreadStartTheGameOnceAsACampaignInstall) {
    using Halvern::AnswerTiming;
    // The player answers the permission dialog after a second; the referrer answers on its
    // own thread, non-organic, and then once more, contradicting itself.
    Halvern::InstallPlatformStandins({Halvern::PermissionPluginStandin::Kind::kDenied, {AnswerTiming::kLate, 1.f}},
                                     {{false, true}, {AnswerTiming::kWorkerThread}});
    Boot();
    ASSERT_TRUE(WaitForTables());
    ASSERT_TRUE(RunUntil([] { return GameMgr::Find()->gameplayInitSchedule() == 2; }));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Init[SDKMgr]"));
    EXPECT_TRUE(CountryMgr::S().isInit());
    EXPECT_TRUE(RichOXMgr::S().isInit());
    EXPECT_TRUE(SmallPaymentCtl::S().isInit());
    EXPECT_NE(GameMgr::Find()->GetModule<Halvern::GuideModule>(), nullptr);
    EXPECT_FALSE(IsGameplayStarted()) << "no answer yet: the logo stays";
    EXPECT_FALSE(Halvern::InstallReferrerMgr::S().isInit());
    EXPECT_TRUE(Engine::Preferences::GetString(GameplayMgr::kAttributionPreference).empty());

    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::MainPanel); }));
    EXPECT_TRUE(Halvern::AdsMgr::S().isAdDataInit());
    EXPECT_TRUE(Halvern::InstallReferrerMgr::S().isInit());
    EXPECT_EQ(Engine::Preferences::GetString(GameplayMgr::kAttributionPreference), "non-organic");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "install referer geted => Falsenon-organic"));
    EXPECT_FALSE(Gameplay()->IsOrganic());
    EXPECT_TRUE(SmallPaymentCtl::S().isActive()) << "the ladder shows to a campaign install";
    EXPECT_EQ(std::count(m_Sequence.begin(), m_Sequence.end(), "OnIsControlChanged started=0"), 1);

    // The contradicting second answer is logged; the stored answer and the game stay.
    StepFrames(5);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "AppsFlyerTrackerCallbacks SaveAttr:non-organic   CurrentAttr:organic"));
    EXPECT_EQ(Engine::Preferences::GetString(GameplayMgr::kAttributionPreference), "non-organic");
    EXPECT_FALSE(Gameplay()->IsOrganic());
    EXPECT_EQ(std::count(m_Sequence.begin(), m_Sequence.end(), "OnSceneLoaded started=1"), 1);

    // What the outside services were told, in order.
    EXPECT_EQ(CallsOf("permissions"), (std::vector<std::string>{"RequestPermissionAsync"}));
    EXPECT_EQ(CallsOf("referrer"), (std::vector<std::string>{"initInstallReferer"}));
    EXPECT_EQ(CallsOf("notifications"), (std::vector<std::string>{"Initialize", "RegisterNotificationChannel"}));
    std::vector<std::string> facebook;
    for (const auto& call : Halvern::StandinRecorder::CallsOf("facebook")) facebook.push_back(call.ToString());
    ASSERT_GE(facebook.size(), 3u);
    EXPECT_EQ(facebook[0], "facebook.Init()");
    // The cash-reward sign-in runs beside the referrer's wait, so its country event may come first.
    EXPECT_NE(std::find(facebook.begin(), facebook.end(),
                        "facebook.LogAppEvent(AppsFlyerAttribute, 1, {fb_description=non-organic})"),
              facebook.end());
    const std::vector<Halvern::StandinRecorder::Call> all = Halvern::StandinRecorder::Calls();
    const auto at = [&all](const std::string& line) {
        return std::find_if(all.begin(), all.end(), [&line](const auto& c) { return c.ToString().rfind(line, 0) == 0; }) -
               all.begin();
    };
    EXPECT_LT(at("permissions.RequestPermissionAsync"), at("referrer.initInstallReferer"));
    EXPECT_LT(at("referrer.initInstallReferer"), at("facebook.Init"));
    EXPECT_LT(at("facebook.Init"), at("notifications.RegisterNotificationChannel"));
    EXPECT_LT(at("notifications.RegisterNotificationChannel"), at("facebook.LogAppEvent(AppsFlyerAttribute"));
    EXPECT_TRUE(BootErrors().empty()) << BootErrors().front();
}

TEST_F(GameBootTest, TheNextRunReadsTheStoredAnswerAndTheLadderFollowsIt) {
    Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, "organic");
    ASSERT_TRUE(BootToHome());
    EXPECT_TRUE(Gameplay()->IsOrganic());
    EXPECT_FALSE(SmallPaymentCtl::S().isActive());
    // The manual override turns the ladder on and tells every reader.
    Gameplay()->SetIsControl(false);
    EXPECT_TRUE(SmallPaymentCtl::S().isActive());
    EXPECT_EQ(m_Sequence.back(), "OnIsControlChanged started=1");
}

// The revive popup's ad, as the player meets it: the network's placeholder ad over every
// panel with its countdown, the close once it reaches 0, then the reward and the popup gone.
TEST_F(GameBootTest, TheReviveAdPlaysOnTheNetworksPlaceholderAndRewardsAfterItsClose) {
    using Halvern::TaurusX::TaurusXAdScreen;
    (void)Halvern::AdsMgr::ResetInstance();  // this run's ads: the last test's are gone with its world
    Halvern::AdsAnalysisMgr::ResetForTest();
    Halvern::TaurusX::TaurusXAds::ResetForTest();
    TaurusXAdScreen::Install();
    ASSERT_TRUE(BootToHome());
    ASSERT_TRUE(RunUntil([] { return Halvern::CustomExtensions::IsAdReady("Reward0"); }))
        << "the network's thread fills the rewarded units";
    struct Counter {
        int count = 0;
        void On(int, const Halvern::EventParam&) { ++count; }
    } counter;
    int& rewards = counter.count;
    const Halvern::OnEvent onReward(&counter, &Counter::On);
    Halvern::EventSystem::S().Register(Halvern::EngineEventID::OnRewardAdsSuccess, onReward);

    Halvern::UIMgr::S()->OpenPanel(UIID::RevivePanel);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::RevivePanel); }));
    Halvern::AbstractPanel* revive = Halvern::UIMgr::S()->FindPanel(UIID::RevivePanel);
    Engine::GameObject* button = revive->GetGameObject()->FindChild("Box/Revive");
    ASSERT_NE(button, nullptr);
    button->GetComponent<Engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(RunUntil([] { return TaurusXAdScreen::Current() != nullptr; })) << "the placeholder ad comes up";
    EXPECT_NE(Halvern::UIMgr::S()->FindPanel(SDKUI::AdDisplayer), nullptr) << "the displayer runs the request";
    TaurusXAdScreen* screen = TaurusXAdScreen::Current();
    EXPECT_FALSE(screen->isClosable());
    EXPECT_EQ(screen->secondsLeft(), TaurusXAdScreen::kLeastShowMs / 1000);
    screen->OnClickClose();  // too early: the ad stays
    EXPECT_NE(TaurusXAdScreen::Current(), nullptr);
    StepFrames(2);
    EXPECT_EQ(rewards, 0);

    ASSERT_TRUE(RunUntil([] { return TaurusXAdScreen::Current() && TaurusXAdScreen::Current()->isClosable(); }, 600));
    TaurusXAdScreen::Current()->OnClickClose();
    ASSERT_TRUE(RunUntil([&rewards] { return rewards == 1; }, 300)) << "the reward after the close";
    ASSERT_TRUE(RunUntil([] { return !IsPanelOpen(UIID::RevivePanel); }));
    EXPECT_EQ(Halvern::UIMgr::S()->FindPanel(SDKUI::AdDisplayer), nullptr);
    StepFrames(10);
    EXPECT_EQ(rewards, 1) << "one watched video, one reward";
    Halvern::EventSystem::S().UnRegister(Halvern::EngineEventID::OnRewardAdsSuccess, onReward);
    TaurusXAdScreen::Uninstall();
    (void)Halvern::AdsMgr::ResetInstance();  // the handlers and their network objects go before the network resets
    Halvern::TaurusX::TaurusXAds::ResetForTest();
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
