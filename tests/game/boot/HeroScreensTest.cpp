/*
 * Checks a hero's info, break-through, exchange and display screens in the booted game. A typical
 * test writes the hero's level, star level, purse and materials straight into the save data, opens
 * a panel, lets it settle, taps a button by its node path, then reads back the save data, the node
 * texts and the recorded events, messages and analytics. The state must be in place before the
 * panel opens, and the records are cleared just before the step under test, so that what opening
 * raised is not counted. Expected numbers come from the hero's table row or are written out where
 * the table's value itself is being pinned.
 */
#include "tests/game/boot/HeroScreensFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/DisplayFriendsPanel.h"
#include "game/meta/FriendMatsExchangePanel.h"
#include "game/meta/FriendModelView.h"
#include "game/meta/FriendsInfoPanel.h"
#include "game/meta/FriendsInfoPanel_BreakThroughCtrller.h"
#include "game/meta/FriendsInfoPanel_InfoCtrller.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDModelConfigTable.h"

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

using Status = FriendsInfoPanel_InfoCtrller::Status;

constexpr int kHero = 1;          // Water; caps 10, 20, 30, 40, 50 over five stars
constexpr int kAwakenItem = 126;  // Water's awakening item

// Matches part of a clip's name against the play calls the headless audio backend has recorded.
// ClearRecords does not touch that list, so a clip played earlier in the same test counts too.
bool WasPlayed(const std::string& name) {
    const auto& calls = Engine::AudioSystem::Get().GetRecorder()->GetCalls();
    return std::any_of(calls.begin(), calls.end(), [&](const Engine::HeadlessAudioBackend::Call& call) {
        return call.kind == Engine::HeadlessAudioBackend::CallKind::kPlay && call.clip.find(name) != std::string::npos;
    });
}

// The events of the list in their order within the recording (others in between are fine).
::testing::AssertionResult InOrder(const std::vector<std::string>& recorded, const std::vector<std::string>& expected) {
    // Index of the next expected event. One pass over the recording moves it forward on a match
    // and skips anything else: with A, B expected, the recording A, X, B gets to 2 and passes,
    // while B, A stops at 1 and names B as missing.
    std::size_t at = 0;
    for (const std::string& event : recorded) {
        if (at < expected.size() && event == expected[at]) ++at;
    }
    if (at == expected.size()) return ::testing::AssertionSuccess();
    std::string all;
    for (const std::string& event : recorded) all += "\n  " + event;
    // Reached only with at below expected.size(), so the index is valid; the whole recording is
    // added to show what came instead.
    return ::testing::AssertionFailure() << "missing or out of order: " << expected[at] << "; recorded:" << all;
}

// Adds path-based readers for panel nodes on top of the fixture. They tolerate a closed panel or a
// missing node, so that an expectation fails with a readable value instead of a null dereference.
class HeroScreensTest : public HeroScreensFixture {
protected:
    static const TDFriendConfig& Row() { return *TDFriendConfigTable::GetData(kHero); }
    // Opens the page, waits for its show animation and drops whatever opening recorded, so a test
    // that taps next sees just the tap's own events. The result is null when the panel is not
    // found or has another type, so callers assert on it first.
    FriendsInfoPanel* OpenInfo(int id = kHero) {
        auto* panel = Open<FriendsInfoPanel>(UIID::FriendsInfoPanel, {Engine::Value(id)});
        Settle();
        ClearRecords();
        return panel;
    }
    static std::string TextOf(UIID id, std::string_view path) {
        const Engine::Text* text = At<Engine::Text>(id, path);
        return text ? text->GetText() : "<none>";
    }
    // Reads the node's own active flag, not its parents': a node under a hidden page can still
    // count as shown. A path that finds nothing counts as not shown, so a renamed node also
    // satisfies EXPECT_FALSE.
    static bool IsShown(UIID id, std::string_view path) {
        const Engine::GameObject* go = At(id, path);
        return go && go->IsActiveSelf();
    }
    static int Count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<int>(std::count(list.begin(), list.end(), item));
    }
};

