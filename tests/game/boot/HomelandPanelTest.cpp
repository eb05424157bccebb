// The homeland screen, its building items, settings bar and popups in the booted game over
// the shipped tables: frames of one second move the wall clock, ads are scripted.
#include "tests/game/boot/HeroScreensFixture.h"

#include "engine/base/WallClock.h"
#include "framework/core/EventSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMgr.h"
#include "game/core/GameTempDataMgr.h"
#include "game/meta/BuildingItem.h"
#include "game/meta/BuildingSetItem.h"
#include "game/meta/HomelandPanel.h"
#include "game/save/HomelandData.h"
#include "game/save/HomelandDatas.h"
#include "game/tables/TDHomelandConfigTable.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// The keys serve twice: they look up records in the homeland save and, through ItemPath, they name
// the scene nodes, as in "Building_ore_pond". A changed key must match both.
constexpr std::string_view kMain = "main_build";
constexpr std::string_view kOrePond = "ore_pond";
constexpr std::string_view kCoinPond = "coin_pond";
constexpr std::string_view kOreStore = "ore_storehouse";

// Shared ground for the homeland tests. The helpers write the save records directly, open the
// panel over them, and read the result back from the scene nodes. Since the panel builds its items
// from the save when it opens, a test puts its records in place before calling OpenHomeland.
class HomelandPanelTest : public HeroScreensFixture {
protected:
    // The base set-up comes first because Data() needs the booted game. Levels, coins and ore are
    // set high so that an upgrade is refused only where a test takes something away; diamonds
    // start at zero, so a test that pays sets its own amount.
    void SetUp() override {
        HeroScreensFixture::SetUp();
        Engine::WallClock::AdvanceForTest(0.0);  // frozen from here on
        // The flag lives in a singleton and outlasts a test, so it is cleared here and again in
        // TearDown. Left on, the quicken popup would pay by itself instead of waiting for a tap.
        GameTempDataMgr::S().SetIsNoAskQuicken(false);
        Data().currentLevel = 30;
        Data().currencyData.diamond = 0;
        SetCoins(1000000);
        // Ore is filled exactly to its cap, so the amount and the limit agree when the panel first
        // reads them.
        Data().materialData.maxOreNum = 100000;
        Data().materialData.oreNum = 100000;
    }
    // The wall clock is released last, so the base fixture still tears down on the frozen test
    // clock.
    void TearDown() override {
        GameTempDataMgr::S().SetIsNoAskQuicken(false);
        HeroScreensFixture::TearDown();
        Engine::WallClock::ResetForTest();
    }

