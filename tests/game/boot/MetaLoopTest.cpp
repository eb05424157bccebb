// A new player's first day through the panels, end to end on the shipped content and a
// fresh data folder: the first level won by the bot, its rewards, a hero level-up, a summon,
// the sign-in, a homeland building unlocked and harvested hours later, a daily task claimed;
// then the game quits, starts again the next morning and the save holds every step, the
// stamina has come back, the daily tasks are drawn again and the sign-in is open.
#include "tests/game/boot/HeroScreensFixture.h"
#include "tests/game/boot/SaveStock.h"

#include "engine/base/WallClock.h"
#include "framework/core/RandomHelper.h"
#include "framework/data/DataRecord.h"
#include "game/boot/AutoPlayer.h"
#include "game/boot/MetaLoopRun.h"
#include "game/meta/StaminaMgr.h"
#include "game/save/DailyTaskData.h"
#include "game/save/HomelandData.h"
#include "game/tables/TDLevelConfigTable.h"

#include <ostream>
#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

constexpr int kExp = 101;  // items of the shipped tables
constexpr int kCoin = 103;
constexpr int kGem = 104;
constexpr int kStone = 105;

using Stock = SaveStock;

class MetaLoopTest : public HeroScreensFixture {
protected:
    void SetUp() override {
        Engine::WallClock::SetLocalOffsetForTest(3600);
        Engine::WallClock::SetNowForTest(Start());
        StaminaMgr::ResetForTest();
        TDLevelConfigTable::ForgetChapterLevels();
        HeroScreensFixture::SetUp();
        // The guide layer answers from the key-value record: the first guide is recorded
        // finished before the level map first opens.
        GameBootHooks::Get().isGuideFinish = [](int id) {
            return Halvern::DataRecord::S().GetBool(Engine::Format("guide_{0}", id), false);
        };
        Halvern::DataRecord::S().SetBool("guide_1", true);
    }
    void TearDown() override {
        HeroScreensFixture::TearDown();
        StaminaMgr::ResetForTest();
        TDLevelConfigTable::ForgetChapterLevels();
        Engine::WallClock::ResetForTest();
    }
    // A Monday, 9 in the morning UTC (10 on the player's clock).
    static std::int64_t Start() { return Engine::DateTime(2026, 3, 2, 9, 0, 0).Ticks(); }

    static Stock Read() { return SaveStock::Of(Data()); }
    // What the first win with that many stars pays in the item.
    static int Earned(const TDLevelConfig& level, int stars, int item) {
        const RewardMap* tiers[] = {&level.dicOnceReward1(), &level.dicOnceReward2(), &level.dicOnceReward3()};
        int sum = 0;
        for (int star = 0; star < stars && star < 3; ++star) sum += tiers[star]->Get(item);
        return sum;
    }
    static int UnlockedBuildings() {
        int count = 0;
        for (const HomelandData& b : Data().homelandDatas.saveDatas) count += b.level > 0 ? 1 : 0;
        return count;
    }
    static std::vector<int> TaskIds() {
        std::vector<int> ids;
        for (const DailyTaskData& t : Data().taskDatas.lstTasks) ids.push_back(t.id);
        return ids;
    }