// The info page over the four states of a hero at each cap: values, costs and buttons.
TEST_F(HeroScreensTest, TheInfoPageShowsValuesCostsAndButtonsByItsState) {
    // One row of the state table. A null coinColor means the cost is hidden in that state, and its
    // text is then not compared.
    struct Case {
        const char* name;
        int lv, starLv, coins;
        Status state;
        bool isUpgradeShown, isBreakShown, isMaxShown, isCostShown;
        const char* coinColor;
    };
    // The state follows from two questions: is the level at the cap of the current star, and is
    // the star the last one. Star 1 caps at 10, so level 3 is None and level 10 is LvMax; star 5
    // caps at 50, so 49 is StarMax and 50 is BothMax. The two None rows differ only in coins,
    // which changes the cost's colour but not the buttons.
    const Case cases[] = {
        {"below the cap, coins enough", 3, 1, 100000, Status::None, true, true, false, true, "#45ff4a"},
        {"below the cap, coins short", 3, 1, 0, Status::None, true, true, false, true, "#f12424"},
        {"at the cap below max star", 10, 1, 100000, Status::LvMax, true, true, false, false, nullptr},
        {"max star below the cap", 49, 5, 100000, Status::StarMax, true, false, false, true, "#45ff4a"},
        {"max star at the cap", 50, 5, 100000, Status::BothMax, false, false, true, false, nullptr},
    };
    const TDFriendConfig& row = Row();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level, star and purse are written before the page opens, so its first fill already shows
        // this case.
        SetHero(kHero, c.lv, c.starLv);
        SetCoins(c.coins);
        FriendsInfoPanel* panel = OpenInfo();
        ASSERT_NE(panel, nullptr);
        FriendsInfoPanel_InfoCtrller* info = panel->infoCtrller();
        EXPECT_EQ(info->state(), c.state);
        const int cap = row.GetMaxLvByCurrentStarLv(c.starLv);
        EXPECT_EQ(TextOf(UIID::FriendsInfoPanel, "Info/Box/Lv"), Engine::Format("Lv.{0}/{1}", c.lv, cap));
        const int hp = row.GetTotalHp(c.starLv, c.lv);
        // At a cap there is no next level to preview, so the health is the plain total; below it
        // the gain of the next level follows in brackets.
        const bool isCapped = c.state == Status::LvMax || c.state == Status::BothMax;
        EXPECT_EQ(TextOf(UIID::FriendsInfoPanel, "Info/Box/Hp/Value"),
                  isCapped ? std::to_string(hp)
                           : Engine::Format("{0} <color=#45ff4a>(+{1})</color>", hp, row.GetNextLvAddHp(c.starLv, c.lv)));
        EXPECT_FALSE(IsShown(UIID::FriendsInfoPanel, "Info/Box/Mat")) << "no material below the cap";
        EXPECT_EQ(IsShown(UIID::FriendsInfoPanel, "Info/Box/Upgrade/Coin"), c.isCostShown);
        if (c.coinColor) {
            EXPECT_EQ(TextOf(UIID::FriendsInfoPanel, "Info/Box/Upgrade/Coin/Num"),
                      Engine::Format("<color={0}>{1}</color>", c.coinColor, row.GetLvUpNormalCoinNum(c.starLv, c.lv)));
        }
        EXPECT_EQ(IsShown(UIID::FriendsInfoPanel, "Info/Box/Upgrade"), c.isUpgradeShown);
        EXPECT_EQ(IsShown(UIID::FriendsInfoPanel, "Info/Box/BreakThrough"), c.isBreakShown);
        EXPECT_EQ(IsShown(UIID::FriendsInfoPanel, "Info/Box/Max"), c.isMaxShown);
        // At the cap the upgrade button stays visible but is tinted darker, which shows in a red
        // channel below 1. It can still be tapped, and the refusal test relies on that.
        if (c.state == Status::LvMax) {
            EXPECT_LT(At<Engine::Image>(UIID::FriendsInfoPanel, "Info/Box/Upgrade")->GetColor().r, 1.f) << "greyed";
        }
        // The star images stay in place and are switched by their enabled flag, so the lit ones
        // are counted: star level 1 lights one of five.
        int lit = 0;
        for (int i = 0; i < 5; ++i) lit += At<Engine::Image>(UIID::FriendsInfoPanel, Engine::Format("Info/Box/Stars/Star{0}/On", i))->IsEnabled() ? 1 : 0;
        EXPECT_EQ(lit, c.starLv);
        EXPECT_EQ(TextOf(UIID::FriendsInfoPanel, "Info/Box/Skill/Name"), "Tidal Slash") << "the skill's language text";
        // The model is drawn into the render camera's texture, which the page shows.
        ASSERT_NE(info->model().instance(), nullptr);
        EXPECT_FALSE(At<Engine::RawImage>(UIID::FriendsInfoPanel, "Info/Box/Model")->GetTexture().empty());
        EXPECT_EQ(At<Engine::RawImage>(UIID::FriendsInfoPanel, "Info/Box/Model")->GetColor(), Engine::Color::White())
            << "the texture drawn as it is";
        EXPECT_FALSE(IsShown(UIID::FriendsInfoPanel, "BreakThrough")) << "the second page waits behind";
        // The page is closed and its hide animation waited out, so that the next case opens it
        // anew with its own data.
        Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::FriendsInfoPanel);
        Settle();
    }
}

