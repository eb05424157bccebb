/*
 * Checks how the item calls of GameData change the holdings, and which float messages, events and
 * error lines come with them. The tests write fixed holdings into the live record with Stock(),
 * call AddProp, UseProp or CheckProp by item id, and read the record back. SaveFixture collects
 * messages, events and log lines, so ClearRecords() has to run just before the call under test.
 * The last test calls PlayerLevelUpMgr::AddExp on the player record directly.
 */
#include "game/save/GameData.h"
#include "game/save/PlayerLevelUpMgr.h"

#include "engine/base/Log.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;
constexpr int kMax = std::numeric_limits<int>::max();

class ItemEconomyTest : public SaveFixture {
protected:
    // The order matters: the base class reads the tables and resets the save handler, and only
    // Start() creates the handler whose record Data() dereferences.
    void SetUp() override {
        SaveFixture::SetUp();
        Start();
    }
    // The holdings every case starts from.
    static void Stock(GameData& data) {
        // Ten below the limit of 5000 that GetPropLimit(103) reports, so adding 100 crosses it and
        // shows that coins are not capped there.
        data.currencyData.coin = 4990;
        data.currencyData.diamond = 30;
        // Twenty below the ore limit of 1000: adding 50 has to stop at 1000 rather than reach
        // 1030.
        data.materialData.oreNum = 980;
        data.materialData.normalMatNum = 10;
        data.staminaData.stamina = 5;
        data.playerData.lv = 1;
        data.playerData.exp = 0;
        // Assigned, not added, so a count left by an earlier case is overwritten. Counters of
        // other ids are not removed here; the case about item 130 expects 124 to be the single
        // counter in the record.
        data.propSaveDatas.GetPropSaveData(124).num = 3;
    }
};

enum class Op { kAdd, kUse, kCheck };

