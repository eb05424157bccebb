// The sign-in calendar and the lucky wheel in the booted game over the shipped tables, with
// scripted ads, on a frozen wall clock whose local date runs ahead of the UTC one.
#include "tests/game/boot/HeroScreensFixture.h"

#include "engine/base/WallClock.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/TableReadThreadWork.h"
#include "framework/ui/UIMgr.h"
#include "game/meta/GetRewardPanel.h"
#include "game/meta/SignInGiftItem.h"
#include "game/meta/SignInPanel.h"
#include "game/meta/TurntablePanel.h"
#include "game/save/DailyTaskDatas.h"
#include "game/save/SaveTime.h"
#include "game/tables/TDSignInConfigTable.h"
#include "game/tables/TDTurntableConfigTable.h"
#include "game/tables/TDTurntableTimesConfigTable.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// 2024-03-10 20:00 UTC; nine hours ahead the local day is already 2024-03-11.
constexpr std::int64_t kEveningUtcTicks = 638'456'976'000'000'000;
constexpr std::int64_t kLocalOffsetSeconds = 9 * 3600;
constexpr double kDaySeconds = 86400.0;

using Entries = std::vector<std::pair<int, int>>;

class DailyPanelsTest : public HeroScreensFixture {
protected:
    void SetUp() override {
        HeroScreensFixture::SetUp();
        Engine::WallClock::SetLocalOffsetForTest(kLocalOffsetSeconds);
        Engine::WallClock::SetNowForTest(kEveningUtcTicks);
        // The record as a new player's first day: the daily reset has run for today.
        GameData& d = Data();
        d.lastDailyResetDay = "2024-03-10";
        d.firstSignDay.clear();
        d.lstSignDay.clear();
        d.signInDay = 0;
        d.signInTimes = 0;
        d.signInTurn = 1;
        d.signInTimesTurn = 1;
        d.ResetDailyParams();
        ASSERT_EQ(d.lastDailyResetDay, "2024-03-11");
        ClearRecords();
    }
    void TearDown() override {
        HeroScreensFixture::TearDown();
        Engine::WallClock::ResetForTest();
    }

    // A new local day or several: the daily reset runs as the game's minute check runs it.
    static void NextDays(int days) {
        Engine::WallClock::AdvanceForTest(days * kDaySeconds);
        Data().ResetDailyParams();
    }
    template <class P>
    P* OpenPanel(UIID id) {
        P* panel = Open<P>(id);
        Settle();
        return panel;
    }
    void ClosePanel(UIID id) {
        Halvern::UIMgr::S()->ClosePanelAsUIID(id);
        Settle();
    }
    // The rewards the popup was opened with; the popup is closed again.
    Entries TakePopup() {
        Entries entries;
        if (auto* popup = dynamic_cast<GetRewardPanel*>(FindPanel(UIID::GetRewardPanel))) {
            for (const GetRewardItem& item : popup->rewards()) entries.emplace_back(item.id, item.count);
        }
        ClosePanel(UIID::GetRewardPanel);
        return entries;
    }
    static std::string TextOf(UIID id, std::string_view path) {
        const Engine::Text* text = At<Engine::Text>(id, path);
        return text ? text->GetText() : "<none>";
    }
    static bool IsShown(UIID id, std::string_view path) {
        const Engine::GameObject* go = At(id, path);
        return go != nullptr && go->IsActiveInHierarchy();
    }
    // A mouse tap on a node of an open panel.
    void Tap(UIID id, std::string_view path) {
        Halvern::AbstractPanel* panel = FindPanel(id);
        ASSERT_NE(panel, nullptr) << path;
        ASSERT_TRUE(Input().Tap(panel->GetGameObject()->GetName() + "/" + std::string(path))) << path;
        StepFrames(2);
    }
    int CountOf(const std::string& event) const {
        return static_cast<int>(std::count(m_Events.begin(), m_Events.end(), event));
    }

