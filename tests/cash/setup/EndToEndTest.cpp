// The whole game end to end on the shipped content, a fresh data folder and the platform
// stand-ins' default answers (a campaign install): the boot through the permission and
// referrer answers, the first day of the meta loop through the panels, a rewarded video
// through the ad displayer, the first small cash-out through the review and the payout form;
// then the game quits and starts the next day over the same folder: the save, the guide's
// progress, the cash-reward user, the ladder a day on and the outside services' log are kept.
#include "cash/country/CountryMgr.h"
#include "cash/rewards/RichOXMgr.h"
#include "cash/rewards/SmallPaymentCtl.h"
#include "cash/setup/GameEndToEndRun.h"
#include "cash/standins/RichOXStandin.h"
#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Preferences.h"
#include "game/meta/StaminaMgr.h"
#include "game/save/DailyTaskData.h"
#include "game/save/GameData.h"
#include "game/tables/TDLevelConfigTable.h"
#include "game/ui/RatePanel.h"
#include "guide/core/GuideMgr.h"
#include "services/standins/StandinRecorder.h"
#include "tests/game/boot/BootFixture.h"
#include "tests/game/boot/SaveStock.h"

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

using Stock = SaveStock;
Stock Read() { return SaveStock::Of(*PlayerInfoMgr::data()); }

// Calls of one outside service's method, with these arguments when given.
int Calls(const std::string& service, const std::string& method, const std::string& args = {}) {
    const auto calls = Halvern::StandinRecorder::CallsOf(service, method);
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&args](const auto& c) { return args.empty() || c.args == args; }));
}

class EndToEndTest : public BootFixture {
protected:
    void SetUp() override {
        Engine::WallClock::SetLocalOffsetForTest(3600);
        Engine::WallClock::SetNowForTest(Engine::DateTime(2026, 3, 2, 9, 0, 0).Ticks());  // a Monday morning
        StaminaMgr::ResetForTest();
        TDLevelConfigTable::ForgetChapterLevels();
        BootFixture::SetUp();
        (void)Halvern::FileMgr::ResetInstance();  // the shipped tables only
        Engine::SceneManager::SetAsyncLoadFrames(1);
        RichOXStandin::ResetForTest();
        Halvern::StandinRecorder::Reset();
        GameEndToEndRun::StartProcess();
    }
    void TearDown() override {
        GameEndToEndRun::EndForTest();
        BootFixture::TearDown();
        Halvern::StandinRecorder::Reset();
        StaminaMgr::ResetForTest();
        TDLevelConfigTable::ForgetChapterLevels();
        Engine::WallClock::ResetForTest();
    }
    bool IsFreshSaveMade() {
        const std::vector<Engine::LogLine> lines = Log().Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [](const Engine::LogLine& line) { return line.text.find("InitWithEmptyData") != std::string::npos; });
    }
};

