/*
 * Puts the loaded save into a repeatable state for one level and has a bot play it. The
 * constructor takes a snapshot, Prepare rolls the save back to it and, for the earned team, spends
 * a simulated income on heroes, and Play steps frames until the bot finishes or the frame limit is
 * hit. Prepare has to come before each Play, since Play takes the save as it stands and resets
 * nothing itself.
 */
#include "game/boot/BalanceRun.h"

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Format.h"
#include "framework/core/RandomHelper.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/save/PlayerLevelUpMgr.h"
#include "game/tables/TDDataDefineConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDLevelConfigTable.h"

#include <algorithm>

namespace Fenmark::Game {

namespace {

constexpr int kExp = 101;
constexpr int kCoin = 103;
constexpr int kGem = 104;
constexpr int kKey = 105;
constexpr int kScroll = 106;
constexpr int kRareScroll = 107;
constexpr int kSeniorKey = 109;

// What the earned rule has to spend.
struct Purse {
    int exp = 0;
    int coin = 0;
    int gem = 0;
    int summons = 0;
    int scroll = 0;
    int rareScroll = 0;

    // Folds normal and senior keys into one summon count; ids outside the list above, such as 108,
    // are ignored.
    void Add(const RewardMap& rewards) {
        exp += rewards.Get(kExp);
        coin += rewards.Get(kCoin);
        gem += rewards.Get(kGem);
        summons += rewards.Get(kKey) + rewards.Get(kSeniorKey);
        scroll += rewards.Get(kScroll);
        rareScroll += rewards.Get(kRareScroll);
    }
};

// The team member the next coins go to: the lowest level below its cap, the first in team order.
FriendSaveData* NextToLevel(FriendsSaveDatas& heroes) {
    FriendSaveData* next = nullptr;
    for (FriendSaveData& member : heroes.fightList) {
        if (member.IsLvMax()) continue;
        if (!next || member.lv < next->lv) next = &member;
    }
    return next ? heroes.GetFriendSaveData(next->id) : nullptr;
}

}  // namespace

std::string BalanceRun::TeamState::Describe() const {
    std::string text = Engine::Format("player {0}, heroes", playerLv);
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        text += Engine::Format("{0} {1} Lv {2}", i == 0 ? "" : ",", heroes[i].first, heroes[i].second);
    }
    return text;
}

const char* BalanceRun::TeamName(Team team) { return team == Team::kEarned ? "earned" : "starting"; }

BalanceRun::BalanceRun() {
    const GameData* data = PlayerInfoMgr::data();
    // With no save loaded the members keep their defaults, so the object has to be made once the
    // save is there.
    if (!data) return;
    m_PlayerLv = data->playerData.lv;
    m_PlayerExp = data->playerData.exp;
    m_Coin = data->currencyData.coin;
    m_Diamond = data->currencyData.diamond;
    m_NormalMat = data->materialData.normalMatNum;
    m_SpecialMat = data->materialData.specialMatNum;
    m_Keys = data->materialData.keyNum;
    m_SeniorKeys = data->materialData.keySeniorNum;
    for (const FriendSaveData& hero : data->friendsDatas.saveDatas) m_Heroes.push_back({hero.id, hero.lv, hero.starLv});
    for (const FriendSaveData& member : data->friendsDatas.fightList) m_Team.push_back(member.id);
}

void BalanceRun::RestoreStart() {
    GameData* data = PlayerInfoMgr::data();
    if (!data) return;
    data->playerData.lv = m_PlayerLv;
    data->playerData.exp = m_PlayerExp;
    data->currencyData.coin = m_Coin;
    data->currencyData.diamond = m_Diamond;
    data->materialData.normalMatNum = m_NormalMat;
    data->materialData.specialMatNum = m_SpecialMat;
    data->materialData.keyNum = m_Keys;
    data->materialData.keySeniorNum = m_SeniorKeys;
    FriendsSaveDatas& heroes = data->friendsDatas;
    for (FriendSaveData& hero : heroes.saveDatas) {
        const auto start = std::find_if(m_Heroes.begin(), m_Heroes.end(), [&](const HeroRecord& r) { return r.id == hero.id; });
        // Level 0 makes a hero missing from the snapshot count as not owned in Prepare's summon
        // loop; the record itself stays in the list.
        hero.lv = start != m_Heroes.end() ? start->lv : 0;
        hero.starLv = start != m_Heroes.end() ? start->starLv : 1;
    }
    // The ids are copied first so that SetNotFight can change fightList without disturbing the
    // loop. Members go back in snapshot order, which the tie-break in NextToLevel depends on.
    std::vector<int> members;
    for (const FriendSaveData& member : heroes.fightList) members.push_back(member.id);
    for (int id : members) heroes.SetNotFight(id);
    heroes.fightList.clear();
    for (int id : m_Team) heroes.SetFight(id);
}