    // --- sign-in
    static SignInPanel* SignIn() { return dynamic_cast<SignInPanel*>(FindPanel(UIID::SignInPanel)); }
    static std::string SignInLabel() { return TextOf(UIID::SignInPanel, "Box/SignIn/Label"); }
    // Whether the cell of a day shows its missed mark.
    static bool IsMissed(int day) {
        const SignInGiftItem* cell = SignIn()->giftList()[static_cast<std::size_t>(day - 1)].Get();
        return cell->GetTransform()->Find("NoSign")->GetGameObject()->IsActiveSelf();
    }
    static Entries DayReward(int turn, int day) {
        return TDSignInConfigTable::GetSignInListByTurn(turn)[static_cast<std::size_t>(day - 1)]->dicReward().entries();
    }

    // --- wheel
    static TurntablePanel* Wheel() { return dynamic_cast<TurntablePanel*>(FindPanel(UIID::TurntablePanel)); }
    // Watches the ad the wheel asked for and lets the wheel run to its stop.
    void SpinToTheEnd() {
        m_Ads.Finish(true);
        StepFrames(2);
        RunFor(TurntablePanel::kRevealSeconds + 0.2f);
    }
    // The world angle of a wheel slot, in 0..360.
    static float SlotAngle(int slot) {
        const Engine::Transform* t = At(UIID::TurntablePanel, "Box/Wheel/Slot" + std::to_string(slot))->GetTransform();
        const float z = std::fmod(t->GetEulerAngles().z, 360.f);
        return z < 0.f ? z + 360.f : z;
    }
    static bool IsNearZero(float angle) { return angle < 0.5f || angle > 359.5f; }
    // Puts a table text live in place of the shipped one.
    template <class Table>
    static void UseTable(std::string_view text) {
        const Halvern::TableBytes bytes(text.begin(), text.end());
        ASSERT_TRUE(Table::Parse(&bytes));
    }
    static void UseShippedWheelTables() {
        (void)Halvern::TableReadThreadWork::ReadSync(TDTurntableConfigTable::metaData().onParse, TDTurntableConfigTable::kTableName);
        (void)Halvern::TableReadThreadWork::ReadSync(TDTurntableTimesConfigTable::metaData().onParse,
                                                     TDTurntableTimesConfigTable::kTableName);
    }
    static int Coins() { return Data().currencyData.coin; }
};

// --- sign-in ------------------------------------------------------------------------------

TEST_F(DailyPanelsTest, SignInOverMissedDaysAndAMissedLastDayStartsTheNextTurn) {
    SetCoins(0);
    Data().currencyData.maxCoin = 1'000'000;
    // Day 1: the first opening makes today the turn's first day.
    OpenPanel<SignInPanel>(UIID::SignInPanel);
    EXPECT_EQ(Data().firstSignDay, "2024-03-11") << "the local day, ahead of the UTC one";
    EXPECT_EQ(SignInLabel(), "Sign In");
    Tap(UIID::SignInPanel, "Box/SignIn");
    EXPECT_EQ(TakePopup(), DayReward(1, 1));
    EXPECT_EQ(Coins(), DayReward(1, 1).front().second);
    EXPECT_EQ(SignInLabel(), "Close");
    EXPECT_EQ(CountOf("OnTaskTrigger CheckSign"), 1);
    EXPECT_EQ(Data().taskDatas.GetTask(1)->current, 1) << "the day's sign-in task counted it";
    Tap(UIID::SignInPanel, "Box/SignIn");
    EXPECT_FALSE(IsPanelOpen(UIID::SignInPanel)) << "signed and nothing missed: the button closes";
    Settle();

    // Day 4 after missing days 2 and 3.
    NextDays(3);
    OpenPanel<SignInPanel>(UIID::SignInPanel);
    EXPECT_TRUE(IsMissed(2));
    EXPECT_TRUE(IsMissed(3));
    EXPECT_FALSE(IsMissed(1));
    EXPECT_FALSE(IsMissed(4)) << "today is not missed";
    EXPECT_EQ(SignIn()->notSignInCount(), 2);
    const SignInGiftItem* day2 = SignIn()->giftList()[1].Get();
    EXPECT_EQ(day2->GetTransform()->Find("Count")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "");
    EXPECT_EQ(day2->GetTransform()->Find("Count2")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
              "+" + std::to_string(DayReward(1, 2).front().second));
    Tap(UIID::SignInPanel, "Box/SignIn");
    EXPECT_EQ(Data().signInDay, 4);
    EXPECT_EQ(TakePopup(), DayReward(1, 4));
    EXPECT_EQ(SignInLabel(), "Re-Sign");

    // Make-up days: one watched ad each, lowest day first; a skipped ad makes up nothing.
    Tap(UIID::SignInPanel, "Box/SignIn");
    ASSERT_EQ(m_Ads.shown, (std::vector<std::string>{"SignInPanel@MainReward"}));
    m_Ads.Finish(false);
    StepFrames(2);
    EXPECT_EQ(Data().signInTimes, 2) << "a skipped ad makes up nothing";
    Tap(UIID::SignInPanel, "Box/SignIn");
    m_Ads.Finish(true);
    StepFrames(2);
    EXPECT_EQ(TakePopup(), DayReward(1, 2));
    EXPECT_FALSE(IsMissed(2));
    EXPECT_EQ(SignInLabel(), "Re-Sign");
    Tap(UIID::SignInPanel, "Box/SignIn");
    m_Ads.Finish(true);
    StepFrames(2);
    EXPECT_EQ(TakePopup(), DayReward(1, 3));
    EXPECT_EQ(SignInLabel(), "Close");
    EXPECT_EQ(Data().signInTimes, 4);
    EXPECT_EQ(Data().lstSignDay, (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(TextOf(UIID::SignInPanel, "Box/CountBg/Count"), "4");
    ClosePanel(UIID::SignInPanel);

    // Days 5 to 27 signed, day 28 missed: the next opening (day 29) starts turn 2 on that day,
    // and the 28th sign-in of the count turn brings its milestone in the same popup, first.
    for (int day = 5; day <= 27; ++day) Data().lstSignDay.push_back(day);
    Data().signInDay = 27;
    Data().signInTimes = 27;
    NextDays(25);
    EXPECT_EQ(Data().GetTodaySignDay(), 29);
    OpenPanel<SignInPanel>(UIID::SignInPanel);
    EXPECT_EQ(Data().signInTurn, 2);
    EXPECT_EQ(Data().firstSignDay, SaveTime::TodayText());
    EXPECT_TRUE(Data().lstSignDay.empty());
    EXPECT_EQ(SignIn()->notSignInCount(), 0);
    Tap(UIID::SignInPanel, "Box/SignIn");
    Entries expected = {{109, 1}, {104, 60}};  // the count turn's 28th sign-in
    for (const auto& entry : DayReward(2, 1)) expected.push_back(entry);
    EXPECT_EQ(TakePopup(), expected);
    EXPECT_EQ(Data().signInDay, 1);
    EXPECT_EQ(Data().signInTimes, 28);

    // The next day rolls the count turn over as well.
    ClosePanel(UIID::SignInPanel);
    NextDays(1);
    OpenPanel<SignInPanel>(UIID::SignInPanel);
    EXPECT_EQ(Data().signInTimesTurn, 2);
    EXPECT_EQ(Data().signInTimes, 0);
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, "has no reward row"));
}

TEST_F(DailyPanelsTest, ADayPastTheTurnsRowsIsNeverSigned) {
    // A player who stopped on day 5 and comes back six weeks later: a fresh turn, day 1.
    Data().firstSignDay = "2024-03-11";
    Data().lstSignDay = {1, 2, 3, 4, 5};
    Data().signInDay = 5;
    Data().signInTimes = 5;
    NextDays(42);
    ASSERT_EQ(Data().GetTodaySignDay(), 43);
    EXPECT_EQ(Data().GetSignInReward(), 0) << "signing rolls the turn over first";
    EXPECT_EQ(Data().signInTurn, 2);
    EXPECT_EQ(Data().lstSignDay, (std::vector<int>{1}));
    EXPECT_EQ(Data().signInTimes, 6) << "the count turn keeps its sign-ins";
}

