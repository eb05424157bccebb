/*
 * Checks how the static panel table turns registered paths into names and load paths, and how it
 * counts cached panels. The bundle mode in force when a record is added decides its form, so the
 * tests set the mode before adding. Other tests cover duplicate ids, unknown names and an empty
 * path prefix.
 */
#include "framework/ui/UIDataTable.h"

#include <gtest/gtest.h>

#include "framework/ui/EngineUI.h"
#include "tests/framework/ui/UIFixture.h"

namespace UITest {
namespace {

using Halvern::UIDataTable;

class UIDataTableTest : public UIFixture {};

struct NameCase {
    const char* registered;
    bool isABMode;
    const char* name;
    const char* shortName;
    const char* fullPath;
};

TEST_F(UIDataTableTest, BundleModeKeepsBareAssetNamesAndBuiltInModeKeepsPaths) {
    // In bundle mode, folders and the .prefab ending are dropped and all three names are equal.
    // Built in, the name keeps its folders and the full path gains the prefix, while the short
    // name is still the last part.
    const NameCase cases[] = {
        {"GamePanel/ReviewPanel/ReviewPanel", true, "ReviewPanel", "ReviewPanel", "ReviewPanel"},
        {"GamePanel/ReviewPanel/ReviewPanel", false, "GamePanel/ReviewPanel/ReviewPanel", "ReviewPanel",
         "Resources/UI/Panels/GamePanel/ReviewPanel/ReviewPanel"},
        {"Common/MsgBoxPanel.prefab", true, "MsgBoxPanel", "MsgBoxPanel", "MsgBoxPanel"},
        {"LogoPanel", false, "LogoPanel", "LogoPanel", "Resources/UI/Panels/LogoPanel"},
    };
    int id = 1;
    for (const NameCase& c : cases) {
        SCOPED_TRACE(std::string(c.registered) + (c.isABMode ? " in bundle mode" : " built in"));
        UIDataTable::SetABMode(c.isABMode);
        UIDataTable::AddPanelData(id, nullptr, c.registered, true, 0);
        const Halvern::UIData* data = UIDataTable::Get(id);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->name(), c.name);
        EXPECT_EQ(data->shortName(), c.shortName);
        EXPECT_EQ(data->fullPath(), c.fullPath);
        // Empties the table between rows, two of which register the same path.
        UIDataTable::ResetForTest();
        ++id;
    }
}

TEST_F(UIDataTableTest, SwitchingBundleModeNeverRewritesEarlierRecords) {
    // Added before the switch, so this record keeps its prefixed path while the next one gets the
    // bare name.
    UIDataTable::AddPanelData(1, nullptr, "LogoPanel/LogoPanel", true, 0);
    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(Halvern::EngineUI::MsgBoxPanel, nullptr, "Common/MsgBoxPanel", true, 1);
    EXPECT_EQ(UIDataTable::Get(1)->fullPath(), "Resources/UI/Panels/LogoPanel/LogoPanel");
    EXPECT_EQ(UIDataTable::Get(Halvern::EngineUI::MsgBoxPanel)->fullPath(), "MsgBoxPanel");
    EXPECT_EQ(UIDataTable::PanelName2UIID("MsgBoxPanel"), 100003);
    EXPECT_EQ(UIDataTable::PanelName2UIID("Nothing"), -1);
}

TEST_F(UIDataTableTest, CacheCountsAddTheShortCacheAndPagesAreNeverCached) {
    UIDataTable::AddPanelData(1, nullptr, "Cached", true, 1);
    UIDataTable::AddPageData(2, nullptr, "Tab");
    Halvern::UIData* panel = UIDataTable::Get(1);
    // The count is the sum of both parts: 1 from the registration and 2 from the short cache make
    // 3. Taking one short cache entry back below leaves 2.
    panel->SetShortCacheCount(2);
    EXPECT_EQ(panel->cacheCount(), 3);
    EXPECT_EQ(UIDataTable::Get(2)->cacheCount(), -1);
    EXPECT_FALSE(UIDataTable::Get(2)->isSingleton());
    Mgr().UnShortCachePanel(1, false);
    Mgr().ShortCachePanel(77);  // unregistered: nothing
    EXPECT_EQ(panel->cacheCount(), 2);
}

TEST_F(UIDataTableTest, ASecondRecordUnderATakenIdIsDroppedWithAWarning) {
    UIDataTable::AddPanelData(5, nullptr, "First", true, 0);
    UIDataTable::AddPanelData(5, nullptr, "Second", false, 3);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Already Add UIData:5"));
    EXPECT_EQ(UIDataTable::Get(5)->name(), "First");
    // The dropped record is absent from the lookup by name as well, and the first one is found
    // under both its keys.
    EXPECT_EQ(UIDataTable::Get("Second"), nullptr);
    EXPECT_EQ(UIDataTable::Get("First"), UIDataTable::Get(5));
    // A null record has to be accepted without a crash.
    UIDataTable::Add(nullptr);
}

TEST_F(UIDataTableTest, WithoutAPrefixABuiltInRecordHasNoPath) {
    Halvern::PanelData::SetPrefixPath({});
    UIDataTable::AddPanelData(1, nullptr, "Nowhere", true, 0);
    // The path is empty, not the bare name, when there is no prefix to put in front of it.
    EXPECT_EQ(UIDataTable::Get(1)->fullPath(), "");
}

}  // namespace
}  // namespace UITest