BalanceRun::TeamState BalanceRun::Prepare(int levelId, Team team) {
    RestoreStart();
    GameData* data = PlayerInfoMgr::data();
    TeamState state;
    if (!data) return state;
    FriendsSaveDatas& heroes = data->friendsDatas;
    if (team == Team::kEarned) {
        Purse purse;
        purse.coin = m_Coin;
        purse.gem = m_Diamond;
        purse.summons = m_Keys + m_SeniorKeys;
        purse.scroll = m_NormalMat;
        purse.rareScroll = m_SpecialMat;
        for (const TDLevelConfig* row : TDLevelConfigTable::FindAll(
                 [levelId](const TDLevelConfig& r) { return r.chapter() > 0 && r.iD() < levelId; })) {
            purse.Add(row->dicOnceReward1());
            purse.Add(row->dicOnceReward2());
            purse.Add(row->dicOnceReward3());
        }
        (void)PlayerLevelUpMgr::AddExp(data->playerData, purse.exp);
        const int gemsPerSummon = TDDataDefineConfigTable::GetCount("Stone_Normal_Price");
        // Whole summons only: at a price of 300, 650 gems give 2 and the other 50 buy nothing. A
        // price of zero or less skips the division.
        if (gemsPerSummon > 0) purse.summons += purse.gem / gemsPerSummon;
        for (const TDFriendConfig& row : TDFriendConfigTable::dataList()) {
            if (purse.summons <= 0) break;
            if (heroes.GetFriendLv(row.iD()) > 0) continue;
            heroes.AddNewFriend(row.iD());
            --purse.summons;
        }
        while (FriendSaveData* hero = NextToLevel(heroes)) {
            const TDFriendConfig* row = hero->GetConfig();
            if (!row) break;
            const int coins = row->GetLvUpNormalCoinNum(hero->starLv, hero->lv);
            const int scrolls = row->GetLvUpNormalResNum(hero->starLv, hero->lv);
            // Stops at the first level-up that cannot be paid instead of trying a cheaper
            // teammate. With 500 coins and costs of 200, 250 and 300, two are bought and 50 coins
            // remain.
            if (coins > purse.coin || scrolls > purse.scroll) break;
            purse.coin -= coins;
            purse.scroll -= scrolls;
            heroes.AddFriendLv(hero->id);
        }
        data->currencyData.coin = purse.coin;
        state.coinsLeft = purse.coin;
    }
    state.playerLv = data->playerData.lv;
    for (const FriendSaveData& member : heroes.fightList) state.heroes.emplace_back(member.id, member.lv);
    return state;
}

BalanceRun::Outcome BalanceRun::Play(Engine::HeadlessDriver& driver, int levelId, int seed) {
    AutoPlayer bot(levelId);
    bool isSeeded = false;
    Outcome outcome;
    outcome.isFinished = driver.RunUntil([&] {
        bot.Tick();
        // Seeded once, right after the tick that moves the bot into battle, so random draws made
        // on the home screen or map do not shift the fight's sequence.
        if (!isSeeded && bot.phase() == AutoPlayer::Phase::kBattle) {
            Halvern::RandomHelper::seed = seed;
            isSeeded = true;
        }
        return bot.isFinished();
    }, kMaxFrames, AutoPlayer::kFrameSeconds);
    // A lost level is not a failure: the bot still finishes, with isWin false. Running out of
    // frames is one, reported as "no end".
    outcome.isFailed = !outcome.isFinished || bot.phase() == AutoPlayer::Phase::kFailed;
    outcome.result = bot.result();
    outcome.problem = outcome.isFinished ? bot.problem() : "no end";
    return outcome;
}

}  // namespace Fenmark::Game