TEST_F(HeroScreensTest, ALevelUpSpendsTheCostAndReportsInOrder) {
    SetHero(kHero, 3, 1);
    // Read before the tap, because the cost depends on the level that the tap raises.
    const int cost = Row().GetLvUpNormalCoinNum(1, 3);
    // Seven coins over the cost must remain afterwards, which shows that exactly the cost was
    // taken and not the whole purse.
    SetCoins(cost + 7);
    FriendsInfoPanel* panel = OpenInfo();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Input().Tap("FriendsInfoPanel/Info/Box/Upgrade"));
    Settle();
    EXPECT_EQ(Data().friendsDatas.GetFriendSaveData(kHero)->lv, 4);
    EXPECT_EQ(Data().currencyData.coin, 7);
    EXPECT_EQ(TextOf(UIID::FriendsInfoPanel, "Info/Box/Lv"), "Lv.4/10");
    EXPECT_TRUE(InOrder(m_Events, {"OnFriendLvUp", "OnRefreshFriendLv 1", "OnRefreshTopPanel", "OnRefreshFriends Water",
                                   "OnTaskTrigger CheckFriendsUpgrade 1 Specific 1"}));
    // InOrder lets other events follow the last expected one, so the final position is checked on
    // its own, and the count below rules out a second report.
    EXPECT_EQ(m_Events.back(), "OnTaskTrigger CheckFriendsUpgrade 1 Specific 1") << "the task report comes last";
    EXPECT_EQ(Count(m_Events, "OnTaskTrigger CheckFriendsUpgrade 1 Specific 1"), 1);
    // Comparing the whole list also proves that nothing else was reported. The info page's
    // level-up carries the attribution mark; the display panel's does not.
    EXPECT_EQ(m_Analytics.events, (std::vector<std::string>{"Friendlvup 1 +attribution"}));
    EXPECT_TRUE(WasPlayed("levelup"));
    EXPECT_EQ(FindPanel(UIID::GetCoinPanel), nullptr);
}

TEST_F(HeroScreensTest, ARefusedLevelUpChangesNothingAndOffersCoins) {
    struct Case {
        const char* name;
        int lv, coins;
        const char* message;
    };
    // Both refusals open the coin panel, even the one at the cap where 100000 coins are held; the
    // message is what tells them apart.
    const Case cases[] = {{"at the cap", 10, 100000, "Awaken to break lv limit!"},
                          {"coins short", 3, 0, "Lack of coins!Enter HOMELAND to get coins!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHero(kHero, c.lv, 1);
        SetCoins(c.coins);
        ASSERT_NE(OpenInfo(), nullptr);
        ASSERT_TRUE(Input().Tap("FriendsInfoPanel/Info/Box/Upgrade"));
        Settle();
        EXPECT_EQ(Data().friendsDatas.GetFriendSaveData(kHero)->lv, c.lv);
        EXPECT_EQ(Data().currencyData.coin, c.coins);
        EXPECT_EQ(m_Messages, (std::vector<std::string>{c.message}));
        EXPECT_TRUE(IsPanelOpen(UIID::GetCoinPanel));
        EXPECT_TRUE(m_Analytics.events.empty());
        // Both panels are closed before the next case. A coin panel left open would let that
        // case's IsPanelOpen check pass without the tap having opened it.
        Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::GetCoinPanel);
        Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::FriendsInfoPanel);
        Settle();
    }
}

// A model that does not load leaves the page's frame showing, not a white box; the next
// that loads is drawn again.
TEST_F(HeroScreensTest, AModelThatDoesNotLoadLeavesTheModelAreaClear) {
    SetHero(kHero, 1, 1);
    FriendsInfoPanel* panel = OpenInfo();
    ASSERT_NE(panel, nullptr);
    auto* image = At<Engine::RawImage>(UIID::FriendsInfoPanel, "Info/Box/Model");
    ASSERT_NE(image, nullptr);
    // A second view, separate from the page's own, draws into the same image. That lets the test
    // pass a null row directly, without having to break the table.
    FriendModelView view;
    view.Load(*panel, nullptr, 1.f, image);
    EXPECT_EQ(image->GetColor(), FriendModelView::kNoModel);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "FriendModelView: no model row"));
    // The same view and image are used again, so this shows that a failed load leaves nothing
    // behind that keeps a later model from being drawn in plain white.
    view.Load(*panel, TDModelConfigTable::GetData(Row().GetModelIdByStarLv(1)), 1.f, image);
    ASSERT_NE(view.instance(), nullptr);
    EXPECT_EQ(image->GetColor(), Engine::Color::White());
    // The view is local to the test, so it is released by hand, with the panel it was loaded for,
    // while that panel is still open.
    view.Release(*panel);
}

TEST_F(HeroScreensTest, AnIdWithoutAHeroRowIsLoggedAndThePanelCloses) {
    // Opened directly and not through Open, which waits for the panel to be open; this one is
    // expected to end up closed.
    Halvern::UIMgr::S()->OpenTopPanel(UIID::FriendsInfoPanel, nullptr, {Engine::Value(999)});
    Settle();
    EXPECT_FALSE(IsPanelOpen(UIID::FriendsInfoPanel));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "FriendsInfoPanel: hero 999 has no record"));
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kException, ""));
}

TEST_F(HeroScreensTest, TheBreakThroughPagePreviewsTheNextStarAndRefusesInTheRightOrder) {
    struct Case {
        const char* name;
        int lv, starLv, items, coins;
        const char* message;
    };
    // The checks run in the order level, material, coins, and the first that fails gives the
    // message. The second and fourth rows fail several at once to pin that order. The need here is
    // 5 items and 2000 coins, so 4 items and 1999 coins are each one short, and 5 items count as
    // enough.
    const Case cases[] = {
        {"level not full", 9, 1, 100, 100000, "Need full lv!"},
        {"level not full comes before material", 9, 1, 0, 0, "Need full lv!"},
        {"material short", 10, 1, 4, 100000, "Lack of material!"},
        {"material short comes before coins", 10, 1, 0, 0, "Lack of material!"},
        {"coins short", 10, 1, 5, 1999, "Lack of coins!Enter HOMELAND to get coins!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHero(kHero, c.lv, c.starLv);
        SetCoins(c.coins);
        Data().propSaveDatas.GetPropSaveData(kAwakenItem).num = c.items;
        FriendsInfoPanel* panel = OpenInfo();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(Input().Tap("FriendsInfoPanel/Info/Box/BreakThrough"));
        Settle();
        EXPECT_TRUE(IsShown(UIID::FriendsInfoPanel, "BreakThrough"));
        EXPECT_FALSE(IsShown(UIID::FriendsInfoPanel, "Info"));
        // The current level is set against the cap of the next star: star 1 caps at 10, but the
        // preview shows 20.
        EXPECT_EQ(TextOf(UIID::FriendsInfoPanel, "BreakThrough/Box/Lv"), Engine::Format("Lv.{0}/<color=#45ff4a>20</color>", c.lv));
        ASSERT_NE(panel->breakThroughCtrller()->model().instance(), nullptr) << "the next star's look";
        EXPECT_EQ(panel->infoCtrller()->model().instance(), nullptr) << "only the page in front holds a model";
        // Drops what switching pages recorded, so the empty event list below speaks for the
        // refused press alone.
        ClearRecords();
        ASSERT_TRUE(Input().Tap("FriendsInfoPanel/BreakThrough/Box/Awaken"));
        Settle();
        EXPECT_EQ(m_Messages, (std::vector<std::string>{c.message}));
        EXPECT_EQ(Data().friendsDatas.GetFriendSaveData(kHero)->starLv, c.starLv);
        EXPECT_EQ(Data().currencyData.coin, c.coins);
        EXPECT_TRUE(IsShown(UIID::FriendsInfoPanel, "BreakThrough")) << "a refusal stays on the page";
        EXPECT_TRUE(m_Events.empty());
        Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::FriendsInfoPanel);
        Settle();
    }
}

TEST_F(HeroScreensTest, ABreakThroughSpendsItsCostRaisesTheStarAndHandsBackToTheInfoPage) {
    // The reference is kept through the whole test and read again after the break-through, so it
    // also shows that the saved record itself was changed and not replaced.
    FriendSaveData& hero = SetHero(kHero, 10, 1);
    // Puts the hero in the team before its star rises, so there is a team copy that has to follow
    // the change.
    Data().friendsDatas.SetFight(kHero);
    // The cost is 2000, so 500 must be left.
    SetCoins(2500);
    Data().propSaveDatas.GetPropSaveData(kAwakenItem).num = 5;  // exactly the need
    FriendsInfoPanel* panel = OpenInfo();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Input().Tap("FriendsInfoPanel/Info/Box/BreakThrough"));
    Settle();
    EXPECT_EQ(TextOf(UIID::FriendsInfoPanel, "BreakThrough/Box/Cost/Res0/Num"), "<color=#45ff4a>5</color>/5");
    EXPECT_EQ(TextOf(UIID::FriendsInfoPanel, "BreakThrough/Box/Cost/Coin/Num"), "<color=#45ff4a>2000</color>");
    ClearRecords();
    ASSERT_TRUE(Input().Tap("FriendsInfoPanel/BreakThrough/Box/Awaken"));
    Settle();
    EXPECT_EQ(hero.starLv, 2);
    // A break-through raises the cap and not the level: 10/10 becomes 10/20, which is why the
    // page's state goes from LvMax back to None.
    EXPECT_EQ(hero.lv, 10);
    EXPECT_EQ(Data().currencyData.coin, 500);
    EXPECT_EQ(Data().propSaveDatas.GetNum(kAwakenItem), 0);
    EXPECT_EQ(Data().friendsDatas.GetFightFriendSaveData(Enum_FriendType::Water)->starLv, 2) << "the team copy follows";
    EXPECT_TRUE(InOrder(m_Events, {"OnRefreshFriendLv 1", "OnRefreshFriendStar 1"}));
    EXPECT_EQ(m_Messages, (std::vector<std::string>{"Awaken success!"}));
    EXPECT_EQ(m_Analytics.events, (std::vector<std::string>{"FriendAwaken 1"}));
    EXPECT_TRUE(IsShown(UIID::FriendsInfoPanel, "Info"));
    EXPECT_FALSE(IsShown(UIID::FriendsInfoPanel, "BreakThrough"));
    EXPECT_EQ(TextOf(UIID::FriendsInfoPanel, "Info/Box/Lv"), "Lv.10/20");
    EXPECT_EQ(panel->infoCtrller()->state(), Status::None);
}