    static HomelandDatas& Homeland() { return Data().homelandDatas; }
    // Dereferences the lookup directly, so the key must be one that the save holds. The returned
    // reference is the live record: a test can keep it and see levels and states change as the
    // game runs.
    static HomelandData& Building(std::string_view key) { return *Homeland().GetData(key); }
    // Unlocks the building and raises it to the level (the main building first, above it).
    static HomelandData& SetLevel(std::string_view key, int level) {
        // A building has to stay below the main one, so the main is raised first to one level
        // more. SetLevel(kOrePond, 4) with the main at 1 calls SetLevel(kMain, 5); that call has
        // the main key itself and recurses no further.
        if (key != kMain && Building(kMain).level <= level) SetLevel(kMain, level + 1);
        HomelandData& building = Building(key);
        if (building.level == 0) building.Unlock();
        // The difference is taken after Unlock, which itself changes the level from 0. A building
        // already at or above the wanted level is left as it is, so this helper never lowers one.
        if (building.level < level) building.AddLevel(level - building.level);
        return building;
    }
    // Starts an upgrade as the records do, with t seconds of it already gone.
    static HomelandData& Upgrading(std::string_view key, int level, int secondsGone = 0) {
        // The level must be reached before the building joins the queue. EXPECT is used because a
        // function that returns a value cannot hold an ASSERT; a full queue therefore marks the
        // test failed but still returns the record.
        HomelandData& building = SetLevel(key, level);
        EXPECT_TRUE(Homeland().AddBuildList(key));
        // Takes the given seconds off the remaining time; the default of zero leaves the whole
        // upgrade to run.
        building.QuickenBuild(secondsGone);
        return building;
    }
    void OpenHomeland() {
        Halvern::UIMgr::S()->OpenPanel(UIID::HomelandPanel);
        // The panel is not open as soon as it is asked for, so the frames run until it is. A
        // failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::HomelandPanel); }, 60));
        Settle();
    }
    // The extra frames let the close finish, after which Panel() gives null and the items are gone
    // from the scene.
    void CloseHomeland() {
        Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::HomelandPanel);
        StepFrames(5);
    }
    // Gives null when the panel is closed as well as when it has another type, since a
    // dynamic_cast of null is null.
    static HomelandPanel* Panel() { return dynamic_cast<HomelandPanel*>(FindPanel(UIID::HomelandPanel)); }
    // Seconds of real and wall-clock time, one frame each.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The wall clock moves before the frame, so a tick that runs in the frame already sees
            // the new second.
            Engine::WallClock::AdvanceForTest(1.0);
            // A frame slightly longer than one second makes a one-second timer come due in each
            // frame, even when float sums fall a little short.
            Step(1.001f, 1.001f);
        }
    }
    // Places are numbered from 1 in the order of the saved records, so the third record sits under
    // "P3". The counter grows before the key is compared; a key that is not in the save ends at
    // the last place, with a node name that does not belong there.
    static std::string ItemPath(std::string_view key) {
        int place = 0;
        for (const HomelandData& building : Homeland().saveDatas) {
            ++place;
            if (building.type == key) break;
        }
        return "HomelandPanel/Places/P" + std::to_string(place) + "/Building_" + std::string(key);
    }
    static Engine::GameObject* ItemNode(std::string_view key, std::string_view child) {
        return Engine::GameObject::Find(ItemPath(key) + "/" + std::string(child));
    }
    // A missing node and an inactive one both read as not shown, and an active node under an
    // inactive parent does too. A false result alone cannot tell these apart.
    static bool IsShown(Engine::GameObject* go) { return go != nullptr && go->IsActiveInHierarchy(); }
    // A missing node or a node without a button reads as not interactable.
    static bool IsInteractable(Engine::GameObject* go) {
        const Engine::Button* b = go ? go->GetComponent<Engine::Button>() : nullptr;
        return b != nullptr && b->IsInteractable();
    }
    static std::string TextOf(Engine::GameObject* go) {
        const Engine::Text* t = go ? go->GetComponent<Engine::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    static Engine::GameObject* BarNode(std::string_view child) {
        return Engine::GameObject::Find("HomelandPanel/Setting/Bar/" + std::string(child));
    }
    // Counts exact matches since the test began or last cleared the messages. Comparing with 1
    // catches a message shown twice as well as one not shown.
    [[nodiscard]] int CountMessage(const std::string& text) const {
        return static_cast<int>(std::count(m_Messages.begin(), m_Messages.end(), text));
    }
    // Searches the whole scene instead of asking the panel, so items that a rebuild left behind
    // would be counted too. Inactive ones are skipped.
    [[nodiscard]] static int LiveItems() {
        int count = 0;
        for (BuildingItem* item : Engine::Object::FindObjectsOfType<BuildingItem>()) {
            if (item->GetGameObject()->IsActiveInHierarchy()) ++count;
        }
        return count;
    }
};

TEST_F(HomelandPanelTest, AnUpgradeThatEndedWhileClosedCompletesOnOpening) {
    HomelandData& pond = Upgrading(kOrePond, 1);
    // GetLastBuildTime is the time still to go, in seconds, not the time of the last build. It is
    // read before the clock moves, to know how far to jump.
    const int upgradeSeconds = pond.GetLastBuildTime();
    ASSERT_GT(upgradeSeconds, 0);
    // The panel is closed: the clock moves past the end and nothing runs.
    Engine::WallClock::AdvanceForTest(upgradeSeconds + 120.0);
    // Frames run with the clock already past the end, so an unchanged level shows that completion
    // waits for the homeland and not merely for a frame.
    StepFrames(3);
    EXPECT_EQ(pond.level, 1) << "nothing completes while the homeland is closed";

    Halvern::UIMgr::S()->OpenPanel(UIID::HomelandPanel);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::HomelandPanel); }, 60));
    // Checked before Settle on purpose: after more frames the regular tick could have completed
    // the upgrade, and the test would no longer show that opening does it.
    EXPECT_EQ(pond.level, 2) << "the opening settles the upgrade before the first second";
    EXPECT_EQ(CountMessage("Ore Pit has been completed!"), 1);
    EXPECT_TRUE(Homeland().buildLst.empty());
    Settle();
    // The save was checked above; this checks that the item was drawn from the settled record,
    // with the new level and no upgrade mark.
    EXPECT_EQ(TextOf(ItemNode(kOrePond, "Level/Value")), "2");
    EXPECT_FALSE(IsShown(ItemNode(kOrePond, "Upgrade")));
}