TEST_F(ItemEconomyTest, EveryItemKindAddsSpendsAndChecksThroughOneEntryPoint) {
    struct Case {
        const char* name;
        Op op;
        int id;
        int count;
        // Passed on as the third argument of AddProp and UseProp; CheckProp takes no such
        // argument, so the value has no effect for kCheck.
        bool refresh;
        bool result;
        std::function<int(const GameData&)> holding;  // what the case changes (or must not)
        int holdingAfter;
        std::vector<std::string> messages;
        // Null is a check too: ExpectOnlyError() then demands that no error line was logged.
        const char* error = nullptr;          // an error line holding this text
        // Runs after Stock(), so it can replace one of the standard holdings for a single case.
        std::function<void(GameData&)> prepare = nullptr;
    };
    const auto coin = [](const GameData& d) { return d.currencyData.coin; };
    const auto diamond = [](const GameData& d) { return d.currencyData.diamond; };
    const auto ore = [](const GameData& d) { return d.materialData.oreNum; };
    const auto normal = [](const GameData& d) { return d.materialData.normalMatNum; };
    const auto awakening = [](const GameData& d) { return d.propSaveDatas.GetNum(124); };
    const auto stamina = [](const GameData& d) { return d.staminaData.stamina; };
    // Packs level and experience into one number so that a single comparison covers both; it stays
    // readable while the experience is below 1000. Adding 300 at level 1 pays 200 for level 2 and
    // leaves 100, giving 2 * 1000 + 100 = 2100.
    const auto exp = [](const GameData& d) { return d.playerData.lv * 1000 + d.playerData.exp; };
    // Counts the entries rather than their amounts, which reveals a lookup that inserts an empty
    // counter on a refused spend.
    const auto counters = [](const GameData& d) { return static_cast<int>(d.propSaveDatas.saveDatas.size()); };
    // The return value and the message are independent: a count of 0 shows "Coin: +0" yet returns
    // false, while -5 returns false with no message. Ore that already stands at 1200 is neither
    // raised nor cut to 1000, and the call still returns true. Near the top of int, sums stop
    // instead of wrapping: kMax - 5 plus 10 gives kMax.
    const Case cases[] = {
        {"coins beyond the capacity are taken in full", Op::kAdd, 103, 100, true, true, coin, 5090, {"Coin: +100"}},
        {"a count of 0 shows its message and adds nothing", Op::kAdd, 103, 0, true, false, coin, 4990, {"Coin: +0"}},
        {"a negative count is refused at once", Op::kAdd, 103, -5, true, false, coin, 4990, {}},
        {"an id without a row", Op::kAdd, 999, 5, true, false, coin, 4990, {}, "propConfig找不到id:999的数据"},
        {"diamonds", Op::kAdd, 104, 10, false, true, diamond, 40, {}},
        {"spending exactly the diamonds held", Op::kUse, 104, 30, true, true, diamond, 0, {}},
        {"spending more diamonds than held", Op::kUse, 104, 31, true, false, diamond, 30, {}},
        {"ore stops at its capacity", Op::kAdd, 108, 50, false, true, ore, 1000, {}},
        {"ore above a lowered capacity is kept", Op::kAdd, 108, 50, false, true, ore, 1200, {}, nullptr,
         [](GameData& d) { d.materialData.oreNum = 1200; }},
        {"spending more material than held", Op::kUse, 106, 11, false, false, normal, 10, {}},
        {"spending all the material", Op::kUse, 106, 10, false, true, normal, 0, {}},
        {"a currency the record has not", Op::kAdd, 200, 5, false, false, coin, 4990, {}, "names \"Ruby\""},
        {"a material the record has not", Op::kAdd, 201, 5, false, false, ore, 980, {}, "names \"Plank\""},
        {"item counters", Op::kAdd, 124, 2, false, true, awakening, 5, {}},
        {"spending more items than held", Op::kUse, 124, 6, false, false, awakening, 3, {}},
        {"spending an item never held makes no counter", Op::kUse, 130, 1, false, false, counters, 1, {}},
        {"spending more stamina than held", Op::kUse, 102, 6, false, false, stamina, 5, {}},
        {"spending all the stamina", Op::kUse, 102, 5, false, true, stamina, 0, {}},
        {"stamina bought", Op::kAdd, 102, 12, false, true, stamina, 17, {}},
        {"experience levels the player up", Op::kAdd, 101, 300, false, true, exp, 2100, {}},
        {"experience cannot be spent", Op::kUse, 101, 1, false, false, exp, 1000, {}},
        {"coins stop at the largest count", Op::kAdd, 103, 10, false, true, coin, kMax, {}, nullptr,
         [](GameData& d) { d.currencyData.coin = kMax - 5; }},
        {"item counters stop at the largest count", Op::kAdd, 124, 10, false, true, awakening, kMax, {}, nullptr,
         [](GameData& d) { d.propSaveDatas.GetPropSaveData(124).num = kMax - 1; }},
        {"a negative check passes", Op::kCheck, 104, -1, false, true, diamond, 30, {}},
        {"checking more diamonds than held", Op::kCheck, 104, 31, false, false, diamond, 30, {}},
        {"checking the items held", Op::kCheck, 124, 3, false, true, awakening, 3, {}},
        {"stamina is not checked through items", Op::kCheck, 102, 1, false, false, stamina, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one record, so the holdings are rewritten before each case; otherwise a
        // result would depend on the cases before it.
        Stock(Data());
        if (c.prepare) c.prepare(Data());
        ClearRecords();
        bool result = false;
        switch (c.op) {
            case Op::kAdd: result = Data().AddProp(c.id, c.count, c.refresh); break;
            case Op::kUse: result = Data().UseProp(c.id, c.count, c.refresh); break;
            case Op::kCheck: result = Data().CheckProp(c.id, c.count); break;
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(c.holding(Data()), c.holdingAfter);
        EXPECT_EQ(m_Messages, c.messages);
        ExpectOnlyError(c.error);
    }
}

TEST_F(ItemEconomyTest, GainsAndSpendsSendTheTopBarRefreshAndTheTaskReports) {
    Stock(Data());
    ClearRecords();
    ASSERT_TRUE(Data().UseProp(104, 30, true));
    // An ASSERT, because the lines below index into m_Events and must not run on a shorter list.
    ASSERT_EQ(m_Events.size(), 2u);
    EXPECT_EQ(m_Events[0].id, EventID::OnRefreshTopPanel) << "the top bar first";
    EXPECT_EQ(m_Events[1].id, EventID::OnTaskTrigger);
    // The fixture joins the event's arguments with commas, so this is a task name followed by the
    // amount spent.
    EXPECT_EQ(m_Events[1].args, "CheckUseDiamond,30");

    ClearRecords();
    ASSERT_TRUE(Data().AddProp(103, 70, true));
    EXPECT_EQ(EventsOf(EventID::OnTaskTrigger), std::vector<std::string>{"CheckGetCoin,70"});
    EXPECT_EQ(EventsOf(EventID::OnRefreshTopPanel).size(), 1u);

    ClearRecords();
    ASSERT_TRUE(Data().AddProp(108, 5, false));
    EXPECT_TRUE(m_Events.empty()) << "materials report no task progress";

    ClearRecords();
    ASSERT_TRUE(Data().AddProp(101, 300, false));
    EXPECT_EQ(EventsOf(EventID::OnRefreshPlayerLv), std::vector<std::string>{"1,100"});
    // The count of the experience item is what is left within the current level, not a total: 300
    // - 200 = 100.
    EXPECT_EQ(Data().GetPropNum(101), 100);
    // The player is now at level 2, and level 3 needs 100 * 3.
    EXPECT_EQ(Data().GetPropLimit(101), 300) << "the next level's need";

    ClearRecords();
    EXPECT_FALSE(Data().UseProp(102, 6, false));
    EXPECT_TRUE(m_Events.empty()) << "a refused spend sends nothing";
}

// A limit is reported for items that are not held to it: 104 reports 0 although diamonds can be
// added, and 106 reports 1 while 10 are held.
TEST_F(ItemEconomyTest, LimitsAndCountsFollowTheItemKind) {
    Stock(Data());
    EXPECT_EQ(Data().GetPropLimit(103), 5000);
    EXPECT_EQ(Data().GetPropLimit(104), 0);
    EXPECT_EQ(Data().GetPropLimit(108), 1000);
    EXPECT_EQ(Data().GetPropLimit(110), 5);
    EXPECT_EQ(Data().GetPropLimit(106), 1);
    EXPECT_EQ(Data().GetPropLimit(124), 1);
    EXPECT_EQ(Data().GetPropNum(103), 4990);
    EXPECT_EQ(Data().GetPropNum(106), 10);
    EXPECT_EQ(Data().GetPropNum(124), 3);
    EXPECT_EQ(Data().GetPropNum(102), 0) << "stamina is read from its own record";
    // Both lookups of the unknown id 999 fall back to a default, 0 for the count and 1 for the
    // limit. Each logs one error, so earlier log lines must be gone before they are counted.
    ClearRecords();
    EXPECT_EQ(Data().GetPropNum(999), 0);
    EXPECT_EQ(Data().GetPropLimit(999), 1);
    EXPECT_EQ(Log().Count(LogKind::kError), 2);
}

// The player table: row k needs 100 * k experience to reach level k; 30 levels.
TEST_F(ItemEconomyTest, ExperienceClimbsAsManyLevelsAsItCoversAndGrowsAtTheTop) {
    struct Case {
        const char* name;
        int lv;
        int exp;
        int add;
        // Levels gained first, then the experience left after paying for them.
        PlayerLevelUpMgr::ExpResult result;
        int lvAfter;
    };
    // From level 3, 50 + 950 = 1000 pays 400 for level 4 and 500 for level 5, leaving 100, which
    // is short of the 600 for level 6. From level 28, 2900 and 3000 are paid, and the remaining
    // 94100 stays on the record because level 30 is the last. Meeting a need exactly is enough to
    // climb: 200 at level 1 leaves 0.
    const Case cases[] = {
        {"below the next need", 3, 50, 100, {0, 150}, 3},
        {"two levels with some left", 3, 50, 950, {2, 100}, 5},
        {"exactly the next need", 1, 0, 200, {1, 0}, 2},
        {"at the last level experience keeps growing", 30, 10, 5000, {0, 5010}, 30},
        {"up to the last level, the rest kept", 28, 0, 100000, {2, 100000 - 2900 - 3000}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSaveData& record = Data().playerData;
        record.lv = c.lv;
        record.exp = c.exp;
        // AddExp changes the record in place and also returns the outcome, so the two lines below
        // check that both agree.
        EXPECT_EQ(PlayerLevelUpMgr::AddExp(record, c.add), c.result);
        EXPECT_EQ(record.lv, c.lvAfter);
        EXPECT_EQ(record.exp, c.result.exp);
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing
