/*
 * Loads small app tables and reads them back as one ConfigHandler for each listed app. A row with
 * a bare id such as app1 lists an app, and rows such as app1.version hold its fields, looked up
 * when the handler is asked. Which apps count as the others depends on the application identifier,
 * and the name depends on the current language, so SetUp fixes both.
 */
#include "framework/data/TDAppConfigTable.h"

#include "engine/platform/Application.h"
#include "framework/core/I18Mgr.h"
#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

namespace Halvern::TableTesting {
namespace {

using Engine::LogKind;

class TDAppConfigTableTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        Engine::Application::SetIdentifier("app1");
        I18Mgr::S().SetLang("pt");
    }
    void TearDown() override {
        TDAppConfigTable::Reset();
        TableTest::TearDown();
    }
    // Reset follows Parse so that handler lists made from an earlier table are not used with the
    // new rows; the rows themselves stay. A failed assertion here returns from Load, not from the
    // calling test.
    static void Load(std::string_view body) {
        const TableBytes bytes = Bytes("Apps\t\nstring\tstring\nId\tValue\n" + std::string(body));
        ASSERT_TRUE(TDAppConfigTable::Parse(&bytes));
        TDAppConfigTable::Reset();
    }
    int WarningCount() { return Log().Count(LogKind::kWarning); }
};

TEST_F(TDAppConfigTableTest, AppsAreListedInFileOrderAndReadThroughTheirEntries) {
    Load("app1\tAndroid\n"
         "app1.version\t1.2\n"
         "app1.name\tFirst\n"
         "app2\tUniversal\n"
         "app2.name_pt\tSegundo\n"
         "app2.download_android\thttps://example.invalid/app2\n"
         "app3.version\t9\n");
    // The table has a version row for app3 but no bare app3 row, so app3 is not listed.
    const std::vector<TDAppConfigTable::ConfigHandler>& apps = TDAppConfigTable::GetConfigHandlerList();
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0].identifier(), "app1");
    EXPECT_EQ(apps[1].identifier(), "app2");

    const TDAppConfigTable::ConfigHandler* app1 = TDAppConfigTable::GetConfigHandler("app1");
    ASSERT_NE(app1, nullptr);
    Log().Clear();
    EXPECT_EQ(app1->version(), "1.2");
    EXPECT_EQ(WarningCount(), 0);
    EXPECT_EQ(app1->icon(), "");
    EXPECT_EQ(WarningCount(), 1);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "Can't find key app1.icon in TDAppConfig"));
    // No localised name: one warning, then the plain entry.
    Log().Clear();
    EXPECT_EQ(app1->name(), "First");
    EXPECT_EQ(WarningCount(), 1);
    // With pt as the language the app2.name_pt row answers; app2 has no plain name row to fall
    // back on.
    EXPECT_EQ(TDAppConfigTable::GetConfigHandler("app2")->name(), "Segundo");
    EXPECT_EQ(TDAppConfigTable::GetConfigHandler("app2")->download_url(), "https://example.invalid/app2");
    EXPECT_EQ(TDAppConfigTable::GetConfigHandler("app3"), nullptr);

    // The other apps: everything but the running one.
    const std::vector<TDAppConfigTable::ConfigHandler>& others = TDAppConfigTable::GetExtensionConfigList();
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].identifier(), "app2");
    // A single candidate makes the random pick predictable.
    EXPECT_EQ(TDAppConfigTable::GetRandomExtensionConfig()->identifier(), "app2");
}

TEST_F(TDAppConfigTableTest, NoOtherAppGivesNoRandomOne) {
    Load("app1\tAndroid\n"
         "app1.version\t1.2\n");
    EXPECT_TRUE(TDAppConfigTable::GetExtensionConfigList().empty());
    EXPECT_EQ(TDAppConfigTable::GetRandomExtensionConfig(), nullptr);
}

}  // namespace
}  // namespace Halvern::TableTesting