TEST_F(HeroScreensTest, AfterTheLastBreakThroughTheInfoPageHasNoBreakThroughButton) {
    // Star 4 caps at 40, so the hero is ready for its last break-through. It lands on star 5 at
    // level 40 of 50, the StarMax state, where upgrading is still possible but breaking through is
    // not.
    SetHero(kHero, 40, 4);
    SetCoins(50000);
    Data().propSaveDatas.GetPropSaveData(kAwakenItem).num = 20;
    ASSERT_NE(OpenInfo(), nullptr);
    ASSERT_TRUE(Input().Tap("FriendsInfoPanel/Info/Box/BreakThrough"));
    Settle();
    ASSERT_TRUE(Input().Tap("FriendsInfoPanel/BreakThrough/Box/Awaken"));
    Settle();
    EXPECT_EQ(Data().friendsDatas.GetFriendSaveData(kHero)->starLv, 5);
    EXPECT_TRUE(IsShown(UIID::FriendsInfoPanel, "Info"));
    EXPECT_FALSE(IsShown(UIID::FriendsInfoPanel, "Info/Box/BreakThrough"));
}

TEST_F(HeroScreensTest, TheExchangePricesTheMissingShareOfEachMaterial) {
    struct Case {
        int need, held, value, price;
    };
    // The price is the value times the missing share, rounded down: need 10, held 4 gives 200 * 6
    // / 10 = 120, and need 7, held 1 gives 600 / 7 = 85. Holding more than the need costs 0 and
    // not a negative price, and a need of 0 must not divide by zero. The last row is close to the
    // largest int and must come through unchanged.
    const Case cases[] = {{10, 4, 200, 120}, {3, 0, 100, 100}, {7, 1, 100, 85}, {5, 5, 100, 0},
                          {5, 9, 100, 0},    {0, 0, 100, 0},   {1, 0, 2000000000, 2000000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::Format("need {0}, held {1}, worth {2}", c.need, c.held, c.value));
        EXPECT_EQ(FriendMatsExchangePanel::PriceOf(c.need, c.held, c.value), c.price);
    }
}

// At the cap the row asks for materials (the last entry's), so the exchange prices them; but a
// level-up there raises nothing, so nothing is taken for it.
TEST_F(HeroScreensTest, TheExchangePricesTheCapsMaterialsButTakesNothingForALevelItCannotGive) {
    SetHero(kHero, 10, 1);
    const TDFriendConfig& row = Row();
    const int needNormal = row.GetLvUpNormalResNum(1, 10);
    const int needSpecial = row.GetLvUpSpecialResNum(1, 10);
    // Guards the setup against table changes: with a need of 2 or less, the 2 held below would
    // leave nothing to price, and a need of 0 would break the division.
    ASSERT_GT(needNormal, 2);
    ASSERT_GT(needSpecial, 0);
    Data().materialData.normalMatNum = 2;
    Data().materialData.specialMatNum = needSpecial + 1;  // more than needed
    // Worked out apart from PriceOf, multiplying before dividing so that the integer share is not
    // cut to 0. With a need of 10 and 2 held, a coin value of 1000 would give 800. The special
    // material is covered and adds nothing.
    const int price = row.GetLvUpNormalCoinNum(1, 10) * (needNormal - 2) / needNormal;
    // The purse covers the price with 30 to spare, so the refusal below can come only from the
    // level cap and not from missing coins.
    SetCoins(price + 30);
    auto* panel = Open<FriendMatsExchangePanel>(UIID::FriendMatsExchangePanel, {Engine::Value(kHero)});
    ASSERT_NE(panel, nullptr);
    Settle();
    EXPECT_EQ(panel->coinNum(), price);
    EXPECT_EQ(TextOf(UIID::FriendMatsExchangePanel, "Box/Price/Num"), std::to_string(price));
    EXPECT_TRUE(IsShown(UIID::FriendMatsExchangePanel, "Box/Mats/Normal"));
    EXPECT_EQ(TextOf(UIID::FriendMatsExchangePanel, "Box/Mats/Normal/Num"), std::to_string(needNormal - 2));
    EXPECT_FALSE(IsShown(UIID::FriendMatsExchangePanel, "Box/Mats/Special")) << "the special material is held";
    ClearRecords();
    ASSERT_TRUE(Input().Tap("FriendMatsExchangePanel/Box/Exchange"));
    Settle();
    EXPECT_EQ(m_Messages, (std::vector<std::string>{"You got the max freak's level!"}));
    EXPECT_EQ(Data().currencyData.coin, price + 30);
    EXPECT_EQ(Data().materialData.normalMatNum, 2);
    EXPECT_EQ(Data().materialData.specialMatNum, needSpecial + 1);
    // No watched event at all means that neither a level nor a purse refresh was announced for the
    // refused exchange.
    EXPECT_TRUE(m_Events.empty());
    EXPECT_TRUE(IsPanelOpen(UIID::FriendMatsExchangePanel));
}