    // The game quits (its save written on the way out) and starts again over the same folder.
    void Restart() {
        m_Input.reset();
        MetaLoopRun::Restart(Driver());
        ASSERT_TRUE(BootToHome());
        StepFrames(10);
        ASSERT_FALSE(IsFreshSaveMade()) << "the save file was read";
    }
    bool IsFreshSaveMade() {
        for (const Engine::LogLine& line : Log().Lines()) {
            if (line.text.find("InitWithEmptyData") != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(MetaLoopTest, ANewPlayersFirstDayIsKeptAndTheNextMorningStartsAFreshDay) {
    ASSERT_TRUE(IsFreshSaveMade()) << "a fresh data folder starts a new save";
    MetaLoopRun run(Driver());
    ASSERT_TRUE(run.ToLevelMap()) << run.problem();
    const Stock fresh = Read();
    ASSERT_EQ(Data().currentLevel, 1);
    ASSERT_GT(fresh.heroes, 0);
    const std::vector<int> firstDayTasks = TaskIds();
    ASSERT_FALSE(firstDayTasks.empty());

    // The first level, entered from the map and won by the bot: its stars, the next level,
    // the stamina it cost and the rewards of the result and the coin boxes.
    ASSERT_TRUE(run.WinFirstLevel(20261227)) << run.problem();
    const Stock won = Read();
    EXPECT_GE(run.levelResult().stars, 1);
    EXPECT_EQ(Data().GetLevelStar(1), run.levelResult().stars);
    EXPECT_EQ(Data().currentLevel, 2);
    EXPECT_EQ(won.stamina, fresh.stamina - TDLevelConfigTable::GetData(1)->stamina());
    const TDLevelConfig* level1 = TDLevelConfigTable::GetData(1);
    ASSERT_TRUE(level1->redpack()) << "the first level drops a coin box";
    EXPECT_EQ(run.boxesCollected(), 1);
    EXPECT_EQ(won.coin, fresh.coin + Earned(*level1, run.levelResult().stars, kCoin) + level1->redpackCoin());
    EXPECT_EQ(won.diamond, fresh.diamond + Earned(*level1, run.levelResult().stars, kGem));
    EXPECT_EQ(won.keys, fresh.keys + Earned(*level1, run.levelResult().stars, kStone));
    EXPECT_EQ(won.exp, fresh.exp + Earned(*level1, run.levelResult().stars, kExp));

    // A hero's level bought with the coins.
    ASSERT_TRUE(run.LevelUpHero()) << run.problem();
    const Stock levelled = Read();
    EXPECT_EQ(levelled.heroLevels, won.heroLevels + 1);
    EXPECT_LT(levelled.coin, won.coin);

    // One summon paid from the stock: a hero more or its items.
    ASSERT_TRUE(run.Summon()) << run.problem();
    const Stock summoned = Read();
    EXPECT_EQ(summoned.keys, levelled.keys - 1) << "the three-star reward's stone pays the summon";
    EXPECT_EQ(summoned.heroes, levelled.heroes + 1) << "a new player's first summon brings a hero";

    // The day's sign-in.
    ASSERT_TRUE(run.SignIn()) << run.problem();
    EXPECT_TRUE(Data().isSignIn);
    EXPECT_EQ(Data().signInTimes, 1);
    EXPECT_GT(Read().coin, summoned.coin) << "the first day's reward";

    // A homeland building opened by the progress, and its harvest hours later.
    const int buildings = UnlockedBuildings();
    ASSERT_TRUE(run.UnlockBuilding()) << run.problem();
    EXPECT_EQ(UnlockedBuildings(), buildings + 1);
    Engine::WallClock::AdvanceForTest(3 * 3600.0);
    const Stock beforeHarvest = Read();
    ASSERT_TRUE(run.Harvest()) << run.problem();
    const Stock harvested = Read();
    EXPECT_FALSE(run.harvestedBuilding().empty());
    EXPECT_GT(harvested.coin, beforeHarvest.coin);

    // The sign-in task is complete: claimed on the task page.
    ASSERT_TRUE(run.ClaimTask()) << run.problem();
    const DailyTaskData* claimed = Data().taskDatas.GetTask(run.claimedTask());
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(claimed->rewarded);
    const Stock endOfDay = Read();
    EXPECT_GT(endOfDay.coin, harvested.coin) << "the task's reward";
    const std::string resetDay = Data().lastDailyResetDay;
    EXPECT_TRUE(BootErrors(false).empty()) << BootErrors(false).front();

    // Quit and start again, later the same day and the next morning: every step is kept.
    struct Start {
        const char* name;
        double hoursLater;
        bool isNextDay;
    };
    const Start starts[] = {{"later the same day", 0.5, false}, {"the next morning", 24.0, true}};
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        Engine::WallClock::AdvanceForTest(start.hoursLater * 3600.0);
        Restart();
        if (HasFatalFailure()) return;
        Stock kept = Read();
        EXPECT_GE(kept.stamina, endOfDay.stamina);
        kept.stamina = endOfDay.stamina;
        EXPECT_EQ(kept, endOfDay);
        EXPECT_EQ(Data().GetLevelStar(1), run.levelResult().stars);
        EXPECT_EQ(Data().currentLevel, 2);
        EXPECT_EQ(UnlockedBuildings(), buildings + 1);
        EXPECT_EQ(Data().signInTimes, 1);
        EXPECT_EQ(Data().isSignIn, !start.isNextDay) << "the sign-in opens again with the day";
        EXPECT_EQ(Data().lastDailyResetDay != resetDay, start.isNextDay);
        if (!start.isNextDay) {
            const DailyTaskData* task = Data().taskDatas.GetTask(run.claimedTask());
            ASSERT_NE(task, nullptr);
            EXPECT_TRUE(task->rewarded);
        }
    }
    // The next morning: a night's recovery has filled the stamina, the day's tasks are
    // drawn afresh and the sign-in counts the second day.
    EXPECT_GE(Data().staminaData.stamina, StaminaData::kRecoveryCap);
    EXPECT_FALSE(Data().taskDatas.lstTasks.empty());
    for (const DailyTaskData& task : Data().taskDatas.lstTasks) {
        SCOPED_TRACE(task.id);
        EXPECT_FALSE(task.rewarded);
        EXPECT_FALSE(task.completed);
    }
    ASSERT_TRUE(run.ToLevelMap()) << run.problem();
    ASSERT_TRUE(run.SignIn()) << run.problem();
    EXPECT_EQ(Data().signInTimes, 2);
    EXPECT_TRUE(BootErrors(false).empty()) << BootErrors(false).front();
}

// The bot alone, as the headless game and the balance runs use it: the first level's coin box
// popup covers the board until the bot collects it, and nothing is left open over the map.
TEST_F(MetaLoopTest, TheBotCollectsTheFirstLevelsCoinBoxAndLeavesNoPopupOverTheMap) {
    const int coins = Data().currencyData.coin;
    AutoPlayer bot(1);
    Halvern::RandomHelper::seed = 7;
    bool wasBoxOpen = false;
    ASSERT_TRUE(RunUntil([&] {
        wasBoxOpen = wasBoxOpen || IsPanelOpen(UIID::MoneyBoxPanel);
        bot.Tick();
        return bot.isFinished();
    }, 64 * 600));
    ASSERT_EQ(bot.phase(), AutoPlayer::Phase::kDone) << bot.problem();
    ASSERT_TRUE(bot.result().isWin);
    EXPECT_TRUE(wasBoxOpen);
    EXPECT_FALSE(IsPanelOpen(UIID::MoneyBoxPanel));
    EXPECT_EQ(Flow()->CurSceneEnum(), SceneEnum::LevelMap);
    const TDLevelConfig* level1 = TDLevelConfigTable::GetData(1);
    EXPECT_EQ(Data().currencyData.coin, coins + Earned(*level1, bot.result().stars, kCoin) + level1->redpackCoin());
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
