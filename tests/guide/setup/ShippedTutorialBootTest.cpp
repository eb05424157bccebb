/*
 * Boots the game over the shipped guide tables and checks how the tutorial opens, resumes and is
 * finished from the cheat panel. The fixture lays the two guide files in a temporary folder
 * searched ahead of the game's fixture tables, so this has to happen before the boot reads any
 * table. The tests then read the outcome from open panels, the guide manager, the info log and the
 * key-value record. A test that needs a particular record installs or fills it before booting.
 */
#include "engine/platform/Preferences.h"
#include "framework/data/DataRecord.h"
#include "framework/data/DataRecord_Default.h"
#include "framework/data/FileMgr.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/ToolsPanel.h"
#include "game/core/DeveloperSwitch.h"
#include "game/core/UIID.h"
#include "guide/core/GuideMgr.h"
#include "guide/tables/TDGuideTable.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/tables/GameTableTest.h"
#include "tests/guide/setup/GuideBootFixture.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

namespace fs = std::filesystem;

// The game booted with the shipped tutorial: the guide tables of data/ are found before the
// game's fixture tables (which give the rest of the game's rows).
class ShippedTutorialBootTest : public GuideBootFixture {
protected:
    // The base fixture goes first, since the search paths are rebuilt here after it. The files lie
    // under "config" in the temporary folder because the tables are looked up by that relative
    // path in each search folder.
    void SetUp() override {
        GuideBootFixture::SetUp();
        // Four parents climb from this source file to the project's root: setup, guide, tests,
        // then the root that holds data.
        const fs::path shipped = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "data" / "assets" / "config";
        const fs::path config = fs::path(m_Tables.Path()) / "config";
        fs::create_directories(config);
        // copy_file throws when its source is missing or its target exists, so a renamed table
        // fails the set-up instead of quietly leaving the fixture's rows in use.
        for (const char* table : {"guide.txt", "guide_step.txt"}) fs::copy_file(shipped / table, config / table);
        (void)Halvern::FileMgr::ResetInstance();
        // The order matters: the first folder added wins for the two guide files, and the second
        // supplies the others.
        Halvern::FileMgr::S().AddSearchPath(m_Tables.Path());
        Halvern::FileMgr::S().AddSearchPath(GameFixtureFolder());
    }
    void TearDown() override {
        // Takes back the override set by the cheat panel test, so that it does not reach the next
        // test; for the others it changes nothing.
        DeveloperSwitch::SetForTest(std::nullopt);
        GuideBootFixture::TearDown();
    }

    // Runs for a while after the home screen is up; true once the intro story has opened.
    bool StoryOpensOverHome() {
        return RunUntil([] { return IsPanelOpen(UIID::StoryPanel); }, 240);
    }

    // Lives as long as the test, since the search path points into it.
    PlatformTest::TempFolder m_Tables;
};

TEST_F(ShippedTutorialBootTest, AFreshInstallOpensTheIntroStoryOverTheHomeScreen) {
    ASSERT_TRUE(BootOrganicToHome());
    ASSERT_TRUE(StoryOpensOverHome());
    EXPECT_TRUE(IsPanelOpen(UIID::MainPanel));
    EXPECT_FALSE(Halvern::GuideMgr::IsGuideFinish(1));
    // The lines come in the order logged, so this also proves that step 101 has finished by the
    // time the story is open, and that no further step has started.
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
    // The step is recorded before the boot, because the guide manager takes its resume point from
    // the record when it starts.
    ASSERT_TRUE(BootOrganicToHome());
    // A false here means that 240 frames passed without the story, so the log read below covers
    // that time too.
    EXPECT_FALSE(StoryOpensOverHome());
    EXPECT_FALSE(Halvern::GuideMgr::IsGuideFinish(1));
    EXPECT_EQ(Halvern::GuideMgr::GetGuideLastStep(1), 105);
    for (const std::string& line : InfoLines({"#GuideStep Start:"})) EXPECT_NE(line, "#GuideStep Start:101");
}

