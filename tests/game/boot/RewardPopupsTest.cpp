/*
 * Checks the popups that hand out rewards: the reward list, the coin box with its money popup, and
 * the popup that sends a player off to earn coins. Tests open a panel or drop a box, advance time
 * in small steps, and then read the object tree, the save, the recorded sounds, the shown ads and
 * the events. Tables of cases run inside one booted game, so each case resets the coins, ads or
 * events it reads and waits for its panel to close before the next begins. For a doubled coin box
 * the order is popup closed, ad finished, coins paid.
 */
#include "tests/game/boot/HeroScreensFixture.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/GetCoinPanel.h"
#include "game/meta/GetRewardPanel.h"
#include "game/meta/MoneyBoxPanel.h"
#include "game/tables/TDFriendConfigTable.h"

#include <cmath>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// One simulated frame in seconds. Half a second is ten steps, and the timing checks allow two
// steps, 0.1 s, either way.
constexpr float kDt = 0.05f;

// Matches part of the clip name against all recorded play calls. Nothing here clears the
// recording, so a sound keeps matching once it has been played.
bool WasPlayed(const std::string& name) {
    const auto& calls = Engine::AudioSystem::Get().GetRecorder()->GetCalls();
    return std::any_of(calls.begin(), calls.end(), [&](const Engine::HeadlessAudioBackend::Call& call) {
        return call.kind == Engine::HeadlessAudioBackend::CallKind::kPlay && call.clip.find(name) != std::string::npos;
    });
}

// Walks the rows in order and the cells within each, so index k is the k-th entry of the list.
// Cells still hidden are included, which lets a test hold them before they appear.
std::vector<Engine::GameObject*> CellsOf(const GetRewardPanel& panel) {
    std::vector<Engine::GameObject*> cells;
    Engine::Transform* root = panel.rewardRoot();
    for (int r = 0; r < root->GetChildCount(); ++r) {
        Engine::Transform* row = root->GetChild(r);
        for (int c = 0; c < row->GetChildCount(); ++c) cells.push_back(row->GetChild(c)->GetGameObject());
    }
    return cells;
}

std::vector<int> RowSizes(const GetRewardPanel& panel) {
    std::vector<int> sizes;
    Engine::Transform* root = panel.rewardRoot();
    for (int r = 0; r < root->GetChildCount(); ++r) sizes.push_back(root->GetChild(r)->GetChildCount());
    return sizes;
}

// Relies on the cell's child order: the text is child 0 and the icon child 1.
std::string CellText(Engine::GameObject* cell) {
    return cell->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Engine::Text>()->GetText();
}

class RewardPopupsTest : public HeroScreensFixture {
protected:
    // The whole list travels boxed as a single event argument.
    GetRewardPanel* OpenRewards(const GetRewardList& list) {
        return Open<GetRewardPanel>(UIID::GetRewardPanel, {Engine::Value::Box(list)});
    }
    // Each entry has its own amount, 10, 20, 30 and so on, so a cell's text tells which entry it
    // shows.
    static GetRewardList Items(int n) {
        GetRewardList list;
        for (int i = 0; i < n; ++i) list.emplace_back(103, 10 * (i + 1), Define::GetRewardDefine::REWARD_PROP);
        return list;
    }
    // A coin box as the battle drops it, shown for the level with the coins.
    BoxBase* DropBox(int level, int coins) {
        // Gives null when the template is missing or carries no box component, so callers must
        // check. By the time it returns the box has settled whether it shows money or coins.
        const auto tmpl = Engine::Resources::Load<Engine::Template>("CoinBox");
        if (!tmpl) return nullptr;
        Engine::GameObject* go = Engine::Instantiate(*tmpl);
        auto* box = go->GetComponent<BoxBase>();
        if (box) box->ShowBox(level, coins);
        return box;
    }
};