TEST_F(HomelandPanelTest, AFullQueueOpensItsPopupSpendsNothingAndClosesWhenTheQueueFrees) {
    // Both ponds go to level 1, which puts the main building at 2, so neither upgrade is held back
    // by the main level.
    SetLevel(kOrePond, 1);
    SetLevel(kCoinPond, 1);
    OpenHomeland();
    const int coins = Data().currencyData.coin;
    // The start is requested over the event bus, with the building's key as the first argument, so
    // no settings bar or upgrade panel has to be opened first.
    Halvern::EventSystem::S().Send(EventID::OnAddBuildList, {Engine::Value(std::string(kOrePond)), Engine::Value(false)});
    StepFrames(2);
    ASSERT_EQ(Building(kOrePond).state, HomelandData::kStateUpgrading);
    EXPECT_EQ(CountMessage("Start building!"), 1);
    // The first start really costs coins, so the refused one needs its own baseline: coins and ore
    // are both read between the two requests.
    const int coinsAfterFirst = Data().currencyData.coin;
    EXPECT_LT(coinsAfterFirst, coins);
    const int ore = Data().materialData.oreNum;

    // One running upgrade already fills the queue here, so this second request must be refused
    // although there are coins and ore enough for it.
    Halvern::EventSystem::S().Send(EventID::OnAddBuildList, {Engine::Value(std::string(kCoinPond)), Engine::Value(false)});
    Settle();
    EXPECT_TRUE(IsPanelOpen(UIID::BuildListTipsPanel));
    EXPECT_EQ(Building(kCoinPond).state, HomelandData::kStateNormal);
    EXPECT_EQ(Data().materialData.oreNum, ore) << "a refused start spends nothing";
    EXPECT_EQ(Data().currencyData.coin, coinsAfterFirst);

    // The queued upgrade ends: the popup closes by itself.
    Seconds(Building(kOrePond).GetLastBuildTime() + 1);
    Settle();
    EXPECT_EQ(Building(kOrePond).level, 2);
    EXPECT_FALSE(IsPanelOpen(UIID::BuildListTipsPanel));
}

// Buying an upgrade at once: every reason it cannot start is found before a diamond goes.
struct BuyAtOnceCase {
    // The name becomes part of the test's name, so it keeps to letters and digits, as GoogleTest
    // requires.
    const char* name;
    bool isQueueFull;
    bool isMaterialShort;
    bool isAtMainLevel;
    const char* message;  // "" when none
    bool opensQueuePopup;
};

class HomelandBuyAtOnceTest : public HomelandPanelTest, public ::testing::WithParamInterface<BuyAtOnceCase> {};

TEST_P(HomelandBuyAtOnceTest, NothingIsSpentWhenTheUpgradeCannotStart) {
    const BuyAtOnceCase& c = GetParam();
    HomelandData& pond = SetLevel(kCoinPond, 2);
    // SetLevel put the main building at 3, above the pond's 2. Writing the level back to 2 makes
    // the two equal, which is what blocks the upgrade; the homeland's own maximum is set to the
    // same value so that both agree.
    if (c.isAtMainLevel) {
        Building(kMain).level = 2;
        Homeland().SetMaxLv(2);
    }
    // The other pond takes the place in the queue. Its level 1 lies below the main building's 3,
    // so SetLevel does not move the main one.
    if (c.isQueueFull) Upgrading(kOrePond, 1);
    if (c.isMaterialShort) Data().materialData.oreNum = 0;
    // Read after the shortage is set, so the later check compares with 0 in that case and with the
    // full store in the others.
    const int ore = Data().materialData.oreNum;
    Data().currencyData.diamond = 500;
    OpenHomeland();
    // Messages from setting up and opening are dropped, so the count below covers the tap alone.
    m_Messages.clear();
    // The popup is opened directly for a building that is not upgrading, with the second argument
    // true: this is the buy-at-once way in, where quickening and starting are a single step.
    Halvern::UIMgr::S()->OpenTopPanel(UIID::QuickenBuildTipsPanel, nullptr,
                                      {Engine::Value(std::string(kCoinPond)), Engine::Value(true)});
    Settle();
    ASSERT_TRUE(IsPanelOpen(UIID::QuickenBuildTipsPanel));
    ASSERT_TRUE(Input().Tap("QuickenBuildTipsPanel/Box/Quicken"));
    Settle();
    EXPECT_EQ(Data().currencyData.diamond, 500) << "no diamond is taken";
    EXPECT_EQ(Data().materialData.oreNum, ore);
    EXPECT_EQ(pond.state, HomelandData::kStateNormal);
    EXPECT_EQ(pond.level, 2);
    // An empty message means the case answers with the queue popup instead, so there is no text to
    // count.
    if (*c.message) {
        EXPECT_EQ(CountMessage(c.message), 1);
    }
    // Compared in both directions: the popup has to open for a full queue and stay closed for the
    // other refusals.
    EXPECT_EQ(IsPanelOpen(UIID::BuildListTipsPanel), c.opensQueuePopup);
}

