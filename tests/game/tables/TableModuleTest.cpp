#include "game/tables/TableModule.h"

#include "framework/core/AbstractActor.h"
#include "framework/core/EventSystem.h"
#include "framework/data/TDConstTable.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/data/TableConfig.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/tables/PreloadTableRegistry.h"
#include "game/tables/TDLevelConfigTable.h"
#include "game/tables/TDMonsterConfigTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;
using Slot = PreloadTableRegistry::Slot;

// Stand-ins for the tables the guide, service and cash layers install: each reads its
// fixture file by the real table's name.
template <int N>
struct StandInName;
#define FM_STAND_IN(N, name)                                   \
    template <>                                                \
    struct StandInName<N> {                                    \
        static constexpr std::string_view kName = name;        \
    };
FM_STAND_IN(0, "guide")
FM_STAND_IN(1, "guide_step")
FM_STAND_IN(2, "social_adapter")
FM_STAND_IN(3, "ad_config")
FM_STAND_IN(4, "ad_placement")
FM_STAND_IN(5, "ad_native_view")
FM_STAND_IN(6, "strategy")
FM_STAND_IN(7, "cashout")
#undef FM_STAND_IN

template <int N>
using StandInTable = Halvern::TableTesting::FxTable<StandInName<N>>;

template <int... N>
void InstallStandIns(std::integer_sequence<int, N...>) {
    (PreloadTableRegistry::Install(static_cast<Slot>(N), [] { return StandInTable<N>::metaData(); }), ...);
}

const std::vector<std::string> kStartUpOrder = {
    "const", "language", "guide", "guide_step", "social_adapter", "ad_config", "ad_placement", "ad_native_view",
    "app_config", "remote_config", "purchase", "PurchaseRewardConfig", "ModelConfig", "LevelConfig", "bullet",
    "MonsterConfig", "FriendConfig", "SkillConfig", "animation", "PlayerConfig", "SceneBGConfig", "EffectConfig",
    "SignInConfig", "SignInTimesConfig", "TurntableConfig", "TurntableTimesConfig", "TaskConfig", "PropConfig",
    "MenuConfig", "AchievementMainConfig", "AchievementStageConfig", "AchievementConfig", "StoneFriendConfig",
    "StoneRewardConfig", "StoneShopConfig", "DungeonConfig", "StarBoxConfig", "DataDefineConfig", "HomelandConfig",
    "BuffIcon", "strategy", "cashout"};

std::vector<std::string> Names(const std::vector<Halvern::TDTableMetaData>& tables) {
    std::vector<std::string> names;
    for (const Halvern::TDTableMetaData& table : tables) names.push_back(table.tableName);
    return names;
}

class TableModuleTest : public GameTableTest {
protected:
    void SetUp() override {
        GameTableTest::SetUp();
        // The registry is static, so it is emptied first; a slot filled by another test would
        // otherwise mix with these.
        PreloadTableRegistry::Clear();
        InstallStandIns(std::make_integer_sequence<int, 8>{});
        m_Actor = Engine::GameObject::Create("[GameMgr]")->AddComponent<Halvern::AbstractActor>();
    }
    // Undoes what tests share, the slots and the preload list, before the base fixture's own
    // teardown.
    void TearDown() override {
        PreloadTableRegistry::Clear();
        Halvern::TableConfig::preLoadTableArray().clear();
        GameTableTest::TearDown();
    }

    // A plain pointer that owns nothing: the actor is a component of the game object made in
    // SetUp.
    Halvern::AbstractActor* m_Actor = nullptr;
};

TEST_F(TableModuleTest, TheStartUpListHoldsTheFortyTwoTablesInTheirOrder) {
    const std::vector<Halvern::TDTableMetaData> list = TableModule::BuildPreloadList();
    EXPECT_EQ(Names(list), kStartUpOrder);
    EXPECT_EQ(static_cast<int>(list.size()), TableModule::kPreloadTableCount);
    // A table with an empty parse function could stand in the list but could not be read.
    for (const Halvern::TDTableMetaData& table : list) EXPECT_FALSE(table.onParse.IsEmpty()) << table.tableName;
}

TEST_F(TableModuleTest, ASlotNoLayerFilledIsLeftOutWithAnError) {
    PreloadTableRegistry::Clear();
    Log().Clear();
    // 42 tables less the 8 empty slots leave 34: an empty slot costs its own table and not the
    // whole list.
    EXPECT_EQ(TableModule::BuildPreloadList().size(), 34u);
    int missing = 0;
    for (const Engine::LogLine& line : Log().Lines()) {
        // The start of the line is enough for a match, so each slot is counted whatever its name.
        if (line.kind == LogKind::kError && line.text.starts_with("TableModule: no table is installed for ")) ++missing;
    }
    EXPECT_EQ(missing, 8);
    EXPECT_TRUE(HasError("TableModule: no table is installed for GuideStep; the layer that owns it was not installed"));
    EXPECT_TRUE(HasError("TableModule: no table is installed for Cashout"));
}