// Rows and timings over the entry count: n = 4 gives two rows of two, every other n rows of
// three; cell k shows k x 0.5 s after the opening and the close buttons come back (n + 1) x 0.5 s.
TEST_F(RewardPopupsTest, EntriesPopInRowsOneAfterAnotherAndTheCloseButtonsComeBackAfterTheLast) {
    struct Case {
        int n;
        std::vector<int> rows;
    };
    const Case cases[] = {{1, {1}}, {2, {2}}, {3, {3}}, {4, {2, 2}}, {5, {3, 2}}, {7, {3, 3, 1}}, {12, {3, 3, 3, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("entries " + std::to_string(c.n));
        GetRewardPanel* panel = OpenRewards(Items(c.n));
        ASSERT_NE(panel, nullptr);
        const float opened = Engine::Time::GetRealtimeSinceStartup();
        EXPECT_EQ(RowSizes(*panel), c.rows);
        const std::vector<Engine::GameObject*> cells = CellsOf(*panel);
        ASSERT_EQ(static_cast<int>(cells.size()), c.n);
        // With 7 entries the last cell must read "x70", which ties the end of the last row to the
        // end of the list.
        EXPECT_EQ(CellText(cells.back()), "x" + std::to_string(10 * c.n));
        // -1 means not seen yet. A cell that never appears keeps it and fails the timing check,
        // even cell 0, which is due at 0 s.
        std::vector<float> shownAt(cells.size(), -1.f);
        float closeAt = -1.f;
        Engine::GameObject* close = At(UIID::GetRewardPanel, "Box/Close");
        ASSERT_NE(close, nullptr);
        EXPECT_FALSE(close->IsActiveSelf());
        // Runs half a second past the moment the close buttons are due. One entry gives (1 + 2) x
        // 0.5 = 1.5 s, about 30 steps, with the buttons due at 1 s.
        for (int frame = 0; frame < static_cast<int>((c.n + 2) * 0.5f / kDt); ++frame) {
            Step(kDt);
            const float t = Engine::Time::GetRealtimeSinceStartup() - opened;
            for (std::size_t k = 0; k < cells.size(); ++k) {
                // Keeps the first frame in which the cell is active; later frames must not
                // overwrite it.
                if (shownAt[k] < 0.f && cells[k]->IsActiveSelf()) shownAt[k] = t;
            }
            if (closeAt < 0.f && close->IsActiveSelf()) closeAt = t;
        }
        for (std::size_t k = 0; k < cells.size(); ++k) {
            EXPECT_NEAR(shownAt[k], static_cast<float>(k) * 0.5f, 2 * kDt) << "cell " << k;
        }
        EXPECT_NEAR(closeAt, (c.n + 1) * 0.5f, 2 * kDt);
        // Popped to 1.3 and back to 1 within half a second.
        EXPECT_NEAR(cells.back()->GetTransform()->GetLocalScale().x, 1.f, 1e-3f);
        EXPECT_TRUE(At<Engine::Button>(UIID::GetRewardPanel, "Bg")->IsInteractable());
        EXPECT_TRUE(WasPlayed(GetRewardPanel::kItemSound));
        panel->OnClickClose();
        // The next case opens the same panel id, so this one has to be gone first.
        ASSERT_TRUE(RunUntil([] { return FindPanel(UIID::GetRewardPanel) == nullptr; }, 60));
    }
}

TEST_F(RewardPopupsTest, AHeroEntryShowsItsHeadAndNameAndPlaysTheHeroSound) {
    // A hero beside a plain item, so both kinds of cell are checked in one popup.
    GetRewardList list{{1, 1, Define::GetRewardDefine::REWARD_FRIEND}, {106, 5, Define::GetRewardDefine::REWARD_PROP}};
    GetRewardPanel* panel = OpenRewards(list);
    ASSERT_NE(panel, nullptr);
    const auto cells = CellsOf(*panel);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(CellText(cells[0]), std::string(TDFriendConfigTable::GetData(1)->friendName()));
    Engine::Transform* icon = cells[0]->GetTransform()->GetChild(1);
    // The icon's own local scale is read; the pop animation scales the cell above it and does not
    // change this value.
    EXPECT_NEAR(icon->GetLocalScale().x, GetRewardPanel::kHeadIconScale, 1e-4f);
    EXPECT_EQ(icon->GetGameObject()->GetComponent<Engine::Image>()->GetSprite()->name, "head_hero_1");
    EXPECT_EQ(CellText(cells[1]), "x5");
    // The sound may come a little after the opening, so it is waited for.
    EXPECT_TRUE(RunUntil([] { return WasPlayed(GetRewardPanel::kHeroSound); }, 30));
}

TEST_F(RewardPopupsTest, WithoutArgumentsThePopupIsEmptyAndTheCloseButtonsComeBackAfterHalfASecond) {
    GetRewardPanel* panel = Open<GetRewardPanel>(UIID::GetRewardPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(CellsOf(*panel).empty());
    // The closing rule with no entries gives (0 + 1) x 0.5 = 0.5 s; the extra 0.1 s is leeway.
    RunFor(0.6f);
    EXPECT_TRUE(At(UIID::GetRewardPanel, "Box/Close")->IsActiveSelf());
}

// The coin box over the install kind, its number in the level and what the player does.
TEST_F(RewardPopupsTest, TheCoinBoxPaysByItsLookAndThePlayersChoice) {
    // Skipped means the ad was shown but ended without its reward; not ready means there was no ad
    // to show. Both pay nothing, but they differ in the ads recorded.
    enum class Act { kCollect, kDoubleWatched, kDoubleSkipped, kDoubleNotReady };
    struct Case {
        const char* name;
        bool isOrganic;
        int boxNumber;  // the how-many-th box of level 1
        Act act;
        bool isMoney;
        int paid;
        std::vector<std::string> ads;
    };
    // The box holds 50 coins: collecting pays 50 and a watched double 2 x 50 = 100. Money boxes
    // pay no coins even when doubled. On a paid install the first two boxes of a level are money
    // and the third is coins, while an organic install gets coins from the first.
    const Case cases[] = {
        {"organic, first box, collect", true, 1, Act::kCollect, false, 50, {"OnClickGetReward@MainInter"}},
        {"organic, double watched", true, 1, Act::kDoubleWatched, false, 100, {"OnClickGetDoubleReward@MainReward"}},
        {"organic, double skipped", true, 1, Act::kDoubleSkipped, false, 0, {"OnClickGetDoubleReward@MainReward"}},
        {"organic, double not ready", true, 1, Act::kDoubleNotReady, false, 0, {}},
        {"paid install, first box is money", false, 1, Act::kCollect, true, 0, {"OnClickGetReward@MainInter"}},
        {"paid install, second box doubled is money", false, 2, Act::kDoubleWatched, true, 0, {"OnClickGetDoubleReward@MainReward"}},
        {"paid install, third box is coins", false, 3, Act::kCollect, false, 50, {"OnClickGetReward@MainInter"}},
        {"paid install, third box doubled", false, 3, Act::kDoubleWatched, false, 100, {"OnClickGetDoubleReward@MainReward"}},
    };
    int level = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++level;  // a level of its own, so box numbers start again
        bool isOrganicAsked = false;
        // Must be set before the box is dropped, because the box asks during the drop.
        BoxBase::SetOrganicCheck([&isOrganicAsked, &c] {
            isOrganicAsked = true;
            return c.isOrganic;
        });
        // Called for its side effect of counting a box: for the third box it runs twice, and the
        // drop below becomes number three.
        for (int i = 1; i < c.boxNumber; ++i) (void)Data().GetLevelMoneyBox(level);
        // Starting from zero lets the case compare the total with the amount paid.
        SetCoins(0);
        m_Ads.shown.clear();
        m_Ads.isRewardReady = c.act != Act::kDoubleNotReady;
        BoxBase* box = DropBox(level, 50);
        ASSERT_NE(box, nullptr);
        // Turns false once the box is destroyed, which the raw pointer cannot show; the raw
        // pointer must not be used after the popup opens.
        const Engine::Ref<BoxBase> boxRef(box);
        EXPECT_TRUE(isOrganicAsked);
        EXPECT_EQ(box->isMoney(), c.isMoney);
        Engine::GameObject* glow = box->GetTransform()->Find("Glow")->GetGameObject();
        EXPECT_FALSE(glow->IsActiveSelf());
        // Just past the glow at 2 s and still before the popup, so the two steps are seen apart.
        RunFor(2.1f);
        EXPECT_TRUE(glow->IsActiveSelf()) << "the glow is lit after 2 s";
        EXPECT_EQ(FindPanel(UIID::MoneyBoxPanel), nullptr);
        ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::MoneyBoxPanel); }, 40));
        // The box's opening step writes this text at error level. The test of a destroyed box
        // looks for its absence.
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "开启宝箱"));
        // One more frame lets the destruction of the box take effect.
        Step(kDt);
        EXPECT_FALSE(boxRef) << "the box is gone once its popup opens";
        auto* popup = dynamic_cast<MoneyBoxPanel*>(FindPanel(UIID::MoneyBoxPanel));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->isMoney(), c.isMoney);
        EXPECT_EQ(At<Engine::Text>(UIID::MoneyBoxPanel, "Box/Num")->GetText(),
                  c.isMoney ? "+ $0" : "+ 50");
        EXPECT_EQ(At(UIID::MoneyBoxPanel, "Box/Money")->IsActiveSelf(), c.isMoney);
        if (c.act == Act::kCollect) {
            popup->OnClickGetReward();
        } else {
            popup->OnClickGetDoubleReward();
        }
        // This holds for every choice, also when no ad was ready: the popup closes without waiting
        // for one.
        ASSERT_TRUE(RunUntil([] { return FindPanel(UIID::MoneyBoxPanel) == nullptr; }, 60)) << "closed before the ad ends";
        EXPECT_EQ(m_Ads.shown, c.ads);
        if (c.act == Act::kDoubleWatched || c.act == Act::kDoubleSkipped) {
            EXPECT_EQ(Data().currencyData.coin, 0) << "nothing before the ad ends";
            // Ends the ad with or without its reward: watched pays the doubled coins, skipped
            // leaves the total at 0.
            m_Ads.Finish(c.act == Act::kDoubleWatched);
        } else {
            m_Ads.Finish(true);  // the interstitial's end pays nothing more
        }
        EXPECT_EQ(Data().currencyData.coin, c.paid);
        // Drops what is left of this case's ads so that no callback reaches the next case.
        m_Ads.pending.clear();
    }
}

