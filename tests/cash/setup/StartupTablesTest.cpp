/*
 * Drives the start-up table read from end to end: the guide, services and cash layers are
 * installed over an emptied registry, the table module is added to an actor, and FinishBatches
 * carries the read through to the point where the tables are live. The same path is run twice,
 * first over the test fixture's tables with exact row counts, then over the shipped data folder
 * with lower bounds and a clean log. The registry, the preload list, the resource provider and the
 * configuration are process-wide, so each fixture puts back what it changed.
 */
#include "cash/setup/CashSetup.h"

#include "cash/tables/TDCashoutTable.h"
#include "cash/tables/TDStrategyTable.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "framework/core/AbstractActor.h"
#include "framework/data/AppConfig.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/data/TDConstTable.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/data/TableConfig.h"
#include "game/core/GameEnums.h"
#include "game/tables/PreloadTableRegistry.h"
#include "game/tables/TDDataDefineConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDLevelConfigTable.h"
#include "game/tables/TDMonsterConfigTable.h"
#include "game/tables/TableModule.h"
#include "guide/setup/GuideSetup.h"
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/ads/TDAdNativeViewTable.h"
#include "services/ads/TDAdPlacementTable.h"
#include "services/setup/ServicesSetup.h"
#include "services/social/TDSocialAdapterTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace Fenmark::Game::Testing {
namespace {

// The game's table module, noting the thread its finish step runs on.
class ObservedTableModule : public TableModule {
public:
    // A default-constructed id stands for no thread, so the comparison in the test also fails if
    // the finish step never ran.
    std::thread::id m_FinishThread;

protected:
    void OnTableLoadFinish() override {
        TableModule::OnTableLoadFinish();
        m_FinishThread = std::this_thread::get_id();
    }
};

class StartupTablesTest : public GameTableTest {
protected:
    void SetUp() override {
        GameTableTest::SetUp();
        // The registry is static and may hold entries from an earlier test; emptying it before the
        // three installs keeps the table count from depending on test order.
        PreloadTableRegistry::Clear();
        InstallGuideLayer();
        InstallServicesLayer();
        InstallCashLayer();
    }
    void TearDown() override {
        PreloadTableRegistry::Clear();
        Halvern::TableConfig::preLoadTableArray().clear();
        GameTableTest::TearDown();
    }
};

TEST_F(StartupTablesTest, AllFortyTwoTablesReadOnTheWorkerAndGoLiveOnTheMainThread) {
    auto* actor = Engine::GameObject::Create("[GameMgr]")->AddComponent<Halvern::AbstractActor>();
    auto* module = actor->AddCom<ObservedTableModule>();
    ASSERT_NE(module, nullptr);
    // The list is complete as soon as the module has been added, while the read itself is still
    // unfinished, as the next check shows.
    ASSERT_EQ(static_cast<int>(Halvern::TableConfig::preLoadTableArray().size()), TableModule::kPreloadTableCount);
    EXPECT_FALSE(module->isTableLoadFinish());
    FinishBatches();  // the worker reads all 42; the frame after it puts them live
    ASSERT_TRUE(module->isTableLoadFinish());
    EXPECT_EQ(module->m_FinishThread, std::this_thread::get_id());
    const Halvern::TableReadReport& report = module->lastReadReport();
    EXPECT_EQ(report.tableCount, 42);
    // A failing table is reported by name and the loop goes on, so one run shows all the tables
    // that could not be read.
    for (const Halvern::TableReadFailure& failure : report.failures) ADD_FAILURE() << failure.tableName;
    // The tables of every layer are live.
    EXPECT_EQ(Halvern::TDGuideTable::count(), 2);
    EXPECT_EQ(Halvern::TDGuideStepTable::count(), 3);
    EXPECT_EQ(Halvern::TDSocialAdapterTable::count(), 3);
    EXPECT_EQ(Halvern::TDAdConfigTable::count(), 3);
    EXPECT_EQ(Halvern::TDAdPlacementTable::count(), 2);
    EXPECT_EQ(Halvern::TDAdNativeViewTable::count(), 2);
    EXPECT_EQ(TDStrategyTable::count(), 3);
    EXPECT_EQ(TDCashoutTable::count(), 2);  // the fixture's two unpaired tiers are skipped
    EXPECT_EQ(TDFriendConfigTable::count(), 4);
    EXPECT_FLOAT_EQ(TDDataDefineConfigTable::GetValue("Star_HP_3"), 0.8f);
    EXPECT_EQ(Halvern::TDLanguageTable::Get("common_ok"), "OK");
    EXPECT_EQ(Halvern::TDConstTable::QueryString(ConstType::SOUND_MAINBGM, ""), "main_bgm");
    // Nothing looked a table up before the read was live (the tables' own hooks included).
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kInfo, "a look-up before the start-up tables were live"));
}

