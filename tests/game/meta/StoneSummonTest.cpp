// The summon's draw and payments over a small hero table on seeded random sequences.
#include "game/meta/StoneNormalCtrller.h"

#include "engine/base/Log.h"
#include "framework/core/RandomHelper.h"
#include "game/core/Define.h"
#include "game/save/GameData.h"
#include "game/tables/TDDataDefineConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "tests/framework/data/TableTestSupport.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;
using Entry = StoneNormalCtrller::SummonEntry;

// One hero row: element, star maximum, draw weight, items a duplicate turns into.
struct HeroSpec {
    // Also the index into AwakeningItem's table and the group that AllowedPool fills first, so it
    // has to stay within 0 to 4.
    int element;
    int starMax;
    int weight;
    int changeRes;
};

// Ten heroes, two of each element (ids 1-5 then 6-10 by element), the later ones of four and
// five stars.
const std::vector<HeroSpec> kHeroes = {
    {0, 3, 10, 2}, {1, 3, 20, 2}, {2, 3, 30, 2}, {3, 3, 15, 2}, {4, 3, 25, 2},
    {0, 4, 5, 5},  {1, 5, 5, 5},  {2, 3, 40, 3}, {3, 4, 10, 5}, {4, 3, 10, 3},
};

// Builds the table text for the parser: a title line, a type line, a line of column names, then
// one row per hero with tabs between its seven columns. The id is the position plus 1, which is
// why the tests look a hero's spec up at id - 1. The second hero becomes 2, Hero 2, 1, 3,
// 10|20|30|40|50, 20, 2.
std::string HeroTable(const std::vector<HeroSpec>& heroes) {
    std::string text = "Heroes\t\t\t\t\t\t\nint\tstring\tint\tint\tstring\tint\tint\n"
                       "ID\tFriendName\tFriendType\tStarMax\tLvMax\tWeight\tChangeRes\n";
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        const HeroSpec& h = heroes[i];
        text += std::to_string(i + 1) + "\tHero " + std::to_string(i + 1) + "\t" + std::to_string(h.element) + "\t" +
                std::to_string(h.starMax) + "\t10|20|30|40|50\t" + std::to_string(h.weight) + "\t" +
                std::to_string(h.changeRes) + "\n";
    }
    return text;
}

// The awakening item of an element (Water 126, Wood 125, Light 128, Dark 127, Fire 124).
int AwakeningItem(int element) {
    static const int kItems[] = {126, 125, 128, 127, 124};
    return kItems[element];
}

// A new save over the ten heroes (hero 1 granted by the load), the summon constants in the
// tuning table: a ten summon 270 or 810 diamonds, duplicates allowed from 7 owned heroes.
class StoneSummonTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // Both tables are replaced before Start, because the load that grants hero 1 has to find
        // the ten heroes.
        SetHeroes(kHeroes);
        SetDefines({});
        Start();
        ClearRecords();
    }

    static void SetHeroes(const std::vector<HeroSpec>& heroes) {
        const Halvern::TableBytes bytes = Halvern::TableTesting::Bytes(HeroTable(heroes));
        ASSERT_TRUE(TDFriendConfigTable::Parse(&bytes));
    }
    // The fixture's tuning numbers with the summon's; a value of "" leaves a key out.
    static void SetDefines(const std::map<std::string, std::string>& changes) {
        std::map<std::string, std::string> values = {
            {"Stone_Normal_Price_Ten", "270"}, {"Stone_Senior_Price_Ten", "810"}, {"Stone_Repeat_Freak_Count", "7"},
            {"Stone_Normal_Price", "30"},      {"Stone_Senior_Price", "90"},      {"Stone_Ad_Recovery_Time", "600"}};
        // Changes overwrite the defaults, and an empty value is skipped when the text is written,
        // so an empty Stone_Normal_Price_Ten gives a text without that added key. The text is
        // built from the fixture file on each call, so one case's changes are not written into the
        // next.
        for (const auto& [key, value] : changes) values[key] = value;
        std::ifstream in(SaveFixtureFolder() + "/config/DataDefineConfig.txt");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Without a final newline the first added key would join the file's last row.
        if (!text.ends_with('\n')) text += '\n';
        for (const auto& [key, value] : values) {
            if (!value.empty()) text += key + "\t" + value + "\n";
        }
        const Halvern::TableBytes bytes = Halvern::TableTesting::Bytes(text);
        ASSERT_TRUE(TDDataDefineConfigTable::Parse(&bytes));
    }
    static void Own(const std::vector<int>& ids) {
        for (int id : ids) Data().friendsDatas.AddNewFriend(id);
    }
    static std::set<int> Owned() {
        std::set<int> owned;
        for (int id = 1; id <= static_cast<int>(kHeroes.size()); ++id) {
            if (Data().friendsDatas.GetFriendLv(id) > 0) owned.insert(id);
        }
        return owned;
    }
    static std::string Ids(const std::vector<Entry>& entries) {
        std::string text;
        for (const Entry& e : entries) text += (text.empty() ? "" : " ") + std::to_string(e.heroId) + (e.converted ? "*" : "");
        return text;
    }
};