TEST_F(RewardPopupsTest, ABoxDestroyedBeforeItsStepsRunOpensNothingLater) {
    BoxBase* box = DropBox(1, 50);
    ASSERT_NE(box, nullptr);
    // One second is before the glow at 2 s, so the box still has steps waiting when it is
    // destroyed.
    RunFor(1.f);
    Engine::Object::Destroy(box->GetGameObject());  // the scene changed under it
    // Carries the clock to about 4 s, well past the time of the glow, so a step that outlived the
    // box would have a chance to run.
    RunFor(3.f);
    EXPECT_EQ(FindPanel(UIID::MoneyBoxPanel), nullptr);
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, "开启宝箱"));
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kException, ""));
}

TEST_F(RewardPopupsTest, TheMoneyBoxPopupWithoutItsValuesPaysNothing) {
    SetCoins(0);
    auto* popup = Open<MoneyBoxPanel>(UIID::MoneyBoxPanel);
    ASSERT_NE(popup, nullptr);
    // Collecting must work without values: the popup closes as usual and the coins stay at 0.
    popup->OnClickGetReward();
    Settle();
    EXPECT_EQ(Data().currencyData.coin, 0);
    EXPECT_EQ(std::count(m_Events.begin(), m_Events.end(), "OnRefreshRedPoint"), 1) << "its close asks the hub to refresh";
}

