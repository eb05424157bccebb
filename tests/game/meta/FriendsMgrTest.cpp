/*
 * Drives hero grants and level rises through the save data and checks what the manager makes of
 * them: its lowest and highest level, the task events that result, and the order of the hero
 * cards. The manager is one shared instance, so a test loads the save first, then resets and
 * starts the manager, and clears the records last. The element sprite names are checked twice,
 * against fixed names and against the sprite set in the data folder.
 */
#include "game/meta/FriendsMgr.h"

#include "engine/base/Log.h"
#include "game/save/GameData.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;

// Over the save tests' heroes (id n has element (n - 1) % 5, level caps from 10), a new save
// with hero 1 at level 1, the manager started after the load as the gameplay start does.
class FriendsMgrTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Start();
        FriendsMgr::ResetForTest();
        FriendsMgr::S().Init();
        // Cleared last, so events from the load and from the manager's start cannot show up in
        // LevelReports.
        ClearRecords();
    }
    void TearDown() override {
        FriendsMgr::ResetForTest();
        SaveFixture::TearDown();
    }
    static FriendsSaveDatas& Heroes() { return Data().friendsDatas; }
    // The level reports sent, in order.
    [[nodiscard]] std::vector<std::string> LevelReports() const {
        std::vector<std::string> found;
        for (const std::string& args : EventsOf(EventID::OnTaskTrigger)) {
            // Both prefixes are needed, since CheckFriendsMaxLv is no prefix of
            // CheckAllFriendsMaxLv. Other task triggers are dropped, so a test compares level
            // reports alone.
            if (args.starts_with("CheckFriendsMaxLv") || args.starts_with("CheckAllFriendsMaxLv")) found.push_back(args);
        }
        return found;
    }
};