// --- wheel --------------------------------------------------------------------------------

// One band (levels 1-9) listed out of slot order, a band of one row (10-19) and a second band
// of milestones (10-19) whose ids are not 1 to 3. Only one slot of the first band weighs.
constexpr std::string_view kWheelHead = "Wheel\t\t\t\t\t\t\t\nint\tint\tint\tint\tint\tstring\tstring\tstring\n"
                                        "ID\tAddress\tMinLevel\tMaxLevel\tWeight\tReward\tDesc\tIcon\n";
constexpr std::string_view kTimesTable =
    "Milestones\t\t\t\t\t\t\nint\tint\tint\tint\tstring\tstring\tstring\n"
    "ID\tTimes\tMinLevel\tMaxLevel\tReward\tDesc\tIcon\n"
    "1\t1\t1\t9\t103=11\tone\titem_103\n2\t2\t1\t9\t103=12\ttwo\titem_103\n3\t3\t1\t9\t103=13\tthree\titem_103\n"
    "7\t1\t10\t19\t104=71\tone\titem_104\n8\t2\t10\t19\t104=72\ttwo\titem_104\n";

std::string BandText(int winner) {
    // Rows by list position: addresses 5, 0, 3, 1, 7; the winner's weight is the only one.
    const int addresses[] = {5, 0, 3, 1, 7};
    std::string text(kWheelHead);
    for (int i = 0; i < 5; ++i) {
        text += std::to_string(i + 1) + "\t" + std::to_string(addresses[i]) + "\t1\t9\t" + (i == winner ? "10" : "0") +
                "\t103=" + std::to_string(100 + addresses[i]) + "\tslot\titem_103\n";
    }
    text += "9\t2\t10\t19\t5\t104=9\tlone\titem_104\n";
    return text;
}

TEST_F(DailyPanelsTest, TheWheelStopsOnTheSlotWhoseRowIsGrantedWhateverTheRowOrder) {
    Data().currencyData.maxCoin = 1'000'000;
    UseTable<TDTurntableTimesConfigTable>(kTimesTable);
    struct Case {
        int winner;   // list position of the only weighing row
        int address;  // its slot
    };
    const Case cases[] = {{0, 5}, {2, 3}, {1, 0}, {4, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winner);
        UseTable<TDTurntableConfigTable>(BandText(c.winner));
        Data().currentLevel = 3;
        Data().turntableCount = 2;
        SetCoins(0);
        ClearRecords();
        OpenPanel<TurntablePanel>(UIID::TurntablePanel);
        EXPECT_EQ(TextOf(UIID::TurntablePanel, "Box/Wheel/Slot" + std::to_string(c.address) + "/Count"),
                  "x" + std::to_string(100 + c.address)) << "each row is shown on its own slot";
        Tap(UIID::TurntablePanel, "Box/Spin");
        SpinToTheEnd();
        EXPECT_EQ(Wheel()->lastSlot(), c.address);
        EXPECT_TRUE(IsNearZero(SlotAngle(c.address))) << SlotAngle(c.address);
        EXPECT_EQ(Coins(), 100 + c.address) << "the slot under the pointer is what the player got";
        EXPECT_EQ(CountOf("OnTaskTrigger CheckGetDrawBigReward"), c.address == 0 ? 1 : 0);
        EXPECT_EQ(m_Messages.back(), "Coins: +" + std::to_string(100 + c.address));
        ClosePanel(UIID::TurntablePanel);
    }
    EXPECT_EQ(std::count(m_Analytics.events.begin(), m_Analytics.events.end(), "Spin "), 1) << "one a spin";

    // A band of one row spins onto that row's slot and reads nothing past it.
    Data().currentLevel = 12;
    Data().turntableCount = 2;
    Data().currencyData.diamond = 0;
    OpenPanel<TurntablePanel>(UIID::TurntablePanel);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "has 1 usable slot rows"));
    Tap(UIID::TurntablePanel, "Box/Spin");
    SpinToTheEnd();
    EXPECT_EQ(Wheel()->lastSlot(), 2);
    EXPECT_EQ(Data().currencyData.diamond, 9);
    UseShippedWheelTables();
}