TEST_F(HeroScreensTest, TheExchangeRefusesWhatItCannotPayAndItsCloseReportsNoLevel) {
    SetHero(kHero, 3, 1);  // below the cap nothing is missing: the price is 0, which pays nothing
    SetCoins(0);
    auto* panel = Open<FriendMatsExchangePanel>(UIID::FriendMatsExchangePanel, {Engine::Value(kHero)});
    ASSERT_NE(panel, nullptr);
    Settle();
    EXPECT_EQ(panel->coinNum(), 0);
    EXPECT_FALSE(IsShown(UIID::FriendMatsExchangePanel, "Box/Mats/Normal"));
    ClearRecords();
    ASSERT_TRUE(Input().Tap("FriendMatsExchangePanel/Box/Exchange"));
    Settle();
    // An empty purse is refused even at a price of 0, so the exchange cannot be used to gain a
    // level for free.
    EXPECT_EQ(m_Messages, (std::vector<std::string>{"<color=red>You don't have enough coins!</color>"}));
    EXPECT_TRUE(IsPanelOpen(UIID::FriendMatsExchangePanel));
    EXPECT_EQ(Data().friendsDatas.GetFriendSaveData(kHero)->lv, 3);
    ASSERT_TRUE(Input().Tap("FriendMatsExchangePanel/Box/Close"));
    Settle();
    // The records were not cleared after the refused press, so this exact list covers both steps:
    // the refusal raised no watched event, and closing raised one, whose False says that no level
    // was gained.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"OnCloseFriendsExchange False"}));
}

