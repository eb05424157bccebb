#include "game/save/HomelandDatas.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "framework/core/EventSystem.h"
#include "framework/core/OnEvent.h"
#include "framework/core/ServiceHooks.h"
#include "game/core/EventID.h"
#include "game/save/GameData.h"
#include "game/save/HomelandMath.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;

// The production of a stretch of time, with the save's decimal rounding: the hours are
// cut to 28 significant digits first, so a third of an hour at 3 an hour is just short of 1.
TEST(HomelandMathTest, AccrualRoundsHoursToTwentyEightDigitsThenDown) {
    struct Case {
        int speed;
        int seconds;
        int items;
    };
    const Case cases[] = {
        {100, 1800, 50}, {100, 36, 1},  {100, 35, 0},       {3, 1200, 0},  // 0.333...3 hours x 3 < 1
        {3, 2400, 2},    {6, 600, 1},   {60, 3600 * 24, 1440}, {7, 1200, 2},
        {0, 3600, 0},    {100, 0, 0},   {100, -3600, 0},    {2147483647, 3600, 2147483647},
        {2147483647, 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " an hour for " + std::to_string(c.seconds) + " s");
        EXPECT_EQ(HomelandMath::Accrual(c.speed, c.seconds), c.items);
    }
}

// Whole blocks of the free time, rounded down; nothing for a due upgrade or a refused free time.
TEST(HomelandMathTest, QuickenPriceCountsWholeBlocksOfTheFreeTime) {
    struct Case {
        int seconds;
        int freeTime;
        int diamonds;
    };
    const Case cases[] = {{299, 300, 0}, {300, 300, 2}, {899, 300, 4}, {900, 300, 6},
                          {0, 300, 0},   {-1, 300, 0},  {-600, 300, 0}, {900, 0, 0}, {900, -5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, free time " + std::to_string(c.freeTime));
        EXPECT_EQ(HomelandMath::QuickenPrice(c.seconds, c.freeTime, 2), c.diamonds);
    }
}

// Events and analytics of the homeland in the order they were sent.
class HomelandDatasTest : public SaveFixture, public Halvern::IAnalyticsHook {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        for (EventID id : Trailed()) Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &HomelandDatasTest::OnTrail));
        Halvern::ServiceHooks::SetAnalytics(this);
    }
    void TearDown() override {
        Halvern::ServiceHooks::SetAnalytics(nullptr);
        for (EventID id : Trailed()) Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &HomelandDatasTest::OnTrail));
        SaveFixture::TearDown();
    }
    static std::vector<EventID> Trailed() {
        return {EventID::OnOreReady, EventID::OnRefreshBuilding, EventID::OnOverBuild, EventID::OnCheckCanUpgrade,
                EventID::OnTaskTrigger};
    }
    void OnTrail(int key, const Halvern::EventParam& args) {
        std::string text = "event " + std::to_string(key);
        for (const Engine::Value& v : args) text += " " + v.ToString();
        m_Trail.push_back(text);
    }
    void CustomEvent(const std::string& eventName, const std::string& tag) override {
        m_Trail.push_back(eventName + " " + tag);
    }
    static std::string EventText(EventID id, const std::string& args = "") {
        return "event " + std::to_string(static_cast<int>(id)) + args;
    }

    static HomelandDatas& Homeland() { return Data().homelandDatas; }
    static HomelandData& Building(std::string_view type) { return *Homeland().GetData(type); }
    static void Unlock(std::string_view type) {
        Halvern::EventSystem::S().Send(EventID::OnUnlockBuilding, {Engine::Value(std::string(type))});
    }
    static void Online() { Halvern::EventSystem::S().Send(EventID::OnProduceSourceOnline); }
    static void Offline() { Halvern::EventSystem::S().Send(EventID::OnProduceSourceOffline); }
    static void BuildStep() { Halvern::EventSystem::S().Send(EventID::OnStartBuild); }

    std::vector<std::string> m_Trail;
};