TEST_F(DailyPanelsTest, AMilestoneClaimGrantsTheRowItsButtonShows) {
    UseTable<TDTurntableConfigTable>(BandText(0));
    UseTable<TDTurntableTimesConfigTable>(kTimesTable);
    Data().currentLevel = 12;  // the second band: milestones 7 and 8 only
    Data().turntableTimes = 2;
    Data().currencyData.diamond = 0;
    OpenPanel<TurntablePanel>(UIID::TurntablePanel);
    EXPECT_EQ(TextOf(UIID::TurntablePanel, "Box/Milestones/reward1/Count"), "+71");
    EXPECT_FALSE(IsShown(UIID::TurntablePanel, "Box/Milestones/reward3")) << "the band has two milestones";
    EXPECT_TRUE(IsShown(UIID::TurntablePanel, "Box/Milestones/reward1/Hint"));
    EXPECT_EQ(TextOf(UIID::TurntablePanel, "Box/Milestones/reward1/Hint/Text"), "Claim!");
    Tap(UIID::TurntablePanel, "Box/Milestones/reward1");
    EXPECT_EQ(TakePopup(), (Entries{{104, 71}}));
    EXPECT_EQ(Data().currencyData.diamond, 71);
    Tap(UIID::TurntablePanel, "Box/Milestones/reward1");
    EXPECT_EQ(Data().currencyData.diamond, 71) << "once a day";
    EXPECT_EQ(FindPanel(UIID::GetRewardPanel), nullptr);
    Wheel()->onClickReward("reward3");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "milestone 3 has no row"));
    EXPECT_FALSE(Data().lstTurntableReward[2]) << "nothing claimed for a button without a row";
    Tap(UIID::TurntablePanel, "Box/Milestones/reward2");
    EXPECT_EQ(TakePopup(), (Entries{{104, 72}}));
    EXPECT_EQ(TextOf(UIID::TurntablePanel, "Box/Milestones/reward2/Hint/Text"), "All spin prizes claimed today!");
    UseShippedWheelTables();
}

TEST_F(DailyPanelsTest, ASpinLeftBeforeTheWheelStopsKeepsItsReward) {
    UseTable<TDTurntableConfigTable>(BandText(2));
    Data().currentLevel = 3;
    Data().taskDatas.ResetTask(3);
    Data().currencyData.maxCoin = 1'000'000;
    SetCoins(0);
    OpenPanel<TurntablePanel>(UIID::TurntablePanel);
    Tap(UIID::TurntablePanel, "Box/Spin");
    m_Ads.Finish(true);
    StepFrames(2);
    EXPECT_FALSE(Wheel()->isTurnOver());
    EXPECT_FALSE(IsShown(UIID::TurntablePanel, "Box/Close")) << "no leaving by the button during the spin";
    ClosePanel(UIID::TurntablePanel);
    EXPECT_EQ(Coins(), 103) << "recorded when the spin was counted";
    EXPECT_EQ(Data().turntableTimes, 1);
    EXPECT_EQ(CountOf("OnTaskTrigger CheckDrawCount"), 1);
    EXPECT_EQ(Data().taskDatas.GetTask(6)->current, 1);
    RunFor(TurntablePanel::kRevealSeconds + 0.5f);
    EXPECT_EQ(Coins(), 103) << "and granted once";
    EXPECT_TRUE(m_Messages.empty()) << "a closed wheel tells nothing";
    UseShippedWheelTables();
}