TEST_F(HeroScreensTest, TheDisplayPanelShowsTheHeroAndItsLevelUpPlaysTheLevelEffects) {
    // One level under the cap, so a single press reaches level 10, which brings both the level-10
    // effect and the plain health text at the cap.
    SetHero(kHero, 9, 1);
    SetCoins(100000);
    auto* panel = Open<DisplayFriendsPanel>(UIID::DisplayFriendsPanel, {Engine::Value(kHero)});
    ASSERT_NE(panel, nullptr);
    Settle();
    const TDFriendConfig& row = Row();
    EXPECT_EQ(TextOf(UIID::DisplayFriendsPanel, "Box/Lv"), "Lv.9/10");
    // This panel writes health in its own form: the hero's GetHp for the level, then the gain
    // after a plus sign in another green, where the info page uses GetTotalHp and brackets.
    EXPECT_EQ(TextOf(UIID::DisplayFriendsPanel, "Box/Hp/Value"),
              Engine::Format("{0}+<color=#35bb00>{1}</color>", row.GetHp(9), row.GetNextLvAddHp(1, 9)));
    EXPECT_EQ(TextOf(UIID::DisplayFriendsPanel, "Box/Pos"), "Fights on the left");
    EXPECT_FALSE(IsShown(UIID::DisplayFriendsPanel, "Box/Mats")) << "no material below the cap";
    // The bar's fill is sized by its share of the cap, here 510 * 9 / 10 = 459 wide.
    EXPECT_NEAR(At<Engine::RectTransform>(UIID::DisplayFriendsPanel, "Box/LvBar/Fill")->GetSizeDelta().x, 510.f * 9 / 10, 0.01f);
    EXPECT_NE(panel->model().instance(), nullptr);
    // Checked before the press, so that seeing the effect afterwards proves the level-up started
    // it.
    EXPECT_FALSE(IsShown(UIID::DisplayFriendsPanel, "Box/Lv10Eff"));
    ClearRecords();
    ASSERT_TRUE(Input().Tap("DisplayFriendsPanel/Box/Upgrade"));
    Settle();
    EXPECT_EQ(Data().friendsDatas.GetFriendSaveData(kHero)->lv, 10);
    EXPECT_TRUE(IsShown(UIID::DisplayFriendsPanel, "Box/ModelEff"));
    EXPECT_TRUE(IsShown(UIID::DisplayFriendsPanel, "Box/Lv10Eff"));
    EXPECT_TRUE(IsShown(UIID::DisplayFriendsPanel, "Box/Hp/Eff"));
    EXPECT_EQ(TextOf(UIID::DisplayFriendsPanel, "Box/Hp/Value"), std::to_string(row.GetHp(10))) << "plain at the cap";
    EXPECT_TRUE(InOrder(m_Events, {"OnRefreshFriendLv 1", "OnRefreshTopPanel", "OnRefreshFriends Water"}));
    EXPECT_EQ(m_Analytics.events, (std::vector<std::string>{"Friendlvup 1"}));
    // At the cap the press only explains.
    ClearRecords();
    ASSERT_TRUE(Input().Tap("DisplayFriendsPanel/Box/Upgrade"));
    Settle();
    EXPECT_EQ(m_Messages, (std::vector<std::string>{"You got the max freak's level!"}));
    // At the cap the press must not lead on to the exchange, which is where a press short of its
    // cost goes.
    EXPECT_EQ(FindPanel(UIID::FriendMatsExchangePanel), nullptr);
}

// Short of what the level-up needs, the display panel raises nothing and spends nothing:
// it hides the model and sends the player to the exchange.
TEST_F(HeroScreensTest, TheDisplayPanelsLevelUpShortOfItsCostRaisesNothing) {
    SetHero(kHero, 3, 1);
    SetCoins(0);
    // One normal material is held so that a wrongful spend would show up as a changed number.
    Data().materialData.normalMatNum = 1;
    Data().materialData.specialMatNum = 0;
    auto* panel = Open<DisplayFriendsPanel>(UIID::DisplayFriendsPanel, {Engine::Value(kHero)});
    ASSERT_NE(panel, nullptr);
    Settle();
    ClearRecords();
    ASSERT_TRUE(Input().Tap("DisplayFriendsPanel/Box/Upgrade"));
    Settle();
    EXPECT_EQ(Data().friendsDatas.GetFriendSaveData(kHero)->lv, 3);
    EXPECT_EQ(Data().materialData.normalMatNum, 1);
    EXPECT_TRUE(m_Analytics.events.empty());
    EXPECT_TRUE(IsPanelOpen(UIID::FriendMatsExchangePanel));
    // Hiding the model switches off the image component and leaves its node active, so the check
    // reads IsEnabled; IsShown would not notice the difference.
    EXPECT_FALSE(At<Engine::RawImage>(UIID::DisplayFriendsPanel, "Box/Model")->IsEnabled());
    // The exchange closed without a level gives the model back and changes nothing.
    ASSERT_TRUE(Input().Tap("FriendMatsExchangePanel/Box/Close"));
    Settle();
    EXPECT_TRUE(At<Engine::RawImage>(UIID::DisplayFriendsPanel, "Box/Model")->IsEnabled());
    EXPECT_EQ(TextOf(UIID::DisplayFriendsPanel, "Box/Lv"), "Lv.3/10");
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