// Which pool a draw had to come from, given the heroes owned before it.
std::set<int> AllowedPool(const std::set<int>& owned, int repeatCount) {
    // Works out the pool apart from the code under test. With hero 1 alone owned, elements 1 to 4
    // are missing and the pool is 2 to 5 and 7 to 10. Once all five elements are there, the pool
    // is the unowned heroes, as long as fewer than repeatCount are owned. With a repeatCount of 7,
    // the seventh hero opens the whole table.
    std::set<int> missingElements = {0, 1, 2, 3, 4};
    for (int id : owned) missingElements.erase(kHeroes[static_cast<std::size_t>(id - 1)].element);
    std::set<int> pool;
    for (int id = 1; id <= static_cast<int>(kHeroes.size()); ++id) {
        const int element = kHeroes[static_cast<std::size_t>(id - 1)].element;
        if (!missingElements.empty()) {
            if (missingElements.contains(element)) pool.insert(id);
        } else if (repeatCount > static_cast<int>(owned.size()) && !owned.contains(id)) {
            pool.insert(id);
        }
    }
    // Reached when duplicates are allowed, and also when the rules above find no hero, so the
    // returned pool is never empty.
    if (pool.empty()) {
        for (int id = 1; id <= static_cast<int>(kHeroes.size()); ++id) pool.insert(id);
    }
    return pool;
}