// Each row sets exactly one obstacle, so a failure points to the check that missed it. The lambda
// turns the row's name into the test suffix, such as "QueueFull".
INSTANTIATE_TEST_SUITE_P(Refusals, HomelandBuyAtOnceTest,
                         ::testing::Values(BuyAtOnceCase{"QueueFull", true, false, false, "", true},
                                           BuyAtOnceCase{"MaterialShort", false, true, false, "Not enough materials!", false},
                                           BuyAtOnceCase{"AtMainLevel", false, false, true, "You can't upgrade this building!", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomelandPanelTest, BuyingAtOnceStartsTheUpgradeAndCompletesItAtTheNextTick) {
    HomelandData& pond = SetLevel(kCoinPond, 3);  // an upgrade longer than the free time
    Data().currencyData.diamond = 500;
    // Nothing is running yet, so the price comes from the full upgrade time and not from the
    // remaining time. The assertion below keeps the test from passing on a purchase that costs
    // nothing.
    const int price = Homeland().GetQuickenPrice(pond.GetUpgradeTime());
    ASSERT_GT(price, 0);
    OpenHomeland();
    Halvern::UIMgr::S()->OpenTopPanel(UIID::BuildingUpgradePanel, nullptr, {Engine::Value(std::string(kCoinPond))});
    Settle();
    // The label carries colour markup around the number, so the whole string is compared, markup
    // included.
    EXPECT_EQ(TextOf(Engine::GameObject::Find("BuildingUpgradePanel/Box/Quick/Price")),
              "<color=#45ff4a>" + std::to_string(price) + "</color>")
        << "the price shown is the price charged";
    // The first tap only asks for confirmation; the diamonds go with the tap in the popup that it
    // opens.
    ASSERT_TRUE(Input().Tap("BuildingUpgradePanel/Box/Quick"));
    Settle();
    ASSERT_TRUE(IsPanelOpen(UIID::QuickenBuildTipsPanel));
    ASSERT_TRUE(Input().Tap("QuickenBuildTipsPanel/Box/Quicken"));
    // Only two short frames pass, so the one-second tick has not come yet: the pond is seen paid
    // for and upgrading, at its old level. The full second further down then completes it.
    StepFrames(2);
    EXPECT_EQ(Data().currencyData.diamond, 500 - price);
    EXPECT_EQ(pond.state, HomelandData::kStateUpgrading);
    EXPECT_EQ(CountMessage("Start building!"), 1);
    EXPECT_FALSE(IsPanelOpen(UIID::BuildingUpgradePanel));
    Seconds(1);
    EXPECT_EQ(pond.level, 4);
    EXPECT_EQ(CountMessage("Coin Well has been completed!"), 1);
}

TEST_F(HomelandPanelTest, AQuickenAdAnsweredAfterThePanelClosedQuickensTheBuildingByItsKey) {
    // Level 4's upgrade outlasts the free time even after the ad's part: the first quicken is the ad.
    HomelandData& pond = Upgrading(kOrePond, 4);
    // The free time is both the limit below which quickening costs nothing and the amount that one
    // ad takes off, as the checks below show.
    const int freeTime = Homeland().GetFreeBuildTime();
    ASSERT_GE(pond.GetLastBuildTime(), freeTime);
    OpenHomeland();
    ASSERT_TRUE(Input().Tap(ItemPath(kOrePond) + "/Quicken"));
    StepFrames(2);
    // Comparing the whole list shows that exactly one ad was asked for, and under which placement.
    ASSERT_EQ(m_Ads.shown, std::vector<std::string>{"SignInPanel@MainReward"});
    // The panel and its items are gone while the ad is still unanswered, so the reward can reach
    // the building only through its key, not through the item that was tapped.
    CloseHomeland();
    EXPECT_EQ(Panel(), nullptr);
    // The clock is frozen, so between this reading and the check below nothing but the ad can
    // shorten the time. If 900 seconds were left and the free time were 300, 600 would remain.
    const int left = pond.GetLastBuildTime();

    m_Ads.Finish(true);
    StepFrames(2);
    EXPECT_TRUE(pond.isAdQuicken);
    EXPECT_EQ(pond.GetLastBuildTime(), left - freeTime);

    // Reopened with more than the free time left, the ad is spent: diamonds are asked.
    OpenHomeland();
    // With less than the free time left the next quicken would be free and no diamonds would be
    // asked, so the test makes sure that enough remains.
    ASSERT_GE(pond.GetLastBuildTime(), freeTime);
    EXPECT_FALSE(IsShown(ItemNode(kOrePond, "Quicken"))) << "the item hides its quicken once the ad was used";
    // The item has no quicken button any more, so the request goes over the event bus.
    Halvern::EventSystem::S().Send(EventID::OnQuickenBuild, {Engine::Value(std::string(kOrePond)), Engine::Value(false)});
    Settle();
    EXPECT_TRUE(IsPanelOpen(UIID::QuickenBuildTipsPanel));
    EXPECT_EQ(m_Ads.shown.size(), 1u);
}

TEST_F(HomelandPanelTest, AnUnrewardedAdAndAFreeQuickenBelowTheFreeTime) {
    HomelandData& pond = Upgrading(kOrePond, 3);
    const int freeTime = Homeland().GetFreeBuildTime();
    OpenHomeland();
    Halvern::EventSystem::S().Send(EventID::OnQuickenBuild, {Engine::Value(std::string(kOrePond)), Engine::Value(false)});
    // Answers the ad as not watched to the end. The ad stays available to the building, and its
    // time is unchanged.
    m_Ads.Finish(false);
    StepFrames(2);
    EXPECT_FALSE(pond.isAdQuicken) << "a skipped ad gives nothing";

    // One second less than the free time left: free, and done at the next tick.
    pond.QuickenBuild(pond.GetLastBuildTime() - (freeTime - 1));
    ASSERT_EQ(pond.GetLastBuildTime(), freeTime - 1);
    Halvern::EventSystem::S().Send(EventID::OnQuickenBuild, {Engine::Value(std::string(kOrePond)), Engine::Value(false)});
    Seconds(1);
    EXPECT_EQ(pond.level, 4);
    // The one ad in the list is the skipped one from the first request.
    EXPECT_EQ(m_Ads.shown.size(), 1u) << "the free quicken shows no ad";
}

TEST_F(HomelandPanelTest, OpeningWhileOpenRebuildsTheItemsOnce) {
    // A running upgrade gives the panel something to complete, which is how a listener registered
    // twice would show itself.
    HomelandData& pond = Upgrading(kOrePond, 1);
    OpenHomeland();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(LiveItems(), 7);
    // Asks for a panel that is already open, so it opens again over its own items instead of
    // starting empty.
    Halvern::UIMgr::S()->OpenPanel(UIID::HomelandPanel);
    Settle();
    EXPECT_EQ(Panel()->BuildingCount(), 7);
    // The panel's own count could be right while old objects still stood in the scene, so both are
    // checked.
    EXPECT_EQ(LiveItems(), 7) << "the old items are gone";
    ASSERT_NE(Panel()->GetBuildingByType(kOrePond), nullptr);
    EXPECT_EQ(Panel()->GetBuildingByType(kOrePond)->type(), kOrePond);

    Seconds(pond.GetLastBuildTime() + 1);
    EXPECT_EQ(pond.level, 2);
    EXPECT_EQ(CountMessage("Ore Pit has been completed!"), 1) << "one build listener, not two";
    CloseHomeland();
    // Closing must take the items along; none may stay active in the scene.
    EXPECT_EQ(LiveItems(), 0);
}

// What the item and the settings bar show, over building kind and state.
enum class BuildingState { kLockedReady, kLockedTooEarly, kIdle, kAboveFree, kAtFree, kUnderFree, kAdUsed, kMaxLevel };

// Rows are filled by position, and ten of the fields are neighbouring bools, so a new field has to
// go to the same place here and in the table. Rows for locked buildings leave the bar's columns
// unread.
struct StateCase {
    const char* name;
    std::string_view key;
    BuildingState state;
    // item
    bool lock, unlockInteractable, quicken, freeMark, adMark;
    // bar (unlocked buildings only): buttons shown and the row's width in buttons
    bool produce, upgrade, barQuicken, freeAd, price;
    int widthInButtons;
};

class HomelandStateTest : public HomelandPanelTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(HomelandStateTest, ItemAndSettingsBar) {
    const StateCase& c = GetParam();
    HomelandData& building = Building(c.key);
    const int freeTime = Homeland().GetFreeBuildTime();
    // Cuts the running upgrade down to the given number of seconds. It needs an upgrade in
    // progress, so Upgrading comes first in the cases that use it.
    auto leave = [&](int seconds) { building.QuickenBuild(building.GetLastBuildTime() - seconds); };
    switch (c.state) {
        // The player must be past the configured level, not just on it: for a building configured
        // at 5, level 6 lets it be unlocked and level 5 does not.
        case BuildingState::kLockedReady: Data().currentLevel = building.GetConf()->level() + 1; break;
        case BuildingState::kLockedTooEarly: Data().currentLevel = building.GetConf()->level(); break;
        case BuildingState::kIdle: SetLevel(c.key, 1); break;
        // Relies on the upgrade from level 3 lasting longer than the free time in the tables.
        case BuildingState::kAboveFree: Upgrading(c.key, 3); break;
        case BuildingState::kAtFree:
            Upgrading(c.key, 3);
            leave(freeTime);
            break;
        case BuildingState::kUnderFree:
            Upgrading(c.key, 3);
            leave(freeTime - 1);
            break;
        case BuildingState::kAdUsed:
            Upgrading(c.key, 3);
            // Marks the ad as used without showing one, so the diamond price is what remains.
            building.UseQuickenByAd();
            break;
        // Going to the top level also takes the main building one above it, through SetLevel.
        case BuildingState::kMaxLevel: SetLevel(c.key, building.GetConf()->maxLv()); break;
    }
    OpenHomeland();
    EXPECT_EQ(IsShown(ItemNode(c.key, "Lock")), c.lock);
    if (c.lock) {
        EXPECT_EQ(IsInteractable(ItemNode(c.key, "Lock/UnLock")), c.unlockInteractable);
        // A locked building does not react to its picture, so the settings bar cannot be opened
        // for it and the case ends here.
        EXPECT_FALSE(IsInteractable(ItemNode(c.key, "Picture")));
        return;
    }
    EXPECT_EQ(IsShown(ItemNode(c.key, "Quicken")), c.quicken);
    // The marks are children of the quicken button and say nothing while it is hidden.
    if (c.quicken) {
        EXPECT_EQ(IsShown(ItemNode(c.key, "Quicken/Free")), c.freeMark);
        EXPECT_EQ(IsShown(ItemNode(c.key, "Quicken/Ad")), c.adMark);
    }
    ASSERT_TRUE(Input().Tap(ItemPath(c.key) + "/Picture"));
    StepFrames(3);
    ASSERT_TRUE(IsShown(Engine::GameObject::Find("HomelandPanel/Setting")));
    EXPECT_EQ(IsShown(BarNode("Buttons/Produce")), c.produce);
    EXPECT_EQ(IsShown(BarNode("Buttons/Upgrade")), c.upgrade);
    EXPECT_EQ(IsShown(BarNode("Buttons/Quicken")), c.barQuicken);
    EXPECT_TRUE(IsShown(BarNode("Buttons/Info")));
    if (c.barQuicken) {
        EXPECT_EQ(IsShown(BarNode("Buttons/Quicken/FreeAd")), c.freeAd);
        EXPECT_EQ(IsShown(BarNode("Buttons/Quicken/Price")), c.price);
    }
    const auto* row = dynamic_cast<const Engine::RectTransform*>(BarNode("Buttons")->GetTransform());
    ASSERT_NE(row, nullptr);
    // The row is 160 wide for each button shown. An idle pond with produce, upgrade and info gives
    // 480; a storehouse at its top level keeps only info and gives 160.
    EXPECT_FLOAT_EQ(row->GetSizeDelta().x, static_cast<float>(c.widthInButtons * 160));
    // The ground closes the bar.
    ASSERT_TRUE(Input().Tap("HomelandPanel/Ground"));
    StepFrames(2);
    EXPECT_FALSE(IsShown(Engine::GameObject::Find("HomelandPanel/Setting")));
}

using S = BuildingState;
// The item and the bar change at different points. With exactly the free time left the item
// already shows its free mark while the bar still shows FreeAd; one second less moves the bar to
// Price. Once the ad is used the item drops its quicken, but the bar keeps one.
INSTANTIATE_TEST_SUITE_P(
    KindsAndStates, HomelandStateTest,
    ::testing::Values(
        //         name                 key        state            lock   unlock quick  free   ad     prod   upgr   bQuick freeAd price  width
        StateCase{"LockedLevelPassed", kCoinPond, S::kLockedReady, true, true, false, false, false, false, false, false, false, false, 0},
        StateCase{"LockedTooEarly", kCoinPond, S::kLockedTooEarly, true, false, false, false, false, false, false, false, false, false, 0},
        StateCase{"IdlePond", kCoinPond, S::kIdle, false, false, false, false, false, true, true, false, false, false, 3},
        StateCase{"IdleStorehouse", kOreStore, S::kIdle, false, false, false, false, false, false, true, false, false, false, 2},
        StateCase{"AboveFreeTime", kOrePond, S::kAboveFree, false, false, true, false, true, true, false, true, true, false, 3},
        StateCase{"ExactlyFreeTime", kOrePond, S::kAtFree, false, false, true, true, false, true, false, true, true, false, 3},
        StateCase{"UnderFreeTime", kOrePond, S::kUnderFree, false, false, true, true, false, true, false, true, false, true, 3},
        StateCase{"AdUsed", kOrePond, S::kAdUsed, false, false, false, false, false, true, false, true, false, true, 3},
        StateCase{"StorehouseAtMaxLevel", kOreStore, S::kMaxLevel, false, false, false, false, false, false, false, false, false, false, 1},
        StateCase{"PondAtMaxLevel", kCoinPond, S::kMaxLevel, false, false, false, false, false, true, false, false, false, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomelandPanelTest, TheBubbleHarvestsIntoTheWallet) {
    HomelandData& pond = SetLevel(kCoinPond, 1);
    // An empty wallet makes the coins after the tap equal to the harvest itself.
    Data().currencyData.coin = 0;
    OpenHomeland();
    // An hour of production at the pond's speed.
    Seconds(1);
    // The jump alone produces nothing; the one-second tick after it turns the elapsed hour into
    // coins waiting at the pond.
    Engine::WallClock::AdvanceForTest(3600.0);
    Seconds(1);
    ASSERT_GT(pond.produceCountTmp, 0);
    ASSERT_TRUE(IsShown(ItemNode(kCoinPond, "Produce")));
    // Kept before the tap because harvesting sets the pond's own count back to 0.
    const int ready = pond.produceCountTmp;
    ASSERT_TRUE(Input().Tap(ItemPath(kCoinPond) + "/Produce"));
    StepFrames(2);
    EXPECT_EQ(Data().currencyData.coin, ready);
    EXPECT_EQ(pond.produceCountTmp, 0);
}

TEST_F(HomelandPanelTest, TappingBuildUnlocksTheBuildingAndClosesTheBar) {
    // An unlocked building is needed first, because the bar opens only from a picture that can be
    // tapped.
    SetLevel(kOrePond, 1);
    // One level past the configured one is the lowest at which the build button works.
    Data().currentLevel = Building(kCoinPond).GetConf()->level() + 1;
    OpenHomeland();
    ASSERT_TRUE(Input().Tap(ItemPath(kOrePond) + "/Picture"));
    StepFrames(3);
    ASSERT_TRUE(IsShown(Engine::GameObject::Find("HomelandPanel/Setting")));
    ASSERT_TRUE(Input().Tap(ItemPath(kCoinPond) + "/Lock/UnLock"));
    StepFrames(3);
    // Unlocking gives level 1 at once, with no upgrade to wait for, and the item follows without
    // the panel being reopened.
    EXPECT_EQ(Building(kCoinPond).level, 1);
    EXPECT_FALSE(IsShown(ItemNode(kCoinPond, "Lock")));
    EXPECT_EQ(TextOf(ItemNode(kCoinPond, "Level/Value")), "1");
    EXPECT_FALSE(IsShown(Engine::GameObject::Find("HomelandPanel/Setting"))) << "the unlock closes the bar";
}

TEST_F(HomelandPanelTest, AFullCoinWalletOnlyTellsAndAWalletWithRoomMayCollectAnyway) {
    HomelandData& pond = SetLevel(kCoinPond, 1);
    OpenHomeland();
    Engine::WallClock::AdvanceForTest(3600.0);
    Seconds(1);
    // The clock stands still from here on, so this amount stays the same through both popups.
    const int ready = pond.produceCountTmp;
    ASSERT_GT(ready, 0);
    // Coins above the cap: the notice has no way on.
    Data().currencyData.coin = Data().currencyData.maxCoin + 10;
    ASSERT_TRUE(Input().Tap(ItemPath(kCoinPond) + "/Produce"));
    Settle();
    ASSERT_TRUE(IsPanelOpen(UIID::SourceLimitTipsPanel));
    // With no room at all, the popup offers closing as the only way out, and the pond keeps what
    // it has.
    EXPECT_FALSE(IsShown(Engine::GameObject::Find("SourceLimitTipsPanel/Box/Continue")));
    EXPECT_EQ(TextOf(Engine::GameObject::Find("SourceLimitTipsPanel/Box/Tips")), "Your Coins is full! Upgrade the store to hold more.");
    ASSERT_TRUE(Input().Tap("SourceLimitTipsPanel/Box/Close"));
    Settle();
    EXPECT_EQ(pond.produceCountTmp, ready) << "closing harvests nothing";

    // Room left but not for all of it: collect anyway adds every coin.
    const int coins = Data().currencyData.maxCoin - 1;
    Data().currencyData.coin = coins;
    ASSERT_TRUE(Input().Tap(ItemPath(kCoinPond) + "/Produce"));
    Settle();
    ASSERT_TRUE(IsShown(Engine::GameObject::Find("SourceLimitTipsPanel/Box/Continue")));
    ASSERT_TRUE(Input().Tap("SourceLimitTipsPanel/Box/Continue"));
    Settle();
    EXPECT_FALSE(IsPanelOpen(UIID::SourceLimitTipsPanel));
    // Collecting anyway is not cut at the cap: with a cap of 1000 and 50 ready, the wallet goes
    // from 999 to 1049.
    EXPECT_EQ(Data().currencyData.coin, coins + ready);
}

TEST_F(HomelandPanelTest, DoNotAskAgainPaysAtOnceUntilSwitchedOff) {
    HomelandData& pond = Upgrading(kOrePond, 4);
    // With the ad used and more than the free time left, quickening can only ask for diamonds,
    // which is what opens the popup.
    pond.UseQuickenByAd();
    Data().currencyData.diamond = 500;
    OpenHomeland();
    Halvern::EventSystem::S().Send(EventID::OnQuickenBuild, {Engine::Value(std::string(kOrePond)), Engine::Value(false)});
    Settle();
    ASSERT_TRUE(IsPanelOpen(UIID::QuickenBuildTipsPanel));
    ASSERT_TRUE(Input().Tap("QuickenBuildTipsPanel/Box/NoAsk"));
    // The choice takes effect with the tap on the box, so closing the popup without paying still
    // keeps it.
    EXPECT_TRUE(GameTempDataMgr::S().IsNoAskQuicken());
    EXPECT_TRUE(IsShown(Engine::GameObject::Find("QuickenBuildTipsPanel/Box/NoAsk/Tick")));
    ASSERT_TRUE(Input().Tap("QuickenBuildTipsPanel/Box/Close"));
    Settle();
    EXPECT_EQ(Data().currencyData.diamond, 500);

    // The first popup was closed without paying and the clock is frozen, so this is the price the
    // next request charges.
    const int price = Homeland().GetQuickenPrice(pond.GetLastBuildTime());
    Halvern::EventSystem::S().Send(EventID::OnQuickenBuild, {Engine::Value(std::string(kOrePond)), Engine::Value(false)});
    Settle();
    EXPECT_FALSE(IsPanelOpen(UIID::QuickenBuildTipsPanel)) << "paid and closed without a tap";
    EXPECT_EQ(Data().currencyData.diamond, 500 - price);
    Seconds(1);
    // Payment ends the remaining time, and the following tick raises the level, just as for a free
    // quicken.
    EXPECT_EQ(pond.level, 5);
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