// The coin pond opens past level 2: the unlock counts as one level for tasks, and the
// analytics say "upgrade" before "unlock".
TEST_F(HomelandDatasTest, UnlockNeedsTheLevelPastTheRowsAndReportsInOrder) {
    Start();
    m_Trail.clear();
    EXPECT_EQ(Building("coin_pond").GetProduceSpeed(0), 0) << "level 0 has no speed";
    EXPECT_EQ(Building("coin_pond").GetStorage(0), 0);
    EXPECT_EQ(Building("coin_storehouse").GetStorage(0), 0);
    EXPECT_EQ(Log().Count(LogKind::kError), 0) << "a locked building's look-ups are no fault";
    Data().currentLevel = 2;
    Unlock("coin_pond");
    EXPECT_EQ(Building("coin_pond").state, HomelandData::kStateLocked) << "level 2 is not past the row's 2";
    EXPECT_TRUE(m_Trail.empty());

    Data().currentLevel = 3;
    Unlock("coin_pond");
    HomelandData& pond = Building("coin_pond");
    EXPECT_EQ(pond.level, 1);
    EXPECT_EQ(pond.state, HomelandData::kStateNormal);
    EXPECT_EQ(pond.produceSpeed, 100);
    EXPECT_EQ(pond.produceStroge, 500);
    EXPECT_EQ(pond.realProduceSaveTime, "2024-03-10 10:00:00");
    const std::vector<std::string> expected = {
        EventText(EventID::OnTaskTrigger, " CheckUpgradeBuilding 1 Specific 4"), "homeland_upgrade 4",
        EventText(EventID::OnRefreshBuilding, " coin_pond"), "homeland_unlock 4"};
    EXPECT_EQ(m_Trail, expected);

    m_Trail.clear();
    Unlock("coin_pond");
    EXPECT_TRUE(m_Trail.empty()) << "an unlocked building is not unlocked twice";
    EXPECT_EQ(Building("ore_pond").state, HomelandData::kStateLocked) << "other buildings are untouched";
}

// The ore pond opens full; the next step turns it full and a harvest takes the whole
// buffer into the ore wallet, cut at the ore cap, the tasks counting only what fitted.
TEST_F(HomelandDatasTest, OrePondOpensFullAndItsHarvestIsCutAtTheOreCap) {
    Start();
    Data().currentLevel = 4;
    Data().materialData.oreNum = 950;
    Unlock("ore_pond");
    HomelandData& pond = Building("ore_pond");
    EXPECT_EQ(pond.produceCount, 200);
    EXPECT_NE(std::find(m_Trail.begin(), m_Trail.end(), EventText(EventID::OnOreReady)), m_Trail.end());
    Offline();
    EXPECT_EQ(pond.state, HomelandData::kStateFull);
    EXPECT_EQ(pond.produceCountTmp, 200);
    EXPECT_FALSE(pond.CheckedLikeLimit());
    EXPECT_TRUE(pond.CheckedLimit());

    m_Trail.clear();
    ASSERT_TRUE(pond.GetProduce());
    EXPECT_EQ(Data().materialData.oreNum, 1000) << "ore above the cap is lost";
    EXPECT_EQ(pond.produceCount, 0);
    EXPECT_EQ(pond.produceCountTmp, 0);
    EXPECT_EQ(pond.state, HomelandData::kStateNormal);
    EXPECT_EQ(m_Trail.front(), EventText(EventID::OnTaskTrigger, " CheckCollectOre 50"));
    EXPECT_EQ(m_Trail.back(), EventText(EventID::OnCheckCanUpgrade));
}

// Coins all go in past the cap; the tasks count only what fitted under it.
TEST_F(HomelandDatasTest, CoinHarvestAddsAllButReportsOnlyWhatFitsUnderTheCap) {
    Start();
    Unlock("main_build");
    Data().currencyData.coin = 4990;
    MoveClock(10 * 3600.0);
    Online();
    HomelandData& hall = Building("main_build");
    EXPECT_EQ(hall.produceCountTmp, 100);
    EXPECT_EQ(hall.state, HomelandData::kStateFull);
    m_Trail.clear();
    ASSERT_TRUE(hall.GetProduce());
    EXPECT_EQ(Data().currencyData.coin, 5090);
    EXPECT_EQ(m_Trail.front(), EventText(EventID::OnTaskTrigger, " CheckCollectCoin 10"));

    EXPECT_FALSE(Building("coin_storehouse").GetProduce()) << "a storehouse has nothing to harvest";
    EXPECT_FALSE(Building("coin_pond").GetProduce()) << "a locked building has nothing to harvest";
}

// The storehouses add their storage to the base caps, also after the next start.
TEST_F(HomelandDatasTest, StorehousesRaiseTheCapsAndKeepThemAcrossStarts) {
    Start();
    Data().currentLevel = 6;
    Unlock("ore_storehouse");
    Unlock("coin_storehouse");
    EXPECT_EQ(Data().materialData.maxOreNum, 1500);
    EXPECT_EQ(Data().currencyData.maxCoin, 6000);
    ASSERT_TRUE(Save());
    Restart();
    EXPECT_EQ(Data().materialData.maxOreNum, 1500);
    EXPECT_EQ(Data().currencyData.maxCoin, 6000);
    Online();
    EXPECT_EQ(Building("ore_storehouse").produceCountTmp, 0) << "storehouses produce nothing";
}

