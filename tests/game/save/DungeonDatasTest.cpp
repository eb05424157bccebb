#include "game/save/DungeonDatas.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/save/GameData.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;

// Over the save tests' four dungeons (entries 3, 3, 3, 2; easy unlock levels 5, 10, 15, 20).
class DungeonDatasTest : public SaveFixture {
protected:
    static DungeonDatas& Dungeons() { return Data().dungeonDatas; }
    static void Enter(int subId) { Halvern::EventSystem::S().Send(EventID::OnEnterDungeon, {Engine::Value(subId)}); }
    static std::vector<int> Entries() {
        std::vector<int> out;
        for (const DungeonData& d : Dungeons().saveDatas) out.push_back(d.dailyNum);
        return out;
    }
};

// Entries refill to the table's number at the daily reset, whatever was left or added.
TEST_F(DungeonDatasTest, EntriesRefillAtTheResetOfANewDayAndNeverAddUp) {
    Start();
    ASSERT_EQ(Entries(), (std::vector<int>{3, 3, 3, 2})) << "a new player starts with full entries";
    Enter(1);
    Enter(1);
    Dungeons().GetData(2)->AddDailyNum(5);
    Dungeons().GetData(3)->AddDailyNum(-1);
    EXPECT_EQ(Entries(), (std::vector<int>{1, 8, 3, 2}));

    Data().ResetDailyParams();
    EXPECT_EQ(Entries(), (std::vector<int>{1, 8, 3, 2})) << "the same day";

    MoveDays(1);
    Data().ResetDailyParams();
    EXPECT_EQ(Entries(), (std::vector<int>{3, 3, 3, 2})) << "refilled, not added to";

    Enter(4);
    Enter(4);
    Enter(4);
    EXPECT_EQ(Dungeons().GetData(4)->dailyNum, 0) << "at 0 nothing more is taken";
    ASSERT_TRUE(Save());
    MoveDays(1);
    Restart();
    EXPECT_EQ(Entries(), (std::vector<int>{3, 3, 3, 2})) << "the next day's start refills";
}

// One listener per dungeon: an entry takes one of that dungeon's entries only, also after
// the list grew and its records moved.
TEST_F(DungeonDatasTest, AnEntryTakesOneEntryOfItsOwnDungeon) {
    Start();
    Enter(2);
    EXPECT_EQ(Entries(), (std::vector<int>{3, 2, 3, 2}));
    Enter(99);
    Halvern::EventSystem::S().Send(EventID::OnEnterDungeon);
    EXPECT_EQ(Entries(), (std::vector<int>{3, 2, 3, 2})) << "no such dungeon, no argument";
    Dungeons().saveDatas.reserve(64);  // the records move
    Enter(3);
    EXPECT_EQ(Entries(), (std::vector<int>{3, 2, 2, 2}));
}

TEST_F(DungeonDatasTest, AnyEntryLeftCountsOnlyForOpenDungeons) {
    struct Case {
        int level;
        std::vector<int> entries;
        bool isHvNum;
    };
    const Case cases[] = {
        {5, {3, 3, 3, 2}, false},  // unlock level 5 equals the level: still locked
        {6, {3, 3, 3, 2}, true},
        {6, {0, 3, 3, 2}, false},  // the one open dungeon has none left
        {21, {0, 0, 0, 1}, true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        for (std::size_t i = 0; i < c.entries.size(); ++i) Dungeons().saveDatas[i].dailyNum = c.entries[i];
        EXPECT_EQ(Dungeons().IsHvNum(c.level), c.isHvNum);
    }
}

// A saved dungeon whose rows left the table is kept in the save and skipped: one warning,
// no refill, no entry, never shown as open.
TEST_F(DungeonDatasTest, ADungeonThatLeftTheTableIsKeptAndSkipped) {
    WriteSaveText(R"({"lastDailyResetDay":"2024-03-09","dungeonDatas":{"saveDatas":[)"
                  R"({"subId":7,"dailyNum":4},{"subId":1,"dailyNum":1}]}})");
    Start();
    EXPECT_EQ(Log().Count(LogKind::kWarning), 1);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "dungeon 7 is no longer in the table"));
    ASSERT_EQ(Dungeons().saveDatas.size(), 5u);
    EXPECT_EQ(Dungeons().saveDatas[0].subId, 7);
    EXPECT_EQ(Dungeons().saveDatas[0].dailyNum, 4) << "the day's reset skipped it";
    EXPECT_EQ(Dungeons().saveDatas[1].dailyNum, 3);
    EXPECT_EQ(Dungeons().saveDatas[0].GetConf(), nullptr);
    EXPECT_EQ(Dungeons().saveDatas[0].GetHandler(), nullptr);
    Enter(7);
    EXPECT_EQ(Dungeons().saveDatas[0].dailyNum, 4);
    for (std::size_t i = 1; i < Dungeons().saveDatas.size(); ++i) Dungeons().saveDatas[i].dailyNum = 0;
    EXPECT_FALSE(Dungeons().IsHvNum(99)) << "the skipped record does not count";

    Log().Clear();
    MoveDays(1);
    Data().ResetDailyParams();
    EXPECT_EQ(Log().Count(LogKind::kWarning), 0) << "warned once, at the load";
    ASSERT_TRUE(Save());
    EXPECT_NE(Json().find(R"({"subId":7,"dailyNum":4})"), std::string::npos) << "kept in the save";
}

}  // namespace
}  // namespace Fenmark::Game::Testing