TEST_F(DailyPanelsTest, TwoSpinsACycleThenTheWaitAndItsCountdown) {
    Data().currentLevel = 1;
    OpenPanel<TurntablePanel>(UIID::TurntablePanel);
    EXPECT_EQ(TextOf(UIID::TurntablePanel, "Box/Tips"), "Spin the wheel for a prize!");
    EXPECT_FALSE(IsShown(UIID::TurntablePanel, "Box/WaitMask"));
    Tap(UIID::TurntablePanel, "Box/Spin");
    m_Ads.Finish(true);
    StepFrames(2);
    EXPECT_EQ(TextOf(UIID::TurntablePanel, "Box/Tips"), "Good luck...");
    RunFor(TurntablePanel::kRevealSeconds + 0.2f);

    // One spin left: leaving asks first; its spin button spins on the open wheel.
    Tap(UIID::TurntablePanel, "Box/Close");
    Settle();
    ASSERT_TRUE(IsPanelOpen(UIID::TurntableClosePanel));
    Tap(UIID::TurntableClosePanel, "Box/Spin");
    Settle();
    EXPECT_FALSE(IsPanelOpen(UIID::TurntableClosePanel));
    EXPECT_EQ(m_Ads.shown.size(), 2u);
    SpinToTheEnd();
    EXPECT_EQ(Data().turntableCount, 0);
    EXPECT_EQ(Data().turntableTimes, 2);
    EXPECT_EQ(Data().turntableRecoverTime, "2024-03-11 05:30:00") << "the wait starts with the cycle's last spin";
    EXPECT_TRUE(IsShown(UIID::TurntablePanel, "Box/WaitMask"));
    EXPECT_FALSE(IsShown(UIID::TurntablePanel, "Box/Spin"));
    EXPECT_EQ(TextOf(UIID::TurntablePanel, "Box/WaitMask/Countdown"), "30:00");
    EXPECT_EQ(TextOf(UIID::TurntablePanel, "Box/Tips"), "Free spins come back soon.");
    EXPECT_EQ(TextOf(UIID::TurntablePanel, "Box/Milestones/reward1/Hint/Text"), "Spins to go: 1") << "reads for one spin too";
    EXPECT_TRUE(IsShown(UIID::TurntablePanel, "Box/Milestones/reward1/Hint"));
    EXPECT_FALSE(IsShown(UIID::TurntablePanel, "Box/Milestones/reward2/Hint"));

    // Close at no spin left closes at once; later the countdown runs out on screen.
    Tap(UIID::TurntablePanel, "Box/Close");
    Settle();
    EXPECT_FALSE(IsPanelOpen(UIID::TurntablePanel));
    EXPECT_FALSE(IsPanelOpen(UIID::TurntableClosePanel));
    Engine::WallClock::AdvanceForTest(1797.0);
    Open<TurntablePanel>(UIID::TurntablePanel);
    EXPECT_EQ(TextOf(UIID::TurntablePanel, "Box/WaitMask/Countdown"), "00:03");
    for (int s = 0; s < 5 && !IsShown(UIID::TurntablePanel, "Box/Spin"); ++s) {
        Engine::WallClock::AdvanceForTest(1.0);
        Step(1.001f, 1.001f);
    }
    EXPECT_TRUE(IsShown(UIID::TurntablePanel, "Box/Spin")) << "two spins are back";
    EXPECT_FALSE(IsShown(UIID::TurntablePanel, "Box/WaitMask"));
    EXPECT_EQ(Data().turntableCount, 2);
    EXPECT_TRUE(Data().turntableRecoverTime.empty());

    // Leaving through the prompt gives the spin left up and starts the wait at once.
    Tap(UIID::TurntablePanel, "Box/Spin");
    SpinToTheEnd();
    Tap(UIID::TurntablePanel, "Box/Close");
    Settle();
    Tap(UIID::TurntableClosePanel, "Box/Leave");
    Settle();
    EXPECT_FALSE(IsPanelOpen(UIID::TurntablePanel));
    EXPECT_EQ(Data().turntableCount, 0);
    EXPECT_FALSE(Data().turntableRecoverTime.empty());
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