// The key-value record noting, at each save, the guides flagged finished since the save before.
class GuideSavesRecord : public Halvern::DataRecord_Default {
public:
    // insert().second is true only the first time an id is seen, so each guide appears in one save
    // at most. With guides 1 and 2 flagged one by one, each before its own save, saves becomes
    // {{1}, {2}}; a save that finds nothing new adds an empty list.
    void Save() override {
        std::vector<int> flagged;
        for (const Halvern::TDGuide& row : Halvern::TDGuideTable::dataList()) {
            if (GetBool(Halvern::GuideMgr::GetGuideKey(row.Id()), false) && m_Flagged.insert(row.Id()).second) {
                flagged.push_back(row.Id());
            }
        }
        saves.push_back(flagged);
        DataRecord_Default::Save();
    }
    std::vector<std::vector<int>> saves;

private:
    // Outlives a clearing of saves, so guides noted earlier are not reported again.
    std::set<int> m_Flagged;
};

TEST_F(ShippedTutorialBootTest, TheCheatPanelFinishesEveryGuideSavingTheRecordOncePerRow) {
    // The raw pointer stays usable after the move because the record instance now owns the object;
    // it must not be used once another instance is set.
    auto owned = std::make_unique<GuideSavesRecord>();
    GuideSavesRecord* record = owned.get();
    record->Init();
    Halvern::DataRecord::SetInstance(std::move(owned));
    DeveloperSwitch::SetForTest(true);
    ASSERT_TRUE(BootOrganicToHome());
    ASSERT_TRUE(StoryOpensOverHome()) << "the tutorial runs";
    Halvern::UIMgr::S()->OpenTopPanel(UIID::ToolsPanel);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::ToolsPanel); }, 60));
    auto* tools = dynamic_cast<ToolsPanel*>(FindPanel(UIID::ToolsPanel));
    ASSERT_NE(tools, nullptr);
    const auto& cells = tools->cells();
    // Looked up by kind, so the test does not depend on where the cell stands in the panel; its
    // index is worked out from the iterator for Act below.
    const auto guideCell = std::find_if(cells.begin(), cells.end(),
                                        [](const ToolsPanel::Cell& cell) { return cell.kind == ToolsPanel::CellKind::kFinishGuides; });
    ASSERT_NE(guideCell, cells.end());

    const auto& rows = Halvern::TDGuideTable::dataList();
    ASSERT_GT(rows.size(), 1u);
    std::vector<std::vector<int>> expected;
    for (const Halvern::TDGuide& row : rows) {
        // A guide already finished would be missing from the saves to come, so each must start
        // unfinished. The expected list has one single-id save per row.
        ASSERT_FALSE(Halvern::GuideMgr::IsGuideFinish(row.Id())) << row.Id();
        expected.push_back({row.Id()});
    }
    // Drops the saves made during the boot and the story, leaving only those that Act causes.
    record->saves.clear();
    tools->Act(static_cast<std::size_t>(guideCell - cells.begin()));
    // Flagging all rows and saving once would give a single list with every id, and an extra save
    // would add an empty one; both fail here.
    EXPECT_EQ(record->saves, expected) << "each row flagged, then the record saved, in table order";
    // Read from the preferences rather than from the record in memory, to prove that the flags
    // were written out.
    const std::string stored = Engine::Preferences::GetString(std::string(Halvern::DataRecord_Default::kPrefsKey), "");
    for (const Halvern::TDGuide& row : rows) {
        SCOPED_TRACE(row.Id());
        EXPECT_TRUE(Halvern::GuideMgr::IsGuideFinish(row.Id()));
        // The bar before the key and the colon after it pin the whole key, so a longer key that
        // contains this one does not match.
        EXPECT_NE(stored.find("|" + Halvern::GuideMgr::GetGuideKey(row.Id()) + ":1"), std::string::npos) << stored;
    }
    EXPECT_TRUE(RunUntil([] { return FloatMessageShows("完成全部引导，需要【重新加载游戏】"); }, 60));
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