// The same start-up read over the tables and configuration assets the game ships.
class ShippedStartupTablesTest : public StartupTablesTest {
protected:
    // The old provider is saved before it is replaced, and Forget comes last so that nothing
    // cached during the base set-up hides the shipped assets.
    void SetUp() override {
        StartupTablesTest::SetUp();
        m_SavedProvider = Engine::Resources::GetProvider();
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(Shipped("Resources")));
        Forget();
    }
    // Caches are dropped before the old provider returns, so the next test does not see shipped
    // configuration.
    void TearDown() override {
        Forget();
        Engine::Resources::SetProvider(m_SavedProvider);
        StartupTablesTest::TearDown();
    }
    std::string TableFolder() const override { return Shipped("assets"); }

    static std::string Shipped(const char* folder) {
        // The path starts from this source file: tests/cash/setup/../../../data/assets normalises
        // to data/assets. Moving the file to another depth means changing the number of parent
        // steps.
        return (std::filesystem::path(__FILE__).parent_path() / "../../../data" / folder).lexically_normal().string();
    }
    // Both the cached resources and the two configuration objects built from them have to go;
    // clearing one alone could leave old values in use.
    static void Forget() {
        Engine::Resources::ClearCache();
        Halvern::AppConfig::Reset();
        Halvern::ProjectPathConfig::Reset();
    }

    std::shared_ptr<Engine::ResourceProvider> m_SavedProvider;
};

TEST_F(ShippedStartupTablesTest, TheShippedTablesAllReadWithoutALineOfComplaint) {
    // Lines logged by the set-up are discarded, because the loop below judges the whole log.
    Log().Clear();
    auto* actor = Engine::GameObject::Create("[GameMgr]")->AddComponent<Halvern::AbstractActor>();
    auto* module = actor->AddCom<TableModule>();
    ASSERT_NE(module, nullptr);
    FinishBatches();
    ASSERT_TRUE(module->isTableLoadFinish());
    const Halvern::TableReadReport& report = module->lastReadReport();
    EXPECT_EQ(report.tableCount, TableModule::kPreloadTableCount);
    for (const Halvern::TableReadFailure& failure : report.failures) ADD_FAILURE() << failure.tableName;
    // Warnings count as failures here just as errors do, and the offending text is printed.
    for (const Engine::LogLine& line : Log().Lines()) EXPECT_EQ(line.kind, Engine::LogKind::kInfo) << line.text;
    // A first complete game: hero 1 every save owns among fifteen, thirty monsters, three
    // chapters of fifteen levels and the story level, the constants' button sound, texts.
    EXPECT_NE(TDFriendConfigTable::Find(1), nullptr);
    EXPECT_GE(TDFriendConfigTable::count(), 15);
    EXPECT_GE(TDMonsterConfigTable::count(), 30);
    // The first six numbers are the two ends of each fifteen-level chapter: 1 to 15, 16 to 30 and
    // 31 to 45.
    for (int level : {1, 15, 16, 30, 31, 45, 2000001}) EXPECT_NE(TDLevelConfigTable::Find(level), nullptr) << level;
    EXPECT_EQ(Halvern::TDConstTable::QueryString(ConstType::SOUND_DEFAULT_BUTTON, ""), "btn_click");
    EXPECT_EQ(Halvern::TDLanguageTable::Get("common_ok"), "OK");
}

}  // namespace
}  // namespace Fenmark::Game::Testing