TEST_F(StoneSummonTest, DrawsFillMissingElementsThenUnownedHeroesThenConvertDuplicates) {
    struct Case {
        const char* name;
        int seed;
        std::vector<int> owned;  // besides hero 1
        int summons;             // ten summons in a row
        bool senior;
        const char* pinned;      // the draws, "*" for a duplicate turned into items
        int seniorCounter;       // the high-star counter afterwards
    };
    // The pinned draws depend on the seed, the hero order and the weights, so a change to one of
    // these can call for new strings. In the first case 5 8 2 9 complete the elements, 3 and 10
    // are unowned heroes, and with hero 1 that makes seven, so duplicates may follow.
    const Case cases[] = {
        {"a new player: four elements, then unowned heroes, then duplicates", 12345, {}, 1, false,
         "5 8 2 9 3 10 3* 8* 8* 8*", 0},
        {"another seed", 777, {}, 1, true, "5 8 7 4 2 6 5* 4* 9 7*", 0},
        {"six heroes of every element: one unowned draw, then the whole table", 31, {2, 3, 4, 5, 6}, 1, true,
         "8 2* 2* 5* 8* 2* 7 8* 6* 2*", 1},
        {"every hero owned: the whole table, all converted", 4242, {2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, false,
         "1* 7* 4* 8* 3* 1* 4* 1* 1* 3* 1* 3* 5* 8* 5* 3* 8* 5* 3* 9*", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The heroes are emptied and the load's finishing step run again, so each case begins with
        // hero 1 and its own list, not with the draws of the case before.
        Data().friendsDatas = FriendsSaveDatas();
        Data().OnDataLoadFinish();
        Own(c.owned);
        // Enough for the dearer mode. Two normal summons leave 1620 - 540 = 1080, a senior one
        // leaves 0.
        Data().currencyData.diamond = 810 * c.summons;
        Data().stoneSeniorFourStarCount = 0;
        std::map<int, int> itemsBefore;
        for (int item : {124, 125, 126, 127, 128}) itemsBefore[item] = Data().GetPropNum(item);
        // Seeded last, right before the draws, so that nothing in the setup can use up random
        // numbers from the pinned sequence.
        Halvern::RandomHelper::seed = c.seed;

        std::vector<Entry> all;
        std::map<int, int> expectedItems;
        int counter = 0;
        for (int s = 0; s < c.summons; ++s) {
            // Each draw of a ten summon sees the heroes the draws before it granted.
            std::set<int> owned = Owned();
            const std::vector<Entry> entries = StoneNormalCtrller::SummonTen(Data(), c.senior);
            ASSERT_EQ(entries.size(), 10u);
            for (const Entry& e : entries) {
                EXPECT_TRUE(AllowedPool(owned, 7).contains(e.heroId)) << "hero " << e.heroId;
                // A duplicate is judged by the heroes owned before this draw, earlier draws of the
                // same ten included, so owned grows only after the checks.
                EXPECT_EQ(e.converted, owned.contains(e.heroId)) << "hero " << e.heroId;
                const HeroSpec& spec = kHeroes[static_cast<std::size_t>(e.heroId - 1)];
                if (e.converted) expectedItems[AwakeningItem(spec.element)] += spec.changeRes;
                // The third case shows the counter at work: 8 2 2 5 8 2 bring it to 6, hero 7 with
                // five stars clears it, 8 makes 1, hero 6 with four stars clears it, and 2 makes 1
                // again. Normal draws never raise it.
                counter = spec.starMax > 3 ? 0 : counter + (c.senior ? 1 : 0);
                owned.insert(e.heroId);
                all.push_back(e);
            }
        }
        EXPECT_EQ(Ids(all), c.pinned);
        for (const auto& [item, before] : itemsBefore) {
            // Items with no duplicate behind them are checked too, since the map gives 0 for a
            // missing key. In the third case hero 2 converts four times at 2 items each, so item
            // 125 must rise by 8.
            EXPECT_EQ(Data().GetPropNum(item) - before, expectedItems[item]) << "item " << item;
        }
        EXPECT_EQ(Data().stoneSeniorFourStarCount, counter);
        EXPECT_EQ(Data().stoneSeniorFourStarCount, c.seniorCounter);
        EXPECT_EQ(c.senior ? Data().stoneSeniorCount : Data().stoneNormalCount, 10 * c.summons);
        EXPECT_EQ(EventsOf(EventID::OnTaskTrigger).size() >= static_cast<std::size_t>(10 * c.summons), true);
        EXPECT_EQ(Data().currencyData.diamond, (810 - (c.senior ? 810 : 270)) * c.summons);
        ClearRecords();
    }
}

TEST_F(StoneSummonTest, NoSummonIsDrawnWithoutItsPriceSpent) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> defines;
        int diamonds;
        const char* error;  // nullptr: refused without an error
    };
    // 1000 diamonds would cover the usual 270, so the first three cases can fail on the price
    // alone; 269 is one short. Spending -50 would add diamonds, which the unchanged balance rules
    // out.
    const Case cases[] = {
        {"the price constant is missing", {{"Stone_Normal_Price_Ten", ""}}, 1000, "has no price Stone_Normal_Price_Ten"},
        {"a price of 0", {{"Stone_Normal_Price_Ten", "0"}}, 1000, "Stone_Normal_Price_Ten is 0"},
        {"a negative price", {{"Stone_Normal_Price_Ten", "-50"}}, 1000, "Stone_Normal_Price_Ten is -50"},
        {"too few diamonds", {}, 269, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDefines(c.defines);
        Data().currencyData.diamond = c.diamonds;
        const std::set<int> ownedBefore = Owned();
        const int counted = Data().stoneNormalCount;
        ClearRecords();
        EXPECT_TRUE(StoneNormalCtrller::SummonTen(Data(), false).empty());
        EXPECT_EQ(Data().currencyData.diamond, c.diamonds);
        EXPECT_EQ(Owned(), ownedBefore);
        EXPECT_EQ(Data().stoneNormalCount, counted);
        EXPECT_TRUE(EventsOf(EventID::OnTaskTrigger).empty());
        ExpectOnlyError(c.error);
    }
    // A single summon without a stone of its mode spends and draws nothing.
    SetDefines({});
    Data().materialData.keyNum = 0;
    ClearRecords();
    EXPECT_TRUE(StoneNormalCtrller::SummonOnceWithStone(Data(), false).empty());
    EXPECT_EQ(Data().stoneNormalCount, 0);
    ExpectOnlyError("the stone 105 was not spent");
    // With one stone: one draw, the stone gone.
    Data().materialData.keySeniorNum = 1;
    EXPECT_EQ(StoneNormalCtrller::SummonOnceWithStone(Data(), true).size(), 1u);
    EXPECT_EQ(Data().materialData.keySeniorNum, 0);
    EXPECT_EQ(Data().stoneSeniorCount, 1);
}

TEST_F(StoneSummonTest, WeightlessPoolsPickUniformlyInsideThePool) {
    struct Case {
        const char* name;
        std::vector<int> weights;
        bool isError;
        std::set<int> possible;
    };
    const Case cases[] = {
        {"one row always wins", {0}, false, {0}},
        {"a zero weight never wins", {0, 3, 0}, false, {1}},
        {"all zero: uniform", {0, 0, 0}, true, {0, 1, 2}},
        {"negative total: uniform", {-5, 2}, true, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        std::set<int> seen;
        for (int seed = 1; seed <= 200; ++seed) {
            Halvern::RandomHelper::seed = seed * 7919;
            const int index = StoneNormalCtrller::PickIndex(c.weights);
            ASSERT_GE(index, 0);
            ASSERT_LT(index, static_cast<int>(c.weights.size()));
            seen.insert(index);
        }
        // Equality asks for both sides: no index outside the set over 200 seeds, and each possible
        // one at least once.
        EXPECT_EQ(seen, c.possible);
        // A total of 0 or less is an error when there is a choice to make; a single row wins
        // without one, even at weight 0.
        EXPECT_EQ(Log().Count(LogKind::kError) > 0, c.isError);
    }
    // A whole table of weight 0 still draws a real hero for every summon.
    std::vector<HeroSpec> weightless = kHeroes;
    for (HeroSpec& h : weightless) h.weight = 0;
    SetHeroes(weightless);
    Data().currencyData.diamond = 270;
    Halvern::RandomHelper::seed = 5;
    const std::vector<Entry> entries = StoneNormalCtrller::SummonTen(Data(), false);
    ASSERT_EQ(entries.size(), 10u);
    // The fallback picks an index within the pool, so each id must still name a row of the table.
    for (const Entry& e : entries) EXPECT_NE(TDFriendConfigTable::GetData(e.heroId), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "one is picked uniformly"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