// A level-up past the row's highest level stays there, silently, and still ends normal.
TEST_F(HomelandDatasTest, LevelUpStopsAtTheHighestLevelWithoutReports) {
    Start();
    Unlock("main_build");
    HomelandData& hall = Building("main_build");
    hall.AddLevel(9);
    EXPECT_EQ(hall.level, 10);
    EXPECT_EQ(Homeland().maxBuildingLv, 10) << "the main building's level caps the others";
    hall.SetState(HomelandData::kStateUpgrading);
    m_Trail.clear();
    hall.AddLevel(1);
    EXPECT_EQ(hall.level, 10);
    EXPECT_EQ(hall.state, HomelandData::kStateNormal);
    EXPECT_TRUE(m_Trail.empty());
}

// One upgrade at a time; the others are held to the main building's level; a due upgrade
// completes on the next build step, banking production at the old level.
TEST_F(HomelandDatasTest, QueueRunsOneUpgradeAtATimeUpToTheMainLevel) {
    Start();
    Data().currentLevel = 3;
    Unlock("main_build");
    Unlock("coin_pond");
    EXPECT_FALSE(Homeland().AddBuildList("coin_pond")) << "level 1 is the main building's level";

    Data().materialData.oreNum = 20;  // the hall's upgrade from level 1
    ASSERT_TRUE(Homeland().AddBuildList("main_build"));
    HomelandData& hall = Building("main_build");
    EXPECT_EQ(Data().materialData.oreNum, 0);
    EXPECT_EQ(hall.state, HomelandData::kStateUpgrading);
    EXPECT_EQ(hall.GetLastBuildTime(), 120);
    EXPECT_EQ(Homeland().buildLst, (std::vector<std::string>{"main_build"}));
    EXPECT_FALSE(Homeland().CheckBuildList());
    EXPECT_FALSE(Homeland().AddBuildList("main_build")) << "the queue is full";

    MoveClock(119);
    BuildStep();
    EXPECT_EQ(hall.level, 1) << "one second is left";
    MoveClock(1);
    m_Trail.clear();
    BuildStep();
    EXPECT_EQ(hall.level, 2) << "exactly due";
    EXPECT_EQ(hall.state, HomelandData::kStateNormal);
    EXPECT_TRUE(Homeland().buildLst.empty());
    EXPECT_EQ(hall.produceCount, 0) << "two minutes at 10 an hour make less than one";
    EXPECT_EQ(m_Trail.back(), EventText(EventID::OnCheckCanUpgrade));
    EXPECT_NE(std::find(m_Trail.begin(), m_Trail.end(), EventText(EventID::OnOverBuild, " main_build")), m_Trail.end());

    Data().currencyData.coin = 1000;
    EXPECT_TRUE(Homeland().AddBuildList("coin_pond")) << "a freed queue and a higher main building";
}

// An upgrade whose end passed while the game was closed completes on the catch-up of the
// next opening; production banks at the old level's speed and buffer.
TEST_F(HomelandDatasTest, UpgradeDueWhileClosedCompletesOnTheCatchUp) {
    Start();
    Unlock("main_build");
    Data().materialData.oreNum = 20;
    ASSERT_TRUE(Homeland().AddBuildList("main_build"));
    Online();
    MoveClock(60);
    Online();
    EXPECT_EQ(Building("main_build").state, HomelandData::kStateUpgrading);
    ASSERT_TRUE(Save());
    Kill();

    MoveClock(20 * 3600.0);
    Start();
    HomelandData& hall = Building("main_build");
    EXPECT_EQ(hall.state, HomelandData::kStateUpgrading) << "nothing runs while the homeland is closed";
    Offline();
    EXPECT_EQ(hall.state, HomelandData::kStateUpgrading) << "an upgrading building is never turned full";
    EXPECT_EQ(hall.produceCountTmp, 200) << "the ready amount grows uncapped while upgrading";
    BuildStep();
    EXPECT_EQ(hall.level, 2);
    EXPECT_EQ(hall.produceCount, 100) << "capped at the level 1 buffer";
    EXPECT_EQ(hall.produceStroge, 200);
    EXPECT_TRUE(Homeland().buildLst.empty());
    EXPECT_TRUE(hall.upgradeOverSaveTime.empty());
}

