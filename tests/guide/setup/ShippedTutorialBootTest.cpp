#include "framework/data/DataRecord.h"
#include "framework/data/FileMgr.h"
#include "game/core/UIID.h"
#include "guide/core/GuideMgr.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/tables/GameTableTest.h"
#include "tests/guide/setup/GuideBootFixture.h"

#include <filesystem>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

namespace fs = std::filesystem;

// The game booted with the shipped tutorial: the guide tables of data/ are found before the
// game's fixture tables (which give the rest of the game's rows).
class ShippedTutorialBootTest : public GuideBootFixture {
protected:
    void SetUp() override {
        GuideBootFixture::SetUp();
        const fs::path shipped = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "data" / "assets" / "config";
        const fs::path config = fs::path(m_Tables.Path()) / "config";
        fs::create_directories(config);
        for (const char* table : {"guide.txt", "guide_step.txt"}) fs::copy_file(shipped / table, config / table);
        (void)Halvern::FileMgr::ResetInstance();
        Halvern::FileMgr::S().AddSearchPath(m_Tables.Path());
        Halvern::FileMgr::S().AddSearchPath(GameFixtureFolder());
    }

    // Runs for a while after the home screen is up; true once the intro story has opened.
    bool StoryOpensOverHome() {
        return RunUntil([] { return IsPanelOpen(UIID::StoryPanel); }, 240);
    }

    PlatformTest::TempFolder m_Tables;
};

TEST_F(ShippedTutorialBootTest, AFreshInstallOpensTheIntroStoryOverTheHomeScreen) {
    ASSERT_TRUE(BootOrganicToHome());
    ASSERT_TRUE(StoryOpensOverHome());
    EXPECT_TRUE(IsPanelOpen(UIID::MainPanel));
    EXPECT_FALSE(Halvern::GuideMgr::IsGuideFinish(1));
    const std::vector<std::string> lines = InfoLines({"#Guide Start:", "#GuideStep Start:", "#GuideStep Finish:"});
    const std::vector<std::string> expected = {"#Guide Start:1", "#GuideStep Start:101", "#GuideStep Finish:101"};
    EXPECT_EQ(lines, expected);
    // The later guides wait for the first.
    ASSERT_NE(Halvern::GuideMgr::Live(), nullptr);
    EXPECT_EQ(Halvern::GuideMgr::Live()->unTrackingGuideIDs().size(), 3u);
}

TEST_F(ShippedTutorialBootTest, APlayerWhoWonTheFirstBattleResumesPastTheStory) {
    // The record a restart after the first battle's result panel finds.
    Halvern::DataRecord::S().SetInt(Halvern::GuideMgr::GetLastKeyStepKey(1), 105);
    ASSERT_TRUE(BootOrganicToHome());
    EXPECT_FALSE(StoryOpensOverHome());
    EXPECT_FALSE(Halvern::GuideMgr::IsGuideFinish(1));
    EXPECT_EQ(Halvern::GuideMgr::GetGuideLastStep(1), 105);
    for (const std::string& line : InfoLines({"#GuideStep Start:"})) EXPECT_NE(line, "#GuideStep Start:101");
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
