/*
 * Covers the ways an SDK configuration comes about: from an asset that is missing, from JSON text
 * handed in by a test and, where FM_BUILD_PACKAGE is defined, from the asset inside a built
 * package. SDKConfig keeps a loaded copy between calls, so each test starts by dropping it.
 */
#include "tests/services/sdk/ServicesFixture.h"

#include "engine/assets/Resources.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/package/ZipArchive.h"

namespace Halvern::Testing {
namespace {

class SDKConfigTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The base fixture drops the configuration only in its TearDown, so a copy left behind by
        // some other test could still answer the first S().
        SDKConfig::ResetForTest();
    }
    void TearDown() override {
        // The package test's provider would otherwise stay in force, and later tests could find an
        // asset that they expect to be missing.
        Engine::Resources::SetProvider(nullptr);
        ServicesFixture::TearDown();
    }
};

TEST_F(SDKConfigTest, AMissingAssetIsLoggedAtEveryAccessAndGivesNoConfiguration) {
    EXPECT_EQ(SDKConfig::S(), nullptr);
    // A failed load is not remembered: the second call looks for the asset again and logs again,
    // hence the two lines counted below.
    EXPECT_EQ(SDKConfig::S(), nullptr);
    int lines = 0;
    for (const Engine::LogLine& line : Log().Lines()) {
        lines += line.kind == Engine::LogKind::kError && line.text == "Not Find SDK Config, Will Use Default App Config.";
    }
    EXPECT_EQ(lines, 2);
}

TEST_F(SDKConfigTest, ReadersShareOneCopyAndSeeEachOthersChanges) {
    ASSERT_NE(SDKConfig::SetForTest(R"({ "richOXConfig": { "isEnable": true, "strategyId": 3 } })"), nullptr);
    SDKConfig* first = SDKConfig::S();
    // The write goes straight into the shared object, so the next S() has to give the same address
    // and 12 in place of the parsed 3.
    first->richOXConfig.strategyId = 12;
    EXPECT_EQ(SDKConfig::S(), first);
    EXPECT_EQ(SDKConfig::S()->richOXConfig.strategyId, 12);
    // Blocks the text leaves out keep their defaults.
    EXPECT_TRUE(first->dataAnalysisConfig.embedsdkConfig.enableAF);
    EXPECT_EQ(first->adsConfig.rewardedVideoAdCoolingTime, 30);
    EXPECT_EQ(first->richOXConfig.roxChatConfig.interval, 10);
    EXPECT_EQ(first->dataAnalysisConfig.rangersConfig.adapterClassName(), "Halvern.RangersAdapter");
}

#ifdef FM_BUILD_PACKAGE
TEST_F(SDKConfigTest, TheShippedAssetHasEveryBlockAndNamesAdaptersTheHubKnowsOrSwitchesThemOff) {
    auto archive = Engine::ZipArchive::Open(FM_BUILD_PACKAGE);
    ASSERT_TRUE(archive);
    // The provider takes over the archive and has to be in place before the first S(), because
    // that call does the loading.
    Engine::Resources::SetProvider(std::make_shared<Engine::PackageResourceProvider>(std::move(archive)));
    const SDKConfig* config = SDKConfig::S();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->bundleID(), "com.fenmark.blockheroes");
    const DataAnalysisConfig& d = config->dataAnalysisConfig;
    EXPECT_TRUE(d.isEnable);
    for (const SDKAdapterConfig* block : std::initializer_list<const SDKAdapterConfig*>{
             &d.appsflyerConfig, &d.facebookConfig, &d.firebaseConfig, &d.talkingDataConfig, &d.tenjinConfig,
             &d.ttEvtConfig, &d.rangersConfig, &d.embedsdkConfig, &d.gaConfig}) {
        SCOPED_TRACE(block->adapterClassName());
        // rfind from position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(block->adapterClassName().rfind("Halvern.", 0), 0u);
        // The embedded SDK's adapter comes with its own module, which the services layer
        // registers (checked with that adapter); every other one the hub knows itself.
        if (block->isEnable && block != &d.embedsdkConfig) {
            EXPECT_TRUE(DataAnalysisMgr::HasAdapterCreator(block->adapterClassName()));
        }
    }
    EXPECT_EQ(d.tenjinConfig.apiKey.size(), 32u);
    EXPECT_FALSE(d.rangersConfig.appId.empty());
    EXPECT_EQ(config->adsConfig.taurusXAdAdsConfig.adapterClassName(), "Halvern.TaurusXAdsAdapter");
    EXPECT_TRUE(config->socialConfig.isEnable);
    EXPECT_TRUE(config->richOXConfig.isEnable);
    // A field of the wrong type would leave a warning while the asset is read, so a count of zero
    // also speaks for the fields that are not compared here.
    EXPECT_EQ(Log().Count(Engine::LogKind::kWarning), 0) << "every field of the asset has its record's type";
}
#endif

}  // namespace
}  // namespace Halvern::Testing