// A clock set back gives no time: nothing shown ready, banked or harvested goes down.
TEST_F(HomelandDatasTest, ClockSetBackNeverLowersProduction) {
    Start();
    Unlock("main_build");
    HomelandData& hall = Building("main_build");
    MoveClock(3 * 3600.0);
    Online();
    EXPECT_EQ(hall.produceCountTmp, 30);
    MoveClock(-5 * 3600.0);
    Online();
    EXPECT_EQ(hall.produceCountTmp, 30) << "the ready amount stays";
    Data().currencyData.coin = 0;
    ASSERT_TRUE(hall.GetProduce());
    EXPECT_EQ(Data().currencyData.coin, 30) << "the harvest takes what was shown";
    MoveClock(3600);
    Online();
    EXPECT_EQ(hall.produceCountTmp, 10) << "production goes on from the harvest";
}

// Moments are written in one text form and read back to the second; a text that does not
// read counts as now, with one warning.
TEST_F(HomelandDatasTest, SavedMomentsRoundTripAndUnreadableOnesCountAsNow) {
    Start();
    MoveClock(0.75);
    Unlock("main_build");
    Data().materialData.oreNum = 20;
    ASSERT_TRUE(Homeland().AddBuildList("main_build"));
    const std::string bank = Building("main_build").realProduceSaveTime;
    const std::string end = Building("main_build").upgradeOverSaveTime;
    EXPECT_EQ(bank, "2024-03-10 10:00:00");
    EXPECT_EQ(end, "2024-03-10 10:02:00");
    ASSERT_TRUE(Save());
    Restart();
    EXPECT_EQ(Building("main_build").realProduceSaveTime, bank);
    EXPECT_EQ(Building("main_build").GetLastBuildTime(), 120);

    Unlock("main_build");
    Data().currentLevel = 3;
    Unlock("coin_pond");
    HomelandData& pond = Building("coin_pond");
    pond.realProduceSaveTime = "10/03/2024 9:00 AM";
    ClearRecords();
    Online();
    Online();
    EXPECT_EQ(Log().Count(LogKind::kWarning), 1);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "does not read; it counts as now"));
    EXPECT_EQ(pond.produceCountTmp, 0);
    EXPECT_EQ(pond.realProduceSaveTime, "2024-03-10 10:00:00");
}

// A saved building whose row left the table stays in the save, skipped with one line.
TEST_F(HomelandDatasTest, SavedBuildingWithoutARowIsKeptAndSkipped) {
    Start();
    Unlock("main_build");
    Homeland().saveDatas[0].id = 99;
    ASSERT_TRUE(Save());
    Restart();
    const std::vector<Engine::LogLine> lines = Log().Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Engine::LogLine& line) { return line.text.find("99") != std::string::npos; }),
              1);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "has no row; it is kept as saved and skipped"));
    HomelandData& lost = Homeland().saveDatas[0];
    EXPECT_EQ(lost.level, 1);
    EXPECT_EQ(lost.GetHandler(), nullptr);
    MoveClock(3600);
    Online();
    EXPECT_FALSE(lost.GetProduce());
    EXPECT_FALSE(Homeland().AddBuildList("main_build"));
    EXPECT_EQ(lost.GetStorage(0), 0);
    EXPECT_EQ(Homeland().saveDatas.size(), 7u);
    ASSERT_TRUE(Save());
    EXPECT_NE(Json().find("\"id\":99"), std::string::npos) << "the record is written back as it was";
}

// A free-build time of 0 is refused at load: an error, no free finish, no price.
TEST_F(HomelandDatasTest, NonPositiveFreeBuildTimeIsRefusedAtLoad) {
    std::ifstream in(SaveFixtureFolder() + "/config/DataDefineConfig.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string table = text.str();
    const std::string line = "Homeland_Free_Build_Time\t300";
    ASSERT_NE(table.find(line), std::string::npos);
    table.replace(table.find(line), line.size(), "Homeland_Free_Build_Time\t0");
    WriteTable("DataDefineConfig", table);
    ReadTables();
    Start();
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Homeland_Free_Build_Time"));
    EXPECT_EQ(Homeland().GetFreeBuildTime(), 0);
    EXPECT_EQ(Homeland().GetQuickenPrice(900), 0);
}

TEST_F(HomelandDatasTest, QuickenPriceUsesTheTablesFreeTimeAndBlockPrice) {
    Start();
    EXPECT_EQ(Homeland().GetFreeBuildTime(), 300);
    EXPECT_EQ(Homeland().GetQuickenPrice(299), 0);
    EXPECT_EQ(Homeland().GetQuickenPrice(899), 4);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
