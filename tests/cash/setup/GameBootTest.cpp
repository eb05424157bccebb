#include "cash/country/CountryMgr.h"
#include "cash/rewards/RichOXMgr.h"
#include "cash/rewards/SmallPaymentCtl.h"
#include "cash/setup/CashSetup.h"
#include "engine/platform/Preferences.h"
#include "game/tables/PreloadTableRegistry.h"
#include "guide/core/GuideModule.h"
#include "guide/setup/GuideSetup.h"
#include "services/ads/AdsMgr.h"
#include "services/sdk/InstallReferrerMgr.h"
#include "services/sdk/SDKMgr.h"
#include "services/setup/ServicesSetup.h"
#include "tests/game/boot/BootFixture.h"

#include <thread>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// The whole game as the app starts it: every layer installed over the boot's hooks.
class GameBootTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        Halvern::InstallReferrerMgr::S().ResetForTest();
        SmallPaymentCtl::S().ResetForTest();
        PreloadTableRegistry::Clear();
        InstallGuideLayer();
        InstallServicesLayer();
        InstallCashLayer();
    }
    void TearDown() override {
        BootFixture::TearDown();
        PreloadTableRegistry::Clear();
        Halvern::InstallReferrerMgr::S().ResetForTest();
        SmallPaymentCtl::S().ResetForTest();
    }
};

TEST_F(GameBootTest, AReferrerAnswerFromAnotherThreadArrivesWholeOnTheMainThreadAndStartsTheGameOnce) {
    Boot();
    ASSERT_TRUE(WaitForTables());
    ASSERT_TRUE(RunUntil([] { return GameMgr::Find()->gameplayInitSchedule() == 2; }));
    StepFrames(10);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Init[SDKMgr]"));
    EXPECT_TRUE(Halvern::AdsMgr::S().isAdDataInit());
    EXPECT_TRUE(CountryMgr::S().isInit());
    EXPECT_TRUE(RichOXMgr::S().isInit());
    EXPECT_TRUE(SmallPaymentCtl::S().isInit());
    EXPECT_NE(GameMgr::Find()->GetModule<Halvern::GuideModule>(), nullptr);
    EXPECT_FALSE(IsGameplayStarted()) << "no answer yet: the logo stays";

    // The platform answers on its own thread; nothing of it is seen before the main thread takes it.
    std::thread platform([] { Halvern::InstallReferrerMgr::S().OnReferrerAnswer(true); });
    platform.join();
    EXPECT_FALSE(Halvern::InstallReferrerMgr::S().isInit());
    EXPECT_TRUE(Engine::Preferences::GetString(GameplayMgr::kAttributionPreference).empty());

    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::MainPanel); }));
    EXPECT_TRUE(Halvern::InstallReferrerMgr::S().isInit());
    EXPECT_TRUE(Halvern::InstallReferrerMgr::S().isNonOrganicUser());
    EXPECT_EQ(Engine::Preferences::GetString(GameplayMgr::kAttributionPreference), "non-organic");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "install referer geted => non-organic"));
    EXPECT_FALSE(Gameplay()->IsOrganic());
    EXPECT_TRUE(SmallPaymentCtl::S().isActive()) << "the ladder shows to a campaign install";
    EXPECT_EQ(std::count(m_Sequence.begin(), m_Sequence.end(), "OnIsControlChanged started=0"), 1);

    // A second answer, from any thread, changes nothing.
    std::thread again([] { Halvern::InstallReferrerMgr::S().OnReferrerAnswer(false); });
    again.join();
    StepFrames(5);
    EXPECT_TRUE(Halvern::InstallReferrerMgr::S().isNonOrganicUser());
    EXPECT_FALSE(Gameplay()->IsOrganic());
    EXPECT_EQ(std::count(m_Sequence.begin(), m_Sequence.end(), "OnSceneLoaded started=1"), 1);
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

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