TEST_F(EndToEndTest, ACampaignInstallsFirstDayAndCashOutAreAllKeptTheNextDay) {
    GameEndToEndRun run(Driver());
    ASSERT_TRUE(run.BootToHome()) << run.problem();
    ASSERT_TRUE(IsFreshSaveMade()) << "a fresh data folder starts a new save";
    EXPECT_EQ(Engine::Preferences::GetString(GameplayMgr::kAttributionPreference), "non-organic");
    EXPECT_FALSE(Gameplay()->IsOrganic());
    EXPECT_TRUE(SmallPaymentCtl::S().isActive()) << "the ladder shows to a campaign install";
    EXPECT_EQ(Calls("permissions", "RequestPermissionAsync"), 1);
    EXPECT_EQ(Calls("referrer", "initInstallReferer"), 1);
    EXPECT_EQ(Calls("richox", "RegisterVisitor"), 1) << "a new device signs in as a visitor";
    const std::optional<std::string> user = RichOXMgr::S().GetUID();
    ASSERT_TRUE(user.has_value());

    // The first day, each step checked in the save as it ends.
    Stock before = Read();
    const TDLevelConfig* level1 = TDLevelConfigTable::GetData(1);
    ASSERT_NE(level1, nullptr);
    const std::map<std::string, std::function<void(const Stock&, const Stock&)>> checks = {
        {"the tutorial",
         [&](const Stock& was, const Stock& now) {
             for (int guideId = 1; guideId <= 4; ++guideId) EXPECT_TRUE(Halvern::GuideMgr::IsGuideFinish(guideId)) << guideId;
             // The first fight stands for level 1 (three stars, granted once); the guide's next level won.
             EXPECT_EQ(PlayerInfoMgr::data()->GetLevelStar(1), 3);
             EXPECT_GE(PlayerInfoMgr::data()->GetLevelStar(2), 1);
             EXPECT_EQ(now.level, 3);
             EXPECT_GT(now.coin, was.coin);
             EXPECT_EQ(now.heroLevels, was.heroLevels + 2) << "the guided level-up and the summoned hero's first level";
             EXPECT_EQ(now.heroes, was.heroes + 1) << "the guided summon";
             EXPECT_FALSE(IsPanelOpen(UIID::StoneMainPanel));
         }},
        {"the first level again",
         [&](const Stock& was, const Stock& now) {
             EXPECT_EQ(PlayerInfoMgr::data()->GetLevelStar(1), 3);
             EXPECT_EQ(now.level, 3) << "a level played again opens nothing new";
             EXPECT_EQ(now.stamina, was.stamina - level1->stamina());
             EXPECT_GT(now.coin, was.coin);
         }},
        {"a hero's level",
         [](const Stock& was, const Stock& now) {
             EXPECT_EQ(now.heroLevels, was.heroLevels + 1);
             EXPECT_LT(now.coin, was.coin);
         }},
        {"a summon",
         [](const Stock& was, const Stock& now) {
             EXPECT_EQ(now.keys, was.keys - 1);
             EXPECT_EQ(now.heroes, was.heroes + 1);
         }},
        {"the sign-in",
         [](const Stock& was, const Stock& now) {
             EXPECT_EQ(now.signIns, was.signIns + 1);
             EXPECT_TRUE(PlayerInfoMgr::data()->isSignIn);
         }},
        {"a building unlocked", [](const Stock&, const Stock&) {}},
        {"a harvest three hours later", [](const Stock& was, const Stock& now) { EXPECT_GT(now.coin, was.coin); }},
        {"a daily task", [](const Stock& was, const Stock& now) { EXPECT_GT(now.coin, was.coin); }},
        {"a rewarded ad",
         [&run](const Stock& was, const Stock& now) {
             EXPECT_EQ(run.rewardedAds(), 1) << "one watched video, one reward";
             EXPECT_EQ(was.keys, 0) << "no stone left for the summon";
             EXPECT_EQ(now.keys, 0);
             EXPECT_GT(PlayerInfoMgr::data()->GetStoneAdTime(), 0) << "the free video summon waits for its time again";
             EXPECT_FALSE(IsPanelOpen(UIID::StoneMainPanel));
             // The network showed its video for the summon and the hub reported it watched.
             EXPECT_EQ(Calls("taurusx", "RewardedVideoAd.Show"), 1);
             EXPECT_EQ(Calls("gameanalytics", "NewDesignEvent", "c_ads_reward_succeed:StoneNormalCtrller"), 1);
         }},
        {"the first cash-out",
         [](const Stock& was, const Stock& now) {
             EXPECT_EQ(now, was);
             const auto paid = Halvern::StandinRecorder::CallsOf("richox", "GlobalWithdraw");
             ASSERT_EQ(paid.size(), 1u) << "one tier, paid once";
             EXPECT_TRUE(paid[0].args.starts_with("wd_base_1, ana@mail.com")) << paid[0].args;
             EXPECT_TRUE(SmallPaymentCtl::IsTierPaid(1));
             EXPECT_EQ(SmallPaymentCtl::S().curShowItemId(), 2) << "the ladder moved on to the next tier";
             EXPECT_EQ(Engine::Preferences::GetInt(RatePanel::kHasRateKey, 0), 1) << "the review was given";
             EXPECT_FALSE(IsPanelOpen(UIID::SmallPaymentPanel));
         }},
    };
    for (const GameEndToEndRun::Step& step : run.FirstDay(20261227)) {
        SCOPED_TRACE(step.name);
        const bool ok = run.Run({step});
        ASSERT_TRUE(ok) << run.problem();
        const Stock now = Read();
        const auto check = checks.find(step.name);
        ASSERT_NE(check, checks.end()) << "a step without its check";
        check->second(before, now);
        if (HasFatalFailure()) return;
        before = now;
    }
    const Stock endOfDay = Read();
    const int signDay = SmallPaymentCtl::S().curSignDay();
    EXPECT_GE(signDay, 1);
    const std::vector<std::string> dayOneLog = Halvern::StandinRecorder::Lines();
    EXPECT_TRUE(BootErrors(false).empty()) << BootErrors(false).front();

    // The next morning the game starts again over the same folder.
    Engine::WallClock::AdvanceForTest(24 * 3600.0);
    GameEndToEndRun::Restart(Driver());
    Log().Clear();
    GameEndToEndRun next(Driver());
    ASSERT_TRUE(next.BootToHome()) << next.problem();
    EXPECT_FALSE(IsFreshSaveMade()) << "the save file was read";
    for (int guideId = 1; guideId <= 4; ++guideId) {
        EXPECT_TRUE(Halvern::GuideMgr::IsGuideFinish(guideId)) << "the guide's progress was kept: " << guideId;
    }
    EXPECT_FALSE(Gameplay()->IsOrganic());

    // The save holds the whole first day; a night gave stamina back and opened the sign-in.
    Stock kept = Read();
    EXPECT_GE(kept.stamina, endOfDay.stamina);
    kept.stamina = endOfDay.stamina;
    EXPECT_EQ(kept, endOfDay);
    EXPECT_FALSE(PlayerInfoMgr::data()->isSignIn);
    ASSERT_TRUE(next.loop().ToLevelMap()) << next.loop().problem();
    ASSERT_TRUE(next.loop().SignIn()) << next.loop().problem();
    EXPECT_EQ(PlayerInfoMgr::data()->signInTimes, 2) << "the second day's sign-in";

    // The cash-reward service recognises the stored user: no new visitor.
    EXPECT_EQ(Calls("richox", "RegisterVisitor"), 1);
    EXPECT_EQ(Calls("richox", "GetUserInfo"), 1);
    EXPECT_EQ(RichOXMgr::S().GetUID(), user);
    // The ladder: the paid tier stays paid, the next one shows, the sign days a day on.
    EXPECT_TRUE(SmallPaymentCtl::IsTierPaid(1));
    EXPECT_EQ(SmallPaymentCtl::S().curShowItemId(), 2);
    // The day checker's first pass (3 s in) counts the new day.
    EXPECT_TRUE(RunUntil([signDay] { return SmallPaymentCtl::S().curSignDay() > signDay; }, 60 * 10));
    StepFrames(30);
    EXPECT_EQ(SmallPaymentCtl::S().curSignDay(), signDay + 1);
    EXPECT_EQ(SmallPaymentCtl::S().MeasureOf(SmallCashoutTaskKind::sign), static_cast<float>(signDay + 1))
        << "the next tier counts the day";

    // The outside services' log runs on from the first day's: nothing lost, the new start added.
    const std::vector<std::string> log = Halvern::StandinRecorder::Lines();
    ASSERT_GT(log.size(), dayOneLog.size());
    EXPECT_TRUE(std::equal(dayOneLog.begin(), dayOneLog.end(), log.begin()));
    EXPECT_EQ(Calls("referrer", "initInstallReferer"), 2) << "each start asks the platform again";
    // The ad start-up's counted reports go on from the first day's.
    EXPECT_EQ(Calls("gameanalytics", "NewDesignEvent", "IPU_RewardVideo:INIT_0"), 1);
    EXPECT_EQ(Calls("gameanalytics", "NewDesignEvent", "IPU_RewardVideo:INIT_1"), 1);
    EXPECT_EQ(Calls("gameanalytics", "NewDesignEvent", "c_ads_reward_succeed:StoneNormalCtrller"), 1);
    EXPECT_TRUE(BootErrors(false).empty()) << BootErrors(false).front();
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
