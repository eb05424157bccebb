// Seeded bot runs for the balance table on the real boot and the built package: the save is
// put back to the fresh start before each run, the earned team grows with the levels before,
// and a seed plays the same fight however late (and after whatever) it runs.
#include "tests/game/boot/BootFixture.h"

#include "game/boot/BalanceRun.h"
#include "game/save/PlayerInfoMgr.h"

#include <algorithm>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

class BalanceRunTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        ASSERT_TRUE(BootOrganicToHome());
    }
    static GameData& Data() { return *PlayerInfoMgr::data(); }
    static int HeroLevels(const BalanceRun::TeamState& state) {
        int sum = 0;
        for (const auto& [id, lv] : state.heroes) sum += lv;
        return sum;
    }
};

TEST_F(BalanceRunTest, TheSameSeedPlaysTheSameFightTwiceWhateverCameBefore) {
    BalanceRun balance;
    struct Run {
        int level;
        BalanceRun::Team team;
        int seed;
    };
    const Run runs[] = {{3, BalanceRun::Team::kStarting, 11}, {3, BalanceRun::Team::kEarned, 4}};
    for (const Run& run : runs) {
        SCOPED_TRACE(testing::Message() << "level " << run.level << ", " << BalanceRun::TeamName(run.team) << " team");
        (void)balance.Prepare(run.level, run.team);
        const BalanceRun::Outcome first = BalanceRun::Play(Driver(), run.level, run.seed);
        ASSERT_TRUE(first.isFinished && !first.isFailed) << first.problem;
        // Another level and an odd stretch of frames in between: the clock stands elsewhere
        // and the save has the other run's rewards, both undone or beside the point.
        (void)balance.Prepare(1, BalanceRun::Team::kStarting);
        ASSERT_FALSE(BalanceRun::Play(Driver(), 1, 99).isFailed);
        StepFrames(37);
        (void)balance.Prepare(run.level, run.team);
        const BalanceRun::Outcome second = BalanceRun::Play(Driver(), run.level, run.seed);
        ASSERT_TRUE(second.isFinished && !second.isFailed) << second.problem;
        EXPECT_GT(first.result.turns, 0);
        EXPECT_EQ(first.result.isWin, second.result.isWin);
        EXPECT_EQ(first.result.stars, second.result.stars);
        EXPECT_EQ(first.result.turns, second.result.turns);
        EXPECT_EQ(first.result.gameSeconds, second.result.gameSeconds);
    }
}

TEST_F(BalanceRunTest, TheStartingTeamIsTheFreshSavesAndTheEarnedOneGrowsWithTheLevelsBefore) {
    const int freshLv = Data().playerData.lv;
    std::vector<int> freshTeam;
    for (const FriendSaveData& member : Data().friendsDatas.fightList) freshTeam.push_back(member.id);
    ASSERT_FALSE(freshTeam.empty());
    BalanceRun balance;

    // What a run left behind (a hero joined, levels, coins) is undone for the next one.
    Data().friendsDatas.AddNewFriend(2);
    Data().friendsDatas.SetFight(2);
    Data().playerData.lv = 9;
    Data().currencyData.coin = 123456;
    const BalanceRun::TeamState starting = balance.Prepare(3, BalanceRun::Team::kStarting);
    EXPECT_EQ(starting.playerLv, freshLv);
    EXPECT_EQ(Data().playerData.lv, freshLv);
    ASSERT_EQ(starting.heroes.size(), freshTeam.size());
    for (std::size_t i = 0; i < freshTeam.size(); ++i) EXPECT_EQ(starting.heroes[i].first, freshTeam[i]);
    EXPECT_EQ(Data().friendsDatas.GetFriendLv(2), 0) << "the hero the last run got is not owned";
    EXPECT_NE(Data().currencyData.coin, 123456);

    // Nothing is earned before the first level; the fixture's levels before 99 pay coins.
    const BalanceRun::TeamState first = balance.Prepare(1, BalanceRun::Team::kEarned);
    EXPECT_EQ(first.playerLv, starting.playerLv);
    EXPECT_EQ(first.heroes, starting.heroes);
    const BalanceRun::TeamState later = balance.Prepare(99, BalanceRun::Team::kEarned);
    EXPECT_GT(HeroLevels(later), HeroLevels(first)) << later.Describe();
    EXPECT_GE(later.playerLv, first.playerLv);
    if (later.heroes.size() > 1) {
        // The team members stay within one level of each other: the lowest is raised first.
        const auto [low, high] = std::minmax_element(later.heroes.begin(), later.heroes.end(),
                                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_LE(high->second - low->second, 1) << later.Describe();
    }
    // The save holds what the rule gave, and asking again gives the same.
    EXPECT_EQ(Data().playerData.lv, later.playerLv);
    EXPECT_EQ(Data().currencyData.coin, later.coinsLeft);
    const BalanceRun::TeamState again = balance.Prepare(99, BalanceRun::Team::kEarned);
    EXPECT_EQ(again.playerLv, later.playerLv);
    EXPECT_EQ(again.heroes, later.heroes);
    EXPECT_EQ(again.coinsLeft, later.coinsLeft);
    EXPECT_EQ(again.Describe().rfind("player ", 0), 0u) << again.Describe();
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