TEST_F(FriendsMgrTest, LevelRisesAreReportedAsTheLowestAndHighestHeroLevel) {
    // A hero not yet owned holds the lowest level at 0, so it stays there until all 40 are
    // granted.
    EXPECT_EQ(FriendsMgr::S().allMaxLv(), 0);
    EXPECT_EQ(FriendsMgr::S().maxLv(), 1) << "the load's grant of hero 1 is not a rise";

    enum Op { Grant, LevelUp };
    struct Step {
        Op op;
        int id;
        int times = 1;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> reports;
        int allMaxLv, maxLv;
    };
    std::vector<Step> grantAll;
    for (int id = 2; id <= 40; ++id) grantAll.push_back({Grant, id});
    std::vector<Step> raiseAllToTwo = grantAll;
    for (int id = 1; id <= 40; ++id) raiseAllToTwo.push_back({LevelUp, id});
    // The counts of the highest-level reports add up to the level itself: raising hero 1 from 1 to
    // 4 sends 2, 1, 1. With twelve tries against a cap of 10, nine succeed and send one 2 and
    // eight 1s, and the last three send nothing. In the final case hero 1 reaching 2 lifts the
    // highest level, and hero 40, the last still at 1, lifts the lowest.
    const Case cases[] = {
        {"the first rise of the highest level counts 2", {{LevelUp, 1}}, {"CheckFriendsMaxLv,2"}, 0, 2},
        {"later rises count 1 each", {{LevelUp, 1, 3}},
         {"CheckFriendsMaxLv,2", "CheckFriendsMaxLv,1", "CheckFriendsMaxLv,1"}, 0, 4},
        {"a hero unlocked below the highest level reports nothing",
         {{LevelUp, 1, 4}, {Grant, 2}, {LevelUp, 2}},
         {"CheckFriendsMaxLv,2", "CheckFriendsMaxLv,1", "CheckFriendsMaxLv,1", "CheckFriendsMaxLv,1"}, 0, 5},
        {"a rise at the cap reports nothing", {{LevelUp, 1, 12}},
         {"CheckFriendsMaxLv,2", "CheckFriendsMaxLv,1", "CheckFriendsMaxLv,1", "CheckFriendsMaxLv,1",
          "CheckFriendsMaxLv,1", "CheckFriendsMaxLv,1", "CheckFriendsMaxLv,1", "CheckFriendsMaxLv,1",
          "CheckFriendsMaxLv,1"},
         0, 10},
        {"the last unlock raises the lowest level", grantAll, {"CheckAllFriendsMaxLv,1"}, 1, 1},
        {"the lowest level rises when the last hero reaches it",
         raiseAllToTwo, {"CheckAllFriendsMaxLv,1", "CheckFriendsMaxLv,2", "CheckAllFriendsMaxLv,1"}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kill();
        // Deleting the save folder between Kill and Start gives each case a new save with hero 1
        // at level 1; otherwise the heroes raised by one case could carry into the next.
        std::filesystem::remove_all(std::filesystem::path(Path()).parent_path());
        Start();
        FriendsMgr::ResetForTest();
        FriendsMgr::S().Init();
        FriendsMgr::S().Init();  // a second start does not listen twice
        ClearRecords();
        for (const Step& step : c.steps) {
            for (int i = 0; i < step.times; ++i) {
                if (step.op == Grant) {
                    Heroes().AddNewFriend(step.id);
                } else {
                    Heroes().AddFriendLv(step.id);
                }
            }
        }
        EXPECT_EQ(LevelReports(), c.reports);
        EXPECT_EQ(FriendsMgr::S().allMaxLv(), c.allMaxLv);
        EXPECT_EQ(FriendsMgr::S().maxLv(), c.maxLv);
    }
}

TEST_F(FriendsMgrTest, ElementSpritesFallBackToWood) {
    struct Case {
        int type;
        const char* bg;
        const char* lvDefaultBg;
        const char* lvBg;
        const char* lvGreyBg;
    };
    // Types 5 and -1 lie just outside the five elements. Their fallback names are not all those of
    // type 1: the level default background falls back to displayFriend_bg_wood and the grey one to
    // chooseFriend_type_wood.
    const Case cases[] = {
        {0, "chooseFriend_bg_water", "displayFriend_type_water", "chooseFriend_type_water", "chooseFriend_bgGrey_water"},
        {1, "chooseFriend_bg_wood", "displayFriend_type_wood", "chooseFriend_type_wood", "chooseFriend_bgGrey_wood"},
        {2, "chooseFriend_bg_light", "displayFriend_type_light", "chooseFriend_type_light", "chooseFriend_bgGrey_light"},
        {3, "chooseFriend_bg_dark", "displayFriend_type_dark", "chooseFriend_type_dark", "chooseFriend_bgGrey_dark"},
        {4, "chooseFriend_bg_fire", "displayFriend_type_fire", "chooseFriend_type_fire", "chooseFriend_bgGrey_fire"},
        {5, "chooseFriend_bg_wood", "displayFriend_bg_wood", "chooseFriend_type_wood", "chooseFriend_type_wood"},
        {-1, "chooseFriend_bg_wood", "displayFriend_bg_wood", "chooseFriend_type_wood", "chooseFriend_type_wood"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(FriendsMgr::GetSpriteNameOfBg(c.type), c.bg);
        EXPECT_EQ(FriendsMgr::GetSpriteNameOfLvDefaultBg(c.type), c.lvDefaultBg);
        EXPECT_EQ(FriendsMgr::GetSpriteNameOfLvBg(c.type), c.lvBg);
        EXPECT_EQ(FriendsMgr::GetSpriteNameOfLvGreyBg(c.type), c.lvGreyBg);
    }
}

// The hero cards take their element sprites from the elements sprite set: every name the
// manager gives, fallbacks included, is one of its sprites.
TEST_F(FriendsMgrTest, EveryElementSpriteNameIsInTheElementsSpriteSet) {
    const std::filesystem::path set = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
                                      "data/Resources/Sprites/elements.sprites.json";
    std::ifstream in(set);
    ASSERT_TRUE(in.good()) << set;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (int type = -1; type <= 5; ++type) {
        for (std::string_view name : {FriendsMgr::GetSpriteNameOfBg(type), FriendsMgr::GetSpriteNameOfLvDefaultBg(type),
                                      FriendsMgr::GetSpriteNameOfLvBg(type), FriendsMgr::GetSpriteNameOfLvGreyBg(type)}) {
            // The search is plain text, so it relies on exactly one space after the colon in the
            // JSON; the quotes round the name keep a longer name from matching.
            EXPECT_NE(text.find("\"name\": \"" + std::string(name) + "\""), std::string::npos) << type << ": " << name;
        }
    }
}

// Team members first, then owned heroes, then the rest, each by id; ids without a record last.
TEST_F(FriendsMgrTest, HeroCardsSortByTeamThenOwnedThenId) {
    Heroes().AddNewFriend(3);  // owned, Light: joins ...
    // Heroes 3 and 8 share an element, (3 - 1) % 5 and (8 - 1) % 5 both being 2, so 3 has to leave
    // the team before 8 is granted for 8 to find the slot empty.
    Heroes().SetNotFight(3);   // ... and is taken out
    Heroes().AddNewFriend(5);  // owned, Fire: in the team
    Heroes().AddNewFriend(8);  // owned, Light: joins the empty Light slot
    struct Case {
        const char* name;
        std::vector<int> ids;
        std::vector<int> sorted;
    };
    // The team is now 1, 5 and 8, with 3 owned outside it. So {12, 3, 8, 1, 5, 6} splits into 1 5
    // 8, then 3, then 6 12.
    const Case cases[] = {
        {"one element's heroes", {3, 7, 5, 2}, {5, 3, 2, 7}},
        {"the whole team before owned heroes", {12, 3, 8, 1, 5, 6}, {1, 5, 8, 3, 6, 12}},
        {"ids without a record last, in their order", {998, 2, 999, 1}, {1, 2, 998, 999}},
        {"an empty list", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> ids = c.ids;
        EXPECT_EQ(FriendsMgr::GetSortedChooseItemList(&ids), &ids);
        EXPECT_EQ(ids, c.sorted);
    }
    ExpectOnlyError(nullptr);
    EXPECT_EQ(FriendsMgr::GetSortedChooseItemList(nullptr), nullptr);
    ExpectOnlyError("_originalList = null");
}

}  // namespace
}  // namespace Fenmark::Game::Testing