TEST_F(TableModuleTest, TheModuleReadsEveryTableOnTheWorkerAndFinishesOnTheMainThread) {
    auto* module = m_Actor->AddCom<TableModule>();
    ASSERT_NE(module, nullptr);
    // Right after AddCom the list is already set but the flag is still false; the read is
    // completed in FinishBatches.
    EXPECT_FALSE(module->isTableLoadFinish());
    EXPECT_EQ(Names(Halvern::TableConfig::preLoadTableArray()), kStartUpOrder);
    EXPECT_TRUE(Halvern::TableConfig::delayLoadTableArray().empty());
    FinishBatches();
    ASSERT_TRUE(module->isTableLoadFinish());
    const Halvern::TableReadReport& report = module->lastReadReport();
    EXPECT_EQ(report.tableCount, 42);
    EXPECT_FALSE(report.HasFailures());
    // The constant table's slots were built in the finish step.
    EXPECT_EQ(Halvern::TDConstTable::QueryString(ConstType::SOUND_DEFAULT_BUTTON, ""), "btn_click");
    EXPECT_EQ(Halvern::TDConstTable::QueryString(ConstType::SOUND_CANCEL, "none"), "none");
    EXPECT_EQ(TDLevelConfigTable::count(), 5);
    EXPECT_EQ(StandInTable<7>::count(), 4);  // the cash-out stand-in read "cashout"
}

TEST_F(TableModuleTest, AFailedTableIsReportedByItsFileAndTheReadStillFinishes) {
    // With no live rows, the failed read keeps what it had parsed, and the count of 1 at the end
    // relies on that.
    Halvern::TableTesting::ClearTable<TDMonsterConfigTable>();  // nothing live yet, as at start-up
    // Row 2 stops after two of its three cells, which makes the parse error; row 1 is whole. The
    // file has to be written before the module is added, because that starts the read.
    WriteTable("MonsterConfig", "Monsters\t\t\nint\tstring\tint\nID\tMonsterName\tHp\n1\tSlime\t10\n2\tShort\n");
    PreloadTableRegistry::Install(Slot::Cashout, [] {
        return Halvern::TDTableMetaData(Halvern::DTableOnParse(&StandInTable<7>::ParseNew), "cashout_nowhere");
    });
    auto* module = m_Actor->AddCom<TableModule>();
    FinishBatches();
    ASSERT_TRUE(module->isTableLoadFinish());
    const Halvern::TableReadReport& report = module->lastReadReport();
    // One failure of each kind is expected. ASSERT ends the test on any other number, before the
    // results of Find are dereferenced.
    ASSERT_EQ(report.failures.size(), 2u);
    EXPECT_TRUE(report.HasFailed("MonsterConfig"));
    EXPECT_EQ(report.Find("MonsterConfig")->filePath, "config/MonsterConfig.txt");
    EXPECT_EQ(report.Find("MonsterConfig")->kind, Halvern::TableReadFailure::Kind::kParseError);
    EXPECT_EQ(report.Find("cashout_nowhere")->kind, Halvern::TableReadFailure::Kind::kFileMissing);
    EXPECT_TRUE(HasWarning("Table MonsterConfig failed to read (config/MonsterConfig.txt)"));
    EXPECT_TRUE(HasError("Parse table error TDMonsterConfig"));
    // The rows before the broken line are kept (nothing was live yet); the other tables read whole.
    EXPECT_EQ(TDMonsterConfigTable::count(), 1);
    EXPECT_EQ(TDLevelConfigTable::count(), 5);
}

TEST_F(TableModuleTest, SwitchingTheLanguageReadsThatLanguagesTableAndTellsTheGame) {
    auto* module = m_Actor->AddCom<TableModule>();
    // The start-up read has to be over first, so that the flag turning false below is the work of
    // the switch.
    FinishBatches();
    int switched = 0;
    // The listener refers to the local counter, so it must be unregistered before the test
    // returns. The checks in between are EXPECT, which carry on after a failure and so still reach
    // UnRegister.
    Halvern::OnEvent listener([&](int, const Halvern::EventParam&) { ++switched; });
    Halvern::EventSystem::S().Register(static_cast<int>(EventID::OnLanguageTableSwitchFinish), listener);
    WriteTable("language_pt", "Texts\t\nstring\tstring\nId\tValue\ncommon_ok\tTudo bem\n");
    // The switch to "pt" reads language_pt, so that file has to be written before this call.
    module->SwitchLanguage("pt");
    EXPECT_FALSE(module->isTableLoadFinish());
    FinishBatches();
    EXPECT_TRUE(module->isTableLoadFinish());
    EXPECT_EQ(Halvern::TDLanguageTable::Get("common_ok"), "Tudo bem");
    // One switch gives one event; the start-up read ended before the listener was registered.
    EXPECT_EQ(switched, 1);
    EXPECT_TRUE(Log().Contains(LogKind::kInfo, "OnLanguageSwitchLoadFinish."));
    Halvern::EventSystem::S().UnRegister(static_cast<int>(EventID::OnLanguageTableSwitchFinish), listener);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