TEST_F(RewardPopupsTest, TheGetCoinsPopupLeadsToTheLevelsOrTheWheelAndLeavesTheHeroScreens) {
    struct Case {
        const char* button;
        bool opensWheel;
        bool leaves;
    };
    // "Level" and "Lucky" both close the hero screen underneath, and "Lucky" opens the wheel as
    // well. "Close" removes just the popup and raises no event.
    const Case cases[] = {{"Level", false, true}, {"Lucky", true, true}, {"Close", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Hero(1);
        // The hero panel lies under the popup so that the test can tell leaving the hero screens
        // from merely closing the popup.
        ASSERT_NE(Open<Halvern::AbstractPanel>(UIID::FriendsInfoPanel, {Engine::Value(1)}), nullptr);
        Settle();
        ASSERT_NE(Open<GetCoinPanel>(UIID::GetCoinPanel), nullptr);
        // Opening the two panels may raise events too; cleared here, the list holds what the
        // button causes.
        m_Events.clear();
        ASSERT_TRUE(Input().Tap(std::string("GetCoinPanel/Box/") + c.button));
        Settle();
        EXPECT_EQ(FindPanel(UIID::GetCoinPanel), nullptr);
        EXPECT_EQ(FindPanel(UIID::FriendsInfoPanel) == nullptr, c.leaves);
        EXPECT_EQ(IsPanelOpen(UIID::TurntablePanel), c.opensWheel);
        // The order counts: the menu button is refreshed before the chapter is entered.
        const std::vector<std::string> leave{"OnRefreshMenuButton Chapter", "OnChapterEnter True"};
        EXPECT_EQ(m_Events, c.leaves ? leave : std::vector<std::string>{});
        // "Lucky" leaves the wheel open and "Close" leaves the hero panel open. Both are closed
        // after every case so that the next one starts with neither.
        Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::TurntablePanel);
        Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::FriendsInfoPanel);
        Settle();
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
